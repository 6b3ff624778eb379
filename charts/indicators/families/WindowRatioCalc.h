// Calculations of AR, BR, BIAS and Williams %R: the close or the bar's range
// against a window of recent prices. Each runs over bars [nFirst, nEnd) and
// returns FALSE only for an empty bar series (AR and BR also for a missing
// bar inside a window); a period below 1 leaves its line empty.
#pragma once

#include "charts/indicators/TACalc.h"

// Buying against selling energy from the open over p0 bars: line 0 the
// ratio, lines 1 and 2 0.0.
BOOL CalcAR(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd);
// The same from the previous close; the window never reaches below bar 1.
BOOL CalcBR(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd);
// Lines 0 to 2: the close's deviation in percent from its average over p0,
// p1 and p2 bars; empty where the closes sum to 0.
BOOL CalcBIAS(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd);
// Line 0: the deviation over p0 bars less that over p1 bars.
BOOL CalcBIASDiff(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst,
                  int nEnd);
// Lines 0 to 2: Williams %R over p0, p1 and p2 bars, -100 to 0; -50 on a flat window.
BOOL CalcWR(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd);
