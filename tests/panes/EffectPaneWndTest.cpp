/*
 * Calls the static helpers of CEffectPaneWnd directly with hand-made settings, symbol lists, dates
 * and device contexts, so no pane window has to be created. Inputs are built inside each test and
 * nothing is carried from one test to the next. The symbol lists come from Fill, and the helpers
 * are checked by return value or, for the duplicate removal, by the array they changed.
 */
#include "panes/EffectPaneWnd.h"

#include "charts/compare/EffectModeData.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Empties out first, so index n in a test is the nth item given here. Empty strings are added like
// the others, which lets a list start with a blank entry.
void Fill(CStringArray& out, std::initializer_list<const char*> items)
{
    out.RemoveAll();
    for (const char* p : items)
        out.Add(p);
}

} // namespace

TEST(EffectPaneWnd, FrequencyFollowsFreqTypeAndFallsBackWithoutAdjustedData)
{
    CEffectModeData data;
    CStockKey key;
    EXPECT_EQ(CEffectPaneWnd::GetFrequency(NULL, &data), FREQ_DAY);
    EXPECT_EQ(CEffectPaneWnd::GetFrequency(&key, NULL), FREQ_DAY);
    // Types 3 to 5 repeat the day, week and month of 0 to 2: type 4 gives FREQ_WEEK just as type 1
    // does.
    const int expected[6] = {FREQ_DAY, FREQ_WEEK, FREQ_MONTH, FREQ_DAY, FREQ_WEEK, FREQ_MONTH};
    for (int i = 0; i < 6; ++i) {
        data.SetFreqType(i);
        EXPECT_EQ(CEffectPaneWnd::GetFrequency(&key, &data), expected[i]) << i;
    }
}

TEST(EffectPaneWnd, CompareSymbolsLoseTheMainSymbolAndRepeats)
{
    CStringArray symbols;
    Fill(symbols, {"2317.TW", "2330.TW", "2454.TW", "2317.TW", "", "2454.TW"});
    // The 3 counts the main symbol at index 1, the second 2317.TW at 3 and the second 2454.TW at
    // 5. The entry at 4 was blank already and is not counted. Removed entries are blanked in
    // place, so 2454.TW stays at index 2.
    EXPECT_EQ(CEffectPaneWnd::RemoveDuplicateSymbols(symbols, "2330.TW"), 3);
    EXPECT_EQ(symbols[0], "2317.TW");
    EXPECT_TRUE(symbols[1].IsEmpty());
    EXPECT_EQ(symbols[2], "2454.TW");
    EXPECT_TRUE(symbols[3].IsEmpty());
    EXPECT_TRUE(symbols[5].IsEmpty());
    CStringArray clean;
    Fill(clean, {"2317.TW", "", "0050.TW"});
    EXPECT_EQ(CEffectPaneWnd::RemoveDuplicateSymbols(clean, "2330.TW"), 0);
}

TEST(EffectPaneWnd, TheWatchListWrapsBothWays)
{
    CStringArray list;
    Fill(list, {"2330.TW", "2317.TW", "2454.TW"});
    // 6205 steps forward and 6204 back; from the last entry forward leads to the first, from the
    // first back leads to the last.
    EXPECT_EQ(CEffectPaneWnd::StepInList(list, "2454.TW", 6205), "2330.TW");
    EXPECT_EQ(CEffectPaneWnd::StepInList(list, "2330.TW", 6204), "2454.TW");
    EXPECT_EQ(CEffectPaneWnd::StepInList(list, "2317.TW", 6205), "2454.TW");
    EXPECT_EQ(CEffectPaneWnd::StepInList(list, "2317.TW", 6204), "2330.TW");
    // A symbol the list does not hold steps forward to the first entry.
    EXPECT_EQ(CEffectPaneWnd::StepInList(list, "1101.TW", 6205), "2330.TW");
    const CStringArray empty;
    EXPECT_TRUE(CEffectPaneWnd::StepInList(empty, "2330.TW", 6205).IsEmpty());
}

TEST(EffectPaneWnd, ALiveQuoteStartsANewBarOnlyInANewPeriod)
{
    // A last bar dated 0 makes the quote start a bar, while a quote dated 0 starts none.
    EXPECT_TRUE(CEffectPaneWnd::IsNewPeriod(0, 20261230, FREQ_WEEK));
    EXPECT_FALSE(CEffectPaneWnd::IsNewPeriod(20261230, 0, FREQ_WEEK));
    // Monday 2026/12/28 and Wednesday 2026/12/30 share a week; Friday 2026/12/25 does not.
    EXPECT_FALSE(CEffectPaneWnd::IsNewPeriod(20261228, 20261230, FREQ_WEEK));
    EXPECT_TRUE(CEffectPaneWnd::IsNewPeriod(20261225, 20261230, FREQ_WEEK));
    EXPECT_FALSE(CEffectPaneWnd::IsNewPeriod(20261201, 20261230, FREQ_MONTH));
    // One day apart, yet a new bar, because the month changes.
    EXPECT_TRUE(CEffectPaneWnd::IsNewPeriod(20261130, 20261201, FREQ_MONTH));
    EXPECT_TRUE(CEffectPaneWnd::IsNewPeriod(20261229, 20261230, FREQ_DAY));
    EXPECT_FALSE(CEffectPaneWnd::HasBadge(NULL));
}

TEST(EffectPaneWnd, APrinterWidensTheHeadersItemsUnlessTheDigitFaceIsLatin)
{
    CDC dc;
    LOGFONT lf {};
    lf.lfHeight = -12;
    std::strcpy(lf.lfFaceName, "Arial");
    CFont latin;
    ASSERT_TRUE(latin.CreateFontIndirect(&lf));
    std::strcpy(lf.lfFaceName, "\xE6\x96\xB0\xE7\xB4\xB0\xE6\x98\x8E\xE9\xAB\x94");
    CFont other;
    ASSERT_TRUE(other.CreateFontIndirect(&lf));
    EXPECT_EQ(CEffectPaneWnd::PrintFactor(&dc, &other), 1.0);
    // The factor depends on this flag: the same font gave 1.0 before it was set and gives 1.1
    // after. A missing font counts as not Latin, a missing device context as not printing.
    dc.m_bPrinting = TRUE;
    EXPECT_EQ(CEffectPaneWnd::PrintFactor(&dc, &latin), 1.0);
    EXPECT_EQ(CEffectPaneWnd::PrintFactor(&dc, &other), 1.1);
    EXPECT_EQ(CEffectPaneWnd::PrintFactor(&dc, nullptr), 1.1);
    EXPECT_EQ(CEffectPaneWnd::PrintFactor(nullptr, &latin), 1.0);
}
