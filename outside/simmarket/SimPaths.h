// The daily paths of a market's instruments that walk on their own, each made
// when first asked for. A set is one thread's: days made side by side each
// keep a set of their own, which gives the same bars as any other.
#pragma once

#include "outside/simmarket/SimPath.h"

#include <memory>
#include <vector>

class CSimPaths {
public:
    // The list may grow after; a path is made from the instrument as it is listed then.
    CSimPaths(const std::vector<CSimInstrument>& instruments, ULONGLONG seed);

    CSimPath& Get(int symbol);

private:
    const std::vector<CSimInstrument>& m_instruments;
    const ULONGLONG m_nSeed;
    std::vector<std::unique_ptr<CSimPath>> m_paths;
};
