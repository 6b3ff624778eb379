# Nine-tenths of what a file over the windowing platform compiles is the
# platform's MFC header. It is compiled twice, for libraries (-fPIC) and for
# programs (-fPIE), and every such target reuses one of the two.
set(zul_pch_source ${CMAKE_BINARY_DIR}/pch/PlatformPch.cpp)
file(CONFIGURE OUTPUT ${zul_pch_source} CONTENT "")
foreach(kind library program)
    add_library(zul_pch_${kind} OBJECT ${zul_pch_source})
    target_precompile_headers(zul_pch_${kind} PRIVATE ${CMAKE_SOURCE_DIR}/platform/mfc.h)
endforeach()
set_target_properties(zul_pch_program PROPERTIES POSITION_INDEPENDENT_CODE OFF)
target_compile_options(zul_pch_program PRIVATE -fPIE)

function(zul_use_platform_pch target)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
        target_precompile_headers(${target} REUSE_FROM zul_pch_program)
    else()
        target_precompile_headers(${target} REUSE_FROM zul_pch_library)
    endif()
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
