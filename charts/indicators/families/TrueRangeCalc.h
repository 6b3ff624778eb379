// The true range and what builds on it over bars [nFirst, nEnd): its simple
// average and Williams' accumulation/distribution. FALSE for an empty bar
// series.
#pragma once

#include "charts/indicators/TACalc.h"

// Line 0 the simple average of p0 true ranges; line 3 each bar's true
// range, line 4 the running sum a tick update continues from. A period
// below 1 leaves line 0 empty.
BOOL CalcATR(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd);
// Line 0 each dated bar's true range against the close element 0 of the
// lag array bars back; a bar whose lagged bar is missing or undated is skipped.
BOOL CalcTrueRange(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arLag, int nFirst, int nEnd);
// Williams' accumulation of every bar, shifted to pass through 0 at the
// anchor bar that parameter 0 and the last visible bar choose: line 1 in
// price units, line 0 the same (for the class to scale), line 2 0.0.
BOOL CalcWAD(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam);
// Always FALSE: the anchor moves with the visible bars, so only a whole
// calculation is right.
BOOL CalcWADInstant(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nBars,
                    int nFirst, int nEnd);
