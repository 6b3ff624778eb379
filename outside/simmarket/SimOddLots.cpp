#include "outside/simmarket/SimOddLots.h"

#include "outside/simmarket/SimRandom.h"

LONGLONG SimOddLotShares(std::string_view symbol, LONG date, int side, int level, LONGLONG boardLots)
{
    const ULONGLONG mixed = SimMix64(SimSeed(0, symbol, date, SIM_PURPOSE_ODDLOTS) ^ SimMix64(static_cast<ULONGLONG>(side) << 8
        | static_cast<ULONGLONG>(level)) ^ static_cast<ULONGLONG>(boardLots));
    return 1 + static_cast<LONGLONG>(mixed % 999);
}
