// The past-day chart at 800 x 600 taking in an earlier day of about 5,000
// deals as the data layer answers it: the key's store filled from the quote
// server, the chart rebuilt on it and its first paint through the window.
// Its floor: the live chart's first paint of the same deals in the same run.
// The simulated market trades 2330.TW three times as busily as it ships, so
// that a day holds about 5,000 deals.
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/HistTickChartWnd.h"
#include "platform/kernel/AppPaths.h"
#include "tests/panes/tick/TableTickChart.h"

#include "bench/PumpPending.h"
#include "bench/panes/tick/TickChartBenchHost.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

const int kWidth = 800;
const int kHeight = 600;
// The market's day before its 14 June 2024.
const int kPastDay = 20240613;
const char kSymbol[] = "2330.TW";
const char kShippedActivity[] = "\"activity\": 6";
const char kBusyActivity[] = "\"activity\": 18.5";

// The past-day chart in the shipped colours, its paints counted.
class CBenchHistChart : public CHistTickChartWnd {
    DECLARE_DYNCREATE(CBenchHistChart)
public:
    void UseOwnColors()
    {
        m_colors.SelectStyle(0);
        m_pColorSet = &m_colors;
    }
    void DrawContent(CDC* pDC) override
    {
        ++m_nPaints;
        CHistTickChartWnd::DrawContent(pDC);
    }
    CChartColorSet m_colors;
    int m_nPaints = 0;
};

IMPLEMENT_DYNCREATE(CBenchHistChart, CHistTickChartWnd)

// The shipped universe with the symbol's line made busier, where the market
// looks first: the program's own folder.
BOOL WriteBusyUniverse()
{
    std::ifstream in(ZulFindInstallFile("simmarket/universe.json"));
    std::stringstream text;
    text << in.rdbuf();
    std::string universe = text.str();
    const size_t nLine = universe.find(std::string("\"code\": \"") + kSymbol + "\"");
    const size_t nEnd = universe.find('\n', nLine);
    const size_t nAt = universe.find(kShippedActivity, nLine);
    if (nLine == std::string::npos || nAt == std::string::npos || nAt > nEnd)
        return FALSE;
    universe.replace(nAt, strlen(kShippedActivity), kBusyActivity);
    const std::string folder = ZulWritableRoot() + "/simmarket";
    std::filesystem::create_directories(folder);
    std::ofstream out(folder + "/universe.json");
    out << universe;
    return out.good();
}

struct CHistFixture {
    CHistFixture()
    {
        if (!m_hist.StartMarketWithPack("zul-histtickchartbench", WriteBusyUniverse))
            return;
        m_pHist = m_hist.OpenPane<CBenchHistChart>(RUNTIME_CLASS(CBenchHistChart), kWidth, kHeight, kSymbol);
        m_pLive = m_live.OpenPane<CTableTickChart>(RUNTIME_CLASS(CTableTickChart), kWidth, kHeight, kSymbol);
        PumpPending();
        if (m_pHist == nullptr || m_pLive == nullptr || m_pHist->GetDate() != kPastDay)
            return;
        m_pHist->UseOwnColors();
        m_pLive->UseOwnColors();
        m_pKey = m_hist.m_pPane->GetStockKey();
        memset(&m_record, 0, sizeof(m_record));
        strcpy(m_record.m_szCode, kSymbol);
        m_record.m_histDay.m_nType = 1;
        m_record.m_histDay.m_nDate = kPastDay;
        // The day once, for the live chart's copy of its deals. The bench's
        // hub is not fed: the record the server would post is handed over here.
        if (!m_pKey->AddHistDailyDataRequest(1, kPastDay))
            return;
        m_pKey->OnZNSDataNotify(ZNS_HistDailyChange, &m_record);
        m_nDeals = m_pKey->GetHistDailyTickCurrentIndex(1);
        if (m_nDeals <= 0)
            return;
        for (int i = 0; i < m_nDeals; ++i) {
            m_pLive->AddTrade(m_pKey->GetHistDailyTickField(1, i, MU_FIELD_TIME),
                m_pKey->GetHistDailyTickField(1, i, MU_FIELD_LAST), m_pKey->GetHistDailyTickField(1, i, MU_FIELD_TICKVOL));
        }
        m_pLive->m_quote[MU_FIELD_REF] = m_pKey->GetHistDailyField(MU_FIELD_REF);
        m_pLive->OnSymbolChange();
        PumpPending();
        m_bReady = TRUE;
    }

    static CHistFixture* Get(benchmark::State& state) { return GetChartFixture<CHistFixture>(state); }

    BOOL m_bReady = FALSE;
    CChartBenchHost m_hist;
    CChartBenchHost m_live;
    CBenchHistChart* m_pHist = nullptr;
    CTableTickChart* m_pLive = nullptr;
    CStockKey* m_pKey = nullptr;
    ZNSymbolNotify m_record;
    int m_nDeals = 0;
};

// The day's answer arriving: the key takes the day, the chart is rebuilt on it and paints.
void BM_PastDayLoadAndFirstPaint(benchmark::State& state)
{
    CHistFixture* pFixture = CHistFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CBenchHistChart* pChart = pFixture->m_pHist;
    CStockKey* pKey = pFixture->m_pKey;
    const int nPaints = pChart->m_nPaints;
    for (auto _ : state) {
        state.PauseTiming();
        pKey->ClearHistDailyData();
        pKey->AddHistDailyDataRequest(1, kPastDay);
        state.ResumeTiming();
        pKey->OnZNSDataNotify(ZNS_HistDailyChange, &pFixture->m_record);
        pChart->OnZNDataNotify(ZNS_HistDailyChange, &pFixture->m_record, TRUE);
        pChart->Invalidate(FALSE);
        pChart->UpdateWindow();
    }
    if (pKey->GetHistDailyTickCurrentIndex(1) != pFixture->m_nDeals)
        state.SkipWithError("the day was not loaded");
    state.counters["deals"] = pFixture->m_nDeals;
    state.counters["paints"] = benchmark::Counter(pChart->m_nPaints - nPaints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PastDayLoadAndFirstPaint)->Unit(benchmark::kMillisecond);

// The floor: the live chart holding the same deals, its scales made anew and painted.
void BM_LiveChartFirstPaintFloor(benchmark::State& state)
{
    CHistFixture* pFixture = CHistFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CTableTickChart* pChart = pFixture->m_pLive;
    CStockKey* pKey = pFixture->m_live.m_pPane->GetStockKey();
    const int nPaints = pChart->m_nPaints;
    for (auto _ : state) {
        pChart->GetRedrawAnchors().Reset();
        pChart->RecalcScales(NULL, pKey, TRUE);
        pChart->Invalidate(FALSE);
        pChart->UpdateWindow();
    }
    state.counters["deals"] = static_cast<double>(pChart->m_trades.size());
    state.counters["paints"] = benchmark::Counter(pChart->m_nPaints - nPaints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LiveChartFirstPaintFloor)->Unit(benchmark::kMillisecond);

} // namespace
