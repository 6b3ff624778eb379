// A pool's share of each quote notification, on the simulated market: a
// record of a code the pool does not hold, and a trade record of a pooled key.
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "outside/muStock/muStock.h"
#include "outside/simmarket/SimCalendar.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

const char* const kCodes[] = {"2330.TW", "2317.TW", "2454.TW", "0050.TW", "TSE.TW", "2603.TW", "2881.TW", "0700.HK"};

class CConnected {
public:
    CConnected() { m_bOk = ZNSimConnect(7, SimUtcMillis(20240614, 10 * 3600000LL)); }
    ~CConnected() { ZNFini(); }
    BOOL m_bOk = FALSE;
};

ZNSymbolNotify TradeRecord(LPCSTR code, int ticks)
{
    ZNSymbolNotify record;
    memset(&record, 0, sizeof(record));
    strncpy(record.m_szCode, code, 19);
    for (int& value : record.m_nValues)
        value = ZN_NOVALUE;
    record.m_dwMask = ZNFieldBit(ZNF_PRICE) | ZNFieldBit(ZNF_VOLUME) | ZNFieldBit(ZNF_TOTALVOLUME) |
        ZNFieldBit(ZNF_TICKCOUNT) | ZNFieldBit(ZNF_TIME);
    record.m_nValues[ZNF_PRICE] = 100500;
    record.m_nValues[ZNF_VOLUME] = 3;
    record.m_nValues[ZNF_TOTALVOLUME] = 99999;
    record.m_nValues[ZNF_TIME] = 100000;
    // One more trade than the key holds: the key asks the server for it.
    record.m_nValues[ZNF_TICKCOUNT] = ticks + 1;
    record.m_nFirstTick = ticks;
    ZNAddList(record, ZN_TICKLIST_TRADES);
    ZNAddList(record, ZN_TICKLIST_MINUTES);
    return record;
}

void BM_DoZNSDataNotifyOfACodeOutsideThePool(benchmark::State& state)
{
    CConnected market;
    CStockkeyPoolMgr pool(0);
    pool.Init("Bench");
    for (const char* code : kCodes)
        pool.AddPoolStockKey(code, 0, 1, 1);
    if (!market.m_bOk || pool.GetPoolStockKey("2330.TW") == nullptr) {
        state.SkipWithError("no pool on the market");
        return;
    }
    ZNSymbolNotify record = TradeRecord("2882.TW", 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(&record);
        benchmark::DoNotOptimize(pool.DoZNSDataNotify(ZNS_SymbolTick, &record));
    }
}

// The floor: finding a code among the pool's in a set, as any pool must.
void BM_FindCodeInASet(benchmark::State& state)
{
    std::set<std::string, std::less<>> codes(std::begin(kCodes), std::end(kCodes));
    const char text[20] = "2882.TW";
    for (auto _ : state) {
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(codes.find(std::string_view(text, strnlen(text, 19))) != codes.end());
    }
}

void BM_TradeRecordAppliedToAPooledKey(benchmark::State& state)
{
    CConnected market;
    CStockkeyPoolMgr pool(0);
    pool.Init("Bench");
    pool.AddPoolStockKey("2330.TW", 0, 1, 1);
    CStockKey* key = pool.GetPoolStockKey("2330.TW");
    if (!market.m_bOk || key == nullptr) {
        state.SkipWithError("no pool on the market");
        return;
    }
    ZNSymbolNotify record = TradeRecord("2330.TW", key->GetTickCount());
    for (auto _ : state) {
        benchmark::DoNotOptimize(pool.DoZNSDataNotify(ZNS_SymbolTick, &record));
        muStockZNSDataNotify(nullptr, ZNS_SymbolTick, reinterpret_cast<LPARAM>(&record));
    }
}

void BM_GetField(benchmark::State& state)
{
    CConnected market;
    CStockKey key;
    if (!market.m_bOk || !key.Setup("2330.TW", 0, nullptr, "", 1, FALSE) || !key.LoadSnapshot()) {
        state.SkipWithError("no key on the market");
        return;
    }
    int field = MU_FIELD_LAST;
    for (auto _ : state) {
        benchmark::DoNotOptimize(field);
        benchmark::DoNotOptimize(key.GetField(field));
    }
}

// The floor of GetField: one bounds-checked read of a vector.
void BM_ReadVectorElement(benchmark::State& state)
{
    std::vector<int> fields(MU_FIELD_MAX + 1, 7);
    int field = MU_FIELD_LAST;
    for (auto _ : state) {
        benchmark::DoNotOptimize(field);
        benchmark::DoNotOptimize(field >= 1 && field <= MU_FIELD_MAX ? fields[static_cast<size_t>(field)] : 0);
    }
}

BENCHMARK(BM_DoZNSDataNotifyOfACodeOutsideThePool);
BENCHMARK(BM_FindCodeInASet);
BENCHMARK(BM_TradeRecordAppliedToAPooledKey);
BENCHMARK(BM_GetField);
BENCHMARK(BM_ReadVectorElement);

} // namespace
