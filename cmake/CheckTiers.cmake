# Run as `cmake -DROOT=<source> -DSYSTEM_FOLDERS=<a;b;...> [-DALLOWANCE=<file>] -P CheckTiers.cmake`.
# Reads every #include line below platform/, outside/ and connector/ and fails
# on one that points up the tiers: the platform knows nothing above it, the
# stand-ins know only the platform, core and kernel need no window or drawing
# code, and the connector loads nothing that needs Qt.
#
# Then the system's own floors (SystemFloors.cmake): base/ and quotedata/
# include nothing above them; an upward include elsewhere fails unless the
# allowance file lists it, and a listed one that is gone fails too, so that
# the list only shrinks.
cmake_policy(VERSION 3.25)
set(system_folders ${SYSTEM_FOLDERS} charts connector brokersim)
list(JOIN system_folders "|" system_alt)
set(ui_tiers "platform/(user|gdi|controls|mfc|kit|res)/|platform/(win32|mfc|kit)\\.h")
set(qt_headers "<Q[A-Za-z]+(/|>)|<Qt[A-Za-z]+/")

# Each rule: the folder it covers, a regular expression of the includes it
# forbids there, and why.
set(rules
    "platform/|\"(outside/|(${system_alt})/)|the platform includes a stand-in or the system"
    "outside/|\"(${system_alt})/|a stand-in includes the system"
    "platform/core/|\"(platform/kernel/|${ui_tiers})|core includes kernel or the window tiers"
    "platform/kernel/|\"(${ui_tiers})|kernel includes the window tiers"
    "connector/|\"(${ui_tiers})|${qt_headers}|the connector includes something that needs Qt"
)

set(failures 0)
foreach(rule ${rules})
    # The forbidden pattern itself holds '|', so split only at the first and last.
    string(FIND "${rule}" "|" first)
    string(FIND "${rule}" "|" last REVERSE)
    string(SUBSTRING "${rule}" 0 ${first} folder)
    math(EXPR pattern_start "${first} + 1")
    math(EXPR pattern_length "${last} - ${pattern_start}")
    string(SUBSTRING "${rule}" ${pattern_start} ${pattern_length} pattern)
    math(EXPR why_start "${last} + 1")
    string(SUBSTRING "${rule}" ${why_start} -1 why)
    file(GLOB_RECURSE files ${ROOT}/${folder}*.h ${ROOT}/${folder}*.cpp)
    foreach(file ${files})
        file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include")
        foreach(line ${includes})
            if(line MATCHES "#[ \t]*include[ \t]*(${pattern})")
                file(RELATIVE_PATH name ${ROOT} ${file})
                message("${name}: ${line} -- ${why}")
                math(EXPR failures "${failures} + 1")
            endif()
        endforeach()
    endforeach()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/SystemFloors.cmake)
set(allowed)
if(ALLOWANCE)
    file(STRINGS ${ALLOWANCE} allowed REGEX "^[^#]")
endif()
set(seen)
# A folder's floor is that of the longest entry it lies in: "panes" covers the
# pane framework's own files and every family without an entry of its own.
set(top_folders)
foreach(entry ${zul_system_floors})
    string(REGEX MATCH "^[a-z]+" top "${entry}")
    list(APPEND top_folders ${top})
endforeach()
list(REMOVE_DUPLICATES top_folders)
macro(zul_floor_of dir)
    if(NOT DEFINED "floor_of_${dir}")
        set("floor_of_${dir}" "")
        set(longest 0)
        foreach(entry ${zul_system_floors})
            string(REPLACE "=" ";" entry "${entry}")
            list(GET entry 0 prefix)
            string(FIND "${dir}/" "${prefix}/" at)
            string(LENGTH "${prefix}" length)
            if(at EQUAL 0 AND length GREATER longest)
                list(GET entry 1 "floor_of_${dir}")
                set(longest ${length})
            endif()
        endforeach()
    endif()
endmacro()
foreach(folder ${top_folders})
    file(GLOB_RECURSE files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
    foreach(file ${files})
        file(RELATIVE_PATH name ${ROOT} ${file})
        get_filename_component(dir "${name}" DIRECTORY)
        zul_floor_of("${dir}")
        set(floor "${floor_of_${dir}}")
        file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z]+/")
        foreach(line ${includes})
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" target "${line}")
            get_filename_component(target_dir "${target}" DIRECTORY)
            zul_floor_of("${target_dir}")
            set(target_floor "${floor_of_${target_dir}}")
            if(target_floor STREQUAL "" OR NOT target_floor GREATER floor)
                continue()
            endif()
            if(floor LESS_EQUAL ${zul_strict_floor})
                message("${name}: ${line} -- the ground and the market data include nothing above them")
                math(EXPR failures "${failures} + 1")
                list(APPEND seen "${name} ${target}")
            elseif("${name} ${target}" IN_LIST allowed)
                list(APPEND seen "${name} ${target}")
            else()
                message("${name}: ${line} -- points up the system's floors and is not in the allowance")
                math(EXPR failures "${failures} + 1")
            endif()
        endforeach()
    endforeach()
endforeach()
foreach(entry ${allowed})
    if(NOT entry IN_LIST seen)
        message("${entry} -- listed in the allowance but no longer there: remove the line")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()

if(failures GREATER 0)
    message(FATAL_ERROR "${failures} include(s) point up the tiers")
endif()
