/*
 * Checks how the split window of the bid/ask pane shares its height between the chart and the
 * table, and when it repaints them. The arithmetic is tested first on CPaneArea alone, without
 * windows. OpenSplit then opens real panes, in which tests show or hide parts, drag the divider
 * with mouse messages and send data notifications. Sizes travel both ways: the first layout reads
 * them from the settings as weights, and a finished drag writes them back as pixel heights. The
 * last test puts the pane in a page to see what a drag of the page's own divider holds back.
 */
#include "panes/level2/BidAskSplitWnd.h"

#include "panes/PaneArea.h"
#include "panes/level2/BidAskChart.h"
#include "pages/windows/PageSplitWnd.h"
#include "panes/PaneFrame.h"
#include "tests/panes/ModeXml.h"
#include "tests/panes/PaneDesktop.h"
#include "tests/panes/level2/BidAskPaneDesktop.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class BidAskSplitWndTest : public CBidAskPaneDesktop {
protected:
    // A pane without a title line, so that the split window has its height.
    CBidAskSplitWnd* OpenSplit(int nShowChart, int nShowTable, int cy = 400, int nTop = 1, int nDown = 1)
    {
        m_pPane = new CTestBidAskPane;
        m_pPane->m_data.SetFontSize(14);
        m_pPane->m_data.Validate();
        m_pPane->m_data.SetShowTitle(0);
        m_pPane->m_data.SetShowChart(nShowChart);
        m_pPane->m_data.SetShowTable(nShowTable);
        // Has to come before Create, as the first layout takes its weights from the settings.
        m_pPane->m_data.SetPaneSizes(&nTop, &nDown);
        if (!m_pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, cy), m_pFrame, 0x7F00))
            return NULL;
        m_pPane->InitialUpdate();
        PumpUntilIdle();
        return m_pPane->GetSplitWnd();
    }
    // Names the panes by index. Each word ends in a space, so expected strings do too, and
    // whatever is not a CBidAskChart counts as the table.
    static std::string Kinds(CBidAskSplitWnd* pSplit)
    {
        std::string kinds;
        for (int i = 0; i < pSplit->GetPaneCount(); ++i)
            kinds += pSplit->GetPane(i)->IsKindOf(RUNTIME_CLASS(CBidAskChart)) ? "chart " : "table ";
        return kinds;
    }
    // GetWindowRect answers in screen coordinates; turned into the split window's own, the result
    // can be compared with fixed numbers and used as a mouse position.
    static CRect PaneRect(CBidAskSplitWnd* pSplit, int i)
    {
        CRect rc;
        pSplit->GetPane(i)->GetWindowRect(&rc);
        pSplit->ScreenToClient(&rc);
        return rc;
    }
    // x is fixed at 100, inside a pane 300 wide. A button-up message has no MK_LBUTTON, since the
    // button is no longer held by then.
    static void Press(CWnd* pWnd, UINT nMessage, int y)
    {
        pWnd->SendMessage(nMessage, nMessage == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(100, y));
    }
};

// Adds one to the caller's counter when it is destroyed. The counter is not owned and must outlive
// the chart.
class CCountedChart : public CBidAskChart {
public:
    explicit CCountedChart(int* pCount) : m_pCount(pCount) {}
    ~CCountedChart() override { ++*m_pCount; }

private:
    int* m_pCount;
};

} // namespace

// The expected edges follow from a dividing line at cy * nFirst / (nFirst + nSecond), rounded
// down, with each pane one pixel off it. For 101 shared 1 to 1 the line is at 50, so the first
// pane ends at 49 and the second starts at 51; for 400 shared 300 to 100 it is at 300, giving 299
// and 301.
TEST(PaneArea, OnePartOrTwoSharedByWeightInsideTheMargin)
{
    // Two weights of 0 give the first pane the whole height, and the second comes out upside down,
    // its top at 401 and its bottom at 399. A part shown alone is pane 0 and ignores the weights,
    // even when it is the second part with a first weight of 0.
    struct Case {
        BOOL bFirst;
        BOOL bSecond;
        int nFirst;
        int nSecond;
        int cy;
        int nPanes;
        CRect rcFirst;
        CRect rcSecond;
    } cases[] = {
        {TRUE, TRUE, 1, 1, 101, 2, CRect(1, 1, 99, 49), CRect(1, 51, 99, 100)},
        {TRUE, TRUE, 300, 100, 400, 2, CRect(1, 1, 99, 299), CRect(1, 301, 99, 399)},
        {TRUE, TRUE, 0, 0, 400, 2, CRect(1, 1, 99, 399), CRect(1, 401, 99, 399)},
        {TRUE, FALSE, 300, 100, 400, 1, CRect(1, 1, 99, 399), CRect()},
        {FALSE, TRUE, 0, 5, 400, 1, CRect(1, 1, 99, 399), CRect()},
    };
    for (const Case& c : cases) {
        CPaneArea area;
        area.SetSize(CSize(100, c.cy));
        area.SetSplit(c.bFirst, c.bSecond, &c.nFirst, &c.nSecond);
        ASSERT_EQ(area.GetPaneCount(), c.nPanes) << c.nFirst << "/" << c.nSecond;
        EXPECT_EQ(area.GetPaneRect(0), c.rcFirst) << c.nFirst << "/" << c.nSecond;
        if (c.nPanes == 2) {
            EXPECT_EQ(area.GetPaneRect(1), c.rcSecond) << c.nFirst << "/" << c.nSecond;
        }
    }
}

// The same sharing in real windows: 300 to 100 over a height of 400 puts the line at 300. The pane
// is 300 wide, so with the margin the chart ends at x = 299.
TEST_F(BidAskSplitWndTest, TheFirstLayoutSharesTheHeightByTheSettingsSizes)
{
    CBidAskSplitWnd* pSplit = OpenSplit(1, 1, 400, 300, 100);
    ASSERT_NE(pSplit, nullptr);
    ASSERT_EQ(Kinds(pSplit), "chart table ");
    EXPECT_EQ(PaneRect(pSplit, 0), CRect(1, 1, 299, 299));
    EXPECT_EQ(PaneRect(pSplit, 1).top, 301);
    EXPECT_EQ(pSplit->GetChart(), pSplit->GetPane(0));
    EXPECT_EQ(static_cast<CWnd*>(pSplit->GetTable()), pSplit->GetPane(1));
}

TEST_F(BidAskSplitWndTest, ShowingOtherPartsMergesOrAddsPanesKeepingTheChartOnTop)
{
    struct Case {
        int nChart;
        int nTable;
        int nNewChart;
        int nNewTable;
        const char* pszKinds;
    } cases[] = {
        {0, 1, 1, 0, "chart "},
        {1, 0, 1, 1, "chart table "},
        {0, 1, 1, 1, "chart table "},
        {1, 1, 0, 1, "table "},
        {1, 1, 1, 0, "chart "},
    };
    for (const Case& c : cases) {
        CBidAskSplitWnd* pSplit = OpenSplit(c.nChart, c.nTable);
        ASSERT_NE(pSplit, nullptr);
        m_pPane->m_data.SetShowChart(c.nNewChart);
        m_pPane->m_data.SetShowTable(c.nNewTable);
        // ShowParts is told the new state first and then the old one, and returns how many panes
        // are left. The first case swaps one part for the other, so the count stays at 1 while the
        // kind changes.
        EXPECT_EQ(pSplit->ShowParts(c.nNewChart, c.nNewTable, c.nChart, c.nTable), c.nNewChart + c.nNewTable);
        EXPECT_EQ(Kinds(pSplit), c.pszKinds) << c.nChart << c.nTable << " to " << c.pszKinds;
        // Two panes may not overlap; one pane has the height of 400 less a pixel of margin at the
        // top and at the bottom, which is 398.
        if (pSplit->GetPaneCount() == 2)
            EXPECT_LT(PaneRect(pSplit, 0).bottom, PaneRect(pSplit, 1).top) << c.nChart << c.nTable;
        else
            EXPECT_EQ(PaneRect(pSplit, 0).Height(), 398);
        m_pPane->DestroyWindow();
        m_pPane = NULL;
    }
}

// Dragging replaces the weights 1 and 1 in the settings by the heights in pixels. As heights work
// as weights too, a pane opened with them keeps the same proportions.
TEST_F(BidAskSplitWndTest, ADividerDragKeepsThePixelHeightsAndTheLeastRowsOfEachPart)
{
    CBidAskSplitWnd* pSplit = OpenSplit(1, 1, 400);
    ASSERT_NE(pSplit, nullptr);
    // The bottom of a CRect is exclusive, so this is the first pixel below the chart and lies on
    // the divider: 199 for a line at 200.
    const int nBar = PaneRect(pSplit, 0).bottom;
    Press(pSplit, WM_LBUTTONDOWN, nBar);
    Press(pSplit, WM_MOUSEMOVE, 150);
    Press(pSplit, WM_LBUTTONUP, 150);
    int nTop = 0;
    int nDown = 0;
    m_pPane->m_data.GetPaneSizes(&nTop, &nDown);
    EXPECT_EQ(nTop, PaneRect(pSplit, 0).Height());
    EXPECT_EQ(nDown, PaneRect(pSplit, 1).Height());
    // 400 less two pixels of margin and the two pixels between the panes.
    EXPECT_EQ(nTop + nDown, 396);
    EXPECT_LT(nTop, 160);
    const std::string strSaved = SaveModeXml(m_pPane->m_data);
    EXPECT_NE(strSaved.find("TopSize=\"" + std::to_string(nTop) + "\" DownSize=\"" + std::to_string(nDown)),
        std::string::npos)
        << strSaved;

    // Dragged to the top and to the bottom: three rows and seven rows stay.
    for (int y : {2, 398}) {
        // The divider is looked up again on each turn, because the drag before has moved it.
        Press(pSplit, WM_LBUTTONDOWN, PaneRect(pSplit, 0).bottom);
        Press(pSplit, WM_MOUSEMOVE, y);
        Press(pSplit, WM_LBUTTONUP, y);
        EXPECT_GE(PaneRect(pSplit, 0).Height(), pSplit->GetMinChartHeight()) << y;
        EXPECT_GE(PaneRect(pSplit, 1).Height(), pSplit->GetMinTableHeight()) << y;
    }
    // With a least height of 0 the chart checks above would hold for any drag and prove nothing.
    EXPECT_GT(pSplit->GetMinChartHeight(), 0);

    m_pPane->DestroyWindow();
    // The table alone has no divider, so the weights 3 and 4 must survive a press and a release
    // inside it.
    pSplit = OpenSplit(0, 1, 400, 3, 4);
    ASSERT_NE(pSplit, nullptr);
    Press(pSplit, WM_LBUTTONDOWN, 200);
    Press(pSplit, WM_LBUTTONUP, 100);
    m_pPane->m_data.GetPaneSizes(&nTop, &nDown);
    EXPECT_EQ(nTop, 3) << "one pane: a release changes nothing";
    EXPECT_EQ(nDown, 4);
}

TEST_F(BidAskSplitWndTest, KindsWithoutAMeaningHereRepaintNothing)
{
    CBidAskSplitWnd* pSplit = OpenSplit(1, 1, 400);
    ASSERT_NE(pSplit, nullptr);
    // Paints what is still pending, so that an update region found later comes from OnDataNotify.
    pSplit->UpdateWindow();
    for (int nKind : {2, 7}) {
        pSplit->OnDataNotify(nKind);
        for (int i = 0; i < 2; ++i)
            EXPECT_FALSE(::GetUpdateRect(pSplit->GetPane(i)->GetSafeHwnd(), NULL, FALSE)) << nKind << " " << i;
    }
    // The counterpart: kind 3 does mark the table for painting, so the silence after kinds 2 and 7
    // means something. GetUpdateRect with no rectangle just reports whether painting is due and
    // does not clear it.
    pSplit->OnDataNotify(3);
    EXPECT_TRUE(::GetUpdateRect(pSplit->GetPane(1)->GetSafeHwnd(), NULL, FALSE));
}

TEST_F(BidAskSplitWndTest, AChartWindowFreesItself)
{
    HWND hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    int nFreed = 0;
    // Made with new and never deleted here. DestroyWindow must lead to the chart deleting itself,
    // and a count of 1 shows that the destructor ran exactly once; pChart is not valid after that.
    auto* pChart = new CCountedChart(&nFreed);
    ASSERT_TRUE(pChart->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), CWnd::FromHandle(hParent), 1));
    pChart->DestroyWindow();
    EXPECT_EQ(nFreed, 1);
    ::DestroyWindow(hParent);
}

namespace {

class BidAskPageSplitTest : public CPaneDesktop {};

} // namespace

// Kind 3 repaints the table at once in the test above. During a drag of the page's divider it must
// set the dirty flag and leave the table alone, and RedrawIfDirty makes up for it afterwards.
TEST_F(BidAskPageSplitTest, WhileThePagesDividerIsDraggedNotificationsOnlyMarkThePaneDirty)
{
    CPageLayout* pLayout = AddPage({CRect(1, 1, 199, 299), CRect(201, 1, 399, 299)}, 7);
    // Both items get their settings before Open builds the windows from the page.
    for (int i = 0; i < 2; ++i) {
        CModeData* pData = pLayout->GetActiveItem(i)->CreateModeData(7);
        ASSERT_NE(pData, nullptr);
        pData->SetFontSize(14);
        pData->Validate();
    }
    ASSERT_NE(Open(), nullptr);
    CPageSplitWnd* pPage = m_pView->GetCurrentSplit();
    ASSERT_NE(pPage, nullptr);
    auto* pFrame = dynamic_cast<CPaneFrame*>(pPage->GetPane(0));
    ASSERT_NE(pFrame, nullptr);
    auto* pPane = dynamic_cast<CBidAskPaneWnd*>(pFrame->GetActivePaneWnd());
    ASSERT_NE(pPane, nullptr);
    CBidAskSplitWnd* pSplit = pPane->GetSplitWnd();
    ASSERT_EQ(pSplit->GetPaneCount(), 2);
    // Clears pending painting, or the check during the drag could see an update region left from
    // opening.
    pPane->UpdateWindow();
    CRect rcLeft;
    pFrame->GetWindowRect(&rcLeft);
    pPage->ScreenToClient(&rcLeft);
    // The right edge is exclusive, so this x is the first one past the left pane, on the page's
    // divider.
    pPage->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rcLeft.right, 100));
    ASSERT_TRUE(m_pView->IsTracking());
    pSplit->OnDataNotify(3);
    EXPECT_TRUE(pPane->IsDirty());
    EXPECT_FALSE(::GetUpdateRect(pSplit->GetPane(1)->GetSafeHwnd(), NULL, FALSE));
    // Released where it was pressed, so the drag itself changes no sizes.
    pPage->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(rcLeft.right, 100));
    pPane->RedrawIfDirty(FALSE);
    EXPECT_FALSE(pPane->IsDirty());
    EXPECT_TRUE(::GetUpdateRect(pSplit->GetPane(1)->GetSafeHwnd(), NULL, FALSE));
}
