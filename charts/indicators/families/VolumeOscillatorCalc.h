// Oscillators over a window of the last N usable bars: the volume ratio,
// ease of movement and the money flow index. The window sums are carried
// from record to record in hidden lines and only the bar leaving the window
// is taken out, so a bar costs the same whatever N. FALSE for an empty bar
// series.
#pragma once

#include "charts/indicators/TACalc.h"

// Adds bar nBar's volume to *pUp, *pDown or *pSame as its close is above,
// below or equal to the close of bar nBar - 1; FALSE when either bar is
// missing, TRUE without adding when either is not dated.
BOOL AddVRVolume(CTABarSeries* pBars, int nBar, double* pUp, double* pDown, double* pSame);
// Line 0 (unchanged / 2 + up) * 100 / (unchanged / 2 + down) over N = p0
// bars, 1000.0 without down or unchanged volume; lines 1 to 3 the up, down
// and unchanged sums, 4 and 5 the volume and tag of the bar that leaves
// next. Empty on bars below N.
BOOL CalcVR(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd);
// Line 0 the ease of movement, line 1 its N = p0 bar average (input in line
// 3, running sum in line 4).
BOOL CalcEMV(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd);
// Line 0 the money flow index over N = p0 bars (50.0 without any flow), 1
// the typical price, 2 and 3 the window's positive and negative flows, 4 and
// 5 this bar's. An equal typical price counts as negative flow.
BOOL CalcMFI(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd);
