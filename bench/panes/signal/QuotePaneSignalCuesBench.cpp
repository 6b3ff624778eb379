// 1,000 signals of 60 symbols through a quote pane's cue manager that lists
// 50 of them (its worker's filtering, thresholds and cues), beside the
// signal pane's filter over the same batch.
#include "panes/quote/QuoteModeData.h"
#include "panes/signal/QuotePaneSignalDataMgr.h"
#include "panes/signal/SignalFilter.h"
#include "panes/signal/SignalModeData.h"

#include "bench/panes/signal/SignalBenchStandIns.h"

#include <benchmark/benchmark.h>

#include <set>
#include <string>

namespace {

// With 1,000 signals over 60 symbols, the first 40 symbols get 17 signals each and the other 20
// get 16. A batch therefore holds 40 x 17 + 10 x 16 = 840 signals of listed symbols and 160 of
// unlisted ones.
const int kSignals = 1000;
const int kSymbols = 60;
const int kListed = 50;
const int kNow = 10 * 3600;

CString Symbol(int n)
{
    return CString(std::to_string(1101 + n).c_str()) + ".TW";
}

// Sequence numbers run on from round to round (round 2 starts at 2000), so batches do not repeat
// them. Times do not advance: they stay between 35950 and 35999, 50 to 1 seconds before kNow.
SignalItemVectorPtr Batch(int nRound)
{
    auto pItems = std::make_shared<SignalItemVector>();
    for (int i = 0; i < kSignals; ++i) {
        auto pItem = std::make_shared<CSignalItem>();
        pItem->m_strAlertID = "AL000134.TW";
        pItem->m_strSymbol = Symbol(i % kSymbols);
        pItem->m_nMarket = 1;
        pItem->m_nKind = SIGNAL_KIND_VOLUME;
        pItem->m_nSeq = nRound * kSignals + i;
        pItem->m_nTime = kNow - 50 + i % 50;
        pItem->m_nTradeDate = 20260105;
        pItem->m_nPrice = 1000;
        pItem->m_nVolume = 5;
        pItems->push_back(pItem);
    }
    return pItems;
}

std::vector<CString> Listed()
{
    std::vector<CString> symbols;
    for (int i = 0; i < kListed; ++i)
        symbols.push_back(Symbol(i));
    return symbols;
}

void BM_QuotePaneCues1000(benchmark::State& state)
{
    CSignalCallBackDataAdapter adapter(SilentSignalProxy());
    CQuotePaneSignalDataMgr manager(&adapter, ListedStockLookup());
    // A fixed clock keeps the signals at the same age in every round, however long the run lasts.
    manager.SetClock([] { return kNow; });
    const std::vector<CString> symbols = Listed();
    const std::set<CString> listed(symbols.begin(), symbols.end());
    // The filter holds the set by reference, so the set must outlive the manager's use of it.
    manager.SetSymbolFilter([&listed](const CString& strSymbol) { return listed.count(strSymbol) != 0 ? TRUE : FALSE; });
    CQuoteModeData settings;
    settings.m_nShowMessageField = 1;
    settings.m_arrCheckedAlertID = {"AL000134.TW"};
    if (!manager.ApplyModeData(&settings)) {
        state.SkipWithError("the cue settings were refused");
        return;
    }
    int nRound = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SignalItemVectorPtr pItems = Batch(nRound++);
        state.ResumeTiming();
        manager.OnSignalData("AL000134.TW", pItems);
        // The wait is inside the timed part, so the time covers the handling of the batch and not
        // just its hand-over, and rounds do not pile up.
        manager.WaitIdle();
    }
    CString strText;
    // Symbol 0 is listed and has signals in every batch, so a missing cue marks the run as failed
    // instead of reporting a time for no work.
    if (!manager.GetCueText(Symbol(0), strText))
        state.SkipWithError("no cue was made");
    manager.Detach();
}
BENCHMARK(BM_QuotePaneCues1000)->Unit(benchmark::kMicrosecond);

void BM_Floor_SignalFilter1000(benchmark::State& state)
{
    CSignalFilter filter(ListedStockLookup());
    filter.SetSymbolFilter(Listed());
    CSignalModeData settings;
    settings.SetSymbolList(1);
    int nRound = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SignalItemVectorPtr pItems = Batch(nRound++);
        state.ResumeTiming();
        // Declared inside the loop, so each round filters into an empty vector. Its release, and
        // that of the batch's references, falls in the timed part.
        SignalItemVector passing;
        filter.FilterItems(settings, *pItems, passing);
        benchmark::DoNotOptimize(passing.data());
    }
}
BENCHMARK(BM_Floor_SignalFilter1000)->Unit(benchmark::kMicrosecond);

} // namespace
