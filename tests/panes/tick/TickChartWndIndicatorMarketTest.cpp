/*
 * Runs the indicator strip on the simulated market and compares its entries with the tick lists of
 * the chart's stock key. Each test opens a chart with one indicator kind, has the market's records
 * delivered, and reads the strip's entries back. The expected numbers are taken from the key at
 * run time, since the market makes them. Some tests then advance the market or change the kind on
 * the same chart, which needs another delivery before the entries are read.
 */
#include "tests/panes/tick/TableTickChart.h"
#include "tests/panes/tick/TickQuoteBoardDesktop.h"

#include "base/QuoteFieldUtil.h"
#include "outside/muStock/StockKeyTickStats.h"
#include "panes/tick/TickStatSeries.h"

namespace {

// The indicator strip of a chart on the simulated market, its key fed the
// market's records as the program's hub feeds them.
class TickChartWndIndicatorMarketTest : public CTickQuoteBoardDesktop {
protected:
    // The kind is stored in the pane's settings before ApplyIndicator, which takes it from there,
    // and the records are delivered last, to a strip that already exists. A null result means that
    // the window could not be opened, so callers assert on it.
    CTableTickChart* OpenIndicator(const char* pszSymbol, int nInd)
    {
        auto* pChart = Open<CTableTickChart>(pszSymbol, 600, 400);
        if (pChart == nullptr)
            return nullptr;
        pChart->UseOwnColors();
        m_pPane->m_data.SetShowInd(1);
        m_pPane->m_data.SetInd(nInd);
        pChart->ApplyIndicator();
        Deliver();
        return pChart;
    }

    void Save(CTableTickChart* pChart, const char* pszName)
    {
        pChart->Invalidate();
        // Paints at once, without waiting for the message loop, so the saved picture shows the
        // current entries.
        pChart->UpdateWindow();
        SaveWindowPng(pChart->GetSafeHwnd(), pszName);
    }

    // The number of entries with a time and every value of the given elements.
    static int Valued(CTableTickChart* pChart, std::initializer_list<int> elements)
    {
        int n = 0;
        for (int i = 0; i < pChart->GetIndicatorEntryCount(); ++i) {
            const TickStatData* pEntry = pChart->GetIndicatorEntry(i);
            // One missing element drops the whole entry: with {0, 1, 2}, a minute that has bids
            // and asks but no deals is not counted.
            BOOL bAll = IsValidDaySeconds(pEntry->nTime);
            for (int e : elements)
                bAll = bAll && pEntry->dValue[e] != CTickStatSeries::kNoValue;
            n += bAll ? 1 : 0;
        }
        return n;
    }
};

TEST_F(TickChartWndIndicatorMarketTest, AShareDrawsItsOrdersAndDealsAndEachMinuteExtendsThem)
{
    CTableTickChart* pChart = OpenIndicator("2330.TW", 13);
    ASSERT_NE(pChart, nullptr);
    ASSERT_NE(pChart->GetIndicator(), nullptr);
    CStockKey* pKey = pChart->GetStockKey();
    // This is a count, so the newest row is nRows - 1. It is also kept to show later that the list
    // has grown.
    const int nRows = pKey->GetTickCurrentIndex(2);
    ASSERT_GT(nRows, 0);
    const int nMinutes = Valued(pChart, {0, 1, 2});
    EXPECT_GT(nMinutes, 0);
    // The last minute shows the share's bids, asks and deals so far.
    const TickStatData* pLast = pChart->GetIndicatorEntry(pChart->GetIndicatorEntryCount() - 1);
    // Fields 40, 42 and 97 of the key's newest row must come out as elements 0, 1 and 2 of the
    // last entry.
    EXPECT_EQ(pLast->dValue[0], pKey->GetTickField(2, nRows - 1, 40));
    EXPECT_EQ(pLast->dValue[1], pKey->GetTickField(2, nRows - 1, 42));
    EXPECT_EQ(pLast->dValue[2], pKey->GetTickField(2, nRows - 1, 97));
    int nCode = 0;
    pChart->GetIndicator()->GetSeriesCode(&nCode);
    EXPECT_EQ(nCode, 3);

    // Three minutes in milliseconds. The key sees the new records only after the delivery that
    // follows.
    ZNSimAdvance(3 * 60000);
    Deliver();
    EXPECT_GT(pKey->GetTickCurrentIndex(2), nRows);
    EXPECT_GT(Valued(pChart, {0, 1, 2}), nMinutes) << "the new minutes' trades reach the strip";
    Save(pChart, "tick/indicator-lines");
}

TEST_F(TickChartWndIndicatorMarketTest, AShareShowsItsMinuteBarsAndAPercentLine)
{
    CTableTickChart* pChart = OpenIndicator("2330.TW", 76);
    ASSERT_NE(pChart, nullptr);
    int nBars = 0;
    for (int i = 0; i < pChart->GetIndicatorEntryCount(); ++i) {
        const TickStatData* pEntry = pChart->GetIndicatorEntry(i);
        nBars += IsValidDaySeconds(pEntry->nTime) && pEntry->dValue[2] != 0 ? 1 : 0;
    }
    EXPECT_GT(nBars, 0);
    // Chosen, the kind has its scale before the market's next record.
    double dHigh = 0;
    double dLow = 0;
    // Both bounds start at 0, so a range that was left unset fails the comparison.
    pChart->GetIndicatorRange(&dHigh, &dLow);
    EXPECT_GT(dHigh, dLow);
    Save(pChart, "tick/indicator-bars");

    m_pPane->m_data.SetInd(14);
    pChart->ApplyIndicator();
    Deliver();
    ASSERT_TRUE(pChart->GetIndicator()->IsPercentScale());
    // Without at least one value the loop below would check nothing and still pass.
    ASSERT_GT(Valued(pChart, {2}), 0);
    for (int i = 0; i < pChart->GetIndicatorEntryCount(); ++i) {
        const TickStatData* pEntry = pChart->GetIndicatorEntry(i);
        if (IsValidDaySeconds(pEntry->nTime) && pEntry->dValue[2] != CTickStatSeries::kNoValue) {
            EXPECT_GE(pEntry->dValue[2], 0) << i;
            EXPECT_LE(pEntry->dValue[2], 100) << i;
        }
    }
    Save(pChart, "tick/indicator-percent");
}

TEST_F(TickChartWndIndicatorMarketTest, TheFundFlowIsTheDaysBuysAtTheAskOverItsSellsAtTheBid)
{
    CTableTickChart* pChart = OpenIndicator("2330.TW", 36);
    ASSERT_NE(pChart, nullptr);
    CStockKey* pKey = pChart->GetStockKey();
    const int n = pKey->GetTickCurrentIndex(51);
    ASSERT_GT(n, 0);
    // Made for the kind, the strip has its minutes before any new trade.
    EXPECT_GT(Valued(pChart, {2}), 0);
    const double dIn = pKey->GetTickField(51, n - 1, 517);
    const double dOut = CStockKeyTickStats::GetFundFlowTickField(pKey, n - 1);
    // Guards the division below, as a day without sells at the bid would give 0.
    ASSERT_GT(dOut, 0);
    const TickStatData* pLast = pChart->GetIndicatorEntry(pChart->GetIndicatorEntryCount() - 1);
    // The flow is a ratio in percent and can pass 100: 600 in against 400 out gives 150.
    EXPECT_DOUBLE_EQ(pLast->dValue[2], dIn / dOut * 100);
}

TEST_F(TickChartWndIndicatorMarketTest, AnIndexFutureDrawsItsInnerValueFromTheIndex)
{
    CTableTickChart* pChart = OpenIndicator("FITX202406.TF", 44);
    ASSERT_NE(pChart, nullptr);
    CStockKey* pKey = pChart->GetStockKey();
    const int nInner = CStockKeyTickStats::GetInnerValueCurrentIndex(pKey);
    ASSERT_GT(nInner, 0);
    ASSERT_EQ(pChart->GetIndicator()->GetTickDataCount(), nInner + 2);
    EXPECT_GT(Valued(pChart, {2}), 0);
    // The future's inner value is its index's, in its own points.
    const int nValue = CStockKeyTickStats::GetInnerValueTickField(pKey, nInner - 1, MU_FIELD_LAST);
    // A separate key loads the index by itself, so the expected value does not come through the
    // future's key.
    CStockKey index;
    ASSERT_TRUE(index.Setup("TSE.TW", 0, nullptr, "", 1, FALSE) && index.LoadSnapshot());
    // The index price is brought to the future's scale: 2000000 at scale 100 becomes 20000 at
    // scale 1.
    const double dIndex = index.GetField(MU_FIELD_LAST) * static_cast<double>(pKey->GetScale()) / index.GetScale();
    // The tolerance is 0.2 percent of the index, which is 40 points at 20000.
    EXPECT_NEAR(nValue, dIndex, dIndex * 0.002);
}

} // namespace
