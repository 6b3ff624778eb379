// The three-line-break chart over the simulated market, 2330.TW in a
// 1280 x 800 pane with six-pixel blocks: a tick through the blocks beside
// the K-line chart's tick in a pane of the same size, a full paint beside
// 200 blocks filled and framed straight through a DC, and 200 more minute
// bars of history on the window's own load (3,000 or more, as its three
// screens of blocks need) beside the key's copy of those bars.
#include "base/AppPaths.h"
#include "base/ColorSet.h"
#include "charts/KChartPaneWnd.h"
#include "charts/TAChartWnd.h"
#include "charts/TATLBObj.h"
#include "charts/TLBChartWnd.h"
#include "charts/settings/KChartModeData.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"

#include "bench/charts/KChartBenchPane.h"
#include "bench/SimMarketHub.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int kHistory = 3000;
constexpr int kBlocks = 200;

struct CPaneFixture {
    CPaneFixture()
    {
        char folder[] = "/tmp/zul-tlbchartbench-XXXXXX";
        if (!m_host.Start(folder))
            return;
        m_pKLine = OpenPane<CTAChartWnd>(FREQ_DAY, FALSE);
        m_pDaily = OpenPane<CTLBChartWnd>(FREQ_DAY, TRUE);
        m_pMinute = OpenPane<CTLBChartWnd>(FREQ_MIN1, TRUE);
        m_bReady = m_pKLine != nullptr && m_pDaily != nullptr && m_pMinute != nullptr
            && m_pKLine->GetTAObj()->GetBarCount() > 0 && m_pDaily->GetTLBObj()->GetLineCount() > 0;
    }
    static CPaneFixture* Get(benchmark::State& state)
    {
        // Kept to the end of the process: the window system is gone before
        // static destructors would run.
        static CPaneFixture* pFixture = new CPaneFixture;
        if (pFixture->m_bReady)
            return pFixture;
        state.SkipWithError("the panes did not start");
        return nullptr;
    }
    template <class Chart> Chart* OpenPane(int nFreq, BOOL bBlocks)
    {
        return OpenBenchChart<Chart>(&m_host.m_parent, &m_host.m_colors, nFreq, ++m_nPanes, CRect(0, 0, 1280, 800),
            [bBlocks](CKChartModeData& data) {
                if (bBlocks)
                    data.SetChartTypeAll(6);
                // Six-pixel bars: 200 of them in the chart.
                data.DecreaseBarWidth();
            });
    }

    BOOL m_bReady = FALSE;
    int m_nPanes = 0;
    CBenchChartHost m_host;
    CTAChartWnd* m_pKLine = nullptr;
    CTLBChartWnd* m_pDaily = nullptr;
    CTLBChartWnd* m_pMinute = nullptr;
};

void BM_UpdateTickBlocks(benchmark::State& state)
{
    CPaneFixture* pFixture = CPaneFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CTLBChartWnd* pChart = pFixture->m_pDaily;
    for (auto _ : state)
        pChart->UpdateTickBlocks();
    ::ValidateRect(pChart->GetSafeHwnd(), NULL);
    state.counters["blocks"] = pChart->GetTLBObj()->GetLineCount();
    state.counters["shown"] = pChart->GetVisibleBars();
}
BENCHMARK(BM_UpdateTickBlocks)->Unit(benchmark::kMicrosecond);

void BM_KLineDoUpdateTickFloor(benchmark::State& state)
{
    CPaneFixture* pFixture = CPaneFixture::Get(state);
    if (pFixture == nullptr)
        return;
    for (auto _ : state)
        pFixture->m_pKLine->DoUpdateTick();
    ::ValidateRect(pFixture->m_pKLine->GetSafeHwnd(), NULL);
    state.counters["shown"] = pFixture->m_pKLine->GetVisibleBars();
}
BENCHMARK(BM_KLineDoUpdateTickFloor)->Unit(benchmark::kMicrosecond);

void BM_TLBFullPaint(benchmark::State& state)
{
    CPaneFixture* pFixture = CPaneFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CTLBChartWnd* pChart = pFixture->m_pDaily;
    CRect rc;
    pChart->GetClientRect(&rc);
    CDC dc;
    CBitmap bitmap;
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateBitmap(rc.Width(), rc.Height(), 1, 32, nullptr);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    for (auto _ : state)
        pChart->DrawChart(&dc);
    dc.SelectObject(pOld);
    CTATLBObj* pObj = pChart->GetTLBObj();
    state.counters["blocks_shown"] = pObj->GetEndLine() - pObj->GetFirstLine();
    state.counters["width"] = rc.Width();
    state.counters["height"] = rc.Height();
}
BENCHMARK(BM_TLBFullPaint)->Unit(benchmark::kMicrosecond);

void BM_BlocksThroughTheDCFloor(benchmark::State& state)
{
    CDC dc;
    CBitmap bitmap;
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateBitmap(1280, 800, 1, 32, nullptr);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    for (auto _ : state) {
        for (int i = 0; i < kBlocks; ++i) {
            CRect rcBlock(10 + 6 * i, 100 + i % 50 * 10, 15 + 6 * i, 200 + i % 50 * 10);
            dc.FillSolidRect(&rcBlock, RGB(255, 0, 0));
            rcBlock.DeflateRect(1, 1);
            dc.FillSolidRect(&rcBlock, RGB(128, 0, 0));
        }
    }
    dc.SelectObject(pOld);
}
BENCHMARK(BM_BlocksThroughTheDCFloor)->Unit(benchmark::kMicrosecond);

// From a load of at least 3,000 source bars, one more step of history.
void BM_LoadMoreHistory(benchmark::State& state)
{
    CPaneFixture* pFixture = CPaneFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CTLBChartWnd* pChart = pFixture->m_pMinute;
    CStockKey* pKey = pChart->GetStockKey();
    CKChartModeData* pData = pChart->GetModeData();
    if (pChart->GetTLBObj()->GetSourceBarCount() < kHistory + CTLBChartWnd::HISTORY_STEP) {
        state.SkipWithError("the key has too few minute bars");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        pChart->LoadChartData(pKey, FREQ_MIN1, FALSE);
        while (pChart->GetRequestBars() < kHistory)
            pChart->LoadMoreHistory(pKey, pData, FREQ_MIN1);
        state.ResumeTiming();
        pChart->LoadMoreHistory(pKey, pData, FREQ_MIN1);
    }
    state.counters["source_bars"] = pChart->GetRequestBars();
    state.counters["blocks"] = pChart->GetTLBObj()->GetLineCount();
}
BENCHMARK(BM_LoadMoreHistory)->Unit(benchmark::kMicrosecond)->Iterations(20);

void BM_KeyCopyFloor(benchmark::State& state)
{
    CPaneFixture* pFixture = CPaneFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CTLBChartWnd* pChart = pFixture->m_pMinute;
    CStockKey* pKey = pChart->GetStockKey();
    // As many as the last step of BM_LoadMoreHistory asked for.
    const int nCount = std::max(pChart->GetRequestBars(), kHistory + CTLBChartWnd::HISTORY_STEP);
    for (auto _ : state) {
        MUHistData* pBars = nullptr;
        benchmark::DoNotOptimize(pKey->GetNewHistData(FREQ_MIN1, -1, 0, nCount, 0, &pBars, TRUE, TRUE));
        ::operator delete(pBars);
    }
    state.counters["source_bars"] = nCount;
}
BENCHMARK(BM_KeyCopyFloor)->Unit(benchmark::kMicrosecond);

} // namespace
