/*
 * Checks that a table from symbol codes to indices can hold one code at several indices, hands
 * them all back in order, and refuses empty or NULL codes.
 */
#include "quotedata/StockTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Indices(const CStockTable& table, const char* pszCode)
{
    CArray<int> indices;
    table.CollectIndices(pszCode, &indices);
    return std::vector<int>(indices.GetData(), indices.GetData() + indices.GetSize());
}

}

TEST(StockTableTest, ACodeHeldSeveralTimesIsFoundAtEveryIndex)
{
    CStockTable table;
    EXPECT_TRUE(table.AddSymbol("2330.TW", 0));
    EXPECT_TRUE(table.AddSymbol("2317.TW", 1));
    EXPECT_TRUE(table.AddSymbol("2330.TW", 2));
    // Adding the same pair again succeeds but stores nothing new: 0, 2, 2, 5 is collected as 0, 2,
    // 5.
    EXPECT_TRUE(table.AddSymbol("2330.TW", 2));
    EXPECT_TRUE(table.AddSymbol("2330.TW", 5));
    EXPECT_FALSE(table.AddSymbol("", 3));
    EXPECT_FALSE(table.AddSymbol(NULL, 3));

    EXPECT_EQ(Indices(table, "2330.TW"), (std::vector<int> {0, 2, 5}));
    EXPECT_EQ(Indices(table, "2317.TW"), (std::vector<int> {1}));
    EXPECT_TRUE(Indices(table, "1101.TW").empty());
    int nIndex = -1;
    ASSERT_TRUE(table.Lookup("2330.TW", nIndex));
    // Lookup gives one index, here the first one added.
    EXPECT_EQ(nIndex, 0);
    EXPECT_FALSE(table.CollectIndices("2330.TW", NULL));

    table.RemoveAll();
    EXPECT_EQ(table.GetNext(), nullptr);
    EXPECT_TRUE(Indices(table, "2330.TW").empty());
}
