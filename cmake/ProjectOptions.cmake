# Warnings and sanitizers for the project's own targets.
add_library(project_options INTERFACE)
target_compile_options(project_options INTERFACE -Wall -Wextra)
target_include_directories(project_options INTERFACE ${PROJECT_SOURCE_DIR})

if(CLIENT_SANITIZE)
    set(_san -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_compile_options(project_options INTERFACE ${_san})
    target_link_options(project_options INTERFACE ${_san})
endif()

# lld links the sanitized programs several times faster than the default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld CLIENT_HAVE_LLD)
if(CLIENT_HAVE_LLD)
    target_link_options(project_options INTERFACE -fuse-ld=lld)
endif()

# The test programs and tools are position-dependent executables: with the
# sanitizers a position-independent one carries millions of relative
# relocations (a third of its size), which the linker writes and every start
# of the program applies.
add_library(test_program_options INTERFACE)
target_link_options(test_program_options INTERFACE -no-pie)

# Unity builds of the test programs: the sources of one folder are compiled
# together, a few per translation unit, so that the headers they share are
# parsed and their inline code generated once per batch rather than once per
# file. Batches never mix folders, so test sources of one folder must not
# share the names of file-local helpers (give the file's anonymous namespace a
# named one around it, or rename the helper).
# The layer libraries are not built this way: their sources keep file-local
# helpers of the same names by design (every record's field list, a logger
# per file).
option(CLIENT_UNITY_BUILD "Compile the test programs in unity batches" ON)
set(CLIENT_UNITY_BATCH_SIZE 8 CACHE STRING "The most test sources in one unity batch")

# Groups the target's sources (below `base`) into unity batches by folder and
# sets CLIENT_TRANSLATION_UNITS on the target: how many files the compiler
# will see.
function(client_unity_batches target base)
    get_target_property(_type ${target} TYPE)
    if(_type STREQUAL "INTERFACE_LIBRARY")
        return()
    endif()
    get_target_property(_sources ${target} SOURCES)
    list(FILTER _sources INCLUDE REGEX "\\.cpp$")
    list(LENGTH _sources _count)
    if(NOT CLIENT_UNITY_BUILD)
        set_target_properties(${target} PROPERTIES CLIENT_TRANSLATION_UNITS ${_count})
        return()
    endif()
    set(_folders)
    foreach(_source ${_sources})
        get_filename_component(_dir ${_source} DIRECTORY)
        file(RELATIVE_PATH _folder ${base} ${_dir})
        if(_folder STREQUAL "")
            set(_folder top)
        endif()
        string(MAKE_C_IDENTIFIER "${_folder}" _key)
        list(APPEND _folders ${_key})
        list(APPEND _files_${_key} ${_source})
    endforeach()
    list(REMOVE_DUPLICATES _folders)
    set(_units 0)
    foreach(_key ${_folders})
        set(_files ${_files_${_key}})
        list(SORT _files)
        list(LENGTH _files _n)
        # As few batches as the size allows, of nearly equal length.
        math(EXPR _batches "(${_n} + ${CLIENT_UNITY_BATCH_SIZE} - 1) / ${CLIENT_UNITY_BATCH_SIZE}")
        set(_i 0)
        foreach(_file ${_files})
            math(EXPR _batch "${_i} * ${_batches} / ${_n}")
            set_source_files_properties(${_file} PROPERTIES UNITY_GROUP "${_key}_${_batch}")
            math(EXPR _i "${_i} + 1")
        endforeach()
        math(EXPR _units "${_units} + ${_batches}")
    endforeach()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP
        CLIENT_TRANSLATION_UNITS ${_units})
endfunction()

# Precompiles the given system headers (standard library, Qt, GoogleTest) for
# the target's sources. Only headers of other projects belong here: the
# project's own change too often. A target of a single translation unit
# gains nothing from it and is left alone.
function(client_precompile_headers target)
    get_target_property(_type ${target} TYPE)
    if(_type STREQUAL "INTERFACE_LIBRARY")
        return()
    endif()
    get_target_property(_units ${target} CLIENT_TRANSLATION_UNITS)
    if(_units GREATER 1)
        target_precompile_headers(${target} PRIVATE ${ARGN})
    endif()
endfunction()

# One static library per layer: every .cpp below the folder belongs to it.
# Further arguments name the libraries of the layers below.
# Sources below a folder named in CLIENT_LAYER_EXCLUDE (a list of absolute
# folders) belong to another library.
function(client_layer_library name folder)
    file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    foreach(_excluded ${CLIENT_LAYER_EXCLUDE})
        list(FILTER _sources EXCLUDE REGEX "^${_excluded}/")
    endforeach()
    if(_sources)
        add_library(${name} STATIC ${_sources})
        target_link_libraries(${name} PUBLIC project_options ${ARGN})
        list(LENGTH _sources _count)
        set_target_properties(${name} PROPERTIES CLIENT_TRANSLATION_UNITS ${_count})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE project_options ${ARGN})
    endif()
endfunction()

# The headers every test program precompiles: GoogleTest and the standard
# library it brings; Qt Core's basic types for the programs of Qt layers.
set(CLIENT_TEST_PRECOMPILED_HEADERS <gtest/gtest.h> <string> <vector> <memory> <functional>
    <algorithm> <map> <set> <sstream> <limits> <utility> <cstdint> <cstring> <stdexcept>)
set(CLIENT_QT_TEST_PRECOMPILED_HEADERS <QObject> <QString> <QByteArray> <QVariant>)

# A GoogleTest program of the given sources, linked with the library and the
# tests' main (client_test_main, which takes --area). The sources lie below
# `base`, which decides their unity batches.
function(client_test_program target library qt base)
    add_executable(${target} ${ARGN})
    target_link_libraries(${target} PRIVATE ${library} client_test_main test_program_options
        GTest::gtest GTest::gmock)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    # Tests find their script peers and fixtures from here, not from
    # __FILE__, which a build may record as a relative path.
    target_compile_definitions(${target} PRIVATE CLIENT_TESTS_DIR="${PROJECT_SOURCE_DIR}/tests")
    client_unity_batches(${target} ${base})
    if(qt)
        set_target_properties(${target} PROPERTIES AUTOMOC ON)
        client_precompile_headers(${target} ${CLIENT_TEST_PRECOMPILED_HEADERS}
            ${CLIENT_QT_TEST_PRECOMPILED_HEADERS})
    else()
        client_precompile_headers(${target} ${CLIENT_TEST_PRECOMPILED_HEADERS})
    endif()
endfunction()

# A ctest entry that runs one area of a test program.
function(client_area_test name target area)
    add_test(NAME ${name} COMMAND ${target} --area=${area})
    set_tests_properties(${name} PROPERTIES TIMEOUT 300
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endfunction()

# The tests of a layer: every .cpp below tests/<layer>/ goes into one program,
# <layer>_tests, linked with the layer's library, so that the layer's code is
# linked once. ctest runs it once per area (folder below tests/<layer>/), as
# <layer>_tests/<area>, and once, as <layer>_tests, for the sources directly
# in tests/<layer>/. Run whole, the program's tests share one process (its
# time zone, locale, time source, logging and Qt application object), and the
# sanitizers' hook __lsan_default_suppressions may be defined only once in it.
# QT runs moc on the test sources. OWN_PROGRAM names areas that get a program
# of their own, <layer>_<area>_tests: those that need a process-wide object
# of a kind the other areas must not see (such as a QApplication rather
# than a QGuiApplication).
function(client_layer_tests layer library)
    cmake_parse_arguments(PARSE_ARGV 2 _arg "QT" "" "OWN_PROGRAM")
    set(_qt ${_arg_QT})
    set(_root ${CMAKE_CURRENT_SOURCE_DIR})
    file(GLOB _top CONFIGURE_DEPENDS ${_root}/*.cpp)
    set(_sources ${_top})
    set(_areas)
    file(GLOB _dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${_root}/*)
    foreach(_dir ${_dirs})
        if(NOT IS_DIRECTORY ${_dir})
            continue()
        endif()
        get_filename_component(_area ${_dir} NAME)
        file(GLOB_RECURSE _tests CONFIGURE_DEPENDS ${_dir}/*.cpp)
        if(NOT _tests)
            continue()
        endif()
        if(_area IN_LIST _arg_OWN_PROGRAM)
            client_test_program(${layer}_${_area}_tests ${library} "${_qt}" ${_root} ${_tests})
            client_area_test(${layer}_${_area}_tests ${layer}_${_area}_tests ${layer}/${_area})
        else()
            list(APPEND _sources ${_tests})
            list(APPEND _areas ${_area})
        endif()
    endforeach()
    if(NOT _sources)
        return()
    endif()
    client_test_program(${layer}_tests ${library} "${_qt}" ${_root} ${_sources})
    if(_top)
        client_area_test(${layer}_tests ${layer}_tests ${layer})
    endif()
    foreach(_area ${_areas})
        client_area_test(${layer}_tests/${_area} ${layer}_tests ${layer}/${_area})
    endforeach()
endfunction()
