// The tick chart engine's hot paths: one new trade folded into the buckets,
// the worker folding a 300,000-trade day, a time mapped to x and the nearest
// trade looked up over 300,000 trades; against the floor of one virtual
// accessor call.
#include "outside/muStock/StockKey.h"
#include "tests/panes/tick/InjectedTrades.h"

#include "bench/panes/tick/TickChartBenchHost.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

const int kDayTicks = 300000;
const int k0900 = 9 * 3600;
const int kDaySeconds = 4 * 3600 + 1800;

// A chart whose trades are a table, for the main-thread paths.
class CBenchTickChart : public CTickChartWnd {
    DECLARE_DYNCREATE(CBenchTickChart)
public:
    struct CTick {
        int nTime;
        int nPrice;
        int nVolume;
    };
    int GetTickCurrentIndex(CStockKey* pKey, int nTickKind) override
    {
        // With m_bOwnTicks set, the table answers for kind 1 and other kinds count 0; cleared, the
        // call goes to the real key through the base class.
        if (!m_bOwnTicks)
            return CTickChartWnd::GetTickCurrentIndex(pKey, nTickKind);
        return pKey != NULL && nTickKind == 1 ? static_cast<int>(m_ticks.size()) : 0;
    }
    int GetTickField(CStockKey* pKey, int nTickKind, int nIndex, int nFieldID) override
    {
        if (!m_bOwnTicks)
            return CTickChartWnd::GetTickField(pKey, nTickKind, nIndex, nFieldID);
        // Of the arguments, the key and the kind are not checked here. Index 300000 in a table of
        // 300,000 trades gives MU_NOVALUE, as does a field other than 47 (time), 48 (price) or 51
        // (volume).
        if (nIndex < 0 || nIndex >= static_cast<int>(m_ticks.size()))
            return MU_NOVALUE;
        const CTick& t = m_ticks[static_cast<size_t>(nIndex)];
        return nFieldID == 47 ? t.nTime : nFieldID == 48 ? t.nPrice : nFieldID == 51 ? t.nVolume : MU_NOVALUE;
    }
    int GetMaxMonitorWidth() override { return 1920; }

    std::vector<CTick> m_ticks;
    // The benchmarks share one chart through the fixture, so one that clears this has to set it
    // again before it returns.
    BOOL m_bOwnTicks = TRUE;
};

IMPLEMENT_DYNCREATE(CBenchTickChart, CTickChartWnd)

struct CChartFixture {
    CChartFixture()
    {
        // An early return leaves m_bReady FALSE, and GetChartFixture then skips the benchmark
        // instead of handing out a half-built chart.
        if (!m_host.StartMarket("zul-tickchartbench"))
            return;
        m_pChart = m_host.OpenPane<CBenchTickChart>(RUNTIME_CLASS(CBenchTickChart), 1000, 600);
        if (m_pChart == nullptr)
            return;
        m_pChart->SetSessions({{k0900, k0900 + kDaySeconds}});
        // Times rise from 32401 to 48598, about 18 trades a second, which leaves the session's
        // last second free for BM_CalcDrawSecsOneTick. The product needs long long: 299999 * 16198
        // is 4,859,383,802, past a 32-bit int.
        for (int i = 0; i < kDayTicks; ++i)
            m_pChart->m_ticks.push_back({k0900 + 1 + static_cast<int>(static_cast<long long>(i) * (kDaySeconds - 2) / kDayTicks),
                5000 + (i * 37) % 200, 1 + i % 9});
        m_bReady = GrowKeysDay();
    }

    // The key's day grows past 300,000 trades after the market's 10:00, for
    // the worker, which reads its own copy of the key.
    BOOL GrowKeysDay()
    {
        return InjectTrades(m_host.m_pPane->GetStockKey(), "2330.TW", kDayTicks, 40) > kDayTicks;
    }

    static CChartFixture* Get(benchmark::State& state) { return GetChartFixture<CChartFixture>(state); }

    BOOL m_bReady = FALSE;
    CChartBenchHost m_host;
    CBenchTickChart* m_pChart = nullptr;
};

void BM_AccessorFloor(benchmark::State& state)
{
    CChartFixture* pFixture = CChartFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CStockKey* pKey = pFixture->m_host.m_pPane->GetStockKey();
    int i = 0;
    // The mask keeps the index within 0 to 65535, inside the table, so each call goes all the way
    // to a price.
    for (auto _ : state)
        benchmark::DoNotOptimize(pFixture->m_pChart->GetTickField(pKey, 1, (i++) & 0xFFFF, 48));
}
BENCHMARK(BM_AccessorFloor);

// A new trade at the day's last second, folded into the last bucket.
void BM_CalcDrawSecsOneTick(benchmark::State& state)
{
    CChartFixture* pFixture = CChartFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CBenchTickChart* pChart = pFixture->m_pChart;
    // The loop appends a trade per pass; this copy is swapped back at the end so that later runs
    // and benchmarks find 300,000 trades again.
    std::vector<CBenchTickChart::CTick> day = pChart->m_ticks;
    pChart->InitChartDrawSecs();
    // The day is folded before timing starts, so a pass adds just its own trade: the first is
    // CalcDrawSecs(300000, 300001).
    pChart->CalcDrawSecs(1, kDayTicks);
    int i = 0;
    for (auto _ : state) {
        pChart->m_ticks.push_back({k0900 + kDaySeconds - 1, 5000 + (i++ % 7), 1});
        const int n = static_cast<int>(pChart->m_ticks.size());
        benchmark::DoNotOptimize(pChart->CalcDrawSecs(n - 1, n));
    }
    pChart->m_ticks.swap(day);
}
BENCHMARK(BM_CalcDrawSecsOneTick);

void BM_TimeToX(benchmark::State& state)
{
    CChartFixture* pFixture = CChartFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CBenchTickChart* pChart = pFixture->m_pChart;
    int t = k0900;
    for (auto _ : state) {
        benchmark::DoNotOptimize(pChart->TimeToX(20, 10, 980, 500, t, FALSE));
        // Seven-second steps sweep the session; the last lands on 48605, five seconds past its
        // end, before t returns to 32400.
        t = t < k0900 + kDaySeconds ? t + 7 : k0900;
    }
}
BENCHMARK(BM_TimeToX);

void BM_FindNearestTickAtX(benchmark::State& state)
{
    CChartFixture* pFixture = CChartFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CBenchTickChart* pChart = pFixture->m_pChart;
    CStockKey* pKey = pFixture->m_host.m_pPane->GetStockKey();
    int x = 21;
    for (auto _ : state) {
        int nIndex = -1;
        benchmark::DoNotOptimize(pChart->FindNearestTickAtX(pKey, 20, 10, 980, 500, x, &nIndex));
        // x visits 74 columns from 21 to 970 in steps of 13, so the lookups are spread out rather
        // than repeated at one spot.
        x = x < 970 ? x + 13 : 21;
    }
    state.counters["ticks"] = kDayTicks;
}
BENCHMARK(BM_FindNearestTickAtX);

// After one new trade: a time-based chart of 270 minutes with volume shown.
void BM_RecalcScalesAfterOneTick(benchmark::State& state)
{
    CChartFixture* pFixture = CChartFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CBenchTickChart* pChart = pFixture->m_pChart;
    CStockKey* pKey = pFixture->m_host.m_pPane->GetStockKey();
    // Until this is set again below, the chart reads the pane's key, grown by GrowKeysDay, and not
    // the table.
    pChart->m_bOwnTicks = FALSE;
    pChart->SetVolumeMode(1);
    CRect rc;
    pChart->CalcUpdateRect(&rc);
    for (auto _ : state)
        benchmark::DoNotOptimize(pChart->RecalcScales(NULL, pKey, TRUE));
    pChart->m_bOwnTicks = TRUE;
    state.counters["minutes"] = pKey->GetTickCurrentIndex(50);
}
BENCHMARK(BM_RecalcScalesAfterOneTick);

void BM_CalcUpdateRect(benchmark::State& state)
{
    CChartFixture* pFixture = CChartFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CBenchTickChart* pChart = pFixture->m_pChart;
    pChart->m_bOwnTicks = FALSE;
    CRect rc;
    for (auto _ : state)
        benchmark::DoNotOptimize(pChart->CalcUpdateRect(&rc));
    pChart->m_bOwnTicks = TRUE;
}
BENCHMARK(BM_CalcUpdateRect);

// The worker's loop over a day in its parameter block, on this thread.
void BM_WorkerFoldsADay(benchmark::State& state)
{
    CChartFixture* pFixture = CChartFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CBenchTickChart* pChart = pFixture->m_pChart;
    CDrawSecsThreadData data;
    data.m_pKey->fnDupCopy(pFixture->m_host.m_pPane->GetStockKey());
    data.m_nMergeSecs = 5;
    // 16200 / 5 gives 3240 points for the one session, whose start and end sit at the same index
    // of the two arrays.
    data.m_nPoints = kDaySeconds / 5;
    data.m_nSymbolType = 1;
    data.m_arrStart.Add(k0900);
    data.m_arrEnd.Add(k0900 + kDaySeconds);
    data.m_nTickCount = data.m_pKey->GetTickCurrentIndex(1);
    for (auto _ : state) {
        // The reset stays off the clock, yet has to run before each pass, or a pass would fold the
        // day on top of the previous one.
        state.PauseTiming();
        pChart->InitChartDrawSecs();
        state.ResumeTiming();
        pChart->DoThreadProc(&data);
    }
    state.counters["ticks"] = data.m_nTickCount;
}
BENCHMARK(BM_WorkerFoldsADay)->Unit(benchmark::kMillisecond);

} // namespace
