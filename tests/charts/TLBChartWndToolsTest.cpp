/*
 * Checks how drawing tools hold on to the blocks of the chart, and how the inspector, the news
 * date and the numpad answer for them. A tool's end is stored as date, time and value with a slot
 * index; BlockPoint supplies such a point for a block, a record with it goes into the pane's item,
 * and ReanchorTools works out the index from it. Scrolls, reloads and drags then have to leave the
 * end on the same block. The tool manager comes from the main window, which therefore has to exist
 * before the pane is created.
 */
#include "charts/TLBChartWnd.h"

#include "charts/TATLBObj.h"
#include "charts/tools/ToolMgr.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "outside/muUtil/StrUtil.h"
#include "panes/PaneItem.h"
#include "tests/charts/KChartPaneFixture.h"
#include "tests/frame/MainFrameParent.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The three-line-break chart in a pane of a main window, which gives it a tool manager.
class TLBChartWndToolsTest : public CKChartPaneFixture {
protected:
    // The settings go into the pane's data before Create, with Validate after the last of them, so
    // that the chart is built from a finished set. m_pPane is assigned as well, because the
    // fixture works through it. Null comes back when the main frame or the pane's window cannot be
    // made, or when the chart is of another kind.
    CTLBChartWnd* OpenTLB(int nFreq)
    {
        if (MakeMainFrameTheParent(m_hParent, FALSE) == nullptr)
            return nullptr;
        auto* pPane = new CTestKChartPane;
        m_pPane = m_pItemPane = pPane;
        pPane->m_pColors = &m_colors;
        pPane->m_data.CheckSymbol("2330.TW", TRUE, FALSE);
        pPane->m_data.SetFreq(nFreq);
        pPane->m_data.SetChartTypeAll(6);
        pPane->m_data.Validate();
        pPane->m_item.SetToolSymbol("2330.TW");
        if (!pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 640, 400), CWnd::FromHandle(m_hParent), 1))
            return nullptr;
        pPane->InitialUpdate();
        pPane->SetPaneActive(TRUE);
        PumpUntilIdle();
        return dynamic_cast<CTLBChartWnd*>(pPane->GetChartWnd());
    }

    // The tool point of block nBlock at its close.
    static CToolPoint BlockPoint(CTLBChartWnd* pChart, int nBlock)
    {
        const TLBLine& line = pChart->GetTLBObj()->GetLines()[static_cast<size_t>(nBlock)];
        CToolPoint point;
        BOOL bExact = FALSE;
        // Only minute charts carry a time in their points. On a daily chart it is passed as 0,
        // whatever the line's end time holds.
        const int nTime = CFrequencyUtility::IsMin(pChart->GetTLBObj()->GetFrequency(pChart->GetStockKey()))
            ? line.nEndTime : 0;
        // A failed lookup is recorded but does not stop the test, so the caller goes on with
        // whatever is in the point.
        EXPECT_TRUE(pChart->FindToolPoint(0, line.nEndDate, nTime, line.lClose, &point, &bExact));
        EXPECT_TRUE(bExact) << "block " << nBlock;
        return point;
    }

    // The same pane as m_pPane, kept as the test's own type for access to its item; null until
    // OpenTLB has got as far as the pane.
    CTestKChartPane* m_pItemPane = nullptr;
};

} // namespace

TEST_F(TLBChartWndToolsTest, TheInspectorTellsTheLineUnderThePoint)
{
    CTLBChartWnd* pChart = OpenTLB(FREQ_DAY);
    ASSERT_NE(pChart, nullptr);
    CTATLBObj* pObj = pChart->GetTLBObj();
    ASSERT_GT(pObj->GetLineCount(), 2);
    CStockKey* pKey = pChart->GetStockKey();
    // One block at the right end and one near the left of the view. Both have an index of at least
    // 1, which the change row needs, since it subtracts the close of the block before.
    for (int nBlock : {pObj->GetLineCount() - 1, pChart->GetFirstBar() + 1}) {
        const CToolPoint point = BlockPoint(pChart, nBlock);
        CInspectLines groups;
        ASSERT_TRUE(pChart->GetToolInspectValues(&point, groups)) << nBlock;
        ASSERT_EQ(groups.size(), 1u);
        const std::vector<CInspectItem>& rows = groups.front();
        ASSERT_FALSE(rows.empty());
        const TLBLine& line = pObj->GetLines()[static_cast<size_t>(nBlock)];
        CString strClose;
        pKey->GetPriceString(line.lClose, strClose, TRUE);
        // Rows are found by their label, so their order is left open apart from the state row,
        // which must come last. A missing label records a failure and yields an empty item, which
        // then fails the value check as well.
        auto row = [&](int nLabel) {
            for (const CInspectItem& r : rows)
                if (r.strLabel == CStrUtil::LoadResourceString(nLabel))
                    return r;
            ADD_FAILURE() << "no row " << nLabel;
            return CInspectItem();
        };
        EXPECT_EQ(row(41054).strValue, strClose);
        CString strChange;
        // The change is taken between the closes of two neighbouring blocks, not between source
        // bars: 1005 after 1002 gives 3.
        pKey->GetPriceString(line.lClose - pObj->GetLines()[static_cast<size_t>(nBlock - 1)].lClose, strChange, TRUE);
        EXPECT_EQ(row(41064).strValue, strChange);
        EXPECT_EQ(rows.back().strLabel, CStrUtil::LoadResourceString(47375));
        EXPECT_EQ(rows.back().strValue, pObj->GetLineStateText(nBlock));
        EXPECT_EQ(rows.back().crColor, pObj->GetLineColor(nBlock));
        // The tool protocol's rows are the same.
        std::vector<CInspectItem> flat(CTAChartWnd::kToolRowCapacity);
        CToolPoint at = point;
        EXPECT_EQ(pChart->GetInspectorRows(0, &at, flat.data()), static_cast<int>(rows.size()));
    }
    // A date that ends no line has no rows.
    CToolPoint nowhere;
    nowhere.nDate = 19000104;
    CInspectLines groups;
    EXPECT_FALSE(pChart->GetToolInspectValues(&nowhere, groups));
    // Without a point, the newest line.
    ASSERT_TRUE(pChart->GetToolInspectValues(nullptr, groups));
    EXPECT_EQ(groups.front().back().strValue, pObj->GetLineStateText(pObj->GetLineCount() - 1));
}

// New history puts blocks before the old ones: an anchor found again sits on
// its block, and one that is not moves on by the blocks added, never by the
// source bars loaded.
TEST_F(TLBChartWndToolsTest, NewHistoryMovesLostAnchorsByTheBlocksAdded)
{
    CTLBChartWnd* pChart = OpenTLB(FREQ_MIN1);
    ASSERT_NE(pChart, nullptr);
    CTATLBObj* pObj = pChart->GetTLBObj();
    const int nBlock = pObj->GetLineCount() - 2;
    const CToolPoint onBlock = BlockPoint(pChart, nBlock);
    CPaneItem& item = m_pItemPane->m_item;
    CToolRecord line;
    line.nToolID = 1;
    line.nFrequency = FREQ_MIN1;
    line.strSubChart = "5";
    // An index of -1 marks an end that has not been placed yet. ReanchorTools fills it in from the
    // date, time and value.
    line.anchors[0] = {onBlock.nDate, onBlock.nTime, onBlock.dValue, -1};
    // This date ends no block, so the end can never be looked up. It keeps the index 5 given here
    // and can only be shifted.
    line.anchors[1] = {19000104, 0, onBlock.dValue, 5};
    item.AddTool(line);
    pChart->ReanchorTools(FALSE);
    ASSERT_EQ(item.GetToolList()[0].anchors[0].nBarIndex, nBlock);

    const int nBlocks = pObj->GetLineCount();
    const int nSource = pObj->GetSourceBarCount();
    const int nAsked = pChart->GetRequestBars();
    ASSERT_LT(nAsked, nSource) << "the simulated history must outlast one load";
    pChart->ScrollChart(-(pChart->GetFirstBar() - 10));
    ASSERT_GT(pChart->GetRequestBars(), nAsked);
    const int nAdded = pObj->GetLineCount() - nBlocks;
    ASSERT_GT(nAdded, 0);
    // Both ends move by the same amount but in different ways: the first is found again by its
    // date, the second is just counted on. With 60 blocks added, the second goes from 5 to 65.
    EXPECT_EQ(item.GetToolList()[0].anchors[0].nBarIndex, nBlock + nAdded);
    EXPECT_EQ(item.GetToolList()[0].anchors[1].nBarIndex, 5 + nAdded);
    EXPECT_NE(nAdded, pChart->GetRequestBars() - nAsked) << "blocks and source bars must differ for the test to tell";
}

TEST_F(TLBChartWndToolsTest, ATrendLineOnTheBlocksIsDrawnOverThem)
{
    CTLBChartWnd* pChart = OpenTLB(FREQ_DAY);
    ASSERT_NE(pChart, nullptr);
    CTATLBObj* pObj = pChart->GetTLBObj();
    const int nLast = pObj->GetLineCount() - 1;
    // The two ends need some distance between them, so that the line crosses a good part of the
    // view.
    ASSERT_GT(nLast - pChart->GetFirstBar(), 10);
    Picture before;
    // This picture has to be taken before the tool is added, as the test finds the line by
    // comparing pixels.
    Draw(pChart, before);
    const CToolPoint from = BlockPoint(pChart, pChart->GetFirstBar() + 2);
    const CToolPoint to = BlockPoint(pChart, nLast);
    CToolRecord trend;
    trend.nToolID = 1;
    trend.nFrequency = FREQ_DAY;
    trend.strSubChart = "5";
    trend.anchors[0] = {from.nDate, from.nTime, from.dValue, -1};
    trend.anchors[1] = {to.nDate, to.nTime, to.dValue, -1};
    m_pItemPane->m_item.AddTool(trend);
    // Both ends still have an index of -1, so they must be placed before the chart is drawn again.
    pChart->ReanchorTools(FALSE);
    Picture after;
    Draw(pChart, after);
    // The line runs through both anchors' pixels.
    for (const CToolPoint& anchor : {from, to}) {
        POINT pt = {};
        ASSERT_TRUE(pChart->ToolPointToPixel(0, &anchor, &pt));
        // A box of 5 by 5 pixels around the end, since the right and bottom edges are exclusive.
        // It leaves room for rounding in the line's path.
        const CRect rcNear(pt.x - 2, pt.y - 2, pt.x + 3, pt.y + 3);
        int nChanged = 0;
        for (int y = rcNear.top; y < rcNear.bottom; ++y)
            for (int x = rcNear.left; x < rcNear.right; ++x)
                nChanged += before.dc.GetPixel(x, y) != after.dc.GetPixel(x, y) ? 1 : 0;
        EXPECT_GT(nChanged, 0) << pt.x << "," << pt.y;
    }
    pChart->Invalidate(FALSE);
    PumpUntilIdle();
    SaveWindowPng(pChart->GetSafeHwnd(), "charts/tlb-tool");
}

// Scrolled back past a tool's newer end, the end is still found on its block,
// right of the plot, so the line runs off the view toward it.
TEST_F(TLBChartWndToolsTest, AnAnchorRightOfTheViewStaysOnItsBlock)
{
    CTLBChartWnd* pChart = OpenTLB(FREQ_DAY);
    ASSERT_NE(pChart, nullptr);
    CTATLBObj* pObj = pChart->GetTLBObj();
    const int nNewest = pObj->GetLineCount() - 1;
    const CToolPoint newest = BlockPoint(pChart, nNewest);
    // One whole screen back puts the newest block out of view on the right. With 100 blocks, 103
    // slots and 40 visible, the first slot goes from 63 to 23 and the last one shown is 62.
    pChart->ScrollChart(-pChart->GetVisibleBars());
    ASSERT_LT(pChart->GetLastBar(), nNewest);
    CToolPoint found;
    BOOL bExact = FALSE;
    ASSERT_TRUE(pChart->FindToolPoint(0, newest.nDate, newest.nTime, newest.dValue, &found, &bExact));
    // The position may exceed the visible count: for block 99 with the first slot at 23 it is 76.
    EXPECT_EQ(pChart->GetFirstBar() + found.nPos, nNewest);
    EXPECT_EQ(found.nClose, pObj->GetLines()[static_cast<size_t>(nNewest)].lClose);
    POINT pt = {};
    // ToolPointToPixel refuses a point outside the view. AnchorToPoint still works out a pixel for
    // it, beyond the right edge of the plot, and that gives a line its direction.
    EXPECT_FALSE(pChart->ToolPointToPixel(0, &found, &pt)) << "not shown";
    ASSERT_TRUE(pObj->AnchorToPoint(0, pChart->GetChartArea(), 0, &pt, &found, FALSE));
    EXPECT_GT(pt.x, pChart->GetChartArea().right);
    // A date that ends no line is found nowhere.
    EXPECT_FALSE(pChart->FindToolPoint(0, 19000104, 0, newest.dValue, &found, &bExact));
}

// A tool end dragged past the newest block stops on it: the pointer is
// pulled back onto that block and the anchor takes its line.
TEST_F(TLBChartWndToolsTest, AnEndDraggedPastTheNewestBlockStopsOnIt)
{
    CTLBChartWnd* pChart = OpenTLB(FREQ_DAY);
    ASSERT_NE(pChart, nullptr);
    CTATLBObj* pObj = pChart->GetTLBObj();
    const int nNewest = pObj->GetLineCount() - 1;
    const CToolPoint from = BlockPoint(pChart, pChart->GetFirstBar() + 2);
    const CToolPoint inner = BlockPoint(pChart, nNewest - 3);
    POINT ptNear = {};
    POINT ptNewest = {};
    const CToolPoint newest = BlockPoint(pChart, nNewest);
    ASSERT_TRUE(pChart->ToolPointToPixel(0, &inner, &ptNear));
    ASSERT_TRUE(pChart->ToolPointToPixel(0, &newest, &ptNewest));
    CToolAnchor in = {inner.nDate, inner.nTime, inner.dValue, -1};
    CToolAnchor out;
    CPoint ptFrom(ptNear.x, ptNear.y);
    // 400 pixels to the right of a block just three before the newest aims well past the last
    // block.
    CPoint ptTo(ptNear.x + 400, ptNear.y);
    int nState = 0;
    // ptTo goes in as the raw pointer and comes back pulled onto the newest block, while out
    // receives that block's date.
    ASSERT_TRUE(pChart->ToolLineFromPoints(0, &in, &out, &ptFrom, &ptTo, &nState));
    EXPECT_EQ(out.nDate, pObj->GetLines()[static_cast<size_t>(nNewest)].nEndDate);
    EXPECT_LE(std::abs(ptTo.x - ptNewest.x), 1) << ptTo.x << " " << ptNewest.x;

    CToolRecord trend;
    trend.nToolID = 1;
    trend.nFrequency = FREQ_DAY;
    trend.strSubChart = "5";
    trend.anchors[0] = {from.nDate, from.nTime, from.dValue, -1};
    trend.anchors[1] = out;
    m_pItemPane->m_item.AddTool(trend);
    pChart->ReanchorTools(FALSE);
    pChart->Invalidate(FALSE);
    PumpUntilIdle();
    SaveWindowPng(pChart->GetSafeHwnd(), "charts/tlb-tool-drag");
}

// Changed history that moves the right edge ends a drag the current tool
// holds the mouse for: the capture goes and the tool starts over in the
// window, anchored; a reload that leaves the edge keeps the drag.
TEST_F(TLBChartWndToolsTest, ChangedHistoryThatMovesTheEdgeEndsAToolsDrag)
{
    CTLBChartWnd* pChart = OpenTLB(FREQ_MIN1);
    ASSERT_NE(pChart, nullptr);
    CToolMgr* pMgr = pChart->GetToolMgr();
    ASSERT_NE(pMgr, nullptr);
    // The tool is chosen before the chart is attached, so that the manager already has a current
    // tool when the chart becomes its window.
    ASSERT_TRUE(pMgr->SetCurrentTool(1));
    pMgr->AttachToolWnd(pChart);
    ASSERT_TRUE(pMgr->IsToolWnd(pChart));
    ZNSymbolNotify notify{};
    std::strcpy(notify.m_szCode, "2330.TW");
    // A drag has two halves, the system's mouse capture and the chart's own flag. Both are set
    // here because the checks look at each of them.
    auto grab = [&] {
        pChart->SetCapture();
        pChart->SetToolCapturing(TRUE);
    };

    // The chart still shows the newest end, where a reload lands as well, so the last slot does
    // not change and the drag may go on.
    grab();
    pChart->OnZNSDataNotify(ZNS_HistDataChange, reinterpret_cast<LPARAM>(&notify), 1);
    EXPECT_TRUE(pChart->IsToolCapturing()) << "the edge stayed";
    EXPECT_EQ(::GetCapture(), pChart->GetSafeHwnd());

    // Scrolled back with extra history loaded, the view is no longer where a reload puts it, so
    // the next notice has to move the edge.
    pChart->ScrollChart(-(pChart->GetFirstBar() - 10));
    const int nEdge = pChart->GetLastBar();
    // The drag begins anew after the scroll, so that its end can only come from the notice.
    grab();
    pChart->OnZNSDataNotify(ZNS_HistDataChange, reinterpret_cast<LPARAM>(&notify), 1);
    ASSERT_NE(pChart->GetLastBar(), nEdge);
    EXPECT_FALSE(pChart->IsToolCapturing());
    EXPECT_NE(::GetCapture(), pChart->GetSafeHwnd());
    EXPECT_TRUE(pMgr->IsToolWnd(pChart));
    EXPECT_TRUE(pChart->HasToolAnchor());
    pMgr->SetCurrentTool(0);
}

// With no news panel the news date is only kept: the last visible block's.
TEST_F(TLBChartWndToolsTest, TheNewsDateIsTheLastVisibleBlocks)
{
    CTLBChartWnd* pChart = OpenTLB(FREQ_DAY);
    ASSERT_NE(pChart, nullptr);
    const std::vector<TLBLine>& lines = pChart->GetTLBObj()->GetLines();
    // Five slots back passes the three empty ones, so the last visible slot is a real block with a
    // date.
    pChart->ScrollChart(-5);
    pChart->UpdateNewsDate(pChart->GetStockKey(), pChart->GetModeData(), FALSE);
    EXPECT_EQ(pChart->GetNewsDate(), lines[static_cast<size_t>(pChart->GetLastBar())].nEndDate);
    // A call without a key must not wipe the date.
    pChart->UpdateNewsDate(nullptr, pChart->GetModeData(), TRUE);
    EXPECT_EQ(pChart->GetNewsDate(), lines[static_cast<size_t>(pChart->GetLastBar())].nEndDate);
}

// The numpad's plus and minus zoom the blocks, and the characters they type
// stay with the chart; a minus of the main keys is typed text.
TEST_F(TLBChartWndToolsTest, NumpadPlusAndMinusZoomTheBlocks)
{
    CTLBChartWnd* pChart = OpenTLB(FREQ_DAY);
    ASSERT_NE(pChart, nullptr);
    m_pItemPane->SetFocus();
    const HWND hPane = m_pItemPane->GetSafeHwnd();
    const int nVisible = pChart->GetVisibleBars();
    PressKey(hPane, VK_ADD);
    PumpUntilIdle();
    // Plus widens the blocks, so fewer fit; minus undoes exactly that one step.
    EXPECT_LT(pChart->GetVisibleBars(), nVisible);
    PressKey(hPane, VK_SUBTRACT);
    PumpUntilIdle();
    EXPECT_EQ(pChart->GetVisibleBars(), nVisible);

    // The message is built by hand and asked about twice without change. A minus character looks
    // the same from either key, so the answer has to come from whether the numpad key is down at
    // that moment.
    MSG typed = {};
    typed.hwnd = hPane;
    typed.message = WM_CHAR;
    typed.wParam = '-';
    KeyDown(hPane, VK_SUBTRACT);
    PumpUntilIdle();
    // While the numpad key is held, the character belongs to the zoom and the pane claims it.
    EXPECT_TRUE(m_pItemPane->WantKeyMessage(&typed));
    KeyUp(hPane, VK_SUBTRACT);
    PumpUntilIdle();
    // With the key released, the same character is ordinary text, and the pane lets it pass.
    EXPECT_FALSE(m_pItemPane->WantKeyMessage(&typed));
}
