// The chart's two passes over one indicator, as the indicator tests run them.
#pragma once

#include "charts/indicators/TAIndicator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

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

// Every line of every record of a is the same double as of b.
inline void ExpectEveryLineSame(CTAIndicator& a, CTAIndicator& b, const std::string& what)
{
    ASSERT_EQ(a.GetRecordCount(), b.GetRecordCount()) << what;
    for (int i = 0; i < b.GetRecordCount(); ++i) {
        const CTAValueRecordRef pA = a.GetRecord(i);
        const CTAValueRecordRef pB = b.GetRecord(i);
        ASSERT_TRUE(pA && pB) << what;
        const UINT nLines = std::max(pA->GetValueCount(), pB->GetValueCount());
        for (UINT k = 0; k < nLines; ++k)
            ASSERT_EQ(pA->GetValue(k), pB->GetValue(k)) << what << " bar " << i << " line " << k;
    }
}

// No empty value taken as a number: each of the first nLines lines of every
// record (all it holds for nLines -1) is empty or finite and below dLimit.
inline void ExpectSaneValues(CTAIndicator& indicator, double dLimit, const std::string& what, int nLines)
{
    for (int i = 0; i < indicator.GetRecordCount(); ++i) {
        const CTAValueRecordRef pRecord = indicator.GetRecord(i);
        const UINT nCount = nLines < 0 ? pRecord->GetValueCount() : static_cast<UINT>(nLines);
        for (UINT k = 0; k < nCount; ++k) {
            const double v = pRecord->GetValue(k);
            if (v == TA_EMPTY_VALUE)
                continue;
            ASSERT_TRUE(std::isfinite(v) && std::fabs(v) < dLimit) << what << " bar " << i << " line " << k << ": "
                                                                   << v;
        }
    }
}
