// Moving average convergence divergence of the weighted price
// (high + low + 2 x close) / 4.
#pragma once

#include "charts/indicators/TACalc.h"

// Parameters: 0 fast, 1 slow, 2 signal period. Lines 0 DIF (fast less slow
// exponential average), 1 the signal (DIF's exponential average), 2 DIF less
// the signal, shown from bar max(p0, p1) on; 3 to 5 the fast, slow and signal
// averages, which run from the first bar. A bar that is not dated keeps its
// prepared record, and the next one runs on from the last bar that was.
// FALSE for an empty series or a period below 1.
BOOL CalcMACD(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nBars, int nFirst,
              int nEnd);
