/*
 * Checks how names and first codes are read from the information lists, over rows the fixture puts
 * into lists 8 and 10 before each test.
 */
#include "quotedata/StockInfoNames.h"

#include "tests/quotedata/InfoListRows.h"

#include <gtest/gtest.h>

namespace {

class StockInfoNamesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_rows.Add(8, {"營收", "r", "F01", "成長率"});
        m_rows.Add(8, {"毛利", "r", "F02"});
        m_rows.Add(10, {"黃金", "c", "GC", "紐約金"});
        m_rows.Add(10, {"白銀", "c", "SI"});
        CStockKey::AddInfoData(24);
    }
    CInfoListRows m_rows;
};

TEST_F(StockInfoNamesTest, NamesComeFromTheEntryWithTheCode)
{
    // List 8 joins the first and fourth columns, so F01 gives 營收 + 成長率, and a missing fourth
    // column reads as Undefined. List 10 gives the fourth column alone. Codes are compared with
    // their case, so gc finds nothing.
    const struct {
        const char* pszCode;
        int nList;
        const char* pszName;
    } cases[] = {
        {"F01", 8, "營收成長率"},
        {"F02", 8, "毛利Undefined"},
        {"GC", 10, "紐約金"},
        {"SI", 10, "Undefined"},
        {"gc", 10, ""},
        {"GC", 24, ""},
        // No such list, or not a list of names: the code as it came.
        {"GC", 11, "GC"},
        {"F01", 6, "F01"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(GetStockInfoName(c.pszCode, c.nList), c.pszName) << c.pszCode << " " << c.nList;
    EXPECT_STREQ(GetStockInfoName8("F01"), "營收成長率");
}

TEST_F(StockInfoNamesTest, TheFirstCodeIsTheFirstEntrys)
{
    EXPECT_STREQ(GetFirstStockInfoCode(8), "F01");
    EXPECT_STREQ(GetFirstStockInfoCode8(), "F01");
    EXPECT_STREQ(GetFirstStockInfoCode(10), "GC");
    EXPECT_STREQ(GetFirstStockInfoCode(24), "");
    EXPECT_STREQ(GetFirstStockInfoCode(11), "");
    // The row has a code in its third column, yet list 6 still answers with an empty text.
    m_rows.Add(6, {"a", "b", "L1"});
    EXPECT_STREQ(GetFirstStockInfoCode(6), "");
}

} // namespace
