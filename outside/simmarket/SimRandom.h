// The market's own generator and transforms, so that a seed gives the same
// numbers with any compiler or standard library.
#pragma once

#include "platform/core/Types.h"

#include <string_view>

// SplitMix64's finaliser: a strong 64-bit mix.
ULONGLONG SimMix64(ULONGLONG value);

// A seed for one symbol on one day (yyyymmdd) and purpose.
ULONGLONG SimSeed(ULONGLONG globalSeed, std::string_view symbol, LONG date, ULONGLONG purpose);

// xoshiro256**, seeded through SplitMix64.
class CSimRandom {
public:
    explicit CSimRandom(ULONGLONG seed);

    ULONGLONG Next();
    // Uniform in [0, 1).
    double Uniform();
    // Uniform in [0, bound).
    ULONGLONG Below(ULONGLONG bound);
    // Standard normal (Box-Muller with a kept spare).
    double Normal();

private:
    ULONGLONG m_state[4];
    double m_spare = 0;
    bool m_hasSpare = false;
};

// What a seed is for, so that each stream of a symbol's day is its own.
enum SIM_PURPOSE {
    SIM_PURPOSE_DAILY = 1,
    SIM_PURPOSE_MINUTES,
    SIM_PURPOSE_TICKS,
    SIM_PURPOSE_BOOK,
    SIM_PURPOSE_NEWS,
    SIM_PURPOSE_LEVEL,
    SIM_PURPOSE_STATS,
    SIM_PURPOSE_ODDLOTS,
};
