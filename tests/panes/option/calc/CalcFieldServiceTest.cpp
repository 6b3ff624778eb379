#include "panes/option/calc/CalcFieldService.h"

#include "outside/muStock/StockKey.h"

#include <gtest/gtest.h>

TEST(FieldTextCacheTest, FlagsAndTextsFromConstructionToReset)
{
    CFieldTextCache cache;
    EXPECT_TRUE(cache.GetFullRefresh());
    EXPECT_FALSE(cache.IsTextGrown());
    CString strText = "kept";
    EXPECT_FALSE(cache.LookupText(7, strText));
    EXPECT_EQ(strText, "kept");

    // Only the service compares lengths: the cache replaces with a shorter text.
    cache.SetText(7, "12345");
    cache.SetText(7, "12");
    ASSERT_TRUE(cache.LookupText(7, strText));
    EXPECT_EQ(strText, "12");
    EXPECT_EQ(cache.SetTextGrown(TRUE), &cache);
    EXPECT_TRUE(cache.IsTextGrown());
    cache.SetFullRefresh(FALSE);

    cache.Reset();
    EXPECT_TRUE(cache.GetFullRefresh());
    EXPECT_FALSE(cache.IsTextGrown());
    EXPECT_FALSE(cache.LookupText(7, strText));
}

TEST(FieldTextCacheTest, TheServiceRecordsOnlyLongerTextsAndLeavesTheClearingToThePane)
{
    CCalcFieldService service;
    service.SetGroupCount(3);
    CFieldTextCache* pCache = service.GetTextCache();
    CStockKey key;
    ASSERT_TRUE(key.Setup("2330.TW", 0, NULL, "ZUL", 1, FALSE));
    CString strLong;
    key.GetFieldString(1, strLong, 1);
    ASSERT_GT(strLong.GetLength(), 2);

    // A computed "--" is the first text of field 1.
    EXPECT_TRUE(service.CalcSymbolFields(NULL, 0, 0, 1));
    CString strText;
    ASSERT_TRUE(pCache->LookupText(1, strText));
    EXPECT_EQ(strText, "--");
    EXPECT_TRUE(pCache->IsTextGrown());
    EXPECT_TRUE(pCache->IsTextGrown()) << "reading the flag does not clear it";

    pCache->SetTextGrown(FALSE);
    EXPECT_TRUE(service.CalcSymbolFields(&key, 1, 0, 1));
    ASSERT_TRUE(pCache->LookupText(1, strText));
    EXPECT_EQ(strText, strLong);
    EXPECT_TRUE(pCache->IsTextGrown());

    // A shorter text in another row changes its cell, not the record.
    pCache->SetTextGrown(FALSE);
    EXPECT_TRUE(service.CalcSymbolFields(NULL, 2, 0, 1));
    ASSERT_TRUE(pCache->LookupText(1, strText));
    EXPECT_EQ(strText, strLong);
    EXPECT_FALSE(pCache->IsTextGrown());
    EXPECT_FALSE(pCache->LookupText(2, strText));
}
