// Running volume sums and indices: a seed at a start bar, then one step a
// bar from the bar, the bar before and the value last written. Line 0 the
// value, lines 1 to 3 empty (on-balance volume: line 1 its offset, line 2
// 0.0). Bars before the start bar keep their prepared values; a skipped bar
// leaves its record as prepared and the next bar continues from the last
// value written. FALSE for an empty bar series.
#pragma once

#include "charts/indicators/TACalc.h"

// On-balance volume over the whole series from 0 at bar 0, shifted as a
// whole to pass through 0 at the last bar up to the right-most visible one
// whose index is a multiple of parameter 0 (within the series).
BOOL CalcOBV(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam);
// Continues bars [nFirst, nEnd) with the offset of the record before; FALSE
// for nFirst 0.
BOOL CalcOBVInstant(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nBars,
                    int nFirst, int nEnd);
// Accumulation/distribution from bar nStart; a stretch that holds nStart
// seeds there again.
BOOL CalcAD(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nStart, int nFirst,
            int nEnd);
// The sum of extra 0 less extra 1 from bar 0.
BOOL CalcCumDataNet(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst,
                    int nEnd);
// Volume times close at nStart, then volume times the close's change.
BOOL CalcForceSum(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nStart);
BOOL CalcForceSumInstant(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nBars,
                         int nFirst, int nEnd);
// 1.0 at nStart, moved by the close's change on bars of falling volume.
BOOL CalcNVI(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nStart);
BOOL CalcNVIInstant(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nBars,
                    int nFirst, int nEnd);
// 1.0 at nStart, moved by the close's change on bars of rising volume.
BOOL CalcPVI(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nStart, int nFirst,
             int nEnd);
// 0.0 at nStart, then the close's relative change times the volume.
BOOL CalcPVT(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nStart, int nFirst,
             int nEnd);
// The volume times the bar's body over its range.
BOOL CalcIntradayFlow(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nStart);
BOOL CalcIntradayFlowInstant(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam,
                             int nBars, int nFirst, int nEnd);
