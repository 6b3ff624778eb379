/*
 * Checks the chart that gathers bid, ask and deal volumes into minutes and draws them as lines
 * over a histogram of bid less ask. The tests put scripted lists into the simulated feed, deliver
 * them to an open chart, and read back its minute table, scale, trading periods, labels and
 * pixels. An index can show its whole market or its sub-market, and that mode decides which lists
 * feed the table and which notifications count. Lists are scripted after the chart is opened,
 * because its key must hold the symbol first.
 */
#include "panes/tick/TickBAChartWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "tests/panes/WindowPixels.h"
#include "tests/panes/tick/TickQuoteBoardDesktop.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// One statistics record: time, bid volume, ask volume, deal volume.
struct CVolumeRow {
    int nTime;
    int nBid;
    int nAsk;
    int nDeal;
};

class TickBAChartWndTest : public CTickQuoteBoardDesktop {
protected:
    // Turns each row into a feed record of four field and value pairs matched by position. A
    // failed assert here leaves only this helper, and the calling test goes on.
    static void PutRows(const char* pszCode, int nList, const std::vector<CVolumeRow>& rows)
    {
        std::vector<ZNListRow> list;
        for (const CVolumeRow& r : rows) {
            ZNListRow row = {};
            const short fields[4] = {47, 40, 42, 97};
            const int values[4] = {r.nTime, r.nBid, r.nAsk, r.nDeal};
            row.m_nCount = 4;
            for (int f = 0; f < 4; ++f) {
                row.m_nFields[f] = fields[f];
                row.m_nValues[f] = values[f];
            }
            list.push_back(row);
        }
        ASSERT_TRUE(ZNSimSetTickList(pszCode, nList, list.data(), static_cast<int>(list.size()), TRUE));
    }
    // TSE.TW's whole market (list 2) and its sub-market's lists 33, 36, 37.
    void ScriptIndex()
    {
        PutRows("TSE.TW", 36, {{32400, 100, 50, 20}, {32460, 200, 100, 50}});
        PutRows("TSE.TW", 37, {{32400, 300, 150, 80}, {32460, 400, 200, 100}});
        PutRows("TSE.TW", 2, {{32400, 100, 60, 30}, {32430, 150, 80, 40}, {32460, 200, 90, 70}});
        // The sub-market's list whole, last: the chart takes it as it comes.
        PutRows("TSE.TW", 33, {{32400, 1000, 600, 300}, {32460, 1500, 800, 500}});
        Deliver();
    }
    // Opens the chart, lets it take the symbol, delivers the data and then forces a paint, so that
    // values worked out while painting are ready on return. Gives null if the window could not be
    // opened, which callers must check.
    CTickBAChartWnd* OpenChart(const char* pszSymbol, int cx = 600, int cy = 320)
    {
        CTickBAChartWnd* pChart = Open<CTickBAChartWnd>(pszSymbol, cx, cy);
        if (pChart != nullptr) {
            pChart->OnSymbolChange();
            Deliver();
            pChart->Invalidate();
            pChart->UpdateWindow();
        }
        return pChart;
    }
    // Looks the index up in the pane's own colour set, so the count follows the colours the chart
    // is given.
    int CountColor(CWnd* pWnd, int nIndex)
    {
        return zultest::CountWindowColor(pWnd->GetSafeHwnd(), GetColorSetOf(m_pPane)->GetColor(nIndex));
    }
};

struct CExpectedMinute {
    int nMinute;
    double v0, v1, v2, diff;
};

// The sizes must agree before rows are indexed. That assert ends only this function, so callers
// wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
void ExpectTable(const CTickBAChartWnd& chart, const std::vector<CExpectedMinute>& expected, const char* pszWhat)
{
    ASSERT_EQ(chart.GetMinutes().size(), expected.size()) << pszWhat;
    for (size_t i = 0; i < expected.size(); ++i) {
        const BAMinuteData& row = chart.GetMinutes()[i];
        EXPECT_EQ(row.minute, expected[i].nMinute) << pszWhat << " " << i;
        EXPECT_EQ(row.value0, expected[i].v0) << pszWhat << " " << i;
        EXPECT_EQ(row.value1, expected[i].v1) << pszWhat << " " << i;
        EXPECT_EQ(row.value2, expected[i].v2) << pszWhat << " " << i;
        EXPECT_EQ(row.diff, expected[i].diff) << pszWhat << " " << i;
    }
}

} // namespace

TEST_F(TickBAChartWndTest, AnIndexsMinutesComeFromItsMarketOrItsSubMarket)
{
    CTickBAChartWnd* pChart = OpenChart("TSE.TW");
    ASSERT_NE(pChart, nullptr);
    ASSERT_EQ(pChart->GetTickID(), 2);
    // The lists come once the key holds the symbol.
    ScriptIndex();
    // No button has been pressed yet: an index starts on its sub-market.
    EXPECT_EQ(pChart->GetMarketMode(), 2);
    // The sub-market: list 33 less lists 36 and 37; the second tick of a minute keeps its entry.
    ASSERT_NO_FATAL_FAILURE(ExpectTable(*pChart, {{32400, 600, 400, 200, 200}, {32460, 900, 500, 350, 400}}, "sub-market"));
    // The first minute's bid in the table above is 1000 - 100 - 300 = 600 and its ask 600 - 50 -
    // 150 = 400, which gives the difference of 200.
    EXPECT_EQ(pChart->GetMinutes()[0].endTick, 2);
    // The larger of the two minutes' differences, 200 and 400.
    EXPECT_EQ(pChart->GetMaxDiff(), 400);
    EXPECT_TRUE(pChart->GetMarketButton(1)->IsWindowVisible());
    EXPECT_EQ(pChart->GetMarketButton(2)->GetCheck(), 1);

    // SendMessage returns after the command is handled, so the mode, the pane's data and the table
    // can be checked straight away.
    pChart->SendMessage(WM_COMMAND, IDC_BACHART_MARKET1, 0);
    EXPECT_EQ(pChart->GetMarketMode(), 1);
    EXPECT_EQ(m_pPane->m_data.GetSubMarket(), 1);
    EXPECT_EQ(pChart->GetMarketButton(1)->GetCheck(), 1);
    // The whole market: a later tick of a minute replaces its values.
    ASSERT_NO_FATAL_FAILURE(ExpectTable(*pChart, {{32400, 150, 80, 40, 70}, {32460, 200, 90, 70, 110}}, "market"));
    // The scale: the largest value and 7 % over it, in whole grid steps.
    EXPECT_EQ(pChart->GetLower(), 0);
    // The largest value is 200, and 7 % more makes 214. A fifth of that is 42.8, which goes up to
    // a step of 50, and five steps give 250.
    EXPECT_EQ(pChart->GetUpper(), 250);
    pChart->SendMessage(WM_COMMAND, IDC_BACHART_MARKET1, 0);
    EXPECT_EQ(pChart->GetMarketMode(), 1) << "the mode already set does nothing";
}

TEST_F(TickBAChartWndTest, TheScaleTakesFiveGridIntervalsOfWholeSteps)
{
    CTickBAChartWnd* pChart = OpenChart("2330.TW");
    ASSERT_NE(pChart, nullptr);
    // The upper bound becomes the lower one plus five steps. From -30 to 80 the range is 110, a
    // fifth is 22, the step becomes 25 and the top -30 + 125 = 95. An empty range stays empty, and
    // 150000 already divides into five steps of 30000.
    struct Case {
        double dLower, dUpper;
        double dLow, dHigh;
    } cases[] = {{0, 240, 0, 250}, {0, 0, 0, 0}, {0, 1234, 0, 2500}, {-30, 80, -30, 95}, {0, 150000, 0, 150000}};
    for (const Case& c : cases) {
        pChart->SetBounds(c.dLower, c.dUpper);
        pChart->AdjustScale(NULL);
        EXPECT_EQ(pChart->GetLower(), c.dLow) << c.dLower << ".." << c.dUpper;
        EXPECT_EQ(pChart->GetUpper(), c.dHigh) << c.dLower << ".." << c.dUpper;
    }
}

TEST_F(TickBAChartWndTest, OnlyTheLastPeriodKeepsItsMarginAndTheLaterOnesJoinOn)
{
    CTickBAChartWnd* pChart = OpenChart("0700.HK");
    ASSERT_NE(pChart, nullptr);
    // The periods are worked out here from the symbol's trading hours, so this call comes before
    // they are read.
    pChart->UpdatePeriodTimes();
    const CTradePeriods& periods = pChart->GetPeriods();
    ASSERT_EQ(periods.GetCount(), 2);
    EXPECT_EQ(pChart->GetPeriodCount(), 2);
    EXPECT_EQ(periods.GetStart(0), 9 * 3600 + 30 * 60);
    EXPECT_EQ(periods.GetEnd(0), 12 * 3600) << "no margin before the break";
    EXPECT_EQ(periods.GetStart(1), 13 * 3600);
    // The margin is given in minutes and the period times are in seconds, hence the factor of 60.
    EXPECT_EQ(periods.GetEnd(1), 16 * 3600 + pChart->GetPeriodPadMinutes() * 60);
    EXPECT_EQ(periods.GetOffset(12 * 3600), periods.GetOffset(13 * 3600)) << "the break takes no room";
    EXPECT_FALSE(CTickBAChartWnd::HasSubMarket(1));
    EXPECT_FALSE(pChart->GetMarketButton(1)->IsWindowVisible());
    // A second period from 13:30 counts from 13:00.
    CTradePeriods padded;
    const int starts[2] = {32400, 13 * 3600};
    const int ends[2] = {43200, 14 * 3600};
    padded.Set(2, starts, ends);
    // The first period lasts 43200 - 32400 = 10800 seconds, and 13:30 lies 1800 seconds into the
    // second one.
    EXPECT_EQ(padded.GetOffset(13 * 3600 + 1800), 10800 + 1800);
}

TEST_F(TickBAChartWndTest, ItDrawsTheLinesTheHistogramAndOnlyTheNoticeWithoutASeries)
{
    CTickBAChartWnd* pChart = OpenChart("TSE.TW");
    ASSERT_NE(pChart, nullptr);
    // Switches to the whole market first, because the long series below goes into list 2, which
    // the sub-market mode does not show.
    pChart->SendMessage(WM_COMMAND, IDC_BACHART_MARKET1, 0);
    ScriptIndex();
    std::vector<CVolumeRow> rows;
    // The bid grows by 900 a minute and the ask by 400, so the difference starts at 0 and reaches
    // 500 * 119 = 59500 in the last minute.
    for (int i = 0; i < 120; ++i)
        rows.push_back({32400 + 60 * i, 100000 + 900 * i, 100000 + 400 * i, 50000 + 300 * i});
    PutRows("TSE.TW", 2, rows);
    Deliver();
    pChart->Invalidate();
    pChart->UpdateWindow();
    ASSERT_EQ(pChart->GetMinutes().size(), 120u);
    EXPECT_FALSE(pChart->GetLineArea().IsRectEmpty());
    for (int nColor : {76, 77, 78, 132})
        EXPECT_GT(CountColor(pChart, nColor), 0) << nColor;
    // The bids lead throughout: the newest bar rises from the zero line.
    const CRect rcHist = pChart->GetHistArea();
    // The histogram's zero line lies at half its height, with positive differences above it.
    const int nZero = rcHist.top + rcHist.Height() / 2;
    const int x = pChart->IndexToX(119, rcHist);
    const QImage image = ZulWindowImage(pChart->GetSafeHwnd());
    auto colorAt = [&](int px, int py) {
        // QRgb and COLORREF keep red and blue in opposite places, so the pixel is rebuilt before
        // it is compared with the set's colours.
        const QRgb rgb = image.pixel(px, py);
        return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
    };
    CColorSet* pColors = GetColorSetOf(m_pPane);
    // Two pixels off the line keeps clear of the line itself: the bar's colour must be above it,
    // and the colour for negative bars must not be below.
    EXPECT_EQ(colorAt(x, nZero - 2), pColors->GetColor(132));
    EXPECT_NE(colorAt(x, nZero + 2), pColors->GetColor(133));
    SaveWindowPng(pChart->GetSafeHwnd(), "panes/tick-ba-volume-chart");
    // New ticks on the same scale mark where the next paint starts.
    pChart->InvalidateLatest();
    EXPECT_GT(pChart->GetLineMarkRow(), 100);

    // A flat series: bounds 0 and 0, a line all the same.
    PutRows("TSE.TW", 2, {{32400, 0, 0, 0}, {32460, 0, 0, 0}});
    Deliver();
    pChart->OnRefresh();
    pChart->UpdateWindow();
    EXPECT_EQ(pChart->GetUpper(), 0);
    // All three lines fall on the same row here and can cover one another, so the sum is tested
    // and not each colour.
    EXPECT_GT(CountColor(pChart, 76) + CountColor(pChart, 77) + CountColor(pChart, 78), 0);
}

// The hour labels of the day's axis at every width stand at least a digit's
// width apart, so none reads into the next ("12:0013:00").
TEST_F(TickBAChartWndTest, TheTimeAxisLeavesOutLabelsThatWouldTouch)
{
    CTickBAChartWnd* pChart = OpenChart("TSE.TW");
    ASSERT_NE(pChart, nullptr);
    ASSERT_NE(pChart->GetModeData(), nullptr);
    CFont* pFont = pChart->GetModeData()->GetSmallerFont(1);
    ASSERT_NE(pFont, nullptr);
    CClientDC dc(pChart);
    CFont* pOld = dc.SelectObject(pFont);
    // Measured with the label font selected, so the smallest allowed gap is in the same units as
    // the label positions.
    const int nDigit = dc.GetTextExtent("0").cx;
    int nWhole = 0;
    // Steps through 306 plot widths. The strip for the labels reaches 40 pixels further left and
    // 20 further right than the plot, which leaves room for the labels at its ends.
    for (int cx = 90; cx <= 700; cx += 2) {
        const CRect rc(40, 10, 40 + cx, 200);
        const CRect rcLabels(0, 200, 60 + cx, 216);
        std::vector<int> grid;
        const std::vector<PlacedTimeLabel> placed = pChart->PlaceTimeLabels(&dc, rc, rcLabels, pFont, &grid);
        ASSERT_FALSE(placed.empty()) << cx;
        for (size_t i = 1; i < placed.size(); ++i) {
            EXPECT_GE(placed[i].nLeft - placed[i - 1].nRight, nDigit)
                << cx << ": " << placed[i - 1].strText.GetString() << " " << placed[i].strText.GetString();
        }
        // Counts the widths at which all five labels fit and the last is 13:00. Without this, a
        // chart that dropped nearly every label would pass the gap check too.
        nWhole += placed.size() == 5 && placed.back().strText == "13:00" ? 1 : 0;
    }
    EXPECT_GT(nWhole, 50);
    // The old font goes back before the DC is destroyed.
    dc.SelectObject(pOld);
}

TEST_F(TickBAChartWndTest, NotificationsConcernItOnlyForItsSymbolAndSeries)
{
    CTickBAChartWnd* pChart = OpenChart("TSE.TW");
    ASSERT_NE(pChart, nullptr);
    // The record begins with the symbol. Kind 5 has an int count at byte 20 and that many short
    // list numbers from byte 24; kind 6 has a single short list number at byte 20.
    alignas(int) char record[64] = {};
    // Lower case on purpose: the symbol must match whatever its case.
    strcpy(record, "tse.tw");
    EXPECT_TRUE(pChart->IsNotifyForMe(3, record));
    EXPECT_FALSE(pChart->IsNotifyForMe(4, record));
    const int nCount = 2;
    memcpy(record + 20, &nCount, sizeof(nCount));
    const short lists[2] = {9, 33};
    memcpy(record + 24, lists, sizeof(lists));
    EXPECT_TRUE(pChart->IsNotifyForMe(5, record)) << "list 33 while the sub-market shows";
    pChart->SendMessage(WM_COMMAND, IDC_BACHART_MARKET1, 0);
    // The same record no longer counts, since neither 9 nor 33 is the whole market's list 2.
    EXPECT_FALSE(pChart->IsNotifyForMe(5, record));
    const short nList = 2;
    memcpy(record + 20, &nList, sizeof(nList));
    EXPECT_TRUE(pChart->IsNotifyForMe(6, record));
    const short nSubList = 33;
    memcpy(record + 20, &nSubList, sizeof(nSubList));
    EXPECT_FALSE(pChart->IsNotifyForMe(6, record)) << "the sub-market's list while the whole market shows";
    // Kind 3 was accepted above, so the other symbol alone makes the chart refuse it now.
    strcpy(record, "OTC.TW");
    EXPECT_FALSE(pChart->IsNotifyForMe(3, record));
}
