// 10,000 tasks through the pool's one worker, added and run, beside its
// floor: the same number of thread messages posted to another thread and
// answered back, which is what a task costs at the least.
#include "base/ThreadPool.h"
#include "platform/win32.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

namespace {

const int kTasks = 10000;
const UINT WM_BENCH_PING = WM_USER + 1;

struct CCount {
    std::atomic<int> done {0};
    HANDLE hAllDone = NULL;
};

BOOL CountTask(int nLast, void* pParam)
{
    auto* pCount = static_cast<CCount*>(pParam);
    if (++pCount->done == nLast)
        ::SetEvent(pCount->hAllDone);
    return TRUE;
}

void BM_PoolTenThousandTasks(benchmark::State& state)
{
    CThreadPool pool;
    pool.Init(1, 24, 1024);
    CCount count;
    count.hAllDone = ::CreateEvent(NULL, FALSE, FALSE, NULL);
    for (auto _ : state) {
        count.done = 0;
        PoolTask task = {kTasks, CountTask, &count};
        for (int i = 0; i < kTasks; ++i)
            pool.AddTask(&task);
        ::WaitForSingleObject(count.hAllDone, INFINITE);
    }
    pool.Uninit();
    ::CloseHandle(count.hAllDone);
    state.SetItemsProcessed(state.iterations() * kTasks);
}
BENCHMARK(BM_PoolTenThousandTasks)->Unit(benchmark::kMillisecond);

// Floor: the same count of PostThreadMessage/GetMessage round trips.
void BM_FloorThreadMessageRoundTrips(benchmark::State& state)
{
    MSG msg;
    ::PeekMessage(&msg, NULL, 0, 0, PM_NOREMOVE);
    DWORD dwMain = ::GetCurrentThreadId();
    std::atomic<DWORD> dwPeer {0};
    std::thread peer([&] {
        MSG peerMsg;
        ::PeekMessage(&peerMsg, NULL, 0, 0, PM_NOREMOVE);
        dwPeer = ::GetCurrentThreadId();
        while (::GetMessage(&peerMsg, NULL, 0, 0) > 0)
            ::PostThreadMessage(dwMain, WM_BENCH_PING, 0, 0);
    });
    while (dwPeer == 0)
        std::this_thread::yield();
    for (auto _ : state) {
        for (int i = 0; i < kTasks; ++i) {
            ::PostThreadMessage(dwPeer, WM_BENCH_PING, 0, 0);
            ::GetMessage(&msg, NULL, 0, 0);
        }
    }
    ::PostThreadMessage(dwPeer, WM_QUIT, 0, 0);
    peer.join();
    state.SetItemsProcessed(state.iterations() * kTasks);
}
BENCHMARK(BM_FloorThreadMessageRoundTrips)->Unit(benchmark::kMillisecond);

} // namespace
