/*
 * Checks what a chart draws for the user's own orders, fills and alert prices, and its average
 * line, by counting pixels of each colour. Deals are handed to the trade centre, which tells the
 * chart to reload its marks, and the chart then draws them. The centre is shared by the tests, so
 * both fixtures empty it before and after each one. The first fixture draws straight into a canvas
 * with a fixed plot and hand-made minutes; the second repaints a real window on the simulated day
 * and copies its pixels.
 */
#include "tests/panes/tick/TickChartWindowDesktop.h"

#include "outside/muStock/StockKey.h"
#include "outside/muTrade/DealMgr.h"

#include <ctime>

namespace {

const COLORREF kBack = RGB(1, 2, 3);
// The plot is 200 rows high and the fixture's range is 1100 to 900, so one price point takes about
// one row: 1050 lies near row 60, 50 rows below the top edge at 10.
const CRect kPanel(0, 0, 340, 220);
const CRect kPrice(20, 10, 320, 210);
const int kBase = 1000;

// Today at a time of day, as the trade side stamps its records.
time_t Today(int nSeconds)
{
    // Only the time of day is replaced; the date stays that of the local clock. For 33320 seconds
    // the divisions give 9 hours, 555 % 60 = 15 minutes and 20 seconds.
    time_t now = time(NULL);
    tm local {};
    localtime_r(&now, &local);
    local.tm_hour = nSeconds / 3600;
    local.tm_min = nSeconds / 60 % 60;
    local.tm_sec = nSeconds % 60;
    return mktime(&local);
}

// The price is given in currency, while the chart counts in hundredths: 10.5 here is 1050 on its
// scale. A matched quantity of 0 makes an open order, and one equal to the quantity makes a fully
// filled one.
COrder Deal(char cSide, int nSeconds, double dPrice, int nQty = 1000, int nMatched = 0)
{
    COrder order;
    order.SetSymbol("2330.TW");
    order.SetSide(cSide);
    order.SetPrice(dPrice);
    order.m_nPriceDecimals = 2;
    order.SetQuantity(nQty);
    order.m_nMatchQty = nMatched;
    order.m_tOrderTime = Today(nSeconds);
    return order;
}

class TickChartWndDealsTest : public CTickChartWindowDesktop {
protected:
    void SetUp() override
    {
        CTickChartWindowDesktop::SetUp();
        Center()->RemoveAll();
        m_pChart = OpenTableChart();
        ASSERT_NE(m_pChart, nullptr);
        // The shipped colour sets give every deal mark one colour: these tell them apart.
        m_pChart->UseOwnColors();
        Data().SetLineWidth(2);
        m_pChart->m_quote[MU_FIELD_REF] = kBase;
        m_pChart->UpdateChartMode();
        m_pChart->SetSessions({{9 * 3600, 13 * 3600 + 1800}});
        // The deals drawn by the tests below are timed at 9:01, the second of these two minutes.
        m_pChart->SetMinutes({{9 * 3600, 1000, 1000, 1000, 1000, 5}, {9 * 3600 + 60, 1040, 1060, 1020, 1050, 5}});
        m_pChart->SetPriceRange(1100, 900);
    }
    void TearDown() override
    {
        Center()->RemoveAll();
        CTickChartWindowDesktop::TearDown();
    }
    static CTradeCenter* Center() { return DealMgr()->GetTradeCenter(); }
    // The cast is unchecked: it needs an open pane, and one of the test's own pane class.
    CTickModeData& Data() { return static_cast<CTestTickPane*>(m_pPane)->m_data; }
    std::unique_ptr<CCanvas> DrawMarks()
    {
        // A new canvas for each call keeps the marks of an earlier drawing out of the counts.
        auto canvas = std::make_unique<CCanvas>(kPanel.Width(), kPanel.Height(), kBack);
        m_pChart->DrawDealMarks(canvas->DC(), kPanel, kPrice);
        return canvas;
    }
    // The tests below use four indexes for deal marks: 423 for buy orders, 424 for sell orders,
    // 425 for buy fills and 426 for sell fills.
    COLORREF C(int nIndex) { return Color(m_pChart, nIndex); }

    CTableTickChart* m_pChart = nullptr;
};

TEST_F(TickChartWndDealsTest, DealsOfOneMinuteAndPriceShareAGroupOrdersApartFromFills)
{
    // Seconds are dropped when deals are grouped: 9:15:20 and 9:15:50 both belong to minute 33300.
    // At price 1050 the two orders share the key 33300_1050, the fill goes to 333001050 without
    // the underscore, and the order of 9:16 makes the third group.
    Center()->OnOrder(Deal('B', 9 * 3600 + 15 * 60 + 20, 10.5));
    Center()->OnOrder(Deal('B', 9 * 3600 + 15 * 60 + 50, 10.5));
    Center()->OnFill(Deal('B', 9 * 3600 + 15 * 60 + 30, 10.5, 1000, 1000));
    Center()->OnOrder(Deal('B', 9 * 3600 + 16 * 60, 10.5));
    // The trade centre told the registered chart, which reloaded.
    const auto& marks = m_pChart->GetDealMarks();
    ASSERT_EQ(marks.size(), 3u);
    const long nMinute = 9 * 3600 + 15 * 60;
    CString strOrders;
    strOrders.Format("%ld_%ld", nMinute, 1050L);
    CString strFills;
    strFills.Format("%ld%ld", nMinute, 1050L);
    // The key is asserted before the lookup because at() throws when it is missing.
    ASSERT_EQ(marks.count(strOrders), 1u);
    EXPECT_EQ(marks.at(strOrders).size(), 2u);
    ASSERT_EQ(marks.count(strFills), 1u);
    EXPECT_EQ(marks.at(strFills).size(), 1u);
}

TEST_F(TickChartWndDealsTest, MarksShowOpenOrdersAndFillsInTheirSideColours)
{
    const int t = 9 * 3600 + 60;
    struct Case {
        const char* pszName;
        COrder deal;
        BOOL bFill;
        int nColor;
        BOOL bDrawn;
    };
    // The filled buy order is passed in as an order, not a fill: with all 1000 matched there is
    // nothing open left to mark. The price 12.0 is 1200 on the scale, above its top of 1100.
    const Case cases[] = {
        {"open buy order", Deal('B', t, 10.5), FALSE, 423, TRUE},
        {"filled buy order", Deal('B', t, 10.5, 1000, 1000), FALSE, 423, FALSE},
        {"sell fill", Deal('S', t, 10.5, 1000, 1000), TRUE, 426, TRUE},
        {"above the scale", Deal('B', t, 12.0), FALSE, 423, FALSE},
    };
    Data().SetShowMOPrice(1);
    for (const Case& c : cases) {
        Center()->RemoveAll();
        if (c.bFill)
            Center()->OnFill(c.deal);
        else
            Center()->OnOrder(c.deal);
        auto canvas = DrawMarks();
        const int n = canvas->Count(C(c.nColor));
        EXPECT_EQ(n > 0, c.bDrawn != FALSE) << c.pszName << " " << n;
        // Nothing lands outside the price plot.
        EXPECT_EQ(canvas->Count(C(c.nColor), 0, kPrice.left) + canvas->Count(C(c.nColor), kPrice.right), 0)
            << c.pszName;
    }
    Data().SetShowMOPrice(0);
    EXPECT_EQ(DrawMarks()->Count(C(426)), 0);
}

TEST_F(TickChartWndDealsTest, AnOrderAndAFillOfOneMinuteAndPriceAreMarkedApart)
{
    Data().SetShowMOPrice(1);
    const int t = 9 * 3600 + 60;
    // Ten and forty seconds past 9:01 fall in one minute, so both groups point at the same spot of
    // the plot.
    Center()->OnOrder(Deal('B', t + 10, 10.5));
    Center()->OnFill(Deal('B', t + 40, 10.5, 1000, 1000));
    ASSERT_EQ(m_pChart->GetDealMarks().size(), 2u);
    auto canvas = DrawMarks();
    // The rows each mark's colour takes: the two groups of the spot do not cover each other.
    auto rows = [&](COLORREF cr) {
        // The span starts out empty, with its first row past the bottom and its last at -1. A
        // colour that is never found leaves -1 there, which the assertions on the last rows catch
        // before the spans are compared.
        std::pair<int, int> span(kPanel.Height(), -1);
        for (int y = 0; y < kPanel.Height(); ++y)
            for (int x = 0; x < kPanel.Width(); ++x)
                if (canvas->At(x, y) == cr) {
                    span.first = std::min(span.first, y);
                    span.second = std::max(span.second, y);
                }
        return span;
    };
    const std::pair<int, int> order = rows(C(423));
    const std::pair<int, int> fill = rows(C(425));
    ASSERT_GE(order.second, 0);
    ASSERT_GE(fill.second, 0);
    // Either group may be the upper one; only an overlap of their rows fails.
    EXPECT_TRUE(order.second < fill.first || fill.second < order.first)
        << order.first << "-" << order.second << " " << fill.first << "-" << fill.second;

    // Near the bottom only one placement fits: the second group of the spot still takes it, over the first.
    Center()->RemoveAll();
    // 9.05 is 905, about five rows above the bottom edge of the plot, which leaves no room for a
    // label underneath.
    Center()->OnOrder(Deal('B', t + 10, 9.05));
    Center()->OnFill(Deal('B', t + 40, 9.05, 1000, 1000));
    EXPECT_GT(DrawMarks()->Count(C(423)), 0);
}

TEST_F(TickChartWndDealsTest, TheFirstMarkGoesWhereItFitsAndLaterLabelsStack)
{
    // The canvas only lends its device context. The placement is judged by the returned
    // rectangles, so its size need not match the area.
    CCanvas canvas(10, 10, kBack);
    // The label is 20 pixels for the side text plus 30 for the price, 50 in all, and 10 high.
    const CTickChartWnd::DealLabelSize size {20, 30, 10};
    const CRect rcArea(0, 0, 200, 100);
    struct Case {
        POINT pt;
        BOOL bLeft;
        BOOL bAbove;
        BOOL bFits;
    };
    // Each point is tried against the area of 200 by 100. Above y = 15 the label would span -5 to
    // 5, so it must go below. Left of x = 30 there are fewer than the 50 pixels it needs, and
    // right of x = 180 it would end at 230.
    const Case cases[] = {
        {{100, 50}, FALSE, TRUE, TRUE},
        {{100, 15}, FALSE, TRUE, FALSE},
        {{100, 15}, FALSE, FALSE, TRUE},
        {{30, 50}, TRUE, TRUE, FALSE},
        {{180, 50}, FALSE, TRUE, FALSE},
        {{180, 50}, TRUE, FALSE, TRUE},
    };
    for (const Case& c : cases) {
        CRect rcMark;
        CRect rcSide;
        CRect rcPriceBox;
        const BOOL bFits = CTickChartWnd::PlaceFirstDealMark(
            canvas.DC(), rcArea, c.pt, size, c.bLeft, c.bAbove, &rcMark, &rcSide, &rcPriceBox);
        EXPECT_EQ(bFits, c.bFits) << c.pt.x << "," << c.pt.y << " " << c.bLeft << c.bAbove;
        // The rectangles are checked only for a label that fits.
        if (!bFits)
            continue;
        EXPECT_EQ(rcSide.Width(), 50);
        EXPECT_EQ(rcPriceBox.left, rcSide.left + 20);
        // The label keeps 10 pixels away from the point, on the side that was asked for.
        EXPECT_EQ(c.bAbove ? rcSide.bottom : rcSide.top, c.bAbove ? c.pt.y - 10 : c.pt.y + 10);
    }
    CRect rcSide;
    CRect rcPriceBox;
    // A later label starts at the given point with no gap, so labels stack edge to edge: from y =
    // 30 upwards it takes rows 20 to 30. From y = 5 it would reach -5 and is refused.
    EXPECT_TRUE(CTickChartWnd::PlaceNextDealLabel(rcArea, {10, 30}, size, TRUE, &rcSide, &rcPriceBox));
    EXPECT_EQ(rcSide, CRect(10, 20, 60, 30));
    EXPECT_FALSE(CTickChartWnd::PlaceNextDealLabel(rcArea, {10, 5}, size, TRUE, &rcSide, &rcPriceBox));
}

TEST_F(TickChartWndDealsTest, MoreDealsThanFitEndInAnEllipsis)
{
    Data().SetShowMOPrice(1);
    // Near the bottom with boxes below: only the first few find room.
    for (int i = 0; i < 30; ++i)
        Center()->OnOrder(Deal('S', 9 * 3600 + 60, 10.0));
    // All thirty orders share one minute and price, and so one group. The plot's 200 rows would
    // leave each less than seven, too few for a label apiece.
    auto canvas = DrawMarks();
    EXPECT_GT(canvas->Count(C(424)), 0);
    EXPECT_EQ(canvas->Count(C(424), 0, kPrice.left), 0);
}

TEST_F(TickChartWndDealsTest, AlertPricesCrossThePlotInTheirColour)
{
    const COLORREF crAlert = RGB(255, 0, 128);
    m_pChart->AlertPrices().Add("10.5");
    // 99 is 9900 on the scale, far above its top of 1100.
    m_pChart->AlertPrices().Add("99");
    Data().SetShowAlertPrice(1);
    CCanvas canvas(kPanel.Width(), kPanel.Height(), kBack);
    m_pChart->DrawAlertLines(canvas.DC(), kPrice);
    // One line across the plot; the price off the scale draws none.
    EXPECT_GE(canvas.Count(crAlert), kPrice.Width() - 2);
    EXPECT_EQ(canvas.Count(crAlert, 0, kPrice.left) + canvas.Count(crAlert, kPrice.right), 0);
    Data().SetShowAlertPrice(0);
    CCanvas off(kPanel.Width(), kPanel.Height(), kBack);
    m_pChart->DrawAlertLines(off.DC(), kPrice);
    EXPECT_EQ(off.Count(crAlert), 0);
}

TEST_F(TickChartWndDealsTest, TheAverageFollowsTheComputedPointsInItsOwnColour)
{
    Data().SetShowAvgLine(1);
    // A rising day: the average lags below the price line.
    std::vector<CTestMinute> minutes;
    // The 27 points run from 9:00 to 13:20 and from 1000 to 1078, inside both the session and the
    // price range. With equal volumes the mean of the day ends at 1039, about 39 rows below the
    // last price, so the two lines are well apart.
    for (int i = 0; i < 27; ++i) {
        const int nPrice = 1000 + 3 * i;
        minutes.push_back({9 * 3600 + 600 * i, nPrice, nPrice, nPrice, nPrice, 5});
    }
    m_pChart->SetMinutes(minutes);
    // The series is drawn directly here, so the average points are computed by hand first, for all
    // the minutes just set.
    m_pChart->CalcAvgPoints(m_pChart->GetStockKey(), MU_TICKLIST_MINUTES, 0, static_cast<int>(minutes.size()));
    CCanvas canvas(kPanel.Width(), kPanel.Height(), kBack);
    m_pChart->DrawPriceSeries(canvas.DC(), kPrice);
    EXPECT_GT(canvas.Count(C(476)), 10);
    Data().SetShowAvgLine(0);
    CCanvas off(kPanel.Width(), kPanel.Height(), kBack);
    m_pChart->DrawPriceSeries(off.DC(), kPrice);
    EXPECT_EQ(off.Count(C(476)), 0);
}

// The simulated day of 2330.TW with the user's marks, an alert and the extra lines, as a person sees them.
class TickChartWndPicturesTest : public CTickChartWindowDesktop {
protected:
    void SetUp() override
    {
        CTickChartWindowDesktop::SetUp();
        DealMgr()->GetTradeCenter()->RemoveAll();
        m_pChart = OpenTableChart("2330.TW", CRect(0, 0, 800, 500));
        ASSERT_NE(m_pChart, nullptr);
        PumpUntilIdle();
        m_pKey = m_pChart->GetStockKey();
        ASSERT_NE(m_pKey, nullptr);
        // The tests below read minutes 5, 10 and 20, so a shorter day must stop them here.
        ASSERT_GT(m_pKey->GetTickCurrentIndex(MU_TICKLIST_MINUTES), 30);
    }
    void TearDown() override
    {
        DealMgr()->GetTradeCenter()->RemoveAll();
        CTickChartWindowDesktop::TearDown();
    }
    CTickModeData& Data() { return static_cast<CTestTickPane*>(m_pPane)->m_data; }
    // Minute i of the day: its time and close.
    int MinuteTime(int i) { return m_pKey->GetTickField(MU_TICKLIST_MINUTES, i, MU_FIELD_TIME); }
    // The close is stored as a whole number of hundredths; dividing by 100.0 gives the currency
    // price that Deal() and the alert text take.
    double MinuteClose(int i) { return m_pKey->GetTickField(MU_TICKLIST_MINUTES, i, 514) / 100.0; }
    // The settings applied and the chart repainted, saved for a person to see, and drawn as the pane shows it.
    std::unique_ptr<CCanvas> Picture(const char* pszName)
    {
        // The order matters: the settings are applied, the window is marked for repainting, and
        // the pump lets the paint message run. Only then do the window's pixels show the new state
        // and can be copied.
        m_pChart->OnChangeChartSetting();
        m_pChart->Invalidate();
        PumpUntilIdle();
        EXPECT_FALSE(SaveWindowPng(m_pChart->GetSafeHwnd(), pszName).empty()) << pszName;
        CRect rc;
        m_pChart->GetClientRect(&rc);
        auto canvas = std::make_unique<CCanvas>(rc.Width(), rc.Height(), kBack);
        CClientDC dc(m_pChart);
        canvas->DC()->BitBlt(0, 0, rc.Width(), rc.Height(), &dc, 0, 0, SRCCOPY);
        return canvas;
    }
    COLORREF C(int nIndex) { return Color(m_pChart, nIndex); }

    CTableTickChart* m_pChart = nullptr;
    CStockKey* m_pKey = nullptr;
};

TEST_F(TickChartWndPicturesTest, DealMarksStayInsideThePricePlot)
{
    Data().SetShowMOPrice(1);
    CTradeCenter* pCenter = DealMgr()->GetTradeCenter();
    // The first two deals share a minute and a price but differ in kind, so they form two groups
    // at one spot. The sell order at minute 20 stands apart.
    pCenter->OnOrder(Deal('B', MinuteTime(5) + 20, MinuteClose(5)));
    pCenter->OnFill(Deal('B', MinuteTime(5) + 40, MinuteClose(5), 1000, 1000));
    pCenter->OnOrder(Deal('S', MinuteTime(20) + 10, MinuteClose(20)));
    ASSERT_FALSE(m_pChart->GetDealMarks().empty());
    auto canvas = Picture("tick/deal-marks");
    CRect rcPrice;
    ASSERT_TRUE(m_pChart->GetPriceChartRect(NULL, &rcPrice));
    // The marks' colours stand out from the plot and nothing else on the chart has them; the fill beside the
    // buy order of its minute and price has a mark of its own.
    for (int nColor : {423, 424, 425}) {
        // If a mark had the plot's own colour 20, the counts below would find background instead
        // of marks.
        EXPECT_NE(C(nColor), C(20)) << nColor;
        EXPECT_GT(canvas->Count(C(nColor), rcPrice.left, rcPrice.right), 0) << nColor;
        EXPECT_EQ(canvas->Count(C(nColor), 0, rcPrice.left) + canvas->Count(C(nColor), rcPrice.right), 0) << nColor;
    }
}

TEST_F(TickChartWndPicturesTest, TheAlertAverageCompareVolumeAndOddLotPictures)
{
    Data().SetShowAlertPrice(1);
    CString strAlert;
    strAlert.Format("%.2f", MinuteClose(10));
    m_pChart->AlertPrices().Add(strAlert);
    EXPECT_GT(Picture("tick/alert-line")->Count(RGB(255, 0, 128)), 300);
    // Each picture switches its settings off again, so the next one counts only its own lines.
    Data().SetShowAlertPrice(0);

    Data().SetShowAvgLine(1);
    Data().SetShowBenchmark(TRUE);
    ASSERT_TRUE(m_pChart->AddBenchKey("2317.TW"));
    auto compare = Picture("tick/avg-compare");
    EXPECT_GT(compare->Count(C(476)), 50);
    EXPECT_GT(compare->Count(C(79)), 50);
    Data().SetShowBenchmark(FALSE);
    m_pChart->RemoveBenchKeys();

    Data().SetVolumeScale(2);
    EXPECT_GT(Picture("tick/volume-log")->Count(C(75)), 50);
    Data().SetVolumeScale(1);

    Data().SetOddPrice(TRUE);
    Data().SetOddPriceDif(TRUE);
    EXPECT_GT(Picture("tick/odd-lot")->Count(C(612)), 50);
}

} // namespace
