// A daily data series of 3,000 records from a key: warm (the market's series
// kept) and cold (a new market each time), beside the market's daily bars of
// the same range, warm and cold.
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/simmarket/SimCalendar.h"

#include <benchmark/benchmark.h>

#include <new>

namespace {

const int kRecords = 3000;
const LONGLONG kNow = SimUtcMillis(20290322, 10 * 3600000LL);

// A new market at the clock and the key on it.
BOOL Connect(CStockKey& key)
{
    return ZNSimConnect(7, kNow) && key.Setup("2330.TW", 0, nullptr, "ZUL", 1, FALSE);
}

// Cold: the market made again, outside the timing.
void Reconnect(benchmark::State& state, CStockKey& key)
{
    state.PauseTiming();
    ZNFini();
    Connect(key);
    state.ResumeTiming();
}

// Series 2 (foreign net buying and holding, summed from the anchor) or 11
// (volume by side, a day at a time).
void BM_GetNewTADataOf3000Days(benchmark::State& state)
{
    const int nType = static_cast<int>(state.range(0));
    const bool bCold = state.range(1) != 0;
    CStockKey key;
    if (!Connect(key)) {
        state.SkipWithError("no market");
        return;
    }
    void* records = nullptr;
    int kind = 0;
    int n = key.GetNewTAData(nType, 8, "", -1, kRecords, &records, &kind, 1);
    ::operator delete(records);
    for (auto _ : state) {
        if (bCold)
            Reconnect(state, key);
        n = key.GetNewTAData(nType, 8, "", -1, kRecords, &records, &kind, 1);
        benchmark::DoNotOptimize(records);
        ::operator delete(records);
    }
    state.counters["records"] = n;
    ZNFini();
}

// The floor: the market's daily bars of the same days, from the key.
void BM_DailyBarsOf3000Days(benchmark::State& state)
{
    const bool bCold = state.range(0) != 0;
    CStockKey key;
    if (!Connect(key)) {
        state.SkipWithError("no market");
        return;
    }
    int count = 0;
    ::operator delete(key.GetNewKData(8, -1, 0, 0, kRecords, TRUE, TRUE, count));
    for (auto _ : state) {
        if (bCold)
            Reconnect(state, key);
        MUHistData* bars = key.GetNewKData(8, -1, 0, 0, kRecords, TRUE, TRUE, count);
        benchmark::DoNotOptimize(bars);
        ::operator delete(bars);
    }
    state.counters["bars"] = count;
    ZNFini();
}

} // namespace

BENCHMARK(BM_GetNewTADataOf3000Days)
    ->Args({2, 0})
    ->Args({2, 1})
    ->Args({11, 0})
    ->Args({11, 1})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DailyBarsOf3000Days)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
