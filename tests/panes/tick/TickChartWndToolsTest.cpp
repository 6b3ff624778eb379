/*
 * Checks what the drawing tools, the data window and the line tip need from the tick chart:
 * turning pixels into points and back, finding sub-charts, moving a point by keyboard and
 * describing the trade under it. Every test starts from the same small day of four trades on a
 * fixed price scale, set up in SetUp. Sub-chart 0 is the price, 1 the volume and 2 the indicator.
 * A CToolPoint refers to a trade by its index in the day, so expected positions are derived from
 * Day() through XOfTrade.
 */
#include "tests/panes/tick/TickChartWindowDesktop.h"

#include "charts/ToolPoint.h"
#include "charts/tools/InfoRow.h"
#include "charts/tools/ToolArea.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickLineTip.h"
#include "platform/test/desktop/PlainWindow.h"

namespace {

// Prices above this reference count as up and those below as down. It is also the middle of the
// 900 to 1100 scale.
const int kRef = 1000;
const int kDate = 20240603;

// Trades of a day with the reference at 1000: up, down, flat and up again.
std::vector<CTestMinute> Day()
{
    // A single trade has one price, so it fills all four price fields of the record.
    auto trade = [](int t, int nPrice, int nVolume) { return CTestMinute {t, nPrice, nPrice, nPrice, nPrice, nVolume}; };
    // The trades are at 9:00:10, 10:00:00, 11:30:00 and 13:29:00. Tests rely on these times and on
    // the indexes 0 to 3.
    return {trade(9 * 3600 + 10, 1010, 5), trade(10 * 3600, 990, 3), trade(11 * 3600 + 1800, 1000, 8),
        trade(13 * 3600 + 1740, 1050, 2)};
}

class TickChartWndToolsTest : public CTickChartWindowDesktop {
protected:
    void SetUp() override
    {
        // The base fixture has to be set up before a chart can be opened in it.
        CTickChartWindowDesktop::SetUp();
        m_pChart = OpenTableChart();
        // A fatal failure here makes the test framework skip the test body, so the tests can use
        // m_pChart without checking it.
        ASSERT_NE(m_pChart, nullptr);
        m_pChart->m_quote[MU_FIELD_REF] = kRef;
        m_pChart->m_quote[MU_FIELD_DATE] = kDate;
        m_pChart->m_quote[MU_FIELD_LIMITUP] = 1100;
        m_pChart->m_quote[MU_FIELD_LIMITDOWN] = 900;
        m_pChart->SetTrades(Day());
        // There are no minute records by default. The tip test, which needs a line to point at,
        // sets its own.
        m_pChart->SetMinutes({});
        m_pChart->SetSessions({{9 * 3600, 13 * 3600 + 1800}});
        // The scale runs exactly from limit-down to limit-up, so values beyond it are easy to
        // choose.
        m_pChart->SetPriceRange(1100, 900);
    }
    CTickModeData& Data() { return static_cast<CTestTickPane*>(m_pPane)->m_data; }
    CRect SubChart(int n)
    {
        CToolArea area;
        // An ASSERT cannot be used in a function that returns a value, so a failure is reported
        // here and the rectangle is returned as it stands.
        EXPECT_TRUE(m_pChart->GetSubChartScale(n, &area)) << n;
        return area.m_rcArea;
    }
    int XOfTrade(int i, const CRect& rc)
    {
        // The index must be 0 to 3, as Day() holds four trades and the access is not checked.
        return m_pChart->TimeToX(rc.left, rc.top, rc.right, rc.bottom, Day()[static_cast<size_t>(i)].nTime, FALSE);
    }

    CTableTickChart* m_pChart = nullptr;
};

TEST_F(TickChartWndToolsTest, APointOnAnyTradeComesBackToItsPixel)
{
    const CRect rc = SubChart(0);
    for (int i = 0; i < 4; ++i) {
        // A third of the way down is about 1100 - 200 / 3 = 1033, well clear of the reference and
        // of the scale's ends.
        const POINT pt {XOfTrade(i, rc), rc.top + rc.Height() / 3};
        CToolPoint tool;
        ASSERT_TRUE(m_pChart->PixelToToolPoint(0, &pt, &tool)) << i;
        // nTime holds the index of the trade, not a time of day.
        EXPECT_EQ(tool.nTime, i);
        EXPECT_EQ(tool.nPos, i);
        EXPECT_EQ(tool.nDate, kDate);
        EXPECT_GT(tool.dValue, 1000) << "a third of the way down a 900 to 1100 scale";
        EXPECT_EQ(tool.nClose, static_cast<int>(tool.dValue));
        POINT back {};
        EXPECT_TRUE(m_pChart->ToolPointToPixel(0, &tool, &back)) << i;
        // Pixels and values are rounded on the way, so the point may come back one pixel off.
        EXPECT_NEAR(back.x, pt.x, 1) << i;
        EXPECT_NEAR(back.y, pt.y, 1) << i;
    }
}

TEST_F(TickChartWndToolsTest, PointsOutsideTheDayOrWithoutADateAreRefused)
{
    const CRect rc = SubChart(0);
    CToolPoint tool;
    // Below the price sub-chart: the price is held at the scale's bottom.
    POINT below {XOfTrade(1, rc), rc.bottom + 5};
    EXPECT_FALSE(m_pChart->PixelToToolPoint(0, &below, &tool));
    EXPECT_NEAR(tool.dValue, 900, 1);
    // A price off the scale is drawn at its edge and reported as clamped.
    CToolPoint high = tool;
    high.dValue = 1500;
    POINT pt {};
    EXPECT_FALSE(m_pChart->ToolPointToPixel(0, &high, &pt));
    EXPECT_EQ(pt.y, rc.top);
    high.nTime = 99;
    high.dValue = 1000;
    EXPECT_FALSE(m_pChart->ToolPointToPixel(0, &high, &pt)) << "past the last trade";
    // An index past the end is drawn at the last trade, although the call returns FALSE.
    EXPECT_NEAR(pt.x, XOfTrade(3, rc), 1);
    // Without a date in the quote a point cannot be tied to a day, so even a pixel inside the plot
    // is refused.
    m_pChart->m_quote[MU_FIELD_DATE] = MU_NOVALUE;
    POINT inside {XOfTrade(1, rc), rc.top + 5};
    EXPECT_FALSE(m_pChart->PixelToToolPoint(0, &inside, &tool));
    EXPECT_FALSE(m_pChart->PixelToToolPoint(2, &inside, &tool)) << "no indicator series";
}

TEST_F(TickChartWndToolsTest, SubChartsFollowEachOtherByWhatIsShown)
{
    // A hidden sub-chart is skipped: going down from 0 with no volume but an indicator leads to 2.
    // Where nothing lies in that direction the sub-chart itself comes back, which is how a caller
    // sees the end.
    const struct {
        int nVolume;
        BOOL bIndicator;
        int nSub;
        BOOL bUp;
        int nNext;
    } cases[] = {
        {0, FALSE, 0, FALSE, 0}, {1, FALSE, 0, FALSE, 1}, {0, TRUE, 0, FALSE, 2}, {1, TRUE, 1, FALSE, 2},
        {1, FALSE, 1, FALSE, 1}, {1, TRUE, 1, TRUE, 0}, {1, TRUE, 2, TRUE, 1}, {0, TRUE, 2, TRUE, 0},
        {1, TRUE, 2, FALSE, 2}, {1, TRUE, 0, TRUE, 0},
    };
    for (const auto& c : cases) {
        m_pChart->SetVolumeMode(c.nVolume);
        m_pChart->SetIndicatorShown(c.bIndicator);
        EXPECT_EQ(m_pChart->GetNextSubChart(c.nSub, c.bUp), c.nNext)
            << c.nVolume << " " << c.bIndicator << " from " << c.nSub << " up " << c.bUp;
    }
}

TEST_F(TickChartWndToolsTest, HitTestsFindTheSubChartOrTheNearestOne)
{
    m_pChart->SetVolumeMode(1);
    m_pChart->SetIndicatorShown(FALSE);
    const CRect rcPrice = SubChart(0);
    const CRect rcVol = SubChart(1);
    const int x = rcPrice.CenterPoint().x;
    // A point 30 pixels below the volume hits nothing, unless the nearest is asked for, which
    // gives 1. To the left of the plots the height decides, so x = -5 gives 0 beside the price and
    // 1 beside the volume.
    const struct {
        POINT pt;
        BOOL bNearest;
        int nSub;
    } cases[] = {
        {{x, rcPrice.top + 2}, FALSE, 0}, {{x, rcVol.top + 2}, FALSE, 1}, {{x, rcVol.bottom + 30}, FALSE, -1},
        {{x, rcVol.bottom + 30}, TRUE, 1}, {{x, -5}, TRUE, 0}, {{-5, rcPrice.top + 2}, TRUE, 0},
        {{-5, rcVol.top + 2}, TRUE, 1},
    };
    for (const auto& c : cases) {
        CToolArea area;
        EXPECT_EQ(m_pChart->HitTestSubChart(&c.pt, &area, c.bNearest), c.nSub) << c.pt.x << "," << c.pt.y;
        // The area is filled in even when nothing was hit.
        EXPECT_TRUE(area.m_bValid);
        if (c.nSub == 1) {
            EXPECT_EQ(area.m_rcArea, rcVol);
        }
    }
    CToolArea area;
    ASSERT_TRUE(m_pChart->GetSubChartScale(0, &area));
    EXPECT_NEAR(area.m_rcData.left, XOfTrade(0, rcPrice), 1) << "the data span from the first trade";
    EXPECT_NEAR(area.m_rcData.right, XOfTrade(3, rcPrice), 1) << "to the last";
}

TEST_F(TickChartWndToolsTest, OnlyTodaysLastTradeIsTheLastTickPoint)
{
    const struct {
        int nSub;
        int nDate;
        int nIndex;
        BOOL bLast;
    } cases[] = {{0, kDate, 3, TRUE}, {1, kDate, 3, TRUE}, {0, kDate, 2, FALSE}, {0, kDate - 1, 3, FALSE},
        {2, kDate, 3, FALSE}, {3, kDate, 3, FALSE}};
    for (const auto& c : cases)
        EXPECT_EQ(m_pChart->IsLastTickPoint(c.nSub, c.nDate, c.nIndex), c.bLast) << c.nSub << " " << c.nIndex;
}

TEST_F(TickChartWndToolsTest, TheValueLabelsShowThePointAtTheAxesAndHide)
{
    CToolYValueWnd& time = m_pChart->GetTimeLabel();
    CToolYValueWnd& value = m_pChart->GetValueLabel();
    ASSERT_NE(time.GetSafeHwnd(), nullptr);
    ASSERT_NE(value.GetSafeHwnd(), nullptr);
    EXPECT_EQ(time.GetDlgCtrlID(), 9000);
    // The label windows exist from the start but stay hidden until a point is shown.
    EXPECT_FALSE(time.IsWindowVisible());
    const CRect rc = SubChart(0);
    const POINT pt {XOfTrade(1, rc), rc.top + rc.Height() / 2};
    CToolPoint tool;
    ASSERT_TRUE(m_pChart->PixelToToolPoint(0, &pt, &tool));
    m_pChart->ShowToolValueLabels(pt, 0, tool, 0, TRUE);
    EXPECT_EQ(m_pChart->GetLabelledPoint(), tool);
    ASSERT_TRUE(time.IsWindowVisible());
    ASSERT_TRUE(value.IsWindowVisible());
    EXPECT_STREQ(time.GetText(), "10:00:00");
    EXPECT_FALSE(value.GetText().IsEmpty());
    CRect rcTime;
    time.GetWindowRect(&rcTime);
    // GetWindowRect gives screen coordinates, while the point and the plot are in the chart's
    // client coordinates.
    m_pChart->ScreenToClient(&rcTime);
    EXPECT_NEAR(rcTime.CenterPoint().x, pt.x, 1) << "centred under the point";
    CRect rcValue;
    value.GetWindowRect(&rcValue);
    m_pChart->ScreenToClient(&rcValue);
    // The value label ends three pixels left of the plot, so it covers the axis and not the chart.
    EXPECT_EQ(rcValue.right, rc.left - 3);
    EXPECT_NEAR(rcValue.CenterPoint().y, pt.y, 1);

    m_pChart->ShowToolValueLabels(pt, 0, tool, 0, FALSE);
    EXPECT_FALSE(time.IsWindowVisible());
    EXPECT_FALSE(value.IsWindowVisible());
}

TEST_F(TickChartWndToolsTest, TheDataWindowListsTheTradeUnderThePoint)
{
    m_pChart->SetVolumeMode(1);
    // The average row follows the key's own list, not these trades; no indicator rows.
    Data().SetShowAvgLine(FALSE);
    Data().SetShowInd(0);
    // The settings reach the chart only through this call, so it comes after both of them.
    m_pChart->ApplyIndicator();
    // The caller provides the rows and the return value says how many were filled. Rows beyond
    // that count must not be read.
    CInfoRow rows[172];
    CToolPoint tool;
    tool.nDate = kDate;
    // Trade 1 is at 10:00:00 and 990, below the reference, while the cursor's value 1020 is above
    // it. The two rows must therefore differ in colour.
    tool.nTime = 1;
    tool.dValue = 1020;
    const int n = m_pChart->GetDataWindowRows(0, &tool, rows);
    auto caption = [](UINT nID) {
        CString str;
        str.LoadString(nID);
        return str;
    };
    // Symbol, time, price, change, ratio, tick and total volume, minute and
    // its volume, the cursor's value.
    ASSERT_EQ(n, 10);
    const UINT captions[] = {39016, 39132, 39001, 40001, 40002, 39005, 39006, 39135, 39136, 39018};
    for (int i = 0; i < n; ++i)
        EXPECT_STREQ(rows[i].m_strCaption, caption(captions[i])) << i;
    EXPECT_STREQ(rows[1].m_strValue, "10:00:00");
    CString strPrice;
    m_pChart->GetStockKey()->GetPriceString(990, strPrice, 1);
    EXPECT_STREQ(rows[2].m_strValue, strPrice);
    // The mask drops the top byte, so only the red, green and blue parts are compared.
    EXPECT_EQ(rows[2].m_crValue & 0xFFFFFF, Color(m_pChart, 29)) << "below the reference";
    EXPECT_STREQ(rows[7].m_strValue, "10:00:00");
    EXPECT_EQ(rows[9].m_crValue & 0xFFFFFF, Color(m_pChart, 28)) << "the cursor above the reference";

    // Without a trade under the point the values are placeholders.
    tool.nTime = -1;
    ASSERT_EQ(m_pChart->GetDataWindowRows(1, &tool, rows), 10);
    EXPECT_STREQ(rows[1].m_strValue, "--:--:--");
    // Row 7 holds a time and row 9 the cursor's own value, so neither is in this list.
    for (int i : {2, 3, 4, 5, 6, 8})
        EXPECT_STREQ(rows[i].m_strValue, caption(39129)) << i;

    m_pChart->SetVolumeMode(0);
    EXPECT_EQ(m_pChart->GetDataWindowRows(2, &tool, rows), 5) << "no volume rows, no cursor row on sub-chart 2";
    EXPECT_EQ(m_pChart->GetDataWindowRows(3, &tool, rows), 0);
}

TEST_F(TickChartWndToolsTest, ASegmentCrossesACellUnlessItPassesBesideIt)
{
    const RECT cell {10, 10, 12, 12};
    const struct {
        POINT a;
        POINT b;
        // A test of bounding boxes alone would not do: the box of the line from (0, 30) to (30, 0)
        // contains the cell, yet at x = 10 to 12 the line is at y = 20 to 18, below it.
        BOOL bCrosses;
    } cases[] = {
        {{11, 0}, {11, 30}, TRUE}, // steep, both ends outside
        {{0, 0}, {30, 30}, TRUE}, {{0, 5}, {30, 5}, FALSE}, {{20, 0}, {20, 30}, FALSE}, {{0, 30}, {30, 0}, FALSE},
        {{0, 20}, {30, 20}, FALSE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CTickLineTip::SegmentCrossesRect(c.a, c.b, cell), c.bCrosses) << c.a.x << "," << c.a.y;
}

TEST_F(TickChartWndToolsTest, TheTipNamesTheSymbolWhoseLineIsUnderTheCursor)
{
    m_pChart->SetVolumeMode(1);
    m_pChart->SetMinutes({{9 * 3600 + 600, 1020, 1020, 1020, 1020, 1}, {10 * 3600, 1080, 1080, 1080, 1080, 1}});
    const CRect rcPrice = SubChart(0);
    const CRect rcVol = SubChart(1);
    TickPriceMapping map;
    ASSERT_TRUE(m_pChart->GetPriceMapping(m_pChart->GetStockKey(), rcPrice, &map));
    const CRect& u = map.rcUpper;
    // The point lies on the line itself, at the 10:00 minute and its price of 1080.
    const CPoint p(m_pChart->TimeToX(u.left, u.top, u.right, u.bottom, 10 * 3600, FALSE), map.ToY(1080));
    EXPECT_EQ(m_pChart->HitTestArea(p), 2);
    EXPECT_EQ(m_pChart->HitTestArea(rcVol.CenterPoint()), 3);
    EXPECT_EQ(m_pChart->HitTestArea(CPoint(-5, -5)), 0);

    TOOLINFO ti {};
    const INT_PTR nID = m_pChart->OnToolHitTest(p, &ti);
    ASSERT_NE(nID, 0);
    // The low word of the tool's ID names the line. The rest varies with the cell under the
    // cursor, so moving to another cell makes a new tool.
    EXPECT_EQ(nID & 0xFFFF, 1) << "the own symbol's pair";
    EXPECT_EQ(ti.hwnd, m_pChart->GetSafeHwnd());
    // The hit test gives no text. The tooltip asks for it later with a notification, which is sent
    // by hand further down.
    EXPECT_EQ(ti.lpszText, LPSTR_TEXTCALLBACK);
    // One pixel within the same 3 x 3 cell keeps the tool; the next cell is another.
    const CPoint q(p.x, p.y % 3 == 2 ? p.y - 1 : p.y + 1);
    EXPECT_EQ(m_pChart->OnToolHitTest(q, &ti), nID);
    EXPECT_NE(m_pChart->OnToolHitTest(CPoint(p.x, p.y + 3), &ti), nID);
    // Far below the line, and in the volume plot, there is no tip.
    EXPECT_EQ(m_pChart->OnToolHitTest(CPoint(p.x, rcPrice.bottom - 2), &ti), 0);
    EXPECT_EQ(m_pChart->OnToolHitTest(rcVol.CenterPoint(), &ti), 0);
    // The first minute joins the lead-in at the base price.
    const int xStart = m_pChart->TimeToX(u.left, u.top, u.right, u.bottom, 9 * 3600, FALSE);
    EXPECT_NE(m_pChart->OnToolHitTest(CPoint(xStart + 1, map.ToY(map.nBase)), &ti), 0);

    // A plain window takes the place of the tooltip as the sender of the notification. It must
    // live until the chart has answered.
    HWND hTip = zultest::CreatePlainWindow();
    ASSERT_NE(hTip, nullptr);
    TOOLTIPTEXTA tt {};
    tt.hdr.hwndFrom = hTip;
    // The ID from the hit test is what tells the chart which line's name is wanted.
    tt.hdr.idFrom = static_cast<UINT_PTR>(nID);
    tt.hdr.code = TTN_NEEDTEXTA;
    m_pChart->SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&tt));
    ASSERT_NE(tt.lpszText, nullptr);
    EXPECT_STREQ(tt.lpszText, m_pChart->GetStockKey()->GetName());
    ::DestroyWindow(hTip);
}

TEST_F(TickChartWndToolsTest, KeyboardMovesStepTradesPricesAndRows)
{
    m_pChart->SetVolumeMode(1);
    m_pChart->SetIndicatorShown(TRUE);
    CToolPoint from;
    BOOL bExact = FALSE;
    ASSERT_TRUE(m_pChart->FindToolPoint(0, kDate, 0, 1000.25, &from, &bExact));
    EXPECT_TRUE(bExact);
    // dValue keeps the value asked for, while nClose comes from trade 0.
    EXPECT_EQ(from.nClose, 1010) << "the trade's own price";
    CToolPoint to;
    BOOL bNext = FALSE;
    BOOL bPrev = FALSE;
    // The two numbers are the step in trades and the step in price or rows. Two trades on from
    // index 0 is index 2.
    ASSERT_TRUE(m_pChart->MoveToolPoint(0, &from, &to, 2, 0, &bNext, &bPrev));
    EXPECT_EQ(to.nTime, 2);
    // A price step keeps the fraction and moves by a unit at least.
    ASSERT_TRUE(m_pChart->MoveToolPoint(0, &from, &to, 0, 1, &bNext, &bPrev));
    EXPECT_GT(to.dValue, from.dValue);
    EXPECT_DOUBLE_EQ(to.dValue - static_cast<int>(to.dValue), 0.25);
    // Below the scale the point stays at its bottom and heads for the volume.
    ASSERT_TRUE(m_pChart->MoveToolPoint(0, &from, &to, 0, -500, &bNext, &bPrev));
    EXPECT_TRUE(bNext);
    EXPECT_DOUBLE_EQ(to.dValue, 900);

    // Rows below the volume sub-chart go on to the indicator under it.
    const CRect rcVol = SubChart(1);
    CToolPoint row;
    // In the volume sub-chart a point's value is a pixel row, not a price or a volume.
    ASSERT_TRUE(m_pChart->FindToolPoint(1, kDate, 3, rcVol.bottom - 2, &row, &bExact));
    // The flag is still TRUE from the price move, so it is cleared to show that this call sets it.
    bNext = FALSE;
    ASSERT_TRUE(m_pChart->MoveToolPoint(1, &row, &to, 0, -5, &bNext, &bPrev));
    EXPECT_TRUE(bNext);
    // Five rows down from bottom - 2 would leave the plot, so the point stops at its last row,
    // bottom - 1.
    EXPECT_DOUBLE_EQ(to.dValue, rcVol.bottom - 1);
    m_pChart->SetIndicatorShown(FALSE);
    bNext = FALSE;
    m_pChart->MoveToolPoint(1, &row, &to, 0, -5, &bNext, &bPrev);
    EXPECT_FALSE(bNext) << "nothing lies below";
    EXPECT_FALSE(m_pChart->FindToolPoint(0, kDate - 1, 0, 1000, &to, &bExact)) << "yesterday's point";
}

TEST_F(TickChartWndToolsTest, TheValueRangeHoldsTheLastTradeAndTheScale)
{
    const int kTick = 1;
    CToolPoint tool;
    tool.nTime = 3;
    // The value is rounded before it is compared with the scale, so a tiny rounding error does not
    // push a point at 1100 out of range.
    tool.dValue = 1099.99995;
    EXPECT_TRUE(m_pChart->IsPointInValueRange(&tool, kTick, 0)) << "rounded to the scale's top";
    tool.dValue = 1101;
    EXPECT_FALSE(m_pChart->IsPointInValueRange(&tool, kTick, 0));
    // The value and the trade are both valid again, so the next refusal comes from the frequency
    // alone.
    tool.dValue = 1000;
    EXPECT_FALSE(m_pChart->IsPointInValueRange(&tool, kTick + 1, 0)) << "not a tick frequency";
    tool.nTime = 4;
    EXPECT_FALSE(m_pChart->IsPointInValueRange(&tool, kTick, 0)) << "past the last trade";

    CString strText;
    tool.nTime = 1;
    m_pChart->FormatTimeLabel(0, &tool, &strText);
    // The label is searched rather than compared whole, so the test does not depend on how time
    // and name are arranged in it.
    EXPECT_NE(strText.Find("10:00:00"), -1) << strText.GetString();
    EXPECT_NE(strText.Find(m_pChart->GetStockKey()->GetName()), -1);
}

} // namespace
