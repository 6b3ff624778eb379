// The Hong Kong module tick chart on a 0700.HK day of 30,000 trades with
// three benchmarks at 1280 x 600: its full paint against the tick chart's
// full repaint of the same day, and a trade's notice to its repaint
// rectangle against mapping the day's 30,000 times to columns once.
#include "charts/TabContainerWnd.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/module/TickChartHKModuleWnd.h"
#include "tests/panes/tick/TableTickChart.h"
#include "tests/panes/tick/module/TableKey.h"

#include "bench/PumpPending.h"
#include "bench/panes/tick/TickChartBenchHost.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

namespace {

const int kDayTrades = 30000;
const int kRef = 405000;
const int kWidth = 1280;
const int kHeight = 600;
const int kCaptions[] = {39068, 39069, 39051, 39058};
const char* const kBenchmarks[] = {"HSI.HK", "0005.HK", "0941.HK"};

struct CModuleFixture {
    CModuleFixture()
    {
        if (!m_host.StartMarketWithPack("zul-hkmodulebench"))
            return;
        m_pFloor = m_host.OpenPane<CTableTickChart>(RUNTIME_CLASS(CTableTickChart), kWidth, kHeight, "0700.HK");
        PumpPending();
        if (m_pFloor == nullptr)
            return;
        CChartBenchPane* pPane = m_host.m_pPane;
        CStockKey* pReal = pPane->GetStockKey();
        m_key = std::make_unique<CTableKey>(pReal);
        for (int f : {MU_FIELD_DATE, MU_FIELD_UNIT, MU_FIELD_MULTIPLIER})
            m_key->m_fields[f] = pReal->GetField(f);
        m_key->m_fields[MU_FIELD_REF] = kRef;
        FillHKDay(m_key.get(), kRef, kDayTrades);
        CTickModeData& data = pPane->m_data;
        data.SetShowAvgLine(0);
        data.SetYScale(1);
        data.SetVolumeScale(1);
        data.SetLineColor(2);
        CCheckSymbolList* pList = data.GetBenchmarkList(0);
        pList->RemoveAll();
        for (const char* pszSymbol : kBenchmarks)
            pList->Add(pszSymbol, TRUE);
        data.SetShowBenchmark(TRUE);
        pPane->ShowKey(m_key.get());

        // The tick chart draws the same day from its own table.
        m_pFloor->UseOwnColors();
        m_pFloor->m_trades.clear();
        m_pFloor->m_minutes.clear();
        for (const CTableRow& row : m_key->m_rows)
            m_pFloor->AddTrade(row.nTime, row.nPrice, row.nVolume);
        m_pFloor->MoveWindow(0, 0, kWidth, kHeight);
        m_pFloor->OnSymbolChange();
        m_pFloor->RecalcScales(NULL, m_key.get(), TRUE);

        CRuntimeClass* const classes[] = {nullptr, nullptr, RUNTIME_CLASS(CTickChartHKModuleWnd), nullptr};
        m_tabs.SetTabClasses(classes);
        m_tabs.SetTabCaptionIDs(kCaptions);
        m_tabs.SetInitialTab(2);
        m_tabs.SetOwnerPane(pPane);
        if (!m_tabs.CreateSubWnd(pPane, 60))
            return;
        m_tabs.MoveWindow(0, 0, kWidth + 2, kHeight + 2 + CTabContainerWnd::STRIP_HEIGHT);
        PumpPending();
        m_pChart = dynamic_cast<CTickChartHKModuleWnd*>(m_tabs.GetTabWnd(2));
        if (m_pChart == nullptr || m_pChart->GetBenchmarkKeys().GetSize() != 3)
            return;
        // The feed's first records of the benchmarks.
        for (INT_PTR i = 0; i < m_pChart->GetBenchmarkKeys().GetSize(); ++i)
            static_cast<CStockKey*>(m_pChart->GetBenchmarkKeys()[i])->LoadSnapshot();
        CRect rcPrice;
        CRect rcVolume;
        m_pChart->RecalcScales(&rcPrice, &rcVolume);
        m_pChart->RecalcVolumeScale(&rcVolume);
        m_pChart->Invalidate(FALSE);
        m_pChart->UpdateWindow();
        // The day's trade list has grown: the table's trades count as new.
        memset(&m_record, 0, sizeof(m_record));
        strcpy(m_record.m_szCode, "0700.HK");
        ZNSymbolNotify rebuilt = m_record;
        rebuilt.m_rebuilt.m_nList = 1;
        rebuilt.m_rebuilt.m_nFirst = kDayTrades;
        m_key->OnZNSDataNotify(6, &rebuilt);
        m_bReady = m_key->IsTickUpdated(1);
    }

    static CModuleFixture* Get(benchmark::State& state) { return GetChartFixture<CModuleFixture>(state); }

    BOOL m_bReady = FALSE;
    CChartBenchHost m_host;
    std::unique_ptr<CTableKey> m_key;
    CTableTickChart* m_pFloor = nullptr;
    CTabContainerWnd m_tabs;
    CTickChartHKModuleWnd* m_pChart = nullptr;
    ZNSymbolNotify m_record;
};

// A canvas of the chart's size.
struct CCanvas : CBenchCanvas {
    CCanvas() : CBenchCanvas(kWidth, kHeight) {}
};

// The floor: the tick chart's full repaint of the same day.
void BM_TickChartFullRepaintFloor(benchmark::State& state)
{
    CModuleFixture* pFixture = CModuleFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CCanvas canvas;
    for (auto _ : state) {
        pFixture->m_pFloor->GetRedrawAnchors().Reset();
        pFixture->m_pFloor->Print(&canvas.dc, 1);
    }
}
BENCHMARK(BM_TickChartFullRepaintFloor)->Unit(benchmark::kMillisecond);

// The module chart's paint of the whole window: snapshot, steps and blit.
void BM_ModuleFullPaint(benchmark::State& state)
{
    CModuleFixture* pFixture = CModuleFixture::Get(state);
    if (pFixture == nullptr)
        return;
    for (auto _ : state) {
        pFixture->m_pChart->Invalidate(FALSE);
        pFixture->m_pChart->UpdateWindow();
    }
}
BENCHMARK(BM_ModuleFullPaint)->Unit(benchmark::kMillisecond);

// The floor: every time of the day mapped to its column once.
void BM_TimeToXOverTheDayFloor(benchmark::State& state)
{
    CModuleFixture* pFixture = CModuleFixture::Get(state);
    if (pFixture == nullptr)
        return;
    const CTickTimeMap& map = pFixture->m_pChart->GetTimeMap();
    const CRect rc(60, 10, kWidth - 3, 380);
    CStockKey* pKey = pFixture->m_key.get();
    for (auto _ : state) {
        long long nSum = 0;
        for (int i = 0; i < kDayTrades; ++i)
            nSum += map.TimeToX(rc, CTickTimeMap::TickTime(pKey, i));
        benchmark::DoNotOptimize(nSum);
    }
}
BENCHMARK(BM_TimeToXOverTheDayFloor)->Unit(benchmark::kMicrosecond);

// A trade at the day's end through the chart's handling of its key's
// notice to the rectangle it repaints.
void BM_ModuleTradeToRepaintRect(benchmark::State& state)
{
    CModuleFixture* pFixture = CModuleFixture::Get(state);
    if (pFixture == nullptr)
        return;
    std::vector<CTableRow>& rows = pFixture->m_key->m_rows;
    const size_t nKept = rows.size();
    const CTableRow last = rows.back();
    int i = 0;
    for (auto _ : state) {
        rows.push_back({last.nTime, last.nPrice + (i++ % 3 - 1) * 200, 100});
        CRect rc;
        pFixture->m_pChart->OnMainKeyNotify(5, &pFixture->m_record, &rc);
        benchmark::DoNotOptimize(rc);
    }
    rows.resize(nKept);
}
BENCHMARK(BM_ModuleTradeToRepaintRect)->Unit(benchmark::kMicrosecond);

} // namespace
