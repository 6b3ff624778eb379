// The sector pane over the simulated market: a member's trade through the
// pane (row update, flash, bar rectangle) against ten cell redraws of the
// quote grid; a full paint of an 800 x 600 pane against the GDI table
// scene; a header click over a hundred members against the field reads of
// its rows (time, last, change, change %, and the two shares); and a full
// refresh of a sector of 1,800 members (the base index's day start or
// trade: every row reloaded, the summary recalculated, the pane painted)
// against the same reads of its rows and the GDI table scene.
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockKeyMoneyFlow.h"
#include "outside/muStock/muStockConstants.h"
#include "outside/muTitle/MUTitleMgr.h"
#include "panes/sector/SectorModeData.h"
#include "panes/sector/SectorPaneWnd.h"

#include "bench/panes/quote/BenchQuotePane.h"
#include "bench/panes/sector/BenchSectorPane.h"
#include "bench/platform/gdi/Scenes.h"
#include "tests/panes/quote/TradeRecord.h"
#include "tests/panes/sector/MoneyFlowGroup.h"

#include <benchmark/benchmark.h>

#include <algorithm>


namespace {

struct CSectorFixture : CBenchPaneHost {
    CSectorFixture()
    {
        const auto setup = [](CStockMgr& hub, CQuoteModeData& data) {
            hub.GetTitleMgr()->AddNewTitle("T_BENCH", "bench", 0, "1;2;48;78;79;80");
            data.m_strTitleListID = "T_BENCH";
        };
        if (!Start(scenes::CQuoteTable::kWidth + 16, scenes::CQuoteTable::kHeight + 120, setup))
            return;
        m_pSector = OpenBenchSectorPane(&m_parent, 800, 600);
        zultest::UseOneMoneyFlowGroup(100);
        m_pHundred = OpenBenchSectorPane(&m_parent, 800, 600);
        zultest::UseOneMoneyFlowGroup(kMarketMembers);
        m_pMarket = OpenBenchSectorPane(&m_parent, 800, 600);
        m_bReady = m_pSector != nullptr && m_pHundred != nullptr && m_pMarket != nullptr
            && m_pSector->GetSectorCount() == 7 && m_pHundred->GetSectorCount() == 100
            && m_pMarket->GetSectorCount() == kMarketMembers && m_pMarket->GetBaseIndexKey(0) != nullptr;
    }
    // Kept to the end of the process: the window system is gone before
    // static destructors would run.
    static CSectorFixture* Get(benchmark::State& state)
    {
        static CSectorFixture* pFixture = new CSectorFixture;
        if (pFixture->m_bReady)
            return pFixture;
        state.SkipWithError("the sector panes did not start");
        return nullptr;
    }

    // A whole market's listed shares in one sector.
    static const int kMarketMembers = 1800;

    BOOL m_bReady = FALSE;
    CBenchSectorPane* m_pSector = nullptr;
    CBenchSectorPane* m_pHundred = nullptr;
    CBenchSectorPane* m_pMarket = nullptr;
};

// The six fields the grid shows of each of nRows rows, read as text.
void ReadRowFields(CBenchSectorPane* pPane, int nRows)
{
    CString strText;
    const int fields[] = {MU_FIELD_TIME, MU_FIELD_LAST, MU_FIELD_CHANGE, MU_FIELD_CHANGEPCT, MU_FIELD_VOLUMESHARE,
        MU_FIELD_PREVVOLUMESHARE};
    for (int nRow = 0; nRow < nRows; ++nRow) {
        CStockKey* pKey = pPane->GetRowStockKey(nRow);
        for (int nField : fields)
            benchmark::DoNotOptimize(pKey->GetFieldString(nField, strText, 0));
    }
}

void BM_SectorMemberTrade(benchmark::State& state)
{
    CSectorFixture* pFixture = CSectorFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CStockKey* pKey = pFixture->m_pSector->GetRowStockKey(4);
    CString strID;
    pKey->GetID(strID, 0);
    const int nBase = pKey->GetField(MU_FIELD_LAST) / (pKey->GetScale() / 100);
    ZNSymbolNotify record = zultest::TradeRecord(strID, nBase);
    int n = 0;
    for (auto _ : state) {
        record.m_nValues[ZNF_PRICE] = nBase + (++n % 2 == 0 ? 5 : -5);
        pFixture->m_pSector->SendMessage(WM_ZUL_QUOTEDATA, ZNS_SymbolTick, reinterpret_cast<LPARAM>(&record));
    }
}
BENCHMARK(BM_SectorMemberTrade)->Unit(benchmark::kMicrosecond);

void BM_TenQuoteCellRedraws(benchmark::State& state)
{
    CSectorFixture* pFixture = CSectorFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CQuoteGridWnd* pGrid = pFixture->m_pPane->GetGrid(0);
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i)
            pGrid->RedrawCell(i, 2);
    }
}
BENCHMARK(BM_TenQuoteCellRedraws)->Unit(benchmark::kMicrosecond);

void BM_SectorPaintWholePane(benchmark::State& state)
{
    CSectorFixture* pFixture = CSectorFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CBenchSectorPane* pPane = pFixture->m_pSector;
    for (auto _ : state) {
        pPane->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
}
BENCHMARK(BM_SectorPaintWholePane)->Unit(benchmark::kMillisecond);

void BM_GdiTableFloor(benchmark::State& state)
{
    CSectorFixture* pFixture = CSectorFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CClientDC dc(&pFixture->m_pSector->GetGrid());
    scenes::CQuoteTable table;
    scenes::CQuoteTableTools tools(dc.GetSafeHdc());
    for (auto _ : state)
        scenes::DrawTableWithDrawText(dc.GetSafeHdc(), tools, table);
}
BENCHMARK(BM_GdiTableFloor)->Unit(benchmark::kMillisecond);

void BM_SectorHeaderClickOverAHundred(benchmark::State& state)
{
    CSectorFixture* pFixture = CSectorFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CBenchSectorPane* pPane = pFixture->m_pHundred;
    for (auto _ : state) {
        pPane->SortRows(6);
        pPane->GetGrid().LoadValue177();
        pPane->GetGrid().UpdateAll(TRUE);
        pPane->GetSummary().Recalc();
    }
}
BENCHMARK(BM_SectorHeaderClickOverAHundred)->Unit(benchmark::kMicrosecond);

void BM_HundredRowReadsFloor(benchmark::State& state)
{
    CSectorFixture* pFixture = CSectorFixture::Get(state);
    if (pFixture == nullptr)
        return;
    for (auto _ : state)
        ReadRowFields(pFixture->m_pHundred, 100);
}
BENCHMARK(BM_HundredRowReadsFloor)->Unit(benchmark::kMicrosecond);

// The argument is the base index's record: its day start or a trade.
void BM_SectorFullRefreshOverTheMarket(benchmark::State& state)
{
    CSectorFixture* pFixture = CSectorFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CBenchSectorPane* pPane = pFixture->m_pMarket;
    CStockKey* pBase = pPane->GetBaseIndexKey(0);
    CString strBase;
    pBase->GetID(strBase, 0);
    ZNSymbolNotify record = zultest::TradeRecord(strBase, pBase->GetField(MU_FIELD_LAST) / std::max(pBase->GetScale() / 100, 1));
    const int nKind = static_cast<int>(state.range(0));
    for (auto _ : state) {
        pPane->SendMessage(WM_ZUL_QUOTEDATA, static_cast<WPARAM>(nKind), reinterpret_cast<LPARAM>(&record));
        pPane->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    state.counters["members"] = pPane->GetSectorCount();
}
BENCHMARK(BM_SectorFullRefreshOverTheMarket)
    ->ArgName("kind")
    ->Arg(ZNS_SymbolDayStart)
    ->Arg(ZNS_SymbolTick)
    ->Unit(benchmark::kMillisecond);

void BM_MarketRowReadsAndTableFloor(benchmark::State& state)
{
    CSectorFixture* pFixture = CSectorFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CClientDC dc(&pFixture->m_pMarket->GetGrid());
    scenes::CQuoteTable table;
    scenes::CQuoteTableTools tools(dc.GetSafeHdc());
    for (auto _ : state) {
        ReadRowFields(pFixture->m_pMarket, CSectorFixture::kMarketMembers);
        scenes::DrawTableWithDrawText(dc.GetSafeHdc(), tools, table);
    }
}
BENCHMARK(BM_MarketRowReadsAndTableFloor)->Unit(benchmark::kMillisecond);

} // namespace
