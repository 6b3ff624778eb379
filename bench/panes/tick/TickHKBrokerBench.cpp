// The Hong Kong broker queue window's work for a tick notice of its symbol
// (kind 5: the queue of ten levels a side and 60 brokers decoded again, its
// rows and firm names rebuilt, then one whole paint into the pane's buffer),
// against the floor of decoding the same queue alone.
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/HKQueueData.h"
#include "panes/tick/TickHKBrokerWnd.h"

#include "bench/panes/tick/TickBenchProgram.h"
#include "tests/panes/tick/HKQueueRows.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

const int kWidth = 420;
const int kHeight = 300;
const int kLevels = 10;
const int kBrokersPerLevel = 3;

CTickBenchProgram& Program()
{
    static CTickBenchProgram* s_pProgram = new CTickBenchProgram;
    return *s_pProgram;
}

// What the program's feed manager does with the market's records: fetch
// each and send it to the quote hub, which hands it to the pane's key.
LRESULT CALLBACK FeedProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != ZN_WM_NOTIFY)
        return DefWindowProc(hwnd, message, wParam, lParam);
    alignas(int) BYTE record[ZN_NOTIFY_SIZE];
    int nKind = -1;
    if (ZNGetNotify(lParam, record, &nKind))
        Program().m_hub.SendMessage(WM_ZUL_QUOTEDATA, static_cast<WPARAM>(nKind), reinterpret_cast<LPARAM>(record));
    return 0;
}

BOOL StartFeed()
{
    WNDCLASS wc {};
    wc.lpfnWndProc = FeedProc;
    wc.lpszClassName = "ZulHKBrokerFeed";
    RegisterClass(&wc);
    HWND hFeed = CreateWindowEx(0, wc.lpszClassName, "", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    return hFeed != NULL && ZNSInit(hFeed, 1, "ZUL", "1", 3);
}

// List 9 of the key: ten entries a side of three brokers each, then the tails.
BOOL ScriptQueue()
{
    std::vector<int> values = {kLevels, kLevels};
    for (int i = 0; i < 2 * kLevels; ++i)
        values.insert(values.end(), {40000 + 20 * i, 100, kBrokersPerLevel});
    for (int k = 0; k < 2 * kLevels * kBrokersPerLevel; ++k)
        values.push_back(1000 + 137 * k);
    for (int i = 0; i < 10; ++i)
        values.push_back(i);
    const std::vector<ZNListRow> rows = HKQueueRows(values);
    return ZNSimSetTickList("0700.HK", 29, rows.data(), static_cast<int>(rows.size()), TRUE);
}

CTickHKBrokerWnd* OpenOrSkip(benchmark::State& state)
{
    static CTickHKBrokerWnd* s_pWnd = nullptr;
    if (s_pWnd == nullptr && Program().m_bReady && StartFeed()) {
        s_pWnd = Program().OpenSubWindow<CTickHKBrokerWnd>("0700.HK", kWidth, kHeight);
        // The pane's key takes the queue the market sends for it.
        if (s_pWnd != nullptr)
            Program().m_hub.AddNotifyWnd(s_pWnd->GetOwnerWnd()->GetSafeHwnd());
        if (s_pWnd != nullptr)
            s_pWnd->OnSymbolChange();
        if (!ScriptQueue())
            s_pWnd = nullptr;
        ZNSimSync();
        PumpPending();
    }
    if (s_pWnd == nullptr || !s_pWnd->LoadBrokerData())
        state.SkipWithError("the main window, the market or the window did not start");
    return s_pWnd;
}

void BM_BrokerQueueReloadAndPaint(benchmark::State& state)
{
    CTickHKBrokerWnd* pWnd = OpenOrSkip(state);
    if (pWnd == nullptr)
        return;
    for (auto _ : state) {
        pWnd->OnZNDataNotify(ZNS_SymbolTick, nullptr, TRUE);
        ::RedrawWindow(pWnd->GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    state.counters["rows"] = static_cast<double>(pWnd->GetRows(0).GetSize() + pWnd->GetRows(1).GetSize());
}
BENCHMARK(BM_BrokerQueueReloadAndPaint)->Unit(benchmark::kMicrosecond);

// The floor: the same queue decoded alone.
void BM_BrokerQueueLoadFloor(benchmark::State& state)
{
    CTickHKBrokerWnd* pWnd = OpenOrSkip(state);
    if (pWnd == nullptr)
        return;
    CStockKey* pKey = pWnd->GetStockKey();
    CHKQueueData queue;
    for (auto _ : state)
        benchmark::DoNotOptimize(queue.Load(pKey, CTickBATableHKDataWnd::kQueueList));
}
BENCHMARK(BM_BrokerQueueLoadFloor)->Unit(benchmark::kMicrosecond);

} // namespace
