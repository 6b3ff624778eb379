// The comparison chart of a performance pane over the simulated market, 2330.TW
// against six symbols over three years of daily bars: the seven series loaded
// into the window, beside the same bars copied out of the stock keys; and a
// full paint of the window with its seven lines, beside the same polylines
// drawn straight through the platform's DC of the window.
#include "outside/muStock/StockKey.h"

#include "bench/panes/EffectBenchPage.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <deque>
#include <vector>

namespace {

// The two benchmarks and their two floors work on the one page CEffectBenchPage::Get hands out,
// and each returns at once when it gets none. A floor keeps only the unavoidable part of its
// benchmark: copying bars out of the stock keys, or stroking polylines. LinePoints prepares the
// pixel points from the chart's own percent series ahead of the timed loop, so the drawing floor
// times pens and GDI calls alone.
const int kEndDate = 20240614;
const int kBarsAsked = 800;

void BM_LoadSevenDailySeries(benchmark::State& state)
{
    CEffectBenchPage* pPage = CEffectBenchPage::Get(state);
    if (pPage == nullptr)
        return;
    for (auto _ : state) {
        pPage->m_pChart->ReloadAll();
        benchmark::DoNotOptimize(pPage->m_pChart->GetSafeHwnd());
    }
    pPage->CountChart(state);
}
BENCHMARK(BM_LoadSevenDailySeries)->Unit(benchmark::kMillisecond);

void BM_LoadSevenDailySeriesFloorCopyBars(benchmark::State& state)
{
    CEffectBenchPage* pPage = CEffectBenchPage::Get(state);
    if (pPage == nullptr)
        return;
    const std::vector<CStockKey*> keys = pPage->Keys();
    // Every assign replaces what the previous key left, so after the loop this holds one key's
    // bars, and the "bars" counter is that key's count rather than a sum over the keys.
    std::vector<MUHistData> bars;
    for (auto _ : state) {
        for (CStockKey* pKey : keys) {
            MUHistData* p = nullptr;
            const int n = pKey->GetNewHistData(8, kEndDate, 0, kBarsAsked, 0, &p, TRUE, TRUE);
            if (n > 0 && p != nullptr)
                bars.assign(p, p + n);
            ::operator delete(p);
            benchmark::DoNotOptimize(bars.data());
        }
    }
    state.counters["bars"] = static_cast<double>(bars.size());
}
BENCHMARK(BM_LoadSevenDailySeriesFloorCopyBars)->Unit(benchmark::kMillisecond);

void BM_PaintSevenLines(benchmark::State& state)
{
    CEffectBenchPage* pPage = CEffectBenchPage::Get(state);
    if (pPage == nullptr)
        return;
    // RDW_UPDATENOW has the window paint before the call returns, which puts the paint inside the
    // timing; RDW_INVALIDATE alone would only mark the area for a later WM_PAINT.
    for (auto _ : state)
        pPage->m_pChart->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    pPage->CountChart(state);
}
BENCHMARK(BM_PaintSevenLines)->Unit(benchmark::kMillisecond);

// Each line's points across the window, its values on one scale.
std::vector<std::vector<POINT>> LinePoints(CEffectCompareWnd* pChart, const CRect& rc)
{
    pChart->BuildPercentSeries();
    std::vector<const std::deque<double>*> series {&pChart->GetMainPercents()};
    for (int i = 0; i < 6; ++i)
        series.push_back(&pChart->GetOtherPercents(i));
    // Starting both at 0 keeps the zero level on the scale: values from 2 to 8 are scaled over 0
    // to 8.
    double dMin = 0;
    double dMax = 0;
    for (const auto* pValues : series)
        for (double d : *pValues) {
            dMin = std::min(dMin, d);
            dMax = std::max(dMax, d);
        }
    // With no values, or nothing but zeros, the span would be 0 and the division below would fail;
    // 1.0 puts such points on the bottom edge.
    const double dSpan = dMax > dMin ? dMax - dMin : 1.0;
    std::vector<std::vector<POINT>> lines;
    for (const auto* pValues : series) {
        std::vector<POINT> points;
        const size_t n = pValues->size();
        // With a width of 700 and 7 points, x runs 0, 100, up to 600, one step short of the right
        // edge. With dMin -10, dMax 30 and a height of 400, the value 0 lies 100 pixels above the
        // bottom.
        for (size_t i = 0; i < n; ++i)
            points.push_back({rc.left + static_cast<LONG>(rc.Width() * i / std::max<size_t>(n, 1)),
                rc.bottom - static_cast<LONG>(rc.Height() * ((*pValues)[i] - dMin) / dSpan)});
        lines.push_back(std::move(points));
    }
    return lines;
}

void BM_PaintSevenLinesFloorPolylines(benchmark::State& state)
{
    CEffectBenchPage* pPage = CEffectBenchPage::Get(state);
    if (pPage == nullptr)
        return;
    CRect rc;
    pPage->m_pChart->GetClientRect(&rc);
    const std::vector<std::vector<POINT>> lines = LinePoints(pPage->m_pChart, rc);
    const COLORREF colors[] = {RGB(255, 255, 0), RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 128, 255), RGB(255, 0, 255),
        RGB(0, 255, 255), RGB(255, 128, 0)};
    CClientDC window(pPage->m_pChart);
    size_t nPoints = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < lines.size(); ++i) {
            CPen pen(PS_SOLID, 1, colors[i % 7]);
            CPen* pOldPen = window.SelectObject(&pen);
            ::Polyline(window.GetSafeHdc(), lines[i].data(), static_cast<int>(lines[i].size()));
            // GDI does not delete a pen still selected into a DC, so the old one goes back before
            // pen's destructor runs.
            window.SelectObject(pOldPen);
            nPoints += lines[i].size();
        }
    }
    // nPoints adds up over all iterations; the division gives the points of one pass.
    state.counters["points"] = static_cast<double>(nPoints) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PaintSevenLinesFloorPolylines)->Unit(benchmark::kMillisecond);

} // namespace
