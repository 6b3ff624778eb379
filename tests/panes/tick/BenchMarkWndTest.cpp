/*
 * Tests the tick pane's benchmark window over the simulated market, from choosing the benchmark
 * symbol to the pixels of a repaint. A fixture opens the window in a pane, puts a symbol into the
 * pane's first benchmark list and lets the window pick it up. The tests then read back the
 * sessions, axis positions, price range and labels and compare them with values worked out by hand
 * or from the symbol's own ticks. Settings are changed in the pane's data first and reach the
 * window through its change calls, so a test that skips the call would see the old state.
 */
#include "panes/tick/BenchMarkWnd.h"

#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"
#include "outside/simmarket/SimTypes.h"
#include "pages/controls/CheckSymbolList.h"
#include "panes/PaneFrame.h"
#include "platform/test/desktop/StalePixels.h"
#include "tests/panes/tick/TickQuoteBoardDesktop.h"

#include <gtest/gtest.h>

namespace {

class BenchMarkWndTest : public CTickQuoteBoardDesktop {
protected:
    // Two hours into the session: the benchmark has a day's line to draw.
    BenchMarkWndTest() { m_nRunIn = 2 * 3600000LL; }

    // A null benchmark leaves the pane's lists as they are, which lets a test see the window's
    // default choice.
    CBenchMarkWnd* OpenWith(const char* pszBenchmark, int cx = 600, int cy = 360)
    {
        CBenchMarkWnd* pWnd = Open<CBenchMarkWnd>("2330.TW", cx, cy);
        if (pWnd != nullptr && pszBenchmark != nullptr)
            Use(pWnd, pszBenchmark);
        return pWnd;
    }
    // Replaces the whole first list, so the new symbol is its first entry. It takes effect in the
    // window while that list is the selected one; Deliver then passes on the quotes the new key
    // has asked for.
    void Use(CBenchMarkWnd* pWnd, const char* pszBenchmark)
    {
        m_pPane->m_data.GetBenchmarkList(0)->RemoveAll();
        m_pPane->m_data.GetBenchmarkList(0)->Add(pszBenchmark, TRUE);
        pWnd->OnSymbolChange();
        Deliver();
    }
    // Gives an empty string while the window holds no key, so a missing benchmark fails a
    // comparison instead of crashing.
    CString BenchmarkID(CBenchMarkWnd* pWnd)
    {
        CString strID;
        if (pWnd->GetBenchmarkKey() != nullptr)
            pWnd->GetBenchmarkKey()->GetID(strID, 0);
        return strID;
    }
    // Asks the layout for the chart's rectangle alone; the outputs that are not wanted are passed
    // as NULL.
    CRect Chart(CBenchMarkWnd* pWnd)
    {
        CRect rcClient;
        pWnd->GetClientRect(&rcClient);
        CRect rcChart;
        EXPECT_TRUE(pWnd->CalcLayout(NULL, rcClient, &rcChart, NULL, NULL, NULL));
        return rcChart;
    }
};

} // namespace

TEST_F(BenchMarkWndTest, TheBenchmarkIsTheSelectedListsFirstSymbolElseTheTaiexAndLeavesWithTheWindow)
{
    CBenchMarkWnd* pWnd = OpenWith(nullptr);
    ASSERT_NE(pWnd, nullptr);
    EXPECT_STREQ(BenchmarkID(pWnd), "TSE.TW");
    m_pPane->m_data.GetBenchmarkList(0)->Add("2317.TW", TRUE);
    pWnd->OnSymbolChange();
    EXPECT_STREQ(BenchmarkID(pWnd), "2317.TW");
    // The other list is empty: the selection falls back to the Taiex.
    m_pPane->m_data.SetBenchmarkSel(1);
    pWnd->OnSymbolChange();
    EXPECT_STREQ(BenchmarkID(pWnd), "TSE.TW");
    // Hiding the window drops its key, and showing it chooses again. The empty second list is
    // still selected, so the Taiex comes back and not 2317.TW.
    pWnd->OnWindowStatus(FALSE);
    EXPECT_EQ(pWnd->GetBenchmarkKey(), nullptr);
    pWnd->OnWindowStatus(TRUE);
    EXPECT_STREQ(BenchmarkID(pWnd), "TSE.TW");
}

TEST_F(BenchMarkWndTest, ClockXRunsOverTheSessionsWithTheLastOnesMarginAndNoGap)
{
    CBenchMarkWnd* pWnd = OpenWith("0700.HK");
    ASSERT_NE(pWnd, nullptr);
    ASSERT_FALSE(pWnd->IsTickAxis());
    // 9:30-12:00 and 13:00-16:00; the benchmark is shown, so the margin is 10 minutes.
    EXPECT_EQ(pWnd->GetSessionStart(0), 9 * 3600 + 1800);
    // The first session ends on the hour: the margin goes to the last session alone.
    EXPECT_EQ(pWnd->GetSessionEnd(0), 12 * 3600);
    EXPECT_EQ(pWnd->GetSessionStart(1), 13 * 3600);
    EXPECT_EQ(pWnd->GetSessionEnd(1), 16 * 3600 + 600);
    const CRect rc(100, 20, 601, 300);
    // The rectangle is 501 wide, so w is 500 and the last column is rc.left + 500.
    const int w = rc.Width() - 1;
    const int len0 = 9000;
    // In seconds: 9000 for the morning, 10800 for the afternoon and 600 of margin make 20400. The
    // break between the sessions takes no width.
    const int total = len0 + 3 * 3600 + 600;
    struct Case {
        int t;
        int off;
    } cases[] = {{0, 0}, {34200, 0}, {36000, 1800}, {43200, len0}, {45000, len0}, {46800, len0},
        {50400, len0 + 3600}, {58200, total}, {80000, len0}};
    // At 36000 (10:00) the offset is 1800, so x is 100 + 500 * 1800 / 20400 = 144. The times
    // 43200, 45000 and 46800 share x = 320, since the break is squeezed to a point. With two
    // sessions a time after the last end, such as 80000, also falls on that point and not on the
    // right edge.
    for (const Case& c : cases)
        EXPECT_EQ(pWnd->TimeToX(rc, c.t), rc.left + w * c.off / total) << c.t;

    // The same window under another name: changing the benchmark must replace both sessions. 49200
    // is 13:40, the 13:30 close plus the margin, and an end of 0 marks the second session as
    // absent.
    CBenchMarkWnd* pSingle = pWnd;
    Use(pSingle, "2317.TW");
    EXPECT_EQ(pSingle->GetSessionStart(0), 32400);
    EXPECT_EQ(pSingle->GetSessionEnd(0), 49200);
    EXPECT_EQ(pSingle->GetSessionEnd(1), 0);
    // One session clamps: before the open is the left edge, after the close the right.
    EXPECT_EQ(pSingle->TimeToX(rc, 1000), rc.left);
    EXPECT_EQ(pSingle->TimeToX(rc, 86000), rc.left + w);
}

TEST_F(BenchMarkWndTest, TheTickAxisShowsEverythingUntilFullThenKeepsTheNewestEightyPercent)
{
    CBenchMarkWnd* pWnd = OpenWith("TSE.TW", 300, 300);
    ASSERT_NE(pWnd, nullptr);
    m_pPane->m_data.SetChart(3);
    pWnd->OnChangeChartSetting();
    Deliver();
    pWnd->OnChangeChartSetting();
    ASSERT_TRUE(pWnd->IsTickAxis());
    EXPECT_EQ(pWnd->GetTickStep(), 4);
    const int n = pWnd->GetBenchmarkKey()->GetTickCurrentIndex(1);
    const int w = Chart(pWnd).Width();
    // Same integer steps as the window. With w = 241, 80 percent of 240 is 192, and (192 - 1) / 4
    // keeps 47 steps.
    const int keep = ((w - 1) * 80 / 100 - 1) / 4;
    // With fewer ticks the axis would start at tick 0 and the next check would not apply.
    ASSERT_GT(n, keep) << "the run-in gives more ticks than the chart holds";
    EXPECT_EQ(pWnd->GetFirstTick(), n - keep - 1);
    const CRect rc = Chart(pWnd);
    // With keep = 47 the newest tick lies 47 steps after the first shown one, at 47 * 4 + 1 = 189
    // from the left, which leaves the last fifth of the chart free for ticks to come.
    EXPECT_EQ(pWnd->TickToX(rc, n - 1), rc.left + (n - 1 - pWnd->GetFirstTick()) * 4 + 1);
    EXPECT_EQ(pWnd->TickToX(rc, 0), rc.left + 1) << "ticks before the first shown sit at the left";
}

TEST_F(BenchMarkWndTest, RangesAndLevelsFollowTheYScaleSetting)
{
    CBenchMarkWnd* pWnd = OpenWith("2317.TW");
    ASSERT_NE(pWnd, nullptr);
    CStockKey* pKey = pWnd->GetBenchmarkKey();
    ASSERT_NE(pKey, nullptr);
    const int nRef = pKey->GetField(6);
    const int nUp = pKey->GetField(10);
    const int nDown = pKey->GetField(11);
    ASSERT_GT(nRef, 0);
    int hi = 0;
    // The low starts at the reference, so it covers it from the outset; the high starts at 0 and
    // takes the reference in after the loop.
    int lo = nRef;
    for (int i = 0; i < pKey->GetTickCurrentIndex(1); ++i) {
        hi = std::max(hi, pKey->GetTickField(1, i, 48));
        lo = std::min(lo, pKey->GetTickField(1, i, 48));
    }
    hi = std::max(hi, nRef);
    // Scales 1 and 2 must give the day's limits, 3 a range around the data that stays below the
    // upper limit, 4 a narrow band around the reference, and 5 no range for this stock.
    struct Case {
        int nScale;
        BOOL bRange;
        const char* pszWhat;
    } cases[] = {{1, TRUE, "limits"}, {2, TRUE, "limits"}, {3, TRUE, "plain"}, {4, TRUE, "band"},
        {5, FALSE, "a stock with limits has no data-range rule"}};
    for (const Case& c : cases) {
        m_pPane->m_data.SetYScale(c.nScale);
        pWnd->OnChangeChartSetting();
        // High and low both 0 is how the window shows that it has no range.
        const BOOL bRange = pWnd->GetHigh() != 0 || pWnd->GetLow() != 0;
        ASSERT_EQ(bRange, c.bRange) << c.nScale;
        if (!bRange)
            continue;
        if (c.nScale <= 2) {
            EXPECT_EQ(pWnd->GetHigh(), nUp) << c.pszWhat;
            EXPECT_EQ(pWnd->GetLow(), nDown) << c.pszWhat;
        } else if (c.nScale == 3) {
            EXPECT_GE(pWnd->GetHigh(), hi) << c.pszWhat;
            EXPECT_LE(pWnd->GetLow(), lo) << c.pszWhat;
            EXPECT_LT(pWnd->GetHigh(), nUp);
        } else {
            // The band reaches at most 5 percent to either side, and its top must lie above 4.
            // With a reference of 200, a high of 209 is 4.5 percent and passes, while 208 is
            // exactly 4 and fails.
            EXPECT_LE((pWnd->GetHigh() - nRef) * 100.0 / nRef, 5.0) << c.pszWhat;
            EXPECT_LE((nRef - pWnd->GetLow()) * 100.0 / nRef, 5.0) << c.pszWhat;
            EXPECT_GT((pWnd->GetHigh() - nRef) * 100.0 / nRef, 4.0) << c.pszWhat;
        }
        // Labels lie in the range, ascending on each side of the reference.
        int nLabels = 0;
        for (int i = 0; i < BENCHMARK_LEVELS; ++i) {
            // A level of 0 is an empty slot, not a price.
            const int v = pWnd->GetLevels()[i];
            if (v == 0)
                continue;
            ++nLabels;
            EXPECT_GE(v, pWnd->GetLow()) << c.nScale;
            EXPECT_LE(v, pWnd->GetHigh()) << c.nScale;
        }
        EXPECT_GE(nLabels, 3) << c.nScale;
        EXPECT_GT(pWnd->GetLabelWidth(), 0);
    }
    // Symmetric limits centre the labels on the reference.
    m_pPane->m_data.SetYScale(1);
    // The loop ended on scale 5, which has no range, so the limits must be applied again before
    // the levels are read.
    pWnd->OnChangeChartSetting();
    EXPECT_EQ(pWnd->GetLevels()[0], nRef);
}

TEST(BenchMarkValueToY, AFlatRangeSitsAtTheTopAndTheSplitMapsEachSideOnItsOwnPart)
{
    // The rectangle has rows 0 to 100, so 600 maps to 0, 400 to 100, and 500, halfway, to 50.
    const CRect rc(0, 0, 100, 101);
    // High equals low here, so there is no span to divide by and the top row is the answer.
    EXPECT_EQ(CBenchMarkWnd::ValueToY(500, rc, rc, 0, 500, 500, TRUE), 0);
    EXPECT_EQ(CBenchMarkWnd::ValueToY(600, rc, rc, 0, 600, 400, TRUE), 0);
    EXPECT_EQ(CBenchMarkWnd::ValueToY(400, rc, rc, 0, 600, 400, TRUE), 100);
    EXPECT_EQ(CBenchMarkWnd::ValueToY(500, rc, rc, 0, 600, 400, TRUE), 50);
    EXPECT_EQ(CBenchMarkWnd::ValueToY(900, rc, rc, 0, 600, 400, TRUE), 0) << "clamped to the top";
    // The two parts share row 20, where the reference 500 lies. Above it 100 points take 20 rows,
    // so 550 gives 20 * 50 / 100 = 10. Below it 100 points take 80 rows, so 450 gives 20 + 80 * 50
    // / 100 = 60.
    const CRect up(0, 0, 100, 21);
    const CRect down(0, 20, 100, 101);
    EXPECT_EQ(CBenchMarkWnd::ValueToY(500, up, down, 500, 600, 400, FALSE), 20);
    EXPECT_EQ(CBenchMarkWnd::ValueToY(550, up, down, 500, 600, 400, FALSE), 10);
    EXPECT_EQ(CBenchMarkWnd::ValueToY(450, up, down, 500, 600, 400, FALSE), 60);
    // A reference at the top: the upper part is flat.
    EXPECT_EQ(CBenchMarkWnd::ValueToY(700, up, down, 600, 600, 400, FALSE), 0);
}

TEST_F(BenchMarkWndTest, APaintShowsTheHeaderTheLineAndTheHoveredTitle)
{
    CBenchMarkWnd* pWnd = OpenWith("TSE.TW");
    ASSERT_NE(pWnd, nullptr);
    pWnd->Invalidate();
    // Paints at once, so the header and title positions are read after a paint has run.
    pWnd->UpdateWindow();
    EXPECT_GT(pWnd->GetHeaderHeight(), 0);
    const CRect rcTitle = pWnd->GetTitleRect();
    ASSERT_FALSE(rcTitle.IsRectEmpty());
    pWnd->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(rcTitle.left + 2, rcTitle.top + 2));
    EXPECT_TRUE(pWnd->IsTitleHover());
    SaveWindowPng(pWnd->GetSafeHwnd(), "panes/tick-benchmark");
    pWnd->SendMessage(WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(pWnd->IsTitleHover());

    // The quote of another symbol than the pane's changes no scale.
    const int nHigh = pWnd->GetHigh();
    ZNSymbolNotify record;
    memset(&record, 0, sizeof(record));
    strncpy(record.m_szCode, "2317.TW", sizeof(record.m_szCode) - 1);
    // The returned rectangle is the area to repaint; empty means that the notification does not
    // concern this window.
    EXPECT_TRUE(pWnd->HandleNotify(4, &record, TRUE).IsRectEmpty());
    EXPECT_EQ(pWnd->GetHigh(), nHigh);
    // strncpy fills the rest of the field with zeros, so nothing of the former code is left. The
    // lower case suffix shows that the pane's symbol is matched without regard to case.
    strncpy(record.m_szCode, "2330.tw", sizeof(record.m_szCode) - 1);
    EXPECT_FALSE(pWnd->HandleNotify(4, &record, TRUE).IsRectEmpty()) << "a count of 0 names every list";

    CBenchMarkWnd* pFutures = pWnd;
    Use(pFutures, "FITX202407.TF");
    ASSERT_NE(pFutures->GetBenchmarkKey(), nullptr);
    pFutures->Invalidate();
    pFutures->UpdateWindow();
    SaveWindowPng(pFutures->GetSafeHwnd(), "panes/tick-benchmark-futures");
}

TEST_F(BenchMarkWndTest, TheSymbolMessageStoresADifferentSymbolUnlessLocked)
{
    CBenchMarkWnd* pWnd = OpenWith(nullptr);
    ASSERT_NE(pWnd, nullptr);
    m_pPane->m_data.CheckSymbol("2330.TW", TRUE, FALSE);
    // A comparison that minded case would store 2330.tw here, and the check below would see it.
    pWnd->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>("2330.tw"), 0);
    CString strSymbol;
    m_pPane->m_data.GetSymbolID(&strSymbol);
    EXPECT_STREQ(strSymbol, "2330.TW") << "the same symbol in other case changes nothing";
    pWnd->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>("2317.TW"), 0);
    m_pPane->m_data.GetSymbolID(&strSymbol);
    EXPECT_STREQ(strSymbol, "2317.TW");
}

// A tick inside the day's range repaints the header and the strip the
// window names, and that leaves the chart as a whole redraw draws it. The
// window repaints for the pane's own symbol: the pane is on its benchmark.
TEST_F(BenchMarkWndTest, ATicksStripRepaintLeavesTheChartAsAWholeRedraw)
{
    CBenchMarkWnd* pWnd = Open<CBenchMarkWnd>("TSE.TW", 600, 360);
    ASSERT_NE(pWnd, nullptr);
    pWnd->Invalidate();
    pWnd->UpdateWindow();
    CStockKey* pKey = pWnd->GetBenchmarkKey();
    ASSERT_NE(pKey, nullptr);
    // A factor of 0 must not divide. The fields are scaled by the factor, while the injected event
    // takes the price in plain units.
    const int nFactor = std::max(1, pKey->GetPriceFactor());
    const int nLow = pKey->GetField(MU_FIELD_LOW) / nFactor;
    const int nHigh = pKey->GetField(MU_FIELD_HIGH) / nFactor;
    // With a span of 5 or more the three prices below differ from each other and stay strictly
    // inside the day's range.
    ASSERT_GT(nHigh - nLow, 4);
    const int n = pKey->GetTickCurrentIndex(1);
    for (int i = 1; i <= 3; ++i) {
        CSimEvent tick;
        tick.m_nKind = SIM_EVENT_TICK;
        tick.m_nSymbol = ZNSimFindSymbol("TSE.TW");
        tick.m_nTime = m_nMarketStart + m_nRunIn + i * 1000LL;
        // The prices lie at two, three and four fifths of the range: for a low of 100 and a high
        // of 200 they are 140, 160 and 180. None sets a new high or low, which could change the
        // scale and call for more than a strip.
        tick.m_nPrice = nLow + (nHigh - nLow) * (1 + i % 4) / 5;
        tick.m_nVolume = 1;
        // Read anew in each round, so the total grows by exactly this tick's volume of 1.
        tick.m_nTotalVolume = pKey->GetField(MU_FIELD_TOTALVOL) + 1;
        ZNSimInjectEvent(tick);
        Deliver();
        // Makes sure that the injected tick arrived, and no other with it, before the pixels are
        // compared.
        ASSERT_EQ(pKey->GetTickCurrentIndex(1), n + i);
        EXPECT_EQ(zultest::StalePixels(pWnd->GetSafeHwnd(), "panes/tick-benchmark-strip"), "") << i;
    }
}
