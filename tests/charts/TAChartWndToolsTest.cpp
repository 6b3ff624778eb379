/*
 * Opens a daily K-line chart in a test pane and checks what its tools ask of it: the names of its
 * areas, the area under a point, the inspector's rows for a bar and how little is repainted when a
 * tool moves. Area names are built from the indicator settings held in the pane's data, which the
 * tests change after the chart is open. Points are taken from the rectangles the chart reports, so
 * the tests do not depend on a fixed window size.
 */
#include "charts/TAChartWnd.h"

#include "charts/settings/SubChartParam.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "outside/muStock/StockKey.h"
#include "tests/charts/KChartPaneFixture.h"
#include "tools/ExamineRow.h"

#include <gtest/gtest.h>

namespace {

class TAChartWndToolsTest : public CKChartPaneFixture {
protected:
    CTAChartWnd* OpenChart()
    {
        CTestKChartPane* pPane = Open(FREQ_DAY);
        return pPane != nullptr ? dynamic_cast<CTAChartWnd*>(pPane->GetChartWnd()) : nullptr;
    }
    // Fills one slot of the pane's daily settings. GetSubChartName sees the change at once; the
    // chart is not reloaded in between.
    void ShowSlot(int nSlot, int nID, int p0, int p1, int p2, const char* pszText)
    {
        SubChartParam* pSlot = m_pPane->m_data.GetSubChartParam(FREQ_DAY, nSlot);
        pSlot->SetShown(TRUE);
        pSlot->SetIndicatorID(1, nID);
        pSlot->SetNParam(0, p0);
        pSlot->SetNParam(1, p1);
        pSlot->SetNParam(2, p2);
        pSlot->SetParam(pszText);
    }
};

TEST_F(TAChartWndToolsTest, AreasAreNamedAndFoundByTheirIndicators)
{
    CTAChartWnd* pChart = OpenChart();
    ASSERT_NE(pChart, nullptr);
    EXPECT_EQ(pChart->GetWndType(), 12290);
    for (int nSlot = 0; nSlot < CKChartModeData::SUB_CHART_COUNT; ++nSlot)
        m_pPane->m_data.GetSubChartParam(FREQ_DAY, nSlot)->SetShown(FALSE);
    ShowSlot(1, 1001, 12, 26, 9, "");
    ShowSlot(3, 38, 0, 5, 7, "F01");

    // A sub-area's name is its indicator, its parameters and its area index. The index counts
    // shown areas and not slots, so slot 3 is area 2 here. For indicator 38 the text F01 stands
    // where the first number would be.
    const struct {
        int nIndex;
        BOOL bFound;
        const char* pszName;
    } names[] = {{0, TRUE, "2"}, {1, TRUE, "1001,12,26,9,1"}, {2, TRUE, "38,F01,5,7,2"}, {3, FALSE, ""}, {-1, FALSE, ""}};
    for (const auto& c : names) {
        CString strName;
        EXPECT_EQ(pChart->GetSubChartName(c.nIndex, &strName), c.bFound) << c.nIndex;
        if (c.bFound) {
            EXPECT_STREQ(strName, c.pszName) << c.nIndex;
        }
    }

    // A fifth field is taken as the area index without comparing the indicator, so 7,7,7,7,3 gives
    // 3 although no such area is shown. Four fields are matched against the shown indicators, and
    // 1001,12,26,8, which matches none, falls back to the main area.
    const struct {
        const char* pszName;
        int nArea;
    } finds[] = {{"2", 0}, {"4", -1}, {"7,7,7,7,3", 3}, {"1001,12,26,9", 1}, {"1001,12,26,8", 0}, {"", 0}};
    for (const auto& c : finds)
        EXPECT_EQ(pChart->FindSubChart(c.pszName), c.nArea) << c.pszName;

    // Only a full name loses its last field; the main area's name has no index to remove and stays
    // as it is.
    CString strName = "1001,12,26,9,1";
    CTAChartWnd::StripAreaIndex(strName);
    EXPECT_STREQ(strName, "1001,12,26,9");
    strName = "2";
    CTAChartWnd::StripAreaIndex(strName);
    EXPECT_STREQ(strName, "2");
}

TEST_F(TAChartWndToolsTest, PointsFindTheirAreas)
{
    CTAChartWnd* pChart = OpenChart();
    ASSERT_NE(pChart, nullptr);
    ASSERT_GE(pChart->GetAreaCount(), 2);
    CRect rcMain;
    CRect rcSub;
    CRect rcLast;
    pChart->GetAreaRect(0, &rcMain);
    pChart->GetAreaRect(1, &rcSub);
    pChart->GetAreaRect(pChart->GetAreaCount() - 1, &rcLast);
    // The gap must be wide enough for the row at rcMain.bottom + 1 to lie in neither area, since a
    // rectangle's bottom is already outside it.
    ASSERT_LT(rcMain.bottom + 1, rcSub.top);
    const int x = rcMain.CenterPoint().x;
    const int nLast = pChart->GetAreaCount() - 1;

    // With bByY the x coordinate is ignored and a point above the first or below the last area
    // counts as in it, which lets a drag leave the chart. A point in a gap belongs to no area in
    // either mode.
    const struct {
        CPoint point;
        BOOL bByY;
        int nArea;
    } cases[] = {
        {rcMain.CenterPoint(), FALSE, 0},
        {rcSub.CenterPoint(), FALSE, 1},
        {CPoint(x, rcMain.bottom + 1), TRUE, -1},
        {CPoint(x, rcMain.bottom + 1), FALSE, -1},
        {CPoint(-5, rcSub.CenterPoint().y), TRUE, 1},
        {CPoint(x, rcMain.top - 1), TRUE, 0},
        {CPoint(x, rcLast.bottom + 50), TRUE, nLast},
        {CPoint(x, rcLast.bottom + 50), FALSE, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pChart->HitTestSubChart(c.point, NULL, c.bByY), c.nArea) << c.point.x << "," << c.point.y;

    // A hit also fills the scale of the area found, so the caller needs no second lookup.
    CToolArea scale;
    EXPECT_EQ(pChart->HitTestSubChart(rcSub.CenterPoint(), &scale, FALSE), 1);
    EXPECT_TRUE(scale.m_bValid);
    EXPECT_EQ(scale.m_rcArea, rcSub);
    // The area count is one past the last index and must be refused.
    EXPECT_FALSE(pChart->GetSubChartScale(pChart->GetAreaCount(), &scale));

    int nBar = 0;
    // Slot 3 of the window is three bars after the first shown bar, whatever the scroll position.
    pChart->VisibleToBarIndex(3, &nBar);
    EXPECT_EQ(nBar, pChart->GetFirstBar() + 3);
}

TEST_F(TAChartWndToolsTest, TheInspectorsRowsAreThoseOfTheBarUnderThePoint)
{
    CTAChartWnd* pChart = OpenChart();
    ASSERT_NE(pChart, nullptr);
    CStockKey* pKey = pChart->GetStockKey();
    ASSERT_NE(pKey, nullptr);
    CRect rcMain;
    pChart->GetAreaRect(0, &rcMain);
    std::vector<CToolPoint> points;
    // Points at one third and two thirds of the width fall on different bars, so rows that ignored
    // the point would fail for one of them.
    for (const int x : {rcMain.left + rcMain.Width() / 3, rcMain.left + 2 * rcMain.Width() / 3}) {
        const POINT pt = {x, rcMain.CenterPoint().y};
        CToolPoint tp;
        ASSERT_TRUE(pChart->PixelToToolPoint(0, &pt, &tp)) << x;
        points.push_back(tp);
    }
    ASSERT_NE(points[0].nDate, points[1].nDate);
    for (CToolPoint& tp : points) {
        // GetInspectorRows gets a bare pointer and no size, so the vector is given its full length
        // before the call.
        std::vector<CInspectItem> rows(172);
        const int nRows = pChart->GetInspectorRows(0, &tp, rows.data());
        ASSERT_GE(nRows, 6);
        CString strDate;
        // The date is split by division: 20240618 gives 2024, then 202406 % 100 = 6, then 18,
        // printed as 2024/06/18.
        strDate.Format("%04d/%02d/%02d", tp.nDate / 10000, tp.nDate / 100 % 100, tp.nDate % 100);
        EXPECT_STREQ(rows[0].strValue, strDate);
        const int prices[] = {tp.nOpen, tp.nHigh, tp.nLow, tp.nClose};
        // Row 0 is the date and rows 1 to 4 are open, high, low and close, hence the offset of
        // one.
        for (int i = 0; i < 4; ++i) {
            CString strPrice;
            pKey->GetPriceString(prices[i], strPrice, TRUE);
            EXPECT_STREQ(rows[static_cast<size_t>(i) + 1].strValue, strPrice) << tp.nDate << " " << i;
        }
    }

    // While the pane lists the rows in its own panel the floating one stays away.
    EXPECT_TRUE(pChart->ShowFloatingInspector());
    m_pPane->m_data.SetFixedShowInspectWnd(TRUE);
    EXPECT_FALSE(pChart->ShowFloatingInspector());
}

// A move of the inspection tool repaints the strip at the top and a label at
// the foot: the chart between them is not drawn again.
TEST_F(TAChartWndToolsTest, ARepaintOfTwoPiecesLeavesTheChartBetweenThem)
{
    CTAChartWnd* pChart = OpenChart();
    ASSERT_NE(pChart, nullptr);
    // Finishes any pending paint first; otherwise it would join the two small pieces and wipe the
    // middle mark as well.
    pChart->UpdateWindow();
    CRect rcMain;
    pChart->GetAreaRect(0, &rcMain);
    const CRect rcStrip = pChart->GetTitleRect();
    const CRect rcFoot = pChart->GetTimeAxisRect();
    ASSERT_FALSE(rcStrip.IsRectEmpty());
    ASSERT_FALSE(rcFoot.IsRectEmpty());
    const CPoint points[] = {{rcStrip.right - 3, rcStrip.top + 1}, rcMain.CenterPoint(),
                             {rcMain.CenterPoint().x, rcFoot.bottom - 2}};
    // The marks are put straight on the screen behind the chart's back, so a mark disappears only
    // where the chart paints over it.
    const COLORREF kMark = RGB(1, 2, 3);
    HDC hdc = ::GetDC(pChart->GetSafeHwnd());
    for (const CPoint& pt : points)
        ::SetPixel(hdc, pt.x, pt.y, kMark);
    // Only the two outer points are invalidated, one pixel each. A repaint that also covered what
    // lies between them would erase the mark in the main area.
    for (const CPoint& pt : {points[0], points[2]}) {
        const CRect rc(pt, CSize(1, 1));
        pChart->InvalidateRect(&rc, FALSE);
    }
    pChart->UpdateWindow();
    EXPECT_NE(::GetPixel(hdc, points[0].x, points[0].y), kMark) << "the strip";
    EXPECT_EQ(::GetPixel(hdc, points[1].x, points[1].y), kMark) << "the main area";
    EXPECT_NE(::GetPixel(hdc, points[2].x, points[2].y), kMark) << "the foot";
    ::ReleaseDC(pChart->GetSafeHwnd(), hdc);
}

} // namespace
