# Everything that goes into the shipped-data folder is a dependency of this target.
add_custom_target(tavrin_shipped ALL)

# The pictures and sounds travel as one resource file, which the game mounts as qrc:/assets.
block()
    file(GLOB_RECURSE assets CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/*")
    set(entries "")
    foreach(asset IN LISTS assets)
        file(RELATIVE_PATH alias "${PROJECT_SOURCE_DIR}" "${asset}")
        string(APPEND entries "<file alias=\"${alias}\">${asset}</file>\n")
    endforeach()
    string(REPLACE "&" "&amp;" entries "${entries}")
    file(CONFIGURE OUTPUT assets.qrc CONTENT "<RCC><qresource>\n@entries@</qresource></RCC>\n" @ONLY)

    add_custom_command(OUTPUT "${TAVRIN_SHIPPED_DIR}/assets.rcc"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${TAVRIN_SHIPPED_DIR}"
        COMMAND Qt6::rcc --binary --no-compress assets.qrc --output "${TAVRIN_SHIPPED_DIR}/assets.rcc"
        DEPENDS "${PROJECT_BINARY_DIR}/assets.qrc" ${assets}
        COMMENT "Packing the assets" VERBATIM)
    add_custom_target(tavrin_assets DEPENDS "${TAVRIN_SHIPPED_DIR}/assets.rcc")
    add_dependencies(tavrin_shipped tavrin_assets)
endblock()

configure_file("${PROJECT_SOURCE_DIR}/content/remote-values.json" "${TAVRIN_SHIPPED_DIR}/remote-values.json" COPYONLY)
