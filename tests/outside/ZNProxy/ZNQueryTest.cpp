#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNExchanges.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimMarket.h"
#include "outside/simmarket/SimUniverse.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace {

class ZNQueryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZNSimConfigure(7, SimUtcMillis(20240614, 10 * 3600000LL), 0);
        ASSERT_TRUE(ZNInit(nullptr, "", "ZN", "1"));
        ZNConnectionInfo info {"sim:", "sim:", 0, 0, 0, 30, "ZUL", 0, ""};
        ASSERT_TRUE(ZNRTConnect(&info));
    }
    void TearDown() override { ZNFini(); }
};

TEST_F(ZNQueryTest, BaseAttrsGiveOneRecordPerListedCodeInOrder)
{
    struct {
        const char* m_pszCode;
        int m_nExch;
        int m_nType;
        int m_nSubType;
        int m_nDecimals;
    } const cases[] = {
        {"2330.TW", ZN_EXCH_TWSE, ZN_SYMTYPE_STOCK, 0, 2},
        {"0050.TW", ZN_EXCH_TWSE, ZN_SYMTYPE_STOCK, ZN_SUBTYPE_ETF, 2},
        {"0700.HK", ZN_EXCH_HKEX, ZN_SYMTYPE_HKSTOCK, 0, 3},
    };
    char* block = nullptr;
    int count = 0;
    ASSERT_TRUE(ZNGetBaseAttrs("2330.TW, 0050.TW,NOSUCH.TW,0700.HK", &block, &count, TRUE));
    ASSERT_EQ(count, 3);
    for (int i = 0; i < count; ++i) {
        const ZNBaseAttr* attr = reinterpret_cast<const ZNBaseAttr*>(block + i * ZN_BASEATTR_SIZE);
        SCOPED_TRACE(cases[i].m_pszCode);
        EXPECT_STREQ(attr->m_info.m_szCode, cases[i].m_pszCode);
        EXPECT_EQ(attr->m_info.m_nExchID, cases[i].m_nExch);
        EXPECT_EQ(attr->m_nSymbolType, cases[i].m_nType);
        const short infoType = attr->m_info.m_nType;
        EXPECT_EQ(infoType, cases[i].m_nType);
        EXPECT_EQ(attr->m_nSubType, cases[i].m_nSubType);
        EXPECT_EQ(attr->m_nDecimals, cases[i].m_nDecimals);
        EXPECT_GT(attr->m_nRef, 0);
        EXPECT_GT(attr->m_nSpreadRule, 0);
        EXPECT_GT(strlen(attr->m_info.m_szName), 0u);
    }
    const ZNBaseAttr* tsmc = reinterpret_cast<const ZNBaseAttr*>(block);
    // Taiwan stocks move at most 10% a day.
    EXPECT_NEAR(tsmc->m_nLimitUp, tsmc->m_nRef * 1.1, tsmc->m_nRef * 0.01);
    EXPECT_EQ(tsmc->m_nLotSize, 1000);
    ZNFreeBuffer(block);

    EXPECT_FALSE(ZNGetBaseAttrs("NOSUCH.TW", &block, &count, TRUE));
    EXPECT_FALSE(ZNGetBaseAttrs("", &block, &count, TRUE));
}

TEST_F(ZNQueryTest, SpreadRulesMatchTheTickTables)
{
    ZNSpreadRule* rules = nullptr;
    int count = 0;
    ASSERT_TRUE(ZNGetSpreadRule(&rules, &count));
    ASSERT_GT(count, 0);

    char* block = nullptr;
    int n = 0;
    ASSERT_TRUE(ZNGetBaseAttrs("2330.TW", &block, &n, TRUE));
    const int number = reinterpret_cast<const ZNBaseAttr*>(block)->m_nSpreadRule;
    ZNFreeBuffer(block);
    const ZNSpreadRule* rule = nullptr;
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(rules[i].m_nRule, i + 1);
        if (rules[i].m_nRule == number)
            rule = &rules[i];
    }
    ASSERT_NE(rule, nullptr);
    // The TWSE table in hundredths: 0.01 below 10, ..., 5 from 1000 on.
    ASSERT_GE(rule->m_nBands, 2);
    EXPECT_EQ(rule->m_bands[0].m_nUpper, 1000);
    EXPECT_EQ(rule->m_bands[0].m_nTick, 1);
    EXPECT_EQ(rule->m_bands[rule->m_nBands - 1].m_nUpper, -1);
    EXPECT_EQ(rule->m_bands[rule->m_nBands - 1].m_nTick, 500);
    ZNFreeBuffer(rules);
}

TEST_F(ZNQueryTest, ExchangesAndRelations)
{
    char* block = nullptr;
    int count = 0;
    ASSERT_TRUE(ZNGetExch(&block, &count, 1));
    ASSERT_GE(count, 4);
    EXPECT_EQ(*reinterpret_cast<const short*>(block), ZN_EXCH_TWSE);
    EXPECT_GT(strlen(block + 5), 0u);
    ZNFreeBuffer(block);

    ASSERT_TRUE(ZNGetSymbolInfos("0700.HK,2317.TW", &block, &count));
    ASSERT_EQ(count, 2);
    EXPECT_STREQ(block + ZN_SYMBOLINFO_SIZE + 2, "2317.TW");
    ZNFreeBuffer(block);

    const ZNHANDLE hSymbol = ZNGetSymbol("2330.TW");
    ASSERT_NE(hSymbol, 0u);
    ASSERT_TRUE(ZNGetSymbolBenchmark(hSymbol, &block, &count));
    ASSERT_GE(count, 1);
    const int type = reinterpret_cast<const ZNBenchmark*>(block)->m_info.m_nType;
    EXPECT_EQ(type, ZN_SYMTYPE_INDEX);
    ZNFreeBuffer(block);
    EXPECT_FALSE(ZNGetSymbolRelation(hSymbol, 8, &block, &count));
    ZNReleaseSymbol(hSymbol);
    EXPECT_EQ(ZNGetSymbol("NOSUCH.TW"), 0u);
}

TEST_F(ZNQueryTest, ServerTimeFollowsTheClockAndItsSetting)
{
    EXPECT_EQ(ZNGetServerDate(), 20240614);
    EXPECT_EQ(ZNGetServerTime(), 100000);
    ASSERT_TRUE(ZNSetServerTime(20240614, 101530));
    ZNSimAdvance(2000);
    EXPECT_EQ(ZNGetServerTime(), 101532);
    EXPECT_FALSE(ZNSetServerTime(0, 0));
}

} // namespace

// The active flag at byte 56 marks the exchanges the market quotes: every one
// of the shipped market, and none the market holds no instrument of.
TEST_F(ZNQueryTest, TheExchangeRecordsFlagTheExchangesTheMarketServes)
{
    char* block = nullptr;
    int count = 0;
    ASSERT_TRUE(ZNGetExch(&block, &count, 1));
    for (int i = 0; i < count; ++i) {
        const char* pRecord = block + static_cast<size_t>(i) * ZN_EXCH_SIZE;
        int nActive = 0;
        memcpy(&nActive, pRecord + 56, sizeof nActive);
        EXPECT_NE(nActive, 0) << *reinterpret_cast<const short*>(pRecord);
    }
    ZNFreeBuffer(block);

    CSimUniverse universe;
    ASSERT_TRUE(universe.LoadDefault());
    const CSimMarket market(universe, 7, 20240614);
    std::vector<ZNExchInfo> exchanges;
    ZNGetExchangeInfos(exchanges);
    ZNExchInfo unlisted = {};
    unlisted.m_nExchID = ZN_EXCH_MAX;
    exchanges.push_back(unlisted);
    ZNMarkServedExchanges(market, exchanges);
    for (const ZNExchInfo& info : exchanges)
        EXPECT_EQ(info.m_nActive != 0, info.m_nExchID != ZN_EXCH_MAX) << info.m_nExchID;
}
