// The O/X chart: its columns built from 5,000 to 1,000,000 daily bars and
// from a day's ticks, beside one pass reading the same bars' high and low;
// and a full paint of 2330.TW's chart at 8-pixel cells in a 1280 x 800 pane,
// beside filling as many cells with a solid colour.
#include "charts/compare/OXChartWnd.h"
#include "charts/compare/OXColumnBuilder.h"
#include "outside/muUtil/FrequencyUtility.h"

#include "bench/charts/KChartBenchPane.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// The column benchmarks and the high/low floor make their input with RandomBars, whose fixed seed
// gives equal bars for equal counts. The paint benchmark and the cell floor share the one pane of
// COXPaneFixture, opened on the first Get, and both draw into a CMemoryPicture. CountShownBoxes
// links the two: the floor fills as many cells as the chart has boxes in view.
constexpr int kBox = 500;
constexpr int kReversal = 3;
constexpr int kTicksOfADay = 60000;

std::vector<MUHistData> RandomBars(int nCount)
{
    std::mt19937 random(150);
    std::uniform_int_distribution<int> step(-400, 400);
    std::uniform_int_distribution<int> spread(0, 600);
    std::vector<MUHistData> bars(static_cast<size_t>(nCount));
    int nClose = 1000000;
    for (int i = 0; i < nCount; ++i) {
        MUHistData& bar = bars[static_cast<size_t>(i)];
        // A plain count upwards, not a calendar: 19000131 is followed by 19000132. The dates are
        // distinct and ascending.
        bar.lDate = 19000101 + i;
        // The lower limit keeps every price positive: with a close of 10000 and the widest spread
        // of 600, the low is still 9400.
        nClose = std::max(10000, nClose + step(random));
        bar.lClose = nClose;
        bar.lHigh = nClose + spread(random);
        bar.lLow = nClose - spread(random);
        bar.dVolume = 1000.0;
    }
    return bars;
}

void BM_BuildDailyColumns(benchmark::State& state)
{
    const std::vector<MUHistData> bars = RandomBars(static_cast<int>(state.range(0)));
    std::vector<COXColumn> columns;
    for (auto _ : state) {
        // clear keeps the vector's capacity, so passes after the first hardly time its growth,
        // while the new builder starts each pass afresh.
        columns.clear();
        COXColumnBuilder builder(columns, kBox, kReversal);
        for (size_t i = 0; i < bars.size(); ++i)
            builder.FeedBar(bars[i].lDate, 0, bars[i].lHigh, bars[i].lLow, bars[i].lClose, bars[i].dVolume,
                static_cast<int>(i));
        benchmark::DoNotOptimize(columns.data());
    }
    state.counters["columns"] = static_cast<double>(columns.size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// Range adds the powers of ten between its ends, so the sizes are 5000, 10000, 100000 and 1000000.
BENCHMARK(BM_BuildDailyColumns)->RangeMultiplier(10)->Range(5000, 1000000)->Unit(benchmark::kMillisecond);

void BM_BuildTickColumns(benchmark::State& state)
{
    const std::vector<MUHistData> ticks = RandomBars(kTicksOfADay);
    std::vector<COXColumn> columns;
    for (auto _ : state) {
        columns.clear();
        COXColumnBuilder builder(columns, kBox, kReversal);
        // Ten ticks in a row share the second argument: 0 to 9 give 90000, 10 to 19 give 90001,
        // and the last, 59999, gives 95999. Only the close and volume of each generated bar are
        // used.
        for (size_t i = 0; i < ticks.size(); ++i)
            builder.FeedTick(20240612, 90000 + static_cast<int>(i) / 10, ticks[i].lClose, ticks[i].dVolume,
                static_cast<int>(i));
        benchmark::DoNotOptimize(columns.data());
    }
    state.counters["columns"] = static_cast<double>(columns.size());
    state.SetItemsProcessed(state.iterations() * kTicksOfADay);
}
BENCHMARK(BM_BuildTickColumns)->Unit(benchmark::kMillisecond);

void BM_ReadHighLowFloor(benchmark::State& state)
{
    const std::vector<MUHistData> bars = RandomBars(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        long long nSum = 0;
        for (const MUHistData& bar : bars)
            nSum += bar.lHigh - bar.lLow;
        // Handing over the sum keeps the loop from being dropped as work without a result.
        benchmark::DoNotOptimize(nSum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadHighLowFloor)->RangeMultiplier(10)->Range(5000, 1000000)->Unit(benchmark::kMillisecond);

struct COXPaneFixture {
    COXPaneFixture()
    {
        char folder[] = "/tmp/zul-oxchartbench-XXXXXX";
        // A failed start leaves m_bReady FALSE and m_pChart null. The fixture is built only once,
        // so every later Get skips its benchmark too, without another try.
        if (!m_host.Start(folder))
            return;
        m_pChart = OpenBenchChart<COXChartWnd>(&m_host.m_parent, &m_host.m_colors, FREQ_DAY, 1, CRect(0, 0, 1280, 800),
            [](CKChartModeData& data) {
                data.SetChartTypeAll(3);
                data.SetOXParamAll(0, 0);
                data.SetOXParamAll(1, 10000);
                data.SetOXParamAll(2, 1);
            });
        // The cell size is checked because BM_FillCellsFloor fills cells of a fixed 8 pixels; with
        // another size the two benchmarks would not cover like areas.
        m_bReady = m_pChart != nullptr && m_pChart->GetModel().IsValid() && m_pChart->GetCellSize() == 8;
    }
    static COXPaneFixture* Get(benchmark::State& state)
    {
        // Kept to the end of the process: the window system is gone before
        // static destructors would run.
        static COXPaneFixture* pFixture = new COXPaneFixture;
        if (pFixture->m_bReady)
            return pFixture;
        state.SkipWithError("the pane did not start");
        return nullptr;
    }
    // The boxes the visible columns draw in the plot's rows.
    int CountShownBoxes() const
    {
        const COXChartData& model = m_pChart->GetModel();
        const int b = model.GetBoxSize();
        const int nTop = m_pChart->GetViewTop();
        // The lowest box in view, itself included: a top of 105000 with 20 rows of 500 gives
        // 95500.
        const int nBottom = nTop - (m_pChart->GetRows() - 1) * b;
        int nBoxes = 0;
        for (int i = 0; i < model.GetVisibleCount(); ++i) {
            const COXColumn* pColumn = model.GetVisibleColumn(i);
            const int nHigh = std::min(pColumn->nHighBox, nTop);
            const int nLow = std::max(pColumn->nLowBox, nBottom);
            // Both ends count, hence the + 1: 104000 down to 96000 in boxes of 500 is 17. A column
            // wholly above or below the view ends with nHigh under nLow and adds nothing.
            nBoxes += nHigh >= nLow ? (nHigh - nLow) / b + 1 : 0;
        }
        return nBoxes;
    }

    BOOL m_bReady = FALSE;
    CBenchChartHost m_host;
    COXChartWnd* m_pChart = nullptr;
};

struct CMemoryPicture {
    CMemoryPicture(int cx, int cy)
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateBitmap(cx, cy, 1, 32, nullptr);
        pOld = dc.SelectObject(&bitmap);
    }
    // Members are destroyed in reverse order, bitmap before dc, so the bitmap has to be out of the
    // DC by then.
    ~CMemoryPicture() { dc.SelectObject(pOld); }
    CDC dc;
    CBitmap bitmap;
    CBitmap* pOld = nullptr;
};

void BM_PaintOXChart(benchmark::State& state)
{
    COXPaneFixture* pFixture = COXPaneFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CRect rc;
    pFixture->m_pChart->GetClientRect(&rc);
    CMemoryPicture picture(rc.Width(), rc.Height());
    // DrawAll is called straight on the memory DC, so no window invalidation or WM_PAINT is in the
    // timing.
    for (auto _ : state)
        pFixture->m_pChart->DrawAll(&picture.dc);
    state.counters["boxes"] = pFixture->CountShownBoxes();
    state.counters["columns"] = pFixture->m_pChart->GetModel().GetVisibleCount();
}
BENCHMARK(BM_PaintOXChart)->Unit(benchmark::kMicrosecond);

void BM_FillCellsFloor(benchmark::State& state)
{
    COXPaneFixture* pFixture = COXPaneFixture::Get(state);
    if (pFixture == nullptr)
        return;
    const int nBoxes = pFixture->CountShownBoxes();
    // At least 1, as the loop divides by it.
    const int nRows = std::max(pFixture->m_pChart->GetRows(), 1);
    CMemoryPicture picture(1280, 800);
    for (auto _ : state) {
        for (int i = 0; i < nBoxes; ++i) {
            // Cells fill one column downwards, then the next to its right, touching without
            // overlap. With 90 rows, i = 91 is column 1, row 1: the rectangle from (12, 38) to
            // (20, 46).
            const CRect rcCell(4 + i / nRows * 8, 30 + i % nRows * 8, 12 + i / nRows * 8, 38 + i % nRows * 8);
            picture.dc.FillSolidRect(&rcCell, RGB(255, 0, 0));
        }
    }
    state.counters["boxes"] = nBoxes;
}
BENCHMARK(BM_FillCellsFloor)->Unit(benchmark::kMicrosecond);

} // namespace
