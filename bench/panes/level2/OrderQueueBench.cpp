// The order-queue window with two sides of 50 orders and the nine-level
// books: BuildCells of both snapshots and a whole repaint into a memory DC,
// beside 100 DrawText calls of the same cell texts into the same DC.
#include "panes/level2/TickBAOrderQueueWnd.h"

#include "bench/panes/tick/TickBenchProgram.h"
#include "tests/panes/level2/QueueArrayKey.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

const int kOrders = 50;

// A side of 50 orders with a join, a change and two removals, as a delivery brings them.
std::vector<int> SideArray(int nPrice)
{
    std::vector<int> values = {nPrice, kOrders};
    for (int i = 0; i < kOrders; ++i)
        values.push_back(1 + (i * 37) % 600);
    values.insert(values.end(), {4, 2, 7, 0, 3, 1, 3, 5, 1, 1, 20, 5, 80});
    return values;
}

struct COrderQueueProgram : CTickBenchProgram {
    COrderQueueProgram()
    {
        if (!m_bReady)
            return;
        m_pWnd = OpenSubWindow<CTickBAOrderQueueWnd>("2330.TW", 640, 520);
        if (m_pWnd == nullptr)
            return;
        m_key.SetArray(30, SideArray(59500));
        m_key.SetArray(31, SideArray(59600));
        m_bid.Load(&m_key, 30);
        m_ask.Load(&m_key, 31);
        m_pWnd->SendMessage(WM_COMMAND, ORDERQUEUE_BOOK_ID, 0);
        CClientDC screen(m_pWnd);
        m_dc.CreateCompatibleDC(&screen);
        m_bitmap.CreateCompatibleBitmap(&screen, 640, 520);
        m_dc.SelectObject(&m_bitmap);
    }

    CTickBAOrderQueueWnd* m_pWnd = nullptr;
    CQueueArrayKey m_key;
    COrderQueueData m_bid;
    COrderQueueData m_ask;
    CDC m_dc;
    CBitmap m_bitmap;
};

COrderQueueProgram& Program()
{
    // Left to the process's end: its windows outlive the thread's state.
    static COrderQueueProgram* s_pProgram = new COrderQueueProgram;
    return *s_pProgram;
}

void BM_OrderQueueBuildAndRepaint(benchmark::State& state)
{
    COrderQueueProgram& program = Program();
    if (!program.m_bReady)
        return state.SkipWithError("no market");
    if (program.m_pWnd == nullptr)
        return state.SkipWithError("no window");
    COrderQueueCells bidCells;
    COrderQueueCells askCells;
    int nPending = 0;
    DWORD dwTime = 0;
    int nTotal = 0;
    for (auto _ : state) {
        program.m_pWnd->BuildCells(program.m_bid, bidCells, &nPending, &dwTime, &nTotal);
        program.m_pWnd->BuildCells(program.m_ask, askCells, &nPending, &dwTime, &nTotal);
        program.m_pWnd->DrawAll(&program.m_dc);
        benchmark::DoNotOptimize(bidCells.data());
    }
    state.counters["cells"] = static_cast<double>(bidCells.size() + askCells.size());
}
BENCHMARK(BM_OrderQueueBuildAndRepaint)->Unit(benchmark::kMicrosecond);

void BM_OrderQueueBuildAndRepaintFloor(benchmark::State& state)
{
    COrderQueueProgram& program = Program();
    if (program.m_pWnd == nullptr)
        return state.SkipWithError("no window");
    std::vector<CString> texts;
    for (const COrderQueueData* pSide : {&program.m_bid, &program.m_ask}) {
        for (int i = 0; i < kOrders; ++i) {
            CString strText;
            CTickBAOrderQueueWnd::FormatVolume(pSide->GetVol(i), strText);
            texts.push_back(strText);
        }
    }
    CRect rc(0, 0, 60, 22);
    for (auto _ : state) {
        for (const CString& strText : texts)
            program.m_dc.DrawText(strText, &rc, DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
    }
}
BENCHMARK(BM_OrderQueueBuildAndRepaintFloor)->Unit(benchmark::kMicrosecond);

} // namespace
