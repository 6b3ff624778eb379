// Per-bar and window oscillators over bars [nFirst, nEnd): the
// psychological line, the commodity channel index, the A/D oscillator and
// the high-to-true-range ratio. FALSE only for an empty bar series.
#pragma once

#include "charts/indicators/TACalc.h"

// Lines 0 and 1: the share in percent of rising closes among the last p0
// and p1 bars; empty for a window below 1.
BOOL CalcPSY(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd);
// Lines 0 to 2: the typical price's distance from its p-bar average over
// 0.015 times the mean distance of each bar from its own average, for p0,
// p1 and p2; 0.0 where every distance is 0.
BOOL CalcCCI(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd);
// Line 0 where open and close lie in the bar's range, 0 to 100, from bar
// p0 - 1 on; nothing for p0 = 0.
BOOL CalcADOsc(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd);
// Line 0 the high's rise above the previous close in percent of the true
// range, from bar p0 - 1 on; the records before it are emptied.
BOOL CalcHighToTrueRange(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst,
                         int nEnd);
