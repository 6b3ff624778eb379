// A stock key handed a quote record of another code, as every key of a list
// is for each notification: the cost of saying "not mine".
#include "outside/muStock/StockKey.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

void BM_OnZNSDataNotifyOfAnotherCode(benchmark::State& state)
{
    BaseAttr attr;
    memset(&attr, 0, sizeof(attr));
    strcpy(attr.m_info.m_szCode, "2330.TW");
    attr.m_info.m_nExchID = ZN_EXCH_TWSE;
    attr.m_nSymbolType = ZN_SYMTYPE_STOCK;
    attr.m_nDecimals = 2;
    CStockKey key;
    if (!key.Setup("2330.TW", 0, &attr, "ZUL", 1, FALSE)) {
        state.SkipWithError("the key was not set up");
        return;
    }
    ZNSymbolNotify record;
    memset(&record, 0, sizeof(record));
    // Same length and prefix: the comparison runs to the last differing byte.
    strcpy(record.m_szCode, "2331.TW");
    ZNAddList(record, ZN_TICKLIST_TRADES);
    for (auto _ : state) {
        benchmark::DoNotOptimize(&record);
        benchmark::DoNotOptimize(key.OnZNSDataNotify(ZNS_SymbolTick, &record));
    }
}

// The floor: comparing the two codes and nothing else.
void BM_CompareCodes(benchmark::State& state)
{
    char own[20] = "2330.TW";
    char other[20] = "2331.TW";
    for (auto _ : state) {
        benchmark::DoNotOptimize(own);
        benchmark::DoNotOptimize(other);
        benchmark::DoNotOptimize(strncmp(own, other, sizeof(own)));
    }
}

BENCHMARK(BM_OnZNSDataNotifyOfAnotherCode);
BENCHMARK(BM_CompareCodes);

} // namespace
