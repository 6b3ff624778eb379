// The futures ladder over the simulated market: Refresh after a quote of a
// symbol without limits (101 rows, 25 shown), and a whole paint of the
// ladder. The floor of the paint is the GDI quote table of the platform
// benchmarks, 480 cells, of which the 25 rows of 7 cells are 175.
#include "bench/SimMarketHub.h"
#include "bench/platform/gdi/Scenes.h"
#include "base/KeyPoolName.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "outside/muStock/muStockConstants.h"
#include "platform/mfc.h"
#include "tests/panes/quote/TradeRecord.h"
#include "trade/quicktrade/QTLadderWnd.h"
#include "trade/quicktrade/QTMutReportCtrl.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// An index: the market sets it no limits.
const char kSymbol[] = "TSE.TW";
const int kShownRows = 25;

class CLadderFixture {
public:
    CLadderFixture()
    {
        m_hPack = ::LoadLibrary("muVersion");
        AfxSetResourceHandle(m_hPack);
        if (!StartSimMarketHub(m_hidden, m_hub))
            return;
        g_pStockMgr = &m_hub;
        m_pool.Init(ZUL_KEYPOOL_NAME);
        if (!m_pool.AddPoolStockKey(kSymbol, TRUE, TRUE, FALSE))
            return;
        m_parent.CreateEx(0, AfxRegisterWndClass(0), "Bench", WS_POPUP | WS_VISIBLE, 0, 0, 420, 900, nullptr, nullptr);
        if (!m_ladder.Create(&m_parent, CRect(0, 0, 400, 800)))
            return;
        m_ladder.SetKeyPool(&m_pool);
        CTradeBarSetting setting;
        setting.SetLock(FALSE);
        m_ladder.ApplySettings(&setting);
        m_ladder.SetSymbol(kSymbol);
        // 25 whole rows and the footer.
        CQTMutReportCtrl* pGrid = m_ladder.GetGrid();
        const int nRowHeight = pGrid->GetRows()->GetAt(0)->GetHeight(nullptr, 0);
        CRect rcWindow;
        pGrid->GetWindowRect(&rcWindow);
        const int nHeight = rcWindow.Height() - pGrid->GetReportRectangle().Height() + kShownRows * nRowHeight;
        m_ladder.MoveWindow(0, 0, 400, nHeight);
        m_ladder.Refresh();
        pGrid->UpdateWindow();
        m_bReady = m_ladder.GetPriceList().GetRowCount() == 101
            && pGrid->GetPageRowCount(pGrid->GetTopRowIndex(), TRUE) >= kShownRows - 2;
    }
    // Kept to the end of the process: the window system is gone before
    // static destructors would run.
    static CLadderFixture* Get(benchmark::State& state)
    {
        static CLadderFixture* pFixture = new CLadderFixture;
        if (pFixture->m_bReady)
            return pFixture;
        state.SkipWithError("the ladder did not start over the market");
        return nullptr;
    }

    HMODULE m_hPack = nullptr;
    CWnd m_hidden;
    CStockMgr m_hub;
    CStockkeyPoolMgr m_pool;
    CWnd m_parent;
    CQTLadderWnd m_ladder;
    BOOL m_bReady = FALSE;
};

void BM_LadderRefreshAfterQuote(benchmark::State& state)
{
    CLadderFixture* pFixture = CLadderFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CStockKey* pKey = pFixture->m_pool.GetPoolStockKey(kSymbol);
    const int nBase = pKey->GetField(MU_FIELD_LAST) / std::max(pKey->GetScale() / 100, 1);
    ZNSymbolNotify record = zultest::TradeRecord(kSymbol, nBase);
    int n = 0;
    for (auto _ : state) {
        // What the quick-trade window does with a quote of its symbol.
        record.m_nValues[ZNF_PRICE] = nBase + (++n % 2 == 0 ? 5 : -5);
        pFixture->m_pool.DoZNSDataNotify(ZNS_SymbolTick, &record);
        pFixture->m_ladder.Refresh();
    }
}
BENCHMARK(BM_LadderRefreshAfterQuote)->Unit(benchmark::kMicrosecond);

// The same without the paint each Refresh's update makes of the one before:
// what Refresh itself costs.
void BM_LadderRefreshWorkOnly(benchmark::State& state)
{
    CLadderFixture* pFixture = CLadderFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CStockKey* pKey = pFixture->m_pool.GetPoolStockKey(kSymbol);
    const int nBase = pKey->GetField(MU_FIELD_LAST) / std::max(pKey->GetScale() / 100, 1);
    ZNSymbolNotify record = zultest::TradeRecord(kSymbol, nBase);
    CQTMutReportCtrl* pGrid = pFixture->m_ladder.GetGrid();
    int n = 0;
    for (auto _ : state) {
        record.m_nValues[ZNF_PRICE] = nBase + (++n % 2 == 0 ? 5 : -5);
        pFixture->m_pool.DoZNSDataNotify(ZNS_SymbolTick, &record);
        pFixture->m_ladder.Refresh();
        pGrid->ValidateRect(NULL);
    }
}
BENCHMARK(BM_LadderRefreshWorkOnly)->Unit(benchmark::kMicrosecond);

void BM_LadderPaintWhole(benchmark::State& state)
{
    CLadderFixture* pFixture = CLadderFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CQTMutReportCtrl* pGrid = pFixture->m_ladder.GetGrid();
    for (auto _ : state)
        pGrid->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
}
BENCHMARK(BM_LadderPaintWhole)->Unit(benchmark::kMicrosecond);

void BM_GdiTableFloor(benchmark::State& state)
{
    CLadderFixture* pFixture = CLadderFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CClientDC dc(pFixture->m_ladder.GetGrid());
    scenes::CQuoteTable table;
    scenes::CQuoteTableTools tools(dc.GetSafeHdc());
    for (auto _ : state)
        scenes::DrawTableWithDrawText(dc.GetSafeHdc(), tools, table);
}
BENCHMARK(BM_GdiTableFloor)->Unit(benchmark::kMicrosecond);

} // namespace
