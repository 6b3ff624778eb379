// The tick chart's indicator strip on a day of 20,000 ticks of list 2 (kind
// 13, three lines): the series read from scratch, against the floor of one
// pass reading fields 40, 42 and 97 of the same ticks; and one new tick
// read on (resumed) with the strip's range worked out, against the floor
// of the chart's second bars made for the same tick.
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickStatSeries.h"
#include "tests/panes/tick/TableTickChart.h"

#include "bench/PumpPending.h"
#include "bench/panes/tick/TickChartBenchHost.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

const int kDayTicks = 20000;
const int kDayMinutes = 270;
const int k0900 = 9 * 3600;

int TickTime(int i)
{
    return k0900 + 1 + static_cast<int>(static_cast<long long>(i) * (kDayMinutes * 60 - 2) / kDayTicks);
}

// 2330.TW's sessions and a list 2 of flat rows, the first m_nShown of them given.
class CDayKey : public CStockKey {
public:
    CDayKey()
    {
        BaseAttr attr = {};
        std::strcpy(attr.m_info.m_szCode, "2330.TW");
        attr.m_nSymbolType = 1;
        attr.m_nDecimals = 2;
        SetAttr(attr);
        for (int i = 0; i < kDayTicks; ++i)
            m_rows.push_back({TickTime(i), 1000 + i * 3, 900 + i * 2, 1500 + i * 4});
    }
    int GetTickCurrentIndex(int nList) const override { return nList == 2 ? m_nShown : 0; }
    int GetTickField(int nList, int nIndex, int nFieldID) const override
    {
        if (nList != 2 || nIndex < 0 || nIndex >= m_nShown)
            return MU_NOVALUE;
        const CRow& row = m_rows[static_cast<size_t>(nIndex)];
        switch (nFieldID) {
        case MU_FIELD_TIME: return row.nTime;
        case 40: return row.nBid;
        case 42: return row.nAsk;
        case 97: return row.nDeal;
        default: return MU_NOVALUE;
        }
    }

    int m_nShown = kDayTicks;

private:
    struct CRow {
        int nTime;
        int nBid;
        int nAsk;
        int nDeal;
    };
    std::vector<CRow> m_rows;
};

CDayKey& DayKey()
{
    static CDayKey key;
    return key;
}

void BM_Kind13FieldsFloor(benchmark::State& state)
{
    CDayKey& key = DayKey();
    key.m_nShown = kDayTicks;
    for (auto _ : state) {
        long long nSum = 0;
        for (int i = 0; i < kDayTicks; ++i)
            nSum += key.GetTickField(2, i, 40) + key.GetTickField(2, i, 42) + key.GetTickField(2, i, 97);
        benchmark::DoNotOptimize(nSum);
    }
    state.counters["ticks"] = kDayTicks;
}
BENCHMARK(BM_Kind13FieldsFloor);

void BM_Kind13FromScratch(benchmark::State& state)
{
    CDayKey& key = DayKey();
    key.m_nShown = kDayTicks;
    for (auto _ : state) {
        CTickStatSeries series(13, 3, FALSE, FALSE);
        benchmark::DoNotOptimize(series.Load(&key, 13));
    }
    state.counters["ticks"] = kDayTicks;
}
BENCHMARK(BM_Kind13FromScratch);

// A series that reads the day's key whatever key the chart passes.
class CDaySeries : public CTickStatSeries {
public:
    using CTickStatSeries::CTickStatSeries;
    BOOL Load(CStockKey*, int nKind) override { return CTickStatSeries::Load(&DayKey(), nKind); }
};

class CDayChart : public CTableTickChart {
    DECLARE_DYNCREATE(CDayChart)
public:
    CTickStatSeries* NewIndicatorSeries(int nInd, int nKind, BOOL bPercent, BOOL bTickMode) override
    {
        return new CDaySeries(nInd, nKind, bPercent, bTickMode);
    }
};

IMPLEMENT_DYNCREATE(CDayChart, CTableTickChart)

struct CStripFixture {
    CStripFixture()
    {
        if (!m_host.StartMarketWithPack("zul-tickstatseriesbench"))
            return;
        m_pChart = m_host.OpenPane<CDayChart>(RUNTIME_CLASS(CDayChart), 1280, 600);
        PumpPending();
        if (m_pChart == nullptr)
            return;
        m_pChart->UseOwnColors();
        const int nBase = m_host.m_pPane->GetStockKey()->GetField(MU_FIELD_REF);
        for (int i = 0; i < kDayTicks; ++i)
            m_pChart->AddTrade(TickTime(i), nBase + ((i * 37) % 21 - 10) * nBase / 200, 1 + i % 9);
        DayKey().m_nShown = kDayTicks - 1;
        m_host.m_pPane->m_data.SetShowInd(1);
        m_host.m_pPane->m_data.SetInd(13);
        m_pChart->ApplyIndicator();
        m_pChart->InitChartDrawSecs();
        PumpPending();
        m_bReady = m_pChart->GetIndicator() != nullptr;
    }

    static CStripFixture* Get(benchmark::State& state) { return GetChartFixture<CStripFixture>(state); }

    BOOL m_bReady = FALSE;
    CChartBenchHost m_host;
    CDayChart* m_pChart = nullptr;
};

// The day's last tick, arriving again and again: read on from the one before.
void BM_OneTickResumeAndRange(benchmark::State& state)
{
    CStripFixture* pFixture = CStripFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CDayChart* pChart = pFixture->m_pChart;
    CTickStatSeries* pSeries = pChart->GetIndicator();
    CDayKey& key = DayKey();
    key.m_nShown = kDayTicks;
    for (auto _ : state) {
        pSeries->SetProcessedCount(kDayTicks - 1);
        // As a trade's notice does: the strip resumes at the newest minute.
        pChart->AnchorIndicatorAtLastEntry();
        pSeries->Load(&key, 13);
        int nChanged = 0;
        benchmark::DoNotOptimize(pChart->CalcIndicatorRange(NULL, &nChanged));
    }
}
BENCHMARK(BM_OneTickResumeAndRange);

// The floor: the second bars of the same last tick.
void BM_OneTickDrawSecsFloor(benchmark::State& state)
{
    CStripFixture* pFixture = CStripFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CDayChart* pChart = pFixture->m_pChart;
    for (auto _ : state)
        benchmark::DoNotOptimize(pChart->CalcDrawSecs(kDayTicks - 1, kDayTicks));
}
BENCHMARK(BM_OneTickDrawSecsFloor);

} // namespace
