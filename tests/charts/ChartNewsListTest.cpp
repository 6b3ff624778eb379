// The K-line chart's news area over the simulated market: the days its
// query asks of the stock news and the news cage, the headlines it lists,
// what a repeated query keeps, the selection across queries, and the
// panel's scroll bar.
#include "charts/ChartNewsList.h"

#include "charts/ChartNewsPanel.h"
#include "charts/TAChartWnd.h"
#include "charts/settings/KChartModeData.h"
#include "charts/settings/SubChartParam.h"
#include "html/MuDockFrame.h"
#include "html/NewsMessageBar.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "quotedata/StockNewsHeadlines.h"
#include "panes/news/NewsHtml.h"
#include "tests/charts/KChartPaneFixture.h"
#include "tests/frame/MainFrameParent.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

const char kSymbol[] = "2330.TW";
const char kBarDate[] = "20240613";
// Days counted back from the bar's date, that day included: 40 days from 20240613 reach back to
// 20240505.
const int kSpan = 40;

// Checks the date arithmetic alone, without a chart or market. The bar's nDays days end on its own
// date; those before the cage's start go to the stock news, the rest to the cage.
TEST(ChartNewsDateWindow, SplitsTheBarsDaysBetweenStockNewsAndTheCage)
{
    struct Case {
        int nDate;
        int nDays;
        int nCageStart;
        // The newest of the stock news days, from which nStockDays counts backwards; empty when
        // the cage covers the whole span.
        const char* pszStockFrom;
        int nStockDays;
        const char* pszNewsFrom;
    };
    // First row: five days up to 14 June are 10 to 14 June. The cage starts on the 12th, so it
    // takes 12 to 14 and the stock news takes two days back from the 11th, which are the 11th and
    // 10th. A cage starting exactly nDays back (9 June) is asked from its own first day, one
    // starting earlier (1 June) from 10 June. Without a cage date, only the bar's own day goes to
    // the cage.
    const Case cases[] = {
        // The cage starts two days before a bar of five days.
        {20240614, 5, 20240612, "20240611", 2, "20240612"},
        {20240614, 5, 20240609, "", 0, "20240609"},
        {20240614, 5, 20240601, "", 0, "20240610"},
        // Across a month's end, and a cage that gives no date.
        {20240302, 4, 20240301, "20240229", 2, "20240301"},
        // The tick news window's 31 days across a year's end, and exactly 31 days back.
        {20240105, 31, 20240101, "20231231", 26, "20240101"},
        {20240201, 31, 20240101, "", 0, "20240101"},
        {20240614, 3, 0, "20240613", 2, "20240614"},
    };
    for (const Case& c : cases) {
        CChartNewsList::DateWindow window;
        ASSERT_TRUE(CChartNewsList::CalcDateWindow(c.nDate, c.nDays, c.nCageStart, &window)) << c.nDate;
        EXPECT_STREQ(window.strStockFrom, c.pszStockFrom) << c.nCageStart;
        EXPECT_EQ(window.nStockDays, c.nStockDays) << c.nCageStart;
        EXPECT_STREQ(window.strNewsFrom, c.pszNewsFrom) << c.nCageStart;
        CString strTo;
        strTo.Format("%d", c.nDate);
        EXPECT_EQ(window.strNewsTo, strTo);
    }
    // Day 00 is no calendar date: the call must return false and leave the caller's window as it
    // was, which the preset text shows.
    CChartNewsList::DateWindow untouched;
    untouched.strNewsFrom = "kept";
    EXPECT_FALSE(CChartNewsList::CalcDateWindow(20240600, 5, 20240612, &untouched));
    EXPECT_STREQ(untouched.strNewsFrom, "kept");
}

// Opens a chart with its news area and builds the expected headlines straight from the stock
// manager, so the list is compared with data that did not pass through the panel.
class ChartNewsListTest : public CKChartPaneFixture {
protected:
    // A chart of 2330.TW with its news area shown.
    CTAChartWnd* OpenWithNews(int nFreq = FREQ_DAY)
    {
        CTestKChartPane* pPane = Open(nFreq);
        if (pPane == nullptr)
            return nullptr;
        // The slot is switched on in the settings of the same frequency the pane was opened with,
        // before InitChart() and the pumping bring the chart up.
        pPane->m_data.GetSubChartParam(nFreq, CKChartModeData::EXTRA_SLOT)->SetShown(TRUE);
        auto* pChart = dynamic_cast<CTAChartWnd*>(pPane->GetChartWnd());
        if (pChart == nullptr)
            return nullptr;
        pChart->InitChart();
        PumpUntilIdle();
        return pChart;
    }
    // The stand-in's headlines of the symbol's days, newest day first.
    std::vector<ZNStockNewsHeadline> ServerHeadlines(int nFrom, int nDays)
    {
        std::vector<ZNStockNewsHeadline> all;
        for (int d = 0; d < nDays; ++d) {
            // Goes through SimAddDays() because subtracting from a yyyymmdd number breaks at a
            // month's start: 20240601 less one would be 20240600.
            CString strDay;
            strDay.Format("%d", SimAddDays(nFrom, -d));
            CStockNewsHeadlines* pDay = nullptr;
            EXPECT_TRUE(m_pStockMgr->CreateStockNewsHeadlines(kSymbol, strDay, 1, &pDay));
            // Takes over the day's object and frees it at the end of each pass. A day that failed
            // leaves null here, so it is reported above and adds no headlines.
            std::unique_ptr<CStockNewsHeadlines> day(pDay);
            for (int i = 0; day != nullptr && i < day->GetCount(); ++i) {
                ZNStockNewsHeadline headline;
                day->GetHeadline(i, &headline);
                all.push_back(headline);
            }
        }
        return all;
    }
};

} // namespace

TEST_F(ChartNewsListTest, TheChartsNewsAreaListsTheStockNewsOfTheDaysAsked)
{
    CTAChartWnd* pChart = OpenWithNews();
    ASSERT_NE(pChart, nullptr);
    CChartNewsPanel& panel = pChart->GetNewsPanel();
    ASSERT_TRUE(::IsWindowVisible(panel.GetSafeHwnd()));
    CRect rcPanel;
    panel.GetWindowRect(&rcPanel);
    EXPECT_GT(rcPanel.Height(), 20);

    ASSERT_TRUE(panel.SetQuery(kSymbol, kBarDate, kSpan, 1));
    CChartNewsList& list = panel.GetList();
    const std::vector<ZNStockNewsHeadline> expected = ServerHeadlines(atoi(kBarDate), kSpan);
    // Without this, an empty list would match an empty expectation and the comparison would prove
    // nothing.
    ASSERT_FALSE(expected.empty());
    ASSERT_EQ(list.GetItemCount(), static_cast<int>(expected.size()));
    for (int i = 0; i < list.GetItemCount(); ++i) {
        ZNStockNewsHeadline headline;
        ASSERT_EQ(list.GetItem(i, nullptr, &headline), CChartNewsList::ITEM_HEADLINE);
        // Compares whole records in order, so a wrong sequence of days fails as well as a missing
        // headline.
        EXPECT_EQ(std::memcmp(&headline, &expected[static_cast<size_t>(i)], sizeof(headline)), 0) << i;
    }
    const ZNStockNewsHeadline& first = expected.front();
    CString strTime;
    // Takes month and day from offsets 4 and 6 of the date text and hour and minute from offsets 0
    // and 2 of the time text: "20240613" and "0935" give "06/13 09:35".
    strTime.Format("%.2s/%.2s %.2s:%.2s", first.m_szText2 + 4, first.m_szText2 + 6, first.m_szText3, first.m_szText3 + 2);
    EXPECT_EQ(list.GetItemTime(0), strTime);
    // strnlen() keeps the read inside the field, since a title that fills it may have no
    // terminator.
    CString strTitle(first.m_szTitle, static_cast<int>(strnlen(first.m_szTitle, sizeof(first.m_szTitle))));
    strTitle.TrimRight();
    EXPECT_EQ(list.GetItemTitle(0), strTitle);

    // The same query again finds the same headlines: nothing changed.
    EXPECT_FALSE(list.SetQuery(kSymbol, kBarDate, kSpan, 1, TRUE, TRUE));
    EXPECT_EQ(list.GetItemCount(), static_cast<int>(expected.size()));
    // A day without a date is no query of stock news at all.
    EXPECT_FALSE(panel.SetQuery(kSymbol, "0", kSpan, 1));
    // The refused query must also empty the list, so the former day's headlines do not stay under
    // a bar without a date.
    EXPECT_EQ(list.GetItemCount(), 0);
}

TEST_F(ChartNewsListTest, TheSelectionMovesWithTheKeysAndStaysOverARepeatedQuery)
{
    CTAChartWnd* pChart = OpenWithNews();
    ASSERT_NE(pChart, nullptr);
    CChartNewsPanel& panel = pChart->GetNewsPanel();
    ASSERT_TRUE(panel.SetQuery(kSymbol, kBarDate, kSpan, 1));
    CChartNewsList& list = panel.GetList();
    ASSERT_GE(list.GetItemCount(), 3);
    // The marker starts at row 0, so two presses reach row 2; hence the demand for three items.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(panel.OnKey(VK_DOWN, 1, 0));
    ASSERT_EQ(list.GetSelRow(), 2);
    ZNStockNewsHeadline selected;
    ASSERT_EQ(list.GetItem(2, nullptr, &selected), CChartNewsList::ITEM_HEADLINE);

    CString strNext;
    strNext.Format("%d", SimAddDays(atoi(kBarDate), 1));
    // One day later and one day longer: 41 days back from 20240614 still end at 20240505. The
    // headline selected before is therefore still within the query, and the marker returns to the
    // top because the query changed.
    list.SetQuery(kSymbol, strNext, kSpan + 1, 1, TRUE, TRUE);
    EXPECT_EQ(list.GetSelRow(), 0) << "a changed query starts at the top";

    // The same query again changes nothing, the marker included.
    ASSERT_TRUE(panel.SetQuery(kSymbol, kBarDate, kSpan, 1));
    for (int i = 0; i < 2; ++i)
        panel.OnKey(VK_DOWN, 1, 0);
    EXPECT_FALSE(list.SetQuery(kSymbol, kBarDate, kSpan, 1, TRUE, TRUE));
    ZNStockNewsHeadline still;
    ASSERT_EQ(list.GetItem(list.GetSelRow(), nullptr, &still), CChartNewsList::ITEM_HEADLINE);
    // Row 2 of the same query must hold the very headline picked at first, which shows that
    // neither the order nor the marker moved.
    EXPECT_EQ(std::memcmp(&still, &selected, sizeof(still)), 0);

    // Down at the last item moves nothing.
    const int nLast = list.GetItemCount() - 1;
    // More presses than there are rows, so the end is reached from whichever row the marker is on.
    for (int i = 0; i < nLast + 3; ++i)
        panel.OnKey(VK_DOWN, 1, 0);
    EXPECT_EQ(list.GetSelRow(), nLast);
    // A key the list has no use for is reported as not handled.
    EXPECT_FALSE(panel.OnKey(VK_LEFT, 1, 0));
}

TEST_F(ChartNewsListTest, TheScrollBarShowsOnlyWhileTheNewsDoNotFit)
{
    CTAChartWnd* pChart = OpenWithNews();
    ASSERT_NE(pChart, nullptr);
    CChartNewsPanel& panel = pChart->GetNewsPanel();
    CChartNewsList& list = panel.GetList();
    // Room for three rows, set before the query, so that more than three items cannot fit.
    panel.MoveWindow(0, 0, 400, 3 * list.GetRowHeight());
    ASSERT_TRUE(panel.SetQuery(kSymbol, kBarDate, kSpan, 1));
    ASSERT_GT(list.GetItemCount(), 3);
    EXPECT_TRUE(::IsWindowVisible(panel.GetScrollBar().GetSafeHwnd()));
    CRect rcList;
    list.GetClientRect(&rcList);
    // The bar takes its width from the list rather than covering it; once it goes, the list gets
    // the full 400 back.
    EXPECT_EQ(rcList.Width(), 400 - CChartNewsPanel::SCROLL_WIDTH);

    // Scrolled to the end, then grown past every item: the top comes back
    // so the last item ends at the bottom, and the bar goes.
    panel.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, list.GetItemCount() - 1), 0);
    EXPECT_EQ(list.GetTopRow(), list.GetItemCount() - 1);
    // Two rows more than the items need, so row 0 is the only top that leaves none hidden.
    panel.MoveWindow(0, 0, 400, (list.GetItemCount() + 2) * list.GetRowHeight());
    EXPECT_EQ(list.GetTopRow(), 0);
    EXPECT_FALSE(::IsWindowVisible(panel.GetScrollBar().GetSafeHwnd()));
    list.GetClientRect(&rcList);
    EXPECT_EQ(rcList.Width(), 400);
}

TEST_F(ChartNewsListTest, ARightClickOnTheListReachesTheChartAsAPress)
{
    CTAChartWnd* pChart = OpenWithNews();
    ASSERT_NE(pChart, nullptr);
    CChartNewsList& list = pChart->GetNewsPanel().GetList();
    CPoint ptList(5, 5);
    list.SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(ptList.x, ptList.y));
    // The press must carry the chart's client coordinates, so the point goes from list to screen
    // to chart.
    CPoint ptChart = ptList;
    list.ClientToScreen(&ptChart);
    pChart->ScreenToClient(&ptChart);
    MSG msg;
    // Looks for a left-button press, into which the right click is turned. Nothing may pump
    // messages before this, or the posted press would be dispatched and gone from the queue.
    ASSERT_TRUE(::PeekMessage(&msg, pChart->GetSafeHwnd(), WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE));
    // LOWORD and HIWORD are unsigned; the casts to short keep a negative coordinate negative.
    EXPECT_EQ(CPoint(static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam))), ptChart);
}

TEST_F(ChartNewsListTest, TheNewsAreaFollowsTheLastBarInView)
{
    CTAChartWnd* pChart = OpenWithNews();
    ASSERT_NE(pChart, nullptr);
    CChartNewsPanel& panel = pChart->GetNewsPanel();
    EXPECT_EQ(panel.GetSymbol(), kSymbol);
    const CString strNewest = panel.GetDate();
    ASSERT_FALSE(strNewest.IsEmpty());
    // A negative count scrolls towards older bars, here by a full view, so the last bar in view
    // must have an earlier date.
    pChart->ScrollChart(-pChart->GetVisibleBars());
    PumpUntilIdle();
    // Dates written yyyymmdd sort by time when compared as numbers.
    EXPECT_LT(atoi(panel.GetDate()), atoi(strNewest));
    EXPECT_EQ(panel.GetMode(), 1) << "an older bar's news come from the stock news";
    EXPECT_EQ(panel.GetDays(), 1);
}

TEST_F(ChartNewsListTest, AWeeklyBarListsTheNewsOfItsWeek)
{
    CTAChartWnd* pChart = OpenWithNews(FREQ_WEEK);
    ASSERT_NE(pChart, nullptr);
    pChart->ScrollChart(-10);
    PumpUntilIdle();
    CChartNewsPanel& panel = pChart->GetNewsPanel();
    EXPECT_EQ(panel.GetMode(), 1);
    EXPECT_EQ(panel.GetDays(), 7);
    // A weekly bar asks for seven days back from the panel's date, where a daily bar asks for one.
    const std::vector<ZNStockNewsHeadline> expected = ServerHeadlines(atoi(panel.GetDate()), 7);
    EXPECT_EQ(panel.GetList().GetItemCount(), static_cast<int>(expected.size()));
    // Pending painting is done now, so that the saved picture shows the scrolled chart.
    pChart->GetKChartPane()->UpdateWindow();
    pChart->UpdateWindow();
    SaveWindowPng(pChart->GetKChartPane()->GetSafeHwnd(), "charts/kline-news");
}

TEST_F(ChartNewsListTest, AClickOnAHeadlineShowsItsArticleInTheMainWindowsNewsBar)
{
    // Done before the chart opens, as the article is looked for in this frame's own news bar.
    CMainFrame* pFrame = MakeMainFrameTheParent(m_hParent, TRUE);
    ASSERT_NE(pFrame, nullptr);
    CTAChartWnd* pChart = OpenWithNews(FREQ_WEEK);
    ASSERT_NE(pChart, nullptr);
    pChart->ScrollChart(-10);
    pChart->GetNewsPanel().UpdateWindow();
    PumpUntilIdle();
    CChartNewsList& list = pChart->GetNewsPanel().GetList();
    ASSERT_GT(list.GetItemCount(), 0);
    list.UpdateWindow();
    // Asked for after the list has painted; an empty rectangle would send the click below to no
    // headline.
    const CRect rcTitle = list.GetHitRect(2, 0);
    ASSERT_FALSE(rcTitle.IsRectEmpty());
    list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rcTitle.left + 2, rcTitle.CenterPoint().y));
    PumpUntilIdle();
    CNewsMessageBar* pBar = pFrame->GetNewsPopup();
    ASSERT_NE(pBar->GetDockFrame(), nullptr);
    EXPECT_TRUE(pBar->GetDockFrame()->IsWindowVisible());
    CString strCaption;
    pBar->GetDockFrame()->GetWindowText(strCaption);
    // Searched for rather than compared, so the caption may hold other text around the title.
    EXPECT_NE(strCaption.Find(CString(list.GetItemTitle(0)).TrimRight()), -1) << strCaption.GetString();
    EXPECT_NE(pBar->GetPage().Find("2330.TW"), -1);
    EXPECT_EQ(list.GetSelRow(), 0);
}

TEST_F(ChartNewsListTest, NoDrawingToolTakesTheNewsArea)
{
    CTAChartWnd* pChart = OpenWithNews();
    ASSERT_NE(pChart, nullptr);
    // The news area is the last of the chart's areas, which makes nNews - 1 the area just before
    // it.
    const int nNews = pChart->GetAreaCount() - 1;
    CRect rcNews;
    pChart->GetAreaRect(nNews, &rcNews);
    ASSERT_FALSE(rcNews.IsRectEmpty());
    CToolArea scale;
    EXPECT_FALSE(pChart->GetSubChartScale(nNews, &scale));
    // The centre of a non-empty rectangle is surely inside the news area, so -1 means the area was
    // refused and not that the point missed.
    EXPECT_EQ(pChart->HitTestSubChart(rcNews.CenterPoint(), &scale, FALSE), -1);
    // The counter-check: the neighbouring area does give a scale, so the refusal above belongs to
    // the news area and not to the chart as a whole.
    EXPECT_TRUE(pChart->GetSubChartScale(nNews - 1, &scale));
}
