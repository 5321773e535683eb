# What `cmake --install` puts under the prefix. The game looks for its files in ../share/tavrin, so the layout is fixed.

install(TARGETS tavrin RUNTIME DESTINATION bin)
install(DIRECTORY "${TAVRIN_SHIPPED_DIR}" DESTINATION share)
install(FILES assets/pictures/app-icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME tavrin.svg)
install(FILES packaging/tavrin.conf DESTINATION share/doc/tavrin)

# The entry names the program by its whole path, which --prefix only settles when installing.
install(CODE "
    get_filename_component(program \"\${CMAKE_INSTALL_PREFIX}/bin/tavrin\" ABSOLUTE)
    configure_file(\"${PROJECT_SOURCE_DIR}/packaging/tavrin.desktop.in\" \"${PROJECT_BINARY_DIR}/tavrin.desktop\" @ONLY)")
install(FILES "${PROJECT_BINARY_DIR}/tavrin.desktop" DESTINATION share/applications)
