/*
 * Builds a decimal number by adding a power of ten for each set flag; flags 1 and 5 alone give
 * 10000 + 1 = 10001.
 */
#include "panes/level2/BidAskDataType.h"

namespace {

constexpr int kFlags = 6;

int PowerOf(int nFlag)
{
    int nPower = 1;
    for (int i = nFlag; i < kFlags - 1; ++i)
        nPower *= 10;
    return nPower;
}

} // namespace

int BidAskDataTypeOf(std::span<const int> flags)
{
    int nType = 0;
    for (int i = 0; i < kFlags && i < static_cast<int>(flags.size()); ++i)
        if (flags[static_cast<size_t>(i)] != 0)
            nType += PowerOf(i);
    return nType;
}

