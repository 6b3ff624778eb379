// The odd-lot board of 2330.TW drawn whole at 360 x 420, its book wide with
// volume bars, against the floor of the quote board of the same stock
// (display type 4) drawn whole at 340 x 320 in the same run.
#include "panes/tick/TickOddQuoteWnd.h"
#include "panes/tick/TickQuoteWnd.h"

#include "tests/panes/tick/BoardTestPane.h"

#include "bench/panes/tick/TickBenchProgram.h"

#include <benchmark/benchmark.h>

namespace {

CTickBenchProgram& Program()
{
    static CTickBenchProgram* s_pProgram = new CTickBenchProgram;
    return *s_pProgram;
}

template <class TWnd> TWnd* OpenOrSkip(benchmark::State& state, int cx, int cy)
{
    if (!Program().m_bReady) {
        state.SkipWithError("the main window or the market did not start");
        return nullptr;
    }
    TWnd* pWnd = Program().OpenSubWindow<TWnd>("2330.TW", cx, cy);
    if (pWnd == nullptr)
        state.SkipWithError("the board was not made");
    return pWnd;
}

void BM_OddBoardDrawAll(benchmark::State& state)
{
    CTickOddQuoteWnd* pBoard = OpenOrSkip<CTickOddQuoteWnd>(state, 360, 420);
    if (pBoard == nullptr)
        return;
    CDC* pDC = pBoard->GetBufferDC(360, 420, FALSE);
    for (auto _ : state)
        pBoard->DrawAll(pDC);
    state.counters["cells"] = static_cast<double>(pBoard->GetHotRegions().size()) / state.iterations();
}
BENCHMARK(BM_OddBoardDrawAll)->Unit(benchmark::kMicrosecond);

void BM_StockBoardDrawAllFloor(benchmark::State& state)
{
    CTickQuoteWnd* pBoard = OpenOrSkip<CTickQuoteWnd>(state, 340, 320);
    if (pBoard == nullptr)
        return;
    CDC* pDC = pBoard->GetBufferDC(340, 320, FALSE);
    for (auto _ : state)
        pBoard->DrawAll(pDC, CRect(1, 1, 339, 319), CRect(0, 0, 340, 320));
}
BENCHMARK(BM_StockBoardDrawAllFloor)->Unit(benchmark::kMicrosecond);

} // namespace
