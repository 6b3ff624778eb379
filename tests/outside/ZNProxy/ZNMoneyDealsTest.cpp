// The money-market deals of the simulated market: every trade of SIRQ.TW is
// a deal with an id, a category, a kind and a term; now and then a record
// revises or cancels an earlier deal, and a replay gives the same records.
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/simmarket/SimCalendar.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<ZNTick> Ticks(const char* pszCode)
{
    ZNTick* ticks = nullptr;
    int count = 0;
    std::vector<ZNTick> out;
    if (ZNGetTicks(pszCode, 0, &ticks, &count))
        out.assign(ticks, ticks + count);
    ZNFreeBuffer(ticks);
    return out;
}

class ZNMoneyDealsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(20240614, 12 * 3600000LL))); }
    void TearDown() override { ZNFini(); }
};

TEST_F(ZNMoneyDealsTest, EachTradeIsADealAndLaterRecordsNameEarlierDeals)
{
    const std::vector<ZNTick> ticks = Ticks("SIRQ.TW");
    ASSERT_GT(ticks.size(), 200u);
    int nRevisions = 0;
    int nCancels = 0;
    for (size_t i = 0; i < ticks.size(); ++i) {
        const ZNTick& t = ticks[i];
        ASSERT_GE(t.m_nCategory, 1);
        ASSERT_LE(t.m_nCategory, 5);
        ASSERT_GE(t.m_nDealKind, 1);
        ASSERT_LE(t.m_nDealKind, 2);
        ASSERT_GT(t.m_nTerm, 0);
        if (t.m_nStatus == 0) {
            EXPECT_EQ(t.m_nDealID, static_cast<int>(i) + 1);
            continue;
        }
        nRevisions += t.m_nStatus == 1;
        nCancels += t.m_nStatus == 2;
        // The deal named is an earlier plain one, of the same category, kind and term.
        ASSERT_GE(t.m_nDealID, 1);
        ASSERT_LE(t.m_nDealID, static_cast<int>(i));
        const ZNTick& deal = ticks[static_cast<size_t>(t.m_nDealID - 1)];
        EXPECT_EQ(deal.m_nStatus, 0);
        EXPECT_EQ(deal.m_nCategory, t.m_nCategory);
        EXPECT_EQ(deal.m_nDealKind, t.m_nDealKind);
        EXPECT_EQ(deal.m_nTerm, t.m_nTerm);
    }
    EXPECT_GT(nRevisions, 0);
    EXPECT_GT(nCancels, 0);
    EXPECT_LT(nRevisions + nCancels, static_cast<int>(ticks.size()) / 20);
}

TEST_F(ZNMoneyDealsTest, AReplayGivesTheSameDealsAndOtherSymbolsHaveNone)
{
    const std::vector<ZNTick> first = Ticks("SIRQ.TW");
    ZNFini();
    ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(20240614, 12 * 3600000LL)));
    const std::vector<ZNTick> again = Ticks("SIRQ.TW");
    ASSERT_EQ(first.size(), again.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].m_nDealID, again[i].m_nDealID);
        EXPECT_EQ(first[i].m_nStatus, again[i].m_nStatus);
        EXPECT_EQ(first[i].m_nTerm, again[i].m_nTerm);
    }
    const std::vector<ZNTick> stock = Ticks("2330.TW");
    ASSERT_FALSE(stock.empty());
    EXPECT_EQ(stock[0].m_nDealID, ZN_NOVALUE);
    EXPECT_EQ(stock[0].m_nStatus, ZN_NOVALUE);
}

} // namespace
