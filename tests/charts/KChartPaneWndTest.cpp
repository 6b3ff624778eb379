/*
 * Drives the chart pane from outside, by window messages, edited settings and direct calls, and
 * compares what the pane, its chart window and its stock key show afterwards. Most cases open a
 * pane at one frequency through the fixture, put the wanted state into the pane's `m_data`,
 * trigger the change and read `m_data`, the key or the window back. Because `m_data` is both input
 * and result, writing to it alone does not move the chart; a message, a command or an apply call
 * has to follow. Cases about repainting first pump the queue or validate the window, so that an
 * older pending paint is not counted. A few cases need no pane and check date arithmetic, settings
 * or saved tool text alone.
 */
#include "charts/KChartPaneWnd.h"

#include "base/ModuleMgr.h"
#include "charts/tools/ToolRecord.h"
#include "tests/app/TestApp.h"
#include "base/ColorSet.h"
#include "charts/TAChartWnd.h"
#include "charts/TAObj.h"
#include "charts/compare/DuelChartWnd.h"
#include "charts/compare/OXChartWnd.h"
#include "charts/settings/KChartModeData.h"
#include "charts/settings/RemoveSubChartCommand.h"
#include "charts/settings/SubChartParam.h"
#include "charts/settings/ToggleAdjustedCommand.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/PaneFrame.h"
#include "platform/test/desktop/MessageSpy.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/user/ModalResponder.h"
#include "charts/tools/ToolMgr.h"
#include "tests/charts/KChartPaneFixture.h"
#include "tests/frame/MainFrameParent.h"
#include "tests/quotedata/StockMgrOverMarket.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// A chart whose chart object is told by the test how many bars a tick adds:
// what is left is the window's own bar window and repainting.
class CFakeBarsChart : public CTAChartWnd {
public:
    // Loaded bars, the newest at index `m_nBars - 1`. Three reserved slots follow them, so 300
    // bars make 303 slots with the last at index 302.
    int m_nBars = 300;
    // Bars each tick adds until the test changes it; at 0 a tick only alters the newest bar.
    int m_nNext = 0;

    // The calculations report success without computing, so the window goes on to its bar window
    // and repainting without indicator data.
    BOOL CalcCurrentTA(int, int) override { return TRUE; }
    BOOL CalcCurrentTAInstant(int, int, int) override { return TRUE; }
    BOOL CalcKChartInfo(BOOL, int*) override { return TRUE; }

protected:
    BOOL ResetChartObject(CStockKey*, int, BOOL) override { return TRUE; }
    // The count grows before the return, so a caller that reads `GetLoadedBarCount` after this
    // call already sees the added bars.
    int InstantDataUpdate(CStockKey*, BOOL) override
    {
        m_nBars += m_nNext;
        return m_nNext;
    }
    int GetLoadedBarCount() const override { return m_nBars; }
    BOOL LoadBars(CStockKey*, int, int, int, int, BOOL) override { return TRUE; }
    BOOL UpdateBars(CStockKey*, int, int, int, int) override { return TRUE; }
    // One bar step from the chart's left edge per bar before the newest.
    void CalcLastBarRect() override
    {
        // Fixed steps of 8 pixels make the column predictable: with 300 bars and first bar 250 it
        // starts at left + 1 + 49 * 8 = left + 393. A newest bar before the first visible one
        // would give a column left of the area.
        const int nLeft = GetChartArea().left + 1 + (m_nBars - 1 - GetFirstBar()) * 8;
        m_rcLastBar = CRect(nLeft, GetChartArea().top, nLeft + 8, GetChartArea().bottom);
    }
};

// Tests that need the hub to build a watch list call the helper before they open the pane.
class KChartPaneWndTest : public CKChartPaneFixture {
protected:
    // The hub makes lists only with its window, as in the program.
    void GiveTheHubItsWindow() { ASSERT_TRUE(m_pStockMgr->Create(CWnd::FromHandle(m_hParent), ZUL_IDW_STOCKMGR)); }
};

} // namespace

// Covers the two date rules behind the live bar: whether the trade date opens a new bar after the
// last one, and which date a quarter, half-year or year bar carries.
TEST(KChartPaneDatesTest, TodayOpensANewBarByThePeriod)
{
    // A missing last date (0) opens a bar, a missing trade date does not. Weeks run from Sunday to
    // Saturday: 20240608 to 20240609 crosses into a new week, 20240609 to 20240615 stays in one. A
    // last date of 19700101 opens none, while the same value as trade date does. The yearly row
    // expects a new bar from May to June of one year, and the daily row expects one even for equal
    // dates.
    struct Case {
        int nLast, nTrade, nFreq;
        BOOL bNew;
    } cases[] = {
        {0, 20240614, FREQ_WEEK, TRUE},          {20240614, 0, FREQ_WEEK, FALSE},
        {20240101, 19700101, FREQ_MONTH, TRUE},  {19700101, 20240614, FREQ_MONTH, FALSE},
        {20240610, 20240614, FREQ_WEEK, FALSE},  {20240608, 20240609, FREQ_WEEK, TRUE},
        {20240609, 20240615, FREQ_ADJ_WEEK, FALSE}, {20240531, 20240603, FREQ_MONTH, TRUE},
        {20240603, 20240628, FREQ_ADJ_MONTH, FALSE}, {20240614, 20240614, FREQ_QUARTER, FALSE},
        {20240514, 20240614, FREQ_YEAR, TRUE},   {20240614, 20240614, FREQ_DAY, TRUE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CKChartPaneWnd::IsNewPeriod(c.nLast, c.nTrade, c.nFreq), c.bNew) << c.nLast << " " << c.nTrade;

    // A date equal to the newest bar's moves on by one period unless it is today's. The day is
    // kept where the target month has it, so 20240630 plus half a year is 20241230, and cut to the
    // month's end otherwise, so 20231130 plus a quarter is 20240229. A date before the newest
    // becomes the newest, a later one stays, and monthly dates are left alone.
    struct Date {
        int nDate, nNewest, nFreq;
        BOOL bToday;
        int nExpected;
    } dates[] = {
        {20231231, 20231231, FREQ_QUARTER, FALSE, 20240331}, {20240630, 20240630, FREQ_HALFYEAR, FALSE, 20241230},
        {20240630, 20240630, FREQ_HALFYEAR, TRUE, 20240630}, {20240101, 20240331, FREQ_QUARTER, FALSE, 20240331},
        {20240501, 20240331, FREQ_QUARTER, FALSE, 20240501}, {20231130, 20231130, FREQ_QUARTER, FALSE, 20240229},
        {20241231, 20241231, FREQ_YEAR, FALSE, 20251231},    {20240614, 20240614, FREQ_MONTH, FALSE, 20240614},
    };
    for (const Date& d : dates)
        EXPECT_EQ(CKChartPaneWnd::AdjustQHYDate(d.nDate, d.nNewest, d.nFreq, d.bToday), d.nExpected) << d.nDate;
}

// Walks one pane through the chart types in an order that matters, since the outcome for type 5
// depends on the window that exists and on the type stored in the settings.
TEST_F(KChartPaneWndTest, TheKLineTypesShareOneWindowTheOthersReplaceIt)
{
    EXPECT_EQ(CPaneWnd::GetPaneWndClass(10), RUNTIME_CLASS(CKChartPaneWnd));
    CTestKChartPane* pPane = Open(FREQ_DAY);
    ASSERT_NE(pPane, nullptr);
    ASSERT_TRUE(pPane->IsReady());
    CTABaseWnd* pKLine = pPane->GetChartWnd();
    ASSERT_NE(pKLine, nullptr);
    EXPECT_TRUE(pKLine->IsKindOf(RUNTIME_CLASS(CTAChartWnd)));
    EXPECT_EQ(pKLine->GetDlgCtrlID(), 101);
    // With a K-line window open these types must keep the very same object, which is why the
    // pointer is compared and not just the class.
    for (const int nType : {0, 2, 5}) {
        EXPECT_TRUE(pPane->CreateChartWnd(nType)) << nType;
        EXPECT_EQ(pPane->GetChartWnd(), pKLine) << nType;
    }
    // The handle is saved while the window lives, because the object behind `pKLine` may not be
    // used once the type changes. `IsWindow` accepts a stale handle and answers FALSE.
    const HWND hKLine = pKLine->GetSafeHwnd();
    ASSERT_TRUE(pPane->CreateChartWnd(3));
    EXPECT_TRUE(pPane->GetChartWnd()->IsKindOf(RUNTIME_CLASS(COXChartWnd)));
    EXPECT_EQ(pPane->GetChartWnd()->GetDlgCtrlID(), 103);
    EXPECT_FALSE(::IsWindow(hKLine));
    // Back from the O/X chart, "no main chart" asks for the K-line chart.
    pPane->m_data.SetChartTypeAll(3);
    ASSERT_TRUE(pPane->CreateChartWnd(5));
    EXPECT_TRUE(pPane->GetChartWnd()->IsKindOf(RUNTIME_CLASS(CTAChartWnd)));
    EXPECT_EQ(pPane->GetChartWnd()->GetDlgCtrlID(), 101);
    // With type 1 stored, the unknown type 7 fails and leaves the pane without a chart window.
    // Type 5 then has no window to keep and fails as well, whereas above it succeeded with type 3
    // stored. Type 4 shows that the pane recovers from having none.
    pPane->m_data.SetChartTypeAll(1);
    EXPECT_FALSE(pPane->CreateChartWnd(7));
    EXPECT_EQ(pPane->GetChartWnd(), nullptr);
    EXPECT_FALSE(pPane->CreateChartWnd(5));
    EXPECT_TRUE(pPane->CreateChartWnd(4));
    EXPECT_TRUE(pPane->GetChartWnd()->IsKindOf(RUNTIME_CLASS(CDuelChartWnd)));
}

// Settings of another kind of chart make a new chart window: the current
// tool works on in it, and into or out of the point-and-figure chart the
// stored area heights start over.
TEST_F(KChartPaneWndTest, ANewChartWindowTakesTheToolAndThePointAndFigureChartNewHeights)
{
    // The parent becomes a main frame before the pane opens; the tests that ask for the pane's
    // tool manager all begin this way.
    ASSERT_NE(MakeMainFrameTheParent(m_hParent, FALSE), nullptr);
    CTestKChartPane* pPane = Open(FREQ_DAY);
    ASSERT_NE(pPane, nullptr);
    CToolMgr* pTools = CPaneWnd::GetToolMgrOf(pPane);
    ASSERT_NE(pTools, nullptr);
    pTools->SetToolWnd(pPane->GetChartWnd(), TRUE);
    ASSERT_TRUE(pTools->IsToolWnd(pPane->GetChartWnd()));
    // Type 3 goes into the point-and-figure chart and type 1 comes back out, so both directions
    // replace the window.
    for (const int nType : {3, 1}) {
        // Heights other than 0 are stored first, otherwise the reset to 0 checked below could not
        // be told from heights that were never set.
        pPane->m_data.SetMainChartY(FREQ_DAY, 150);
        pPane->m_data.SetSubChartY(FREQ_DAY, 0, 60);
        // The new type goes into a copy. `m_data` still holds the old type when the copy is
        // applied, so the pane can see that the kind of chart changes.
        CKChartModeData copy;
        copy.CopyFrom(&pPane->m_data);
        copy.SetChartTypeAll(nType);
        CWnd* pOld = pPane->GetChartWnd();
        ASSERT_TRUE(pPane->ApplyKChartSettings(&pPane->m_data, &copy)) << nType;
        ASSERT_NE(pPane->GetChartWnd(), pOld) << nType;
        EXPECT_TRUE(pTools->IsToolWnd(pPane->GetChartWnd())) << nType;
        EXPECT_EQ(pPane->m_data.GetChartTypeOf(FREQ_DAY), nType);
        if (nType == 3) {
            EXPECT_EQ(pPane->m_data.GetMainChartY(FREQ_DAY), 0);
            EXPECT_EQ(pPane->m_data.GetSubChartY(FREQ_DAY, 0), 0);
        }
    }
}

// The frequency the user chose is not always the one that is charted; the chart type and the kind
// of data can replace it.
TEST_F(KChartPaneWndTest, TheChartedFrequencyFollowsTheChartTypeAndTheData)
{
    CTestKChartPane* pPane = Open(FREQ_DAY);
    ASSERT_NE(pPane, nullptr);
    CStockKey* pKey = pPane->GetStockKey();
    ASSERT_NE(pKey, nullptr);
    // Types 4 and 6 have no tick chart and fall back to daily bars, but type 6 keeps five-minute
    // bars. Adjusted frequencies come out as their plain ones, for example `FREQ_ADJ_WEEK` as
    // `FREQ_WEEK`.
    struct Case {
        int nFreq, nType, nExpected;
    } cases[] = {
        {FREQ_TICK, 1, FREQ_TICK},      {FREQ_TICK, 4, FREQ_DAY},   {FREQ_TICK, 6, FREQ_DAY},
        {FREQ_ADJ_WEEK, 1, FREQ_WEEK},  {FREQ_ADJ_DAY, 4, FREQ_DAY}, {FREQ_MIN5, 6, FREQ_MIN5},
        {FREQ_MONTH, 1, FREQ_MONTH},
    };
    for (const Case& c : cases) {
        // Fresh settings for each case keep one row's type and frequency from leaking into the
        // next.
        CKChartModeData data;
        data.SetFreq(c.nFreq);
        data.SetChartTypeAll(c.nType);
        EXPECT_EQ(CTABaseWnd::GetEffectiveFrequency(pKey, &data), c.nExpected) << c.nFreq << "/" << c.nType;
    }
    // Without a key the function must still answer, here with the daily frequency of the pane's
    // settings.
    EXPECT_EQ(CTABaseWnd::GetEffectiveFrequency(nullptr, &pPane->m_data), FREQ_DAY);
    EXPECT_FALSE(pPane->IsIntradayRestricted());
}

// A symbol the page hands the pane moves the chart, also when a pane frame
// stored it in the settings first.
TEST_F(KChartPaneWndTest, ASymbolHandedToThePaneMovesTheChart)
{
    CTestKChartPane* pPane = Open(FREQ_DAY);
    ASSERT_NE(pPane, nullptr);
    for (const char* pszSymbol : {"2317.TW", "2454.TW"}) {
        // Only the second symbol is stored beforehand. A pane that compared the message with its
        // settings alone would find them equal and go on charting 2317.TW, so the key has to be
        // compared too.
        if (std::strcmp(pszSymbol, "2454.TW") == 0)
            pPane->m_data.CheckSymbol(pszSymbol, TRUE, FALSE);
        pPane->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(pszSymbol), 0);
        ASSERT_NE(pPane->GetStockKey(), nullptr) << pszSymbol;
        CString strID;
        pPane->GetStockKey()->GetID(strID, 0);
        EXPECT_EQ(std::string(strID), pszSymbol);
        EXPECT_EQ(std::string(pPane->m_data.GetSymbol()), pszSymbol);
    }
    // A locked symbol stays; the same symbol in other letters is no change.
    pPane->m_data.SetLockSymbol(1);
    pPane->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>("2330.TW"), 0);
    // Unlocked again before the next message, because a lock that was still on would hide whether
    // the lower-case symbol counts as a change.
    pPane->m_data.SetLockSymbol(0);
    EXPECT_EQ(std::string(pPane->m_data.GetSymbol()), "2454.TW");
    CStockKey* pKey = pPane->GetStockKey();
    pPane->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>("2454.tw"), 0);
    // The same key object shows that no new subscription was made; comparing its text would not
    // show that.
    EXPECT_EQ(pPane->GetStockKey(), pKey);
}

// The pane filters history notices by frequency as well as by symbol. Both notices here carry the
// shown symbol and differ in the frequency alone.
TEST_F(KChartPaneWndTest, HistoryOfAnotherFrequencyNeverReachesTheChart)
{
    CTestKChartPane* pPane = Open(FREQ_DAY);
    ASSERT_NE(pPane, nullptr);
    ZNSymbolNotify record = {};
    std::strcpy(record.m_szCode, "2330.TW");
    CMessageSpy spy(pPane->GetSafeHwnd());
    // The record carries the frequency in the numbering of `beta_From`, not as a `FREQ_` value, so
    // the test has to convert it first.
    record.m_nFrequency = static_cast<short>(CTAStockKey::beta_From(FREQ_MIN5));
    pPane->SendMessage(WM_ZUL_QUOTEDATA, ZNS_HistDataChange, reinterpret_cast<LPARAM>(&record));
    EXPECT_EQ(spy.Count(WM_KCHART_RELAYOUT), 0);
    record.m_nFrequency = static_cast<short>(CTAStockKey::beta_From(FREQ_DAY));
    pPane->SendMessage(WM_ZUL_QUOTEDATA, ZNS_HistDataChange, reinterpret_cast<LPARAM>(&record));
    // Exactly one relayout in total: the five-minute notice added none and the daily one is not
    // handled twice.
    EXPECT_EQ(spy.Count(WM_KCHART_RELAYOUT), 1);
}

// Ticks on a one-minute chart: a changed newest bar repaints its column, the
// titles and the averages' strip; new bars fill the reserve until the fourth
// renews it; scrolled into history the window stays.
TEST_F(KChartPaneWndTest, TicksRepaintOnlyWhatTheyChange)
{
    CTestKChartPane* pPane = Open(FREQ_MIN1);
    ASSERT_NE(pPane, nullptr);
    auto* pChart = new CFakeBarsChart;
    ASSERT_TRUE(pChart->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 360), pPane, 200));
    pChart->InitChart();
    // Lets the paints from creation and `InitChart` run, so that the update regions read below
    // come from the ticks.
    PumpUntilIdle();
    const int nVisible = pChart->GetVisibleBars();
    // Enough visible bars keep the newest bar's column well away from the point near the left edge
    // that is probed below.
    ASSERT_GT(nVisible, 10);
    EXPECT_EQ(pChart->GetTotalSlots(), 303);
    EXPECT_EQ(pChart->GetLastBar(), 302);
    EXPECT_EQ(pChart->GetTAObj()->GetReservedBars(), 3);

    ::ValidateRect(pChart->GetSafeHwnd(), NULL);
    // `m_nNext` is still 0, so this tick changes only the newest bar.
    pChart->DoUpdateTick(FALSE);
    // `GetUpdateRgn` fills a region that must already exist and belongs to the caller, which is
    // why it is made empty here and deleted after the checks.
    HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(::GetUpdateRgn(pChart->GetSafeHwnd(), hRgn, FALSE), NULLREGION);
    const CRect rcColumn = pChart->GetLastBarRect();
    const CRect rcChart = pChart->GetChartArea();
    // The region is probed at points because it has several parts. The newest column's middle must
    // be inside; left + 20, within the third visible bar's column from left + 17 to left + 25,
    // must stay out.
    EXPECT_TRUE(::PtInRegion(hRgn, rcColumn.CenterPoint().x, rcChart.CenterPoint().y));
    EXPECT_FALSE(::PtInRegion(hRgn, rcChart.left + 20, rcChart.CenterPoint().y));
    ::DeleteObject(hRgn);

    pChart->m_nNext = 1;
    // Each new bar uses up one reserved slot: 301 bars and 2 reserved still make 303 slots, so the
    // last index stays 302 and the window does not move until the reserve is down to 0.
    for (int nTick = 1; nTick <= 3; ++nTick) {
        pChart->DoUpdateTick(FALSE);
        EXPECT_EQ(pChart->GetTAObj()->GetReservedBars(), 3 - nTick) << nTick;
        EXPECT_EQ(pChart->GetLastBar(), 302) << nTick;
    }
    ::ValidateRect(pChart->GetSafeHwnd(), NULL);
    // The fourth bar finds no reserve left. With 304 bars and three new reserved slots the total
    // is 307; the bars shift, so the whole client area has to be repainted.
    pChart->DoUpdateTick(FALSE);
    EXPECT_EQ(pChart->GetTAObj()->GetReservedBars(), 3);
    EXPECT_EQ(pChart->GetTotalSlots(), 307);
    CRect rcUpdate;
    ASSERT_TRUE(::GetUpdateRect(pChart->GetSafeHwnd(), &rcUpdate, FALSE));
    CRect rcClient;
    pChart->GetClientRect(&rcClient);
    EXPECT_EQ(rcUpdate, rcClient);

    // Scrolls back into history, so that the newest bar lies beyond the right edge of the window.
    pChart->ScrollChart(-50);
    const int nFirst = pChart->GetFirstBar();
    const int nLast = pChart->GetLastBar();
    // The tick changes a bar that is not on screen, so neither the bar window may move nor any
    // part be marked for painting.
    pChart->m_nNext = 0;
    ::ValidateRect(pChart->GetSafeHwnd(), NULL);
    pChart->DoUpdateTick(FALSE);
    EXPECT_EQ(pChart->GetFirstBar(), nFirst);
    EXPECT_EQ(pChart->GetLastBar(), nLast);
    EXPECT_FALSE(::GetUpdateRect(pChart->GetSafeHwnd(), &rcUpdate, FALSE));
    pChart->DestroyWindow();
}

// Checks the pane's own layout in its 640 by 400 client area: side panel, splitter, chart, and the
// 16 pixel strip with buttons and scroll bar below.
TEST_F(KChartPaneWndTest, ThePaneShowsItsChartButtonsAndScrollBar)
{
    CTestKChartPane* pPane = Open(FREQ_DAY);
    ASSERT_NE(pPane, nullptr);
    pPane->m_data.SetFixedShowInspectWnd(TRUE);
    // Turning on the side panel changes only the settings; this message makes the pane lay itself
    // out by them, and until then the splitter need not have a place.
    pPane->SendMessage(WM_KCHART_RELAYOUT);
    PumpUntilIdle();
    EXPECT_FALSE(pPane->GetSplitterRect().IsRectEmpty());
    CRect rcChart;
    pPane->GetChartWnd()->GetWindowRect(&rcChart);
    pPane->ScreenToClient(&rcChart);
    // Window rectangles are in screen coordinates, so they are converted first. The chart ends 16
    // pixels above the pane's lower edge, at 384, and starts where the splitter ends.
    EXPECT_EQ(rcChart.bottom, 400 - 16);
    EXPECT_EQ(rcChart.left, pPane->GetSplitterRect().right);
    CWnd* pNarrow = pPane->GetDlgItem(KCHART_ID_NARROW);
    ASSERT_NE(pNarrow, nullptr);
    CRect rcButton;
    pNarrow->GetWindowRect(&rcButton);
    pPane->ScreenToClient(&rcButton);
    // A square button of 16 pixels: from x = 576 to 592 and from y = 384 to 400.
    EXPECT_EQ(rcButton, CRect(640 - 64, 384, 640 - 48, 400));
    const int nWidth = pPane->m_data.GetBarWidth();
    pPane->SendMessage(WM_COMMAND, KCHART_ID_WIDEN);
    EXPECT_GT(pPane->m_data.GetBarWidth(), nWidth);
    // Saves a picture of the pane; nothing here compares it.
    SaveWindowPng(pPane->GetSafeHwnd(), "charts/kline-pane");
}

// The quote strip's three bars: the recent history with today's bar built
// from the quote at the end, or merged into the period bar it belongs to.
TEST_F(KChartPaneWndTest, TheLiveBarsEndWithToday)
{
    // Each frequency gets a pane of its own. The pane is destroyed at the end of the pass and the
    // fixture's pointer cleared, so that it does not keep a window that is gone.
    for (const int nFreq : {FREQ_DAY, FREQ_WEEK, FREQ_MONTH, FREQ_MIN5}) {
        CTestKChartPane* pPane = Open(nFreq);
        ASSERT_NE(pPane, nullptr);
        CStockKey* pKey = pPane->GetStockKey();
        ASSERT_NE(pKey, nullptr);
        const MUHistData* pBars = pPane->GetQuoteBars();
        ASSERT_NE(pBars, nullptr);
        // Index 2 is the live bar, and its close must be the key's field 48; index 1 is the bar
        // before it and must come from real history.
        EXPECT_EQ(pBars[2].lClose, pKey->GetField(48)) << nFreq;
        EXPECT_GT(pBars[1].lDate, 0) << nFreq;
        // Date and time join into one number for the comparison. 20240614 * 10000 is 202406140000,
        // too large for 32 bits, hence the `LL`. Equal values are allowed.
        EXPECT_LE(pBars[1].lDate * 10000LL + pBars[1].lTime, pBars[2].lDate * 10000LL + pBars[2].lTime) << nFreq;
        EXPECT_GE(pBars[2].lHigh, pBars[2].lLow) << nFreq;
        pPane->DestroyWindow();
        m_pPane = nullptr;
    }
}

// The side panel's splitter stays 20 pixels from the left edge and within the
// first third of the pane.
TEST_F(KChartPaneWndTest, TheSplitterStaysBetweenItsLimits)
{
    CTestKChartPane* pPane = Open(FREQ_DAY);
    ASSERT_NE(pPane, nullptr);
    pPane->m_data.SetFixedShowInspectWnd(TRUE);
    pPane->SendMessage(WM_KCHART_RELAYOUT);
    // The splitter is 2 pixels wide and centred on the mouse, so x = 100 puts its left side at 99.
    // At 5 the lower limit of 20 holds; at 600 the upper one does, 640 / 3 - 2 = 211 in whole
    // numbers.
    struct Case {
        int x;
        int nLeft;
    } cases[] = {{5, 20}, {100, 99}, {600, 640 / 3 - 2}};
    for (const Case& c : cases) {
        // Read anew in each pass, since the previous drag moved the splitter and a press elsewhere
        // would not take hold of it.
        const CPoint ptStart = pPane->GetSplitterRect().CenterPoint();
        pPane->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptStart.x, ptStart.y));
        pPane->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(c.x, ptStart.y));
        // The splitter follows during the drag; the chart's place is checked only after the button
        // is released.
        EXPECT_EQ(pPane->GetSplitterRect().left, c.nLeft) << c.x;
        pPane->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(c.x, ptStart.y));
        CRect rcChart;
        pPane->GetChartWnd()->GetWindowRect(&rcChart);
        pPane->ScreenToClient(&rcChart);
        EXPECT_EQ(rcChart.left, c.nLeft + 2) << c.x;
        // The release must give up the mouse capture, or the pane would go on receiving mouse
        // input meant for other windows.
        EXPECT_EQ(::GetCapture(), nullptr);
    }
}

// The quote strip names the symbol above the chart; under the end-of-day
// notice the strip stays while the chart's candles give way to the notice
// and no drawing tool can start.
TEST_F(KChartPaneWndTest, TheQuoteStripStaysUnderTheEndOfDayNotice)
{
    CTestKChartPane* pPane = Open(FREQ_MIN5);
    ASSERT_NE(pPane, nullptr);
    auto* pChart = dynamic_cast<CTAChartWnd*>(pPane->GetChartWnd());
    ASSERT_NE(pChart, nullptr);
    const COLORREF crBack = m_colors.GetColor(20);
    const COLORREF crUp = m_colors.GetColor(257);
    const COLORREF crDown = m_colors.GetColor(277);
    {
        // The first picture shows that the colour counts work on this chart. Without it, finding
        // no candle colour under the notice would prove little.
        Picture live;
        Draw(pChart, live);
        EXPECT_GT(CountUnlike(live.dc, pChart->GetQuoteRect(), crBack), 50);
        // Rising and falling colours are added up, because the visible bars may happen to run in
        // one direction only.
        EXPECT_GT(CountLike(live.dc, pChart->GetChartArea(), crUp) + CountLike(live.dc, pChart->GetChartArea(), crDown), 0);
    }
    // Only this flag changes between the two pictures, so a difference in the candles comes from
    // the notice.
    pPane->m_bEndOfDayOnly = TRUE;
    EXPECT_FALSE(pChart->IsFrequencyAllowed());
    EXPECT_FALSE(pChart->SelectTool(1));
    Picture notice;
    Draw(pChart, notice);
    EXPECT_GT(CountUnlike(notice.dc, pChart->GetQuoteRect(), crBack), 50);
    // Neither candle colour may be left in the chart area, while the check before it finds the
    // quote strip still drawn.
    EXPECT_EQ(CountLike(notice.dc, pChart->GetChartArea(), crUp) + CountLike(notice.dc, pChart->GetChartArea(), crDown), 0);
}

// The login server's notices: the login state reaches the chart, a setting
// kind rebuilds what depends on it.
TEST_F(KChartPaneWndTest, LoginServerNoticesReachTheChart)
{
    CTestKChartPane* pPane = Open(FREQ_DAY);
    ASSERT_NE(pPane, nullptr);
    CTABaseWnd* pChart = pPane->GetChartWnd();
    ASSERT_NE(pChart, nullptr);
    BYTE record[MUS_NOTIFY_RECORD_SIZE] = {};
    // Writes the command code and its text at their offsets in a raw byte record. `memcpy` is used
    // because an offset in a byte array need not be aligned for an int.
    auto sendKind = [&](int nKind, const char* pszText) {
        std::memcpy(record + MUS_NOTIFY_CMD_CODE_OFFSET, &nKind, sizeof(nKind));
        std::strcpy(reinterpret_cast<char*>(record + MUS_NOTIFY_CMD_TEXT_OFFSET), pszText);
        pPane->SendMessage(WM_ZUL_LOGINNOTIFY, MUS_NOTIFY_COMMAND, reinterpret_cast<LPARAM>(record));
    };
    // The spy sits on the chart, not on the pane, so it counts only what the pane passes on.
    CMessageSpy spy(pChart->GetSafeHwnd());
    sendKind(15, "TEXT");
    ASSERT_EQ(spy.Count(WM_KCHART_CHART_TEXT), 1);
    // The text is read before the next `sendKind`, which would overwrite the one in the shared
    // record.
    for (const CSpiedMessage& message : spy.Messages()) {
        if (message.message == WM_KCHART_CHART_TEXT) {
            EXPECT_STREQ(reinterpret_cast<const char*>(message.wParam), "TEXT");
        }
    }

    const CShortcutCodeMap* pOldMap = pPane->GetShortcutCodeMap();
    ASSERT_NE(pOldMap, nullptr);
    sendKind(12, "");
    // A different pointer shows that the shortcut map was made anew and not just kept.
    EXPECT_NE(pPane->GetShortcutCodeMap(), pOldMap);

    // Empties the queue so that the update areas found next come from kind 25 and not from earlier
    // work.
    PumpUntilIdle();
    CRect rcUpdate;
    sendKind(25, "");
    EXPECT_TRUE(::GetUpdateRect(pPane->GetSafeHwnd(), &rcUpdate, FALSE));
    EXPECT_TRUE(::GetUpdateRect(pChart->GetSafeHwnd(), &rcUpdate, FALSE));

    // Cleared first, so that an empty list really means that kind 7 sent the chart nothing.
    spy.Clear();
    sendKind(7, "");
    EXPECT_TRUE(spy.Messages().empty());
    std::memset(record, 0, sizeof(record));
    pPane->SendMessage(WM_ZUL_LOGINNOTIFY, MUS_NOTIFY_LOGIN, reinterpret_cast<LPARAM>(record));
    // No pump runs between the notice and this check, so the chart has to be painted within the
    // call itself.
    EXPECT_GE(spy.Count(WM_PAINT), 1);
}

// News notices move the date the news area lists to; an indicator's data
// change before the key took it changes nothing.
TEST_F(KChartPaneWndTest, NewsNoticesSetTheNoticeDate)
{
    CTestKChartPane* pPane = Open(FREQ_DAY);
    ASSERT_NE(pPane, nullptr);
    auto* pChart = dynamic_cast<CTAChartWnd*>(pPane->GetChartWnd());
    ASSERT_NE(pChart, nullptr);
    // The adjacent literals join into one text: five characters of code, then the date in eight
    // digits.
    char text[64] = "N0001" "20240618";
    for (const int nKind : {ZNS_DirectoryChange, ZNS_NewsProviderChange, ZNS_NewsDayStart}) {
        // The order within a pass matters: a null pointer gives 0, a full text sets the date, and
        // a text too short to hold one must set it back to 0. That also gives the next kind a
        // clean start.
        pChart->OnZNSDataNotify(static_cast<WPARAM>(nKind), 0, 1);
        EXPECT_EQ(pChart->GetNoticeDate(), 0) << nKind;
        pChart->OnZNSDataNotify(static_cast<WPARAM>(nKind), reinterpret_cast<LPARAM>(text), 1);
        EXPECT_EQ(pChart->GetNoticeDate(), 20240618) << nKind;
        pChart->OnZNSDataNotify(static_cast<WPARAM>(nKind), reinterpret_cast<LPARAM>("N01"), 1);
        EXPECT_EQ(pChart->GetNoticeDate(), 0) << nKind;
    }
    // Paints left over from the news notices would otherwise look like a reaction to the indicator
    // notice.
    PumpUntilIdle();
    ZNSymbolNotify record = {};
    std::strcpy(record.m_szCode, "2330.TW");
    pChart->OnZNSDataNotify(ZNS_TADataChange, reinterpret_cast<LPARAM>(&record), 0);
    CRect rcUpdate;
    EXPECT_FALSE(::GetUpdateRect(pChart->GetSafeHwnd(), &rcUpdate, FALSE));
}

// Typed codes run their command at once; an unknown code is not the pane's.
TEST_F(KChartPaneWndTest, TypedCodesRunTheirCommand)
{
    CTestKChartPane* pPane = Open(FREQ_DAY);
    ASSERT_NE(pPane, nullptr);
    const int nGrid = pPane->m_data.GetShowGrid();
    CString strCode = "*09";
    EXPECT_TRUE(pPane->ExecuteCommandText(&strCode));
    // The settings are compared as on or off, since the stored value need not be exactly 1.
    EXPECT_NE(pPane->m_data.GetShowGrid() != 0, nGrid != 0);
    const int nHighLow = pPane->m_data.GetShowHighLowPrice();
    strCode = "*07";
    EXPECT_TRUE(pPane->ExecuteCommandText(&strCode));
    EXPECT_NE(pPane->m_data.GetShowHighLowPrice() != 0, nHighLow != 0);
    strCode = "*99x";
    EXPECT_FALSE(pPane->ExecuteCommandText(&strCode));
}

// The page commands show the main chart and the first n - 1 sub-charts, and
// switch the price scale.
TEST_F(KChartPaneWndTest, PageCommandsShowAreasAndSwitchTheScale)
{
    CTestKChartPane* pPane = Open(FREQ_DAY);
    ASSERT_NE(pPane, nullptr);
    // 9242 leaves the main chart alone and 9244 adds slots 0 and 1. 9250 shows six sub-charts, so
    // the count is not simply the distance from 9242, which would be eight.
    const struct {
        UINT nID;
        int nShown;
    } cases[] = {{9242, 0}, {9244, 2}, {9250, 6}};
    for (const auto& c : cases) {
        // Starts each pass with "no main chart", so that type 1 afterwards proves the command
        // brought the main chart back.
        pPane->m_data.SetChartTypeAll(5);
        ASSERT_TRUE(pPane->OnToolCommand(c.nID));
        EXPECT_EQ(pPane->m_data.GetChartTypeOf(FREQ_DAY), 1) << c.nID;
        EXPECT_EQ(pPane->m_data.GetSelectedArea(), 0) << c.nID;
        for (int nSlot = 0; nSlot <= CKChartModeData::EXTRA_SLOT; ++nSlot)
            EXPECT_EQ(pPane->m_data.IsSubChartShown(FREQ_DAY, nSlot) != 0, nSlot < c.nShown) << c.nID << " " << nSlot;
    }
    // The number just below the range is not a page command and must be reported as not handled.
    EXPECT_FALSE(pPane->OnToolCommand(9241));
    const int nCoord = pPane->m_data.GetCurrentCoord();
    ASSERT_TRUE(pPane->OnToolCommand(9251));
    // Scale 1 changes to 2 and anything else to 1. The chart object must follow at once: its scale
    // is logarithmic exactly when the old value was 1.
    EXPECT_EQ(pPane->m_data.GetCurrentCoord(), nCoord == 1 ? 2 : 1);
    EXPECT_EQ(dynamic_cast<CTAChartWnd*>(pPane->GetChartWnd())->GetTAObj()->IsLogScale(), nCoord == 1);
}

// Adjusted bars switch by the frequency; a minute chart has none.
TEST_F(KChartPaneWndTest, AdjustedBarsSwitchByTheFrequency)
{
    CTestKChartPane* pPane = Open(FREQ_DAY);
    ASSERT_NE(pPane, nullptr);
    // The command that must be posted for each current frequency; 0 stands for no command at all.
    const struct {
        int nFreq;
        UINT nPosted;
    } cases[] = {{FREQ_DAY, 8613}, {FREQ_MONTH, 8615}, {FREQ_ADJ_WEEK, 8611}, {FREQ_MIN1, 0}};
    for (const auto& c : cases) {
        // Sets the frequency in the settings only, which also undoes whatever the command posted
        // in the previous pass changed.
        pPane->m_data.SetFreq(c.nFreq);
        CMessageSpy spy(pPane->GetSafeHwnd());
        CToggleAdjustedCommand().Execute(pPane);
        // The switch is posted, not sent, so it reaches the pane only when the queue is pumped.
        PumpUntilIdle();
        UINT nPosted = 0;
        for (const CSpiedMessage& message : spy.Messages())
            nPosted = message.message == WM_COMMAND ? static_cast<UINT>(LOWORD(message.wParam)) : nPosted;
        EXPECT_EQ(nPosted, c.nPosted) << c.nFreq;
    }
}

// The selected sub-chart is hidden; the last area, or the last beside the
// news slot, stays with a message.
TEST_F(KChartPaneWndTest, RemovingASubChartKeepsTheLastArea)
{
    CTestKChartPane* pPane = Open(FREQ_DAY);
    ASSERT_NE(pPane, nullptr);
    zultest::InstallAppWindowCalls();
    std::vector<CString> boxes;
    // Answers message boxes with OK and keeps their texts, so that no real box waits for a user.
    // The lambda refers to the local `boxes` and therefore has to be taken out before the test
    // ends.
    ZulSetModalResponder([&](const CModalRequest& request, INT_PTR* result) {
        boxes.push_back(request.text);
        *result = IDOK;
        return true;
    });
    // Hides every slot before showing the listed ones, so the result does not depend on the pane's
    // defaults or on the step before.
    auto show = [&](std::initializer_list<int> slots) {
        for (int nSlot = 0; nSlot <= CKChartModeData::EXTRA_SLOT; ++nSlot)
            pPane->m_data.GetSubChartParam(FREQ_DAY, nSlot)->SetShown(FALSE);
        for (const int nSlot : slots)
            pPane->m_data.GetSubChartParam(FREQ_DAY, nSlot)->SetShown(TRUE);
    };
    show({0, 2});
    pPane->m_data.SetSelectedArea(2);
    CRemoveSubChartCommand().Execute(pPane);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(pPane->m_data.IsSubChartShown(FREQ_DAY, 0));
    EXPECT_FALSE(pPane->m_data.IsSubChartShown(FREQ_DAY, 2));

    // Only the main chart and the news slot are left and the main chart is selected. Removing it
    // must be refused with exactly one message, leaving the slot and chart type 1 as they were.
    show({CKChartModeData::EXTRA_SLOT});
    pPane->m_data.SetSelectedArea(0);
    CRemoveSubChartCommand().Execute(pPane);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(pPane->m_data.IsExtraSubChartShown(FREQ_DAY));
    EXPECT_EQ(pPane->m_data.GetChartTypeOf(FREQ_DAY), 1);
    ZulSetModalResponder(nullptr);
    muSetWindowCalls(NULL);
}

// The chart's keys scroll by a bar or by a screen and step the selected area;
// in scheme 0 the pane's own tables see every key as well.
TEST_F(KChartPaneWndTest, ChartKeysScrollAndSelect)
{
    CTestKChartPane* pPane = Open(FREQ_DAY);
    ASSERT_NE(pPane, nullptr);
    auto* pChart = dynamic_cast<CTAChartWnd*>(pPane->GetChartWnd());
    ASSERT_NE(pChart, nullptr);
    const int nEnd = pChart->GetLastBar();
    // A page moves one bar less than is visible, so that one bar stays on screen: with 50 visible
    // bars it moves 49.
    const int nScreen = pChart->GetVisibleBars() - 1;
    // There must be room for a full page back, otherwise the start of the data would cut the
    // scroll short and the expected index would be wrong.
    ASSERT_GT(pChart->GetTotalSlots(), 2 * nScreen);
    // The keys build on each other: right undoes left, and page down undoes page up, which brings
    // the window back to the end.
    const struct {
        UINT nKey;
        int nLast;
    } cases[] = {{VK_LEFT, nEnd - 1}, {VK_RIGHT, nEnd}, {VK_PRIOR, nEnd - nScreen}, {VK_NEXT, nEnd}};
    for (const auto& c : cases) {
        EXPECT_FALSE(pChart->OnHotKey(c.nKey, 1, 0)) << c.nKey;
        EXPECT_EQ(pChart->GetLastBar(), c.nLast) << c.nKey;
    }
    const int nSelected = pPane->m_data.GetSelectedArea();
    EXPECT_FALSE(pChart->OnHotKey(VK_RETURN, 1, 0));
    // The selection wraps from the last area to the first, hence the remainder by the area count.
    EXPECT_EQ(pPane->m_data.GetSelectedArea(), (nSelected + 1) % pChart->GetAreaCount());
    EXPECT_FALSE(pChart->OnHotKey(VK_F1, 1, 0));
}

// Rotation steps to the next list symbol every cycle, not while the pane's
// timers are paused, and stops when the settings turn it off.
TEST_F(KChartPaneWndTest, RotationStepsThroughTheListEveryCycle)
{
    // The clock counts microseconds and is moved by the test, so the cycles need no real waiting.
    // The `LL` keeps the product 1.7 * 10^15 from overflowing an int.
    CProcessClock::SetWall(1'700'000'000LL * 1'000'000);
    CTestKChartPane* pPane = Open(FREQ_DAY);
    ASSERT_NE(pPane, nullptr);
    pPane->SetTimerPaused(FALSE);
    CMessageSpy spy(pPane->GetSafeHwnd());
    // Counts all step commands since the spy was set. It is not cleared in between, so each
    // expected value includes the earlier steps.
    auto Steps = [&] {
        int n = 0;
        for (const CSpiedMessage& m : spy.Messages())
            n += m.message == WM_COMMAND && LOWORD(m.wParam) == 6205 ? 1 : 0;
        return n;
    };
    // Moving the clock alone runs nothing; the pump afterwards lets timers that have become due
    // send their messages.
    auto Wait = [&](LONGLONG micros) {
        CProcessClock::Advance(micros);
        PumpUntilIdle();
    };
    CKChartModeData rotating(pPane->m_data);
    rotating.SetSymbolRotate(1);
    // The cycle is in seconds: 2.9 s bring no step, and 0.2 s more pass the 3 s mark and bring
    // one.
    rotating.SetSymbolCycleTime(3);
    pPane->ApplyKChartSettings(&pPane->m_data, &rotating);
    EXPECT_EQ(pPane->m_data.GetSymbolRotate(), 1);
    Wait(2'900'000);
    EXPECT_EQ(Steps(), 0);
    Wait(200'000);
    EXPECT_EQ(Steps(), 1);
    pPane->SetTimerPaused(TRUE);
    Wait(3'000'000);
    EXPECT_EQ(Steps(), 1);
    pPane->SetTimerPaused(FALSE);
    // After the pause a full cycle brings exactly one step; the 3 s spent paused are not made up
    // for.
    Wait(3'000'000);
    EXPECT_EQ(Steps(), 2);

    CKChartModeData still(pPane->m_data);
    still.SetSymbolRotate(0);
    pPane->ApplyKChartSettings(&pPane->m_data, &still);
    // Three cycles' worth of time, in which a timer still running would have stepped again.
    Wait(9'000'000);
    EXPECT_EQ(Steps(), 2);

    // A cycle of no time does not step at every timer tick.
    CKChartModeData instant(pPane->m_data);
    instant.SetSymbolRotate(1);
    instant.SetSymbolCycleTime(0);
    pPane->ApplyKChartSettings(&pPane->m_data, &instant);
    Wait(1'000'000);
    EXPECT_EQ(Steps(), 2);
}

// The compare symbol starts as the quote server's benchmark of the symbol.
TEST_F(KChartPaneWndTest, TheCompareSymbolStartsAsTheSymbolsBenchmark)
{
    struct Case {
        const char* pszSymbol;
        const char* pszCompare;
    } cases[] = {{"6488.TW", "OTC.TW"}, {"2330.TW", "TSE.TW"}};
    for (const Case& c : cases) {
        CKChartModeData data;
        data.CheckSymbol(c.pszSymbol, TRUE, FALSE);
        data.Validate();
        // Emptied first, so that the benchmark found afterwards can only come from
        // `SyncCompareSymbol`.
        data.SetCompareSymbolAll("");
        EXPECT_TRUE(data.SyncCompareSymbol());
        for (const int nFreq : {FREQ_MIN1, FREQ_DAY, FREQ_YEAR})
            EXPECT_STREQ(data.GetMainChartParam(nFreq)->GetCompareSymbol(), c.pszCompare) << c.pszSymbol;
    }
}

// A handed symbol (0x601) and a forced one (0x608): the forced one takes a
// locked symbol and the one already shown anew; both hand it to the item's
// drawing tools.
TEST_F(KChartPaneWndTest, AForcedSymbolTakesALockedAndTheShownSymbol)
{
    CTestKChartPane* pPane = Open(FREQ_DAY);
    ASSERT_NE(pPane, nullptr);
    // The rows run on one pane and build on each other, starting from 2330.TW. A lock stops the
    // plain message but not the forced one, the shown symbol in other letters is no change, and an
    // empty forced symbol is ignored.
    const struct {
        UINT nMessage;
        BOOL bLocked;
        const char* pszSymbol;
        const char* pszShown;
        BOOL bToolsTaken;
    } cases[] = {
        {WM_PANE_SYMBOL, TRUE, "2317.TW", "2330.TW", FALSE},
        {WM_KCHART_FORCE_SYMBOL, TRUE, "2317.TW", "2317.TW", TRUE},
        {WM_PANE_SYMBOL, FALSE, "2317.tw", "2317.TW", FALSE},
        {WM_KCHART_FORCE_SYMBOL, FALSE, "2317.TW", "2317.TW", TRUE},
        {WM_KCHART_FORCE_SYMBOL, FALSE, "", "2317.TW", FALSE},
        {WM_PANE_SYMBOL, FALSE, "2454.TW", "2454.TW", TRUE},
    };
    for (const auto& c : cases) {
        pPane->m_data.SetLockSymbol(c.bLocked ? 1 : 0);
        // Emptied before each message, so that a symbol found afterwards was handed over by this
        // message and not by an earlier row.
        pPane->m_item.SetToolSymbol("");
        EXPECT_EQ(pPane->SendMessage(c.nMessage, reinterpret_cast<WPARAM>(c.pszSymbol), 0), 0) << c.pszSymbol;
        CString strID;
        ASSERT_NE(pPane->GetStockKey(), nullptr);
        pPane->GetStockKey()->GetID(strID, 0);
        EXPECT_EQ(std::string(strID), c.pszShown) << c.nMessage << " " << c.pszSymbol;
        EXPECT_EQ(!pPane->m_item.GetToolSymbol().IsEmpty(), c.bToolsTaken) << c.nMessage << " " << c.pszSymbol;
    }
}

// Another watch list: a group pair is refused, an empty list is stored but
// answers 0, a list the hub cannot make leaves the old one to step through.
TEST_F(KChartPaneWndTest, AWatchListChangeKeepsTheSymbolAndAListThatFails)
{
    GiveTheHubItsWindow();
    CTestKChartPane* pPane = Open(FREQ_DAY);
    ASSERT_NE(pPane, nullptr);
    CListID pair(3, "A,B");
    EXPECT_EQ(pPane->SendMessage(WM_PANE_LIST, reinterpret_cast<WPARAM>(&pair), 0), 0);
    // The refusal shows in the stored list as well as in the answer, as type 3 must not have been
    // taken over.
    EXPECT_NE(pPane->m_data.GetListID(1)->GetType(), 3);
    CListID listed(5, "2317.TW,2454.TW");
    EXPECT_EQ(pPane->SendMessage(WM_PANE_LIST, reinterpret_cast<WPARAM>(&listed), 0), 1);
    EXPECT_EQ(pPane->GetFirstListSymbol(), "2317.TW");
    // The new list does not contain the shown symbol, and the pane keeps it all the same.
    EXPECT_EQ(std::string(pPane->m_data.GetSymbol()), "2330.TW");
    CListID unknown(7, "X");
    // The answer is 1 although the list cannot be made, so it does not tell whether stepping uses
    // the new list; the first symbol does.
    EXPECT_EQ(pPane->SendMessage(WM_PANE_LIST, reinterpret_cast<WPARAM>(&unknown), 0), 1);
    EXPECT_EQ(pPane->GetFirstListSymbol(), "2317.TW");
    CListID empty(5, "");
    EXPECT_EQ(pPane->SendMessage(WM_PANE_LIST, reinterpret_cast<WPARAM>(&empty), 0), 0);
    EXPECT_EQ(pPane->m_data.GetListID(1)->GetType(), 5);
    EXPECT_TRUE(pPane->m_data.GetListID(1)->GetID().IsEmpty());
}

// Stepping wraps at both ends, and a symbol missing from the list steps to
// its first.
TEST_F(KChartPaneWndTest, SteppingTheListWrapsAndStartsAtTheFirst)
{
    GiveTheHubItsWindow();
    CTestKChartPane* pPane = Open(FREQ_DAY);
    ASSERT_NE(pPane, nullptr);
    CListID listed(5, "2317.TW,2454.TW,2330.TW");
    ASSERT_EQ(pPane->SendMessage(WM_PANE_LIST, reinterpret_cast<WPARAM>(&listed), 0), 1);
    // Command 6205 steps forward and 6204 back. In the list 2317, 2454, 2330 forward from the last
    // gives 2317 and back from the first gives 2330; 1101.TW is not listed and gives 2317 either
    // way.
    const struct {
        UINT nID;
        const char* pszFrom;
        const char* pszTo;
    } cases[] = {{6205, "2330.TW", "2317.TW"}, {6204, "2317.TW", "2330.TW"}, {6204, "1101.TW", "2317.TW"},
        {6205, "1101.TW", "2317.TW"}, {6205, "2317.TW", "2454.TW"}};
    for (const auto& c : cases) {
        pPane->m_data.CheckSymbol(c.pszFrom, TRUE, FALSE);
        // `CheckSymbol` changes only the settings, so the stock key has to be brought to the
        // starting symbol before the step.
        pPane->ResubscribeStock();
        EXPECT_TRUE(pPane->StepSymbolList(c.nID)) << c.pszFrom;
        EXPECT_EQ(std::string(pPane->m_data.GetSymbol()), c.pszTo) << c.nID << " " << c.pszFrom;
        CString strID;
        pPane->GetStockKey()->GetID(strID, 0);
        EXPECT_EQ(std::string(strID), c.pszTo);
    }
    // A lock stops the stepping too, and the call reports that it did nothing.
    pPane->m_data.SetLockSymbol(1);
    EXPECT_FALSE(pPane->StepSymbolList(6205));
}

// Drawing tools of pages saved in format 105 carry the old frequency numbers.
TEST(KChartPaneToolDataTest, OldFrequencyNumbersAreRenumberedOncePerSymbol)
{
    // The records differ only in their frequency, so a result can be traced to its tool by its
    // place in the list.
    auto tool = [](int nFreq) {
        CToolRecord rec;
        rec.nToolID = 3;
        rec.strSubChart = "2";
        rec.nFrequency = nFreq;
        return rec;
    };
    CString strText;
    strText = IModuleMgr::MergeToolData("2330.TW", strText, IModuleMgr::FormatToolList({tool(2), tool(12), tool(13)}));
    strText = IModuleMgr::MergeToolData("2317.TW", strText, IModuleMgr::FormatToolList({tool(3), tool(0)}));
    // The key of 2330.TW is appended a second time, so its tools would be renumbered twice if each
    // key found in the text started a pass.
    const CString strNew = CKChartPaneWnd::RenumberToolFrequencies(strText + "[2330.TW]");
    // The new numbers overlap the old ones, which exposes a second pass: 2 becomes 12, but 12
    // becomes 11, so tool 2 would end as 11. In the same way 3 becomes 2, while 0 stays 0.
    const struct {
        const char* pszKey;
        std::vector<int> freqs;
    } cases[] = {{"2330.TW", {12, 11, 0}}, {"2317.TW", {2, 0}}};
    for (const auto& c : cases) {
        std::vector<CToolRecord> tools;
        IModuleMgr::ParseToolData(c.pszKey, strNew, tools);
        std::vector<int> freqs;
        for (const CToolRecord& rec : tools)
            freqs.push_back(rec.nFrequency);
        EXPECT_EQ(freqs, c.freqs) << c.pszKey;
    }
    // An opening bracket without an end is no key; the text comes back unchanged and the search
    // must still finish.
    EXPECT_EQ(CKChartPaneWnd::RenumberToolFrequencies("no keys ["), "no keys [");
}

// The login server's setting kinds 4 and 26: an outdated list is made anew,
// and the pane lays itself out again.
TEST_F(KChartPaneWndTest, LoginSettingKindsRebuildTheListAndTheLayout)
{
    GiveTheHubItsWindow();
    CTestKChartPane* pPane = Open(FREQ_DAY);
    ASSERT_NE(pPane, nullptr);
    CListID listed(5, "2317.TW,2454.TW");
    ASSERT_EQ(pPane->SendMessage(WM_PANE_LIST, reinterpret_cast<WPARAM>(&listed), 0), 1);
    BYTE record[MUS_NOTIFY_RECORD_SIZE] = {};
    auto sendKind = [&](int nKind) {
        std::memcpy(record + MUS_NOTIFY_CMD_CODE_OFFSET, &nKind, sizeof(nKind));
        pPane->SendMessage(WM_ZUL_LOGINNOTIFY, MUS_NOTIFY_COMMAND, reinterpret_cast<LPARAM>(record));
    };
    sendKind(4);
    // The list made anew must hold the same symbols, so stepping still starts at the first one.
    EXPECT_EQ(pPane->GetFirstListSymbol(), "2317.TW");
    CWnd* pChart = pPane->GetChartWnd();
    // Squeezes the chart to 10 by 10 pixels, so that a width over 100 afterwards can only come
    // from a new layout.
    pChart->MoveWindow(0, 0, 10, 10);
    sendKind(26);
    CRect rcChart;
    pChart->GetWindowRect(&rcChart);
    EXPECT_GT(rcChart.Width(), 100);
}

// The chart-type command with the inspection tool current: the tool works on
// in the new chart window and follows it back.
TEST_F(KChartPaneWndTest, TheInspectionToolFollowsTheChartTypeCommand)
{
    ASSERT_NE(MakeMainFrameTheParent(m_hParent, FALSE), nullptr);
    CTestKChartPane* pPane = Open(FREQ_DAY);
    ASSERT_NE(pPane, nullptr);
    CToolMgr* pTools = CPaneWnd::GetToolMgrOf(pPane);
    ASSERT_NE(pTools, nullptr);
    // The tool is made current before it is given the chart window, so it is already at work when
    // the first command replaces that window.
    pTools->SetCurrentTool(13);
    pTools->SetToolWnd(pPane->GetChartWnd(), TRUE);
    // The first command changes to another kind of chart and the second goes back, and each must
    // make a new window that the tool manager knows.
    for (const UINT nID : {8624u, 8620u}) {
        CWnd* pOld = pPane->GetChartWnd();
        pPane->SendMessage(WM_COMMAND, nID);
        ASSERT_NE(pPane->GetChartWnd(), pOld) << nID;
        EXPECT_TRUE(pTools->IsToolWnd(pPane->GetChartWnd())) << nID;
        EXPECT_EQ(pTools->GetCurrentToolID(), 13);
    }
}

// Settings that name a symbol the quote hub does not know keep the shown one.
TEST_F(KChartPaneWndTest, EditedSettingsKeepTheSymbolForAnUnknownOne)
{
    CTestKChartPane* pPane = Open(FREQ_DAY);
    ASSERT_NE(pPane, nullptr);
    // The unknown symbol comes first and the known one second, so the final checks also show that
    // the pane still accepts a symbol after one it could not use.
    for (const char* pszSymbol : {"NOSUCH.XX", "2317.TW"}) {
        CKChartModeData copy;
        copy.CopyFrom(&pPane->m_data);
        copy.CheckSymbol(pszSymbol, TRUE, FALSE);
        EXPECT_TRUE(pPane->ApplyKChartSettings(&pPane->m_data, &copy));
    }
    EXPECT_EQ(std::string(pPane->m_data.GetSymbol()), "2317.TW");
    CString strID;
    pPane->GetStockKey()->GetID(strID, 0);
    EXPECT_EQ(std::string(strID), "2317.TW");
}

// A refresh asks for the symbol's data again and rebuilds the live bars from it.
TEST_F(KChartPaneWndTest, ARefreshRebuildsTheLiveBars)
{
    CTestKChartPane* pPane = Open(FREQ_DAY);
    ASSERT_NE(pPane, nullptr);
    CStockKey* pKey = pPane->GetStockKey();
    ASSERT_NE(pKey, nullptr);
    // Clears the bars, so that values left from opening the pane cannot pass for rebuilt ones.
    std::memset(pPane->GetQuoteBars(), 0, sizeof(MUHistData) * KCHART_BAR_COUNT);
    EXPECT_EQ(pPane->SendMessage(WM_MU_REFRESH), 0);
    // The bars are checked only after the queue has run, which gives the data asked for time to
    // arrive.
    PumpUntilIdle();
    EXPECT_EQ(pPane->GetQuoteBars()[2].lClose, pKey->GetField(48));
    EXPECT_GT(pPane->GetQuoteBars()[1].lDate, 0);
}
