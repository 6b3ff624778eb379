#include "charts/compare/DuelChartWnd.h"

#include "charts/settings/KChartModeData.h"
#include "charts/tools/ToolMgr.h"
#include "charts/tools/ToolRecord.h"
#include "outside/muStock/StockKey.h"
#include "tools/ExamineRow.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "tests/charts/KChartPaneFixture.h"
#include "tests/frame/MainFrameParent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

class DuelChartWndTest : public CKChartPaneFixture {
protected:
    CDuelChartWnd* OpenDuel(const char* pszCompare, int nFreq = FREQ_DAY)
    {
        Open(nFreq, [pszCompare](CTestKChartPane& pane) {
            pane.m_data.SetChartTypeAll(CDuelChartWnd::CHART_TYPE);
            pane.m_data.SetCompareSymbolAll(pszCompare);
        });
        return m_pPane != nullptr ? dynamic_cast<CDuelChartWnd*>(m_pPane->GetChartWnd()) : nullptr;
    }
};

} // namespace

// The smaller ratio is widened to the larger; a low at or below 0 has no
// ratio, so that series keeps its range and the other takes none from it.
TEST(DuelChartScaleTest, TheSmallerRatioIsWidenedToTheLarger)
{
    struct Case {
        const char* pszName;
        std::array<double, 2> high;
        std::array<double, 2> low;
        std::array<double, 2> wantHigh;
        std::array<double, 2> wantLow;
    };
    const double h = std::sqrt(100.0 * 150.0 * 2.0);
    const double l = std::sqrt(h * 100.0 / 2.0);
    const Case cases[] = {
        {"compare widened", {200, 150}, {100, 100}, {200, h}, {100, l}},
        {"main widened", {150, 200}, {100, 100}, {h, 200}, {l, 100}},
        {"equal ratios", {200, 300}, {100, 150}, {200, 300}, {100, 150}},
        {"main low 0", {200, 150}, {0, 100}, {200, 150}, {0, 100}},
        {"compare low negative", {200, 150}, {100, -5}, {200, 150}, {100, -5}},
    };
    for (const Case& c : cases) {
        std::array<double, 2> high = c.high;
        std::array<double, 2> low = c.low;
        CDuelChartWnd::MatchRanges(high, low);
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_NEAR(high[i], c.wantHigh[i], 1e-9) << c.pszName << " " << i;
            EXPECT_NEAR(low[i], c.wantLow[i], 1e-9) << c.pszName << " " << i;
            EXPECT_TRUE(std::isfinite(high[i]) && std::isfinite(low[i])) << c.pszName;
        }
    }
    EXPECT_NEAR(h, 173.2, 0.05);
    EXPECT_NEAR(l, 93.1, 0.05);
}

TEST(DuelChartScaleTest, TheDateAxisIsPaddedWithItsLastDate)
{
    const std::vector<CBarDateTime> arMain = {{20260102, 0}, {20260105, 0}, {20260106, 0}};
    std::vector<CBarDateTime> arAxis = {{1, 1}};
    int nFirst = -1;
    int nLast = -1;
    ASSERT_TRUE(CDuelChartWnd::AlignDateAxis(arMain, 5, FALSE, &arAxis, &nFirst, &nLast));
    ASSERT_EQ(arAxis.size(), 5u);
    EXPECT_EQ(arAxis[4], CBarDateTime(20260106, 0));
    EXPECT_EQ(arAxis[3], CBarDateTime(20260106, 0));
    EXPECT_EQ(nFirst, 0);
    EXPECT_EQ(nLast, 4);
    ASSERT_TRUE(CDuelChartWnd::AlignDateAxis(arMain, 2, TRUE, &arAxis, &nFirst, &nLast));
    EXPECT_EQ(arAxis.size(), 3u);
    EXPECT_EQ(nFirst, 1);
    EXPECT_EQ(nLast, 2);
    // Nothing to pad from: the load fails and leaves no axis.
    EXPECT_FALSE(CDuelChartWnd::AlignDateAxis({}, 5, FALSE, &arAxis, &nFirst, &nLast));
    EXPECT_TRUE(arAxis.empty());
}

TEST(DuelChartScaleTest, PageArithmetic)
{
    EXPECT_EQ(CDuelChartWnd::CalcVisibleCount(602, 6), 100);
    EXPECT_EQ(CDuelChartWnd::CalcVisibleCount(2, 6), 1);
    EXPECT_EQ(CDuelChartWnd::CalcRightMargin(FREQ_DAY, 100), 3);
    EXPECT_EQ(CDuelChartWnd::CalcRightMargin(FREQ_TICK, 100), 20);
    EXPECT_EQ(CDuelChartWnd::CalcRightMargin(FREQ_DAY, 3), 2);
    EXPECT_EQ(CDuelChartWnd::CalcRightMargin(FREQ_DAY, 0), 0);
    const int nRow = CDuelChartWnd::CalcRowHeight(14, 12);
    EXPECT_EQ(nRow, 16);
    EXPECT_EQ(CDuelChartWnd::CalcTitleHeight(nRow), 19);
}

// 2330 against 2317: two title rows, both series on the main one's dates
// with their high-to-low ratios matched, the button after the compare name.
TEST_F(DuelChartWndTest, TwoSymbolsShareTheDateAxisWithMatchedScales)
{
    CDuelChartWnd* pChart = OpenDuel("2317.TW");
    ASSERT_NE(pChart, nullptr);
    ASSERT_NE(pChart->GetCompareStockKey(), nullptr);
    ASSERT_TRUE(pChart->HasCompareSeries());
    ASSERT_FALSE(pChart->GetDateAxis().empty());
    EXPECT_EQ(pChart->GetLastDate() - pChart->GetFirstDate() + 1, pChart->GetVisibleSlots());
    EXPECT_EQ(pChart->GetWndType(), 0x3002);
    const double dMainRatio = pChart->GetRangeHigh(0) / pChart->GetRangeLow(0);
    const double dCompareRatio = pChart->GetRangeHigh(1) / pChart->GetRangeLow(1);
    EXPECT_GT(pChart->GetRangeLow(1), 0.0);
    EXPECT_NEAR(dMainRatio, dCompareRatio, 0.25 * dMainRatio);
    EXPECT_FALSE(pChart->GetCompareTitleRect().IsRectEmpty());
    EXPECT_EQ(pChart->GetCompareTitleRect().top, pChart->GetTitleArea().bottom);
    PumpUntilIdle();
    EXPECT_TRUE(pChart->GetCompareButton().IsWindowVisible());
    CRect rcName;
    pChart->GetCompareNameRect(&rcName);
    EXPECT_FALSE(rcName.IsRectEmpty());
    pChart->Invalidate(FALSE);
    pChart->UpdateWindow();
    SaveWindowPng(pChart->GetSafeHwnd(), "charts/duel-2330-2317");

    // Scroll codes 6 and 7 move one bar, not to the ends.
    const int nFirst = pChart->GetFirstSlot();
    pChart->OnHScroll(SB_PAGELEFT, 0, nullptr);
    const int nPaged = pChart->GetFirstSlot();
    ASSERT_LT(nPaged, nFirst);
    pChart->OnHScroll(SB_TOP, 0, nullptr);
    EXPECT_EQ(pChart->GetFirstSlot(), nPaged - 1);
    pChart->OnHScroll(SB_BOTTOM, 0, nullptr);
    EXPECT_EQ(pChart->GetFirstSlot(), nPaged);
    EXPECT_FALSE(pChart->GetDateAxis().empty());
    // Home and End are taken but leave the chart where it is.
    EXPECT_TRUE(pChart->OnHotKey(VK_HOME, 1, 0));
    EXPECT_TRUE(pChart->OnHotKey(VK_END, 1, 0));
    EXPECT_EQ(pChart->GetFirstSlot(), nPaged);
    EXPECT_TRUE(pChart->OnHotKey(VK_RIGHT, 1, 0));
    EXPECT_EQ(pChart->GetFirstSlot(), nPaged + 1);
    // A thumb dragged far back goes there by whole pages and then the rest.
    const int nTarget = std::max(0, nPaged - 3 * pChart->GetVisibleSlots() - 5);
    pChart->OnHScroll(SB_THUMBTRACK, static_cast<UINT>(nTarget), nullptr);
    EXPECT_EQ(pChart->GetFirstSlot(), nTarget);
    int nLeft = 0;
    EXPECT_TRUE(pChart->ScrollByPages(nLeft));
    EXPECT_EQ(pChart->GetFirstSlot(), nTarget);
}

TEST_F(DuelChartWndTest, TheSameSymbolTwiceIsOneRowAndOneSeries)
{
    CDuelChartWnd* pChart = OpenDuel("2330.TW");
    ASSERT_NE(pChart, nullptr);
    EXPECT_FALSE(pChart->HasCompareSeries());
    EXPECT_TRUE(pChart->GetCompareTitleRect().IsRectEmpty());
    ASSERT_FALSE(pChart->GetDateAxis().empty());
    EXPECT_DOUBLE_EQ(pChart->GetRangeHigh(0), pChart->GetRangeHigh(1));
    PumpUntilIdle();
    EXPECT_FALSE(pChart->GetCompareButton().IsWindowVisible());
    pChart->Invalidate(FALSE);
    pChart->UpdateWindow();
    SaveWindowPng(pChart->GetSafeHwnd(), "charts/duel-same-symbol");
}

TEST_F(DuelChartWndTest, WithoutThePriceAxisTheChartSpansTheWidth)
{
    Open(FREQ_DAY, [](CTestKChartPane& pane) {
        pane.m_data.SetChartTypeAll(CDuelChartWnd::CHART_TYPE);
        pane.m_data.SetCompareSymbolAll("2317.TW");
        pane.m_data.SetPriceAxisShown(FALSE);
    });
    auto* pChart = m_pPane != nullptr ? dynamic_cast<CDuelChartWnd*>(m_pPane->GetChartWnd()) : nullptr;
    ASSERT_NE(pChart, nullptr);
    CRect rcClient;
    pChart->GetClientRect(&rcClient);
    EXPECT_EQ(pChart->GetLeftAxisRect().Width(), 0);
    EXPECT_EQ(pChart->GetRightAxisRect().Width(), 0);
    EXPECT_EQ(pChart->GetChartArea().left, rcClient.left + 4);
    EXPECT_EQ(pChart->GetChartArea().right, rcClient.right - 4);
}

// A history notice while the pane is hidden waits for the first paint.
TEST_F(DuelChartWndTest, AHiddenPaneReloadsAtItsFirstShow)
{
    CDuelChartWnd* pChart = OpenDuel("2317.TW");
    ASSERT_NE(pChart, nullptr);
    m_pPane->ShowWindow(SW_HIDE);
    ZNSymbolNotify notify = {};
    std::strcpy(notify.m_szCode, "2330.TW");
    pChart->OnZNSDataNotify(ZNS_HistDataChange, reinterpret_cast<LPARAM>(&notify), 1);
    EXPECT_TRUE(pChart->IsReloadPending());
    m_pPane->ShowWindow(SW_SHOW);
    pChart->Invalidate(FALSE);
    pChart->UpdateWindow();
    EXPECT_FALSE(pChart->IsReloadPending());
    EXPECT_FALSE(pChart->GetDateAxis().empty());
}

TEST_F(DuelChartWndTest, NamesLightUnderTheMouseUntilItLeaves)
{
    CDuelChartWnd* pChart = OpenDuel("2317.TW");
    ASSERT_NE(pChart, nullptr);
    CRect rcName;
    pChart->GetCompareNameRect(&rcName);
    ASSERT_FALSE(rcName.IsRectEmpty());
    pChart->OnHover(rcName.CenterPoint().x, rcName.CenterPoint().y);
    EXPECT_TRUE(pChart->IsCompareHover());
    EXPECT_FALSE(pChart->IsMainHover());
    // The cursor is elsewhere: the timer's tick clears the light.
    ::SetCursorPos(-1000, -1000);
    pChart->SendMessage(WM_TIMER, CDuelChartWnd::HOVER_TIMER);
    EXPECT_FALSE(pChart->IsCompareHover());
    const CRect rcMain = pChart->GetTitleRect();
    pChart->OnHover(rcMain.CenterPoint().x, rcMain.CenterPoint().y);
    EXPECT_TRUE(pChart->IsMainHover());
    pChart->OnHover(-1, -1);
    EXPECT_FALSE(pChart->IsMainHover());
}

// A tool point on sub-chart "4" is a main bar and value: the newest bar maps
// to the pixel where the main line has it, and back to the same bar.
TEST_F(DuelChartWndTest, ToolPointsLieOnTheMainSeries)
{
    CDuelChartWnd* pChart = OpenDuel("2317.TW");
    ASSERT_NE(pChart, nullptr);
    CString strName;
    ASSERT_TRUE(pChart->GetSubChartName(0, &strName));
    EXPECT_EQ(strName, CString("4"));
    EXPECT_TRUE(pChart->AcceptsCrossLine());
    const CBarDateTime newest = pChart->GetDateAxis().back();
    CToolPoint point;
    BOOL bExact = FALSE;
    ASSERT_TRUE(pChart->FindToolPoint(0, newest.nDate, newest.nTime, 600.0, &point, &bExact));
    POINT pt = {};
    ASSERT_TRUE(pChart->ToolPointToPixel(0, &point, &pt));
    const CRect& rcChart = pChart->GetChartArea();
    EXPECT_GT(pt.x, rcChart.CenterPoint().x);
    EXPECT_LE(pt.x, rcChart.right);
    // Where the line has that bar: its first slot on the date axis.
    const auto& axis = pChart->GetDateAxis();
    const int nSlot = static_cast<int>(std::find(axis.begin(), axis.end(), newest) - axis.begin());
    const CRect rcPlot(rcChart.left + 1 + pChart->GetLeftGap() / 2, rcChart.top,
        rcChart.right - 1 - (pChart->GetLeftGap() - pChart->GetLeftGap() / 2), rcChart.bottom);
    EXPECT_NEAR(pt.x, CTAObj::IndexToX(rcPlot, nSlot, pChart->GetFirstDate(), pChart->GetLastDate()), 1);
    CToolPoint back;
    ASSERT_TRUE(pChart->PixelToToolPoint(0, &pt, &back));
    EXPECT_EQ(back.nPos, point.nPos);
    EXPECT_EQ(back.nDate, point.nDate);

    // The inspector names both symbols over their prices; one date row.
    std::vector<CInspectItem> arRows(CDuelChartWnd::INSPECT_ROWS);
    const int nRows = pChart->GetInspectorRows(0, &point, arRows.data());
    ASSERT_GT(nRows, 8);
    EXPECT_EQ(arRows[0].strLabel, pChart->GetStockKey()->GetName());
    const auto itCompare = std::find_if(arRows.begin(), arRows.begin() + nRows,
        [&](const CInspectItem& row) { return row.strLabel == pChart->GetCompareStockKey()->GetName(); });
    ASSERT_NE(itCompare, arRows.begin() + nRows);
    EXPECT_NE(itCompare + 1, arRows.begin() + nRows);
    EXPECT_NE((itCompare + 1)->strLabel, arRows[1].strLabel);
}

// Key moves, drags and stored anchors of the drawing tools, all on the main
// series' bars: a key move past the window's right end scrolls one bar.
TEST_F(DuelChartWndTest, ToolAnchorsMoveOnTheMainBars)
{
    CDuelChartWnd* pChart = OpenDuel("2317.TW");
    ASSERT_NE(pChart, nullptr);
    pChart->OnHScroll(SB_PAGELEFT, 0, nullptr);
    ASSERT_FALSE(pChart->ShowsNewestBar());
    const auto& axis = pChart->GetDateAxis();
    const CBarDateTime last = axis[static_cast<size_t>(pChart->GetLastDate())];
    CToolPoint point;
    BOOL bExact = FALSE;
    ASSERT_TRUE(pChart->FindToolPoint(0, last.nDate, last.nTime, 600.0, &point, &bExact));
    const int nFirst = pChart->GetFirstSlot();
    CToolPoint moved;
    int nSubChart = -1;
    BOOL bTop = TRUE;
    BOOL bBottom = TRUE;
    ASSERT_TRUE(pChart->MoveToolPoint(0, &point, &moved, 1, 0, &nSubChart, &bTop, &bBottom));
    EXPECT_EQ(pChart->GetFirstSlot(), nFirst + 1);
    EXPECT_EQ(nSubChart, 0);
    EXPECT_EQ(moved.nPos, point.nPos);
    EXPECT_GT(moved.nDate, point.nDate);
    EXPECT_EQ(moved.nDate, pChart->GetDateAxis()[static_cast<size_t>(pChart->GetLastDate())].nDate);

    // A drag of three bars' width moves the anchor three bars on.
    const CBarDateTime mid = pChart->GetDateAxis()[static_cast<size_t>(pChart->GetFirstDate() + 10)];
    CToolAnchor anchor;
    anchor.nDate = mid.nDate;
    anchor.nTime = mid.nTime;
    anchor.dValue = 600.0;
    ASSERT_TRUE(pChart->FindToolPoint(0, mid.nDate, mid.nTime, 600.0, &point, &bExact));
    POINT ptFrom = {};
    ASSERT_TRUE(pChart->ToolPointToPixel(0, &point, &ptFrom));
    CToolPoint later = point;
    later.nPos += 3;
    POINT ptTo = {};
    ASSERT_TRUE(pChart->ToolPointToPixel(0, &later, &ptTo));
    CPoint from(ptFrom);
    CPoint to(ptTo);
    CToolAnchor shifted;
    int nState = -1;
    ASSERT_TRUE(pChart->ShiftAnchor(0, &anchor, &shifted, &from, &to, &nState));
    EXPECT_EQ(shifted.nDate, pChart->GetDateAxis()[static_cast<size_t>(pChart->GetFirstDate() + 13)].nDate);
    EXPECT_EQ(shifted.nBarIndex, pChart->GetFirstSlot() + point.nPos + 3);
    shifted.nBarIndex = 0;
    ASSERT_TRUE(pChart->CompleteShiftedAnchor(&shifted, nState));
    EXPECT_EQ(shifted.nBarIndex, pChart->GetFirstSlot() + point.nPos + 3);

    // A shown anchor maps where its bar is; a date without a bar not at all.
    CPoint ptMapped;
    int nInRange = 0;
    ASSERT_TRUE(pChart->MapOffscreenPoint(0, nullptr, &anchor, &ptMapped, &nInRange, TRUE));
    EXPECT_NEAR(ptMapped.x, ptFrom.x, 1);
    CToolAnchor nowhere = anchor;
    nowhere.nDate = 19990101;
    EXPECT_FALSE(pChart->MapOffscreenPoint(0, nullptr, &nowhere, &ptMapped, &nInRange, TRUE));

    // A stored tool without bar indexes takes them from its bars' dates.
    CToolRecord tool;
    tool.nToolID = 1;
    tool.strSubChart = "4";
    tool.nFrequency = CTABaseWnd::GetEffectiveFrequency(pChart->GetStockKey(), pChart->GetModeData());
    for (CToolAnchor& a : tool.anchors) {
        a = anchor;
        a.nBarIndex = -1;
    }
    m_pPane->m_item.AddTool(tool);
    ASSERT_TRUE(pChart->SyncToolData(FALSE));
    for (const CToolAnchor& a : m_pPane->m_item.GetToolList().back().anchors)
        EXPECT_EQ(a.nBarIndex, pChart->GetFirstSlot() + point.nPos);
}

// A refresh, a zoom reset and a new frequency put the tool this window serves
// on the newest bar, anchored there.
TEST_F(DuelChartWndTest, AReloadPutsTheServedToolOnTheNewestBar)
{
    ASSERT_NE(MakeMainFrameTheParent(m_hParent, FALSE), nullptr);
    CDuelChartWnd* pChart = OpenDuel("2317.TW");
    ASSERT_NE(pChart, nullptr);
    CToolMgr* pMgr = pChart->GetToolMgr();
    ASSERT_NE(pMgr, nullptr);
    ASSERT_TRUE(pMgr->SetCurrentTool(1));
    pMgr->AttachToolWnd(pChart);
    ASSERT_TRUE(pMgr->IsToolWnd(pChart));
    for (const UINT nStep : {0u, 1u, 2u}) {
        pChart->SetToolAnchor(FALSE);
        if (nStep == 0)
            pChart->OnRefresh();
        else if (nStep == 1)
            pChart->OnZoomCommand(KCHART_ID_ZOOM_RESET);
        else
            pChart->OnFrequencyChange();
        EXPECT_TRUE(pChart->HasToolAnchor()) << nStep;
    }
    pMgr->DetachWnd(pChart);
    pChart->SetToolAnchor(FALSE);
    pChart->OnRefresh();
    EXPECT_FALSE(pChart->HasToolAnchor());
}

// The cursor's value label sits on the right axis, its date label on the
// time axis, pulled left near the right end; both go with the cursor.
TEST_F(DuelChartWndTest, CursorLabelsFollowAToolPoint)
{
    CDuelChartWnd* pChart = OpenDuel("2317.TW");
    ASSERT_NE(pChart, nullptr);
    double dValue = 0.0;
    int nDate = 0;
    int nTime = 0;
    ASSERT_TRUE(pChart->GetCursorValues(0, &dValue, &nDate, &nTime));
    EXPECT_FALSE(pChart->GetCursorValues(1, &dValue, &nDate, &nTime));
    CToolPoint point;
    BOOL bExact = FALSE;
    ASSERT_TRUE(pChart->FindToolPoint(0, nDate, nTime, dValue, &point, &bExact));
    pChart->ShowValueMark(dValue, 0, point, 0, TRUE);
    EXPECT_TRUE(pChart->AreLabelsShown());
    const HWND hValue = pChart->GetValueLabel().GetSafeHwnd();
    const HWND hDate = pChart->GetDateLabel().GetSafeHwnd();
    ASSERT_TRUE(::IsWindowVisible(hValue));
    ASSERT_TRUE(::IsWindowVisible(hDate));
    CRect rcValue;
    ::GetWindowRect(hValue, &rcValue);
    pChart->ScreenToClient(&rcValue);
    EXPECT_EQ(rcValue.left, pChart->GetRightAxisRect().left);
    CRect rcDate;
    ::GetWindowRect(hDate, &rcDate);
    pChart->ScreenToClient(&rcDate);
    EXPECT_EQ(rcDate.top, pChart->GetTimeAxisRect().top);
    EXPECT_LE(rcDate.right, pChart->GetRightAxisRect().right);
    pChart->ShowValueMark(-1.0, -1, CToolPoint(), 0, FALSE);
    EXPECT_FALSE(pChart->AreLabelsShown());
    EXPECT_FALSE(::IsWindowVisible(hValue));
    EXPECT_FALSE(::IsWindowVisible(hDate));

    struct Case {
        int x;
        CRect want;
    };
    const Case cases[] = {{300, CRect(260, 380, 340, 394)}, {590, CRect(520, 380, 600, 394)}};
    for (const Case& c : cases)
        EXPECT_EQ(CDuelChartWnd::PlaceDateLabel(c.x, CSize(80, 14), 380, 600), c.want) << c.x;
}

// A tip names the symbol whose close line lies under the mouse; there is
// none where no line passes.
TEST_F(DuelChartWndTest, TheLineUnderTheMouseNamesItsSymbol)
{
    CDuelChartWnd* pChart = OpenDuel("2317.TW");
    ASSERT_NE(pChart, nullptr);
    pChart->Invalidate(FALSE);
    pChart->UpdateWindow();
    const CWnd* pWnd = pChart;
    for (const int nSeries : {0, 1}) {
        CTAObj& obj = nSeries == 0 ? pChart->GetMainObj() : pChart->GetCompareObj();
        CStockKey* pKey = nSeries == 0 ? pChart->GetStockKey() : pChart->GetCompareStockKey();
        const std::vector<CPoint> line = pChart->BuildCloseLine(obj, pKey, nSeries);
        ASSERT_GT(line.size(), 10u);
        const CPoint& at = line[line.size() / 2];
        TOOLINFO info = {};
        // Where both lines pass the main one answers.
        const INT_PTR nTool = pWnd->OnToolHitTest(at, &info);
        EXPECT_TRUE(nTool == nSeries || (nSeries == 1 && nTool == 0)) << nSeries;
        EXPECT_EQ(info.lpszText, LPSTR_TEXTCALLBACK);
    }
    TOOLINFO info = {};
    EXPECT_EQ(pWnd->OnToolHitTest(CPoint(-5, -5), &info), -1);
    CRgn region;
    ASSERT_TRUE(CDuelChartWnd::LineToRegion({CPoint(10, 10), CPoint(20, 30)}, &region));
    EXPECT_TRUE(region.PtInRegion(15, 20));
    EXPECT_FALSE(region.PtInRegion(15, 25));
    ASSERT_TRUE(CDuelChartWnd::LineToRegion({}, &region));
    EXPECT_FALSE(region.PtInRegion(0, 0));
}

// The compare title shows the symbol's newest bars wherever the chart is
// scrolled: they come from its history and quote, not from the bars shown.
TEST_F(DuelChartWndTest, TheCompareTitleKeepsTheNewestBars)
{
    CDuelChartWnd* pChart = OpenDuel("2317.TW");
    ASSERT_NE(pChart, nullptr);
    const MUHistData newest = pChart->GetCompareLastBars().back();
    ASSERT_GT(newest.lDate, 0);
    ASSERT_GT(newest.lClose, 0);
    EXPECT_EQ(newest.lDate, pChart->GetDateAxis().back().nDate);
    pChart->OnHScroll(SB_PAGELEFT, 0, nullptr);
    pChart->OnHScroll(SB_PAGELEFT, 0, nullptr);
    ASSERT_LT(pChart->GetDateAxis()[static_cast<size_t>(pChart->GetLastDate())].nDate, newest.lDate);
    ZNSymbolNotify notify = {};
    std::strcpy(notify.m_szCode, "2317.TW");
    pChart->OnZNSDataNotify(ZNS_SymbolTick, reinterpret_cast<LPARAM>(&notify), 1);
    EXPECT_EQ(pChart->GetCompareLastBars().back().lDate, newest.lDate);
}

// A print preview hides the page view, and with it the pane, while the chart
// prints: the compare button is on its paper all the same.
TEST_F(DuelChartWndTest, TheCompareButtonPrintsWithThePaneHidden)
{
    CDuelChartWnd* pChart = OpenDuel("2317.TW");
    ASSERT_NE(pChart, nullptr);
    PumpUntilIdle();
    ASSERT_TRUE(pChart->GetCompareButton().IsWindowVisible());
    CRect rcClient;
    pChart->GetClientRect(&rcClient);
    CRect rcButton;
    pChart->GetCompareButton().GetWindowRect(&rcButton);
    pChart->ScreenToClient(&rcButton);
    CClientDC screen(pChart);
    CDC paper;
    ASSERT_TRUE(paper.CreateCompatibleDC(&screen));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, rcClient.Width(), rcClient.Height()));
    CBitmap* pOld = paper.SelectObject(&bitmap);
    const auto buttonPixels = [&] {
        std::vector<COLORREF> pixels;
        for (int y = rcButton.top; y < rcButton.bottom; ++y)
            for (int x = rcButton.left; x < rcButton.right; ++x)
                pixels.push_back(paper.GetPixel(x, y));
        return pixels;
    };
    const auto printedButton = [&] {
        pChart->Print(&paper, 1);
        return buttonPixels();
    };
    const std::vector<COLORREF> shown = printedButton();
    // The chart's own drawing under the button, before the button goes on it.
    pChart->DrawAll(&paper);
    EXPECT_FALSE(shown == buttonPixels()) << "the button prints over the chart";
    m_pPane->ShowWindow(SW_HIDE);
    const std::vector<COLORREF> hidden = printedButton();
    m_pPane->ShowWindow(SW_SHOW);
    EXPECT_TRUE(hidden == shown) << "the button, the pane hidden";
    paper.SelectObject(pOld);
}
