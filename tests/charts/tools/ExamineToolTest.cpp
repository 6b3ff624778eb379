/*
 * Drives the inspector tool over a small test chart whose grid is simple enough to work out pixels
 * by hand. The fixture puts such a chart into the main window and points it at the page's active
 * pane; tests then make the inspector current in the frame's tool manager and attach the chart
 * before moving the line. Input goes in through chart moves, relayed mouse messages or keys.
 * Results are read back from window pixels, from the rows of the frame's inspector pane and from
 * counters the chart keeps. The manager is shared by the charts of a test, so who holds the tool
 * matters to what gets drawn.
 */
#include "base/ColorSet.h"
#include "base/FontMgr2.h"
#include "charts/ToolPoint.h"
#include "charts/tools/ExamineTool.h"
#include "charts/tools/ModifyTool.h"
#include "charts/tools/ToolArea.h"
#include "charts/tools/ToolMgr.h"
#include "charts/tools/ToolPaneBase.h"
#include "platform/user/WindowTable.h"
#include "tests/frame/ActivePagePane.h"
#include "tests/frame/MainFrameFixture.h"
#include "tools/TextPane.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The id under which the manager keeps the inspector; id 0 is the modify tool.
const int kInspector = 13;
const COLORREF kBack = RGB(0, 0, 0);

// A chart of one sub-chart "main" over the whole client area: data index i
// sits at x = 10 + 10 i, a value v at y = v, for indexes 0 to 9 and values
// 0 to 99. Its inspector rows name the index and the value.
class CGridHost : public CToolPaneBase {
public:
    // The rectangle agrees with the window size in NewHost and with the scale below. Change one
    // and the pixel positions the tests expect no longer fit.
    BOOL GetChartRect(CRect* pRect, int) override
    {
        pRect->SetRect(0, 0, 120, 100);
        return TRUE;
    }
    int GetSubChartCount() override { return 1; }
    int GetDefaultSubChart() override { return 0; }
    BOOL GetSubChartName(int nSubChart, CString* pName) override
    {
        *pName = "main";
        return nSubChart == 0;
    }
    int FindSubChart(LPCSTR pszName, BOOL) override { return CString(pszName) == "main" ? 0 : -1; }
    // The scale is filled in even when the point misses, and pArea may be NULL. PtInRect leaves
    // out the right and bottom edges, so x = 119 hits and x = 120 gives -1.
    int HitTestSubChart(const POINT* pPt, CToolArea* pArea, BOOL) override
    {
        if (pArea != NULL)
            GetSubChartScale(0, pArea);
        return CRect(0, 0, 120, 100).PtInRect(*pPt) ? 0 : -1;
    }
    BOOL GetSubChartScale(int nSubChart, CToolArea* pArea) override
    {
        if (nSubChart != 0)
            return FALSE;
        pArea->m_rcArea.SetRect(0, 0, 120, 100);
        pArea->m_rcData = pArea->m_rcArea;
        pArea->m_bValid = TRUE;
        return TRUE;
    }
    // Each bar takes the ten pixels from its x on: x = 40 to 49 all give (40 - 10) / 10 = 3. The
    // result tests the pixel and not the index, because division truncates toward zero and x = 5
    // would otherwise pass as index 0. The point is filled in even when the result is FALSE.
    BOOL PixelToToolPoint(int nSubChart, const POINT* pPoint, CToolPoint* pTool) override
    {
        pTool->nDate = m_nDate;
        pTool->nTime = (pPoint->x - 10) / 10;
        pTool->nPos = pTool->nTime;
        pTool->dValue = pPoint->y;
        return nSubChart == 0 && pPoint->x >= 10 && pPoint->x < 110;
    }
    // Both the day and the index must fit, so a test that changes m_nDate makes points of the old
    // day unknown to the chart.
    BOOL FindToolPoint(int nSubChart, int nDate, int nIndex, double dValue, CToolPoint* pTool, BOOL* pExact) override
    {
        *pExact = TRUE;
        pTool->nDate = nDate;
        pTool->nTime = nIndex;
        pTool->nPos = nIndex;
        pTool->dValue = dValue;
        return nSubChart == 0 && nDate == m_nDate && nIndex >= 0 && nIndex < 10;
    }
    // Checks the value alone; the range of the index is left to FindToolPoint. Index 3 with value
    // 50 lands on (40, 50).
    BOOL ToolPointToPixel(int, const CToolPoint* pTool, POINT* pPoint) override
    {
        pPoint->x = 10 + 10 * pTool->nTime;
        pPoint->y = static_cast<int>(pTool->dValue);
        return pTool->dValue >= 0 && pTool->dValue < 100;
    }
    // The call itself succeeds for a point off the chart as well; whether the value was in range
    // is told through pInRange.
    BOOL ToolPointToPixelEx(int nSubChart, CPoint* pOut, CToolPoint* pPt, BOOL, int* pInRange) override
    {
        POINT pt = {0, 0};
        *pInRange = ToolPointToPixel(nSubChart, pPt, &pt);
        *pOut = pt;
        return TRUE;
    }
    // Here dx counts bars and dy counts value units, which equal pixels on this grid. Nothing is
    // clamped, so a step past the last bar gives an index the chart then refuses.
    BOOL MoveToolPoint(int, CToolPoint* pIn, CToolPoint* pOut, int dx, int dy, int* pNewSubChart, BOOL*, BOOL*) override
    {
        *pOut = *pIn;
        pOut->nTime += dx;
        pOut->nPos += dx;
        pOut->dValue += dy;
        *pNewSubChart = 0;
        return TRUE;
    }
    // Row text carries the point and the unit, such as "3/50k", so a test can tell which point and
    // which window the pane's rows came from. The caller's array must have room for m_nRows
    // entries.
    int GetInspectorRows(int, CToolPoint* pPt, CInspectItem* pRows) override
    {
        ++m_nRowAsks;
        for (int i = 0; i < m_nRows; ++i) {
            pRows[i].strLabel.Format("row%d", i);
            pRows[i].strValue.Format("%d/%.0f%s", pPt->nTime, pPt->dValue, static_cast<LPCSTR>(m_strUnit));
            pRows[i].strMark = m_strMark;
        }
        return m_nRows;
    }
    BOOL ShowFloatingInspector() override { return m_bFloating; }
    // Passes the point on to the base before recording it, so the normal handling still runs while
    // the tests can see which index arrived and how often.
    void SetInspectorPoint(int nSubChart, int nFrequency, int nDate, int nIndex, double dValue) override
    {
        CToolPaneBase::SetInspectorPoint(nSubChart, nFrequency, nDate, nIndex, dValue);
        m_nInspectedIndex = nIndex;
        ++m_nInspectorPoints;
    }
    CWnd* GetOwnerPane() override { return m_pOwnerPane; }
    // The chart itself is plain black.
    void Paint(CDC* pDC)
    {
        pDC->FillSolidRect(0, 0, 120, 100, kBack);
        DrawCurrentTool(pDC);
    }

    int m_nDate = 20240603;
    int m_nRows = 3;
    CString m_strUnit;
    CString m_strMark;
    BOOL m_bFloating = TRUE;
    int m_nInspectedIndex = -1;
    int m_nInspectorPoints = 0;
    int m_nRowAsks = 0;
    CWnd* m_pOwnerPane = nullptr;

protected:
    // The window frees itself when it is destroyed, so a host must come from new and its pointer
    // is dead after DestroyWindow.
    void PostNcDestroy() override { delete this; }
};

class ExamineToolTest : public CMainFrameFixture {
protected:
    // The pane is opened before the host is made, since NewHost hands m_pActivePane on to it. A
    // failed assertion here keeps the test body from running on null pointers.
    void SetUp() override
    {
        CMainFrameFixture::SetUp();
        m_pMgr = m_pFrame->GetToolMgr();
        ASSERT_NE(m_pMgr, nullptr);
        m_pActivePane = OpenActivePagePane(m_pFrame);
        ASSERT_NE(m_pActivePane, nullptr);
        m_pHost = NewHost();
        ASSERT_NE(m_pHost, nullptr);
    }
    // A host in the page's active pane.
    CGridHost* NewHost()
    {
        auto* pHost = new CGridHost;
        pHost->m_pOwnerPane = m_pActivePane;
        if (!pHost->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 120, 100), m_pFrame, 4711)) {
            delete pHost;
            return nullptr;
        }
        // Painted directly and not through a paint message, so the pixels are black by the time
        // NewHost returns.
        CClientDC dc(pHost);
        pHost->Paint(&dc);
        return pHost;
    }
    // The cast is unchecked and the pointer owns nothing; it relies on the manager holding on to
    // its tool.
    CInspectorTool* Inspector() { return static_cast<CInspectorTool*>(m_pMgr->GetTool(kInspector).get()); }
    COLORREF Line() const
    {
        CColorSet* pColors = m_pFrame->GetColorSet();
        // On screen the line is the XOR of the background and two set colours, which is why a
        // second drawing takes it away. The mask drops the top byte so that the value compares
        // with what At returns.
        return (kBack ^ pColors->GetColor(20) ^ pColors->GetColor(273)) & 0xFFFFFF;
    }
    COLORREF At(CWnd* pWnd, int x, int y) { return ZulWindowPixel(pWnd->GetSafeHwnd(), x, y) & 0xFFFFFF; }
    // The line's two arms, away from where they cross.
    bool LineAt(CWnd* pWnd, int x, int y) { return At(pWnd, x, y + 7) == Line() && At(pWnd, x + 7, y) == Line(); }
    // Plays the chart's two-step move: the first call takes the old line off, the second draws at
    // the new place. MoveTo(50, 3) puts the cross at x = 10 + 10 * 3 = 40, y = 50.
    void MoveTo(double dValue, int nIndex)
    {
        m_pHost->RepositionTool(TRUE, FALSE, dValue, m_pHost->m_nDate, nIndex);
        m_pHost->FinishToolOperation(TRUE, FALSE);
    }
    // The inspector current and attached to the host, which holds the focus.
    void Choose()
    {
        m_pHost->SetFocus();
        m_pMgr->SetCurrentTool(kInspector);
        m_pHost->AttachTool();
    }
    BOOL Mouse(UINT nMsg, int x, int y) { return m_pHost->RelayToolMouseMessage(nMsg, 0, x, y); }
    CTextPane* Pane() { return m_pFrame->GetInspectPane(); }
    // A pane without a frame counts as hidden, and the frame is checked for NULL before it is
    // asked.
    BOOL PaneShown()
    {
        return Pane()->IsWindowVisible() && Pane()->GetFrame() != NULL && Pane()->GetFrame()->IsWindowVisible();
    }
    // An empty pane gives an empty string, so a missing row shows up as a failed comparison and
    // not as a read past the end.
    CString FirstValue() { return Pane()->GetRows().empty() ? CString() : Pane()->GetRows()[0].strValue; }

    CToolMgr* m_pMgr = nullptr;
    CWnd* m_pActivePane = nullptr;
    CGridHost* m_pHost = nullptr;
};

TEST_F(ExamineToolTest, TheManagerHoldsOneToolPerIdAndSwitchesBetweenThem)
{
    // A new manager starts with the modify tool, which the other tests rely on when they choose
    // nothing.
    EXPECT_EQ(m_pMgr->GetCurrentToolID(), 0);
    ASSERT_NE(dynamic_cast<CModifyTool*>(m_pMgr->GetCurrentTool().get()), nullptr);
    ASSERT_NE(Inspector(), nullptr);
    EXPECT_EQ(m_pMgr->GetTool(kInspector), m_pMgr->GetTool(kInspector));
    EXPECT_EQ(m_pMgr->GetTool(21), nullptr);

    EXPECT_TRUE(m_pMgr->SetCurrentTool(kInspector));
    EXPECT_EQ(m_pMgr->GetCurrentToolID(), kInspector);
    // An id without a tool is kept, and answers as no tool.
    EXPECT_TRUE(m_pMgr->SetCurrentTool(21));
    EXPECT_EQ(m_pMgr->GetCurrentTool(), nullptr);
    EXPECT_EQ(m_pMgr->GetCurrentToolID(), 0);
    EXPECT_EQ(m_pMgr->GetToolSubChart(m_pHost), -1);
    // Id 21 is still set at this point, so falling back to tool 0 is a real change and not the
    // state left from before.
    m_pMgr->SelectTool(5);
    EXPECT_EQ(m_pMgr->GetCurrentTool(), m_pMgr->GetTool(0)) << "only the inspector is chosen from outside";
}

TEST_F(ExamineToolTest, OneWindowAtATimeTakesTheToolUntilItLetsGo)
{
    m_pMgr->SetCurrentTool(kInspector);
    CGridHost* pOther = NewHost();
    ASSERT_NE(pOther, nullptr);
    m_pHost->AttachTool();
    // The claim of the second window is ignored while the first holds the tool; it is not queued
    // either, as the later release leaves no window active.
    pOther->AttachTool();
    EXPECT_EQ(m_pMgr->GetActiveWnd(), m_pHost);
    // The release comes from the window that was refused, and it still clears the first window's
    // claim.
    pOther->ReleaseTool();
    EXPECT_EQ(m_pMgr->GetActiveWnd(), nullptr);
    pOther->AttachTool();
    EXPECT_EQ(m_pMgr->GetActiveWnd(), pOther);
    // A window that goes without letting the tool go is never reached again.
    pOther->DestroyWindow();
    EXPECT_EQ(m_pMgr->GetActiveWnd(), nullptr);
    // No window is active now, so the chart's move must leave its pixels alone although the
    // inspector is current.
    MoveTo(50, 3);
    EXPECT_FALSE(LineAt(m_pHost, 40, 50));
    m_pHost->AttachTool();
    EXPECT_EQ(m_pMgr->GetActiveWnd(), m_pHost);
}

TEST_F(ExamineToolTest, TheCrossLineFollowsTheChartsMovesAndLeavesNothingBehind)
{
    m_pMgr->SetCurrentTool(kInspector);
    m_pHost->AttachTool();
    MoveTo(50, 3);
    EXPECT_TRUE(LineAt(m_pHost, 40, 50));
    EXPECT_EQ(Inspector()->GetCrossLinePoint(), CPoint(40, 50));
    EXPECT_EQ(Inspector()->GetInspectedIndex(), 3);

    // Moved only when the chart finishes the operation.
    m_pHost->RepositionTool(TRUE, FALSE, 20, m_pHost->m_nDate, 6);
    // (40, 57) is on the vertical arm of the line at (40, 50), and (70, 27) is where the same arm
    // of the new line at (70, 20) will be. Neither may show between the two calls.
    EXPECT_NE(At(m_pHost, 40, 57), Line()) << "the old line goes at once";
    EXPECT_NE(At(m_pHost, 70, 27), Line());
    m_pHost->FinishToolOperation(TRUE, FALSE);
    EXPECT_TRUE(LineAt(m_pHost, 70, 20));
    EXPECT_NE(At(m_pHost, 40, 57), Line());

    // A point the chart does not show draws nothing.
    MoveTo(20, 12);
    EXPECT_NE(At(m_pHost, 70, 27), Line());
    EXPECT_EQ(Inspector()->GetCrossLinePoint().x, -32767);

    // The line now stands at x = 20, y = 80. After the release the column is sampled every nine
    // pixels over its height, so a leftover piece of the vertical arm would be found.
    MoveTo(80, 1);
    m_pHost->ReleaseTool();
    for (int y = 0; y < 100; y += 9)
        EXPECT_EQ(At(m_pHost, 20, y), kBack) << y;
}

TEST_F(ExamineToolTest, APaintDrawsTheLineOverTheFreshChart)
{
    m_pMgr->SetCurrentTool(kInspector);
    m_pHost->AttachTool();
    MoveTo(30, 2);
    // Two rounds, because a paint that drew over the old line without refreshing the chart would
    // show it once and lose it the next time.
    for (int i = 0; i < 2; ++i) {
        CClientDC dc(m_pHost);
        m_pHost->Paint(&dc);
        EXPECT_TRUE(LineAt(m_pHost, 30, 30)) << i;
    }
    // Another window painting does not draw this one's tool.
    CGridHost* pOther = NewHost();
    ASSERT_NE(pOther, nullptr);
    EXPECT_FALSE(LineAt(pOther, 30, 30));
}

TEST_F(ExamineToolTest, HoldingThePixelWhileTheChartScrollsInspectsWhatComesUnder)
{
    m_pMgr->SetCurrentTool(kInspector);
    m_pHost->AttachTool();
    MoveTo(40, 4);
    // With the first argument FALSE the pixel is kept, so the value, date and index are passed as
    // zeros.
    m_pHost->RepositionTool(FALSE, FALSE, 0, 0, 0);
    // The chart scrolled by two bars: the same pixel is index 2 in a new day.
    m_pHost->m_nDate = 20240604;
    // Finishing asks the chart again what lies under the kept pixel (50, 40): (50 - 10) / 10 = 4,
    // now with the new date. The date is what proves that the point was looked up afresh.
    m_pHost->FinishToolOperation(FALSE, FALSE);
    EXPECT_EQ(Inspector()->GetInspectedDate(), 20240604);
    EXPECT_EQ(Inspector()->GetInspectedIndex(), 4);
    EXPECT_TRUE(LineAt(m_pHost, 50, 40));
}

TEST_F(ExamineToolTest, TheModifyToolAndAWindowWithoutAManagerDrawNothing)
{
    // The modify tool is current here, so the same move that shows a line with the inspector draws
    // none.
    MoveTo(50, 3);
    EXPECT_FALSE(LineAt(m_pHost, 40, 50));
    EXPECT_EQ(m_pHost->GetToolSubChart(), 0) << "the first sub-chart with a scale";

    CToolPaneBase plain;
    // A popup without a parent has no main frame above it to supply a manager. The object lives on
    // the stack, so its window is destroyed by hand before the end of the test.
    ASSERT_TRUE(plain.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 50, 50, NULL, NULL));
    plain.AttachTool();
    plain.RepositionTool(TRUE, FALSE, 10, 20240603, 1);
    plain.FinishToolOperation(TRUE, FALSE);
    EXPECT_EQ(plain.GetToolSubChart(), -1);
    EXPECT_EQ(plain.SetToolAnchor(5), TRUE);
    plain.SetInspectorPoint(0, 0, 20240603, 1, 10);
    EXPECT_FALSE(plain.HasToolAnchor()) << "a window without data never follows it";
    plain.DestroyWindow();
}

TEST(ToolPaneBase, ToolsGoIntoTheWindowKindsTheirStyleNames)
{
    // One bit in common is not enough for a match: 0x3006 and 0x1001 share 0x1000, 0x1001 and
    // 0x2001 share 0x1, and both pairs are refused. A window type of 0 is taken although it shares
    // no bit at all.
    const struct {
        UINT nStyle;
        UINT nWndType;
        BOOL bTakes;
    } cases[] = {
        {0x3006, 0x3002, TRUE}, // a drawing tool on a K-line chart
        {0x3006, 0x1006, TRUE}, // and on the point-and-figure chart
        {0x3006, 0x1001, FALSE}, // but not on a tick chart
        {0x3006, 0x1008, FALSE}, // nor a tick sub-window
        {0x3006, 0x410, FALSE}, // nor the multi-chart window
        {0x3006, 0, TRUE},
        {0x3007, 0x1001, TRUE}, // the inspector on a tick chart
        {0x3007, 0x1008, FALSE},
        {0x3417, 0x410, TRUE}, // the modify tool everywhere but tick sub-windows
        {0x3417, 0x1008, FALSE},
        {0x1001, 0x2001, FALSE}, // one family's tool outside its family
        {0x1001, 0x1001, TRUE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CToolPaneBase::AcceptsToolStyle(c.nStyle, c.nWndType), c.bTakes) << std::hex << c.nStyle << " "
                                                                                   << c.nWndType;
}

TEST_F(ExamineToolTest, AWindowTakesAToolOnlyInTheActivePane)
{
    // Wherever the focus is: a person may be typing in the main window's bars.
    m_pFrame->SetFocus();
    EXPECT_TRUE(m_pHost->SelectTool(kInspector));
    CGridHost* pElsewhere = NewHost();
    ASSERT_NE(pElsewhere, nullptr);
    // The owner pane alone makes the difference: this window has the focus and is still refused,
    // while the first host was accepted without it.
    pElsewhere->m_pOwnerPane = m_pFrame;
    pElsewhere->SetFocus();
    EXPECT_FALSE(pElsewhere->SelectTool(kInspector)) << "a pane the page does not hold active";
    m_pHost->SetFocus();
    EXPECT_TRUE(m_pHost->SelectTool(kInspector));
    EXPECT_TRUE(m_pHost->SelectTool(-1)) << "the modify tool, current";
    EXPECT_FALSE(m_pHost->SelectTool(21)) << "no such tool";
    // The host's SelectTool answers whether a tool could be taken and leaves the current one as it
    // is, unlike the manager's method of the same name, which switches.
    EXPECT_EQ(m_pMgr->GetCurrentToolID(), 0) << "asking chooses nothing";
}

TEST_F(ExamineToolTest, WithTheButtonHeldTheLineThePaneAndTheChartsPointFollowTheMouse)
{
    Choose();
    // Pixel (40, 50) is index 3 with value 50, hence the text "3/50" in the first row.
    ASSERT_TRUE(Mouse(WM_LBUTTONDOWN, 40, 50));
    EXPECT_TRUE(m_pHost->IsToolCapturing());
    EXPECT_TRUE(LineAt(m_pHost, 40, 50));
    EXPECT_TRUE(PaneShown());
    ASSERT_EQ(Pane()->GetRows().size(), 3u);
    EXPECT_STREQ(FirstValue(), "3/50");
    EXPECT_EQ(m_pHost->m_nInspectedIndex, 3);
    const struct {
        int x;
        int y;
        const char* pszValue;
    } moves[] = {{60, 30, "5/30"}, {90, 70, "8/70"}};
    // Each move has to reach the line, the pane and the chart together: (60, 30) gives index 5 and
    // the text "5/30".
    for (const auto& m : moves) {
        EXPECT_TRUE(Mouse(WM_MOUSEMOVE, m.x, m.y));
        EXPECT_TRUE(LineAt(m_pHost, m.x, m.y)) << m.pszValue;
        EXPECT_STREQ(FirstValue(), m.pszValue);
        EXPECT_EQ(m_pHost->m_nInspectedIndex, (m.x - 10) / 10);
    }
    // Both old positions are read on their vertical arms, at points the final line through (90,
    // 70) does not cross, so a match could come only from a line left behind.
    EXPECT_NE(At(m_pHost, 40, 57), Line()) << "the first line went";
    EXPECT_NE(At(m_pHost, 60, 37), Line());
    EXPECT_TRUE(Mouse(WM_LBUTTONUP, 90, 70));
    EXPECT_FALSE(m_pHost->IsToolCapturing());
    EXPECT_EQ(Inspector()->GetInspectedIndex(), 8);

    // Without the button, Shift or cross lines a move leaves the line.
    const int nPoints = m_pHost->m_nInspectorPoints;
    EXPECT_FALSE(Mouse(WM_MOUSEMOVE, 30, 20));
    EXPECT_TRUE(LineAt(m_pHost, 90, 70));
    EXPECT_FALSE(LineAt(m_pHost, 30, 20));
    EXPECT_EQ(m_pHost->m_nInspectorPoints, nPoints);
}

TEST_F(ExamineToolTest, AClickCapturesOnlyWhenTheRowsCameAndThePaneShowsWhereTheChartLetsIt)
{
    Choose();
    // With no rows to show, the click is not taken: no capture begins and the pane stays hidden.
    m_pHost->m_nRows = 0;
    EXPECT_FALSE(Mouse(WM_LBUTTONDOWN, 40, 50));
    EXPECT_FALSE(m_pHost->IsToolCapturing());
    EXPECT_FALSE(PaneShown());

    // A chart whose pane lists the rows itself keeps the floating pane hidden.
    m_pHost->m_nRows = 3;
    m_pHost->m_bFloating = FALSE;
    // Counted from zero here, so that the check below covers just the click and the move made
    // while the pane is kept hidden.
    m_pHost->m_nRowAsks = 0;
    EXPECT_TRUE(Mouse(WM_LBUTTONDOWN, 40, 50));
    Mouse(WM_MOUSEMOVE, 50, 50);
    EXPECT_FALSE(PaneShown());
    EXPECT_EQ(m_pHost->m_nRowAsks, 0) << "no rows for the pane it keeps hidden";
    Mouse(WM_LBUTTONUP, 40, 50);
    m_pHost->m_bFloating = TRUE;
    EXPECT_TRUE(Mouse(WM_LBUTTONDOWN, 60, 50));
    EXPECT_TRUE(PaneShown());
    Mouse(WM_LBUTTONUP, 60, 50);
    // The frame keeps off the inspected column.
    CRect rcFrame;
    Pane()->GetFrame()->GetWindowRect(&rcFrame);
    CPoint ptLine(60, 50);
    m_pHost->ClientToScreen(&ptLine);
    EXPECT_FALSE(ptLine.x >= rcFrame.left && ptLine.x <= rcFrame.right) << rcFrame.left << " " << rcFrame.right;

    // Leaving the tool takes the line and the pane away.
    m_pMgr->SetCurrentTool(0);
    EXPECT_FALSE(PaneShown());
    EXPECT_TRUE(Pane()->GetRows().empty());
    EXPECT_FALSE(LineAt(m_pHost, 60, 50));
}

TEST_F(ExamineToolTest, CursorKeysMoveTheLineByWholeBarsOrPixelsAndTheMouseWithIt)
{
    Choose();
    Mouse(WM_LBUTTONDOWN, 40, 50);
    Mouse(WM_LBUTTONUP, 40, 50);
    // Left and right step one bar, which is ten pixels, and down steps one pixel. The positions
    // build on each other from (40, 50), so the order of the rows matters.
    const struct {
        UINT nKey;
        CPoint pt;
    } keys[] = {{VK_RIGHT, {50, 50}}, {VK_RIGHT, {60, 50}}, {VK_LEFT, {50, 50}}, {VK_DOWN, {50, 51}}};
    for (const auto& k : keys) {
        EXPECT_EQ(m_pMgr->OnKeyMessage(m_pHost, WM_KEYDOWN, k.nKey, 1, 0), TOOL_HANDLED);
        EXPECT_TRUE(LineAt(m_pHost, k.pt.x, k.pt.y)) << k.pt.x << "," << k.pt.y;
        // The mouse pointer must land on the new crossing too; it is read in screen coordinates
        // and turned back into the host's.
        CPoint ptCursor;
        ::GetCursorPos(&ptCursor);
        m_pHost->ScreenToClient(&ptCursor);
        EXPECT_EQ(ptCursor, k.pt);
    }
    // The last key moved down one pixel, and on this grid y is the value, so the text goes from
    // "4/50" to "4/51".
    EXPECT_STREQ(FirstValue(), "4/51");
    EXPECT_EQ(m_pMgr->OnKeyMessage(m_pHost, WM_KEYDOWN, 'X', 1, 0), TOOL_NOTHANDLED) << "not a moving key";
    EXPECT_TRUE(LineAt(m_pHost, 50, 51));
}

TEST_F(ExamineToolTest, OnPaperTheLineIsDrawnOnceInItsOwnColourAndStays)
{
    CColorSet* pColors = m_pFrame->GetColorSet();
    const COLORREF crPaper = pColors->GetColor(273) & 0xFFFFFF;
    const struct {
        BOOL bPrinting;
        int nDraws;
        COLORREF crExpected;
    } cases[] = {
        {FALSE, 1, Line()},
        {FALSE, 2, kBack}, // drawn again on screen it goes
        {TRUE, 1, crPaper},
        {TRUE, 2, crPaper},
    };
    // Each case starts from a fresh black chart, since the result depends on what was there
    // before. On screen two drawings cancel out; in print mode the colour is put down as it is, so
    // a second one changes nothing.
    for (const auto& c : cases) {
        CClientDC dc(m_pHost);
        m_pHost->Paint(&dc);
        // Setting the flag on a window's device context gives the print behaviour while the pixels
        // can still be read from the window.
        dc.m_bPrinting = c.bPrinting;
        for (int i = 0; i < c.nDraws; ++i)
            EXPECT_TRUE(Inspector()->DrawCrossLine(m_pHost, &dc, CPoint(40, 50)));
        // One point on the vertical arm and one on the horizontal arm, both seven pixels from the
        // crossing.
        EXPECT_EQ(At(m_pHost, 40, 57), c.crExpected) << c.bPrinting << " " << c.nDraws;
        EXPECT_EQ(At(m_pHost, 47, 50), c.crExpected) << c.bPrinting << " " << c.nDraws;
    }
    CClientDC dc(m_pHost);
    dc.m_bPrinting = TRUE;
    EXPECT_FALSE(Inspector()->DrawCrossLine(m_pHost, &dc, CPoint(200, 50))) << "off the chart";
}

TEST_F(ExamineToolTest, AWindowsRefreshGivesThePaneItsNewRowsOnlyFromTheInspectedWindow)
{
    Choose();
    Mouse(WM_LBUTTONDOWN, 40, 50);
    Mouse(WM_LBUTTONUP, 40, 50);
    ASSERT_TRUE(PaneShown());
    // Only the unit changes, with no mouse move, so the new text can reach the pane through the
    // refresh alone.
    m_pHost->m_strUnit = "k";
    m_pHost->RefreshInspector();
    EXPECT_STREQ(FirstValue(), "3/50k");

    CGridHost* pOther = NewHost();
    ASSERT_NE(pOther, nullptr);
    // The other window has its own unit, so rows wrongly taken from it would be recognisable by
    // their "x".
    pOther->m_strUnit = "x";
    pOther->RefreshInspector();
    EXPECT_STREQ(FirstValue(), "3/50k");
    EXPECT_EQ(Pane()->GetSource(), m_pHost);

    // With another tool the pane is gone and stays so.
    m_pMgr->SetCurrentTool(0);
    // A refresh from the window that was inspected last must not bring the pane back once the
    // inspector is no longer current.
    m_pHost->RefreshInspector();
    EXPECT_FALSE(PaneShown());
    EXPECT_TRUE(Pane()->GetRows().empty());
}

TEST_F(ExamineToolTest, ThePaneGoesWhenAnotherWindowBecomesActiveAndRepaintsOnRequest)
{
    Choose();
    Mouse(WM_LBUTTONDOWN, 40, 50);
    Mouse(WM_LBUTTONUP, 40, 50);
    ASSERT_TRUE(PaneShown());
    ::ValidateRect(Pane()->GetSafeHwnd(), NULL);
    // The pane was validated just before, so a non-empty update region afterwards comes from this
    // message.
    Pane()->SendMessage(0x609);
    EXPECT_TRUE(::GetUpdateRect(Pane()->GetSafeHwnd(), NULL, FALSE));

    // The host is converted to CWnd* before it becomes a number, so that the parameter holds the
    // address of the CWnd part.
    Pane()->SendMessage(WM_ZUL_ACTIVEPANECHANGE, 0, reinterpret_cast<LPARAM>(static_cast<CWnd*>(m_pHost)));
    EXPECT_TRUE(PaneShown()) << "its own source";
    CGridHost* pOther = NewHost();
    ASSERT_NE(pOther, nullptr);
    Pane()->SendMessage(WM_ZUL_ACTIVEPANECHANGE, 0, reinterpret_cast<LPARAM>(static_cast<CWnd*>(pOther)));
    EXPECT_FALSE(PaneShown());
    EXPECT_TRUE(Pane()->GetRows().empty());
    EXPECT_EQ(Pane()->GetSource(), nullptr);
}

// Rows too wide for the screen in a large font come back at size 15,
// whether the pane lays them out anew or widens in place.
TEST_F(ExamineToolTest, RowsTooWideForTheScreenFallBackToTheSmallFont)
{
    CFontMgr2* pFonts = GetFontMgr2();
    CFontRef* pLarge = NULL;
    CFontRef* pSmall = NULL;
    ASSERT_TRUE(pFonts->GetDefaultFontRef(32, &pLarge));
    ASSERT_TRUE(pFonts->GetDefaultFontRef(15, &pSmall));
    CClientDC dc(Pane());
    const int nScreen = dc.GetDeviceCaps(HORZRES);
    CFont* pOld = dc.SelectObject(pSmall->GetFont());
    const int nSmall = dc.GetTextExtent("x").cx;
    dc.SelectObject(pLarge->GetFont());
    const int nLarge = dc.GetTextExtent("x").cx;
    dc.SelectObject(pOld);
    // Makes sure the large font is more than one and a half times as wide as the small one; the
    // length of the text below depends on it.
    ASSERT_GT(nLarge * 10, nSmall * 15);
    // Fills about 70 percent of the screen in the small font, which is more than 105 percent in
    // the large one. With a 1000 pixel screen and a small x of 8 pixels that is 87 characters: 696
    // pixels small, but 1131 at a large width of 13.
    const CString strWide(static_cast<char>('x'), nScreen * 7 / 10 / nSmall);

    CFontSetting large;
    large.SetFontSize(32);
    CFontSetting small;
    small.SetFontSize(15);
    // The two rounds take the two ways to the fallback: with the pane hidden first it is laid out
    // anew, otherwise it is already open and has to widen.
    for (const BOOL bHideFirst : {TRUE, FALSE}) {
        m_pFrame->HideInspectBar();
        Pane()->SetFontAndColumns(small, 0);
        // Clears the wide text of the round before, or the large font would not fit at the start.
        m_pHost->m_strUnit.Empty();
        Choose();
        Mouse(WM_LBUTTONDOWN, 40, 50);
        ASSERT_TRUE(PaneShown());
        CRect rcSmall;
        Pane()->GetFrame()->GetWindowRect(&rcSmall);
        Pane()->SetFontAndColumns(large, 0);
        EXPECT_EQ(Pane()->GetFontSize(), 32) << "the rows fit the large font";
        // Lays the frame out now, so the width measured next belongs to the large font.
        Pane()->GetFrame()->RecalcLayout();
        CRect rcLarge;
        Pane()->GetFrame()->GetWindowRect(&rcLarge);
        EXPECT_GT(rcLarge.Width(), rcSmall.Width()) << bHideFirst;
        if (bHideFirst)
            m_pFrame->HideInspectBar();
        m_pHost->m_strUnit = strWide;
        // The button is still down from the start of the round, so this move fetches the rows
        // again, now with the wide unit, at index 4.
        Mouse(WM_MOUSEMOVE, 50, 50);
        EXPECT_EQ(Pane()->GetFontSize(), 15) << bHideFirst;
        EXPECT_TRUE(PaneShown()) << bHideFirst;
        EXPECT_STREQ(FirstValue(), "4/50" + strWide);
        Mouse(WM_LBUTTONUP, 50, 50);
    }
}

TEST_F(ExamineToolTest, MarksDrawTheSameInEitherCase)
{
    Choose();
    Mouse(WM_LBUTTONDOWN, 40, 50);
    ASSERT_TRUE(PaneShown());
    // Moving to the same point with the button held makes the pane take the rows again with the
    // new mark. The rest of the text stays equal, so a difference between two pictures comes from
    // the mark.
    auto shot = [this](LPCSTR pszMark) {
        m_pHost->m_strMark = pszMark;
        Mouse(WM_MOUSEMOVE, 40, 50);
        CRect rc;
        Pane()->GetClientRect(&rc);
        std::vector<COLORREF> pixels;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x)
                pixels.push_back(At(Pane(), x, y));
        return pixels;
    };
    const struct {
        const char* pszUpper;
        const char* pszLower;
    } marks[] = {{"U", "u"}, {"D", "d"}, {"N", "n"}};
    // The picture without a mark is needed for comparison: if no mark were drawn at all, upper and
    // lower case would also look the same.
    const std::vector<COLORREF> none = shot("");
    for (const auto& m : marks) {
        const std::vector<COLORREF> upper = shot(m.pszUpper);
        EXPECT_NE(upper, none) << m.pszUpper;
        EXPECT_EQ(shot(m.pszLower), upper) << m.pszLower;
    }
    Mouse(WM_LBUTTONUP, 40, 50);
}

} // namespace
