// The alert inspection pane over the symbol alert manager: what it lists,
// how it pages, where it opens and what it tells the manager.
#include "tools/AlertTextPane.h"

#include "base/FontMgr2.h"
#include "base/FontRef.h"
#include "outside/muKWSymbolAlertMgr/KWSymbolAlertWatch.h"
#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"
#include "tests/frame/MainFrameFixture.h"
#include "platform/test/desktop/PlainWindow.h"
#include "tests/outside/muKWSymbolAlertMgr/AlertedSymbols.h"
#include "tools/AlertExamineFrame.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class AlertTextPaneTest : public CMainFrameFixture {
protected:
    void SetUp() override
    {
        FiniKWSymbolAlertMgr();
        m_data.m_symbols = {"2330.TW"};
        // The manager only keeps the application service.
        ASSERT_TRUE(InitKWSymbolAlertMgr(&m_data, reinterpret_cast<IKWApp*>(&m_data)));
        CMainFrameFixture::SetUp();
        ASSERT_NE(Pane(), nullptr);
    }
    void TearDown() override
    {
        CMainFrameFixture::TearDown();
        FiniKWSymbolAlertMgr();
    }
    CAlertTextPane* Pane() { return m_pFrame->GetAlertInspector(); }
    CKWSymbolAlertWatch* Manager() { return static_cast<CKWSymbolAlertWatch*>(GetIKWSymbolAlertMgr()); }
    // n alerts of 2330.TW, the newest at 09:05:07, one a second before.
    void Fire(int n)
    {
        const int nNewest = 9 * 3600 + 5 * 60 + 7;
        for (int i = n - 1; i >= 0; --i) {
            CString strText;
            strText.Format("alert %d", n - i);
            const int s = nNewest - i;
            m_data.Fire("2330.TW", s / 3600 * 10000 + s / 60 % 60 * 100 + s % 60, strText);
        }
    }
    void Open(const POINT& pt = {100, 100})
    {
        Pane()->SetSymbol("2330.TW");
        Pane()->MoveTo(&pt);
        Pane()->Show(TRUE);
        PumpUntilIdle();
    }
    std::vector<CString> Numbers()
    {
        std::vector<CString> numbers;
        for (int i = 0; i < Pane()->GetList().GetCount(); ++i)
            numbers.push_back(Pane()->GetList().GetAlert(i)->strNumber);
        return numbers;
    }
    CString TopNumber() { return Numbers().empty() ? CString() : Numbers().front(); }
    int Scroll(UINT nCode, int nPos = 0)
    {
        Pane()->SendMessage(WM_VSCROLL, MAKEWPARAM(nCode, nPos),
            reinterpret_cast<LPARAM>(Pane()->GetScrollBar().GetSafeHwnd()));
        return Pane()->GetScrollBar().GetScrollPos();
    }
    BOOL ScrollShown() { return Pane()->GetScrollBar().IsWindowVisible(); }

    CAlertedSymbols m_data;
};

TEST_F(AlertTextPaneTest, TheListHoldsAPageOfTheSymbolsAlertsNewestFirst)
{
    m_data.Fire("2317.TW", 90000, "other");
    Fire(3);
    Open();
    EXPECT_TRUE(Pane()->GetFrame()->IsWindowVisible());
    EXPECT_EQ(Numbers(), (std::vector<CString>{"3", "2", "1"}));
    const CAlertListItem* pNewest = Pane()->GetList().GetAlert(0);
    ASSERT_NE(pNewest, nullptr);
    EXPECT_STREQ(pNewest->strTime, " 09:05:07");
    EXPECT_STREQ(pNewest->strText, "alert 3");
    EXPECT_STREQ(pNewest->strText2, "src");
    EXPECT_STREQ(Pane()->GetList().GetAlert(2)->strTime, " 09:05:05");
    EXPECT_FALSE(ScrollShown()) << "three fit";
    EXPECT_NE(Pane()->GetTitle().Find("2330"), -1);
    Pane()->UpdateWindow();
    SaveWindowPng(Pane()->GetFrame()->GetSafeHwnd(), "tools/alert-inspector");
    EXPECT_EQ(Pane()->GetList().GetAlert(3), nullptr);
}

// The frame's shown flag follows the pane being put up for a mark, and the
// main window's hiding clears it.
TEST_F(AlertTextPaneTest, TheFrameIsMarkedShownWhileThePaneIsUp)
{
    auto* pInspectFrame = dynamic_cast<CAlertInspectFrame*>(Pane()->GetFrame());
    ASSERT_NE(pInspectFrame, nullptr);
    EXPECT_FALSE(pInspectFrame->IsShown());
    Open();
    EXPECT_TRUE(pInspectFrame->IsShown());
    m_pFrame->HideAlertInspector();
    EXPECT_FALSE(pInspectFrame->IsShown());
    EXPECT_FALSE(Pane()->GetFrame()->IsWindowVisible());
}

TEST_F(AlertTextPaneTest, NoAlertsLeaveTheListEmptyTheScrollBarCollapsedAndTheNumberColumnFiveZerosWide)
{
    Open();
    EXPECT_EQ(Pane()->GetList().GetCount(), 0);
    EXPECT_FALSE(ScrollShown());
    CRect rcBar;
    Pane()->GetScrollBar().GetWindowRect(&rcBar);
    EXPECT_TRUE(rcBar.IsRectEmpty());
    Pane()->Invalidate();
    Pane()->UpdateWindow();
    CFontRef* pFont = NULL;
    ASSERT_TRUE(GetFontMgr2()->GetDefaultFontRef(Pane()->GetFontSize(), &pFont));
    CClientDC dc(Pane());
    CFont* pOld = dc.SelectObject(pFont->GetFont());
    CRect rc;
    dc.DrawText("00000", &rc, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    dc.SelectObject(pOld);
    EXPECT_EQ(Pane()->GetList().GetColumns()[0].Width(), rc.Width());
}

// 40 alerts, 9 rows to a page of 200 pixels: the scroll bar pages through
// them, and the position never passes the last page.
TEST_F(AlertTextPaneTest, TheFlatScrollBarPagesThroughMoreAlertsThanFit)
{
    Fire(40);
    Open();
    ASSERT_TRUE(ScrollShown());
    const int nPage = Pane()->GetPageSize();
    ASSERT_EQ(nPage, Pane()->RowsFor(200));
    ASSERT_GT(nPage, 2);
    EXPECT_EQ(Pane()->GetList().GetCount(), nPage);
    EXPECT_STREQ(TopNumber(), "40");
    const int nLast = 40 - nPage;
    const struct {
        UINT nCode;
        int nPos;
        int nExpectedPos;
        int nFirst;
    } steps[] = {
        {SB_LINEUP, 0, 0, 0},
        {SB_LINEDOWN, 0, 1, 1},
        {SB_PAGEDOWN, 0, 1 + nPage, 1 + nPage},
        {SB_THUMBTRACK, 35, nLast, nLast},
        {SB_LINEDOWN, 0, nLast, nLast},
        {SB_PAGEUP, 0, nLast - nPage, nLast - nPage},
        {SB_THUMBPOSITION, 3, 3, 3},
        {SB_PAGEUP, 0, 0, 0},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(Scroll(step.nCode, step.nPos), step.nExpectedPos) << step.nCode << " " << step.nPos;
        CString strTop;
        strTop.Format("%d", 40 - step.nFirst);
        EXPECT_STREQ(TopNumber(), strTop) << step.nCode << " " << step.nPos;
        EXPECT_EQ(Pane()->GetList().GetCount(), nPage);
    }
    Scroll(SB_THUMBTRACK, 39);
    Pane()->UpdateWindow();
    SaveWindowPng(Pane()->GetFrame()->GetSafeHwnd(), "tools/alert-inspector-scrolled");

    // Taller, the pane fetches again from the newest with a larger page.
    const CSize size = Pane()->CalcDynamicLayout(400, LM_HORZ | LM_LENGTHY);
    EXPECT_EQ(size, CSize(300, 400));
    EXPECT_GT(Pane()->GetPageSize(), nPage);
    EXPECT_EQ(Pane()->GetList().GetCount(), Pane()->GetPageSize());
    EXPECT_STREQ(TopNumber(), "40");
}

TEST_F(AlertTextPaneTest, HidingStopsTheSinkAndForgetsTheSymbol)
{
    Fire(3);
    const CRect rcMark(10, 10, 20, 20);
    CSymbolAlertMark mark;
    mark.m_strID = "2330.TW";
    mark.m_rect = rcMark;
    ASSERT_TRUE(Manager()->RegisterMarks(m_hWndFrame, {mark}, 0, Pane(), NULL));
    ASSERT_TRUE(Manager()->OnMarkMouse(1, m_hWndFrame, CPoint(15, 15), 0));
    PumpUntilIdle();
    EXPECT_EQ(Manager()->GetShownSink(), Pane());
    EXPECT_STREQ(Pane()->GetSymbol(), "2330.TW");
    EXPECT_EQ(Pane()->GetList().GetCount(), 3);

    // A click on the frame's close box hides the pane.
    CRect rcFrame;
    Pane()->GetFrame()->GetWindowRect(&rcFrame);
    POINT ptClose = {-1, -1};
    for (int x = rcFrame.right - 1; x > rcFrame.left && ptClose.x < 0; --x)
        for (int y = rcFrame.top; y < rcFrame.top + 30 && ptClose.x < 0; ++y)
            if (Pane()->GetFrame()->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE)
                ptClose = {x - 2, y + 2};
    ASSERT_GE(ptClose.x, 0);
    MoveMouseOnScreen(ptClose);
    ButtonOnScreen(WM_LBUTTONDOWN, ptClose);
    ButtonOnScreen(WM_LBUTTONUP, ptClose);
    PumpUntilIdle();
    EXPECT_FALSE(Pane()->IsWindowVisible());
    EXPECT_EQ(Manager()->GetShownSink(), nullptr);
    EXPECT_TRUE(Pane()->GetSymbol().IsEmpty());
    EXPECT_TRUE(Pane()->GetTitle().IsEmpty());
    EXPECT_EQ(Pane()->GetList().GetCount(), 0);
    EXPECT_EQ(Manager()->GetAlertCount(Pane()), 0) << "the symbol must be named again";
}

TEST_F(AlertTextPaneTest, AGonePaneIsNeverCalledByTheManager)
{
    Fire(1);
    HWND hMarked = zultest::CreatePlainWindow();
    ASSERT_NE(hMarked, nullptr);
    CSymbolAlertMark mark;
    mark.m_strID = "2330.TW";
    mark.m_rect = CRect(10, 10, 20, 20);
    ASSERT_TRUE(Manager()->RegisterMarks(hMarked, {mark}, 0, Pane(), NULL));
    // The main window deletes its pane with itself.
    m_pFrame->DestroyWindow();
    PumpUntilIdle();
    EXPECT_TRUE(Manager()->OnMarkMouse(1, hMarked, CPoint(15, 15), 0));
    EXPECT_EQ(Manager()->GetShownSink(), nullptr);
    ::DestroyWindow(hMarked);
}

TEST_F(AlertTextPaneTest, NearTheMonitorsRightAndBottomEdgesThePaneOpensToTheLeftAndAbove)
{
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    CRect rcMain;
    m_pFrame->GetWindowRect(&rcMain);
    ASSERT_TRUE(::GetMonitorInfo(::MonitorFromRect(&rcMain, MONITOR_DEFAULTTONULL), &info));
    const CRect rcMonitor(info.rcMonitor);
    const struct {
        CPoint pt;
        CPoint expected;
    } cases[] = {
        {{100, 100}, {100, 100}},
        {{rcMonitor.right - 10, 100}, {rcMonitor.right - 310, 100}},
        {{100, rcMonitor.bottom - 10}, {100, rcMonitor.bottom - 226}},
        {{rcMonitor.right - 10, rcMonitor.bottom - 10}, {rcMonitor.right - 310, rcMonitor.bottom - 226}},
    };
    for (const auto& c : cases) {
        const POINT pt = c.pt;
        Pane()->MoveTo(&pt);
        CRect rc;
        Pane()->GetFrame()->GetWindowRect(&rc);
        EXPECT_EQ(rc.TopLeft(), c.expected) << c.pt.x << "," << c.pt.y;
    }
}

} // namespace
