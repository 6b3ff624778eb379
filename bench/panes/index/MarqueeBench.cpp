// One marquee tick, the step and the repaint of the strip it uncovers, on a
// 1,280-pixel row of 60 items, beside its floor: a blit of the same row.
#include "panes/index/MarqueeWnd.h"

#include "platform/mfc.h"

#include "bench/panes/index/MarqueeBenchBar.h"

#include <benchmark/benchmark.h>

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
        m_pFrame = ShowBenchBar(m_bar, 100, kWidth, kHeight);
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
    if (!RunBarTicks(state, fixture.m_bar))
        return;
    state.counters["items"] = static_cast<double>(fixture.m_bar.GetRow(0).GetSize());
    state.counters["row_px"] = fixture.m_bar.GetTotalWidth();
}
BENCHMARK(BM_MarqueeTick);

void BM_MarqueeRowBlitFloor(benchmark::State& state)
{
    CMarqueeFixture& fixture = CMarqueeFixture::Get();
    RunRowBlitFloor(state, fixture.m_bar, kWidth, kHeight);
}
BENCHMARK(BM_MarqueeRowBlitFloor);

} // namespace
