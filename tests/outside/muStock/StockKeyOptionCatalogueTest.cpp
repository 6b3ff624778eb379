/*
 * Checks the option catalogue table and the named values a single option series carries. The
 * catalogue has to be asked for with AddInfoData before GetInfoArray returns it, and its rows hold
 * the exchange, the product name and the product code. The series test takes a real code from a
 * symbol search and then reads its parts through a key.
 */
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockKeyInfoLists.h"
#include "outside/simmarket/SimCalendar.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class StockKeyOptionCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(20240614, 10 * 3600000LL))); }
    void TearDown() override
    {
        CStockKey::FreeInfoData();
        ZNFini();
    }
};

} // namespace

TEST_F(StockKeyOptionCatalogueTest, TheAskedCatalogueHasARowOfFiveTextsPerProduct)
{
    // Unasked, the catalogue is null rather than an empty table.
    EXPECT_EQ(CStockKey::GetInfoArray(MU_INFO_OPTION_CATALOGUE), nullptr);
    CStockKey::AddInfoData(MU_INFO_OPTION_CATALOGUE);
    const CPtrArray* pRows = CStockKey::GetInfoArray(MU_INFO_OPTION_CATALOGUE);
    ASSERT_NE(pRows, nullptr);
    ASSERT_EQ(pRows->GetSize(), 2);
    const struct {
        const char* pszName;
        const char* pszID;
    } rows[] = {{"台指選擇權", "TXO00.TF"}, {"台積電選擇權", "CDO00.TF"}};
    for (int i = 0; i < 2; ++i) {
        const auto* pRow = static_cast<const CStringArray*>(pRows->GetAt(i));
        ASSERT_EQ(pRow->GetSize(), 5);
        EXPECT_EQ(pRow->GetAt(0), "臺灣期貨交易所");
        EXPECT_EQ(pRow->GetAt(3), rows[i].pszName);
        EXPECT_EQ(pRow->GetAt(4), rows[i].pszID);
    }
}

TEST_F(StockKeyOptionCatalogueTest, ASeriesKeyReadsItsNamedValues)
{
    char* block = nullptr;
    int count = 0;
    ASSERT_TRUE(ZNFindSymbol("TXO202407P", &block, &count, nullptr, FALSE, 1));
    // The code starts two bytes into the record; the CString copies it, so the block can be freed
    // on the next line.
    const CString code = block + 2;
    ZNFreeBuffer(block);
    auto key = std::make_unique<CStockKey>();
    ASSERT_TRUE(key->Setup(code, 0, nullptr, "ZUL", 1, FALSE));
    // "TXO202407P" is ten characters long, so code.Mid(10, 5) is the five characters after the P,
    // which V3 must return. Kinds 101 and 102 answer some of the same names as kind 3.
    const struct {
        int nKind;
        const char* pszName;
        CString strValue;
    } cases[] = {
        {3, "V1", "202407"},
        {3, "V2", "G4"},
        {3, "V3", code.Mid(10, 5)},
        {3, "V4", "P"},
        {101, "V4", "P"},
        {102, "V1", "202407"},
    };
    for (const auto& c : cases) {
        CString strValue;
        EXPECT_TRUE(key->GetExtAttrField(c.nKind, c.pszName, strValue)) << c.nKind << c.pszName;
        EXPECT_EQ(strValue, c.strValue) << c.nKind << c.pszName;
    }
    CString strMissing;
    // The names of kind 3 end at V4 for this series, and an unknown name is refused.
    EXPECT_FALSE(key->GetExtAttrField(3, "V5", strMissing));
}
