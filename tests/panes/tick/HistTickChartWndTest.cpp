/*
 * Tests a chart of a past trading day in a pane of the simulated market, whose live day is 14 June
 * 2024. OpenChart and Choose let the chart make its requests and then call Deliver, because the
 * day's data reaches the key only with the answers. The results are compared with deals read
 * straight from the market through ZNGetHistory and ZNGetHistDaily. The chart's own date and the
 * day stored in the key are checked apart: for a day without data the chart keeps the date while
 * the key holds 0. Drawing is checked by looking for pixels of a given colour.
 */
#include "base/TextUtil.h"
#include "charts/ToolPoint.h"
#include "charts/tools/InfoRow.h"
#include "charts/tools/ToolMgr.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muStock/StockKey.h"
#include "outside/simmarket/SimCalendar.h"
#include "panes/tick/HistDateButton.h"
#include "panes/tick/HistTickChartWnd.h"
#include "panes/tick/TickModeData.h"
#include "platform/test/desktop/DialogRun.h"
#include "tools/TextPane.h"
#include "tests/panes/tick/HKModuleDesktop.h"

#include <map>
#include <string>
#include <vector>

namespace {

// The past-day chart of a pane on the market's 14 June 2024, 10:00.
class HistTickChartWndTest : public CHKModuleDesktop {
protected:
    HistTickChartWndTest() { m_bDeliverOnOpen = TRUE; }

    CHistTickChartWnd* OpenChart(const char* pszSymbol = "2330.TW", int cx = 640, int cy = 420)
    {
        auto* pChart = Open<CHistTickChartWnd>(pszSymbol, cx, cy);
        // The answers to the chart's first requests.
        Deliver();
        return pChart;
    }

    void Choose(CHistTickChartWnd* pChart, int nDate)
    {
        // A date is one number, so 20240608 splits into 2024, 6 and 8. The message carries the
        // address of this local variable, which works because SendMessage returns only after the
        // chart has handled it; a posted message would find it gone.
        CTime day(nDate / 10000, nDate / 100 % 100, nDate % 100, 0, 0, 0);
        pChart->SendMessage(WM_HISTCHART_DATESELECTED, 0, reinterpret_cast<LPARAM>(&day));
        Deliver();
    }

    // The market's own deals of a day, as its history gives them: the last price of each minute.
    static std::map<int, int> MinuteCloses(const char* pszSymbol, int nDate)
    {
        // The map stays empty when the history cannot be read, so a caller has to check for that
        // before comparing. The buffer is the caller's to free once the loop has read it.
        std::map<int, int> closes;
        ZNHistBar* pBars = nullptr;
        int nCount = 0;
        if (!ZNGetHistory(pszSymbol, ZN_HIST_TICKS, nDate, 0, 0, 100000, FALSE, TRUE, &pBars, &nCount))
            return closes;
        for (int i = 0; i < nCount; ++i) {
            // Times are read as HHMMSS and the keys are seconds of the day cut to the minute:
            // 90130 becomes 9 * 3600 + 1 * 60 = 32460. A later deal of the same minute overwrites
            // the earlier one, so the last in the answer's order stays.
            if (pBars[i].m_nDate == nDate)
                closes[pBars[i].m_nTime / 10000 * 3600 + pBars[i].m_nTime / 100 % 100 * 60] = pBars[i].m_nClose;
        }
        ZNFreeBuffer(pBars);
        return closes;
    }
};

// Reads the list as a test gives it.
class CListedHistChart : public CHistTickChartWnd {
public:
    // Replaces the inherited list directly, so the date rules can be tried on empty, one-day and
    // differently ordered lists.
    void SetDates(std::vector<int> dates) { m_arTradeDates = std::move(dates); }
};

} // namespace

TEST_F(HistTickChartWndTest, TheChartShowsThePreviousTradingDayAsTheMarketDealtIt)
{
    CHistTickChartWnd* pChart = OpenChart();
    ASSERT_NE(pChart, nullptr);
    // The market's trading days of the last 60 sessions, newest first.
    const std::vector<int>& dates = pChart->GetTradeDates();
    ASSERT_EQ(dates.size(), 60u);
    EXPECT_EQ(dates.front(), 20240613);
    EXPECT_TRUE(std::is_sorted(dates.rbegin(), dates.rend()));
    EXPECT_EQ(pChart->GetDate(), 20240613);

    CStockKey* pKey = pChart->GetStockKey();
    ASSERT_EQ(pKey->GetHistDailyDate(), 20240613);
    const std::map<int, int> closes = MinuteCloses("2330.TW", 20240613);
    ASSERT_FALSE(closes.empty());
    const int nMinutes = pChart->GetTickCurrentIndex(pKey, 50);
    ASSERT_EQ(nMinutes, static_cast<int>(closes.size()));
    for (int i = 0; i < nMinutes; ++i) {
        const int nTime = pChart->GetTickField(pKey, 50, i, MU_FIELD_TIME);
        // The chart's time is in seconds of the day, like the map's keys. This stops the test
        // before at() could throw on a minute without deals.
        ASSERT_EQ(closes.count(nTime), 1u) << nTime;
        EXPECT_EQ(pChart->GetTickField(pKey, 50, i, MU_FIELD_LAST), closes.at(nTime)) << nTime;
    }
    // The day's quote is the past day's, not the live one.
    EXPECT_EQ(pChart->GetQuoteField(pKey, MU_FIELD_LAST), closes.rbegin()->second);
    EXPECT_NE(pChart->GetQuoteField(pKey, MU_FIELD_REF), pKey->GetField(MU_FIELD_REF));
    EXPECT_EQ(pChart->GetQuoteField(pKey, MU_FIELD_REF) + pChart->GetQuoteField(pKey, MU_FIELD_CHANGE),
        pChart->GetQuoteField(pKey, MU_FIELD_LAST));
    // The live key's own day is untouched.
    EXPECT_EQ(pKey->GetTradingDate(), 20240614);
    Paint().save(QString::fromStdString(zultest::ArtifactFile("panes/tick-hist-chart.png")), "PNG");
}

TEST_F(HistTickChartWndTest, ADayIsChosenAmongTheListedOnes)
{
    CHistTickChartWnd* pChart = OpenChart();
    ASSERT_NE(pChart, nullptr);
    CStockKey* pKey = pChart->GetStockKey();
    const int nListed = pChart->GetTradeDates().at(5);
    struct Case {
        const char* pszWhat;
        int nDate;
        int nShown;
        int nStored;
    } const cases[] = {
        {"a listed day", nListed, nListed, nListed},
        {"the day shown again", nListed, nListed, nListed},
        {"a Saturday", 20240608, 20240608, 0},
        {"the previous day again", 20240613, 20240613, 20240613},
    };
    // The cases share one chart, so each starts from the day the one before it left. For the
    // Saturday the chart takes the date while the key stores 0, and the date still counts as
    // settled.
    for (const Case& c : cases) {
        Choose(pChart, c.nDate);
        EXPECT_EQ(pChart->GetDate(), c.nShown) << c.pszWhat;
        EXPECT_EQ(pKey->GetHistDailyDate(), c.nStored) << c.pszWhat;
        EXPECT_TRUE(pChart->IsDateSettled()) << c.pszWhat;
    }
    Choose(pChart, 20240608);
    // An unlisted day shows the notice, in the text colour on the background.
    const QImage image = Paint();
    int nText = 0;
    // The pixel row scanned lies at half the window's height of 420, where the notice has to cross
    // it.
    for (int x = 0; x < 640; ++x)
        nText += IsColor(image, x, 210, Color(21));
    EXPECT_GT(nText, 0);
    // No time given changes nothing.
    EXPECT_EQ(pChart->SendMessage(WM_HISTCHART_DATESELECTED, 0, 0), 0);
    EXPECT_EQ(pChart->GetDate(), 20240608);
}

TEST_F(HistTickChartWndTest, TheDefaultDayIsTheLatestListedOneBeforeTheQuoteDate)
{
    auto* pChart = Open<CListedHistChart>("2330.TW", 400, 300);
    ASSERT_NE(pChart, nullptr);
    // The live day is 20240614 and is not taken as the default: a list holding it alone gives the
    // 13th, as an empty list does. The order of the list does not matter. A probe has to be listed
    // to be available, except when the list is empty or the probe is 0.
    struct Case {
        const char* pszWhat;
        std::vector<int> dates;
        int nDefault;
        int nProbe;
        BOOL bAvailable;
    } const cases[] = {
        {"none listed yet", {}, 20240613, 20240601, TRUE},
        {"newest first", {20240613, 20240612, 20240611}, 20240613, 20240612, TRUE},
        {"oldest first", {20240611, 20240612, 20240613}, 20240613, 20240610, FALSE},
        {"one day", {20240607}, 20240607, 20240607, TRUE},
        {"only the quote date", {20240614}, 20240613, 20240613, FALSE},
        {"no day chosen", {20240612}, 20240612, 0, TRUE},
    };
    for (const Case& c : cases) {
        pChart->SetDates(c.dates);
        EXPECT_EQ(pChart->GetDefaultDate(), c.nDefault) << c.pszWhat;
        int nProbe = c.nProbe;
        EXPECT_EQ(pChart->IsDateAvailable(&nProbe), c.bAvailable) << c.pszWhat;
    }
    // The range is given in months and does not follow the list, which now holds only 20240612:
    // twelve months, July 2023 to June 2024.
    EXPECT_EQ(pChart->GetTradeDateRange(), "202307,202406");
}

TEST_F(HistTickChartWndTest, TheDataWindowReadsTheDaysOwnDealFields)
{
    CHistTickChartWnd* pChart = OpenChart();
    ASSERT_NE(pChart, nullptr);
    CStockKey* pKey = pChart->GetStockKey();
    // The market's own deals of the day.
    int values[ZNF_COUNT];
    ZNTick* pTicks = nullptr;
    int nCount = 0;
    ASSERT_TRUE(ZNGetHistDaily("2330.TW", 20240613, values, &pTicks, &nCount));
    // Copied out so that the buffer can be freed at once; no later assertion can then return with
    // it still held.
    std::vector<ZNTick> deals(pTicks, pTicks + nCount);
    ZNFreeBuffer(pTicks);
    ASSERT_EQ(pKey->GetHistDailyTickCurrentIndex(1), nCount);
    for (int i : {0, nCount / 2, nCount - 1}) {
        EXPECT_EQ(pKey->GetHistDailyTickField(1, i, 514), deals[i].m_nPrice) << i;
        EXPECT_EQ(pKey->GetHistDailyTickField(1, i, 515), deals[i].m_nVolume) << i;
    }
    // Odd lots asked for: a past day has none to show.
    pChart->GetModeData()->SetOddPrice(TRUE);
    pChart->GetModeData()->SetOddPriceDif(TRUE);
    // Finds the first row whose caption is the given string resource, or null when there is none.
    // The pointer leads into the caller's array, so what it shows changes when GetDataWindowRows
    // fills that array again.
    auto row = [](const CInfoRow* pRows, int n, UINT nCaption) -> const CInfoRow* {
        for (int i = 0; i < n; ++i)
            if (pRows[i].m_strCaption == LoadResString(nCaption))
                return &pRows[i];
        return nullptr;
    };
    CToolPoint tool;
    // Here nTime is the index of a deal, not a time of day.
    tool.nTime = nCount / 2;
    tool.dValue = deals[nCount / 2].m_nPrice;
    CInfoRow rows[172];
    int n = pChart->GetDataWindowRows(0, &tool, rows);
    ASSERT_NE(row(rows, n, 39001), nullptr);
    CString strPrice;
    pKey->GetHistDailyTickFieldString(1, nCount / 2, 48, strPrice, 1);
    EXPECT_EQ(row(rows, n, 39001)->m_strValue, strPrice);
    const CInfoRow* pVolume = row(rows, n, 39005);
    ASSERT_NE(pVolume, nullptr);
    CString strVolume;
    strVolume.Format("%d", deals[nCount / 2].m_nVolume);
    // Only the start is compared, so text after the volume does not matter.
    EXPECT_EQ(pVolume->m_strValue.Left(strVolume.GetLength()), strVolume);
    EXPECT_EQ(row(rows, n, 63032), nullptr);
    EXPECT_EQ(row(rows, n, 63031), nullptr);
    // No deal under the point: the captions stay, the values say so.
    tool.nTime = -1;
    n = pChart->GetDataWindowRows(0, &tool, rows);
    for (UINT nCaption : {39001u, 39005u}) {
        ASSERT_NE(row(rows, n, nCaption), nullptr) << nCaption;
        EXPECT_EQ(row(rows, n, nCaption)->m_strValue, LoadResString(39129)) << nCaption;
    }
}

TEST_F(HistTickChartWndTest, TheInspectorBarFollowsTheDayWhileTheInspectorWorksHere)
{
    CHistTickChartWnd* pChart = OpenChart();
    ASSERT_NE(pChart, nullptr);
    CToolMgr* pMgr = m_pFrame->GetToolMgr();
    ASSERT_NE(pMgr, nullptr);
    CTextPane* pBar = m_pFrame->GetInspectPane();
    ASSERT_NE(pBar, nullptr);
    auto shown = [pBar] { return pBar->IsWindowVisible(); };
    // Another tool: the bar is left as it is.
    pChart->AttachTool();
    pChart->ShowInspector(TRUE);
    EXPECT_FALSE(shown());
    // The inspector taken up in the chart, as the pane's drawing mode does.
    pMgr->SetCurrentTool(13);
    pChart->EnableDrawTool(TRUE);
    ASSERT_TRUE(pMgr->IsToolWnd(pChart));
    // Hidden first, so that the bar seen afterwards was brought up by ShowInspector and not by
    // taking up the tool.
    m_pFrame->HideInspectBar();
    pChart->ShowInspector(TRUE);
    EXPECT_TRUE(shown());
    // A day without data hides it; a listed day's deals bring it back.
    Choose(pChart, 20240608);
    EXPECT_FALSE(shown());
    Choose(pChart, pChart->GetTradeDates().at(3));
    // The bar is expected only once the day's deals are in the key, so the test stops here if they
    // did not arrive.
    ASSERT_EQ(pChart->GetStockKey()->GetHistDailyDate(), pChart->GetTradeDates().at(3));
    EXPECT_TRUE(shown());
    // The chart hidden takes it away.
    pChart->OnWindowStatus(FALSE);
    EXPECT_FALSE(shown());
}

TEST_F(HistTickChartWndTest, AnUnsupportedSymbolShowsTheKindsNotice)
{
    CHistTickChartWnd* pChart = OpenChart("TWD.FX", 400, 300);
    ASSERT_NE(pChart, nullptr);
    EXPECT_FALSE(pChart->IsSupportedSymbol());
    // Even after the Deliver in OpenChart the key has no stored day. The notice is looked for at
    // row 150, half the window's height.
    EXPECT_EQ(pChart->GetStockKey()->GetHistDailyDate(), 0);
    const QImage image = Paint();
    int nText = 0;
    for (int x = 0; x < 400; ++x)
        nText += IsColor(image, x, 150, Color(21));
    EXPECT_GT(nText, 0);
}

TEST_F(HistTickChartWndTest, TheInfoGridTakesTheColumnsTheBandAllows)
{
    // Caption 60 and value 40 need a cell of 100. Four cells with three gaps fill 430 exactly: 4 *
    // 100 + 3 * 10. At 310 three cells leave 10 for two gaps, so 5 each. At 150 a second cell no
    // longer fits, and at 90 the single cell keeps its 100 though the band is narrower.
    struct Case {
        int nWidth;
        int nGap;
        int nCell;
        int nColumns;
        int nGapAfter;
    } const cases[] = {
        // Room for four: the band is shared out.
        {430, 10, 100, 4, 10},
        // Three of 100 with a gap that shrinks to what is left.
        {310, 10, 100, 3, 5},
        // One column: the cell is as wide as its caption and value.
        {150, 10, 100, 1, 1},
        {90, 10, 100, 1, 1},
    };
    for (const Case& c : cases) {
        CRect band(0, 0, c.nWidth, 40);
        int nGap = c.nGap;
        // Gap and column count go in as the wish and come back as what fits, so both are set anew
        // for each case.
        int nColumns = 4;
        EXPECT_EQ(CHistTickChartWnd::CalcInfoCellWidth(&band, 60, 40, &nGap, &nColumns), c.nCell) << c.nWidth;
        EXPECT_EQ(nColumns, c.nColumns) << c.nWidth;
        EXPECT_EQ(nGap, c.nGapAfter) << c.nWidth;
    }
}

TEST_F(HistTickChartWndTest, TheBandsFrameTheChartAndCaptionTheDay)
{
    CHistTickChartWnd* pChart = OpenChart();
    ASSERT_NE(pChart, nullptr);
    CClientDC dc(pChart);
    CRect rcArea(0, 0, 640, 420);
    CRect rcTitle;
    CRect rcInfo;
    // The area goes in as the whole window and comes back as what the two bands leave between
    // them.
    pChart->CalcBandRects(&dc, &rcTitle, &rcInfo, &rcArea);
    EXPECT_EQ(rcTitle.top, 0);
    EXPECT_EQ(rcInfo.bottom, 420);
    EXPECT_EQ(rcArea.top, rcTitle.bottom);
    EXPECT_EQ(rcArea.bottom, rcInfo.top);
    EXPECT_GT(rcInfo.Height(), 2 * rcTitle.Height() - 8);
    // Captions by field; none for a field the grid does not show.
    EXPECT_EQ(pChart->GetInfoCaption(6), LoadResString(40008));
    EXPECT_EQ(pChart->GetInfoCaption(52), LoadResString(39006));
    EXPECT_EQ(pChart->GetInfoCaption(48), CString());
    CString strText;
    EXPECT_EQ(pChart->GetInfoValue(8, &strText), pChart->GetQuoteField(pChart->GetStockKey(), MU_FIELD_HIGH));
    EXPECT_NE(strText, "--");
    // Only the title's five fields take room; a price is followed by its "s".
    CFont* pDigits = pChart->GetModeData()->GetLargerFont(1);
    CRect rcBound(0, 0, 10000, 30);
    const int nPrice = pChart->DrawTitleField(&dc, pDigits, 0, 0, 30, &rcBound, TRUE, 48);
    CString strPrice;
    pChart->GetQuoteFieldString(pChart->GetStockKey(), MU_FIELD_LAST, &strPrice, 0);
    // Text is measured in the font selected into the DC, so the digits font has to be in place
    // before the expected width is worked out.
    dc.SelectObject(pDigits);
    EXPECT_EQ(nPrice, dc.GetTextExtent(strPrice).cx + dc.GetTextExtent("s").cx + 2 + 8);
    // Field 6 has a caption in the grid but is not drawn in the title, so it takes no width.
    EXPECT_EQ(pChart->DrawTitleField(&dc, pDigits, 0, 0, 30, &rcBound, TRUE, 6), 0);
}

TEST_F(HistTickChartWndTest, TheDateButtonsCalendarHandsOverTheChosenDayOnly)
{
    CHistTickChartWnd* pChart = OpenChart();
    ASSERT_NE(pChart, nullptr);
    CHistDateButton* pButton = pChart->GetDateButton();
    ASSERT_NE(pButton, nullptr);
    EXPECT_TRUE(pButton->IsWindowVisible());
    EXPECT_EQ(pButton->GetCurDate().GetDay(), 13);
    // From the first day of the month eleven months back to the default day.
    EXPECT_EQ(pButton->GetLowestDate(), CTime(2023, 7, 1, 0, 0, 0));
    EXPECT_EQ(pButton->GetHighestDate(), CTime(2024, 6, 13, 0, 0, 0));
    // Makes one visit to the calendar. The click does not return while the picker is open, so the
    // second function works on it from inside and sends the keys to its first child; without keys,
    // losing the focus closes it. Deliver comes last, because the data of a chosen day is only
    // asked for once the picker has handed it over.
    auto open = [&](const std::vector<UINT>& keys, BOOL bPicture) {
        zultest::CDialogRun run;
        run.Run(
            [&] {
                pButton->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
                return static_cast<INT_PTR>(IDOK);
            },
            [&](HWND hPicker) {
                HWND hCalendar = ::GetWindow(hPicker, GW_CHILD);
                ASSERT_NE(hCalendar, nullptr);
                if (bPicture)
                    ZulWindowImage(hPicker)
                        .save(QString::fromStdString(zultest::ArtifactFile("panes/tick-hist-picker.png")), "PNG");
                for (UINT nKey : keys)
                    ::SendMessage(hCalendar, WM_KEYDOWN, nKey, 0);
                if (keys.empty())
                    ::SendMessage(hCalendar, WM_KILLFOCUS, 0, 0);
            });
        Deliver();
    };
    CStockKey* pKey = pChart->GetStockKey();
    // A click elsewhere closes the calendar and sends nothing.
    open({}, FALSE);
    EXPECT_EQ(pChart->GetDate(), 20240613);
    // The highest day bounds the selection.
    open({VK_RIGHT, VK_RETURN}, FALSE);
    // Right cannot go past the 13th, so Return chooses that day again; the next run's Left starts
    // from it and reaches the 12th.
    EXPECT_EQ(pChart->GetDate(), 20240613);
    EXPECT_EQ(pKey->GetHistDailyDate(), 20240613);
    // A day chosen reloads the chart on it.
    open({VK_LEFT, VK_RETURN}, TRUE);
    EXPECT_EQ(pChart->GetDate(), 20240612);
    EXPECT_EQ(pKey->GetHistDailyDate(), 20240612);
    EXPECT_EQ(pButton->GetCurDate(), CTime(2024, 6, 12, 0, 0, 0));
}

TEST_F(HistTickChartWndTest, APickerRangeGivenBackwardsStillLeavesItsDays)
{
    CHistDatePickerDlg picker;
    // The bounds are given as 13 and 12, and the 20th lies after both. The 13th is expected as the
    // highest day; a range kept backwards would end on the 12th.
    picker.SetRange(CTime(2024, 6, 13, 0, 0, 0), CTime(2024, 6, 12, 0, 0, 0));
    picker.SetInitialDate(CTime(2024, 6, 20, 0, 0, 0));
    zultest::CDialogRun run;
    const INT_PTR nResult = run.Run([&] { return picker.DoModal(); }, [&](HWND hPicker) {
        ::SendMessage(::GetWindow(hPicker, GW_CHILD), WM_KEYDOWN, VK_RETURN, 0);
    });
    EXPECT_EQ(nResult, IDOK);
    // A day after the range opens on its highest day.
    EXPECT_EQ(picker.GetChosenDate(), CTime(2024, 6, 13, 0, 0, 0));
}

TEST_F(HistTickChartWndTest, ARefreshKeepsTheChosenDayAndAsksForItAgain)
{
    CHistTickChartWnd* pChart = OpenChart();
    ASSERT_NE(pChart, nullptr);
    CStockKey* pKey = pChart->GetStockKey();
    // The second newest day differs from the default one, so a refresh that fell back to the
    // default would be noticed.
    const int nDay = pChart->GetTradeDates().at(1);
    Choose(pChart, nDay);
    pChart->OnRefresh();
    EXPECT_EQ(pChart->GetDate(), nDay);
    // The refresh drops the stored day and asks for it again, so the key holds 0 until Deliver
    // while the chart keeps its date.
    EXPECT_EQ(pKey->GetHistDailyDate(), 0);
    Deliver();
    EXPECT_EQ(pKey->GetHistDailyDate(), nDay);
    // Hidden and shown again, the day stays.
    pChart->OnWindowStatus(FALSE);
    pChart->OnWindowStatus(TRUE);
    Deliver();
    EXPECT_EQ(pChart->GetDate(), nDay);
    EXPECT_EQ(pKey->GetHistDailyDate(), nDay);
    // The printer gets the chart and its bands.
    CDC* pDC = m_pPane->GetBufferDC(640, 420, FALSE);
    ASSERT_NE(pDC, nullptr);
    // The fill marks the buffer, so a pixel still in this colour after Print was not drawn. The
    // rows 3, 200 and 410 run near the top, through the middle and near the bottom, to meet both
    // bands and the chart.
    pDC->FillSolidRect(0, 0, 640, 420, RGB(1, 2, 3));
    pChart->Print(pDC, 1);
    int nUntouched = 0;
    int nPanel = 0;
    for (int y : {3, 200, 410}) {
        for (int x = 0; x < 640; ++x) {
            nUntouched += pDC->GetPixel(x, y) == RGB(1, 2, 3);
            nPanel += pDC->GetPixel(x, y) == Color(41);
        }
    }
    EXPECT_EQ(nUntouched, 0);
    EXPECT_GT(nPanel, 0);
}
