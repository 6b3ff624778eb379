// The relative strength index and the stochastic oscillators. A bar that is
// not dated (missing, or its date not above 0) is skipped and keeps its
// prepared record.
#pragma once

#include "charts/indicators/TACalc.h"

// Two indexes of periods p0 and p1 over the whole series, their averages
// smoothed by 1/n from the seed close(p - 1)/400; lines 0 and 1 the indexes,
// 3 to 6 the up- and down-averages U0, U1, D0, D1. An undated bar restarts
// the averages from 0. A series shorter than the longer period is left as it
// is; FALSE for an empty series, a period below 1 or a missing bar that the
// seed or a change reads.
BOOL CalcRSI(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam);
// Bars [nFirst, nEnd) from the averages of the records before; FALSE when the
// series is too short for the periods or nFirst is 0, for a full CalcRSI.
BOOL CalcRSIInstant(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nBars,
                    int nFirst, int nEnd);

// K and D over the raw stochastic value of p0 bars, each smoothed 2/3 by
// 1/3 from 50: lines 0 K, 1 D, shown from bar p0 - 2 on. FALSE for an empty
// series or a period below 1.
BOOL CalcKD(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nBars, int nFirst,
            int nEnd);
// Lines 0 the raw stochastic value, 1 K.
BOOL CalcRSVK(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nBars, int nFirst,
              int nEnd);
// K, D and line 2 J: 3K - 2D for p1 1, 3D - 2K for p1 2, empty otherwise.
BOOL CalcKDJ(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nBars, int nFirst,
             int nEnd);
