// Calculations of momentum and the differences of simple averages of the
// close, over bars [nFirst, nEnd). FALSE for an empty bar series, and where a
// function says so; a period below 1 leaves the lines empty.
#pragma once

#include "charts/indicators/TACalc.h"

// Line 0 the average of p0 closes less that of p1, in stored price units;
// lines 1 and 2 the sums of the dated closes of the two windows.
BOOL CalcOSC(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nBars, int nFirst,
             int nEnd);
// Line 0 the close less the close p0 bars back, line 1 the average of p0
// such momenta (an undated bar's momentum counts as 0.0).
BOOL CalcMTM(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd);
// Line 0 the change of the p0-bar momentum over p0 bars.
BOOL CalcAcceleration(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst,
                      int nEnd);
// Line 0 the close less the p0-bar average of k = p0 / 2 + 1 bars back;
// line 2 the average. FALSE for a period of 0 or a missing bar.
BOOL CalcDPO(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd);
// Line 0 the close in percent of the close p0 bars back (1.0 when that is 0).
BOOL CalcPriceRatio(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst,
                    int nEnd);
// Line 0 the rate of change over p0 bars as a fraction, line 1 its
// exponential average over p1 bars once p1 rates are in, line 2 that average
// as the state the next bar continues from.
BOOL CalcROC(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd);
// Line 0 the p0-bar average less that of p1 bars back; line 2 the average.
// FALSE for a period of 0 or a missing record.
BOOL CalcMAChange(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst,
                  int nEnd);
