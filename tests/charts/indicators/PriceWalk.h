// A seeded random walk of daily bars in price units, as a bar series and as
// the flat double arrays TA-Lib reads. Every bar's high lies above its low,
// so no window of bars is flat.
#pragma once

#include "charts/indicators/TABarSeries.h"

#include <algorithm>
#include <random>
#include <vector>

struct CPriceWalk {
    explicit CPriceWalk(int nBars, unsigned nSeed = 20240601)
    {
        std::mt19937 rng(nSeed);
        std::uniform_int_distribution<int> step(-120, 120);
        std::uniform_int_distribution<int> wick(1, 80);
        std::uniform_int_distribution<int> lots(1000, 90000);
        LONG lClose = 60000;
        for (int i = 0; i < nBars; ++i) {
            const LONG lOpen = lClose;
            lClose = std::max<LONG>(500, lClose + step(rng));
            const LONG lHigh = std::max(lOpen, lClose) + wick(rng);
            const LONG lLow = std::max<LONG>(1, std::min(lOpen, lClose) - wick(rng));
            open.push_back(lOpen);
            high.push_back(lHigh);
            low.push_back(lLow);
            close.push_back(lClose);
            volume.push_back(lots(rng));
        }
    }

    int Size() const { return static_cast<int>(close.size()); }

    // Dated bars from 2000-01-01 on, one a day, the calendar ignored.
    void Fill(CTABarSeries& bars) const
    {
        bars.RemoveAll();
        bars.SetSize(Size());
        for (int i = 0; i < Size(); ++i) {
            const size_t k = static_cast<size_t>(i);
            bars.SetAt(i, new CTABar(20000101 + i, 0, static_cast<LONG>(open[k]), static_cast<LONG>(high[k]),
                                     static_cast<LONG>(low[k]), static_cast<LONG>(close[k]), volume[k]));
        }
    }

    std::vector<double> open;
    std::vector<double> high;
    std::vector<double> low;
    std::vector<double> close;
    std::vector<double> volume;
};
