// The futures quick-trade window over the simulated market and the
// brokerage test service: an order result of 500 records of its symbol
// through ShowOrders (the order map, the ladder and the side panel) beside
// importing the same records alone, and a quote of its symbol to the
// repainted ladder beside the ladder's own Refresh after the same quote.
#include "bench/trade/LadderQuotes.h"
#include "bench/trade/TradeBenchSession.h"
#include "outside/ZKProxy2/ZKPOrderRecords.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/StockMgr2.h"
#include "quotedata/StockMgr.h"
#include "tests/panes/quote/TradeRecord.h"
#include "trade/quicktrade/QTLadderWnd.h"
#include "trade/quicktrade/QTMutReportCtrl.h"
#include "trade/quicktrade/QuickTradeWnd.h"
#include "trade/viewbase/MutRepImgMgr.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

const char* const kSymbols[] = {"FITX*1.TF", "FITX202701.TF", "FITX202406.TF"};
const int kRecords = 500;
const int kLevels = 50;

class CQuickTradeFixture {
public:
    CQuickTradeFixture()
        : m_session(600, 700)
    {
        if (!m_session.m_bStarted || (StockMgr()->GetSafeHwnd() == NULL && !StockMgr()->Create(nullptr, 0)))
            return;
        if (!m_wnd.Create(&m_session.m_parent, CRect(0, 0, 470, 600), 6631))
            return;
        // The first of the names whose contract the market quotes today.
        for (const char* pszSymbol : kSymbols) {
            m_strSymbol = pszSymbol;
            if (m_wnd.ChangeSymbol(pszSymbol, 1) && Key() != nullptr && Key()->GetField(MU_FIELD_LAST) != 0)
                break;
            m_strSymbol.Empty();
        }
        if (m_strSymbol.IsEmpty())
            return;
        m_wnd.GetLadder()->GetGrid()->UpdateWindow();
        const double dLast = Key()->GetField(MU_FIELD_LAST) / static_cast<double>(std::max(Key()->GetScale(), 1));
        m_records.resize(kRecords);
        for (int i = 0; i < kRecords; ++i) {
            BYTE* p = m_records[i].data;
            CString strId;
            strId.Format("Q%07d", i);
            ZKPPutText(p, ZKP_TFO_OID_OFFSET, ZKP_TFO_ID_SIZE, strId);
            ZKPPutInt(p, ZKP_TFO_TRADETYPE_OFFSET, 5);
            ZKPPutText(p, ZKP_TFO_SYMBOL_OFFSET, ZKP_TFO_SYMBOL_SIZE, m_strSymbol);
            ZKPPutInt(p, ZKP_TFO_SIDE_OFFSET, i % 2 == 0 ? 1 : 2);
            ZKPPutDouble(p, ZKP_TFO_PRICE_OFFSET, dLast + (i % kLevels) - kLevels / 2);
            ZKPPutInt(p, ZKP_TFO_QTY_OFFSET, 1 + i % 3);
            ZKPPutInt(p, ZKP_TFO_FLAGS_OFFSET, 1);
        }
        // The trade side's stock manager goes before the window system's
        // statics do.
        std::atexit([] { ::DestroyWindow(StockMgr()->GetSafeHwnd()); });
        m_bReady = TRUE;
    }
    static CQuickTradeFixture* Get(benchmark::State& state)
    {
        // Kept to the end of the process: the window system is gone before
        // static destructors would run.
        static CQuickTradeFixture* pFixture = new CQuickTradeFixture;
        if (pFixture->m_bReady)
            return pFixture;
        state.SkipWithError("the quick-trade window did not start over the market");
        return nullptr;
    }
    CStockKey* Key() { return m_wnd.GetLadder()->GetKeyPool()->GetPoolStockKey(m_strSymbol); }
    void Import(std::vector<std::unique_ptr<COrder>>& orders)
    {
        orders.clear();
        for (const ZKP_TFX_QUERYORDER_RECORD& record : m_records) {
            orders.push_back(std::make_unique<COrder>());
            orders.back()->ImportQueryFutOptData(&record);
        }
    }

    CTradeBenchSession m_session;
    CQuickTradeWnd m_wnd;
    CString m_strSymbol;
    std::vector<ZKP_TFX_QUERYORDER_RECORD> m_records;
    BOOL m_bReady = FALSE;
};

// Each pass imports the 500 records; with bShow the window takes them.
void RunOrders(benchmark::State& state, bool bShow)
{
    CQuickTradeFixture* pFixture = CQuickTradeFixture::Get(state);
    if (pFixture == nullptr)
        return;
    std::vector<std::unique_ptr<COrder>> orders;
    for (auto _ : state) {
        pFixture->Import(orders);
        benchmark::DoNotOptimize(orders.data());
        if (!bShow)
            continue;
        pFixture->m_wnd.ShowOrders(orders);
        pFixture->m_wnd.GetLadder()->GetGrid()->UpdateWindow();
    }
}

void BM_ShowOrders500(benchmark::State& state)
{
    RunOrders(state, true);
}
BENCHMARK(BM_ShowOrders500)->Unit(benchmark::kMicrosecond);

void BM_ImportOrders500Floor(benchmark::State& state)
{
    RunOrders(state, false);
}
BENCHMARK(BM_ImportOrders500Floor)->Unit(benchmark::kMicrosecond);

// Each quote handed on by DELIVER, then the ladder's paint.
template <class TDeliver>
void RunQuotes(benchmark::State& state, TDeliver deliver)
{
    CQuickTradeFixture* pFixture = CQuickTradeFixture::Get(state);
    if (pFixture == nullptr)
        return;
    RunLadderQuotes(state, pFixture->Key(), [&](ZNSymbolNotify& record) {
        deliver(pFixture, record);
        pFixture->m_wnd.GetLadder()->GetGrid()->UpdateWindow();
    });
}

void BM_QuoteToRepaintedLadder(benchmark::State& state)
{
    RunQuotes(state, [](CQuickTradeFixture* pFixture, ZNSymbolNotify& record) {
        pFixture->m_wnd.SendMessage(WM_ZUL_QUOTEDATA, ZNS_SymbolTick, reinterpret_cast<LPARAM>(&record));
    });
}
BENCHMARK(BM_QuoteToRepaintedLadder)->Unit(benchmark::kMicrosecond);

void BM_LadderRefreshFloor(benchmark::State& state)
{
    RunQuotes(state, [](CQuickTradeFixture* pFixture, ZNSymbolNotify& record) {
        pFixture->Key()->OnZNSDataNotify(ZNS_SymbolTick, &record);
        pFixture->m_wnd.GetLadder()->Refresh();
    });
}
BENCHMARK(BM_LadderRefreshFloor)->Unit(benchmark::kMicrosecond);

} // namespace
