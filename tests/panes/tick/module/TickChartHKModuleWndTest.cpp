// The Hong Kong module tick chart on its tab: its sessions, benchmark keys
// and scales kept in step with the pane and the feed, and what it paints.
#include "panes/tick/module/TickChartHKModuleWnd.h"

#include "outside/ZNProxy/ZNSim.h"
#include "outside/simmarket/SimCalendar.h"
#include "tests/panes/tick/TickChartWindowDesktop.h"
#include "tests/panes/tick/module/ModuleChartDesktop.h"

namespace {

class TickChartHKModuleWndTest : public CModuleChartDesktop {
protected:
    CTickModeData& Data() { return m_pModulePane->m_data; }
    const char* m_pszBench = "HSI.HK";

    // The chart printed on a canvas of its client size.
    std::unique_ptr<CCanvas> Printed(CTickChartHKModuleWnd* pChart)
    {
        CRect rc;
        pChart->GetClientRect(&rc);
        auto canvas = std::make_unique<CCanvas>(rc.Width(), rc.Height(), RGB(1, 2, 3));
        pChart->Print(canvas->DC(), 1);
        return canvas;
    }
    // How many pixels of the window show a slot's colour.
    static int Shown(CWnd* pWnd, int nSlot)
    {
        CRect rc;
        pWnd->GetClientRect(&rc);
        CCanvas shot(rc.Width(), rc.Height(), RGB(1, 2, 3));
        HDC hdc = ::GetDC(pWnd->GetSafeHwnd());
        ::BitBlt(shot.DC()->GetSafeHdc(), 0, 0, rc.Width(), rc.Height(), hdc, 0, 0, SRCCOPY);
        ::ReleaseDC(pWnd->GetSafeHwnd(), hdc);
        return shot.Count(CSlotColorSet::Of(nSlot));
    }
    static int Count(CCanvas& canvas, int nSlot) { return canvas.Count(CSlotColorSet::Of(nSlot)); }
    // A trade of a symbol of the simulated market and the feed's notice of
    // it, handled by the pane.
    void Trade(const char* pszCode, int nPrice, int nSecond)
    {
        CSimEvent event;
        event.m_nKind = SIM_EVENT_TICK;
        event.m_nSymbol = ZNSimFindSymbol(pszCode);
        event.m_nTime = SimUtcMillis(20240614, (10 * 3600 + nSecond) * 1000LL);
        event.m_nPrice = nPrice;
        event.m_nVolume = 1;
        event.m_nTotalVolume = 100000000 + nSecond;
        ZNSimInjectEvent(event);
        ZNSimSync();
        // The record tells of more trades than the key holds.
        ZNSymbolNotify record = SymbolRecord(pszCode, {1});
        record.m_dwMask |= ZNFieldBit(ZNF_TICKCOUNT);
        record.m_nValues[ZNF_TICKCOUNT] = 1 << 20;
        Notify(5, &record);
        PumpUntilIdle();
    }
    // The chart with HSI.HK for its benchmark, the key holding the quote
    // the feed's first record of it brings.
    CStockKey* ShowBenchmark(CTestModuleChart* pChart)
    {
        CCheckSymbolList* pList = Data().GetBenchmarkList(0);
        pList->RemoveAll();
        pList->Add(m_pszBench, TRUE);
        Data().SetShowBenchmark(TRUE);
        pChart->OnWindowStatus(TRUE);
        if (pChart->GetBenchmarkKeys().GetSize() != 1)
            return nullptr;
        auto* pBench = static_cast<CStockKey*>(pChart->GetBenchmarkKeys()[0]);
        pBench->LoadSnapshot();
        CRect rcPrice;
        CRect rcVolume;
        pChart->RecalcScales(&rcPrice, &rcVolume);
        return pBench;
    }
};

TEST_F(TickChartHKModuleWndTest, ANeverShownChartHasNoSessions)
{
    // The module view makes its tabs by class name.
    std::unique_ptr<CObject> pMade(CRuntimeClass::CreateObject("CTickChartHKModuleWnd"));
    EXPECT_NE(dynamic_cast<CTickChartHKModuleWnd*>(pMade.get()), nullptr);
    CTickChartHKModuleWnd chart;
    EXPECT_EQ(chart.GetSessionOpen(0), -1);
    EXPECT_EQ(chart.GetSessionClose(1), -1);
    EXPECT_EQ(chart.GetTimeMap().TimeToX(CRect(4, 0, 300, 10), 40000), 4);
}

TEST_F(TickChartHKModuleWndTest, ShownOnItsTabTheChartTakesThePanesDay)
{
    CTestModuleChart* pChart = OpenChart();
    ASSERT_NE(pChart, nullptr);
    EXPECT_STREQ(pChart->GetRuntimeClass()->m_lpszClassName, "CTestModuleChart");
    EXPECT_EQ(pChart->GetDlgCtrlID(), 3);
    EXPECT_EQ(pChart->GetSessionOpen(0), 34200);
    EXPECT_EQ(pChart->GetSessionClose(0), 43200);
    EXPECT_EQ(pChart->GetSessionOpen(1), 46800);
    EXPECT_EQ(pChart->GetSessionClose(1), 58020);
    EXPECT_GT(pChart->m_nPaints, 0);
    EXPECT_GT(pChart->GetPriceMax(), pChart->GetPriceMin());
    EXPECT_GT(pChart->GetMinuteTimes().GetSize(), 0);
}

TEST_F(TickChartHKModuleWndTest, HidingDropsTheBenchmarkKeysAndShowingMakesThemAnew)
{
    CTestModuleChart* pChart = OpenChart();
    ASSERT_NE(pChart, nullptr);
    ASSERT_NE(ShowBenchmark(pChart), nullptr);
    pChart->OnWindowStatus(FALSE);
    EXPECT_EQ(pChart->GetBenchmarkKeys().GetSize(), 0);
    // A notice while hidden reaches no benchmark key.
    pChart->OnZNDataNotify(5, nullptr, FALSE);
    pChart->OnWindowStatus(TRUE);
    EXPECT_EQ(pChart->GetBenchmarkKeys().GetSize(), 1);
}

TEST_F(TickChartHKModuleWndTest, ThePanesKeyNoticesRepaintByKind)
{
    CTestModuleChart* pChart = OpenChart();
    ASSERT_NE(pChart, nullptr);
    CRect rcClient;
    pChart->GetClientRect(&rcClient);
    const struct {
        int nKind;
        BOOL bResult;
        BOOL bWhole;
    } cases[] = {{1, TRUE, TRUE}, {2, TRUE, TRUE}, {3, TRUE, TRUE}, {6, TRUE, TRUE}, {9, TRUE, FALSE}};
    for (const auto& c : cases) {
        CRect rc(1, 1, 2, 2);
        EXPECT_EQ(pChart->OnMainKeyNotify(c.nKind, nullptr, &rc), c.bResult) << c.nKind;
        EXPECT_EQ(rc, c.bWhole ? rcClient : CRect()) << c.nKind;
    }
    // A notice for neither key repaints nothing, but takes the minute bars.
    pChart->ResetDrawState();
    ASSERT_EQ(pChart->GetMinuteTimes().GetSize(), 0);
    const int nPaints = pChart->m_nPaints;
    pChart->OnZNDataNotify(9, nullptr, FALSE);
    EXPECT_EQ(pChart->m_nPaints, nPaints);
    EXPECT_GT(pChart->GetMinuteTimes().GetSize(), 0);
}

// Over the feed: a trade of the pane's symbol repaints the columns of its
// segment down through its volume bar; a quote without trades repaints nothing.
TEST_F(TickChartHKModuleWndTest, TradesOfThePanesSymbolRepaintTheirSegment)
{
    CTestModuleChart* pChart = OpenChart();
    ASSERT_NE(pChart, nullptr);
    Repaint(pChart);
    CStockKey* pKey = m_pModulePane->GetStockKey();
    const int nLast = pKey->GetField(MU_FIELD_LAST) / pKey->GetPriceFactor();
    const int nTicks = pKey->GetTickCurrentIndex(1);
    CRect rcClient;
    pChart->GetClientRect(&rcClient);
    int nPaints = pChart->m_nPaints;
    Trade("0700.HK", nLast, 20);
    ASSERT_EQ(pKey->GetTickCurrentIndex(1), nTicks + 1);
    ASSERT_GT(pChart->m_nPaints, nPaints);
    EXPECT_LT(pChart->m_rcLastPaint.Width(), rcClient.Width() / 4);
    EXPECT_GT(pChart->m_rcLastPaint.Height(), rcClient.Height() / 2) << "the line and its volume bar";

    nPaints = pChart->m_nPaints;
    const ZNSymbolNotify record = SymbolRecord("0700.HK", {1});
    Notify(5, &record);
    PumpUntilIdle();
    EXPECT_EQ(pChart->m_nPaints, nPaints);
}

// Over the feed: a benchmark trade inside the range repaints its newest
// segment; one that widens the range repaints everything; none repaints
// anything while the benchmark lines are off.
TEST_F(TickChartHKModuleWndTest, BenchmarkTradesRepaintTheirSegmentOrTheWhole)
{
    m_pszBench = "0005.HK";
    CTestModuleChart* pChart = OpenChart();
    ASSERT_NE(pChart, nullptr);
    CStockKey* pBench = ShowBenchmark(pChart);
    ASSERT_NE(pBench, nullptr);
    Repaint(pChart);
    const int nLast = pBench->GetField(MU_FIELD_LAST) / pBench->GetPriceFactor();
    ASSERT_GT(nLast, 0);
    CRect rcClient;
    pChart->GetClientRect(&rcClient);

    const int nPaints = pChart->m_nPaints;
    Trade(m_pszBench, nLast, 30);
    ASSERT_GT(pChart->m_nPaints, nPaints);
    EXPECT_LT(pChart->m_rcLastPaint.Width(), rcClient.Width() / 4) << "only the newest segment";

    Trade(m_pszBench, nLast * 13 / 10, 40);
    EXPECT_GT(pChart->m_rcLastPaint.Width(), rcClient.Width() * 9 / 10) << "a wider range repaints all";
    EXPECT_EQ(pChart->m_rcLastPaint.Height(), rcClient.Height());

    Data().SetShowBenchmark(FALSE);
    const int nQuiet = pChart->m_nPaints;
    Trade(m_pszBench, nLast * 14 / 10, 50);
    EXPECT_EQ(pChart->m_nPaints, nQuiet);
}

TEST_F(TickChartHKModuleWndTest, TheDayPaintsItsStepsAndPrintsTheSame)
{
    CTestModuleChart* pChart = OpenTableDay();
    ASSERT_NE(pChart, nullptr);
    Data().SetLineColor(2);
    pChart->UseShippedColors();
    Repaint(pChart);
    SaveWindowPng(pChart->GetSafeHwnd(), "tick/hk-module-chart");
    HWND hPaper = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight);
    ASSERT_NE(hPaper, nullptr);
    HDC hdc = ::GetDC(hPaper);
    pChart->Print(CDC::FromHandle(hdc), 1);
    ::ReleaseDC(hPaper, hdc);
    SaveWindowPng(hPaper, "tick/hk-module-print");
    ::DestroyWindow(hPaper);

    pChart->UseSlotColors();
    Repaint(pChart);
    // Background, plot, frames, bars, line, hour labels and price labels by side.
    for (int nSlot : {20, 41, 70, 75, 74, 73, 28, 29})
        EXPECT_GT(Shown(pChart, nSlot), 0) << nSlot;
    EXPECT_GT(Shown(pChart, 76) + Shown(pChart, 77), 50) << "rise and fall colours";

    auto printed = Printed(pChart);
    for (int nSlot : {20, 41, 70, 75, 74, 28, 29})
        EXPECT_GT(Count(*printed, nSlot), 0) << nSlot;

    // With one line colour the whole line is 78.
    Data().SetLineColor(1);
    printed = Printed(pChart);
    EXPECT_EQ(Count(*printed, 76) + Count(*printed, 77), 0);
    EXPECT_GT(Count(*printed, 78), 50);
}

TEST_F(TickChartHKModuleWndTest, HourLabelsSkipTheSeamAndLimitLabelsStandOut)
{
    CTestModuleChart* pChart = OpenTableDay();
    ASSERT_NE(pChart, nullptr);
    auto printed = Printed(pChart);
    CRect rcClient;
    pChart->GetClientRect(&rcClient);
    CRect rcPlot, rcPrice, rcPriceLabels, rcVolume, rcVolumeLabels, rcSpare, rcTime;
    ASSERT_TRUE(pChart->GetLayout().CalcAreas(printed->DC(), rcClient, &rcPlot, &rcPrice, &rcPriceLabels, &rcVolume,
        &rcVolumeLabels, &rcSpare, &rcTime));
    // A tick mark under each labelled hour: 10 to 12 and 14, 15; 13 falls on
    // the seam and 16:00 would pass the axis' right end.
    int nMarks = 0;
    for (int x = rcPlot.left; x < rcPlot.right; ++x)
        nMarks += printed->At(x, rcPlot.bottom) == CSlotColorSet::Of(74) ? 1 : 0;
    EXPECT_EQ(nMarks, 5);
    const int xSeam = pChart->GetTimeMap().TimeToX(rcPlot, 46800);
    EXPECT_EQ(xSeam, pChart->GetTimeMap().TimeToX(rcPlot, 43200));
    int nDots = 0;
    for (int y = rcPlot.top + 1; y < rcPlot.bottom; ++y)
        nDots += printed->At(xSeam, y) == CSlotColorSet::Of(73) ? 1 : 0;
    EXPECT_GT(nDots, 10) << "the seam keeps its hour line";
    EXPECT_EQ(Count(*printed, 31), 0);

    // A label printed like the limit-up price: 347 on 31.
    m_table->m_fields[MU_FIELD_LIMITUP] = pChart->GetPriceMax();
    printed = Printed(pChart);
    EXPECT_GT(Count(*printed, 31), 0);
    EXPECT_GT(Count(*printed, 347), 0);

    // Change ratio labels keep the colours of their prices' sides.
    Data().SetYLabel(2);
    pChart->OnSymbolChange();
    Repaint(pChart);
    printed = Printed(pChart);
    EXPECT_GT(Count(*printed, 28), 0);
    EXPECT_GT(Count(*printed, 29), 0);
}

// Labels keep more than a row and a pixel off the reference, the top and
// the bottom, never more than three between the reference and either end.
TEST_F(TickChartHKModuleWndTest, PriceLabelsKeepClearOfTheReferenceAndTheEnds)
{
    CTestModuleChart* pChart = OpenTableDay();
    ASSERT_NE(pChart, nullptr);
    CTickPriceScale scale;
    scale.Attach(m_table.get(), &Data());
    BOOL bChanged = FALSE;
    ASSERT_TRUE(scale.UpdateRange(&bChanged, nullptr));
    ASSERT_TRUE(scale.CalcLabels(NULL, pChart));
    int anLabels[TICK_PRICE_LABELS];
    scale.GetLabels(anLabels);
    int anRange[2];
    scale.GetRange(anRange);
    EXPECT_EQ(anLabels[0], kRef);
    CRect rcPrice;
    ASSERT_TRUE(pChart->GetLayout().GetPriceRect(NULL, pChart, &rcPrice));
    int h = 0;
    ASSERT_TRUE(scale.GetLabelRowHeight(NULL, &h));
    CRect rcUpper;
    CRect rcLower;
    int yRef = 0;
    ASSERT_TRUE(scale.SplitAtRef(kRef, rcPrice, &rcUpper, &rcLower, &yRef));
    auto yOf = [&](int p) {
        return CTickTimeMap::PriceToY(p, rcUpper, rcLower, kRef, anRange[0], anRange[1], FALSE);
    };
    int nAbove = 0;
    int nBelow = 0;
    for (int i = 1; i < TICK_PRICE_LABELS; ++i) {
        const int p = anLabels[i];
        if (p == 0 || p == anRange[0] || p == anRange[1])
            continue;
        ++(p > kRef ? nAbove : nBelow);
        EXPECT_GT(std::abs(yOf(p) - (p > kRef ? yRef : rcLower.top - 1)), h + 1) << p;
        EXPECT_GT(std::abs(yOf(p) - yOf(p > kRef ? anRange[0] : anRange[1])), h + 1) << p;
    }
    EXPECT_GT(nAbove, 0);
    EXPECT_GT(nBelow, 0);
    EXPECT_LE(nAbove, 3);
    EXPECT_LE(nBelow, 3);
}

TEST_F(TickChartHKModuleWndTest, PaintsThatCannotDrawTheirStepsSkipThem)
{
    CTestModuleChart* pChart = OpenTableDay();
    ASSERT_NE(pChart, nullptr);
    // Not a paint DC: nothing drawn, nothing taken.
    const int nMax = pChart->GetPriceMax();
    CCanvas canvas(50, 50, RGB(1, 2, 3));
    pChart->ResetPriceRange();
    pChart->DrawContent(canvas.DC());
    EXPECT_EQ(canvas.Count(RGB(1, 2, 3)), 2500);
    EXPECT_EQ(pChart->GetPriceMax(), 0);

    // Range copies reset: the time axis, the volume side and the frames, no prices.
    auto printed = Printed(pChart);
    EXPECT_GT(Count(*printed, 74), 0);
    EXPECT_GT(Count(*printed, 75), 0);
    EXPECT_GT(Count(*printed, 70), 0);
    EXPECT_EQ(Count(*printed, 76) + Count(*printed, 77) + Count(*printed, 78), 0);
    EXPECT_EQ(Count(*printed, 28) + Count(*printed, 29), 0);
    Repaint(pChart);
    EXPECT_EQ(pChart->GetPriceMax(), nMax) << "the next paint takes the range again";

    // Too small for a plot: the background alone.
    m_tabs.MoveWindow(0, 0, 40, 14 + CTabContainerWnd::STRIP_HEIGHT);
    PumpUntilIdle();
    Repaint(pChart);
    CRect rc;
    pChart->GetClientRect(&rc);
    ASSERT_FALSE(rc.IsRectEmpty());
    EXPECT_EQ(Shown(pChart, 20), rc.Width() * rc.Height());

    // A plot too narrow for labels: the plot, its frame and hour lines only.
    m_tabs.MoveWindow(0, 0, 40, 140 + CTabContainerWnd::STRIP_HEIGHT);
    PumpUntilIdle();
    Repaint(pChart);
    EXPECT_GT(Shown(pChart, 41), 0);
    EXPECT_GT(Shown(pChart, 70), 0);
    EXPECT_EQ(Shown(pChart, 75) + Shown(pChart, 76) + Shown(pChart, 77) + Shown(pChart, 28), 0);
}

TEST_F(TickChartHKModuleWndTest, BenchmarkLinesSitOnTheReferenceScaledByTheirOwn)
{
    CTestModuleChart* pChart = OpenTableDay();
    ASSERT_NE(pChart, nullptr);
    CTableKey bench(nullptr);
    bench.m_fields[MU_FIELD_REF] = 1000;
    const CRect rcUpper(0, 0, 400, 101);
    const CRect rcLower(0, 100, 400, 201);
    const int nRef = kRef;
    const int nTop = nRef * 110 / 100;
    const int nBottom = nRef * 90 / 100;
    CCanvas canvas(400, 201, RGB(1, 2, 3));
    // No row with both a time and a price: no line at all.
    bench.Add(0, 1020);
    bench.Add(36000, 0);
    pChart->DrawBenchmarkLine(canvas.DC(), &bench, rcUpper, rcLower, nTop, nBottom, nRef, FALSE, 0);
    EXPECT_EQ(canvas.Count(RGB(1, 2, 3)), 400 * 201);

    // Up 2 % on its own reference: drawn at the chart's reference plus 2 %.
    bench.m_rows.clear();
    bench.Add(36000, 1020);
    bench.Add(39600, 1020);
    pChart->DrawBenchmarkLine(canvas.DC(), &bench, rcUpper, rcLower, nTop, nBottom, nRef, FALSE, 0);
    const int x = pChart->GetTimeMap().TimeToX(rcUpper, 37800);
    const int y = static_cast<int>(
        CTickTimeMap::PriceToYExact(nRef * 1.02, rcUpper, rcLower, nRef, nTop, nBottom, FALSE));
    EXPECT_EQ(canvas.At(x, y), CSlotColorSet::Of(79));
    // The tenth benchmark and later share the last colour.
    pChart->DrawBenchmarkLine(canvas.DC(), &bench, rcUpper, rcLower, nTop, nBottom, nRef, FALSE, 12);
    EXPECT_EQ(canvas.At(x, y), CSlotColorSet::Of(88));
}

TEST_F(TickChartHKModuleWndTest, TheBenchmarkOverTheLiveDay)
{
    CTestModuleChart* pChart = OpenChart();
    ASSERT_NE(pChart, nullptr);
    ASSERT_NE(ShowBenchmark(pChart), nullptr);
    pChart->UseShippedColors();
    Repaint(pChart);
    SaveWindowPng(pChart->GetSafeHwnd(), "tick/hk-module-benchmark");
    pChart->UseSlotColors();
    Repaint(pChart);
    EXPECT_GT(Shown(pChart, 79), 5);
}

} // namespace
