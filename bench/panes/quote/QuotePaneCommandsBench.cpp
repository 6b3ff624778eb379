// Two of the quote pane's heavier commands, each beside its floor from the
// same run: re-tiling a table of 1,000 rows from one to five columns (the
// tiles made again, the visible rows subscribed, the table painted) beside
// one full paint of the five-column table; and laying out the table print of
// 2,000 rows beside building the same cells' texts.
#include "outside/muStock/StockKey.h"
#include "quotedata/QuoteCellTexts.h"
#include "quotedata/StockList.h"

#include "bench/PumpPending.h"
#include "bench/panes/quote/BenchQuotePane.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

CString RepeatedCodes(int nRows)
{
    CString strCodes;
    for (int i = 0; i < nRows / 40; ++i)
        strCodes += CString(i > 0 ? "," : "") + kBenchCodes;
    return strCodes;
}

struct CPaneFixture : CBenchPaneHost {
    explicit CPaneFixture(int nRows)
    {
        m_bReady = Start(1200, 800, [nRows](CStockMgr&, CQuoteModeData& data) {
            CListID id;
            id.SetData(5, RepeatedCodes(nRows), 0);
            data.SetListID(id);
            data.m_nRow = 1;
            data.m_nColumn = 1;
        });
        PumpPending();
    }

    // With bInvalidate the whole table, else what the last step left to paint.
    void Paint(BOOL bInvalidate)
    {
        m_pPane->UpdateWindow();
        for (int i = 0; i < m_pPane->GetGridCount(); ++i) {
            CQuoteGridWnd* pGrid = m_pPane->GetGrid(i);
            if (bInvalidate)
                pGrid->Invalidate(FALSE);
            pGrid->UpdateWindow();
        }
    }

    BOOL m_bReady = FALSE;
};

// One hub a process: the pane shows 1,000 rows, or 2,000 for the print.
// Kept to the end of the process: the window system is gone before static
// destructors would run.
CPaneFixture* Fixture(benchmark::State& state, int nRows)
{
    static CPaneFixture* s_pFixture = new CPaneFixture(1000);
    if (!s_pFixture->m_bReady) {
        state.SkipWithError("the pane did not start");
        return nullptr;
    }
    if (s_pFixture->m_pPane->GetSymbolRowCount() != nRows) {
        s_pFixture->m_pPane->ShowChosenList(CListID(5, RepeatedCodes(nRows)));
        PumpPending();
    }
    return s_pFixture;
}

void BM_GridColumnsOneToFive(benchmark::State& state)
{
    CPaneFixture* pFixture = Fixture(state, 1000);
    if (pFixture == nullptr)
        return;
    for (auto _ : state) {
        state.PauseTiming();
        pFixture->m_pPane->SendMessage(WM_COMMAND, QUOTE_GRID_COLUMNS_FIRST_ID, 0);
        PumpPending();
        state.ResumeTiming();
        pFixture->m_pPane->SendMessage(WM_COMMAND, QUOTE_GRID_COLUMNS_LAST_ID, 0);
        pFixture->Paint(FALSE);
    }
}
BENCHMARK(BM_GridColumnsOneToFive)->Unit(benchmark::kMillisecond);

void BM_GridColumnsFloorOnePaint(benchmark::State& state)
{
    CPaneFixture* pFixture = Fixture(state, 1000);
    if (pFixture == nullptr)
        return;
    pFixture->m_pPane->SendMessage(WM_COMMAND, QUOTE_GRID_COLUMNS_LAST_ID, 0);
    PumpPending();
    for (auto _ : state)
        pFixture->Paint(TRUE);
}
BENCHMARK(BM_GridColumnsFloorOnePaint)->Unit(benchmark::kMillisecond);

void BM_CalcPrintPages(benchmark::State& state)
{
    CPaneFixture* pFixture = Fixture(state, 2000);
    if (pFixture == nullptr)
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(pFixture->m_pPane->CalcPrintPages(1, 0, 0, 3000, 4000, 0, NULL));
}
BENCHMARK(BM_CalcPrintPages)->Unit(benchmark::kMillisecond);

void BM_CalcPrintPagesFloorCellTexts(benchmark::State& state)
{
    CPaneFixture* pFixture = Fixture(state, 2000);
    if (pFixture == nullptr)
        return;
    CQuotePaneWnd* pPane = pFixture->m_pPane;
    auto* pList = dynamic_cast<CStockList*>(pPane->GetActiveSymbolList());
    const CTitleColumnSet* pTitle = pPane->GetGridTitle();
    if (pList == nullptr || pTitle == nullptr) {
        state.SkipWithError("no list");
        return;
    }
    CClientDC dc(pPane);
    CFont* pOld = dc.SelectObject(pPane->GetPrintFont());
    for (auto _ : state) {
        for (int nItem = 0; nItem < pList->GetCount(); ++nItem) {
            CQuoteCellArgs args;
            args.pWnd = pPane;
            args.pDC = &dc;
            args.pColorSet = pPane->GetGridColorSet();
            args.nItem = nItem;
            args.pKey = pList->GetStockKey(nItem);
            args.pList = pList;
            args.pFont = pPane->GetPrintFont();
            args.pCells = pPane->GetCellMarks();
            args.rcText = CRect(0, 0, 10000, 100);
            for (int nCol = 0; nCol < pTitle->GetColumnCount() && args.pKey != nullptr; ++nCol) {
                args.nField = pTitle->GetFieldID(0, nCol);
                CString strText;
                COLORREF crText = 0;
                int nValue = 0;
                benchmark::DoNotOptimize(GetQuoteCellText(args, &strText, &crText, &nValue));
            }
        }
    }
    dc.SelectObject(pOld);
}
BENCHMARK(BM_CalcPrintPagesFloorCellTexts)->Unit(benchmark::kMillisecond);

} // namespace
