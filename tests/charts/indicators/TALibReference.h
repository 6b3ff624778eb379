// Running a TA-Lib function over a whole walk and holding one of our lines
// against its output, bar by bar.
#pragma once

#include "charts/indicators/TAValueSeries.h"

#include <ta_func.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

// Up to three outputs of a TA-Lib call over bars [0, nBars), placed at their
// bars: TA_EMPTY_VALUE before TA-Lib's first output. call(pBegin, pCount,
// out0, out1, out2) makes the call, with endIdx nBars - 1.
template <class Call>
std::array<std::vector<double>, 3> RunTALib(int nBars, Call call)
{
    std::array<std::vector<double>, 3> raw;
    for (std::vector<double>& out : raw)
        out.assign(static_cast<size_t>(nBars), 0.0);
    int nBegin = 0;
    int nCount = 0;
    const TA_RetCode rc = call(&nBegin, &nCount, raw[0].data(), raw[1].data(), raw[2].data());
    EXPECT_EQ(rc, TA_SUCCESS);
    std::array<std::vector<double>, 3> placed;
    for (size_t k = 0; k < raw.size(); ++k) {
        placed[k].assign(static_cast<size_t>(nBars), TA_EMPTY_VALUE);
        for (int j = 0; j < nCount; ++j)
            placed[k][static_cast<size_t>(nBegin + j)] = raw[k][static_cast<size_t>(j)];
    }
    return placed;
}

// Line nLine of values agrees with want from bar nFrom on within dTolerance
// (0: to the bit); both have a value on each of those bars.
inline void ExpectAgrees(const CTAValueSeries& values, UINT nLine, const std::vector<double>& want, int nFrom,
                         double dTolerance, const std::string& what)
{
    int nOff = 0;
    for (int i = nFrom; i < static_cast<int>(want.size()); ++i) {
        const CTAValueRecordRef pRecord = values.GetAt(i);
        const double got = pRecord != NULL ? pRecord->GetValue(nLine) : TA_EMPTY_VALUE;
        const double ref = want[static_cast<size_t>(i)];
        const bool bAgrees = got != TA_EMPTY_VALUE && ref != TA_EMPTY_VALUE &&
            (dTolerance == 0.0 ? got == ref : std::fabs(got - ref) <= dTolerance);
        if (!bAgrees && ++nOff <= 3)
            ADD_FAILURE() << what << " bar " << i << ": ours " << got << ", TA-Lib " << ref;
    }
    EXPECT_EQ(nOff, 0) << what << ": bars off";
}
