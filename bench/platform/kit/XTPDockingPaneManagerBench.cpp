// A main window's layout: with three docked panes (left, right and bottom,
// each showing a window), with fourteen command bars as well, and the same
// MDI frame with neither, the floor both are measured against.
#include "platform/kit.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int kBars = 14;
constexpr int kButtonsPerBar = 21;
constexpr UINT kFirstCommand = 20000;

class CBenchFrame {
public:
    // Builds the frame first, as both the bars and the panes are put into it, then the bars, then
    // the panes. Either part can be left out.
    CBenchFrame(bool bBars, bool bPanes)
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        m_pFrame = new CXTPMDIFrameWnd;
        m_pFrame->Create(nullptr, "Bench", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1280, 900));
        m_pFrame->ShowWindow(SW_SHOW);
        if (bBars && m_pFrame->InitCommandBars()) {
            UINT buttons[kButtonsPerBar];
            for (int nBar = 0; nBar < kBars; ++nBar) {
                for (int i = 0; i < kButtonsPerBar; ++i)
                    buttons[i] = kFirstCommand + static_cast<UINT>(nBar * kButtonsPerBar + i);
                // The same bars as the command bar benchmark has: numbers 3, 7 and 11 at the
                // bottom, the rest at the top.
                CXTPToolBar* pBar = m_pFrame->GetCommandBars()->Add("bar", nBar % 4 == 3 ? xtpBarBottom : xtpBarTop);
                pBar->SetButtons(buttons, kButtonsPerBar);
                pBar->SetBarID(static_cast<UINT>(7000 + nBar));
            }
        }
        if (bPanes) {
            m_manager.InstallDockingPanes(m_pFrame);
            const XTPDockingPaneDirection sides[] = {xtpPaneDockLeft, xtpPaneDockRight, xtpPaneDockBottom};
            // The left, right and bottom panes get the IDs 100, 101 and 102.
            UINT nID = 100;
            for (XTPDockingPaneDirection side : sides) {
                CXTPDockingPane* pPane = m_manager.CreatePane(nID++, CRect(0, 0, 220, 160), side);
                auto pWnd = std::make_unique<CWnd>();
                pWnd->Create(AfxRegisterWndClass(0), nullptr, WS_CHILD, CRect(0, 0, 10, 10), m_pFrame, 0);
                // The pane is given a plain pointer, while m_windows owns the window. Moving the
                // unique_ptr into the vector leaves the CWnd where it is, so the pointer stays
                // good.
                pPane->Attach(pWnd.get());
                m_windows.push_back(std::move(pWnd));
            }
        }
        // Does the first layout and empties the message queue, so the timed layouts start from a
        // settled window.
        m_pFrame->RecalcLayout();
        MSG msg;
        while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessage(&msg);
    }
    ~CBenchFrame()
    {
        // The panes go while the frame they are docked in still exists. The CWnd objects outlive
        // both calls, as m_windows is destroyed only after this body.
        m_manager.DestroyAll();
        m_pFrame->DestroyWindow();
    }
    size_t GetPaneCount() const { return m_manager.GetPaneList().size(); }
    CXTPMDIFrameWnd* m_pFrame;

private:
    CXTPDockingPaneManager m_manager;
    std::vector<std::unique_ptr<CWnd>> m_windows;
};

void Layout(benchmark::State& state, bool bBars, bool bPanes)
{
    CBenchFrame frame(bBars, bPanes);
    for (auto _ : state)
        frame.m_pFrame->RecalcLayout();
    // Null is allowed for here, since InitCommandBars is called only when bars are asked for. The
    // two counters show in the results what the measured frame really held.
    CXTPCommandBars* pBars = frame.m_pFrame->GetCommandBars();
    state.counters["bars"] = pBars != nullptr ? pBars->GetCount() : 0;
    state.counters["panes"] = static_cast<double>(frame.GetPaneCount());
}

void FrameWithoutBarsOrPanes(benchmark::State& state) { Layout(state, false, false); }
void FrameWithThreePanes(benchmark::State& state) { Layout(state, false, true); }
void FrameWith14BarsAndThreePanes(benchmark::State& state) { Layout(state, true, true); }

} // namespace

BENCHMARK(FrameWithoutBarsOrPanes)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameWithThreePanes)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameWith14BarsAndThreePanes)->Unit(benchmark::kMicrosecond);
