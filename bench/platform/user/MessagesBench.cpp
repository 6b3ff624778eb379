/*
 * Compares four ways of handing WM_APP to a handler: a virtual call, a procedure pointer,
 * SendMessage on one thread, and posts from a worker taken off the queue. Each handler adds wParam
 * to a running count, so the difference between the results is the cost of dispatch. The last
 * three share one window, which belongs to the thread that first asks for it.
 */
#include "platform/user/Messages.h"
#include "platform/user/Window.h"
#include "platform/user/WindowSystem.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <thread>

namespace {

// A plain variable is enough: the worker only posts, and the count changes on the window's own
// thread.
LONG_PTR g_count = 0;

LRESULT CALLBACK CountProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_APP)
        return g_count += static_cast<LONG_PTR>(wParam);
    return DefWindowProc(hwnd, message, wParam, lParam);
}

HWND BenchWindow()
{
    static HWND hwnd = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        WNDCLASS wc{};
        wc.lpfnWndProc = CountProc;
        wc.lpszClassName = "BenchWindow";
        RegisterClass(&wc);
        return CreateWindowEx(0, "BenchWindow", "", WS_OVERLAPPED, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    }();
    return hwnd;
}

struct CHandler {
    virtual ~CHandler() = default;
    virtual LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) = 0;
};

struct CCounter : CHandler {
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return message == WM_APP ? m_count += static_cast<LONG_PTR>(wParam) : 0;
    }
    LONG_PTR m_count = 0;
};

void BM_VirtualCall(benchmark::State& state)
{
    CCounter counter;
    // The volatile pointer is read again on each pass, so the compiler cannot assume a CCounter
    // and replace the virtual call with a direct one.
    CHandler* volatile handler = &counter;
    for (auto _ : state)
        benchmark::DoNotOptimize(handler->Handle(WM_APP, 1, 0));
}
BENCHMARK(BM_VirtualCall);

// The floor of any send: the window procedure called through a pointer.
void BM_WindowProcCall(benchmark::State& state)
{
    HWND hwnd = BenchWindow();
    WNDPROC volatile proc = CountProc;
    for (auto _ : state)
        benchmark::DoNotOptimize(proc(hwnd, WM_APP, 1, 0));
}
BENCHMARK(BM_WindowProcCall);

void BM_SendMessageSameThread(benchmark::State& state)
{
    HWND hwnd = BenchWindow();
    for (auto _ : state)
        benchmark::DoNotOptimize(SendMessage(hwnd, WM_APP, 1, 0));
}
BENCHMARK(BM_SendMessageSameThread);

// A worker posts; this (GUI) thread takes every message off its queue.
void BM_PostFromWorkerDelivered(benchmark::State& state)
{
    HWND hwnd = BenchWindow();
    constexpr int kBatch = 100000;
    for (auto _ : state) {
        std::thread worker([&] {
            for (int i = 0; i < kBatch; ++i)
                PostMessage(hwnd, WM_APP, 1, 0);
        });
        MSG msg;
        for (int got = 0; got < kBatch;) {
            // Only WM_APP advances the count; other messages are dropped, so the pass ends after
            // exactly 100,000 deliveries.
            if (GetMessage(&msg, NULL, 0, 0) && msg.message == WM_APP) {
                DispatchMessage(&msg);
                ++got;
            }
        }
        worker.join();
    }
    // Counts single messages, so the rate is per message although a pass also includes starting
    // and joining the worker.
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_PostFromWorkerDelivered)->Unit(benchmark::kMillisecond);

} // namespace
