// The best bid/ask ladder's repaint after a quote notice of its own symbol
// (kind 4: the limit memory compared, the window invalidated, then one whole
// paint into the pane's buffer) for 2330.TW in a wide window, against the
// floor of the quote board drawing the same five-level table with bars alone.
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickBestBuySellWnd.h"
#include "panes/tick/TickQuoteWnd.h"

#include "bench/panes/tick/TickBenchProgram.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

const int kWidth = 420;
const int kHeight = 160;

CTickBenchProgram& Program()
{
    static CTickBenchProgram* s_pProgram = new CTickBenchProgram;
    return *s_pProgram;
}

template <class TWnd>
TWnd* OpenOrSkip(benchmark::State& state)
{
    TWnd* pWnd = Program().m_bReady ? Program().OpenSubWindow<TWnd>("2330.TW", kWidth, kHeight) : nullptr;
    if (pWnd == nullptr)
        state.SkipWithError("the main window, the market or the window did not start");
    return pWnd;
}

void BM_LadderPaintAfterQuoteNotice(benchmark::State& state)
{
    CTickBestBuySellWnd* pLadder = OpenOrSkip<CTickBestBuySellWnd>(state);
    if (pLadder == nullptr)
        return;
    ZNSymbolNotify record;
    memset(&record, 0, sizeof(record));
    strncpy(record.m_szCode, "2330.TW", sizeof(record.m_szCode) - 1);
    for (auto _ : state) {
        pLadder->OnZNDataNotify(ZNS_SymbolChange, &record, FALSE);
        ::RedrawWindow(pLadder->GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    state.counters["values"] = static_cast<double>(pLadder->GetFieldAreas().size());
}
BENCHMARK(BM_LadderPaintAfterQuoteNotice)->Unit(benchmark::kMicrosecond);

// The floor: the board's table with bars over the same levels, measured once.
void BM_BoardLevelsWithBarFloor(benchmark::State& state)
{
    CTickQuoteWnd* pBoard = OpenOrSkip<CTickQuoteWnd>(state);
    if (pBoard == nullptr)
        return;
    CDC* pDC = pBoard->GetBufferDC(kWidth, kHeight, FALSE);
    const CRect rc(1, 1, kWidth - 1, kHeight - 1);
    pBoard->ResetLowerWidths();
    pBoard->CalcLevelColumnWidths(pDC);
    pBoard->CalcLevelBarWidths(pDC);
    int nGap = 5;
    const int nFixed = pBoard->FitLowerColumns(rc, &nGap);
    for (auto _ : state)
        pBoard->DrawLevelsWithBar(pDC, rc, nGap, nFixed, 6);
}
BENCHMARK(BM_BoardLevelsWithBarFloor)->Unit(benchmark::kMicrosecond);

} // namespace
