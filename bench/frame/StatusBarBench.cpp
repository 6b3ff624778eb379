// The server clock reaching the status bars of four main windows, beside its
// floor: the same text set in a plain kit status bar's pane and painted.
#include "frame/MainStatusBar.h"

#include "platform/mfc.h"

#include "bench/PumpPending.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int kWindows = 4;

// Four frames, each with a bar of the kind given, shown and laid out.
template <class TBar> class CFrames {
public:
    CFrames()
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        m_hPack = ::LoadLibrary("muVersion");
        AfxSetResourceHandle(m_hPack);
        for (int i = 0; i < kWindows; ++i) {
            auto* pFrame = new CFrameWnd;
            pFrame->Create(nullptr, "bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 1280, 800));
            auto pBar = std::make_unique<TBar>();
            Make(*pBar, pFrame);
            pFrame->RecalcLayout();
            m_frames.push_back(pFrame);
            m_bars.push_back(std::move(pBar));
        }
        PumpPending();
    }
    ~CFrames()
    {
        m_bars.clear();
        for (CFrameWnd* pFrame : m_frames)
            pFrame->DestroyWindow();
        PumpPending();
        AfxSetResourceHandle(nullptr);
        ::FreeLibrary(m_hPack);
    }
    std::vector<std::unique_ptr<TBar>> m_bars;

private:
    static void Make(CMainStatusBar& bar, CFrameWnd* pFrame)
    {
        bar.Create(pFrame, 1, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP, AFX_IDW_STATUS_BAR);
    }
    static void Make(CXTPStatusBar& bar, CFrameWnd* pFrame)
    {
        static const UINT kIndicators[] = {ID_SEPARATOR, ID_SEPARATOR};
        bar.Create(pFrame, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP, AFX_IDW_STATUS_BAR);
        bar.SetIndicators(kIndicators, 2);
    }

    HMODULE m_hPack = nullptr;
    std::vector<CFrameWnd*> m_frames;
};

// Each second a new time, so that every pane repaints.
void BM_UpdateClockOnFourWindows(benchmark::State& state)
{
    CFrames<CMainStatusBar> frames;
    time_t t = CTime(2026, 12, 18, 9, 0, 0).GetTime();
    for (auto _ : state) {
        ++t;
        for (auto& pBar : frames.m_bars)
            pBar->UpdateClock(t);
    }
}
BENCHMARK(BM_UpdateClockOnFourWindows)->Unit(benchmark::kMicrosecond);

void BM_UpdateClockFloorPlainPane(benchmark::State& state)
{
    CFrames<CXTPStatusBar> frames;
    time_t t = CTime(2026, 12, 18, 9, 0, 0).GetTime();
    for (auto _ : state) {
        ++t;
        CString strText = CTime(t).Format(" %H:%M:%S ");
        for (auto& pBar : frames.m_bars) {
            pBar->SetPaneText(1, strText);
            pBar->UpdateWindow();
        }
    }
}
BENCHMARK(BM_UpdateClockFloorPlainPane)->Unit(benchmark::kMicrosecond);

} // namespace
