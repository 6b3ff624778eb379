// The values the volume bar sub-charts draw as bars, over bars [nFirst,
// nEnd). FALSE for an empty bar series.
#pragma once

#include "charts/indicators/TACalc.h"

// Lines 0 to 2 the volume and its averages over the last p0, p1 and p2
// usable bars (p0 is 1), lines 3 to 5 their running sums, carried on from
// the last usable bar before nFirst. A line of period 0 reads 0.0; nBars is
// not read.
BOOL CalcVolumeMA(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nBars,
                  int nFirst, int nEnd);
// Line 0 extra 0 of the bar, empty where it is 0.0.
BOOL CalcDataBars(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst,
                  int nEnd);
