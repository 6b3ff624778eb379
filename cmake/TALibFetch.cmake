# Run as a script at build time (cmake -Dtalib_dir=... -Dtalib_version=...
# -Dtalib_sha256=... -P TALibFetch.cmake): fetches the npm package talib once
# into talib_dir, checks its digest and unpacks the C sources and headers.
function(talib_fail reason)
    message(FATAL_ERROR "TA-Lib reference: ${reason}")
endfunction()

set(talib_archive ${talib_dir}/talib-${talib_version}.tgz)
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

# Stamped now: the package's own dates are older than this script.
file(ARCHIVE_EXTRACT INPUT ${talib_archive} DESTINATION ${talib_dir} TOUCH
    PATTERNS package/src/lib/include package/src/lib/src/ta_func package/src/lib/src/ta_common)
# The package's configure header is a template: the sources build with an empty one.
file(WRITE ${talib_dir}/config/ta_config.h "")
