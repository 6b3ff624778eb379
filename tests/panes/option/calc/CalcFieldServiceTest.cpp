#include "panes/option/calc/CalcFieldService.h"

#include "outside/muStock/StockKey.h"
#include "panes/option/calc/QuoteCellFormat.h"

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

TEST(CalcFieldCellTest, SamenessLooksAtNumberFieldAndExactTextOnly)
{
    CCalcFieldCell a;
    CCalcFieldCell b;
    EXPECT_TRUE(a.IsSameAs(b));
    a.SetText("Abc");
    b.SetText("abc");
    EXPECT_FALSE(a.IsSameAs(b));
    b.SetText("Abc");
    b.SetHighlight(1);
    b.SetState(51);
    EXPECT_TRUE(a.IsSameAs(b));
    b.SetValue(7);
    EXPECT_FALSE(a.IsSameAs(b));

    // Extras of the first cell are looked up in the second, not the reverse.
    CCalcFieldCell withExtra;
    withExtra.SetExtra(48, 5);
    const CCalcFieldCell none;
    EXPECT_FALSE(withExtra.ExtrasMatch(none));
    EXPECT_TRUE(none.ExtrasMatch(withExtra));
    EXPECT_EQ(none.GetExtra(48), static_cast<int>(0x80000000));
    CCalcFieldCell copy = withExtra;
    EXPECT_TRUE(withExtra.ExtrasMatch(copy));
    copy.SetExtra(48, 6);
    EXPECT_FALSE(withExtra.ExtrasMatch(copy));
}

TEST(CalcFieldServiceTest, ARepeatedFieldKeepsItsFirstColumn)
{
    CCalcFieldService service;
    const int fields[] = {48, 49, 48};
    service.BuildColumnsFromFields(fields, 3);
    int nColumn = -1;
    ASSERT_TRUE(service.LookupColumn(48, nColumn));
    EXPECT_EQ(nColumn, 0);
    ASSERT_TRUE(service.LookupColumn(49, nColumn));
    EXPECT_EQ(nColumn, 1);
    EXPECT_EQ(service.GetColumnCount(), 2);
    EXPECT_FALSE(service.LookupColumn(50, nColumn));
    service.BuildColumnsFromFields(NULL, 3);
    EXPECT_EQ(service.GetColumnCount(), 0);

    CUIntArray keys;
    for (UINT n : {4u, 9u, 4u})
        keys.Add(n);
    EXPECT_EQ(service.BuildRowIndex(&keys), 3);
    EXPECT_EQ(service.FindRow(4), nullptr) << "no row stands at the index yet";
}

TEST(CalcFieldServiceTest, ReadersOfAKeyWithoutARowAnswerNoValue)
{
    CCalcFieldService service;
    CString strText = "kept";
    EXPECT_EQ(service.GetFieldText(3, 48, strText), static_cast<long>(static_cast<int>(0x80000000)));
    EXPECT_EQ(strText, "kept");
    EXPECT_EQ(service.GetFieldNumber(3, 48, 100, strText), 2.2250738585072014e-308);
    EXPECT_EQ(strText, "kept");
    EXPECT_EQ(service.GetFieldChanged(3, 48), static_cast<int>(0x80000000));
    EXPECT_EQ(service.GetFieldHighlight(3, 48), static_cast<int>(0x80000000));
    service.SetRowChanged(3, TRUE);
    service.UpdateOptionRow(NULL, NULL, 3, NULL, 0, 0, "", "", TRUE, 0, kNoValueDouble);
    EXPECT_EQ(service.GetRowCount(), 0);

    // Symbol and key lists of different lengths build nothing.
    CStringArray symbols;
    symbols.Add("A.TF");
    CUIntArray keys;
    service.BuildOptionRows(NULL, NULL, &symbols, NULL, &keys, NULL, TRUE, kNoValueDouble);
    EXPECT_EQ(service.GetRowCount(), 0);

    double d = 1;
    const std::map<CString, double> prices {{"TSE.TW", 22000.5}};
    EXPECT_FALSE(CCalcFieldService::LookupNumber("FITX.TF", &d, &prices));
    EXPECT_EQ(d, kNoValueDouble);
    EXPECT_TRUE(CCalcFieldService::LookupNumber("TSE.TW", &d, &prices));
    EXPECT_EQ(d, 22000.5);
}

TEST(QuoteCellFormatTest, FieldClassesAndABlankCellWithoutAKey)
{
    struct {
        int nField;
        BOOL bQuote, bHighlight, bState;
    } const cases[] = {
        {1, FALSE, FALSE, TRUE},
        {48, TRUE, TRUE, FALSE},
        {160, FALSE, FALSE, FALSE},
        {161, TRUE, FALSE, FALSE},
        {207, FALSE, FALSE, FALSE},
        {155, FALSE, FALSE, TRUE},
        {47, TRUE, FALSE, TRUE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsQuoteField(c.nField), c.bQuote) << c.nField;
        EXPECT_EQ(IsHighlightField(c.nField), c.bHighlight) << c.nField;
        EXPECT_EQ(IsStateField(c.nField), c.bState) << c.nField;
    }
    EXPECT_TRUE(IsFlagChange(49, 1, 2));
    EXPECT_FALSE(IsFlagChange(49, 2, 2));
    EXPECT_FALSE(IsFlagChange(48, 1, 2));

    CCalcFieldCell cell;
    cell.SetExtra(48, 1);
    FormatField(NULL, NULL, NULL, 48, &cell, CTime(0), NULL, NULL);
    EXPECT_EQ(cell.GetText(), "--");
    EXPECT_EQ(cell.GetValue(), -1);
    EXPECT_EQ(cell.GetFlags(), -1);
    EXPECT_EQ(cell.GetState(), -1);
    EXPECT_EQ(cell.GetExtra(48), static_cast<int>(0x80000000));

    // Without a key the option fields read "--" yet carry their field.
    CCalcFieldCell option;
    FormatOptionField(NULL, NULL, OPTFIELD_DELTA, &option, CTime(5), 0, 0, "", "", kNoValueDouble);
    EXPECT_EQ(option.GetText(), "--");
    EXPECT_EQ(option.GetValue(), static_cast<long>(static_cast<int>(0x80000000)));
    EXPECT_EQ(option.GetFieldID(), OPTFIELD_DELTA);
    EXPECT_EQ(option.GetStamp(), CTime(5));
    CCalcFieldCell inner;
    FormatOptionField(NULL, NULL, OPTFIELD_INTRINSIC, &inner, CTime(0), 250, 0, "2.50", "", kNoValueDouble);
    EXPECT_EQ(inner.GetText(), "2.50");
    EXPECT_EQ(inner.GetValue(), 250);
}
