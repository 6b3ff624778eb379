/*
 * Checks when the spread rule table is loaded and what its bands hold, against a simulated quote
 * server that StartServer brings up. Both tests call ZNFini before their last look-ups, so those
 * answers have to come from the table the cache already holds.
 */
#include "quotedata/SpreadRuleCache.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/simmarket/SimCalendar.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

void StartServer()
{
    ZNSimConfigure(7, SimUtcMillis(20240614, 10 * 3600000LL), 0);
    ASSERT_TRUE(ZNInit(nullptr, "", "ZN", "1"));
    ZNConnectionInfo info {"sim:", "sim:", 0, 0, 0, 30, "ZUL", 0, ""};
    ASSERT_TRUE(ZNRTConnect(&info));
}

TEST(SpreadRuleCacheTest, ALoadBeforeTheServerAnswersIsTriedAgainAtTheNextLookUp)
{
    CSpreadRuleCache cache;
    EXPECT_FALSE(cache.IsLoaded());
    EXPECT_EQ(cache.GetRule(1), nullptr);

    StartServer();
    const ZNSpreadRule* pRule = cache.GetRule(1);
    ASSERT_NE(pRule, nullptr);
    EXPECT_EQ(pRule->m_nRule, 1);
    EXPECT_TRUE(cache.IsLoaded());
    ZNFini();

    // A loaded table stays, and an unknown number does not load again.
    EXPECT_EQ(cache.GetRule(1), pRule);
    EXPECT_EQ(cache.GetRule(30000), nullptr);
    EXPECT_TRUE(cache.IsLoaded());
}

TEST(SpreadRuleCacheTest, BandsWithoutAnUpperLimitHoldTheLargestValue)
{
    StartServer();
    CSpreadRuleCache cache;
    // The server goes away before the first GetRule, so the rules read below were loaded while the
    // cache was constructed.
    ZNFini();
    int nOpen = 0;
    // The walk ends at the first number without a rule; the count of open bands keeps an empty
    // table from passing.
    for (short n = 1; const ZNSpreadRule* pRule = cache.GetRule(n); ++n) {
        ASSERT_GE(pRule->m_nBands, 1);
        for (int j = 0; j < pRule->m_nBands; ++j) {
            EXPECT_NE(pRule->m_bands[j].m_nUpper, -1) << n << "/" << j;
            nOpen += pRule->m_bands[j].m_nUpper == INT_MAX;
        }
    }
    EXPECT_GT(nOpen, 0);
    EXPECT_EQ(GetSpreadRuleCache(), GetSpreadRuleCache());
}

} // namespace
