// A quote pane's one 40 x 12 tile over the simulated market, with background
// cues and a K-bar column: one cell redrawn, the whole tile painted, the
// per-second sweep of its change marks and the expiry check of 2,000 cues;
// against the floor of the same 40 x 12 table drawn through our GDI into the
// tile's window (a cell's share is 1/480 of it).
#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "outside/muTitle/MUTitleMgr.h"
#include "platform/core/Clock.h"

#include "bench/panes/quote/BenchQuotePane.h"
#include "bench/platform/gdi/Scenes.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int kRows = 40;
constexpr int kColumns = 12;
constexpr int kCueEntries = 2000;

struct CGridFixture : CBenchPaneHost {
    CGridFixture()
    {
        auto setup = [this](CStockMgr& hub, CQuoteModeData& data) {
            hub.SetColorSet(&m_colors);
            hub.GetTitleMgr()->AddNewTitle("T_BENCH", "bench", 0, "1;2;48;78;79;80;7;8;9;47;6;253");
            data.m_strTitleListID = "T_BENCH";
            data.m_nBkCue = 1;
            data.m_arrColumnWidth.assign(kColumns, scenes::CQuoteTable::kCellWidth);
        };
        if (!Start(scenes::CQuoteTable::kWidth + 16, scenes::CQuoteTable::kHeight + 120, setup))
            return;
        m_pGrid = m_pPane->GetGrid(0);
        m_bReady = m_pGrid != NULL && m_pGrid->RowFromY(0) >= kRows;
    }
    // Kept to the end of the process: the window system is gone before
    // static destructors would run.
    static CGridFixture* Get(benchmark::State& state)
    {
        static CGridFixture* pFixture = new CGridFixture;
        if (pFixture->m_bReady)
            return pFixture;
        state.SkipWithError("the tile did not start with 40 rows");
        return nullptr;
    }

    // Every visible row's first cell changed at the given second.
    void MarkRows(LONGLONG tChanged)
    {
        CCalcFieldService* pMarks = m_pPane->GetCellMarks();
        for (int j = 0; j < kRows; ++j) {
            CCalcFieldRow* pRow = pMarks->FindRow(m_pGrid->GetItemOfRow(m_pGrid->GetTopRow() + j));
            if (pRow == NULL || pRow->GetCellCount() == 0)
                continue;
            pRow->GetCellPtr(0)->SetChanged(1);
            pRow->GetCellPtr(0)->SetStamp(CTime(tChanged + 1));
        }
    }

    BOOL m_bReady = FALSE;
    CColorSet m_colors;
    CQuoteGridWnd* m_pGrid = nullptr;
};

void BM_GdiTableFloor(benchmark::State& state)
{
    CGridFixture* pFixture = CGridFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CClientDC dc(pFixture->m_pGrid);
    scenes::CQuoteTable table;
    scenes::CQuoteTableTools tools(dc.GetSafeHdc());
    for (auto _ : state)
        scenes::DrawTableWithDrawText(dc.GetSafeHdc(), tools, table);
}
BENCHMARK(BM_GdiTableFloor)->Unit(benchmark::kMicrosecond);

void BM_RedrawQuoteCell(benchmark::State& state)
{
    CGridFixture* pFixture = CGridFixture::Get(state);
    if (pFixture == nullptr)
        return;
    int nRow = 0;
    for (auto _ : state) {
        pFixture->m_pGrid->RedrawCell(nRow, 2);
        nRow = (nRow + 1) % kRows;
    }
}
BENCHMARK(BM_RedrawQuoteCell)->Unit(benchmark::kMicrosecond);

// A cell redrawn 480 times against one floor table, in turns, so that both
// meet the machine as it is at that moment; the ratio is the cell against
// its share of the floor.
void BM_RedrawQuoteCellAgainstFloor(benchmark::State& state)
{
    CGridFixture* pFixture = CGridFixture::Get(state);
    if (pFixture == nullptr)
        return;
    using Clock = std::chrono::steady_clock;
    CClientDC dc(pFixture->m_pGrid);
    scenes::CQuoteTable table;
    scenes::CQuoteTableTools tools(dc.GetSafeHdc());
    constexpr int kCells = kRows * kColumns;
    Clock::duration floor {};
    Clock::duration cells {};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        scenes::DrawTableWithDrawText(dc.GetSafeHdc(), tools, table);
        const Clock::time_point drawn = Clock::now();
        for (int i = 0; i < kCells; ++i)
            pFixture->m_pGrid->RedrawCell(i % kRows, 2);
        cells += Clock::now() - drawn;
        floor += drawn - start;
    }
    const double dRuns = static_cast<double>(state.iterations()) * kCells;
    state.counters["cell_us"] = std::chrono::duration<double, std::micro>(cells).count() / dRuns;
    state.counters["share_us"] = std::chrono::duration<double, std::micro>(floor).count() / dRuns;
    state.counters["ratio"] = floor.count() > 0 ? static_cast<double>(cells.count()) / static_cast<double>(floor.count()) : 0;
}
BENCHMARK(BM_RedrawQuoteCellAgainstFloor)->Unit(benchmark::kMillisecond);

void BM_PaintWholeTile(benchmark::State& state)
{
    CGridFixture* pFixture = CGridFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CClientDC dc(pFixture->m_pGrid);
    for (auto _ : state)
        pFixture->m_pGrid->DrawTable(&dc);
}
BENCHMARK(BM_PaintWholeTile)->Unit(benchmark::kMicrosecond);

void BM_SweepNothingExpired(benchmark::State& state)
{
    CGridFixture* pFixture = CGridFixture::Get(state);
    if (pFixture == nullptr)
        return;
    pFixture->MarkRows(CTime::GetCurrentTime().GetTime() + 3600);
    for (auto _ : state)
        pFixture->m_pGrid->OnTimerTick();
}
BENCHMARK(BM_SweepNothingExpired)->Unit(benchmark::kMicrosecond);

// The marks are set again between sweeps; that part is not timed.
void BM_SweepEveryRowExpires(benchmark::State& state)
{
    CGridFixture* pFixture = CGridFixture::Get(state);
    if (pFixture == nullptr)
        return;
    const LONGLONG tOld = CTime::GetCurrentTime().GetTime() - 5;
    for (auto _ : state) {
        state.PauseTiming();
        pFixture->MarkRows(tOld);
        pFixture->m_pGrid->ValidateRect(NULL);
        state.ResumeTiming();
        pFixture->m_pGrid->OnTimerTick();
    }
}
BENCHMARK(BM_SweepEveryRowExpires)->Unit(benchmark::kMicrosecond);

void BM_ExpireBkCuesNoneDue(benchmark::State& state)
{
    CGridFixture* pFixture = CGridFixture::Get(state);
    if (pFixture == nullptr)
        return;
    // The clock stands still, so that no cue comes due while it runs.
    CProcessClock::SetWall(CProcessClock::WallMicros());
    CStockKey* pKey = pFixture->m_pPane->GetRowKey("2330.TW");
    for (int nItem = 0; nItem < kCueEntries; ++nItem)
        pFixture->m_pPane->SetBkCue(nItem, pKey);
    for (auto _ : state)
        pFixture->m_pPane->ExpireBkCues(TRUE);
    state.counters["entries"] = static_cast<double>(pFixture->m_pPane->GetBkCueMap().size());
    CProcessClock::Reset();
}
BENCHMARK(BM_ExpireBkCuesNoneDue)->Unit(benchmark::kMicrosecond);

} // namespace
