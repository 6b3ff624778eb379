// Calculations of the trend overlays of the main chart: the Alligator, the
// parabolic SAR, the CDP pivot levels and the Ichimoku lines. Each runs over
// bars [nFirst, nEnd) (nBars is not read) and returns FALSE for an empty bar
// series.
#pragma once

#include "charts/indicators/TACalc.h"

// Lines 0 to 2 the jaw, teeth and lips: smoothed medians of periods 13, 8
// and 5 shifted 8, 5 and 3 bars forward, whatever the parameters hold. A
// median of an unusable bar leaves its line empty; the next one continues
// from the line's last value.
BOOL CalcAlligator(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nBars,
                   int nFirst, int nEnd);
// Line 0 the SAR, 1 the base for the next bar, 2 the acceleration factor in
// thousandths, 3 the extreme point, 4 the trend (+1 rising, -1 falling).
// Parameters: the first factor and its step in hundredths, its largest in
// tenths. A bar continues from the last record that holds a trend.
BOOL CalcSAR(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nBars, int nFirst,
             int nEnd);
// Lines 0 to 4 AH, NH, CDP, NL and AL from the previous bar's high, low and
// close.
BOOL CalcCDP(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nBars, int nFirst,
             int nEnd);
// Lines 0 to 4 the conversion, base and lagging lines and the leading spans
// A and B, of periods p0, p1 and p2.
BOOL CalcIKH(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nBars, int nFirst,
             int nEnd);
