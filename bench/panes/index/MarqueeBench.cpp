// One marquee tick, the step and the repaint of the strip it uncovers, on a
// 1,280-pixel row of 60 items, beside its floor: a blit of the same row.
#include "panes/index/MarqueeWnd.h"

#include "platform/mfc.h"

#include "bench/PumpPending.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 20;
constexpr int kItems = 60;

// Ticks only when the benchmark sends one; the row has 60 plain items.
class CBenchMarquee : public CMarqueeWnd {
public:
    void StopPoster() { m_timer.Stop(); }

protected:
    BOOL InitItems(CMarqueeItemArray& arr) override { return CreateItems(arr, kItems); }
};

struct CMarqueeFixture {
    CMarqueeFixture()
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        m_pFrame = new CFrameWnd;
        m_pFrame->Create(nullptr, "bench", WS_POPUP | WS_VISIBLE, CRect(0, 0, kWidth, kHeight));
        m_pFrame->ShowWindow(SW_SHOW);
        m_bar.Create(m_pFrame, 100);
        m_bar.StopPoster();
        m_bar.MoveWindow(0, 0, kWidth, kHeight);
        m_bar.SetRunState(1);
        m_bar.SendMessage(WM_MARQUEE_TICK);
        PumpPending();
    }
    // Kept to the end of the process: the window system is gone before
    // static destructors would run.
    static CMarqueeFixture& Get()
    {
        static CMarqueeFixture* pFixture = new CMarqueeFixture;
        return *pFixture;
    }

    CFrameWnd* m_pFrame;
    CBenchMarquee m_bar;
};

void BM_MarqueeTick(benchmark::State& state)
{
    CMarqueeFixture& fixture = CMarqueeFixture::Get();
    if (!fixture.m_bar.IsReady()) {
        state.SkipWithError("the marquee did not fill");
        return;
    }
    for (auto _ : state) {
        fixture.m_bar.SendMessage(WM_MARQUEE_TICK);
        PumpPending();
    }
    state.counters["items"] = static_cast<double>(fixture.m_bar.GetRow(0).GetSize());
    state.counters["row_px"] = fixture.m_bar.GetTotalWidth();
}
BENCHMARK(BM_MarqueeTick);

void BM_MarqueeRowBlitFloor(benchmark::State& state)
{
    CMarqueeFixture& fixture = CMarqueeFixture::Get();
    CClientDC dc(&fixture.m_bar);
    CDC mem;
    mem.CreateCompatibleDC(&dc);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, kWidth, kHeight);
    CBitmap* pOld = mem.SelectObject(&bitmap);
    fixture.m_bar.DrawAll(&mem);
    for (auto _ : state) {
        dc.BitBlt(0, 0, kWidth, kHeight, &mem, 0, 0, SRCCOPY);
        benchmark::ClobberMemory();
    }
    mem.SelectObject(pOld);
}
BENCHMARK(BM_MarqueeRowBlitFloor);

} // namespace
