// The calculation functions that several indicators share, and the
// conventions of all of them: a bar series read, a value series written over
// bars [nFirst, nEnd), running state read back from the record before the
// stretch, so that a stretch at the end continues a whole-series result.
#pragma once

#include "charts/indicators/TABarSeries.h"
#include "charts/indicators/TAValueSeries.h"

// A bar that exists and whose date is a real date.
BOOL IsUsableBar(const CTABar* pBar);
// How many usable bars end just before nEnd, counting at most nLimit.
int CountUsableBars(const CTABarSeries* pBars, int nEnd, int nLimit);
// The end of a stretch that every bar and every record holds; -1 when the
// stretch cannot be computed at all.
int ClipStretchEnd(const CTABarSeries* pBars, const CTAValueSeries* pValues, int nEnd);

// Price kinds: 0 close, 1 high, 2 low, 3 (H+L+C)/3, 4 (H+L+2C)/4, 5 (O+H+L+C)/4,
// 7 volume, anything else 0.
double CalcBarPrice(const CTABar* pBar, UINT nKind);
double CalcHighest(const CTABarSeries* pBars, int nFirst, int nEnd, UINT nKind);
double CalcLowest(const CTABarSeries* pBars, int nFirst, int nEnd, UINT nKind);

// Simple moving average of price kind parameter 2 over parameter 0 bars:
// line 0 the average, line 1 the running sum. An unusable bar is skipped and
// the average starts afresh after it.
BOOL CalcSMA(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nBars, int nFirst,
             int nEnd);
// Simple moving average of in[nFirst, nEnd) into out, empty until a full window.
void CalcArraySMA(const CArray<double, double>& arIn, CArray<double, double>& arOut, int nFirst, int nEnd,
                  int nPeriod);
// Simple moving average of outside values into line nLine; input element j is
// bar nFirst + j. Line 3 keeps the input, line 4 the running sum.
BOOL CalcLineSMA(const CArray<double, double>& arIn, int nStartBar, CTAValueSeries* pValues, UINT nLine, int nPeriod,
                 int nFirst, int nEnd);
