# The few kinds of target that the project is made of.

# Collects the C++ files below the given folders of the current directory.
function(tavrin_sources out)
    set(patterns)
    foreach(folder IN LISTS ARGN)
        list(APPEND patterns "${folder}/*.cpp" "${folder}/*.h")
    endforeach()
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# With TAVRIN_UNITY, compiles the target's files of each folder as one, which is several times quicker from scratch.
# File-local names must therefore differ within a folder.
function(tavrin_compile_by_folder target)
    if(NOT TAVRIN_UNITY)
        return()
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    # GCC takes an included source file for a header, and would warn about the frames of its coroutines.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    foreach(source IN LISTS ARGN)
        if(source MATCHES "([^/]+)/[^/]+\\.cpp$")
            set_source_files_properties("${source}" PROPERTIES UNITY_GROUP "${CMAKE_MATCH_1}")
        endif()
    endforeach()
endfunction()

# A static library without Qt, of the C++ files below the current directory.
function(tavrin_plain_library name)
    tavrin_sources(sources "${CMAKE_CURRENT_SOURCE_DIR}")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# A GoogleTest program without Qt, of the C++ files below the current directory.
function(tavrin_plain_tests name)
    tavrin_sources(sources "${CMAKE_CURRENT_SOURCE_DIR}")
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
    target_compile_definitions(${name} PRIVATE TAVRIN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PRIVATE GTest::gmock GTest::gtest_main ${ARGN})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()

# Compiles the headers that nearly every file includes once, for all the targets that reuse `name`.
function(tavrin_precompiled_headers name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LIBRARIES")
    file(CONFIGURE OUTPUT "${name}.cpp" CONTENT "")
    add_library(${name} OBJECT "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp")
    target_link_libraries(${name} PUBLIC tavrin_third_party ${arg_LIBRARIES})
    target_precompile_headers(${name} PRIVATE
        <QColor> <QDateTime> <QDir> <QFile> <QGuiApplication> <QImage> <QPointer> <QQmlComponent> <QQmlEngine>
        <QQuickItem> <QQuickWindow> <QRegularExpression> <QTimer> <QUrl> <QVariant> <QVector3D>
        <algorithm> <array> <coroutine> <functional> <map> <memory> <optional> <ranges> <span>
        <unordered_map> <vector> ${arg_HEADERS})
endfunction()

# A room: the static library tavrin_<name> of the C++ and QML files below the current directory, or below FOLDERS.
# With QML_MODULE it is also that QML module, and importing it brings in the module IMPORTS as well.
function(tavrin_room name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "QML_MODULE;IMPORTS" "FOLDERS;LIBRARIES")
    set(target tavrin_${name})
    if(NOT arg_FOLDERS)
        set(arg_FOLDERS "${CMAKE_CURRENT_SOURCE_DIR}")
    endif()

    tavrin_sources(sources ${arg_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    qt_add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} PUBLIC tavrin_third_party ${arg_LIBRARIES})
    target_precompile_headers(${target} REUSE_FROM tavrin_pch)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    tavrin_compile_by_folder(${target} ${sources})

    if(arg_QML_MODULE)
        tavrin_qml_module(${target} ${arg_QML_MODULE} "${arg_IMPORTS}" "${arg_FOLDERS}" "${sources}")
    endif()
endfunction()

function(tavrin_qml_module target uri imports folders sources)
    list(TRANSFORM folders APPEND "/*.qml" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS ${patterns})
    foreach(file IN LISTS qml_files)
        # A module is flat, whichever feature folder a file lies in.
        get_filename_component(alias "${file}" NAME)
        set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
        file(STRINGS "${file}" singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties("${file}" PROPERTIES QT_QML_SINGLETON_TYPE ON)
        endif()
    endforeach()

    string(REPLACE "." "/" module_path ${uri})
    qt_add_qml_module(${target} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qml QML_FILES ${qml_files}
        OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/qml/${module_path}" IMPORT_PATH "${PROJECT_BINARY_DIR}/qml"
        IMPORTS ${imports} DEPENDENCIES QtQuick QtQuick3D NO_CACHEGEN)
    set_property(GLOBAL APPEND PROPERTY TAVRIN_QML_PLUGINS ${target}plugin)

    # The generated type registration includes each header by its bare name.
    list(TRANSFORM sources REPLACE "/[^/]*$" "" OUTPUT_VARIABLE header_folders)
    list(REMOVE_DUPLICATES header_folders)
    set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp"
        PROPERTIES INCLUDE_DIRECTORIES "${header_folders}")
endfunction()

# A program with the whole game in it, and with the shipped files built beside it.
function(tavrin_game_program name)
    add_executable(${name} ${ARGN})
    get_property(plugins GLOBAL PROPERTY TAVRIN_QML_PLUGINS)
    target_link_libraries(${name} PRIVATE tavrin_startup ${plugins})
    add_dependencies(${name} tavrin_shipped)
endfunction()

# The same, with the harness: for tests, benchmarks and the tour.
function(tavrin_harness_program name)
    tavrin_game_program(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE tavrin_test_support)
    target_precompile_headers(${name} REUSE_FROM tavrin_test_pch)
    tavrin_compile_by_folder(${name} ${ARGN})
endfunction()

# A GoogleTest program with the whole game in it, of the C++ files below the current directory or below the given ones.
function(tavrin_tests name)
    set(folders ${ARGN})
    if(NOT folders)
        set(folders "${CMAKE_CURRENT_SOURCE_DIR}")
    endif()
    tavrin_sources(sources ${folders})
    tavrin_harness_program(${name} ${sources} $<TARGET_OBJECTS:tavrin_test_main>)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()
