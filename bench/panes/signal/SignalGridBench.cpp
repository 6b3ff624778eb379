// A full repaint of the signal grid, 40 rows by 8 columns over the simulated
// market, beside the GDI table scene of 40 rows drawn straight into its DC.
#include "outside/ZNProxy/ZNSignalMessage.h"
#include "panes/signal/SignalModeData.h"
#include "panes/signal/SignalPaneWnd.h"

#include "bench/SimMarketHub.h"
#include "bench/platform/gdi/Scenes.h"

#include <benchmark/benchmark.h>

namespace {

// Number of records sent, of rows the grid is sized for, and of rows the fixture demands before it
// counts as ready.
const int kRows = 40;

// Hands the pane settings that the fixture can reach and fill before the window is created.
class CBenchSignalPane : public CSignalPaneWnd {
public:
    CSignalModeData* GetSignalModeData() override { return &m_data; }
    CSignalModeData m_data;
};

struct CSignalFixture {
    // Each early return leaves m_bReady FALSE, and Get then hands out no fixture.
    CSignalFixture()
    {
        char folder[] = "/tmp/zul-signalbench-XXXXXX";
        if (!StartSimMarketHubAtNewHome(folder, m_hubParent, m_hub))
            return;
        m_parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, 0, 0, 1000, 1000, NULL, NULL);
        m_pPane = new CBenchSignalPane;
        // Leaves a single alert in the settings, the one whose records are sent below. This is
        // done before Create, so the pane starts with it.
        m_pPane->m_data.GetAlertID()->RemoveAll();
        m_pPane->m_data.GetAlertID()->Add("AL000099.TW");
        if (!m_pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 960, 960), &m_parent, 1))
            return;
        m_pPane->InitialUpdate();
        std::vector<ZNSignalRecord> records(kRows);
        const char* symbols[] = {"2330.TW", "2317.TW", "2454.TW", "2412.TW"};
        // The rows differ from each other: record 5 has time 36005 (10:00:05), price 10005 against
        // a reference of 10000, volume 6, total volume 600, flag '2' and symbol 2317.TW. Record 0
        // is the only one at the reference price.
        for (int i = 0; i < kRows; ++i) {
            ZNSignalRecord& record = records[static_cast<size_t>(i)];
            record.nTime = 36000 + i;
            record.nPrice = 10000 + i;
            record.nRefPrice = 10000;
            record.nVolume = i + 1;
            record.nTotalVolume = 100 * (i + 1);
            record.cFlag = i % 2 != 0 ? '2' : '1';
            record.pszSymbol = symbols[i % 4];
        }
        const std::vector<char> msg = ZNMakeSignalData(1, "AL000099", 20240614, 24, 0, records);
        CSignalCallBackDataAdapter::Instance().DoSignalCallBack(
            reinterpret_cast<const SignalCallBackData*>(msg.data()));
        // The rows are counted below, so the data manager has to finish with the message first.
        m_pPane->GetDataManager().WaitIdle();
        CSignalGridWnd& grid = m_pPane->GetGrid();
        // The height is the header plus exactly 40 rows, so that a repaint covers all of them.
        grid.MoveWindow(0, 0, 960, grid.GetHeaderHeight() + kRows * grid.GetRowHeight());
        // Checks the 40 by 8 cells the benchmark is named for; with fewer rows or other columns
        // the time would not be comparable.
        m_bReady = grid.GetRowCount() == kRows && grid.GetVisibleRows() >= kRows && grid.GetColumnCount() == 8;
    }

    // Kept to the end of the process: the window system is gone before
    // static destructors would run.
    static CSignalFixture* Get(benchmark::State& state)
    {
        // Built once, on the first call, and shared by both benchmarks. A failed start is not
        // tried again: each benchmark is then skipped with the error.
        static CSignalFixture* pFixture = new CSignalFixture;
        if (pFixture->m_bReady)
            return pFixture;
        state.SkipWithError("the signal pane did not start");
        return nullptr;
    }

    CWnd m_hubParent;
    CStockMgr m_hub;
    CWnd m_parent;
    CBenchSignalPane* m_pPane = nullptr;
    BOOL m_bReady = FALSE;
};

void BM_SignalGridRepaint40x8(benchmark::State& state)
{
    CSignalFixture* pFixture = CSignalFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CSignalGridWnd& grid = pFixture->m_pPane->GetGrid();
    // RDW_UPDATENOW makes the grid paint before the call returns. With invalidation alone the
    // paint would wait for a message loop, which does not run here, and the loop would time no
    // drawing.
    for (auto _ : state)
        grid.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
}
BENCHMARK(BM_SignalGridRepaint40x8)->Unit(benchmark::kMillisecond);

void BM_GdiTableFloor(benchmark::State& state)
{
    CSignalFixture* pFixture = CSignalFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CClientDC dc(&pFixture->m_pPane->GetGrid());
    scenes::CQuoteTable table;
    // The tools are made once, outside the loop, so only drawing is timed. They are declared after
    // the DC and so are destroyed before it is released.
    scenes::CQuoteTableTools tools(dc.GetSafeHdc());
    for (auto _ : state)
        scenes::DrawTableWithDrawText(dc.GetSafeHdc(), tools, table);
}
BENCHMARK(BM_GdiTableFloor)->Unit(benchmark::kMillisecond);

} // namespace
