# Run as `cmake -DROOT=<source> -DSYSTEM_FOLDERS=<a;b;...> -P CheckTiers.cmake`.
# Reads every #include line below platform/, outside/ and connector/ and fails
# on one that points up the tiers: the platform knows nothing above it, the
# stand-ins know only the platform, core and kernel need no window or drawing
# code, and the connector loads nothing that needs Qt.
set(system_folders ${SYSTEM_FOLDERS} charts connector)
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
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} include(s) point up the tiers")
endif()
