// The chart's two passes over one indicator, as the indicator tests run them.
#pragma once

#include "charts/indicators/TAIndicator.h"

#include <algorithm>

// The full pass: every record prepared afresh, then Calc.
inline BOOL CalcFull(CTAIndicator& indicator, CTABarSeries& bars)
{
    const int n = bars.GetSize();
    indicator.SetBarCount(n);
    indicator.ClearValues();
    return indicator.PrepareValues(&bars, 0, n) && indicator.Calc(nullptr, &bars, n, n - 1, 0);
}

// The tick pass over the last nChanged + 1 bars, falling back to the full
// pass as the chart does.
inline BOOL CalcTick(CTAIndicator& indicator, CTABarSeries& bars, int nChanged)
{
    const int n = bars.GetSize();
    indicator.SetBarCount(n);
    if (!indicator.PrepareValues(&bars, std::max(n - nChanged - 1, 0), n))
        return CalcFull(indicator, bars);
    return indicator.CalcInstant(nullptr, &bars, n, n - 1, nChanged, 0);
}
