/*
 * Checks that the settlement prices of the simulated options agree with one another. The test
 * groups the market's option series by month and strike, so that each entry holds the indices of a
 * call and its put. For each pair it rebuilds the forward from the index's reference price and
 * compares the difference of the two prices with the discounted distance from forward to strike.
 */
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimMarket.h"
#include "tests/outside/simmarket/ShippedUniverse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

namespace {

const ULONGLONG kSeed = 20240601;
const LONG kToday = 20240614;

double Pow10(int n)
{
    return std::pow(10.0, n);
}

} // namespace

// The settlements of a month's calls and puts, all struck at one instant from
// the month's forward, keep put-call parity with the universe's rate:
// call - put = e^(-rT) (F - K), within half a tick of each price.
TEST(SimOptionParity, SettlementsKeepParityAtTheShippedRate)
{
    // At a rate of 0 the discount factor would be 1, and the check could not tell whether the rate
    // is used at all.
    ASSERT_GT(ShippedUniverse().m_dRate, 0.0);
    CSimMarket market(ShippedUniverse(), kSeed, kToday);
    const int index = market.Find("TSE.TW");
    ASSERT_GE(index, 0);
    CSimBar indexBar;
    ASSERT_TRUE(market.GetDailyBar(index, kToday, indexBar));
    const double dIndexRef = static_cast<double>(indexBar.m_nRef) / Pow10(market.GetInstrument(index).m_nDecimals);
    std::map<std::pair<LONG, LONGLONG>, std::pair<int, int>> pairs;
    for (int i = 0; i < market.GetCount(); ++i) {
        const CSimInstrument& series = market.GetInstrument(i);
        if (series.m_nKind != SIM_KIND_OPTION)
            continue;
        // A new key starts as {0, 0}; call and put each fill their own half, so their order in the
        // market does not matter.
        auto& pair = pairs[{series.m_nMonth, series.m_nStrike}];
        (series.m_bCall ? pair.first : pair.second) = i;
    }
    int nChecked = 0;
    for (const auto& entry : pairs) {
        const CSimInstrument& call = market.GetInstrument(entry.second.first);
        const CSimInstrument& put = market.GetInstrument(entry.second.second);
        // The reference prices of a day are taken as struck at the end of the last session of the
        // trading day before it, so the time to expiry runs from there.
        const LONGLONG at = SimUtcMillis(SimPrevTradingDay(kToday), call.m_sessions.back().m_nEnd * 60000LL);
        const double dYears = static_cast<double>(SimUtcMillis(call.m_nExpiry, 810 * 60000LL) - at) / (365.0 * 86400000.0);
        const double dForward = dIndexRef * (1.0 + call.m_dBasis * dYears);
        const double dStrike = static_cast<double>(call.m_nStrike);
        if (std::fabs(dForward - dStrike) > 400)
            continue;
        CSimBar callBar, putBar;
        ASSERT_TRUE(market.GetDailyBar(entry.second.first, kToday, callBar));
        ASSERT_TRUE(market.GetDailyBar(entry.second.second, kToday, putBar));
        const double dScale = Pow10(call.m_nDecimals);
        // Rounding to a tick moves a price by up to half of it, and the two errors can add up.
        // With two decimals, ticks of 100 and 50 units allow (100 + 50) / 2 / 100 = 0.75.
        const double dTolerance = (call.TickAt(callBar.m_nRef) + put.TickAt(putBar.m_nRef)) / 2.0 / dScale + 1e-9;
        const double dParity = std::exp(-ShippedUniverse().m_dRate * dYears) * (dForward - dStrike);
        EXPECT_NEAR((callBar.m_nRef - putBar.m_nRef) / dScale, dParity, dTolerance) << call.m_strCode;
        ++nChecked;
    }
    // Without this count the test would pass even if the distance filter had skipped every pair.
    EXPECT_GE(nChecked, 3 * 8);
}
