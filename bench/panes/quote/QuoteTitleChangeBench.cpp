// A title saved elsewhere, heard back as the login server's command 5, on a
// tile of forty rows and twelve columns: the pane compares it with its own,
// takes the new columns and draws the tile again; against the floor of the
// tile's full paint.
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/muTitle/MUTitleMgr.h"

#include "bench/panes/quote/BenchQuotePane.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

const int kRows = 40;
const char kColumnsA[] = "1;2;48;78;79;52;49;50;7;8;9;6";
const char kColumnsB[] = "1;2;48;79;78;52;49;50;7;8;9;6";

struct CTitleFixture : CBenchPaneHost {
    CTitleFixture()
    {
        if (!Start(1000, 200, [](CStockMgr& hub, CQuoteModeData& data) {
                hub.GetTitleMgr()->AddNewTitle("T_BENCH", "bench", 0, kColumnsA);
                data.m_strTitleListID = "T_BENCH";
                data.m_nRow = 1;
                data.m_nColumn = 1;
            }))
            return;
        for (int cy = 200; cy < 1400 && m_pPane->GetRowsPerTile() < kRows; cy += 8)
            m_pPane->SetWindowPos(NULL, 0, 0, 1000, cy, SWP_NOMOVE | SWP_NOZORDER);
        m_command.assign(MUS_NOTIFY_RECORD_SIZE, 0);
        const int nCode = 5;
        std::memcpy(m_command.data() + MUS_NOTIFY_CMD_CODE_OFFSET, &nCode, sizeof(nCode));
        m_bReady = m_pPane->GetRowsPerTile() >= kRows && m_pPane->GetGridTitle()->GetColumnCount() == 12;
    }
    static CTitleFixture* Get(benchmark::State& state)
    {
        static CTitleFixture* pFixture = new CTitleFixture;
        if (pFixture->m_bReady)
            return pFixture;
        state.SkipWithError("the pane did not start with forty rows of twelve columns");
        return nullptr;
    }

    BOOL m_bReady = FALSE;
    std::vector<BYTE> m_command;
};

void BM_TileFullPaintFloor(benchmark::State& state)
{
    CTitleFixture* pFixture = CTitleFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CQuoteGridWnd* pGrid = pFixture->m_pPane->GetGrid(0);
    for (auto _ : state) {
        pGrid->Invalidate(FALSE);
        pGrid->UpdateWindow();
    }
}
BENCHMARK(BM_TileFullPaintFloor)->Unit(benchmark::kMillisecond);

// Two columns swap places at each save, so every pass has new columns to lay out.
void BM_TitleChangedOnAFortyByTwelveTile(benchmark::State& state)
{
    CTitleFixture* pFixture = CTitleFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CMUTitleMgr* pTitles = pFixture->m_hub.GetTitleMgr();
    CQuoteGridWnd* pGrid = pFixture->m_pPane->GetGrid(0);
    BOOL bSwapped = FALSE;
    for (auto _ : state) {
        state.PauseTiming();
        bSwapped = !bSwapped;
        pTitles->AddNewTitle("T_BENCH", "bench", 0, bSwapped ? kColumnsB : kColumnsA);
        state.ResumeTiming();
        pFixture->m_pPane->SendMessage(WM_ZUL_LOGINNOTIFY, MUS_NOTIFY_COMMAND,
            reinterpret_cast<LPARAM>(pFixture->m_command.data()));
        pGrid->UpdateWindow();
    }
    if (pFixture->m_pPane->HeaderField(3) != (bSwapped ? 79 : 78))
        state.SkipWithError("the pane did not take the saved columns");
}
BENCHMARK(BM_TitleChangedOnAFortyByTwelveTile)->Unit(benchmark::kMillisecond);

} // namespace
