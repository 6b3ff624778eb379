// The shipped universe, loaded once for a test program; a file that does not
// load ends the program with its reason.
#pragma once

#include "outside/simmarket/SimUniverse.h"

#include <cstdio>
#include <cstdlib>
#include <string>

inline const CSimUniverse& ShippedUniverse()
{
    static CSimUniverse universe;
    static const bool loaded = [] {
        std::string error;
        if (universe.LoadDefault(&error))
            return true;
        std::fprintf(stderr, "%s\n", error.c_str());
        std::abort();
    }();
    (void)loaded;
    return universe;
}
