// The marquee benchmarks' bench: a bar alone on a shown frame, ticking only
// when a benchmark sends a tick, and the floor every bar's tick is read
// against, a blit of the bar's whole row.
#pragma once

#include "panes/index/MarqueeWnd.h"
#include "platform/mfc.h"

#include "bench/PumpPending.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

// TBar opens its StopPoster to the bench; the bar's first tick fills it.
template <class TBar> CFrameWnd* ShowBenchBar(TBar& bar, UINT nID, int nWidth, int nHeight)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    auto* pFrame = new CFrameWnd;
    pFrame->Create(nullptr, "bench", WS_POPUP | WS_VISIBLE, CRect(0, 0, nWidth, nHeight));
    pFrame->ShowWindow(SW_SHOW);
    bar.CMarqueeWnd::Create(pFrame, nID);
    bar.StopPoster();
    bar.MoveWindow(0, 0, nWidth, nHeight);
    bar.SetRunState(1);
    bar.SendMessage(WM_MARQUEE_TICK);
    PumpPending();
    return pFrame;
}

// Ticks the filled bar through the benchmark's loop; false, the benchmark
// failed, for a bar that did not fill.
inline bool RunBarTicks(benchmark::State& state, CMarqueeWnd& bar)
{
    if (!bar.IsReady()) {
        state.SkipWithError("the marquee did not fill");
        return false;
    }
    for (auto _ : state) {
        bar.SendMessage(WM_MARQUEE_TICK);
        PumpPending();
    }
    return true;
}

inline void RunRowBlitFloor(benchmark::State& state, CMarqueeWnd& bar, int nWidth, int nHeight)
{
    CClientDC dc(&bar);
    CDC mem;
    mem.CreateCompatibleDC(&dc);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, nWidth, nHeight);
    CBitmap* pOld = mem.SelectObject(&bitmap);
    bar.DrawAll(&mem);
    for (auto _ : state) {
        dc.BitBlt(0, 0, nWidth, nHeight, &mem, 0, 0, SRCCOPY);
        benchmark::ClobberMemory();
    }
    mem.SelectObject(pOld);
}
