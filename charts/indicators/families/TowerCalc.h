// The box charts of the price sub-charts: the tower, whose state turns when
// a close breaks out of the closes of the last N bars, and the three-line
// break, whose lines turn when a close passes the extreme of the last N
// lines. FALSE for an empty bar series.
#pragma once

#include "charts/indicators/TACalc.h"

// Line 0 the close before, 1 the close, 2 the state (1.0 rising, 2.0
// falling, 3.0 none yet), 3 empty, over bars [nFirst, nEnd); N = p0.
BOOL CalcTower(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd);

// Six lines a record: 0 and 1 the box's top and bottom, 2 the state (1.0 a
// rising line, 2.0 a falling one, 3.0 no new line), 3 and 4 the start and end
// of the current line, 5 1.0 where a line starts and -1.0 elsewhere.
BOOL CalcThreeLineBreak(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam);
// The last bars of a tick: the lines continued from the record before
// nFirst; the whole series while no line exists yet.
BOOL CalcThreeLineBreakInstant(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam,
                               int nBars, int nFirst, int nEnd);
// The records up to the first line; *pNext the bar after it.
BOOL CalcThreeLineBreakStart(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam,
                             int* pNext);
// The lines of bars [nFirst, nEnd), nFirst above 0; N = p0 lines reversed.
BOOL CalcThreeLineBreakLines(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam,
                             int nFirst, int nEnd);
