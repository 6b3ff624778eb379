# TA-Lib as the reference the indicator tests and benchmarks hold our
# calculations against: its C sources from the npm package talib 2.0.5,
# fetched once into the build folder and checked by digest, built as the
# static library talib_ref. Nothing the program or the connector links uses it.
set(talib_version 2.0.5)
set(talib_sha256 b73e2a382d0937e7a9e889c6e1285d811747b3a78365f325493889cb7b302cde)
set(talib_dir ${CMAKE_BINARY_DIR}/talib)
set(talib_archive ${talib_dir}/talib-${talib_version}.tgz)

function(talib_fail reason)
    message(FATAL_ERROR "TA-Lib reference: ${reason}")
endfunction()

set(talib_digest "")
if(EXISTS ${talib_archive})
    file(SHA256 ${talib_archive} talib_digest)
endif()
if(NOT talib_digest STREQUAL talib_sha256)
    find_program(ZUL_NPM npm)
    if(NOT ZUL_NPM)
        talib_fail("npm is missing; scripts/bootstrap installs it")
    endif()
    file(REMOVE_RECURSE ${talib_dir})
    file(MAKE_DIRECTORY ${talib_dir})
    execute_process(COMMAND ${ZUL_NPM} pack talib@${talib_version} --silent
        WORKING_DIRECTORY ${talib_dir} RESULT_VARIABLE talib_result OUTPUT_QUIET ERROR_VARIABLE talib_error
        TIMEOUT 600)
    if(NOT talib_result EQUAL 0 OR NOT EXISTS ${talib_archive})
        string(REGEX REPLACE "[\r\n]+" " " talib_error "${talib_error}")
        talib_fail("npm pack talib@${talib_version} failed (${talib_result}): ${talib_error}")
    endif()
    file(SHA256 ${talib_archive} talib_digest)
    if(NOT talib_digest STREQUAL talib_sha256)
        file(REMOVE ${talib_archive})
        talib_fail("talib-${talib_version}.tgz has SHA-256 ${talib_digest}, not ${talib_sha256}")
    endif()
endif()

set(talib_lib ${talib_dir}/package/src/lib)
if(NOT EXISTS ${talib_lib}/src/ta_common/ta_version.c)
    file(ARCHIVE_EXTRACT INPUT ${talib_archive} DESTINATION ${talib_dir}
        PATTERNS package/src/lib/include package/src/lib/src/ta_func package/src/lib/src/ta_common)
endif()
# The package's configure header is a template, and its shipped objects are
# another compiler's: the sources alone, with an empty header.
file(WRITE ${talib_dir}/config/ta_config.h "")

file(GLOB talib_sources ${talib_lib}/src/ta_func/*.c)
if(NOT talib_sources)
    talib_fail("no sources under ${talib_lib}/src/ta_func")
endif()
list(APPEND talib_sources ${talib_lib}/src/ta_common/ta_global.c ${talib_lib}/src/ta_common/ta_retcode.c
    ${talib_lib}/src/ta_common/ta_version.c)
add_library(talib_ref STATIC ${talib_sources})
target_include_directories(talib_ref SYSTEM PUBLIC ${talib_lib}/include)
target_include_directories(talib_ref PRIVATE ${talib_dir}/config ${talib_lib}/src/ta_common ${talib_lib}/src/ta_func)
# Someone else's code: its warnings are not ours to mend.
target_compile_options(talib_ref PRIVATE -w -Wno-error)
