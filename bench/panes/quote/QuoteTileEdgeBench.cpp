// Down from a tile's bottom row into the next tile of a quote pane on a page
// of four quote panes in one sync group: the cursor moves, the symbol goes to
// the page and the other three panes move their cursors to it; beside the
// floor of every tile of the four panes updated. The paint that follows is
// left out of both.
#include "outside/muSymbol/ListID.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "pages/layout/PageLayout.h"
#include "pages/layout/PageSet.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/ModeDataClassTable.h"
#include "panes/PaneFrame.h"
#include "panes/PaneItem.h"

#include "bench/PumpPending.h"
#include "bench/panes/quote/BenchQuotePane.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The same number must register the data class, set the item's mode and create its data.
const int kQuoteMode = 4;
// Quarters of the 1000 x 800 page, each 498 x 398 with a gap of 2 between neighbours.
const CRect kQuarters[] = {
    CRect(1, 1, 499, 399), CRect(501, 1, 999, 399), CRect(1, 401, 499, 799), CRect(501, 401, 999, 799)};

struct CPageFixture {
    CPageFixture()
    {
        // A writable array, as a template ending in XXXXXX is filled in place.
        char folder[] = "/tmp/zul-tileedge-XXXXXX";
        // A list of the user's own, which takes the symbols the page hands out.
        if (!StartSimMarketHubAtNewHome(folder, m_hubParent, m_hub)
            || !m_hub.GetSymbolListMgr()->AddSymbolList("U_TILES", 1, "tiles", kBenchCodes, FALSE))
            return;
        // Registered before the loop below, where CreateModeData has to yield a CQuoteModeData for
        // the cast to succeed.
        GetModeDataClassTable().SetAt(kQuoteMode, RUNTIME_CLASS(CQuoteModeData));
        auto* pPage = new CPageLayout;
        pPage->SetSize(CSize(1000, 800));
        for (const CRect& rect : kQuarters) {
            auto* pItem = new CPaneItem;
            pItem->SetRect(rect);
            pItem->SetMode(kQuoteMode);
            // All four items share one sync ID, which ties their cursors together.
            pItem->SetSyncID(1);
            auto* pData = dynamic_cast<CQuoteModeData*>(pItem->CreateModeData(kQuoteMode));
            if (pData == nullptr)
                return;
            CListID id;
            id.SetData(1, "U_TILES", 0);
            pData->SetListID(id);
            // One row of two tiles, so that the pane has a second tile for the cursor to cross
            // into; the ready check expects a grid count of 2.
            pData->m_nRow = 1;
            pData->m_nColumn = 2;
            pData->SetInitFlag(1);
            pPage->InsertPane(-1, pItem);
        }
        m_pageSet.InsertPage(-1, pPage);
        m_frame.Create(nullptr, "bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 1040, 860));
        m_pView = new CPageViewWnd;
        m_pView->SetPageSet(&m_pageSet);
        if (!m_pView->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1000, 800), &m_frame, 1))
            return;
        m_pView->InitialUpdate();
        // Messages queued while the view was set up are handled before its frames are asked for
        // their panes.
        PumpPending();
        for (int i = 0; i < m_pView->GetPaneFrameCount(); ++i) {
            CPaneFrame* pFrame = m_pView->GetPaneFrame(i);
            // A frame without a quote pane is left out here and shows up as a count other than 4
            // in the ready check.
            if (auto* pPane = pFrame != nullptr ? dynamic_cast<CQuotePaneWnd*>(pFrame->GetActivePaneWnd()) : nullptr)
                m_panes.push_back(pPane);
        }
        m_pView->SetActivePane(0, TRUE);
        m_bReady = m_panes.size() == 4 && m_panes[0]->GetGridCount() == 2 && m_panes[0]->GetRowsPerTile() > 1;
    }
    static CPageFixture* Get(benchmark::State& state)
    {
        static CPageFixture* pFixture = new CPageFixture;
        if (pFixture->m_bReady)
            return pFixture;
        state.SkipWithError("the page did not start with four quote panes of two tiles");
        return nullptr;
    }
    // Without RDW_INVALIDATE this paints only areas already marked invalid, in the view and its
    // children, so it clears what a pass left pending and adds no full repaint.
    void Paint() { m_pView->RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN); }

    CWnd m_hubParent;
    CStockMgr m_hub;
    CPageSet m_pageSet;
    CFrameWnd m_frame;
    CPageViewWnd* m_pView = nullptr;
    std::vector<CQuotePaneWnd*> m_panes;
    BOOL m_bReady = FALSE;
};

// A pass updates 4 panes * 2 tiles = 8 tiles. The paint runs with the clock stopped, so no pass
// inherits invalid areas from the one before.
void BM_UpdateEveryTileFloor(benchmark::State& state)
{
    CPageFixture* pFixture = CPageFixture::Get(state);
    if (pFixture == nullptr)
        return;
    for (auto _ : state) {
        for (CQuotePaneWnd* pPane : pFixture->m_panes) {
            for (int i = 0; i < pPane->GetGridCount(); ++i)
                pPane->UpdateGrid(i, TRUE);
        }
        state.PauseTiming();
        pFixture->Paint();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UpdateEveryTileFloor)->Unit(benchmark::kMicrosecond);

void BM_DownAcrossATileEdge(benchmark::State& state)
{
    CPageFixture* pFixture = CPageFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CQuotePaneWnd* pPane = pFixture->m_panes[0];
    const int nPerTile = pPane->GetRowsPerTile();
    for (auto _ : state) {
        state.PauseTiming();
        // Rows count from 0 through both tiles: with 18 rows a tile, the cursor is set on row 17,
        // the bottom of tile 0, and Down takes it to row 18, the top of tile 1. It is put back
        // before each pass, since a second Down would otherwise start inside tile 1 and cross no
        // edge.
        pPane->SelectCell(nPerTile - 1, QUOTE_GRID_ID_BASE);
        pFixture->Paint();
        state.ResumeTiming();
        // SendMessage returns only after the key has been handled, so that work falls inside the
        // timed span.
        pPane->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
        state.PauseTiming();
        pFixture->Paint();
        state.ResumeTiming();
    }
    const CString strSymbol = pPane->GetRows()[static_cast<size_t>(nPerTile)].strSymbol;
    // Checked once, after the last pass: the cursor's row, the focused tile, and the symbol under
    // the cursor of the fourth pane, which stands for the other three. Symbols are compared there
    // rather than row numbers, because the symbol is what the panes pass on.
    if (pPane->GetCurRow() != nPerTile || pPane->GetFocusGrid() != 1
        || pFixture->m_panes[3]->GetRows()[static_cast<size_t>(pFixture->m_panes[3]->GetCurRow())].strSymbol
            != strSymbol)
        state.SkipWithError("the cursor did not cross into the next tile and reach the other panes");
}
BENCHMARK(BM_DownAcrossATileEdge)->Unit(benchmark::kMicrosecond);

} // namespace

