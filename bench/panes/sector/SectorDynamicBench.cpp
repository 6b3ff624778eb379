// The sector dynamics chart over the simulated market: a member's quote
// notification, which recomputes every bubble of the TW50 sector's 47
// members and repaints the 600 x 400 chart, against as many ellipses drawn
// into one memory DC.
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockKeyMoneyFlow.h"
#include "outside/muTitle/MUTitleMgr.h"
#include "panes/sector/SectorModeData.h"
#include "panes/sector/SectorPaneWnd.h"
#include "quotedata/StockMgr.h"

#include "bench/panes/quote/BenchQuotePane.h"
#include "bench/panes/sector/BenchSectorPane.h"
#include "tests/panes/quote/TradeRecord.h"

#include <benchmark/benchmark.h>

namespace {

// Measures one chart's handling of a quote and its repaint against a floor of bare GDI ellipses.
// The fixture swaps the money-flow rows for a single sector, opens a sector pane on it and paints
// its chart once before any timing. The timed loop then sends prices for the chart's first related
// symbol, while the ellipse benchmark uses no fixture.
const char kSector[] = "TW50.TW";
const int kMembers = 47;

// The money-flow table holds one group whose only sector is the TW50 index.
bool UseTW50Sector()
{
    auto* pRows = const_cast<CPtrArray*>(CStockKey::GetInfoArray(MU_INFO_MONEYFLOW));
    if (pRows == nullptr)
        return false;
    // The array holds bare pointers, so RemoveAll alone would drop the rows without freeing them.
    for (INT_PTR i = 0; i < pRows->GetSize(); ++i)
        delete static_cast<CStringArray*>(pRows->GetAt(i));
    pRows->RemoveAll();
    auto* pRow = new CStringArray;
    for (LPCTSTR pszText : {"台股", "1", "1", "上市類股", "1", kSector, "M"})
        pRow->Add(pszText);
    pRows->Add(pRow);
    return true;
}

struct CDynamicFixture : CBenchPaneHost {
    CDynamicFixture()
    {
        const auto setup = [](CStockMgr& hub, CQuoteModeData& data) {
            hub.GetTitleMgr()->AddNewTitle("T_BENCH", "bench", 0, "1;2;48;78;79;80");
            data.m_strTitleListID = "T_BENCH";
        };
        // The || fixes the order: the table is replaced only once Start has succeeded, and before
        // the pane opens on kSector.
        if (!Start(400, 300, setup) || !UseTW50Sector())
            return;
        m_pSector = OpenBenchSectorPane(&m_parent, 800, 600, kSector);
        if (m_pSector == nullptr)
            return;
        m_pChart = dynamic_cast<CSectorDynamic*>(m_pSector->GetDlgItem(SECTOR_DYNAMIC_ID));
        if (m_pChart == nullptr)
            return;
        m_pChart->SetWindowPos(NULL, 0, 0, 600, 400, SWP_SHOWWINDOW);
        m_pChart->ReloadRelatedSymbols();
        m_pChart->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        m_bReady = m_pChart->GetBubbles().size() == static_cast<size_t>(kMembers) && !m_pChart->GetRegionMap().empty();
    }
    // Kept to the end of the process: the window system is gone before
    // static destructors would run.
    static CDynamicFixture* Get(benchmark::State& state)
    {
        // Built on the first call only; a fixture that failed then is not tried again.
        static CDynamicFixture* pFixture = new CDynamicFixture;
        if (pFixture->m_bReady)
            return pFixture;
        state.SkipWithError("the dynamics chart did not start");
        return nullptr;
    }

    BOOL m_bReady = FALSE;
    CBenchSectorPane* m_pSector = nullptr;
    CSectorDynamic* m_pChart = nullptr;
};

void BM_SectorDynamicNotifyAndRepaint(benchmark::State& state)
{
    CDynamicFixture* pFixture = CDynamicFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CSectorDynamic* pChart = pFixture->m_pChart;
    const CString strMember = pChart->GetRelatedSymbols()[0];
    CStockKey* pKey = pChart->GetItemKey(0);
    // With a scale of 1000, a field of 600000 gives 600000 / 10 = 60000, the unit of the record's
    // price.
    const int nBase = pKey->GetField(MU_FIELD_LAST) / (pKey->GetScale() / 100);
    ZNSymbolNotify record = zultest::TradeRecord(strMember, nBase);
    int n = 0;
    for (auto _ : state) {
        // n runs 1, 2, 3, so the price goes 5 below, 5 above, 5 below, and differs from the one
        // before.
        record.m_nValues[ZNF_PRICE] = nBase + (++n % 2 == 0 ? 5 : -5);
        pChart->SendMessage(WM_ZUL_QUOTEDATA, ZNS_SymbolChange, reinterpret_cast<LPARAM>(&record));
        pChart->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    state.counters["bubbles"] = static_cast<double>(pChart->GetRegionMap().size());
}
BENCHMARK(BM_SectorDynamicNotifyAndRepaint)->Unit(benchmark::kMicrosecond);

void BM_EllipsesFloor(benchmark::State& state)
{
    CDC dc;
    dc.CreateCompatibleDC(NULL);
    HDC hScreen = ::GetDC(NULL);
    // A new memory DC holds a monochrome bitmap, so a bitmap made compatible with dc would be
    // monochrome too.
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, 600, 400);
    ::ReleaseDC(NULL, hScreen);
    HGDIOBJ hOld = dc.SelectObject(hBitmap);
    for (auto _ : state) {
        for (int i = 0; i < kMembers; ++i) {
            // Centres stay within 40..559 by 30..349, so every ellipse fits the bitmap; i = 15
            // gives x = 40 + 555 % 520 = 75.
            const int x = 40 + (i * 37) % 520;
            const int y = 30 + (i * 53) % 320;
            ::Ellipse(dc.GetSafeHdc(), x - 12, y - 12, x + 12, y + 12);
        }
    }
    // A bitmap cannot be deleted while a DC has it selected.
    dc.SelectObject(hOld);
    ::DeleteObject(hBitmap);
}
BENCHMARK(BM_EllipsesFloor)->Unit(benchmark::kMicrosecond);

} // namespace
