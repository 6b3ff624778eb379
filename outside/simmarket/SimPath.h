// The daily path of an instrument that walks on its own (a stock, an ETF, FX,
// an index without members).
//
// Its log price is pinned at the first trading day of every block of 91
// calendar days (pins that revert to the base from one block to the next, each
// drawn from seeds of its own) and bridged day by day between two pins. A day's
// bar is therefore at most two blocks' walk away, whatever the date; and each
// day's move is bounded so that a close stays within the limits of the close
// before it.
#pragma once

#include "outside/simmarket/SimInstrument.h"

#include <map>
#include <vector>

class CSimPath {
public:
    CSimPath(const CSimInstrument& instrument, ULONGLONG seed);

    // DATE must be a trading day; its reference is the previous trading day's close.
    CSimBar DailyBar(LONG date);

private:
    struct CBlock {
        std::vector<LONG> m_dates;
        // Log prices, one a trading day.
        std::vector<double> m_levels;
    };

    static LONG BlockOf(LONG date);
    double Pin(LONG block) const;
    const CBlock& Block(LONG block);
    LONGLONG Close(double level) const;

    const CSimInstrument m_instrument;
    const ULONGLONG m_nSeed;
    double m_dMean = 0;
    double m_dSigma = 0;
    // A pin's spread around the mean and their correlation from block to block.
    double m_dSpread = 0;
    double m_dCarry = 0;
    // Bounds of the level and of one day's move.
    double m_dLow = 0;
    double m_dHigh = 0;
    double m_dMove = 0;
    std::map<LONG, CBlock> m_blocks;
};
