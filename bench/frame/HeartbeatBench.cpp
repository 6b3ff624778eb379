// One second of the frame manager's heartbeat (five ticks of 200 ms) with 20
// timer sinks and two main windows that have nothing to repaint, measured
// against five plain messages to the manager with the same clock steps (the
// floor).
#include "frame/FrameMgr.h"
#include "frame/TimerSink.h"
#include "platform/core/Clock.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int kSinks = 20;
const int kTicksPerSecond = 5;
const LONGLONG kTickMicros = 200000;

struct CCountingSink : ITimerSink {
    void OnTimerTick() override { ++nTicks; }
    long nTicks = 0;
};

struct CFrameFixture {
    CFrameFixture()
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        char pattern[] = "/tmp/zul-heartbeat-XXXXXX";
        if (const char* pszHome = ::mkdtemp(pattern))
            setenv("ZUL_HOME", pszHome, 1);
        // 2024-01-02 09:00 in Taipei; the clock moves only as the benchmark says.
        CProcessClock::SetWall(1704157200LL * 1000000);
        m_pMgr = new CFrameMgr;
        m_bReady = m_pMgr->Init(0) && m_pMgr->CreateMainWindows(1, NULL) && m_pMgr->CreateMainWindows(1, NULL);
        for (CCountingSink& sink : m_sinks)
            m_bReady = m_bReady && m_pMgr->AddTimerSink(&sink);
        MSG msg;
        while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
            ::DispatchMessage(&msg);
    }
    // Kept to the end of the process: the window system is gone before
    // static destructors would run.
    static CFrameFixture& Get()
    {
        static CFrameFixture* pFixture = new CFrameFixture;
        return *pFixture;
    }

    BOOL m_bReady = FALSE;
    CFrameMgr* m_pMgr = nullptr;
    std::vector<CCountingSink> m_sinks = std::vector<CCountingSink>(kSinks);
};

void RunSecond(benchmark::State& state, UINT message, WPARAM wParam)
{
    CFrameFixture& fixture = CFrameFixture::Get();
    if (!fixture.m_bReady) {
        state.SkipWithError("the frame manager did not start");
        return;
    }
    HWND hMgr = fixture.m_pMgr->GetSafeHwnd();
    long nBefore = fixture.m_sinks[0].nTicks;
    for (auto _ : state) {
        for (int i = 0; i < kTicksPerSecond; ++i) {
            CProcessClock::Advance(kTickMicros);
            benchmark::DoNotOptimize(::SendMessage(hMgr, message, wParam, 0));
        }
    }
    state.counters["sink_calls_per_second"] =
        static_cast<double>(fixture.m_sinks[0].nTicks - nBefore) / static_cast<double>(state.iterations());
}

void BM_HeartbeatSecond(benchmark::State& state)
{
    RunSecond(state, WM_TIMER, 4);
}
BENCHMARK(BM_HeartbeatSecond);

void BM_HeartbeatSecondFloor(benchmark::State& state)
{
    RunSecond(state, WM_NULL, 0);
}
BENCHMARK(BM_HeartbeatSecondFloor);

} // namespace
