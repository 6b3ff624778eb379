/*
 * Checks a chart that shows one row of opening bid and ask amounts per date, with today's column
 * built from instant values. OpenChart creates the window and paints it, after which the tests
 * read rows, slots, scales, labels and pixels. Tool points are taken from a pixel to a row and
 * value and back again, then looked up by date, dragged between the two charts and marked with the
 * date and value windows. The last test switches an index between markets through its buttons.
 */
#include "panes/tick/TickOpenBAWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "charts/ToolPoint.h"
#include "outside/muStock/StockKey.h"
#include "tests/panes/WindowPixels.h"
#include "tests/panes/tick/TickQuoteBoardDesktop.h"
#include "tools/ExamineRow.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class TickOpenBAWndTest : public CTickQuoteBoardDesktop {
protected:
    // Early in the year: a hundred trading days reach back over the year end.
    TickOpenBAWndTest() { m_nMarketStart = SimUtcMillis(20240220, 10 * 3600000LL); }

    CTickOpenBAWnd* OpenChart(const char* pszSymbol, int cx = 1300, int cy = 360)
    {
        CTickOpenBAWnd* pChart = Open<CTickOpenBAWnd>(pszSymbol, cx, cy);
        if (pChart != nullptr) {
            // Paints before returning, so the pixel counts and month labels read later come from a
            // finished drawing. A chart that could not be opened comes back as null.
            pChart->Invalidate();
            pChart->UpdateWindow();
        }
        return pChart;
    }
    int CountColor(CWnd* pWnd, int nIndex)
    {
        return zultest::CountWindowColor(pWnd->GetSafeHwnd(), GetColorSetOf(m_pPane)->GetColor(nIndex));
    }
};

} // namespace

TEST(TickOpenBAScale, TheUpperBoundIsTheNextMultipleOfTheLeadingPowerOfTen)
{
    // The bound lies strictly above the value: 1234 goes to 2000 by thousands, 99 to 100 by tens,
    // and 100 to 200, not to itself. The one-digit inputs 0, 3 and 5 give 16, 16 and 12, so they
    // follow a rule of their own.
    struct Case {
        int nMax;
        int nUpper;
    } cases[] = {{1234, 2000}, {99, 100}, {100, 200}, {3, 16}, {0, 16}, {5, 12}};
    for (const Case& c : cases)
        EXPECT_EQ(CTickOpenBAWnd::RoundScale(c.nMax), c.nUpper) << c.nMax;
}

TEST_F(TickOpenBAWndTest, PastDatesAndTodaysInstantColumnFillTheRightmostSlots)
{
    CTickOpenBAWnd* pChart = OpenChart("2330.TW");
    ASSERT_NE(pChart, nullptr);
    const std::vector<OpenBidAskRow>& rows = pChart->GetRows();
    ASSERT_GT(rows.size(), 50u);
    // Dates must rise strictly, with no duplicates, since slots run from the oldest row to the
    // newest.
    for (size_t i = 1; i < rows.size(); ++i)
        ASSERT_LT(rows[i - 1].date, rows[i].date) << i;
    EXPECT_EQ(rows.back().date, 20240220) << "today's column from the instant values";
    for (const OpenBidAskRow& row : rows)
        EXPECT_EQ(row.diff, row.openBid - row.openAsk);
    EXPECT_FALSE(pChart->UpdateInstant()) << "the same instant values change nothing";
    // One 12-pixel slot a date, the last left empty; the newest date at the right.
    const int nSlots = pChart->GetChartArea().Width() / OPENBA_SLOT;
    // A chart area 600 pixels wide would have 50 slots and show at most 49 dates.
    EXPECT_EQ(pChart->GetSlotCount(), nSlots);
    EXPECT_EQ(pChart->GetVisibleCount(), std::min(static_cast<int>(rows.size()), nSlots - 1));
    const int nLast = pChart->GetRowCount() - 1;
    EXPECT_EQ(pChart->IndexToLeft(pChart->GetFirstVisible()), pChart->GetChartArea().left + 1);
    EXPECT_LT(pChart->IndexToCenter(nLast), pChart->GetChartArea().right);
    // A position outside the columns snaps to the nearest visible row: past the right end to the
    // newest, and left of the chart to the first one in view, not to row 0.
    EXPECT_EQ(pChart->NearestIndex(pChart->IndexToCenter(nLast) + 50), nLast);
    EXPECT_EQ(pChart->NearestIndex(-100), pChart->GetFirstVisible());
    // The scales: the value scale from the smallest amount, the difference about zero.
    EXPECT_GT(pChart->GetUpper(), pChart->GetLower());
    EXPECT_GT(pChart->GetDiffUpper(), 0);
    // The months: each change after the first visible month, across the year end.
    const std::vector<int>& months = pChart->GetMonthLabels();
    ASSERT_FALSE(months.empty());
    EXPECT_NE(std::find(months.begin(), months.end(), 202401), months.end());
    // Dividing a date by 100 drops the day, so 20240220 becomes 202402. The month the view opens
    // in gets no label, because only a change of month makes one.
    EXPECT_EQ(std::find(months.begin(), months.end(), rows[pChart->GetFirstVisible()].date / 100), months.end());
    for (int nColor : {76, 77, 70})
        EXPECT_GT(CountColor(pChart, nColor), 0) << nColor;
    SaveWindowPng(pChart->GetSafeHwnd(), "panes/tick-open-ba");
}

TEST_F(TickOpenBAWndTest, AToolPointIsADatesRowAndFollowsTheNewestDate)
{
    CTickOpenBAWnd* pChart = OpenChart("2330.TW", 600, 360);
    ASSERT_NE(pChart, nullptr);
    ASSERT_GT(pChart->GetVisibleCount(), 10);
    const int nFirst = pChart->GetFirstVisible();
    const int nRow = nFirst + 5;
    const CRect rcUpper = pChart->GetUpperChart();
    const CPoint pt(pChart->IndexToCenter(nRow), rcUpper.top + rcUpper.Height() / 3);
    CToolPoint tp;
    ASSERT_TRUE(pChart->PixelToToolPoint(0, &pt, &tp));
    const OpenBidAskRow& row = pChart->GetRows()[static_cast<size_t>(nRow)];
    // nPos counts from the first visible row and nTime is the index into all rows. If the view
    // starts at row 40, this point has nPos 5 and nTime 45.
    EXPECT_EQ(tp.nPos, 5);
    EXPECT_EQ(tp.nTime, nRow);
    EXPECT_EQ(tp.nDate, row.date);
    EXPECT_EQ(tp.nOpen, 0);
    EXPECT_EQ(tp.nHigh, row.openBid);
    EXPECT_EQ(tp.nLow, row.openAsk);
    EXPECT_EQ(tp.nClose, row.diff);
    POINT back = {0, 0};
    EXPECT_TRUE(pChart->ToolPointToPixel(0, &tp, &back));
    EXPECT_EQ(back.x, pt.x);
    // The height goes from pixel to value and back, so rounding may move it by one pixel.
    EXPECT_LE(std::abs(back.y - pt.y), 1);
    // A stored point finds its row while the date is still its row's.
    CToolPoint found;
    BOOL bShown = FALSE;
    EXPECT_TRUE(pChart->FindToolPoint(0, row.date, nRow, tp.dValue, &found, &bShown));
    EXPECT_TRUE(bShown);
    // The row index alone is not enough: a date that does not match its row is not found.
    EXPECT_FALSE(pChart->FindToolPoint(0, row.date + 1, nRow, tp.dValue, &found, &bShown));
    // An old row out of view: still found, not shown, no longer a data-tool row.
    if (nFirst > 0) {
        const OpenBidAskRow& old = pChart->GetRows()[0];
        EXPECT_TRUE(pChart->FindToolPoint(0, old.date, 0, 1, &found, &bShown));
        EXPECT_FALSE(bShown);
        EXPECT_FALSE(pChart->RefreshInspectorRows(&found, 8, 0));
    }
    // Dragged below the upper chart, a point passes into the lower one.
    CToolPoint moved;
    int nNew = -1;
    BOOL bTop = FALSE;
    BOOL bBottom = FALSE;
    // The point starts a third of the way down the upper chart, so moving it by twice that chart's
    // height puts it well below. The row moves by one as well.
    EXPECT_TRUE(pChart->MoveToolPoint(0, &tp, &moved, 1, rcUpper.Height() * 2, &nNew, &bTop, &bBottom));
    EXPECT_EQ(nNew, 1);
    EXPECT_TRUE(bBottom);
    EXPECT_EQ(moved.nTime, nRow + 1);
    // Only a point on the newest date follows new data.
    const int nLast = pChart->GetRowCount() - 1;
    pChart->SetInspectorPoint(0, 8, pChart->GetRows().back().date, nLast, 0);
    EXPECT_TRUE(pChart->HasToolAnchor());
    pChart->SetInspectorPoint(0, 8, row.date, nRow, 0);
    EXPECT_FALSE(pChart->HasToolAnchor());
    // The caller supplies the array. Eight entries leave room for the five rows that are filled.
    std::vector<CInspectItem> items(8);
    EXPECT_EQ(pChart->GetInspectorRows(0, &tp, items.data()), 5);
    // The date and value windows stay within the date row and the label column.
    CToolPoint first = tp;
    first.nTime = nFirst;
    // A huge value at the first visible row pushes the value window towards the top and the date
    // window towards the left, where the limits checked below must hold them.
    pChart->ShowValueMark(1e12, 0, first, 0, TRUE);
    CRect rcDate;
    pChart->GetDateWnd().GetWindowRect(&rcDate);
    // GetWindowRect gives screen coordinates, while the chart's own areas are in client
    // coordinates, so the rectangle is converted before the comparison.
    pChart->ScreenToClient(&rcDate);
    EXPECT_GE(rcDate.left, pChart->GetDateRow().left);
    CRect rcValue;
    pChart->GetValueWnd().GetWindowRect(&rcValue);
    pChart->ScreenToClient(&rcValue);
    EXPECT_GE(rcValue.top, pChart->GetLabelColumn().top);
    EXPECT_TRUE(pChart->GetValueWnd().IsWindowVisible());
    SaveWindowPng(pChart->GetSafeHwnd(), "panes/tick-open-ba-tool");
    pChart->ShowValueMark(0, 0, first, 0, FALSE);
    EXPECT_FALSE(pChart->GetValueWnd().IsWindowVisible());
}

TEST_F(TickOpenBAWndTest, AnIndexsButtonsSwitchItsMarket)
{
    CTickOpenBAWnd* pChart = OpenChart("TSE.TW", 600, 300);
    ASSERT_NE(pChart, nullptr);
    EXPECT_EQ(pChart->GetMarketMode(), 2);
    EXPECT_TRUE(pChart->GetMarketButton(2)->IsWindowVisible());
    EXPECT_EQ(pChart->GetMarketButton(2)->GetCheck(), 1);
    // A command with only the button's id reads as a click, since BN_CLICKED is 0. The choice must
    // reach the chart, the pane's data and the button's check mark together.
    pChart->SendMessage(WM_COMMAND, IDC_OPENBA_MARKET1, 0);
    EXPECT_EQ(pChart->GetMarketMode(), 1);
    EXPECT_EQ(m_pPane->m_data.GetOpenBAMarket(), 1);
    EXPECT_EQ(pChart->GetMarketButton(1)->GetCheck(), 1);
}
