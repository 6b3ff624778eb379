// From a market tick to the fetched record in the subscribing window: the
// library's thread takes the tick, posts 0x464, and the window's thread
// fetches the record with ZNGetNotify. Ticks come at 10,000 a second;
// median_us, p99_us and max_us are the per-tick latencies.
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/user/Messages.h"
#include "platform/user/Window.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <cstdlib>
#include <vector>

namespace {

const LONGLONG kStart = SimUtcMillis(20240614, 9 * 3600000LL + 30 * 60000LL);
const int kTicksPerIteration = 1000;
const auto kInterval = std::chrono::microseconds(100);

LRESULT CALLBACK PlainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(hwnd, message, wParam, lParam);
}

BOOL FetchOne(HWND hwnd, ZNSymbolNotify& notify)
{
    MSG msg;
    while (GetMessage(&msg, hwnd, ZN_WM_NOTIFY, ZN_WM_NOTIFY) > 0) {
        BYTE record[ZN_NOTIFY_SIZE];
        int kind = 0;
        if (ZNGetNotify(msg.lParam, record, &kind) && kind == ZNS_SymbolTick) {
            memcpy(&notify, record, sizeof(notify));
            return TRUE;
        }
    }
    return FALSE;
}

void BM_TickToFetchedRecord(benchmark::State& state)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    WNDCLASS wc {};
    wc.lpfnWndProc = PlainProc;
    wc.lpszClassName = "ZulZNNotifyBench";
    RegisterClass(&wc);
    HWND hwnd = CreateWindowEx(0, wc.lpszClassName, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ZNSimConfigure(7, kStart, 0);
    ZNConnectionInfo info {"sim:", "sim:", 0, 0, 0, 30, "ZUL", 0, ""};
    if (hwnd == nullptr || !ZNInit(nullptr, "", "ZN", "1") || !ZNSInit(hwnd, 1, "ZUL", "1", 3) || !ZNRTConnect(&info)) {
        state.SkipWithError("the quote library did not start");
        return;
    }
    const ZNHANDLE hQuote = ZNAddQuote("2330.TW", 1, 1);
    ZNSimSync();
    MSG msg;
    BYTE record[ZN_NOTIFY_SIZE];
    while (PeekMessage(&msg, hwnd, ZN_WM_NOTIFY, ZN_WM_NOTIFY, PM_REMOVE))
        ZNGetNotify(msg.lParam, record, nullptr);

    CSimEvent tick;
    tick.m_nKind = SIM_EVENT_TICK;
    tick.m_nSymbol = ZNSimFindSymbol("2330.TW");
    tick.m_nTime = kStart;
    std::vector<double> latencies;
    LONGLONG total = 0;
    for (auto _ : state) {
        auto due = std::chrono::steady_clock::now();
        for (int i = 0; i < kTicksPerIteration; ++i) {
            due += kInterval;
            while (std::chrono::steady_clock::now() < due) {
            }
            tick.m_nPrice = 100000 + (i % 20) * 5;
            tick.m_nVolume = 1;
            tick.m_nTotalVolume = ++total;
            const auto sent = std::chrono::steady_clock::now();
            ZNSimInjectEvent(tick);
            ZNSymbolNotify notify;
            if (!FetchOne(hwnd, notify)) {
                state.SkipWithError("a tick never reached the window");
                break;
            }
            benchmark::DoNotOptimize(notify.m_nValues[ZNF_PRICE]);
            latencies.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - sent).count());
        }
    }
    if (!latencies.empty()) {
        std::sort(latencies.begin(), latencies.end());
        state.counters["median_us"] = latencies[latencies.size() / 2];
        state.counters["p99_us"] = latencies[latencies.size() * 99 / 100];
        state.counters["max_us"] = latencies.back();
    }
    ZNRemoveQuote(hQuote, 1, 1);
    ZNSFini();
    ZNFini();
    DestroyWindow(hwnd);
}

BENCHMARK(BM_TickToFetchedRecord)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
