/*
 * Checks COXChartWnd inside a real chart pane: the grid of square cells, zoom and scrolling, the
 * mapping between pixels and tool points, the price axis and the drawn picture. OpenOX opens the
 * pane with chart type 3 and the box settings; a test then sends commands to the chart and reads
 * the results from it or from its COXChartData model. Drawing is judged by pixels: DrawOX paints
 * into a bitmap and the tests look for the two box colours. Tests that must notice a reload first
 * scroll away from the newest column, since a reload brings the view back to it.
 */
#include "charts/compare/OXChartWnd.h"

#include "charts/settings/KChartModeData.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "tools/ExamineRow.h"
#include "tests/charts/KChartPaneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

// Colour numbers for GetColor: the first for the boxes of rising columns, the second for falling
// ones.
constexpr int kRising = 28;
constexpr int kFalling = 29;

class OXChartWndTest : public CKChartPaneFixture {
protected:
    // The box is in units of 0.0001, so the default 10000 is 1.0. The result is null when no pane
    // opened or its chart is of another class, so each test asserts it before use.
    COXChartWnd* OpenOX(int nFreq, int nBox = 10000, int nReversal = 1)
    {
        Open(nFreq, [nBox, nReversal](CTestKChartPane& pane) {
            pane.m_data.SetChartTypeAll(3);
            pane.m_data.SetOXParamAll(0, 0);
            pane.m_data.SetOXParamAll(1, nBox);
            pane.m_data.SetOXParamAll(2, nReversal);
        });
        return m_pPane != nullptr ? dynamic_cast<COXChartWnd*>(m_pPane->GetChartWnd()) : nullptr;
    }

    // The chart's picture of itself, in a memory DC.
    void DrawOX(COXChartWnd* pChart, Picture& picture)
    {
        CRect rc;
        pChart->GetClientRect(&rc);
        ASSERT_TRUE(picture.dc.CreateCompatibleDC(nullptr));
        // 32 bits a pixel keep the colours exact, so that GetPixel can be compared with the colour
        // table.
        ASSERT_TRUE(picture.bitmap.CreateBitmap(rc.Width(), rc.Height(), 1, 32, nullptr));
        picture.pOld = picture.dc.SelectObject(&picture.bitmap);
        pChart->DrawAll(&picture.dc);
    }

    SCROLLINFO HScroll()
    {
        SCROLLINFO info = {};
        // The size must be set before the call, as Windows reads it to know which form of the
        // structure it has been given.
        info.cbSize = sizeof(info);
        info.fMask = SIF_ALL;
        m_pPane->GetHScrollInfo(&info);
        return info;
    }
};

} // namespace

TEST_F(OXChartWndTest, ChartTypeThreeShowsTheNewestColumnsInACellGrid)
{
    COXChartWnd* pChart = OpenOX(FREQ_DAY);
    ASSERT_NE(pChart, nullptr);
    const COXChartData& model = pChart->GetModel();
    ASSERT_TRUE(model.IsValid());
    EXPECT_EQ(pChart->GetWndType(), 0x1006);
    EXPECT_EQ(pChart->GetSubChartCount(), 1);
    CString strName;
    EXPECT_TRUE(pChart->GetSubChartName(0, &strName));
    EXPECT_EQ(strName, CString("3"));
    EXPECT_EQ(pChart->GetZoomLevel(), 3);
    // Zoom level 3 has cells of 8 pixels, and only whole cells count: a plot 805 wide has 100
    // columns.
    EXPECT_EQ(pChart->GetRows(), pChart->GetPlotRect().Height() / 8);
    EXPECT_EQ(pChart->GetColumns(), pChart->GetPlotRect().Width() / 8);
    EXPECT_EQ(model.GetVisibleCount(), std::min(pChart->GetColumns(), model.GetColumnCount()));
    EXPECT_TRUE(model.IsAtEnd());
    // The newest column's bottom box sits on the plot's bottom row, or on the
    // row above it that leaves room for its label, or the view starts at the top.
    const COXColumn* pLast = model.GetVisibleColumn(model.GetVisibleCount() - 1);
    ASSERT_NE(pLast, nullptr);
    // Rows are counted in boxes down from the top value, which belongs to row 0.
    const int nBottomRow = (pChart->GetTopValue() - pLast->nLowBox) / model.GetBoxSize();
    const int nBelow = pChart->GetLastRow() - nBottomRow;
    EXPECT_TRUE((nBelow >= 0 && nBelow <= 1) || pChart->GetFirstRow() == 0) << nBelow;
    // More history can load on the left: fifty spare positions there, none on the right.
    const SCROLLINFO info = HScroll();
    if (!model.GetOlderInfo(nullptr)) {
        // The range starts at 0, so the 50 spare positions and the visible columns end at their
        // sum less one.
        EXPECT_EQ(info.nMax, 50 + model.GetVisibleCount() - 1);
        // This is the furthest right the thumb can go: with 100 columns and a page of 100, the
        // maximum is 149 and the position 50.
        EXPECT_EQ(info.nPos, 50 + model.GetVisibleCount() - static_cast<int>(info.nPage));
    }
}

TEST_F(OXChartWndTest, ZoomStaysWithinItsFiveLevelsAndResetReloads)
{
    COXChartWnd* pChart = OpenOX(FREQ_DAY);
    ASSERT_NE(pChart, nullptr);
    // 8552 makes cells smaller, 8553 larger and 8554 goes back to level 3. Three steps down from 3
    // reach 0, the lowest.
    for (int i = 0; i < 3; ++i)
        pChart->OnZoomCommand(8552);
    EXPECT_EQ(pChart->GetZoomLevel(), 0);
    EXPECT_EQ(pChart->GetCellSize(), 1);
    // Already at the smallest: the view keeps its scrolled place.
    pChart->OnHScroll(SB_LINELEFT, 0, nullptr);
    const int nFirst = pChart->GetModel().GetFirstVisible();
    pChart->OnZoomCommand(8552);
    EXPECT_EQ(pChart->GetModel().GetFirstVisible(), nFirst);
    // Four steps up from 0 reach 4, the largest, where cells are 12 pixels.
    for (int i = 0; i < 4; ++i)
        pChart->OnZoomCommand(8553);
    EXPECT_EQ(pChart->GetZoomLevel(), 4);
    pChart->OnHScroll(SB_LINELEFT, 0, nullptr);
    const int nFirstLarge = pChart->GetModel().GetFirstVisible();
    pChart->OnZoomCommand(8553);
    EXPECT_EQ(pChart->GetModel().GetFirstVisible(), nFirstLarge);
    EXPECT_EQ(pChart->GetCellSize(), 12);
    pChart->OnZoomCommand(8554);
    EXPECT_EQ(pChart->GetZoomLevel(), 3);
    EXPECT_TRUE(pChart->GetModel().IsAtEnd());
    // Reset reloads even at its own level.
    pChart->OnHScroll(SB_PAGELEFT, 0, nullptr);
    ASSERT_FALSE(pChart->GetModel().IsAtEnd());
    pChart->OnZoomCommand(8554);
    EXPECT_TRUE(pChart->GetModel().IsAtEnd());
}

TEST_F(OXChartWndTest, AHistoryNoticeReloadsOnlyWhenTheKeyChanged)
{
    COXChartWnd* pChart = OpenOX(FREQ_DAY);
    ASSERT_NE(pChart, nullptr);
    pChart->OnHScroll(SB_PAGELEFT, 0, nullptr);
    ASSERT_FALSE(pChart->GetModel().IsAtEnd());
    // The last argument decides: 0 leaves the scrolled view as it is, and 1 further down reloads
    // it.
    pChart->OnZNSDataNotify(ZNS_HistDataChange, 0, 0);
    EXPECT_FALSE(pChart->GetModel().IsAtEnd());
    // Here the last argument is 1 as well, but the notice carries another symbol's code, so the
    // chart must compare the code before it reloads.
    ZNSymbolNotify other = {};
    strcpy(other.m_szCode, "2317.TW");
    pChart->OnZNSDataNotify(ZNS_SymbolDayStart, reinterpret_cast<LPARAM>(&other), 1);
    EXPECT_FALSE(pChart->GetModel().IsAtEnd());
    pChart->OnZNSDataNotify(ZNS_HistDataChange, 0, 1);
    EXPECT_TRUE(pChart->GetModel().IsAtEnd());
}

TEST_F(OXChartWndTest, EveryVisibleCellMapsToAToolPointAndBack)
{
    COXChartWnd* pChart = OpenOX(FREQ_DAY);
    ASSERT_NE(pChart, nullptr);
    const int nCell = pChart->GetCellSize();
    const CRect& rcPlot = pChart->GetPlotRect();
    for (int i = 0; i < pChart->GetModel().GetVisibleCount(); ++i) {
        for (int r = 0; r < pChart->GetRows(); ++r) {
            // The middle of a cell is used, so that rounding at its edges cannot pick the
            // neighbour.
            const POINT pt = {rcPlot.left + i * nCell + nCell / 2, rcPlot.top + r * nCell + nCell / 2};
            CToolPoint tp;
            ASSERT_TRUE(pChart->PointToValue(0, &pt, &tp));
            EXPECT_EQ(tp.nPos, i);
            EXPECT_EQ(tp.dValue, pChart->GetViewTop() - r * pChart->GetModel().GetBoxSize());
            POINT back = {0, 0};
            ASSERT_TRUE(pChart->ValueToPoint(0, &tp, &back));
            // Only the cell has to come back, not the pixel, hence the division by the cell size
            // on both axes.
            EXPECT_EQ((back.x - rcPlot.left) / nCell, i);
            EXPECT_EQ((back.y - rcPlot.top) / nCell, r);
            // A stored point finds its column again.
            CToolPoint found;
            BOOL bShown = FALSE;
            // Date, time and value together must lead to the same column, the way a saved tool
            // finds its place again.
            ASSERT_TRUE(pChart->MakeToolPoint(0, tp.nDate, tp.nTime, tp.dValue, &found, &bShown));
            EXPECT_TRUE(bShown);
            EXPECT_EQ(found.nPos, i);
        }
    }
    CToolPoint tp;
    const POINT pt = {rcPlot.left + 1, rcPlot.top + 1};
    // The chart has one sub-chart, number 0; the point lies in the plot, so the refusal comes from
    // the index alone.
    EXPECT_FALSE(pChart->PointToValue(1, &pt, &tp));
}

TEST_F(OXChartWndTest, AStoredPointByValueIsFoundOnlyInShownColumns)
{
    COXChartWnd* pChart = OpenOX(FREQ_DAY);
    ASSERT_NE(pChart, nullptr);
    const COXChartData& model = pChart->GetModel();
    const COXColumn* pFirst = model.GetVisibleColumn(0);
    ASSERT_NE(pFirst, nullptr);
    CToolPoint tp;
    BOOL bFound = FALSE;
    // The date -10 asks for a search by value alone. The extra 0.7 is less than a box and is cut
    // off, so the result is the box's own value.
    ASSERT_TRUE(pChart->MakeToolPoint(0, -10, 0, pFirst->nLowBox + 0.7, &tp, &bFound));
    EXPECT_TRUE(bFound);
    EXPECT_GE(tp.nPos, 0);
    EXPECT_LT(tp.nPos, model.GetVisibleCount());
    EXPECT_EQ(tp.dValue, pFirst->nLowBox);
    // Ten boxes above the highest box no column can match.
    EXPECT_FALSE(pChart->MakeToolPoint(0, -10, 0, model.GetMaxTop() + 10.0 * model.GetBoxSize(), &tp, &bFound));
    // The flag was TRUE from the call before, so this also shows that a failed search writes it.
    EXPECT_FALSE(bFound);
}

TEST_F(OXChartWndTest, TheInspectorIsAnchoredOnlyOnTheNewestColumn)
{
    COXChartWnd* pChart = OpenOX(FREQ_DAY);
    ASSERT_NE(pChart, nullptr);
    const int nLast = pChart->GetModel().GetVisibleCount() - 1;
    CToolPoint at;
    const POINT pt = {pChart->GetPlotRect().left + nLast * pChart->GetCellSize() + 1, pChart->GetPlotRect().top + 1};
    ASSERT_TRUE(pChart->PointToValue(0, &pt, &at));
    CToolPoint moved;
    // A step to the right of the last column stays on it and does not fail.
    ASSERT_TRUE(pChart->MoveToolPoint(0, &at, &moved, 1, 0, nullptr, nullptr, nullptr));
    EXPECT_EQ(moved.nPos, nLast);
    EXPECT_TRUE(pChart->HasToolAnchor());
    const COXColumn* pColumn = pChart->GetModel().GetVisibleColumn(nLast);
    // The tool goes to the end the column is growing at: the top box of a rising column, the
    // bottom box of a falling one.
    EXPECT_EQ(moved.dValue, pColumn->nRising ? pColumn->nHighBox : pColumn->nLowBox);
    // Leaving the newest column drops the anchor at once, so the tool no longer follows new data.
    ASSERT_TRUE(pChart->MoveToolPoint(0, &moved, &at, -1, 0, nullptr, nullptr, nullptr));
    EXPECT_EQ(at.nPos, nLast - 1);
    EXPECT_FALSE(pChart->HasToolAnchor());
    // The chart fills seven of these entries; the array is far larger than this one needs.
    CInspectItem rows[172];
    const int nRows = pChart->GetInspectLines(0, &at, rows);
    EXPECT_EQ(nRows, 7);
}

TEST_F(OXChartWndTest, SmallCellsDrawBoxesAsOneVerticalLine)
{
    COXChartWnd* pChart = OpenOX(FREQ_DAY);
    ASSERT_NE(pChart, nullptr);
    pChart->GetModeData()->SetLineWidth(1);
    // One step before the loop brings level 3 to 2, and each pass then goes one lower, to 1 and to
    // 0.
    pChart->OnZoomCommand(8552);
    for (int nZoom = 1; nZoom >= 0; --nZoom) {
        pChart->OnZoomCommand(8552);
        ASSERT_EQ(pChart->GetZoomLevel(), nZoom);
        Picture picture;
        DrawOX(pChart, picture);
        const COLORREF crX = m_colors.GetColor(kRising);
        const COLORREF crO = m_colors.GetColor(kFalling);
        const int nCell = pChart->GetCellSize();
        const CRect& rcPlot = pChart->GetPlotRect();
        std::set<int> offsets;
        int nBoxPixels = 0;
        for (int y = rcPlot.top; y < rcPlot.bottom; ++y)
            for (int x = rcPlot.left; x < rcPlot.right; ++x) {
                const COLORREF cr = picture.dc.GetPixel(x, y);
                if (cr == crX || cr == crO) {
                    // Offsets inside the cell are collected from all columns of the picture. A set
                    // with one member means that every box pixel lies on the same vertical line of
                    // its cell.
                    offsets.insert((x - rcPlot.left) % nCell);
                    ++nBoxPixels;
                }
            }
        EXPECT_GT(nBoxPixels, 0) << nZoom;
        // The line is one pixel in from the cell's left edge. At level 0 a cell is a single pixel,
        // and 1 % 1 puts the line at 0.
        EXPECT_EQ(offsets, std::set<int>{1 % nCell}) << nZoom;
    }
}

TEST_F(OXChartWndTest, ALineWidthAboveTwoDrawsAsTwo)
{
    COXChartWnd* pChart = OpenOX(FREQ_DAY);
    ASSERT_NE(pChart, nullptr);
    pChart->GetModeData()->SetLineWidth(2);
    Picture two;
    DrawOX(pChart, two);
    // Only the width changes between the two pictures, so a differing pixel could come from
    // nothing else in the settings.
    pChart->GetModeData()->SetLineWidth(3);
    Picture three;
    DrawOX(pChart, three);
    CRect rc;
    pChart->GetClientRect(&rc);
    int nDiffer = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            nDiffer += two.dc.GetPixel(x, y) != three.dc.GetPixel(x, y) ? 1 : 0;
    EXPECT_EQ(nDiffer, 0);
}

TEST_F(OXChartWndTest, AWindowOfFewerThanThreeCellsRefusesTheTools)
{
    COXChartWnd* pChart = OpenOX(FREQ_DAY);
    ASSERT_NE(pChart, nullptr);
    pChart->SetWindowPos(NULL, 0, 0, 60, 30, SWP_NOZORDER | SWP_NOMOVE);
    // The new size has to be worked through before the chart is asked about it.
    PumpUntilIdle();
    ASSERT_TRUE(pChart->IsTooSmall());
    CRect rc;
    // With too few cells both the rectangle and the mapping are refused, so a tool has to check
    // the result and not use the output.
    EXPECT_FALSE(pChart->GetChartRect(&rc, 0));
    CToolPoint tp;
    const POINT pt = {pChart->GetPlotRect().left, pChart->GetPlotRect().top};
    EXPECT_FALSE(pChart->PointToValue(0, &pt, &tp));
}

// The price axis shows a box in the symbol's own decimals, more only when a
// box is smaller than their last place: no four-decimal label of a stock.
TEST(OXChartLabels, TheAxisTakesTheSymbolsDecimalsUnlessABoxIsFiner)
{
    // A box of 1.0 needs no decimals, even for a symbol with two. 5.325 at two decimals stays at
    // two, as the box is larger than their last place. 0.005 is smaller than 0.01 and takes three.
    // Four is the limit, the scale of the box values themselves, so a symbol with six still gets
    // four.
    const struct {
        int nBox;
        int nPriceDecimals;
        int nDecimals;
    } cases[] = {
        {10000, 2, 0}, {50000, 0, 0}, {53250, 2, 2}, {6250, 2, 2}, {100, 2, 2}, {50, 2, 3}, {5, 2, 4},
        {1, 0, 4}, {500, 0, 2}, {1000, 0, 1}, {53250, 6, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(COXChartWnd::GetLabelDecimals(c.nBox, c.nPriceDecimals), c.nDecimals)
            << c.nBox << " at " << c.nPriceDecimals;
    }
}

// At every zoom the newest column's bottom box carries its price on the
// axis, the labels thinned from it up so that none overlaps the next.
TEST_F(OXChartWndTest, TheNewestColumnsBottomBoxAlwaysHasALabel)
{
    // The box of 8.0625 is no round number, so labels that are right only for whole prices would
    // not get through.
    COXChartWnd* pChart = OpenOX(FREQ_DAY, 80625);
    ASSERT_NE(pChart, nullptr);
    const COXChartData& model = pChart->GetModel();
    ASSERT_TRUE(model.IsValid());
    ASSERT_GT(pChart->GetLabelHeight(), 0);
    for (int i = 0; i < 3; ++i)
        pChart->OnZoomCommand(8552);
    for (int nZoom = 0; nZoom < 5; ++nZoom) {
        SCOPED_TRACE(nZoom);
        ASSERT_EQ(pChart->GetZoomLevel(), nZoom);
        ASSERT_TRUE(model.IsAtEnd());
        const int nHeight = pChart->GetLabelHeight();
        const std::vector<int> rows = pChart->GetAxisLabelRows(nHeight);
        ASSERT_FALSE(rows.empty());
        // Rows are turned into pixels, because the same label height covers many rows at level 0
        // and few at level 4.
        for (size_t i = 1; i < rows.size(); ++i)
            EXPECT_GE((rows[i] - rows[i - 1]) * pChart->GetCellSize(), nHeight);
        const COXColumn* pLast = model.GetVisibleColumn(model.GetVisibleCount() - 1);
        ASSERT_NE(pLast, nullptr);
        const int nViewTop = pChart->GetTopValue() - pChart->GetFirstRow() * model.GetBoxSize();
        // Rows here count from the top of the view and not from the top value, so the rows
        // scrolled off above are taken out first.
        const int nRow = (nViewTop - pLast->nLowBox) / model.GetBoxSize();
        EXPECT_NE(std::find(rows.begin(), rows.end(), nRow), rows.end()) << "row " << nRow << " of " << pChart->GetRows();
        // The view must still be at the end after the zoom, which the next pass asserts; on level
        // 4 the command changes nothing.
        pChart->OnZoomCommand(8553);
    }
    // The cursor's value beside the axis in the axis's decimals: a Taiwan share's two.
    const POINT pt = {pChart->GetPlotRect().left + 4, pChart->GetPlotRect().top + 20};
    CToolPoint tp;
    ASSERT_TRUE(pChart->PointToValue(0, &pt, &tp));
    pChart->ShowValueMark(tp.dValue, 0, tp, 0, TRUE);
    const CString& strValue = pChart->GetValueLabel().GetText();
    // The length less the position of the point counts the point itself: 905.00 has length 6 and
    // the point at 3, which leaves 3 for two decimals.
    EXPECT_EQ(strValue.GetLength() - strValue.Find('.'), 3) << strValue.GetString();
}

// The plot's top row, which carries no label, stays clear under the frame,
// and a view from the top still shows the highest box under it.
TEST_F(OXChartWndTest, TheTopRowStaysClearUnderTheFrame)
{
    for (const auto& [nBox, nReversal] : {std::pair(10000, 3), std::pair(5000, 1), std::pair(80625, 3), std::pair(50, 3)}) {
        // Open makes a new pane for each setting, so the old window is destroyed first and the
        // pointer cleared.
        if (m_pPane != nullptr) {
            m_pPane->DestroyWindow();
            m_pPane = nullptr;
        }
        COXChartWnd* pChart = OpenOX(FREQ_DAY, nBox, nReversal);
        ASSERT_NE(pChart, nullptr);
        const COLORREF crX = m_colors.GetColor(kRising);
        const COLORREF crO = m_colors.GetColor(kFalling);
        // Reset to level 3, up to 4, then down through 3, 2, 1 and 0: all five levels are drawn.
        for (UINT nZoom : {8554u, 8553u, 8552u, 8552u, 8552u, 8552u}) {
            pChart->OnZoomCommand(nZoom);
            ASSERT_TRUE(pChart->GetModel().IsValid());
            SCOPED_TRACE(testing::Message() << nBox << " zoom " << pChart->GetZoomLevel());
            Picture picture;
            DrawOX(pChart, picture);
            const CRect& rcPlot = pChart->GetPlotRect();
            int nInTopRow = 0;
            // The scan starts two pixels above the plot, so that a box drawn over the frame counts
            // as well, and it ends with the first row of cells.
            for (int y = rcPlot.top - 2; y < rcPlot.top + pChart->GetCellSize(); ++y)
                for (int x = rcPlot.left; x <= rcPlot.right; ++x) {
                    const COLORREF cr = picture.dc.GetPixel(x, y);
                    nInTopRow += cr == crX || cr == crO;
                }
            EXPECT_EQ(nInTopRow, 0);
            const int nHighestRow = (pChart->GetTopValue() - pChart->GetModel().GetMaxTop()) / pChart->GetModel().GetBoxSize();
            // The top value lies at least one box above the highest box, which is what keeps row 0
            // free when the view starts at the top.
            EXPECT_GE(nHighestRow, 1) << "the highest box under the top row";
        }
    }
}

// A box of a share of the close is whole price steps, so every price on the
// axis is one the symbol trades at, in the symbol's decimals at most.
TEST_F(OXChartWndTest, APercentBoxLabelsPricesOnTheTickGrid)
{
    COXChartWnd* pChart = OpenOX(FREQ_DAY, 50, 3);
    ASSERT_NE(pChart, nullptr);
    // Opened with a fixed box of 50, the same number now means 0.5 % of the close. The reset
    // command below is needed because it reloads at its own level; until then the model keeps the
    // old box.
    pChart->GetModeData()->SetOXParamAll(0, 1);
    pChart->OnZoomCommand(8554);
    const COXChartData& model = pChart->GetModel();
    ASSERT_TRUE(model.IsValid());
    CStockKey* pKey = pChart->GetStockKey();
    ASSERT_NE(pKey, nullptr);
    // A symbol with two decimals gives 100, to bring axis values back to the symbol's own price
    // units.
    int nScale = 1;
    for (int d = pKey->GetDecimalPt(); d < 4; ++d)
        nScale *= 10;
    const std::vector<int> rows = pChart->GetAxisLabelRows(pChart->GetLabelHeight());
    ASSERT_GT(rows.size(), 2u);
    for (int r : rows) {
        const int nValue = pChart->GetViewTop() - r * model.GetBoxSize();
        // A remainder would mean a price with more decimals than the symbol has, and the division
        // on the next check would hide it.
        ASSERT_EQ(nValue % nScale, 0) << nValue;
        // A price that can be traded is its own lower price; any other would be moved down to the
        // next step.
        EXPECT_EQ(pKey->FindLowerPrice1(nValue / nScale), nValue / nScale) << nValue;
    }
    EXPECT_LE(COXChartWnd::GetLabelDecimals(model.GetBoxSize(), pKey->GetDecimalPt()), pKey->GetDecimalPt());
}

// A wide pen's strokes stay inside the plot: no box colour on the frame or
// beyond it, at any zoom.
TEST_F(OXChartWndTest, AWidePensBoxesStayInsideThePlot)
{
    COXChartWnd* pChart = OpenOX(FREQ_DAY, 50, 3);
    ASSERT_NE(pChart, nullptr);
    // 2 is the widest pen the chart draws with, so it is the one that reaches furthest out of a
    // cell.
    pChart->GetModeData()->SetLineWidth(2);
    const COLORREF crX = m_colors.GetColor(kRising);
    const COLORREF crO = m_colors.GetColor(kFalling);
    for (UINT nZoom : {8554u, 8553u, 8552u}) {
        SCOPED_TRACE(nZoom);
        pChart->OnZoomCommand(nZoom);
        ASSERT_TRUE(pChart->GetModel().IsValid());
        Picture picture;
        DrawOX(pChart, picture);
        const CRect& rcPlot = pChart->GetPlotRect();
        // A box's last line lies on the plot's right and bottom edges.
        CRect rcInside = rcPlot;
        // PtInRect leaves out a rectangle's right and bottom edges, so both are moved out by one
        // pixel to take those lines in.
        rcInside.InflateRect(0, 0, 1, 1);
        int nOutside = 0;
        int nInside = 0;
        // Three pixels around the plot are scanned too, enough to see a stroke of width 2 that
        // goes over the edge.
        for (int y = rcPlot.top - 3; y < rcPlot.bottom + 3; ++y)
            for (int x = rcPlot.left - 3; x < rcPlot.right + 3; ++x) {
                const COLORREF cr = picture.dc.GetPixel(x, y);
                if (cr == crX || cr == crO)
                    ++(rcInside.PtInRect(CPoint(x, y)) ? nInside : nOutside);
            }
        // Without any box pixel inside, the check for none outside would pass on an empty picture.
        EXPECT_GT(nInside, 0);
        EXPECT_EQ(nOutside, 0);
    }
}
