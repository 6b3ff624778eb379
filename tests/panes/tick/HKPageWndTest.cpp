// The Hong Kong page's arithmetic: the tab-selection text, the ten
// rectangles of its layout, and the module view's title underline and
// printed footer time, and the credit-rate strip's dates and the symbol information's lines.
#include "panes/tick/HKModuleViewWnd.h"
#include "panes/tick/HKPageWnd.h"
#include "panes/tick/TickCreditRateWnd.h"
#include "panes/tick/TickSymbolInfoWnd.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

TEST(HKPageWndTest, TabSelectionTextsReadAsTheirEntries)
{
    struct Case {
        const char* pszText;
        BOOL bResult;
        std::map<int, int> entries;
    } const cases[] = {
        {"1;8,3#", TRUE, {{8, 3}}},
        {"2;5,1#8,3#", TRUE, {{5, 1}, {8, 3}}},
        // Count 2 with one entry: the entry stays, the parse fails.
        {"2;5,1#", FALSE, {{5, 1}}},
        {"5,1#", FALSE, {}},
        {"1;5#", FALSE, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszText);
        CHKPageWnd page;
        EXPECT_EQ(page.ParseTabSelections(c.pszText), c.bResult);
        EXPECT_EQ(page.GetTabSelections(), c.entries);
    }
    // An empty text leaves what was read before.
    CHKPageWnd page;
    page.ParseTabSelections("1;8,3#");
    EXPECT_FALSE(page.ParseTabSelections(""));
    EXPECT_EQ(page.GetTabSelections(), (std::map<int, int> {{8, 3}}));
}

TEST(HKPageWndTest, TheLayoutKeepsEveryWindowInsideTheClient)
{
    const int h = 16;
    const int K = 3 * (h + 5);
    CRect rects[HK_PAGE_KIND_COUNT];

    CHKPageWnd::CalcLayoutRects(1200, 800, h, rects);
    const int L = 800 - K;
    EXPECT_EQ(rects[0], CRect(0, 0, 300, L * 7 / 8));
    EXPECT_EQ(rects[1], CRect(0, L * 7 / 8, 300, L));
    EXPECT_EQ(rects[2], CRect(300, 0, 600, L / 4));
    EXPECT_EQ(rects[5].bottom, L);
    EXPECT_EQ(rects[6], CRect(600, 0, 1200, h + 6));
    EXPECT_EQ(rects[7], CRect(600, h + 6, 1200, h + 6 + (800 - 4 * h - 9) / 2));
    EXPECT_EQ(rects[8], CRect(600, rects[7].bottom, 1200, L));
    EXPECT_EQ(rects[9], CRect(0, L, 1200, 800));

    // Below 4h + 21 the credit-rate strip has no height and the broker
    // queue starts at the top.
    CHKPageWnd::CalcLayoutRects(1200, 4 * h + 20, h, rects);
    EXPECT_EQ(rects[6].Height(), 0);
    EXPECT_EQ(rects[7].top, 0);

    // Smaller than the news list's room: no window is turned inside out and
    // the news list starts at the top.
    CHKPageWnd::CalcLayoutRects(200, K - 10, h, rects);
    for (const CRect& rc : rects) {
        EXPECT_GE(rc.Height(), 0);
        EXPECT_GE(rc.Width(), 0);
    }
    EXPECT_EQ(rects[9].top, 0);
}

TEST(HKPageWndTest, TheUnderlineStaysInsideTheTitle)
{
    EXPECT_EQ(CHKModuleViewWnd::UnderlineY(CRect(3, 0, 100, 40), 17), 20 + 8 + 1);
    // Never below the title's last pixel row.
    EXPECT_EQ(CHKModuleViewWnd::UnderlineY(CRect(3, 0, 100, 20), 30), 19);
}

TEST(HKPageWndTest, TheFooterShowsTheHourOfTheDay)
{
    SYSTEMTIME time = {};
    time.wYear = 2026;
    time.wMonth = 3;
    time.wDay = 9;
    time.wHour = 15;
    time.wMinute = 5;
    time.wSecond = 9;
    EXPECT_EQ(std::string(CHKModuleViewWnd::FormatFooterTime(time).GetString()), "2026/3/9 15:05:09");
}

TEST(HKPageWndTest, OnlyEightDigitDatesReadAsDays)
{
    const struct {
        int nDate;
        const char* pszText;
    } cases[] = {
        {20261230, "2026/12/30"},
        {2026123, ""},
        {202612301, ""},
        {0, ""},
        {-5, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::string(CTickCreditRateWnd::FormatDate(c.nDate).GetString()), c.pszText) << c.nDate;
}

TEST(HKPageWndTest, InformationLinesEndOnCharacterBoundaries)
{
    const struct {
        const char* pszText;
        const char* pszFirst;
        const char* pszSecond;
    } cases[] = {
        // 45 characters: 1 to 19 and 20 to 38; the last 7 are not shown.
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghi", "ABCDEFGHIJKLMNOPQRS", "TUVWXYZ0123456789ab"},
        // Three-byte characters: six of them fit in 19 bytes, the seventh
        // starts the next line whole.
        {"一二三四五六七八九十甲乙丙丁戊", "一二三四五六", "七八九十甲乙"},
        {"                   second piece here!!", "", "second piece here!!"},
        {"short", "", ""},
    };
    for (const auto& c : cases) {
        CFixPageRecord record;
        CTickSymbolInfoWnd::SplitLines(c.pszText, &record);
        EXPECT_STREQ(record.lines[0], c.pszFirst) << c.pszText;
        EXPECT_STREQ(record.lines[1], c.pszSecond) << c.pszText;
        EXPECT_EQ(record.nLines, 2);
    }
}
