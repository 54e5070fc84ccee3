include(GoogleTest)

# Where the resource build leaves what the game loads.
set(GLYPHORA_RES_DIR ${CMAKE_BINARY_DIR}/res)

# glyphora_folder(NAME [LIBRARY]...): the library made of everything in the folder NAME but its main.cpp.
function(glyphora_folder name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(sources)
        add_library(${name} STATIC ${sources})
        set(scope PUBLIC)
    else()
        add_library(${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_include_directories(${name} ${scope} ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} ${scope} ${ARGN})
endfunction()

function(glyphora_add_subdirectories parent)
    file(GLOB lists CONFIGURE_DEPENDS ${parent}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# glyphora_tests(NAME [LIBRARY]...): the program NAME_tests, made of everything in tests/NAME.
function(glyphora_tests name)
    file(GLOB sources CONFIGURE_DEPENDS ${name}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name}_tests ${sources})
    set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    # Test bodies run once; optimising them only slows the build.
    target_compile_options(${name}_tests PRIVATE -O0)
    target_link_libraries(${name}_tests PRIVATE support GTest::gmock GTest::gtest_main ${ARGN})
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
endfunction()
