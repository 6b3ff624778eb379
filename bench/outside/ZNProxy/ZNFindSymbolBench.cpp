// One keystroke's search of the symbol box: ZNFindSymbol2 of two characters
// over one exchange with the box's limit of 51, and ZNFindSymbol over every
// exchange without a limit. The floor is ZNGetSymbolInfos of one code: the
// same lock, look-up and hand-out without the scan.
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/simmarket/SimCalendar.h"

#include <benchmark/benchmark.h>

namespace {

const char* const kTexts[] = {"23", "TX", "台積"};

BOOL Connect(benchmark::State& state)
{
    if (!ZNSimConnect(7, SimUtcMillis(20240614, 10 * 3600000LL))) {
        state.SkipWithError("the quote library did not start");
        return FALSE;
    }
    return TRUE;
}

// Each iteration one search of kTexts[range(0)]; the records are freed.
template <class Search>
void RunSearch(benchmark::State& state, Search search)
{
    if (!Connect(state))
        return;
    const char* text = kTexts[state.range(0)];
    int found = 0;
    for (auto _ : state) {
        char* records = nullptr;
        int count = 0;
        search(text, &records, &count);
        found = count;
        ZNFreeBuffer(records);
    }
    state.counters["found"] = found;
    state.SetLabel(text);
    ZNFini();
}

void BM_FindSymbol2TwoCharacters(benchmark::State& state)
{
    // "TX" is a futures and options code: the futures exchange.
    const char* exch = state.range(0) == 1 ? "3" : "1";
    RunSearch(state, [&](const char* text, char** records, int* count) {
        ZNFindSymbol2(text, exch, records, count, nullptr, FALSE, 51);
    });
}
BENCHMARK(BM_FindSymbol2TwoCharacters)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_FindSymbolEveryExchange(benchmark::State& state)
{
    RunSearch(state, [](const char* text, char** records, int* count) {
        ZNFindSymbol(text, records, count, nullptr, FALSE, 0);
    });
}
BENCHMARK(BM_FindSymbolEveryExchange)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_FloorOneSymbolInfo(benchmark::State& state)
{
    if (!Connect(state))
        return;
    for (auto _ : state) {
        char* records = nullptr;
        int count = 0;
        ZNGetSymbolInfos("2330.TW", &records, &count);
        ZNFreeBuffer(records);
    }
    ZNFini();
}
BENCHMARK(BM_FloorOneSymbolInfo)->Unit(benchmark::kMicrosecond);

} // namespace
