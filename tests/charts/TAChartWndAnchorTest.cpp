#include "charts/TAChartWnd.h"

#include "charts/TAObj.h"
#include "charts/ToolPoint.h"
#include "charts/tools/InspectorTool.h"
#include "charts/tools/ToolMgr.h"
#include "frame/MainFrame.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "tests/charts/KChartPaneFixture.h"

#include <gtest/gtest.h>

namespace {

const int kInspector = 13;

// The daily chart in a pane of a main window, which gives it a tool manager.
class TAChartWndAnchorTest : public CKChartPaneFixture {
protected:
    void SetUp() override
    {
        CKChartPaneFixture::SetUp();
        auto* pFrame = new CMainFrame;
        ASSERT_TRUE(pFrame->CreateMain(0, "Main"));
        ::DestroyWindow(m_hParent);
        m_hParent = pFrame->GetSafeHwnd();
        m_pMgr = pFrame->GetToolMgr();
        ASSERT_NE(m_pMgr, nullptr);
        CTestKChartPane* pPane = Open(FREQ_DAY);
        ASSERT_NE(pPane, nullptr);
        m_pChart = dynamic_cast<CTAChartWnd*>(pPane->GetChartWnd());
        ASSERT_NE(m_pChart, nullptr);
        ASSERT_TRUE(m_pChart->ShowsNewestBar());
        m_pMgr->SetCurrentTool(kInspector);
    }
    CInspectorTool* Inspector() { return static_cast<CInspectorTool*>(m_pMgr->GetTool(kInspector).get()); }
    CToolPoint Newest()
    {
        double dValue = 0;
        int nDate = 0;
        int nTime = 0;
        EXPECT_TRUE(m_pChart->GetAreaToolPoint(m_pPane->GetKChartModeData(), 0, &dValue, &nDate, &nTime));
        CToolPoint point;
        BOOL bExact = FALSE;
        EXPECT_TRUE(m_pChart->MakeToolPoint(0, nDate, nTime, dValue, &point, &bExact));
        EXPECT_TRUE(bExact);
        return point;
    }

    CToolMgr* m_pMgr = nullptr;
    CTAChartWnd* m_pChart = nullptr;
};

TEST_F(TAChartWndAnchorTest, DrawingModePutsTheToolOnTheNewestBar)
{
    m_pChart->EnableDrawTool(TRUE);
    EXPECT_TRUE(m_pChart->HasToolAnchor());
    const CToolPoint newest = Newest();
    EXPECT_EQ(Inspector()->GetInspectedDate(), newest.nDate);
    EXPECT_EQ(Inspector()->GetInspectedValue(), newest.nClose);
    POINT pt = {0, 0};
    ASSERT_TRUE(m_pChart->ToolPointToPoint(0, &newest, &pt));
    EXPECT_EQ(Inspector()->GetCrossLinePoint(), CPoint(pt));

    // The pixel maps back to the same bar.
    CToolPoint back;
    ASSERT_TRUE(m_pChart->PointToToolPoint(0, &pt, &back));
    EXPECT_EQ(back.nPos, newest.nPos);
    EXPECT_EQ(back.nDate, newest.nDate);
    EXPECT_NEAR(back.dValue, newest.dValue, (m_pChart->GetTAObj()->GetValueHigh(0) - m_pChart->GetTAObj()->GetValueLow(0)) / 50);
}

TEST_F(TAChartWndAnchorTest, KeyMovesStepBarsAndAnchorOnlyOnTheNewest)
{
    const CToolPoint newest = Newest();
    CToolPoint left;
    ASSERT_TRUE(m_pChart->MoveToolPoint(0, &newest, &left, -1, 0));
    EXPECT_EQ(left.nPos, newest.nPos - 1);
    EXPECT_NE(left.nDate, newest.nDate);
    EXPECT_EQ(left.dValue, left.nClose) << "a bar step takes the bar's close";
    EXPECT_FALSE(m_pChart->HasToolAnchor());

    CToolPoint right;
    ASSERT_TRUE(m_pChart->MoveToolPoint(0, &left, &right, 1, 0));
    EXPECT_EQ(right.nDate, newest.nDate);
    EXPECT_TRUE(m_pChart->HasToolAnchor());
    CToolPoint past;
    ASSERT_TRUE(m_pChart->MoveToolPoint(0, &right, &past, 1, 0));
    EXPECT_EQ(past, right) << "the newest bar is the end";
    EXPECT_TRUE(m_pChart->HasToolAnchor());

    // A pixel step keeps the bar and moves the value, within the scale.
    CToolPoint up;
    ASSERT_TRUE(m_pChart->MoveToolPoint(0, &right, &up, 0, -20));
    EXPECT_EQ(up.nDate, right.nDate);
    EXPECT_GT(up.dValue, right.dValue);
    EXPECT_LE(up.dValue, m_pChart->GetTAObj()->GetValueHigh(0));
    EXPECT_FALSE(m_pChart->MoveToolPoint(6, &right, &up, 1, 0)) << "no such area";
}

TEST_F(TAChartWndAnchorTest, AnAnchoredToolFollowsOnlyWhileTheNewestBarIsShown)
{
    m_pChart->EnableDrawTool(TRUE);
    const CToolPoint newest = Newest();
    // The inspected point moved away, as a scroll leaves it: following puts it back.
    m_pChart->RepositionTool(TRUE, FALSE, newest.dValue, 19990101, 0);
    m_pChart->FinishToolOperation(TRUE, FALSE);
    EXPECT_EQ(Inspector()->GetInspectedDate(), 19990101);
    m_pChart->FollowNewestBar();
    EXPECT_EQ(Inspector()->GetInspectedDate(), newest.nDate);

    m_pChart->SetToolAnchor(FALSE);
    m_pChart->RepositionTool(TRUE, FALSE, newest.dValue, 19990101, 0);
    m_pChart->FollowNewestBar();
    EXPECT_EQ(Inspector()->GetInspectedDate(), 19990101) << "not anchored";

    m_pChart->SetToolAnchor(TRUE);
    m_pChart->EnableDrawTool(FALSE);
    EXPECT_TRUE(m_pChart->HasToolAnchor()) << "leaving drawing mode keeps the mark";
}

} // namespace
