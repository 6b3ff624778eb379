#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/simmarket/SimCalendar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

class ZNSymbolsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(20240614, 10 * 3600000LL)));
    }
    void TearDown() override { ZNFini(); }

    // The symbol ids at byte 2 of each record a search hands out, the block freed.
    template <class Search>
    static std::vector<std::string> Ids(Search search)
    {
        char* block = nullptr;
        int count = -1;
        const BOOL bFound = search(&block, &count);
        EXPECT_EQ(bFound, count > 0);
        std::vector<std::string> ids;
        for (int i = 0; bFound && i < count; ++i)
            ids.emplace_back(block + i * ZN_FINDSYMBOL_SIZE + 2);
        ZNFreeBuffer(block);
        return ids;
    }

    static std::string ExtendAttr(const char* pszCode, int nKind)
    {
        char* block = nullptr;
        int count = 0;
        if (!ZNGetExtendAttr(pszCode, nKind, &block, &count) || count != 1)
            return "<none>";
        std::string text(block + 2);
        ZNFreeBuffer(block);
        return text;
    }
};

TEST_F(ZNSymbolsTest, SearchesRankCodesFromTheStartThenNames)
{
    struct {
        const char* m_pszName;
        const char* m_pszText;
        const char* m_pszExch;
        int m_nLimit;
        const char* m_pszFirst;
        int m_nMinCount;
        int m_nMaxCount;
    } const cases[] = {
        {"code first", "2330", nullptr, 0, "2330.TW", 1, 1000},
        {"without case", "hsi", nullptr, 0, "HSI.HK", 1, 1000},
        {"by name", "台積", nullptr, 0, "2330.TW", 1, 1000},
        {"limit", "2", nullptr, 5, nullptr, 5, 5},
        {"one exchange", "0", "7", 0, "0700.HK", 1, 1000},
        {"exchange without the symbol", "2330", "7", 0, nullptr, 0, 0},
        {"nothing", "ZZZZZZ", nullptr, 0, nullptr, 0, 0},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> ids = Ids([&](char** block, int* count) {
            return c.m_pszExch == nullptr
                ? ZNFindSymbol(c.m_pszText, block, count, nullptr, FALSE, c.m_nLimit)
                : ZNFindSymbol2(c.m_pszText, c.m_pszExch, block, count, nullptr, FALSE, c.m_nLimit);
        });
        EXPECT_GE(static_cast<int>(ids.size()), c.m_nMinCount) << c.m_pszName;
        EXPECT_LE(static_cast<int>(ids.size()), c.m_nMaxCount) << c.m_pszName;
        if (c.m_pszFirst != nullptr && !ids.empty()) {
            EXPECT_EQ(ids.front(), c.m_pszFirst) << c.m_pszName;
        }
        if (c.m_pszExch != nullptr) {
            for (const std::string& id : ids)
                EXPECT_EQ(id.substr(id.size() - 3), ".HK") << c.m_pszName;
        }
    }
}

TEST_F(ZNSymbolsTest, CodeMatchesComeBeforeNameMatchesInMarketOrder)
{
    const std::vector<std::string> ids
        = Ids([](char** block, int* count) { return ZNFindSymbol("23", block, count, nullptr, FALSE, 0); });
    ASSERT_FALSE(ids.empty());
    size_t codes = 0;
    while (codes < ids.size() && ids[codes].rfind("23", 0) == 0)
        ++codes;
    ASSERT_GT(codes, 1u);
    EXPECT_EQ(ids[0], "2330.TW");
    EXPECT_EQ(ids[1], "2317.TW");
    for (size_t i = codes; i < ids.size(); ++i)
        EXPECT_NE(ids[i].rfind("23", 0), 0u) << ids[i];
}

TEST_F(ZNSymbolsTest, SuffixSearchGivesTheExchangesSymbolsElseCodePrefixes)
{
    auto suffix = [](int nExch, const char* pszText) {
        return Ids([&](char** block, int* count) { return ZNEX2KWID2(nExch, pszText, block, count); });
    };
    std::vector<std::string> ids = suffix(-1, "tw");
    ASSERT_GT(ids.size(), 20u);
    for (const std::string& id : ids)
        EXPECT_EQ(id.substr(id.size() - 3), ".TW") << id;

    ids = suffix(-1, "FITX");
    ASSERT_FALSE(ids.empty());
    for (const std::string& id : ids)
        EXPECT_EQ(id.rfind("FITX", 0), 0u) << id;

    ids = suffix(ZN_EXCH_TPEX, "TW");
    ASSERT_FALSE(ids.empty());
    EXPECT_TRUE(std::find(ids.begin(), ids.end(), "2330.TW") == ids.end());
    EXPECT_TRUE(suffix(-1, "QQQ").empty());
}

TEST_F(ZNSymbolsTest, ExtendedAttributesGiveTheUnderlying)
{
    const std::vector<std::string> options
        = Ids([](char** block, int* count) { return ZNFindSymbol("TXO", block, count, nullptr, FALSE, 1); });
    ASSERT_EQ(options.size(), 1u);
    const std::string& option = options.front();
    // TXO<yyyymm>...: the future of the same month follows the same index.
    const std::string future = "FITX" + option.substr(3, 6) + ".TF";

    struct {
        std::string m_strCode;
        int m_nKind;
        std::string m_strText;
    } const cases[] = {
        {future, 12, "V1=TSE.TW"},
        {option, 12, "V1=" + future},
        {"0050.TW", 12, "V1=TW50.TW"},
        {"2330.TW", 12, ""},
        {"2330.TW", 9, ""},
        {future, 11, ""},
        {"TSE23.TW", 10, "V1=TWSE,TSE23"},
        {"OTC.TW", 10, "V1=TPEx,OTC"},
        {"2330.TW", 10, ""},
        // A Hong Kong stock's industry and its sub-industry.
        {"0700.HK", 191, "V1=資訊科技業"},
        {"0700.HK", 190, "V1=軟件服務"},
        {"0005.HK", 191, "V1=金融業"},
        {"2330.TW", 191, ""},
        {"2330.TW", 190, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExtendAttr(c.m_strCode.c_str(), c.m_nKind), c.m_strText) << c.m_strCode << " kind " << c.m_nKind;
}

// The year's range of a stock that has traded today: its daily bars of the
// year before today and the day's own trades so far.
TEST_F(ZNSymbolsTest, TheYearsRangeHoldsEveryDayOfTheYear)
{
    const struct {
        const char* pszCode;
        double dScale;
    } cases[] = {{"0700.HK", 1000}, {"2330.TW", 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCode);
        const std::string high = ExtendAttr(c.pszCode, 188);
        const std::string low = ExtendAttr(c.pszCode, 189);
        ASSERT_EQ(high.rfind("V1=", 0), 0u) << high;
        ASSERT_EQ(low.rfind("V1=", 0), 0u) << low;
        ZNTick* pTicks = nullptr;
        int nTicks = 0;
        ASSERT_TRUE(ZNGetTicks(c.pszCode, 0, &pTicks, &nTicks));
        ASSERT_GT(nTicks, 0) << "the stock has traded today";
        int nHigh = pTicks[0].m_nPrice;
        int nLow = pTicks[0].m_nPrice;
        for (int i = 0; i < nTicks; ++i) {
            nHigh = std::max(nHigh, pTicks[i].m_nPrice);
            nLow = std::min(nLow, pTicks[i].m_nPrice);
        }
        ZNFreeBuffer(pTicks);
        ZNHistBar* pBars = nullptr;
        int nBars = 0;
        ASSERT_TRUE(ZNGetHistory(c.pszCode, ZN_HIST_DAYS, -1, 0, 0, 240, TRUE, TRUE, &pBars, &nBars));
        ASSERT_GT(nBars, 200);
        for (int i = 0; i < nBars; ++i) {
            nHigh = std::max(nHigh, pBars[i].m_nHigh);
            nLow = std::min(nLow, pBars[i].m_nLow);
        }
        ZNFreeBuffer(pBars);
        EXPECT_DOUBLE_EQ(std::atof(high.c_str() + 3), nHigh / c.dScale);
        EXPECT_DOUBLE_EQ(std::atof(low.c_str() + 3), nLow / c.dScale);
    }
    EXPECT_EQ(ExtendAttr("ZZZZ.TW", 188), "<none>");
}

} // namespace

// A trade names a listed symbol by its code without the exchange suffix,
// and that code leads back to the symbol; a buffer too small gives nothing.
TEST_F(ZNSymbolsTest, TradeIDsAndSymbolIDsMirrorEachOther)
{
    char szID[32] = {};
    ASSERT_TRUE(ZNGetTradeID("2330.TW", szID, sizeof szID));
    EXPECT_STREQ(szID, "2330");
    ASSERT_TRUE(ZNGetKWID(1, szID, szID, sizeof szID));
    EXPECT_STREQ(szID, "2330.TW");
    EXPECT_FALSE(ZNGetTradeID("NOSUCH.TW", szID, sizeof szID));
    EXPECT_STREQ(szID, "");
    EXPECT_FALSE(ZNGetKWID(1, "NOSUCH", szID, sizeof szID));
    EXPECT_FALSE(ZNGetKWID(0, "2330", szID, sizeof szID)) << "no such kind";
    ASSERT_TRUE(ZNGetKWID(-1, "2330", szID, sizeof szID)) << "any kind";
    EXPECT_STREQ(szID, "2330.TW");
    char szSmall[4] = {};
    EXPECT_FALSE(ZNGetTradeID("2330.TW", szSmall, sizeof szSmall));
}
