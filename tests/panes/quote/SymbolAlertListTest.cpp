/*
 * Checks the price text, volume text, number formats and row order of the symbol alert list
 * without creating its window. The price tests load spread rules into a view and pass prices as
 * integers scaled by their decimals, so 987 with two decimals means 9.87. The order tests drive
 * CAlertCompare through a fake cell source that supplies both the text and the value of a cell, so
 * they need no view at all.
 */
#include "panes/quote/SymbolAlertListWnd.h"

#include "outside/ZNProxy/ZNProxyConstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <random>

namespace {

// Texts and values straight from the record, as the view would give them.
class CFakeCells : public IAlertCellSource {
public:
    // Field 48 returns the price in hundredths as the value to sort by, so 1.25 gives the text
    // "1.25" and the value 125. A price of zero or less has no value. For other fields the symbol
    // is the text and its length the value.
    int GetFieldText(const SymbolAlertRecordPtr& pRecord, int nField, CString* pText, int) override
    {
        if (nField == 48) {
            if (pRecord->m_dPrice <= 0) {
                *pText = "--";
                return ALERTLIST_NO_VALUE;
            }
            pText->Format("%.2f", pRecord->m_dPrice);
            return static_cast<int>(pRecord->m_dPrice * 100);
        }
        *pText = pRecord->m_strSymbol;
        return pText->GetLength();
    }
};

SymbolAlertRecordPtr Record(const char* pszSymbol, double dPrice)
{
    auto p = std::make_shared<SymbolAlertRecord>();
    p->m_strSymbol = pszSymbol;
    p->m_dPrice = dPrice;
    return p;
}

ZNSpreadRule Rule(int nNumber, int nDecimals, std::initializer_list<std::pair<int, int>> bands)
{
    ZNSpreadRule rule;
    // The zero fill also sets m_nBands to 0, which the loop below uses as its write index.
    memset(&rule, 0, sizeof(rule));
    rule.m_nRule = nNumber;
    rule.m_nDecimals = nDecimals;
    for (const auto& band : bands) {
        rule.m_bands[rule.m_nBands].m_nUpper = band.first;
        rule.m_bands[rule.m_nBands].m_nTick = band.second;
        ++rule.m_nBands;
    }
    return rule;
}

CString PriceText(CSymbolAlertListWnd& view, int nPrice, int nType, int nDecimals, int nRule, int* pTick = nullptr)
{
    int nMarket = 0;
    int nPrecision = 0;
    int p = nPrice;
    // GetTickSize runs first on the same locals that GetPriceText reads afterwards, so whatever it
    // writes through the pointers carries over to the text.
    const int nTick = view.GetTickSize(&p, &nType, &nMarket, &nDecimals, &nRule, &nPrecision);
    if (pTick != nullptr)
        *pTick = nTick;
    CString strText;
    view.GetPriceText(strText, &p, &nType, &nMarket, &nDecimals, &nRule);
    return strText;
}

} // namespace

TEST(SymbolAlertPrices, TicksDecideTheDecimalsShownAndCutThePrice)
{
    CSymbolAlertListWnd view;
    // A bound of -1 takes all prices the earlier bands left over. In rule 3 a price of 987 stays
    // below 1000 and gets tick 1, while 1234 falls through to tick 50 and needs one decimal only.
    const ZNSpreadRule rules[] = {Rule(1, 2, {{-1, 5}}), Rule(2, 2, {{-1, 50}}), Rule(3, 2, {{1000, 1}, {-1, 50}}),
        Rule(4, 3, {{-1, 10}})};
    view.SetSpreadRules(rules, 4);
    EXPECT_EQ(PriceText(view, 987, 1, 2, 1), "9.87");
    EXPECT_EQ(PriceText(view, 987, 1, 2, 2), "9.8") << "the last digit is cut off";
    EXPECT_EQ(PriceText(view, 987, 0, 2, 1), "9") << "no tick rule applies to type 0";
    EXPECT_EQ(PriceText(view, 987, 1, 2, 9), "9.87") << "no rule of that number: the symbol's decimals";
    EXPECT_EQ(PriceText(view, 987, 1, 2, 3), "9.87") << "below the first band's bound";
    EXPECT_EQ(PriceText(view, 1234, 1, 2, 3), "12.3");
    EXPECT_EQ(PriceText(view, -987, 1, 2, 2), "-9.8") << "negative prices keep their sign, cut toward zero";
    int nTick = 0;
    // Tick 10 in three decimals is 0.010, which is tick 1 in the symbol's two decimals.
    EXPECT_EQ(PriceText(view, 987, 1, 2, 4, &nTick), "9.87");
    EXPECT_EQ(nTick, 1) << "a rule with more decimals than the symbol scales the price up, not the tick";
}

TEST(SymbolAlertPrices, BoundsNearTheLargestIntAreComparedWithoutOverflow)
{
    CSymbolAlertListWnd view;
    // Bounds in a rule of no decimals for prices of four: scaled by 10^4.
    const ZNSpreadRule rules[] = {Rule(1, 0, {{INT_MAX - 1, 1}, {-1, 5}})};
    view.SetSpreadRules(rules, 1);
    int nTick = 0;
    PriceText(view, 2000000000, 1, 4, 1, &nTick);
    // The first band's tick 1, brought to four decimals, is 10000. The last band would have given
    // 50000, so the tick tells which band was chosen.
    EXPECT_EQ(nTick, 10000) << "2e9 lies below (INT_MAX - 1) * 10^4 in 64 bits";
    EXPECT_EQ(PriceText(view, 987, 1, 2, 0), "9.87") << "no rule number";
    CSymbolAlertListWnd empty;
    EXPECT_EQ(PriceText(empty, 987, 1, 2, 1), "9.87") << "no rules loaded";
}

TEST(SymbolAlertFields, VolumesAreAbbreviatedByTheirSize)
{
    SymbolAlertRecord record;
    // Thousands keep a needed decimal, as in 12.5K, but millions are rounded to whole ones:
    // 2600000 becomes 3M.
    const struct {
        double dValue;
        const char* pszText;
    } cases[] = {{999, "999"}, {12000, "12K"}, {12500, "12.5K"}, {2600000, "3M"}, {0, "0"}, {10000, "10K"}};
    for (const auto& c : cases) {
        CString strText;
        CSymbolAlertListWnd::FormatVolume(51, 1, 1, 0, c.dValue, &strText, &record);
        EXPECT_EQ(strText, c.pszText) << c.dValue;
    }
    CString strText = "x";
    CSymbolAlertListWnd::FormatVolume(51, 1, 1, 0, -5, &strText, &record);
    EXPECT_NE(strText, "x") << "a negative volume keeps the default text";
    EXPECT_NE(strText, "-5");
}

TEST(SymbolAlertFields, NumberFormatsFollowTheSymbolType)
{
    EXPECT_EQ(CSymbolAlertListWnd::GetNumberFormat(48, 1, 0, 2, 1.5), "%.2f");
    EXPECT_EQ(CSymbolAlertListWnd::GetNumberFormat(48, 12, 602, 2, 1.5), "%.0f");
    // For type 12 the format of field 51 depends on the value itself: 1.5 gets three decimals and
    // 15 none.
    EXPECT_EQ(CSymbolAlertListWnd::GetNumberFormat(51, 12, 0, 2, 1.5), "%.3f");
    EXPECT_EQ(CSymbolAlertListWnd::GetNumberFormat(51, 12, 0, 2, 15), "%.0f");
    EXPECT_EQ(CSymbolAlertListWnd::GetNumberFormat(78, 12, 0, 2, 1.5), "%.2f");
    EXPECT_EQ(CSymbolAlertListWnd::GetNumberFormat(47, 12, 0, 2, 1.5), "");
}

TEST(SymbolAlertCompare, IsAStrictWeakOrderWithValuelessRecordsLastBothWays)
{
    CFakeCells cells;
    // A fixed seed repeats the generator's sequence on each run, so a failure can be reproduced.
    std::mt19937 random(7);
    // Only 44 different prices spread over 1000 records make many ties, and those from -0.75 to 0
    // are the records without a value.
    std::uniform_int_distribution<int> price(-3, 40);
    SymbolAlertRecordList records;
    for (int i = 0; i < 1000; ++i)
        records.push_back(Record("S", price(random) / 4.0));
    for (BOOL bDescending : {FALSE, TRUE}) {
        const CAlertCompare less(48, bDescending, &cells);
        SymbolAlertRecordList sorted = records;
        std::sort(sorted.begin(), sorted.end(), less);
        for (size_t i = 0; i < sorted.size(); ++i) {
            EXPECT_FALSE(less(sorted[i], sorted[i])) << "irreflexive";
            if (i + 1 < sorted.size()) {
                EXPECT_FALSE(less(sorted[i + 1], sorted[i])) << "in order at " << i;
            }
        }
        // Steps of 37 and 41 sample 700 pairs instead of testing a million.
        for (size_t i = 0; i < sorted.size(); i += 37) {
            for (size_t j = 0; j < sorted.size(); j += 41) {
                EXPECT_FALSE(less(sorted[i], sorted[j]) && less(sorted[j], sorted[i])) << "asymmetric";
            }
        }
        const auto firstNone = std::find_if(
            sorted.begin(), sorted.end(), [](const SymbolAlertRecordPtr& p) { return p->m_dPrice <= 0; });
        EXPECT_TRUE(std::all_of(firstNone, sorted.end(), [](const SymbolAlertRecordPtr& p) { return p->m_dPrice <= 0; }))
            << "\"--\" rows last, descending " << bDescending;
        // The keyed sort of a view's rows is the stable sort by the comparison.
        SymbolAlertRecordList stable = records;
        std::stable_sort(stable.begin(), stable.end(), less);
        SymbolAlertRecordList keyed = records;
        less.Sort(keyed);
        // The lists hold pointers, so equality here means the same records in the same places. Two
        // records of equal price that changed places would fail.
        EXPECT_EQ(keyed, stable) << "descending " << bDescending;
    }
}

TEST(SymbolAlertCompare, NoSortColumnComparesTheName)
{
    CFakeCells cells;
    const CAlertCompare less(RUVModeData::NO_SORT_COLUMN, FALSE, &cells);
    // Both prices are the same, so only the name can decide.
    EXPECT_TRUE(less(Record("A.TW", 1), Record("B.TW", 1)));
    EXPECT_FALSE(less(Record("B.TW", 1), Record("A.TW", 1)));
}
