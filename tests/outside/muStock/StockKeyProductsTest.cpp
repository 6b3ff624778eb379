/*
 * Checks the product table, the table of underlyings made from the same products, and the product
 * code a key reports. The two table tests work without a connection and free the class-wide tables
 * when done. The key test connects the simulated market, because it needs a listed option from
 * which to form the code of a matching future.
 */
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockKeyProducts.h"
#include "outside/simmarket/SimCalendar.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

TEST(StockKeyProducts, TableTwelveListsEachProductWithItsPointValueAndUnderlying)
{
    const CPtrArray* pRows = CStockKey::GetInfoArray(MU_INFO_PRODUCTS);
    ASSERT_NE(pRows, nullptr);
    // The map holds pointers into the table's rows, so they may be used only until the table is
    // reloaded or freed.
    std::map<std::string, const CStringArray*> byCode;
    for (INT_PTR i = 0; i < pRows->GetSize(); ++i) {
        const auto* pRow = static_cast<const CStringArray*>(pRows->GetAt(i));
        ASSERT_EQ(pRow->GetSize(), 5);
        byCode[pRow->GetAt(0).GetString()] = pRow;
    }
    struct {
        const char* code;
        const char* points;
        double value;
        const char* name;
        const char* underlying;
    } cases[] = { { "FITX", "200", 200, "台指期", "TSE.TW" }, { "FIMTX", "50", 50, "小台指", "TSE.TW" },
        { "IF", "300", 300, "上證期", "000001.SH" }, { "TXO", "50", 50, "台指選", "TSE.TW" },
        { "CDO", "2000", 2000, "台積電選", "2330.TW" } };
    ASSERT_EQ(byCode.size(), std::size(cases));
    for (const auto& c : cases) {
        // For a code that is not in the map, operator[] inserts a null pointer, which the next
        // line catches before it is dereferenced.
        const CStringArray* pRow = byCode[c.code];
        ASSERT_NE(pRow, nullptr) << c.code;
        EXPECT_EQ(pRow->GetAt(1), c.points) << c.code;
        // Whole numbers of this size are exact in a double, so plain equality works.
        EXPECT_EQ(std::atof(pRow->GetAt(2)), c.value) << c.code;
        EXPECT_EQ(pRow->GetAt(3), c.name) << c.code;
        EXPECT_EQ(pRow->GetAt(4), c.underlying) << c.code;
    }
    // A change announced by the server is read again.
    EXPECT_TRUE(CStockKey::SetInfoData(MU_INFO_PRODUCTS));
    // The table is fetched anew; pRows and the map belong to the table as it was before the
    // change.
    EXPECT_EQ(CStockKey::GetInfoArray(MU_INFO_PRODUCTS)->GetSize(), static_cast<INT_PTR>(std::size(cases)));
    CStockKey::FreeInfoData();
}

TEST(StockKeyProducts, TableThirteenNamesEachUnderlyingOnce)
{
    const CPtrArray* pRows = CStockKey::GetInfoArray(MU_INFO_UNDERLYINGS);
    ASSERT_NE(pRows, nullptr);
    ASSERT_EQ(pRows->GetSize(), 3) << "the Taiex's three products share it";
    // Rows are compared by position, so the order of the underlyings is part of the expectation.
    const char* const expected[][2] = {{"TSE.TW", "加權指數"}, {"000001.SH", "上證指數"}, {"2330.TW", "台積電"}};
    for (int i = 0; i < 3; ++i) {
        const auto* pRow = static_cast<const CStringArray*>(pRows->GetAt(i));
        ASSERT_EQ(pRow->GetSize(), 2);
        EXPECT_EQ(pRow->GetAt(0), expected[i][0]);
        EXPECT_EQ(pRow->GetAt(1), expected[i][1]);
    }
    CStockKey::FreeInfoData();
}

TEST(StockKeyProducts, AContractsKeyAnswersItsProductAndAStocksNone)
{
    ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(20240614, 10 * 3600000LL)));
    char* pRecords = nullptr;
    int nCount = 0;
    ASSERT_TRUE(ZNFindSymbol("TXO", &pRecords, &nCount, nullptr, FALSE, 1));
    // Copied before the buffer that holds it is released.
    CString option = pRecords + 2;
    ZNFreeBuffer(pRecords);
    // Characters 3 to 8 of the option's code are its year and month, so one that starts with
    // TXO202406 leads to FITX202406.TF.
    struct {
        CString code;
        const char* product;
    } cases[] = { { "FITX" + option.Mid(3, 6) + ".TF", "FITX" }, { option, "TXO" }, { "2330.TW", "" } };
    for (const auto& c : cases) {
        CStockKey key;
        ASSERT_TRUE(key.Setup(c.code, 0, nullptr, "ZUL", 1, FALSE)) << c.code.GetString();
        // The stock expects an empty text; starting from "unset" shows that the call really clears
        // it.
        CString text = "unset";
        key.GetFieldString(MU_FIELD_PRODUCT, text);
        EXPECT_EQ(text, c.product) << c.code.GetString();
    }
    ZNFini();
}
