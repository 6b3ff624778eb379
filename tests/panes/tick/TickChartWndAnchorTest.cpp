/*
 * Puts a chart with table data in a pane under a main window and checks how it works with the
 * inspector tool: anchoring it at the last priced trade, following new trades, painting its line,
 * and answering the mouse and arrow keys. SetUp lays down three trades with indices 0 to 2, and
 * the expected indices count on from there. The chart moves the tool, while SetInspectorPoint
 * tells the chart where the tool is, which decides whether following goes on. CDealSyncPane
 * records the deals brought into view.
 */
#include "tests/panes/tick/TickChartWindowDesktop.h"

#include "charts/ToolPoint.h"
#include "charts/tools/ExamineTool.h"
#include "charts/tools/ToolMgr.h"
#include "base/AppContext.h"
#include "frame/MainFrame.h"
#include "platform/user/WindowTable.h"
#include "tests/frame/MainFrameParent.h"

namespace {

const int kDate = 20240603;
const int kInspector = 13;

// One trade as a record: all four prices are the same and the volume is 1.
CTestMinute Trade(int t, int nPrice)
{
    return CTestMinute {t, nPrice, nPrice, nPrice, nPrice, 1};
}

// A pane that records the deals its chart brings into view.
class CDealSyncPane : public CTableChartPane {
public:
    void SyncDealToChildren(int nValue) override
    {
        // Noted first, then passed on, so the pane still does its own work for the deal.
        m_deals.push_back(nValue);
        CTableChartPane::SyncDealToChildren(nValue);
    }
    std::vector<int> m_deals;
};

// The table chart in a pane of a main window, which gives it a tool manager.
class TickChartWndAnchorTest : public CTickChartWindowDesktop {
protected:
    void SetUp() override
    {
        CTickChartWindowDesktop::SetUp();
        // The tool manager comes from the main window, so the frame is made before the chart that
        // uses it.
        CMainFrame* pFrame = MakeMainFrameTheParent(m_hParent, FALSE);
        ASSERT_NE(pFrame, nullptr);
        m_pMgr = pFrame->GetToolMgr();
        ASSERT_NE(m_pMgr, nullptr);
        m_pChart = OpenTableChart<CDealSyncPane>();
        ASSERT_NE(m_pChart, nullptr);
        m_pChart->m_quote[MU_FIELD_REF] = 1000;
        m_pChart->m_quote[MU_FIELD_DATE] = kDate;
        m_pChart->SetTrades({Trade(9 * 3600 + 10, 1010), Trade(10 * 3600, 990), Trade(11 * 3600, 1020)});
        m_pChart->SetMinutes({});
        m_pChart->SetSessions({{9 * 3600, 13 * 3600 + 1800}});
        // A fixed range: every priced trade in these tests, 990 to 1050, lies inside it.
        m_pChart->SetPriceRange(1100, 900);
        m_pMgr->SetCurrentTool(kInspector);
    }
    // The cast is unchecked, so kInspector must be the index of a CInspectorTool, and the manager
    // must keep that tool alive while the raw pointer is used.
    CInspectorTool* Inspector() { return static_cast<CInspectorTool*>(m_pMgr->GetTool(kInspector).get()); }
    CPoint PixelOf(int nIndex, double dPrice)
    {
        CToolPoint point;
        // nTime carries the trade's index here, not a time of day.
        point.nTime = nIndex;
        point.dValue = dPrice;
        POINT pt = {0, 0};
        EXPECT_TRUE(m_pChart->ToolPointToPixel(0, &point, &pt));
        return pt;
    }

    CToolMgr* m_pMgr = nullptr;
    CTableTickChart* m_pChart = nullptr;
};

TEST_F(TickChartWndAnchorTest, DrawingModeAnchorsTheToolAtTheLastTradeAndItFollowsNewTrades)
{
    m_pChart->EnableDrawTool(TRUE);
    EXPECT_TRUE(m_pChart->HasToolAnchor());
    EXPECT_TRUE(m_pMgr->IsToolWnd(m_pChart));
    EXPECT_EQ(Inspector()->GetInspectedDate(), kDate);
    EXPECT_EQ(Inspector()->GetInspectedIndex(), 2);
    EXPECT_EQ(Inspector()->GetInspectedValue(), 1020);
    EXPECT_EQ(Inspector()->GetCrossLinePoint(), PixelOf(2, 1020));

    // A trade without a price is passed over.
    m_pChart->AddTrade(11 * 3600 + 60, 1040, 1);
    m_pChart->AddTrade(11 * 3600 + 70, 0, 1);
    m_pChart->FollowLastTick();
    // The trades added are index 3 at 1040 and index 4 without a price, so the anchor falls back
    // from 4 to 3.
    EXPECT_EQ(Inspector()->GetInspectedIndex(), 3);
    EXPECT_EQ(Inspector()->GetCrossLinePoint(), PixelOf(3, 1040));

    // A point the tool reports elsewhere stops the following.
    m_pChart->SetInspectorPoint(0, 0, kDate, 1, 990);
    EXPECT_FALSE(m_pChart->HasToolAnchor());
    m_pChart->AddTrade(11 * 3600 + 80, 1050, 1);
    m_pChart->FollowLastTick();
    // The new trade is index 5, but the tool stays at 3: the report of index 1 ended the following
    // and did not move the tool itself.
    EXPECT_EQ(Inspector()->GetInspectedIndex(), 3);
    // Index 5 on the chart's own date is the last trade, so this report takes up the following
    // again.
    m_pChart->SetInspectorPoint(0, 0, kDate, 5, 1050);
    EXPECT_TRUE(m_pChart->HasToolAnchor());
    m_pChart->SetInspectorPoint(0, 0, kDate - 1, 5, 1050);
    EXPECT_FALSE(m_pChart->HasToolAnchor()) << "yesterday's last index is not today's";

    m_pChart->EnableDrawTool(FALSE);
    EXPECT_FALSE(m_pChart->HasToolAnchor());
}

TEST_F(TickChartWndAnchorTest, ThePaintedChartShowsTheAnchoredLine)
{
    m_pChart->EnableDrawTool(TRUE);
    m_pChart->Invalidate();
    PumpUntilIdle();
    const CPoint pt = PixelOf(2, 1020);
    CColorSet* pColors = GetColorSetOf(m_pChart);
    ASSERT_NE(pColors, nullptr);
    const COLORREF crPanel = Color(m_pChart, 41);
    // The line is expected as an XOR over the panel. If the panel has colour 20, the two cancel
    // and the line shows in colour 273.
    const COLORREF crLine = (crPanel ^ pColors->GetColor(20) ^ pColors->GetColor(273)) & 0xFFFFFF;
    int nOnLine = 0;
    // Samples 11 points, 5 to 55 pixels below the crossing; 8 of them have to match.
    for (int dy = 5; dy < 60; dy += 5)
        nOnLine += (ZulWindowPixel(m_pChart->GetSafeHwnd(), pt.x, pt.y + dy) & 0xFFFFFF) == crLine ? 1 : 0;
    EXPECT_GE(nOnLine, 8) << "the vertical arm, where nothing else is drawn over the panel";
}

TEST_F(TickChartWndAnchorTest, NoDateOrNoTradeLeavesTheToolWhereItWas)
{
    m_pChart->m_quote[MU_FIELD_DATE] = 0;
    // Without a date the call fails before the tool is given to any window.
    EXPECT_FALSE(m_pChart->AnchorToolToLastTick(TRUE));
    EXPECT_FALSE(m_pChart->HasToolAnchor());
    EXPECT_EQ(m_pMgr->GetActiveWnd(), nullptr);

    m_pChart->m_quote[MU_FIELD_DATE] = kDate;
    m_pChart->SetTrades({});
    // TRUE does not mean that a trade was found: with an empty list the call succeeds, and the
    // tool gets index -1 and a point far off the chart.
    EXPECT_TRUE(m_pChart->AnchorToolToLastTick(TRUE));
    EXPECT_EQ(Inspector()->GetInspectedIndex(), -1);
    EXPECT_EQ(Inspector()->GetCrossLinePoint().x, -32767) << "nothing to draw at";
}

} // namespace

TEST_F(TickChartWndAnchorTest, AClickADragOrAnArrowMovesTheInspectorAndBringsTheDealIntoTheLists)
{
    auto* pPane = dynamic_cast<CDealSyncPane*>(m_pChart->GetTickPaneOf(NULL));
    ASSERT_NE(pPane, nullptr);
    const CPoint pt = PixelOf(1, 990);
    m_pChart->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    ASSERT_EQ(pPane->m_deals, std::vector<int>({1}));
    EXPECT_EQ(Inspector()->GetInspectedIndex(), 1);
    const CPoint ptLast = PixelOf(2, 1020);
    m_pChart->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(ptLast.x, ptLast.y));
    // No button is held, so this move brings no deal into view and trade 2 stays current. That is
    // why the left arrow then leads to trade 1.
    m_pChart->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(pPane->m_deals, std::vector<int>({1, 2}));
    m_pChart->SendMessage(WM_KEYDOWN, VK_LEFT, 0);
    EXPECT_EQ(pPane->m_deals, std::vector<int>({1, 2, 1}));
    EXPECT_EQ(Inspector()->GetInspectedIndex(), 1);
    // Another tool: clicks are its own.
    m_pMgr->SetCurrentTool(5);
    m_pChart->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptLast.x, ptLast.y));
    m_pChart->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(ptLast.x, ptLast.y));
    // Still the three deals from before: the click on trade 2 added none.
    EXPECT_EQ(pPane->m_deals.size(), 3u);
}
