// A leg's quote through the strategy trading view: the stock manager's data
// message for one option leg of an iron condor (four option legs and a
// futures leg, the view with its statistics and analysis panels, no
// automatic recalculation; the K-line chart, made by class name from the
// charts, is not linked here), beside its floor, that leg's key brought up
// to date and its current price read.
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/muTrade/OptSymbolList.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/StrikeMonth.h"
#include "outside/muTrade/SymbolInfoFutOpt.h"
#include "outside/simmarket/SimCalendar.h"
#include "panes/option/strategy/StrategyAnalysisDlg.h"
#include "panes/option/strategy/ViewStrategyDeal.h"
#include "platform/mfc.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr UINT kStockNotify = 0x464;
constexpr int kQuoteKind = 4;

struct CLegQuoteFixture {
    CLegQuoteFixture()
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        if (!ZNSimConnect(7, SimUtcMillis(20240614, 10 * 3600000LL)))
            return;
        HMODULE hPack = ::LoadLibrary("muVersion");
        if (hPack == NULL)
            return;
        AfxSetResourceHandle(hPack);
        if (!m_host.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, 0, 0, 1200, 800, NULL, NULL))
            return;
        m_pView = new CViewStrategyDeal;
        if (!m_pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1200, 800), &m_host, 0xE900))
            return;
        m_pView->OnInitialUpdate();
        m_nLegs = AddIronCondor() ? 5 : 0;
        m_pKey = StockMgr()->GetPoolStockKey(m_szSymbol);
        m_bReady = m_nLegs == 5 && m_pKey != nullptr && m_pView->GetAnalysisPanel() != nullptr;
    }
    static CLegQuoteFixture* Get(benchmark::State& state)
    {
        // Kept to the end of the process: the window system goes first.
        static CLegQuoteFixture* pFixture = new CLegQuoteFixture;
        if (pFixture->m_bReady)
            return pFixture;
        state.SkipWithError("no strategy view with its legs");
        return nullptr;
    }

    // Calls and puts two and four strikes from the middle of the near month,
    // and the near index futures.
    BOOL AddIronCondor()
    {
        CStrikeMonth* pProduct = CStockMgr2::arrOption.LookupFromTargetID("TXO00.TF");
        CStrikeMonth* pFutures = CStockMgr2::arrFutures.LookupFromTargetID("FITX00.TF");
        COptSymbolList* pMonth = pProduct != nullptr ? pProduct->GetMonth(0) : nullptr;
        if (pMonth == nullptr || pFutures == nullptr || pFutures->GetFutures(0) == nullptr || pMonth->GetCount() < 20)
            return FALSE;
        // A strike's call then its put: even entries are calls.
        const int nMiddle = pMonth->GetCount() / 4 * 2;
        const struct {
            int nEntry;
            char cSide;
        } legs[] = {{nMiddle - 7, 'B'}, {nMiddle - 3, 'S'}, {nMiddle + 2, 'S'}, {nMiddle + 6, 'B'}};
        for (const auto& leg : legs) {
            const CSymbolInfoFutOpt* pInfo = pMonth->GetAt(leg.nEntry);
            if (pInfo == nullptr || !m_pView->AddLeg(pInfo->GetSymbolID(), "leg", leg.cSide, TRUE, 1))
                return FALSE;
        }
        if (!m_pView->AddLeg(pFutures->GetFutures(0)->GetSymbolID(), "futures", 'B', FALSE, 1))
            return FALSE;
        m_pView->GetReport()->Populate();
        std::strncpy(m_szSymbol, pMonth->GetAt(legs[1].nEntry)->GetSymbolID(), sizeof(m_szSymbol) - 1);
        return TRUE;
    }

    CWnd m_host;
    CViewStrategyDeal* m_pView = nullptr;
    CStockKey* m_pKey = nullptr;
    char m_szSymbol[20] = {};
    int m_nLegs = 0;
    bool m_bReady = false;
};

void BM_StrategyLegQuote(benchmark::State& state)
{
    CLegQuoteFixture* pFixture = CLegQuoteFixture::Get(state);
    if (pFixture == nullptr)
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            pFixture->m_pView->SendMessage(kStockNotify, kQuoteKind, reinterpret_cast<LPARAM>(pFixture->m_szSymbol)));
    state.counters["legs"] = pFixture->m_nLegs;
}
BENCHMARK(BM_StrategyLegQuote)->Unit(benchmark::kMicrosecond);

// The floor: the leg's key brought up to date and its price read.
void BM_StrategyLegQuoteFloor(benchmark::State& state)
{
    CLegQuoteFixture* pFixture = CLegQuoteFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CString strText;
    for (auto _ : state) {
        pFixture->m_pKey->UpdateQuote();
        benchmark::DoNotOptimize(CStockMgr2::GetPriceNow(pFixture->m_pKey, &strText, ""));
    }
    state.counters["legs"] = pFixture->m_nLegs;
}
BENCHMARK(BM_StrategyLegQuoteFloor)->Unit(benchmark::kMicrosecond);

// Where the time goes: a message the view leaves to its window procedure,
// and the leg update alone, without the message and the analysis panel.
void BM_StrategyViewEmptyMessage(benchmark::State& state)
{
    CLegQuoteFixture* pFixture = CLegQuoteFixture::Get(state);
    if (pFixture == nullptr)
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(pFixture->m_pView->SendMessage(WM_NULL, 0, 0));
}
BENCHMARK(BM_StrategyViewEmptyMessage)->Unit(benchmark::kMicrosecond);

void BM_StrategyUpdateLegQuotes(benchmark::State& state)
{
    CLegQuoteFixture* pFixture = CLegQuoteFixture::Get(state);
    if (pFixture == nullptr)
        return;
    BOOL bChanged = FALSE;
    for (auto _ : state)
        benchmark::DoNotOptimize(pFixture->m_pView->UpdateLegQuotes(
            pFixture->m_szSymbol, CViewStrategyDeal::COL_PRICE_NOW, pFixture->m_pView->GetReport(), &bChanged));
}
BENCHMARK(BM_StrategyUpdateLegQuotes)->Unit(benchmark::kMicrosecond);
} // namespace
