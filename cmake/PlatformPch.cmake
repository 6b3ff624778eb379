# Nine-tenths of what a file over the windowing platform compiles is the
# platform's MFC header: it is compiled once, and every such target reuses it.
# Programs compile position-independent code for it, as libraries do (Qt asks
# the same of the programs that link it).
set(zul_pch_source ${CMAKE_BINARY_DIR}/pch/PlatformPch.cpp)
file(CONFIGURE OUTPUT ${zul_pch_source} CONTENT "")
add_library(zul_pch OBJECT ${zul_pch_source})
target_precompile_headers(zul_pch PRIVATE ${CMAKE_SOURCE_DIR}/platform/mfc.h)

function(zul_use_platform_pch target)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
        target_compile_options(${target} PRIVATE -fPIC)
    endif()
    target_precompile_headers(${target} REUSE_FROM zul_pch)
    set_property(GLOBAL APPEND PROPERTY zul_pch_targets ${target})
endfunction()

# A target linking one of those sees the platform too.
function(zul_use_platform_pch_if_linked target)
    get_property(users GLOBAL PROPERTY zul_pch_targets)
    foreach(lib ${ARGN})
        if(lib IN_LIST users)
            zul_use_platform_pch(${target})
            return()
        endif()
    endforeach()
endfunction()
