// 未實現損益明細 over the simulated market and the brokerage test service on
// loopback, 10,000 positions of which 1,000 are of one symbol: a quote of
// that symbol up to the repainted page (each of its rows re-priced and the
// totals summed again), beside the bare grid repainting the same page.
#include "bench/PumpPending.h"
#include "bench/trade/TradeBenchSession.h"
#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/muTradeConstants.h"
#include "trade/queryviews/edition/ViewRAVStockUnGain.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

const char kQuoted[] = "2330.TW";
const char* const kOtherSymbols[] = {"2317.TW", "2454.TW", "2882.TW", "2303.TW", "2412.TW"};
const int kPositions = 10000;
const int kQuotedEvery = 10;

class CBenchGains : public CTSRefCounted<ITSResultUnGains> {
public:
    int GetCount() override { return static_cast<int>(m_records.size()); }
    const ZKP_UNGAINS_REC* GetRecord(int nIndex) override { return &m_records[static_cast<size_t>(nIndex)]; }

    std::vector<ZKP_UNGAINS_REC> m_records;
};

// Every tenth position of 2330.TW, the others of five other symbols, cash,
// financed and short in turn.
CBenchGains* MakeGains()
{
    auto* pGains = new CBenchGains;
    for (int i = 0; i < kPositions; ++i) {
        ZKP_UNGAINS_REC record {};
        const char* pszSymbol = i % kQuotedEvery == 0 ? kQuoted : kOtherSymbols[i % 5];
        ZKPPutText(record.data, ZKP_UG_SYMBOL_OFFSET, ZKP_UG_SYMBOL_SIZE, pszSymbol);
        ZKPPutInt(record.data, ZKP_UG_TRADETYPE_OFFSET, (i % 3) == 0 ? 0 : (i % 3) == 1 ? 5 : 6);
        ZKPPutInt(record.data, ZKP_UG_QTY_OFFSET, 1000 * (1 + i % 7));
        ZKPPutDouble(record.data, ZKP_UG_AVGPRICE_OFFSET, 100 + i % 50);
        ZKPPutDouble(record.data, ZKP_UG_COST_OFFSET, 1000.0 * (1 + i % 7) * (100 + i % 50));
        pGains->m_records.push_back(record);
    }
    return pGains;
}

class CUnGainFixture {
public:
    CUnGainFixture()
    {
        if (!m_desk.m_bStarted)
            return;
        DealMgr()->SetConnState(2, DealMgr()->GetActServiceTSID());
        m_pView = new CViewRAVStockUnGain;
        if (!m_pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1200, 600), &m_desk.m_parent, 0xE900))
            return;
        m_pView->SetTradeType(0);
        // The view asks for the account's positions as it shows; the
        // benchmark's go in once that answer is in.
        m_pView->SendMessage(WM_INITIALUPDATE);
        for (int i = 0; i < 500 && !m_pView->HasAnswer(); ++i) {
            PumpPending();
            ::Sleep(10);
        }
        m_gains = CTSPtr<ITSResultUnGains>::Adopt(MakeGains());
        m_bReady = m_pView->HasAnswer() && m_pView->TakeAnswer(m_gains)
            && m_pView->GetVirtualRowCount() == kPositions;
    }
    static CUnGainFixture* Get(benchmark::State& state)
    {
        // Kept to the end of the process: the window system is gone before
        // static destructors would run.
        static CUnGainFixture* pFixture = new CUnGainFixture;
        if (pFixture->m_bReady)
            return pFixture;
        state.SkipWithError("the view did not start over the market and the brokerage");
        return nullptr;
    }

    CTradeBenchSession m_desk {1200, 600};
    CViewRAVStockUnGain* m_pView = nullptr;
    CTSPtr<ITSResultUnGains> m_gains;
    BOOL m_bReady = FALSE;
};

// The page of positions shown, painted once after each step.
template <class Step>
void RunShownPage(benchmark::State& state, Step step)
{
    CUnGainFixture* pFixture = CUnGainFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CViewRAVStockUnGain* pView = pFixture->m_pView;
    pView->ShowWindow(SW_SHOW);
    pView->GetReport()->UpdateWindow();
    for (auto _ : state) {
        step(pView);
        pView->GetReport()->UpdateWindow();
    }
}

void BM_UnGainQuoteToRepaintedPage(benchmark::State& state)
{
    RunShownPage(state, [](CViewRAVStockUnGain* pView) {
        pView->SendMessage(MUT_WM_QUOTE_NOTIFY, 3, reinterpret_cast<LPARAM>(kQuoted));
    });
}
BENCHMARK(BM_UnGainQuoteToRepaintedPage)->Unit(benchmark::kMicrosecond);

// Floor: the bare grid repainting the same page.
void BM_UnGainPageRepaintFloor(benchmark::State& state)
{
    RunShownPage(state, [](CViewRAVStockUnGain* pView) { pView->GetReport()->RedrawControl(); });
}
BENCHMARK(BM_UnGainPageRepaintFloor)->Unit(benchmark::kMicrosecond);

} // namespace
