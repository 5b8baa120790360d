# Compiles one snippet with the project's compiler and include paths and
# checks the outcome: EXPECT "fail" wants the compiler to refuse it with an
# error text matching PATTERN; EXPECT "pass" wants it to compile.
#
#   cmake -DCOMPILER=... -DINCLUDES="dir;dir" -DSOURCE=... -DEXPECT=fail|pass [-DPATTERN=regex] -P CompileExpectation.cmake
set(_args -std=c++17 -fsyntax-only -x c++)
foreach(_dir ${INCLUDES})
    list(APPEND _args -I${_dir})
endforeach()
# The C locale keeps the quotes of the error texts plain.
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C LANG=C ${COMPILER} ${_args} ${SOURCE}
    RESULT_VARIABLE _result OUTPUT_VARIABLE _out ERROR_VARIABLE _err TIMEOUT 120)
if(EXPECT STREQUAL "pass")
    if(NOT _result EQUAL 0)
        message(FATAL_ERROR "${SOURCE} does not compile:\n${_err}")
    endif()
else()
    if(_result EQUAL 0)
        message(FATAL_ERROR "${SOURCE} compiles, but must not")
    endif()
    if(NOT _err MATCHES "${PATTERN}")
        message(FATAL_ERROR "${SOURCE} fails, but not with an error matching '${PATTERN}':\n${_err}")
    endif()
    message(STATUS "refused as expected: ${CMAKE_MATCH_0}")
endif()
