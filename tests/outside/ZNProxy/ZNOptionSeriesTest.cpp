#include "outside/ZNProxy/ZNExtendedAttr.h"
#include "outside/ZNProxy/ZNOptionCatalogue.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/simmarket/SimCalendar.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

struct CEntry {
    int nKind;
    std::string strText;
};

class ZNOptionSeriesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(20240614, 10 * 3600000LL))); }
    void TearDown() override { ZNFini(); }

    static std::vector<CEntry> Entries(const char* pszSymbol, BOOL* pbFound = nullptr)
    {
        char* block = nullptr;
        int count = -1;
        const BOOL bFound = ZNGetExtendedAttr(pszSymbol, &block, &count);
        if (pbFound != nullptr)
            *pbFound = bFound;
        std::vector<CEntry> entries;
        for (int i = 0; bFound && i < count; ++i) {
            const ZNExtendAttr* pAttr = reinterpret_cast<const ZNExtendAttr*>(block + i * sizeof(ZNExtendAttr));
            entries.push_back({pAttr->m_nKind, pAttr->m_szValue});
        }
        ZNFreeBuffer(block);
        return entries;
    }

    // The first series of a month on one side the market lists.
    static std::string Series(const char* pszPrefix)
    {
        char* block = nullptr;
        int count = 0;
        if (!ZNFindSymbol(pszPrefix, &block, &count, nullptr, FALSE, 1))
            return std::string();
        std::string code = block + 2;
        ZNFreeBuffer(block);
        return code;
    }
};

} // namespace

TEST_F(ZNOptionSeriesTest, ASeriesDescribesItsMonthStrikeAndSide)
{
    const struct {
        const char* pszPrefix;
        const char* pszCode;
        const char* pszSide;
    } cases[] = {
        {"TXO202406C", "F4", "C"},
        {"TXO202406P", "F4", "P"},
        {"TXO202407C", "G4", "C"},
        {"TXO202408P", "H4", "P"},
    };
    for (const auto& c : cases) {
        const std::string code = Series(c.pszPrefix);
        ASSERT_EQ(code.size(), 18u) << c.pszPrefix;
        const std::string strike = code.substr(10, 5);
        const std::vector<CEntry> entries = Entries(code.c_str());
        ASSERT_EQ(entries.size(), 5u) << code;
        EXPECT_EQ(entries[0].nKind, ZN_EXTATTR_SERIES);
        EXPECT_EQ(entries[0].strText, "V1=" + code.substr(3, 6) + ";V2=" + c.pszCode + ";V3=" + strike + ";V4=" + c.pszSide);
        EXPECT_EQ(entries[1].nKind, ZN_EXTATTR_UNDERLYING);
        EXPECT_EQ(entries[2].nKind, ZN_EXTATTR_SIMPERIODS);
        EXPECT_EQ(entries[3].nKind, 101);
        EXPECT_EQ(entries[3].strText, std::string("V4=") + c.pszSide);
        EXPECT_EQ(entries[4].nKind, 102);
        EXPECT_EQ(entries[4].strText, "V1=" + code.substr(3, 6));
    }
}

TEST_F(ZNOptionSeriesTest, OtherSymbolsHaveOnlyTheirOwnAttributesAndUnknownOnesNone)
{
    BOOL bFound = FALSE;
    EXPECT_TRUE(Entries("2330.TW", &bFound).empty());
    EXPECT_TRUE(bFound);
    const std::vector<CEntry> future = Entries(Series("FITX").c_str(), &bFound);
    ASSERT_EQ(future.size(), 2u);
    EXPECT_EQ(future[0].nKind, ZN_EXTATTR_UNDERLYING);
    EXPECT_EQ(future[0].strText, "V1=TSE.TW");
    // The two matching periods before the 08:45 open.
    EXPECT_EQ(future[1].nKind, ZN_EXTATTR_SIMPERIODS);
    EXPECT_EQ(future[1].strText, "V1=08300840;V2=08400845");
    for (const char* pszBad : {"NOSUCH.TW", "2330.TW,2317.TW", ""}) {
        Entries(pszBad, &bFound);
        EXPECT_FALSE(bFound) << pszBad;
    }
    EXPECT_FALSE(ZNGetExtendedAttr(nullptr, nullptr, nullptr));
}

TEST_F(ZNOptionSeriesTest, TheCatalogueFilesEachOptionProductUnderTheFuturesExchange)
{
    std::vector<CZNCatalogueRow> rows;
    ASSERT_TRUE(ZNGetOptionCatalogue(rows));
    ASSERT_EQ(rows.size(), 2u);
    char* block = nullptr;
    int count = 0;
    ASSERT_TRUE(ZNGetExch(&block, &count, 1));
    std::string taifex;
    for (int i = 0; i < count; ++i) {
        const char* pRecord = block + i * ZN_EXCH_SIZE;
        short nExch = 0;
        memcpy(&nExch, pRecord, sizeof(nExch));
        if (nExch == ZN_EXCH_TAIFEX)
            taifex = pRecord + 5;
    }
    ZNFreeBuffer(block);
    ASSERT_FALSE(taifex.empty());
    const char* const items[][2] = {{"台指選擇權", "TXO00.TF"}, {"台積電選擇權", "CDO00.TF"}};
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(std::string(rows[i].m_strExchange), taifex);
        EXPECT_EQ(rows[i].m_strGroup, "期權");
        EXPECT_EQ(rows[i].m_strSubgroup, "指數選擇權");
        EXPECT_EQ(rows[i].m_strName, items[i][0]);
        EXPECT_EQ(rows[i].m_strProductID, items[i][1]);
    }
}

TEST(ZNOptionCatalogue, AClosedMarketHasNone)
{
    std::vector<CZNCatalogueRow> rows(1);
    EXPECT_FALSE(ZNGetOptionCatalogue(rows));
    EXPECT_TRUE(rows.empty());
}
