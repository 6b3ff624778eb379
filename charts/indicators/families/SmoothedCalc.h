// Calculations of TRIX, the mass index, the vertical horizontal filter and
// the yearly Williams accumulation, over bars [nFirst, nEnd). FALSE for an
// empty bar series, and where a function says so.
#pragma once

#include "charts/indicators/TACalc.h"

// Line 0 the mass index, the sum of p1 ratios of two exponential averages
// over p0 bars of the bar's range; lines 1 to 3 the averages and the ratio,
// the state the next bar continues from. FALSE for a missing bar.
BOOL CalcMassIndex(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst,
                   int nEnd);
// Lines 0 and 1: the percent change of the triple exponential average of
// the close over p0 and p1 bars. The averages always run over every bar.
BOOL CalcTRIX(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd);
// Line nLine of records [nFirst, nEnd), and out, the absolute change of x
// from the element before, cut to an integer; 0 at element 0. x is indexed
// by bar. FALSE for an empty x.
BOOL CalcAbsChange(const CArray<double, double>& arX, CArray<double, double>& arOut, int nReserved, int nFirst,
                   int nEnd, CTAValueSeries* pValues, UINT nLine);
// Line 0 the spread of p0 closes over the sum of their absolute changes
// (line 1); 1.0 where the closes did not move.
BOOL CalcVHF(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd);
// Line 0 the Williams accumulation from bar nStart, 0.0 there, to the last bar.
BOOL CalcYearWAD(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nStart);
// The same over a stretch, from the last accumulated value before it. FALSE
// for a missing bar.
BOOL CalcYearWADInstant(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nBars,
                        int nFirst, int nEnd);
