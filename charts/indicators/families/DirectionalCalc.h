// Wilder's directional movement over bars [nFirst, nEnd): +DI, -DI and ADX
// from one smoothing period p0. The smoothed moves and true range are kept as
// 32-bit floats in lines 4 to 6 of each record, so that a tick update
// continues from the record before its stretch. A smoothed true range of 0
// gives +DI = -DI = DX = 0. FALSE for an empty bar series; a period below 1
// leaves every line empty.
#pragma once

#include "charts/indicators/TACalc.h"

// Lines 0 to 2 +DI, -DI and ADX, line 3 the ADX the next bar reads; every
// bar read without a test.
BOOL CalcDMI(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam);
// FALSE, for a full calculation instead, when the stretch starts inside the
// first period or the record before it holds no state.
BOOL CalcDMIInstant(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nBars,
                    int nFirst, int nEnd);
// CalcDMI skipping every bar that, or whose previous bar, is missing or
// undated; FALSE when bar 0 is.
BOOL CalcDMIOscCore(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam);
// CalcDMIInstant with the same skipping, continuing from the last record
// that holds state.
BOOL CalcDMIOscCoreInstant(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst,
                           int nEnd);
// Line 0 +DI - -DI where both are values, lines 1 and 2 +DI and -DI.
BOOL CalcDMIOsc(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam);
// FALSE, for a full calculation instead, when the core declines the stretch.
BOOL CalcDMIOscInstant(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nBars,
                       int nFirst, int nEnd);
