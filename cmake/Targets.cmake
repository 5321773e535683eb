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

# Adds those of the given subdirectories that have a CMakeLists.txt.
function(tavrin_subdirectories)
    foreach(folder IN LISTS ARGN)
        file(GLOB found CONFIGURE_DEPENDS "${folder}/CMakeLists.txt")
        if(found)
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()
