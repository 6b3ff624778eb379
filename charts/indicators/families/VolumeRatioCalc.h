// Per-bar volume ratios over bars [nFirst, nEnd): line 0 the value, lines 1
// to 3 empty (the deviation keeps its average's running sum in line 1).
// FALSE for an empty bar series.
#pragma once

#include "charts/indicators/TACalc.h"

// The volume weighted by where the close lies in the range, -1 at the low
// to +1 at the high; 0.0 for a flat bar.
BOOL CalcMoneyFlowVolume(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst,
                         int nEnd);
// Volume over close from bar p0 - 1 on; no value for a close of 0.
BOOL CalcVolumeToPrice(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst,
                       int nEnd);
// The volume's change in percent against p0 bars before; 0.0 against 0.
BOOL CalcVROC(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd);
// The volume's deviation in percent from its p0-bar simple average; 0.0
// from an average of 0. FALSE for p0 = 0.
BOOL CalcVolumeDeviation(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst,
                         int nEnd);
