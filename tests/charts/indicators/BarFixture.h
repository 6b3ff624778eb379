// Small bar series for the calculation tests.
#pragma once

#include "charts/indicators/TABarSeries.h"
#include "charts/indicators/TAValueSeries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

// Dated bars (20240101 + i) with the given closes; high, low and open around them.
inline void FillCloses(CTABarSeries& bars, const std::vector<LONG>& closes)
{
    bars.RemoveAll();
    bars.SetSize(static_cast<int>(closes.size()));
    for (size_t i = 0; i < closes.size(); ++i) {
        LONG c = closes[i];
        // Arguments run date, time, open, high, low, close, volume: a close of 200 gives open 199,
        // high 202 and low 197.
        bars.SetAt(static_cast<int>(i), new CTABar(20240101 + static_cast<LONG>(i), 90000, c - 1, c + 2, c - 3, c, 1000.0));
    }
}

inline void PrepareAll(CTABarSeries& bars, CTAValueSeries& values)
{
    // Old records go first, so a reused series carries no values from the previous calculation.
    values.RemoveAll();
    values.Prepare(&bars, 0, bars.GetSize());
}

inline void Params(CArray<int, int>& params, std::initializer_list<int> list)
{
    // Without clearing, a shorter list would be appended to the last one.
    params.RemoveAll();
    for (int p : list)
        params.Add(p);
}

// Collects one line over all records, so whole lines can be compared with ==.
inline std::vector<double> Line(const CTAValueSeries& values, UINT nLine)
{
    std::vector<double> line;
    for (int i = 0; i < values.GetSize(); ++i)
        line.push_back(values.GetAt(i)->GetValue(nLine));
    return line;
}

inline double ValueAt(const CTAValueSeries& values, int nBar, UINT nLine)
{
    return values.GetAt(nBar)->GetValue(nLine);
}

// got agrees with want within 1e-9 relative, 1e-9 near 0, wherever want has a value.
inline void ExpectWithin(const std::vector<double>& got, const std::vector<double>& want, const std::string& what)
{
    // got must be at least as long as want, because got[i] is read without a size check.
    int nOff = 0;
    for (size_t i = 0; i < want.size(); ++i) {
        // The negated <= also catches NaN. Counting comes last, so just real misses are counted,
        // and the first three are printed.
        if (want[i] != TA_EMPTY_VALUE && !(std::fabs(got[i] - want[i]) <= 1e-9 * std::max(1.0, std::fabs(want[i]))) &&
            ++nOff <= 3)
            ADD_FAILURE() << what << " bar " << i << ": ours " << got[i] << ", want " << want[i];
    }
    EXPECT_EQ(nOff, 0) << what << ": bars off";
}
