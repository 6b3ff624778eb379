// A daily chart's window from a warm key: 1,000 days of 2330.TW with the
// clock at 22 March 2029 (some 5,000 days of history), against copying the
// same bytes into a new block; and what the first read of them costs.
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/simmarket/SimCalendar.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {

const int kDays = 1000;

class CDailyKey {
public:
    CDailyKey()
    {
        m_bReady = ZNSimConnect(7, SimUtcMillis(20290322, 10 * 3600000LL)) && m_key.Setup("2330.TW", 0, nullptr, "ZUL", 1, FALSE);
    }
    ~CDailyKey() { ZNFini(); }

    BOOL IsReady() const { return m_bReady; }
    CStockKey& Key() { return m_key; }

private:
    BOOL m_bReady = FALSE;
    CStockKey m_key;
};

void BM_GetNewKDataOf1000Days(benchmark::State& state)
{
    CDailyKey daily;
    CStockKey& key = daily.Key();
    if (!daily.IsReady() || key.GetHistDataCount(8) < 5 * kDays) {
        state.SkipWithError("no history");
        return;
    }
    // Anchored in the middle of the history, backward or forward, the anchor included.
    int count = 0;
    MUHistData* middle = key.GetNewKData(8, -1, 0, 0, 2500, TRUE, TRUE, count);
    const int anchor = middle[0].lDate;
    ::operator delete(middle);
    const BOOL backward = state.range(0) != 0;
    for (auto _ : state) {
        MUHistData* bars = key.GetNewKData(8, anchor, 0, 0, kDays, backward, TRUE, count);
        benchmark::DoNotOptimize(bars);
        ::operator delete(bars);
    }
    state.counters["bars"] = count;
}

// The floor: a new block of the same 1,000 bars copied from where they are kept.
void BM_CopyOf1000Bars(benchmark::State& state)
{
    std::vector<MUHistData> kept(5 * kDays);
    memset(kept.data(), 1, kept.size() * sizeof(MUHistData));
    for (auto _ : state) {
        void* block = ::operator new(kDays * sizeof(MUHistData));
        memcpy(block, kept.data() + 2 * kDays, kDays * sizeof(MUHistData));
        benchmark::DoNotOptimize(block);
        ::operator delete(block);
    }
}

// The first window after a day start: the newest 1,000 days read from the feed.
void BM_FirstReadOf1000Days(benchmark::State& state)
{
    CDailyKey daily;
    CStockKey& key = daily.Key();
    if (!daily.IsReady()) {
        state.SkipWithError("no market");
        return;
    }
    int count = 0;
    for (auto _ : state) {
        key.RemoveHistDataType(8);
        MUHistData* bars = key.GetNewKData(8, -1, 0, 0, kDays, TRUE, TRUE, count);
        benchmark::DoNotOptimize(bars);
        ::operator delete(bars);
    }
    state.counters["bars"] = count;
}

BENCHMARK(BM_GetNewKDataOf1000Days)->Arg(1)->Arg(0);
BENCHMARK(BM_CopyOf1000Bars);
BENCHMARK(BM_FirstReadOf1000Days)->Unit(benchmark::kMillisecond);

} // namespace
