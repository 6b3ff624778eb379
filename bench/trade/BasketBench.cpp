// The order basket over the simulated market and the brokerage test service
// on loopback: 100 checked rows sent together (per order, beside the
// connector's own round trip, BM_OrderRoundTrip of the connector
// benchmarks, and one order of the same basket alone), and a quote of a
// symbol shown in 20 of 1,000 rows with the redraw, beside the repaint of
// the same page alone; the same quote in the futures basket, as the second
// leg of 20 of 1,000 strategy rows.
#include "bench/trade/TradeBenchSession.h"
#include "outside/muTrade/FutOptOIImport.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/StockMgr2.h"
#include "trade/records/StockTradeRec.h"
#include "trade/viewbase/MutRecItemButtons.h"
#include "trade/views/ViewTradeM.h"
#include "trade/views/ViewTradeMFutOpt.h"

#include <benchmark/benchmark.h>

namespace {

const char kSymbol[] = "2330.TW";
const char kOtherSymbol[] = "2317.TW";
const char kNear[] = "FITX202406.TF";
const char kNext[] = "FITX202407.TF";
const char kFar[] = "FITX202409.TF";
const int kSentRows = 100;
const int kQuoteRows = 1000;
const int kQuotedRows = 20;

COrder StockOrder(const char* pszSymbol)
{
    COrder order;
    order.SetProductKind(0);
    order.SetProductCode(COrderUtil::Convert(COrderUtil::Transform(0)));
    order.SetMarket(COrderUtil::Transform(0));
    order.SetAccount(CTradeBenchSession::kAccount);
    order.m_strAccountName = CTradeBenchSession::kAccount;
    order.SetSymbol(pszSymbol);
    order.SetSide('B');
    order.SetQuantity(1000);
    order.SetPrice(550);
    order.m_bSelected = TRUE;
    return order;
}

// A strategy of two months, its second leg kNext or kFar.
COrder StrategyOrder(const char* pszSecondLeg)
{
    COrder order;
    order.m_nDeal = 6;
    order.SetTradeType(8);
    order.SetAccount(CTradeBenchSession::kAccount);
    order.SetSymbol(kNear);
    order.SetSymbol2(pszSecondLeg);
    order.SetSide('B');
    order.m_anExt[MUT_OI_LEG_SIDE] = 'S';
    order.SetQuantity(1);
    order.m_bSelected = TRUE;
    return order;
}

class CBasketFixture {
public:
    CBasketFixture()
    {
        if (!m_desk.m_bStarted)
            return;
        m_pView = new CViewTradeM;
        if (!m_pView->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 1100, 600), &m_desk.m_parent, 0xE900))
            return;
        m_pView->SetTradeType(0);
        m_pView->OnInitialUpdate();
        m_pView->ShowWindow(SW_SHOW);
        m_pFutures = new CViewTradeMFutOpt;
        if (!m_pFutures->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 1100, 600), &m_desk.m_parent, 0xE901))
            return;
        m_pFutures->SetTradeType(0);
        m_pFutures->OnInitialUpdate();
        m_bReady = TRUE;
    }
    // Kept to the end of the process: the window system is gone before
    // static destructors would run.
    static CBasketFixture* Get(benchmark::State& state)
    {
        static CBasketFixture* pFixture = new CBasketFixture;
        if (pFixture->m_bReady)
            return pFixture;
        state.SkipWithError("the basket did not start over the market and the brokerage");
        return nullptr;
    }
    // The rows go straight into the grid, as AddOrderRow makes them, without
    // its width fitting after each.
    void FillRows(int nCount, int nQuoted)
    {
        FillRows(m_pView, nCount, nQuoted, [](BOOL bQuoted) { return StockOrder(bQuoted ? kSymbol : kOtherSymbol); });
    }
    void FillStrategyRows(int nCount, int nQuoted)
    {
        FillRows(m_pFutures, nCount, nQuoted, [](BOOL bQuoted) { return StrategyOrder(bQuoted ? kNext : kFar); });
    }
    template <class TMake>
    static void FillRows(CViewTradeM* pView, int nCount, int nQuoted, TMake make)
    {
        pView->RemoveAllRows();
        for (int i = 0; i < nCount; ++i) {
            auto* pOrder = new COrder(make(i < nQuoted));
            auto* pRow = new CStockTradeRec(TRUE, new CRowCmdLinkArray, pOrder, new CRowCmdLinkArray);
            pView->GetReport()->SetRecordAt(pRow, TRUE, -1);
            for (const CString& strSymbol : {pOrder->m_strSymbol, pOrder->m_strSymbol2})
                if (!strSymbol.IsEmpty())
                    StockMgr()->AddPoolStockKey(strSymbol, 0);
        }
        pView->GetReport()->Populate();
    }

    CTradeBenchSession m_desk {1100, 600};
    CViewTradeM* m_pView = nullptr;
    CViewTradeMFutOpt* m_pFutures = nullptr;
    BOOL m_bReady = FALSE;
};

// nRows checked rows of the symbol sent together, anew each time.
void RunSend(benchmark::State& state, int nRows)
{
    CBasketFixture* pFixture = CBasketFixture::Get(state);
    if (pFixture == nullptr)
        return;
    for (auto _ : state) {
        state.PauseTiming();
        pFixture->FillRows(nRows, nRows);
        pFixture->m_desk.m_session.Sim().ClearRequests();
        state.ResumeTiming();
        if (!pFixture->m_pView->SendCheckedOrders() || pFixture->m_pView->GetOrderCount() != 0) {
            state.SkipWithError("the rows were not all taken");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * nRows);
}

void BM_BasketSend100Rows(benchmark::State& state)
{
    RunSend(state, kSentRows);
}
BENCHMARK(BM_BasketSend100Rows)->Unit(benchmark::kMillisecond)->UseRealTime();

// Floor: one row of the same basket at a time.
void BM_BasketSendOneRow(benchmark::State& state)
{
    RunSend(state, 1);
}
BENCHMARK(BM_BasketSendOneRow)->Unit(benchmark::kMillisecond)->UseRealTime();

// The 1,000 rows, 20 of them of the symbol, painted once; NULL without the basket.
CBasketFixture* QuotePage(benchmark::State& state)
{
    CBasketFixture* pFixture = CBasketFixture::Get(state);
    if (pFixture == nullptr)
        return nullptr;
    pFixture->FillRows(kQuoteRows, kQuotedRows);
    pFixture->m_pView->GetReport()->UpdateWindow();
    return pFixture;
}

void BM_BasketUpdateQuoteFor(benchmark::State& state)
{
    if (CBasketFixture* pFixture = QuotePage(state)) {
        for (auto _ : state) {
            pFixture->m_pView->UpdateQuoteFor(kSymbol);
            pFixture->m_pView->GetReport()->UpdateWindow();
        }
    }
}
BENCHMARK(BM_BasketUpdateQuoteFor)->Unit(benchmark::kMicrosecond);

// The update without the paint it asks for.
void BM_BasketUpdateQuoteWorkOnly(benchmark::State& state)
{
    if (CBasketFixture* pFixture = QuotePage(state)) {
        for (auto _ : state)
            pFixture->m_pView->UpdateQuoteFor(kSymbol);
        pFixture->m_pView->GetReport()->UpdateWindow();
    }
}
BENCHMARK(BM_BasketUpdateQuoteWorkOnly)->Unit(benchmark::kMicrosecond);

// Floor: the same page repainted alone.
void BM_BasketRepaintFloor(benchmark::State& state)
{
    if (CBasketFixture* pFixture = QuotePage(state)) {
        for (auto _ : state) {
            pFixture->m_pView->GetReport()->RedrawControl();
            pFixture->m_pView->GetReport()->UpdateWindow();
        }
    }
}
BENCHMARK(BM_BasketRepaintFloor)->Unit(benchmark::kMicrosecond);

// The futures basket's strategy rows, 20 of them with the quoted second
// leg; beside BM_BasketUpdateQuoteFor.
void BM_BasketFutOptUpdateLegQuote(benchmark::State& state)
{
    CBasketFixture* pFixture = CBasketFixture::Get(state);
    if (pFixture == nullptr)
        return;
    pFixture->FillStrategyRows(kQuoteRows, kQuotedRows);
    pFixture->m_pFutures->ShowWindow(SW_SHOW);
    pFixture->m_pFutures->GetReport()->UpdateWindow();
    for (auto _ : state) {
        pFixture->m_pFutures->UpdateQuoteFor(kNext);
        pFixture->m_pFutures->GetReport()->UpdateWindow();
    }
    pFixture->m_pFutures->ShowWindow(SW_HIDE);
}
BENCHMARK(BM_BasketFutOptUpdateLegQuote)->Unit(benchmark::kMicrosecond);

} // namespace
