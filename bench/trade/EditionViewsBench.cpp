// The edition's account views over the simulated market and the brokerage
// test service on loopback: a quote notice of one symbol of 200 holdings up
// to its repainted row (beside the bare grid repainting that page), and 300
// open positions reloaded into the open-interest view (beside the grid
// populating those rows alone).
#include "bench/PumpPending.h"
#include "bench/trade/TradeBenchSession.h"
#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/StockHoldingImport.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/muTradeConstants.h"
#include "outside/simmarket/SimMarket.h"
#include "outside/simmarket/SimUniverse.h"
#include "trade/editions/ViewRAVFutOptTFXQueryOI.h"
#include "trade/editions/ViewRAVStockHolding.h"
#include "trade/records/StockTradeRec.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char kQuoted[] = "2330.TW";
const char* const kOtherSymbols[] = {"2317.TW", "2454.TW", "2882.TW", "2303.TW", "2412.TW"};
const int kHoldings = 200;
const int kQuotedHolding = 3;
const int kPositions = 300;

template <class Record>
class CBenchResult : public CTSRefCounted<ITSResultTyped<Record>> {
public:
    int GetCount() override { return static_cast<int>(m_records.size()); }
    const Record* GetRecord(int nIndex) override { return &m_records[static_cast<size_t>(nIndex)]; }

    std::vector<Record> m_records;
};

// One holding of 2330.TW, in view near the top, among 199 of other
// symbols, each some lots in cash.
CBenchResult<ZKP_HOLDING>* MakeHoldings()
{
    auto* pResult = new CBenchResult<ZKP_HOLDING>;
    for (int i = 0; i < kHoldings; ++i) {
        ZKP_HOLDING record {};
        const char* pszSymbol = i == kQuotedHolding ? kQuoted : kOtherSymbols[i % 5];
        ZKPPutText(record.data, ZKP_HOLDING_SYMBOL_OFFSET, ZKP_HOLDING_SYMBOL_SIZE, pszSymbol);
        ZKPPutInt(record.data, ZKP_HOLDING_QTY_OFFSET + 4 * (MUT_HOLD_CASH + MUT_HOLD_PREV), 1000 * (i + 1));
        pResult->m_records.push_back(record);
    }
    return pResult;
}

ZKP_FUTOI Position(const CString& strSymbol, const CString& strSymbol2, int nType, int nSide, int nSide2)
{
    ZKP_FUTOI record {};
    ZKPPutInt(record.data, ZKP_FUTOI_TYPE_OFFSET, nType);
    ZKPPutText(record.data, ZKP_FUTOI_SYMBOL_OFFSET, ZKP_FUTOI_SYMBOL_SIZE, strSymbol);
    ZKPPutText(record.data, ZKP_FUTOI_SYMBOL2_OFFSET, ZKP_FUTOI_SYMBOL_SIZE, strSymbol2);
    ZKPPutInt(record.data, ZKP_FUTOI_SIDE_OFFSET, nSide);
    ZKPPutInt(record.data, ZKP_FUTOI_SIDE2_OFFSET, nSide2);
    ZKPPutInt(record.data, ZKP_FUTOI_QTY_OFFSET, 2);
    ZKPPutInt(record.data, ZKP_FUTOI_QTY2_OFFSET, 2);
    ZKPPutText(record.data, ZKP_FUTOI_CURRENCY_OFFSET, ZKP_FUTOI_CURRENCY_SIZE, "NTD");
    const double adValues[ZKP_FUTOI_DOUBLES] = {100, 50, 100, 50, 0, 10000, 5000, 0};
    memcpy(record.data + ZKP_FUTOI_DOUBLE_OFFSET, adValues, sizeof adValues);
    return record;
}

// Every listed contract of the day on both sides, then option spreads of
// two strikes, 300 positions none of which merges with another.
CBenchResult<ZKP_FUTOI>* MakePositions()
{
    auto* pResult = new CBenchResult<ZKP_FUTOI>;
    CSimUniverse universe;
    if (!universe.LoadDefault())
        return pResult;
    CSimMarket market(universe, 7, 20240614);
    std::vector<CString> options;
    for (int i = 0; i < market.GetCount(); ++i) {
        const CSimInstrument& instrument = market.GetInstrument(i);
        const bool bOption = instrument.m_nKind == SIM_KIND_OPTION;
        if (instrument.m_nKind != SIM_KIND_FUTURE && !bOption)
            continue;
        CString strSymbol = instrument.m_strCode;
        if (strSymbol.Find('.') < 0)
            strSymbol += ".TF";
        for (int nSide : {1, 2})
            pResult->m_records.push_back(Position(strSymbol, "", bOption ? 1 : 0, nSide, 0));
        if (bOption)
            options.push_back(strSymbol);
    }
    for (size_t a = 0; a < options.size() && pResult->m_records.size() < kPositions; ++a)
        for (size_t b = a + 1; b < options.size() && pResult->m_records.size() < kPositions; ++b)
            pResult->m_records.push_back(Position(options[a], options[b], 1, 1, 2));
    pResult->m_records.resize(std::min(pResult->m_records.size(), static_cast<size_t>(kPositions)));
    return pResult;
}

class CEditionFixture {
public:
    CEditionFixture()
    {
        if (!m_desk.m_bStarted)
            return;
        DealMgr()->SetConnState(2, DealMgr()->GetActServiceTSID());
        m_pHoldings = Create<CViewRAVStockHolding>();
        m_pPositions = Create<CViewRAVFutOptTFXQueryOI>();
        m_holdings = CTSPtr<ITSResultHolding>::Adopt(MakeHoldings());
        m_positions = CTSPtr<ITSResultTFXQueryOI>::Adopt(MakePositions());
        m_bReady = m_pHoldings != nullptr && m_pPositions != nullptr && m_positions->GetCount() == kPositions
            && m_pHoldings->FillRows(m_holdings.Get())
            && m_pHoldings->GetReport()->GetRecords()->GetCount() == kHoldings;
    }
    static CEditionFixture* Get(benchmark::State& state)
    {
        // Kept to the end of the process: the window system is gone before
        // static destructors would run.
        static CEditionFixture* pFixture = new CEditionFixture;
        if (pFixture->m_bReady)
            return pFixture;
        state.SkipWithError("the views did not start over the market and the brokerage");
        return nullptr;
    }

    CTradeBenchSession m_desk {1200, 600};
    CViewRAVStockHolding* m_pHoldings = nullptr;
    CViewRAVFutOptTFXQueryOI* m_pPositions = nullptr;
    CTSPtr<ITSResultHolding> m_holdings;
    CTSPtr<ITSResultTFXQueryOI> m_positions;
    BOOL m_bReady = FALSE;

private:
    // The view as its tab makes it; its own first query is answered before
    // the benchmark's rows go in.
    template <class TView>
    TView* Create()
    {
        auto* pView = new TView;
        if (!pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1200, 600), &m_desk.m_parent, 0xE900))
            return nullptr;
        pView->SetTradeType(0);
        pView->SendMessage(WM_INITIALUPDATE);
        pView->ShowWindow(SW_HIDE);
        auto querying = [pView] {
            CWnd* pQuery = pView->GetDlgItem(VIEWTITLE_QUERY_ID);
            return pQuery != nullptr && !pQuery->IsWindowEnabled();
        };
        for (int i = 0; i < 200 && querying(); ++i) {
            PumpPending();
            ::Sleep(10);
        }
        PumpPending();
        return pView;
    }
};

// The 200 holdings shown, each pass painted once after the step.
template <class Step>
void RunShownHoldings(benchmark::State& state, Step step)
{
    CEditionFixture* pFixture = CEditionFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CViewRAVStockHolding* pView = pFixture->m_pHoldings;
    pView->ShowWindow(SW_SHOW);
    pView->GetReport()->UpdateWindow();
    for (auto _ : state) {
        step(pView);
        pView->GetReport()->UpdateWindow();
    }
    pView->ShowWindow(SW_HIDE);
}

void BM_HoldingQuoteToRepaintedRow(benchmark::State& state)
{
    RunShownHoldings(state, [](CViewRAVStockHolding* pView) {
        pView->SendMessage(MUT_WM_QUOTE_NOTIFY, 3, reinterpret_cast<LPARAM>(kQuoted));
    });
}
BENCHMARK(BM_HoldingQuoteToRepaintedRow)->Unit(benchmark::kMicrosecond);

// Floor: the bare grid repainting the quoted holding's row alone.
void BM_HoldingRowRepaintFloor(benchmark::State& state)
{
    RunShownHoldings(state, [](CViewRAVStockHolding* pView) {
        CXTPReportRows* pRows = pView->GetReport()->GetRows();
        for (int i = 0; i < pRows->GetCount(); ++i) {
            auto* pRecord = dynamic_cast<CStockTradeRec*>(pRows->GetAt(i)->GetRecord());
            if (pRecord != nullptr && pRecord->GetOrder() != nullptr && pRecord->GetOrder()->GetSymbol() == kQuoted) {
                CRect rc = pRows->GetAt(i)->GetRect();
                pView->GetReport()->InvalidateRect(&rc, FALSE);
                break;
            }
        }
    });
}
BENCHMARK(BM_HoldingRowRepaintFloor)->Unit(benchmark::kMicrosecond);

// The bare grid repainting the whole page of holdings, as the view's
// quote step asks of it.
void BM_HoldingPageRepaint(benchmark::State& state)
{
    RunShownHoldings(state, [](CViewRAVStockHolding* pView) { pView->GetReport()->RedrawControl(); });
}
BENCHMARK(BM_HoldingPageRepaint)->Unit(benchmark::kMicrosecond);

void BM_OpenInterestReload300(benchmark::State& state)
{
    CEditionFixture* pFixture = CEditionFixture::Get(state);
    if (pFixture == nullptr)
        return;
    for (auto _ : state) {
        if (!pFixture->m_pPositions->ReloadPositions(pFixture->m_positions.Get())) {
            state.SkipWithError("the positions were not taken");
            break;
        }
    }
    state.counters["rows"] = static_cast<double>(pFixture->m_pPositions->GetReport()->GetRecords()->GetCount());
}
BENCHMARK(BM_OpenInterestReload300)->Unit(benchmark::kMillisecond);

// Floor: the grid populating the same rows alone.
void BM_OpenInterestPopulateFloor(benchmark::State& state)
{
    CEditionFixture* pFixture = CEditionFixture::Get(state);
    if (pFixture == nullptr)
        return;
    pFixture->m_pPositions->ReloadPositions(pFixture->m_positions.Get());
    for (auto _ : state)
        pFixture->m_pPositions->GetReport()->Populate();
}
BENCHMARK(BM_OpenInterestPopulateFloor)->Unit(benchmark::kMillisecond);

} // namespace
