// The credit view's quote: 500 positions over 100 symbols, one quote of a
// symbol through its five rows, their ratios and the account's ratio
// (beside the list control writing the same eleven cells alone).
#include "bench/trade/TradeBenchSession.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/muTradeConstants.h"
#include "outside/simmarket/SimUniverse.h"
#include "trade/views/ViewBookRate.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

// The fixture picks 100 stocks from the simulated universe, spreads 500 made-up positions over
// them and fills one credit view, which both benchmarks then use. The first sends the view a quote
// notification for one symbol after another; the floor skips the view's handling and writes fixed
// texts into its two list controls.
const int kPositions = 500;
const int kSymbols = 100;

class CBenchPositions : public CTSRefCounted<ITSResultQueryCredit> {
public:
    int GetCount() override { return static_cast<int>(m_records.size()); }
    // Points into the vector, so a later Add may invalidate it; the fixture adds every position
    // before the view reads them. The index is not checked.
    const ZKP_QUERYCREDIT_REC* GetRecord(int nIndex) override { return &m_records[nIndex]; }
    const ZKP_QUERYCREDIT_SUMMARY* GetSummary() override { return &m_summary; }
    void Add(const CString& strSymbol, int nKind)
    {
        ZKP_QUERYCREDIT_REC record {};
        ZKPPutInt(record.data, ZKP_QC_KIND_OFFSET, nKind);
        ZKPPutText(record.data, ZKP_QC_SYMBOL_OFFSET, ZKP_QC_SYMBOL_SIZE, strSymbol);
        ZKPPutInt(record.data, ZKP_QC_QTY_OFFSET, 1000000);
        ZKPPutInt(record.data, ZKP_QC_OPENQTY_OFFSET, 1000000);
        // Paired by index with the offsets below. At a price of 100 the 1,000,000 units are worth
        // 100,000,000, which is 166.67 per cent of 60,000,000, the text the floor writes.
        const double amounts[] = { 100, 60000000, 40000000, 90000000 };
        const int offsets[] = { ZKP_QC_PRICE_OFFSET, ZKP_QC_AMOUNT_OFFSET, ZKP_QC_DEPOSIT_OFFSET, ZKP_QC_PROCEEDS_OFFSET };
        // The fields are byte offsets into raw data, and memcpy stores a double there whatever its
        // alignment.
        for (int i = 0; i < 4; ++i)
            std::memcpy(record.data + offsets[i], &amounts[i], sizeof(double));
        m_records.push_back(record);
    }

private:
    std::vector<ZKP_QUERYCREDIT_REC> m_records;
    ZKP_QUERYCREDIT_SUMMARY m_summary;
};

class CBookRateFixture {
public:
    CBookRateFixture()
    {
        CSimUniverse universe;
        if (!m_desk.m_bStarted || !universe.LoadDefault())
            return;
        for (const CSimInstrument& instrument : universe.m_instruments) {
            if (static_cast<int>(m_symbols.size()) == kSymbols)
                break;
            // The pool is asked only for stocks, and a symbol it does not take is passed over, so
            // the list holds only symbols with a key.
            if (instrument.m_nKind == SIM_KIND_STOCK && StockMgr()->AddPoolStockKey(instrument.m_strCode, 0))
                m_symbols.push_back(instrument.m_strCode);
        }
        if (static_cast<int>(m_symbols.size()) != kSymbols)
            return;
        CTSPtr<CBenchPositions> positions = CTSPtr<CBenchPositions>::Adopt(new CBenchPositions);
        // Position i gets symbol i % 100, so symbol 3 has positions 3, 103, 203, 303 and 403. As
        // 100 is even, i keeps its parity over these steps and all five are of the same kind.
        for (int i = 0; i < kPositions; ++i)
            positions->Add(m_symbols[static_cast<size_t>(i % kSymbols)], i % 2 == 0 ? 5 : 6);
        m_pView = new CViewBookRate;
        if (!m_pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1200, 600), &m_desk.m_parent, 0xE900))
            return;
        m_pView->SetTradeType(0);
        m_pView->SendMessage(WM_INITIALUPDATE);
        m_pView->FillPositions(*positions.Get());
        // Ready only if each position became a row.
        m_bReady = m_pView->GetList()->GetItemCount() == kPositions;
    }
    static CBookRateFixture* Get(benchmark::State& state)
    {
        // Kept to the end of the process: the window system is gone before
        // static destructors would run.
        static CBookRateFixture* pFixture = new CBookRateFixture;
        if (pFixture->m_bReady)
            return pFixture;
        state.SkipWithError("the credit view did not fill over the market");
        return nullptr;
    }

    CTradeBenchSession m_desk { 1200, 600 };
    std::vector<CString> m_symbols;
    CViewBookRate* m_pView = nullptr;
    BOOL m_bReady = FALSE;
};

void BM_BookRateQuote500(benchmark::State& state)
{
    CBookRateFixture* pFixture = CBookRateFixture::Get(state);
    if (pFixture == nullptr)
        return;
    size_t nNext = 0;
    for (auto _ : state) {
        const CString& strSymbol = pFixture->m_symbols[nNext++ % pFixture->m_symbols.size()];
        // SendMessage returns after the view has handled the quote, so that work falls inside the
        // timed pass. The string belongs to the fixture and outlives the call.
        pFixture->m_pView->SendMessage(MUT_WM_QUOTE_NOTIFY, 5, reinterpret_cast<LPARAM>(strSymbol.GetString()));
    }
}
BENCHMARK(BM_BookRateQuote500)->Unit(benchmark::kMicrosecond);

// Floor: the list control writing the same cells, a price and a ratio in
// each of the symbol's five rows and the account's ratio.
void BM_BookRateCellsFloor(benchmark::State& state)
{
    CBookRateFixture* pFixture = CBookRateFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CXTListCtrl* pList = pFixture->m_pView->GetList();
    CXTListCtrl& summary = pFixture->m_pView->GetSummary();
    int nFirst = 0;
    for (auto _ : state) {
        // With nFirst = 3 this visits rows 3, 103, 203, 303 and 403: ten cells, and the summary
        // makes eleven.
        for (int nRow = nFirst; nRow < kPositions; nRow += kSymbols) {
            pList->SetItemText(nRow, 1, "100");
            pList->SetItemText(nRow, 8, "166.67");
        }
        summary.SetItemText(0, 1, "166.67");
        // Moves to the next symbol's rows and wraps after 99, in step with the symbol cycle of the
        // quote benchmark.
        nFirst = (nFirst + 1) % kSymbols;
    }
}
BENCHMARK(BM_BookRateCellsFloor)->Unit(benchmark::kMicrosecond);

}
