// Calculations of the main-chart overlays: moving averages, MA channel and
// Bollinger bands. Each runs over bars [nFirst, nEnd); the whole series is
// [0, bar count), a tick update the changed bars at the end. An unusable bar
// is skipped, and each window starts afresh after it.
#pragma once

#include "charts/indicators/TACalc.h"

// Parameters: 0 period, 1 method (0 simple, 1 exponential, 2 weighted), 2 price kind.
BOOL CalcMA(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nBars, int nFirst,
            int nEnd);
// Seeded with the simple average of the window's first n bars.
BOOL CalcEMA(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nBars, int nFirst,
             int nEnd);
// Weights 1 (oldest) to n.
BOOL CalcWMA(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nBars, int nFirst,
             int nEnd);
// Parameters: 0 period, 1 upper and 2 lower step in percent, 3 bands k on each
// side. Lines 0 to k-1 upper bands (outermost first), k the average, k+1 to 2k
// lower bands, 2k+1 the running sum of closes, which one band a side
// replays from the bars instead.
BOOL CalcMAChannel(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nBars,
                   int nFirst, int nEnd);
// As the channel, with band widths 1 and 2 in hundredths of the population
// standard deviation of the window's closes.
BOOL CalcBBand(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nBars, int nFirst,
               int nEnd);
