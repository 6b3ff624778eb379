#include "app/util/ColorSet.h"
#include "charts/ToolPoint.h"
#include "charts/tools/ExamineTool.h"
#include "charts/tools/ModifyTool.h"
#include "charts/tools/ToolArea.h"
#include "charts/tools/ToolMgr.h"
#include "charts/tools/ToolPaneBase.h"
#include "platform/user/WindowTable.h"
#include "tests/frame/MainFrameFixture.h"

#include <gtest/gtest.h>

namespace {

const int kInspector = 13;
const COLORREF kBack = RGB(0, 0, 0);

// A chart of one sub-chart over the whole client area: data index i sits at
// x = 10 + 10 i, a value v at y = v, for indexes 0 to 9 and values 0 to 99.
class CGridHost : public CToolPaneBase {
public:
    BOOL GetChartRect(CRect* pRect, int) override
    {
        pRect->SetRect(0, 0, 120, 100);
        return TRUE;
    }
    int GetSubChartCount() override { return 1; }
    int GetDefaultSubChart() override { return 0; }
    BOOL GetSubChartScale(int nSubChart, CToolArea* pArea) override
    {
        if (nSubChart != 0)
            return FALSE;
        pArea->m_rcArea.SetRect(0, 0, 120, 100);
        pArea->m_bValid = TRUE;
        return TRUE;
    }
    BOOL PixelToToolPoint(int nSubChart, const POINT* pPoint, CToolPoint* pTool) override
    {
        pTool->nDate = m_nDate;
        pTool->nTime = (pPoint->x - 10) / 10;
        pTool->dValue = pPoint->y;
        return nSubChart == 0;
    }
    BOOL FindToolPoint(int nSubChart, int nDate, int nIndex, double dValue, CToolPoint* pTool, BOOL* pExact) override
    {
        *pExact = TRUE;
        pTool->nTime = nIndex;
        pTool->dValue = dValue;
        return nSubChart == 0 && nDate == m_nDate && nIndex >= 0 && nIndex < 10;
    }
    BOOL ToolPointToPixel(int, const CToolPoint* pTool, POINT* pPoint) override
    {
        pPoint->x = 10 + 10 * pTool->nTime;
        pPoint->y = static_cast<int>(pTool->dValue);
        return pTool->dValue >= 0 && pTool->dValue < 100;
    }
    // The chart itself is plain black.
    void Paint(CDC* pDC)
    {
        pDC->FillSolidRect(0, 0, 120, 100, kBack);
        DrawCurrentTool(pDC);
    }

    int m_nDate = 20240603;

protected:
    void PostNcDestroy() override { delete this; }
};

class ExamineToolTest : public CMainFrameFixture {
protected:
    void SetUp() override
    {
        CMainFrameFixture::SetUp();
        m_pMgr = m_pFrame->GetToolMgr();
        ASSERT_NE(m_pMgr, nullptr);
        m_pHost = NewHost();
        ASSERT_NE(m_pHost, nullptr);
    }
    CGridHost* NewHost()
    {
        auto* pHost = new CGridHost;
        if (!pHost->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 120, 100), m_pFrame, 4711)) {
            delete pHost;
            return nullptr;
        }
        CClientDC dc(pHost);
        pHost->Paint(&dc);
        return pHost;
    }
    CInspectorTool* Inspector() { return static_cast<CInspectorTool*>(m_pMgr->GetTool(kInspector).get()); }
    COLORREF Line() const
    {
        CColorSet* pColors = m_pFrame->GetColorSet();
        return (kBack ^ pColors->GetColor(20) ^ pColors->GetColor(273)) & 0xFFFFFF;
    }
    COLORREF At(CWnd* pWnd, int x, int y) { return ZulWindowPixel(pWnd->GetSafeHwnd(), x, y) & 0xFFFFFF; }
    // The line's two arms, away from where they cross.
    bool LineAt(CWnd* pWnd, int x, int y) { return At(pWnd, x, y + 7) == Line() && At(pWnd, x + 7, y) == Line(); }
    void MoveTo(double dValue, int nIndex)
    {
        m_pHost->RepositionTool(TRUE, FALSE, dValue, m_pHost->m_nDate, nIndex);
        m_pHost->FinishToolOperation(TRUE, FALSE);
    }

    CToolMgr* m_pMgr = nullptr;
    CGridHost* m_pHost = nullptr;
};

TEST_F(ExamineToolTest, TheManagerHoldsOneToolPerIdAndSwitchesBetweenThem)
{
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
    m_pMgr->SelectTool(5);
    EXPECT_EQ(m_pMgr->GetCurrentTool(), m_pMgr->GetTool(0)) << "only the inspector is chosen from outside";
}

TEST_F(ExamineToolTest, OneWindowAtATimeTakesTheToolUntilItLetsGo)
{
    m_pMgr->SetCurrentTool(kInspector);
    CGridHost* pOther = NewHost();
    ASSERT_NE(pOther, nullptr);
    m_pHost->AttachTool();
    pOther->AttachTool();
    EXPECT_EQ(m_pMgr->GetActiveWnd(), m_pHost);
    pOther->ReleaseTool();
    EXPECT_EQ(m_pMgr->GetActiveWnd(), nullptr);
    pOther->AttachTool();
    EXPECT_EQ(m_pMgr->GetActiveWnd(), pOther);
    // A window that goes without letting the tool go is never reached again.
    pOther->DestroyWindow();
    EXPECT_EQ(m_pMgr->GetActiveWnd(), nullptr);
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
    EXPECT_NE(At(m_pHost, 40, 57), Line()) << "the old line goes at once";
    EXPECT_NE(At(m_pHost, 70, 27), Line());
    m_pHost->FinishToolOperation(TRUE, FALSE);
    EXPECT_TRUE(LineAt(m_pHost, 70, 20));
    EXPECT_NE(At(m_pHost, 40, 57), Line());

    // A point the chart does not show draws nothing.
    MoveTo(20, 12);
    EXPECT_NE(At(m_pHost, 70, 27), Line());
    EXPECT_EQ(Inspector()->GetCrossLinePoint().x, -32767);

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
    m_pHost->RepositionTool(FALSE, FALSE, 0, 0, 0);
    // The chart scrolled by two bars: the same pixel is index 2 in a new day.
    m_pHost->m_nDate = 20240604;
    m_pHost->FinishToolOperation(FALSE, FALSE);
    EXPECT_EQ(Inspector()->GetInspectedDate(), 20240604);
    EXPECT_EQ(Inspector()->GetInspectedIndex(), 4);
    EXPECT_TRUE(LineAt(m_pHost, 50, 40));
}

TEST_F(ExamineToolTest, TheModifyToolAndAWindowWithoutAManagerDrawNothing)
{
    MoveTo(50, 3);
    EXPECT_FALSE(LineAt(m_pHost, 40, 50));
    EXPECT_EQ(m_pHost->GetToolSubChart(), 0) << "the first sub-chart with a scale";

    CToolPaneBase plain;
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
    EXPECT_FALSE(m_pHost->SelectTool(kInspector)) << "without the focus";
    m_pHost->SetFocus();
    EXPECT_TRUE(m_pHost->SelectTool(kInspector));
    EXPECT_TRUE(m_pHost->SelectTool(-1)) << "the modify tool, current";
    EXPECT_FALSE(m_pHost->SelectTool(21)) << "no such tool";
    EXPECT_EQ(m_pMgr->GetCurrentToolID(), 0) << "asking chooses nothing";
}

} // namespace
