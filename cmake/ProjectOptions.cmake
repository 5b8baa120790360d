# Warnings and sanitizers for the project's own targets.
add_library(project_options INTERFACE)
target_compile_options(project_options INTERFACE -Wall -Wextra)
target_include_directories(project_options INTERFACE ${PROJECT_SOURCE_DIR})

if(CLIENT_SANITIZE)
    set(_san -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_compile_options(project_options INTERFACE ${_san})
    target_link_options(project_options INTERFACE ${_san})
endif()

# One static library per layer: every .cpp below the folder belongs to it.
# Further arguments name the libraries of the layers below.
function(client_layer_library name folder)
    file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(_sources)
        add_library(${name} STATIC ${_sources})
        target_link_libraries(${name} PUBLIC project_options ${ARGN})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE project_options ${ARGN})
    endif()
endfunction()

# A GoogleTest program of the given sources, linked with the library, run by ctest.
function(client_test_program target library qt)
    add_executable(${target} ${ARGN})
    target_link_libraries(${target} PRIVATE ${library} GTest::gtest GTest::gmock GTest::gtest_main)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    # Tests find their script peers and fixtures from here, not from
    # __FILE__, which a build may record as a relative path.
    target_compile_definitions(${target} PRIVATE CLIENT_TESTS_DIR="${PROJECT_SOURCE_DIR}/tests")
    if(qt)
        set_target_properties(${target} PROPERTIES AUTOMOC ON)
    endif()
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES TIMEOUT 300
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endfunction()

# One test program per folder below tests/<layer>/, linked with the layer's
# library, and one for the test sources directly in tests/<layer>/.
# A further argument QT runs moc on the test sources.
function(client_layer_tests layer library)
    set(_qt FALSE)
    if("QT" IN_LIST ARGN)
        set(_qt TRUE)
    endif()
    file(GLOB _top CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(_top)
        client_test_program(${layer}_tests ${library} ${_qt} ${_top})
    endif()
    file(GLOB _dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
    foreach(_dir ${_dirs})
        if(IS_DIRECTORY ${_dir})
            get_filename_component(_area ${_dir} NAME)
            file(GLOB_RECURSE _tests CONFIGURE_DEPENDS ${_dir}/*.cpp)
            if(_tests)
                client_test_program(${layer}_${_area}_tests ${library} ${_qt} ${_tests})
            endif()
        endif()
    endforeach()
endfunction()
