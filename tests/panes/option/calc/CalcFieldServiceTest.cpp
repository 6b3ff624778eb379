#include "panes/option/calc/CalcFieldService.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muStock/StockKey.h"
#include "outside/muTitle/MUTitle.h"
#include "panes/option/calc/QuoteCellFormat.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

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

namespace {

// A symbol's key whose quote the test sets, behind the quote library.
class CalcFieldRefreshTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ZNInit(nullptr, "", "ZN", "1"));
        ASSERT_TRUE(m_key.Setup("2330.TW", 0, nullptr, "ZUL", 1, FALSE));
        SetQuote(100, 0);
        m_service.BuildRows(NULL, NULL, kFields, 4, &Keys());
    }
    void SetQuote(int nLast, int nVolume)
    {
        int values[ZNF_COUNT];
        for (int& value : values)
            value = ZN_NOVALUE;
        values[ZNF_LIMITUP] = 110;
        values[ZNF_LIMITDOWN] = 90;
        values[ZNF_REF] = 100;
        values[ZNF_PRICE] = nLast;
        values[ZNF_VOLUME] = nVolume;
        BYTE* pData = new BYTE[ZN_QUOTEDATA_SIZE];
        memcpy(pData, values, sizeof(values));
        ASSERT_TRUE(m_key.SetQuoteData(pData, nullptr, ZN_QUOTEDATA_SIZE, FALSE));
    }
    static const CUIntArray& Keys()
    {
        static CUIntArray keys;
        if (keys.GetSize() == 0)
            keys.Add(7);
        return keys;
    }
    // Every cell's changed flag down, as a window's sweep leaves them.
    void Settle() { m_service.SetRowChanged(7, FALSE); }
    BOOL General(BOOL bTick, int nFieldID)
    {
        return m_service.CalcSymbolFields(&m_key, NULL, NULL, kNoValueDouble, NULL, 7, &m_cache, bTick, nFieldID);
    }
    BOOL Quote(BOOL bTick, int nFieldID)
    {
        return m_service.UpdateQuoteRow(&m_key, NULL, NULL, NULL, 7, &m_cache, bTick, nFieldID);
    }

    static constexpr int kFields[] = {48, 49, 228, 137};
    CStockKey m_key;
    CCalcFieldService m_service;
    CFieldTextCache m_cache;
};

} // namespace

TEST_F(CalcFieldRefreshTest, ARefreshKeepsUnchangedCellsAndMarksOnlyItsField)
{
    ASSERT_TRUE(General(FALSE, 0)) << "the blank cells take the quote";
    Settle();
    EXPECT_FALSE(General(FALSE, 0)) << "nothing new";
    SetQuote(101, 5);
    EXPECT_TRUE(General(FALSE, 49)) << "the bid cell sees the trade through its extra";
    EXPECT_EQ(m_service.GetFieldChanged(7, 49), 1);
    EXPECT_EQ(m_service.GetFieldChanged(7, 48), 0) << "only the field asked for";
    EXPECT_TRUE(General(FALSE, 48));
    CString strText;
    EXPECT_EQ(m_service.GetFieldText(7, 48, strText), m_key.GetFieldString(48, strText, 0));
    EXPECT_EQ(m_service.GetFieldHighlight(7, 48), 1);
    EXPECT_EQ(m_service.GetFieldText(8, 48, strText), CCalcFieldCell::kNoValue);
    EXPECT_FALSE(General(FALSE, 0));
    EXPECT_FALSE(m_service.CalcSymbolFields(&m_key, NULL, NULL, kNoValueDouble, NULL, 8, &m_cache, TRUE, 0))
        << "a key without a row";
    EXPECT_FALSE(m_service.CalcSymbolFields(NULL, NULL, NULL, kNoValueDouble, NULL, 7, &m_cache, TRUE, 0));
}

TEST_F(CalcFieldRefreshTest, ATickMarksTheLastPriceInTheGeneralRefreshAndField228InTheQuotePanes)
{
    ASSERT_TRUE(General(FALSE, 0));
    struct {
        BOOL bQuote;
        int nField;
        BOOL bChanged;
    } const cases[] = {{FALSE, 48, TRUE}, {FALSE, 228, FALSE}, {TRUE, 48, FALSE}, {TRUE, 228, TRUE}};
    for (const auto& c : cases) {
        Settle();
        EXPECT_EQ(c.bQuote ? Quote(TRUE, c.nField) : General(TRUE, c.nField), c.bChanged)
            << (c.bQuote ? "quote " : "general ") << c.nField;
    }
}

TEST_F(CalcFieldRefreshTest, AOnePassRowRefreshNamesTheChangedFieldsOfThoseAskedAndLeavesTheRest)
{
    ASSERT_TRUE(General(FALSE, 0));
    Settle();
    SetQuote(101, 5);
    std::vector<int> changed;
    m_service.UpdateQuoteRowFields(&m_key, NULL, 7, &m_cache, FALSE, {48, 137, 999}, changed);
    EXPECT_EQ(changed, std::vector<int>({48})) << "the volume column was not asked for, 999 has no cell";
    EXPECT_EQ(m_service.GetFieldChanged(7, 48), 1);
    EXPECT_EQ(m_service.GetFieldChanged(7, 49), 0);
    CString strText;
    EXPECT_EQ(m_service.GetFieldText(7, 48, strText), m_key.GetFieldString(48, strText, 0));
    changed.clear();
    m_service.UpdateQuoteRowFields(&m_key, NULL, 7, &m_cache, TRUE, {48, 49, 228}, changed);
    EXPECT_EQ(changed, std::vector<int>({49, 228})) << "a tick marks 228; the last price is already shown";
    changed.clear();
    m_service.UpdateQuoteRowFields(&m_key, NULL, 8, &m_cache, TRUE, {48}, changed);
    m_service.UpdateQuoteRowFields(NULL, NULL, 7, &m_cache, TRUE, {48}, changed);
    EXPECT_TRUE(changed.empty()) << "a row or a key missing";
}

TEST_F(CalcFieldRefreshTest, AKeptBarRangeTellsWhenARowMovedIt)
{
    SetQuote(105, 5);
    EXPECT_FALSE(m_service.IsGroupFieldChanged(161, 7, &m_key)) << "a range not kept";
    m_service.CalcFieldGroup(161);
    EXPECT_TRUE(m_service.IsGroupFieldChanged(161, 7, &m_key));
    EXPECT_EQ(m_service.GetMax79(), m_key.GetField(79));
    EXPECT_FALSE(m_service.IsGroupFieldChanged(161, 7, &m_key)) << "already within";
    SetQuote(95, 5);
    EXPECT_TRUE(m_service.IsGroupFieldChanged(161, 7, &m_key));
    EXPECT_EQ(m_service.GetMin79(), m_key.GetField(79));
    m_service.CalcFieldGroup(160);
    EXPECT_FALSE(m_service.IsGroupFieldChanged(160, 7, &m_key)) << "a row without a field-160 cell";
}

TEST_F(CalcFieldRefreshTest, TheGeneralRefreshClearsTheGrownFlagAndTheQuotePanesLeavesItToThePane)
{
    ASSERT_TRUE(General(FALSE, 0));
    m_cache.Reset();
    SetQuote(101, 0);
    ASSERT_TRUE(General(FALSE, 48));
    EXPECT_TRUE(m_cache.IsTextGrown()) << "the first text recorded";
    EXPECT_FALSE(General(FALSE, 48));
    EXPECT_FALSE(m_cache.IsTextGrown());

    m_cache.Reset();
    SetQuote(102, 0);
    ASSERT_TRUE(Quote(FALSE, 48));
    EXPECT_TRUE(m_cache.IsTextGrown());
    EXPECT_FALSE(Quote(FALSE, 48));
    EXPECT_TRUE(m_cache.IsTextGrown()) << "until the pane clears it";
}

TEST_F(CalcFieldRefreshTest, TheQuotePanesRefreshFormsTheOptionFieldsAsItsBuildDid)
{
    // Built as the fill forms them: a formula field of a stock reads "--".
    CCalcFieldCell built;
    FormatOptionField(&m_key, NULL, 137, &built, CTime(0), 0, 0, "", "", kNoValueDouble);
    *m_service.FindRow(7)->GetCellPtr(3) = built;
    Settle();
    EXPECT_FALSE(Quote(FALSE, 137)) << "not blanked by the refresh";
    CString strText;
    m_service.GetFieldText(7, 137, strText);
    EXPECT_EQ(strText, built.GetText());
}

TEST(CalcFieldServiceTest, ATitlesLinesAddOnlyTheirNewFieldsAfterTheFirstLines)
{
    auto pTitle = std::make_unique<CMUTitle>("", "", 0, FALSE);
    pTitle->AddTitleField({{48, 49, 0}});
    pTitle->AddTitleField({{2, 48, 50}});
    CTitleHolder title(NULL, NULL);
    title.HoldTitle(std::move(pTitle));
    CCalcFieldService service;
    service.BuildColumnsFromTitle(&title);
    const std::pair<int, int> expected[] = {{48, 0}, {2, 1}, {49, 2}, {50, 3}};
    EXPECT_EQ(service.GetColumnCount(), 4);
    for (const auto& [nField, nColumn] : expected) {
        int nAt = -1;
        EXPECT_TRUE(service.LookupColumn(nField, nAt)) << nField;
        EXPECT_EQ(nAt, nColumn) << nField;
    }
    service.BuildColumnsFromTitle(NULL);
    EXPECT_EQ(service.GetColumnCount(), 0);
}

TEST(CalcFieldServiceTest, RangesRunFromZeroOverTheRowsCells)
{
    CCalcFieldService service;
    const int fields[] = {161, 160};
    CUIntArray keys;
    for (UINT n : {0u, 1u, 2u})
        keys.Add(n);
    service.BuildRows(NULL, NULL, fields, 2, &keys);
    const long values[][2] = {{5, 30}, {7, 20}, {CCalcFieldCell::kNoValue, CCalcFieldCell::kNoValue}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 2; ++c)
            service.FindRow(r)->GetCellPtr(c)->SetValue(values[r][c]);
    }
    service.SetMin79(3);
    service.RecalcRange79();
    EXPECT_EQ(service.GetMin79(), 0);
    EXPECT_EQ(service.GetMax79(), 7);
    service.RecalcRange160();
    EXPECT_EQ(service.GetMin160(), 0);
    EXPECT_EQ(service.GetMax160(), 30);
    EXPECT_FALSE(service.UpdateMax160(NULL));

    // A row key beyond the symbols builds a row of "--".
    CStringArray symbols;
    symbols.Add("A.TW");
    service.BuildRows(NULL, &symbols, fields, 2, &keys);
    CString strText;
    EXPECT_EQ(service.GetRowCount(), 3);
    service.GetFieldText(2, 161, strText);
    EXPECT_EQ(strText, "--");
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

// A stock's currency cell is a text without a number; its trade unit cell
// is the shares per lot as text and number.
TEST_F(CalcFieldRefreshTest, TheCurrencyAndTheTradeUnitCells)
{
    CCalcFieldCell cell;
    FormatField(&m_key, NULL, NULL, 81, &cell, CTime(0), NULL, NULL);
    EXPECT_EQ(cell.GetText(), "TWD");
    EXPECT_EQ(cell.GetValue(), CCalcFieldCell::kNoValue);
    FormatField(&m_key, NULL, NULL, 186, &cell, CTime(0), NULL, NULL);
    EXPECT_EQ(cell.GetText(), "1000");
    EXPECT_EQ(cell.GetValue(), 1000);
}
