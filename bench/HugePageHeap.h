// Series of a million bars span thousands of small pages, and a pass over
// them misses the TLB at each: the cost of those walks changes from process
// to process with where the pages land (under a virtual machine most of all),
// and more for the side that reads more columns. Both sides of a comparison
// are measured with the allocator's memory on huge pages instead: the
// program runs itself again once, with glibc told so.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

inline bool ZulRunOnHugePages()
{
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    if (tunables != nullptr && std::string(tunables).find("glibc.malloc.hugetlb") != std::string::npos)
        return true;
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    const std::string line((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::string> parts;
    for (size_t at = 0; at < line.size();) {
        const size_t end = line.find('\0', at);
        parts.push_back(line.substr(at, end - at));
        at = end == std::string::npos ? line.size() : end + 1;
    }
    std::vector<char*> argv;
    for (std::string& part : parts)
        argv.push_back(part.data());
    argv.push_back(nullptr);
    const std::string value = tunables != nullptr && *tunables != '\0'
                                  ? std::string(tunables) + ":glibc.malloc.hugetlb=1"
                                  : std::string("glibc.malloc.hugetlb=1");
    setenv("GLIBC_TUNABLES", value.c_str(), 1);
    ::execv("/proc/self/exe", argv.data());
    return false;
}

inline const bool g_bOnHugePages = ZulRunOnHugePages();
