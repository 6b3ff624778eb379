// One tick of the time-and-sales pane's alert marquee, the step and the
// repaint of the strip it uncovers, on a 1,280-pixel bar of 200 alert items,
// beside its floor: a blit of the same bar.
#include "base/FontMgr2.h"
#include "panes/index/TickMarqueeItem.h"
#include "panes/index/TickMarqueeWnd.h"
#include "panes/tick/RUVModeData.h"

#include "platform/mfc.h"

#include "bench/panes/index/MarqueeBenchBar.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 24;
constexpr int kItems = 200;

// Ticks only when the benchmark sends one; the row holds 200 alerts.
class CBenchTickMarquee : public CTickMarqueeWnd {
public:
    explicit CBenchTickMarquee(RUVModeData* pData) : CTickMarqueeWnd(pData, nullptr) {}
    void StopPoster() { m_timer.Stop(); }

protected:
    BOOL InitItems(CMarqueeItemArray& arr) override
    {
        if (!CreateItems(arr, kItems))
            return FALSE;
        for (int i = 0; i < kItems; ++i) {
            auto* pItem = static_cast<CTickMarqueeItem*>(arr[i]);
            CString strPrice;
            strPrice.Format("%d.%02d", 100 + i, i % 100);
            pItem->SetName("台積電");
            pItem->SetTimeText("09:30:00");
            pItem->SetPriceText(strPrice);
            pItem->SetChangeText(i % 2 == 0 ? "1.50" : "-1.50");
            pItem->SetPrice(10000 + i);
            pItem->SetChange(i % 2 == 0 ? 150 : -150);
            pItem->SetKey(i);
        }
        return TRUE;
    }
};

struct CTickMarqueeFixture {
    CTickMarqueeFixture() : m_bar(&m_data)
    {
        // The fonts are measured on the offscreen platform the bar runs on.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        GetFontMgr2()->Init();
        m_pFrame = ShowBenchBar(m_bar, CTickMarqueeWnd::kWindowID, kWidth, kHeight);
    }
    // Kept to the end of the process: the window system is gone before
    // static destructors would run.
    static CTickMarqueeFixture& Get()
    {
        static CTickMarqueeFixture* pFixture = new CTickMarqueeFixture;
        return *pFixture;
    }

    RUVModeData m_data;
    CFrameWnd* m_pFrame;
    CBenchTickMarquee m_bar;
};

void BM_TickMarqueeStep(benchmark::State& state)
{
    CTickMarqueeFixture& fixture = CTickMarqueeFixture::Get();
    if (!RunBarTicks(state, fixture.m_bar))
        return;
    state.counters["items"] = static_cast<double>(fixture.m_bar.GetRow(0).GetSize());
}
BENCHMARK(BM_TickMarqueeStep);

void BM_TickMarqueeBlitFloor(benchmark::State& state)
{
    CTickMarqueeFixture& fixture = CTickMarqueeFixture::Get();
    RunRowBlitFloor(state, fixture.m_bar, kWidth, kHeight);
}
BENCHMARK(BM_TickMarqueeBlitFloor);

} // namespace
