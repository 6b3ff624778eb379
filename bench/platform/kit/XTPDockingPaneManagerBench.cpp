// A main window's layout with three docked panes (left, right and bottom,
// each showing a window), beside the same MDI frame without panes: the
// panes' share of RecalcLayout is the difference.
#include "platform/kit.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

class CBenchFrame {
public:
    explicit CBenchFrame(bool bPanes)
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        m_pFrame = new CMDIFrameWnd;
        m_pFrame->Create(nullptr, "Bench", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1280, 900));
        m_pFrame->ShowWindow(SW_SHOW);
        if (!bPanes)
            return;
        m_manager.InstallDockingPanes(m_pFrame);
        const XTPDockingPaneDirection sides[] = {xtpPaneDockLeft, xtpPaneDockRight, xtpPaneDockBottom};
        UINT nID = 100;
        for (XTPDockingPaneDirection side : sides) {
            CXTPDockingPane* pPane = m_manager.CreatePane(nID++, CRect(0, 0, 220, 160), side);
            auto pWnd = std::make_unique<CWnd>();
            pWnd->Create(AfxRegisterWndClass(0), nullptr, WS_CHILD, CRect(0, 0, 10, 10), m_pFrame, 0);
            pPane->Attach(pWnd.get());
            m_windows.push_back(std::move(pWnd));
        }
        m_pFrame->RecalcLayout();
    }
    ~CBenchFrame()
    {
        m_manager.DestroyAll();
        m_pFrame->DestroyWindow();
    }
    CMDIFrameWnd* m_pFrame;

private:
    CXTPDockingPaneManager m_manager;
    std::vector<std::unique_ptr<CWnd>> m_windows;
};

void FrameWithoutPanes(benchmark::State& state)
{
    CBenchFrame frame(false);
    for (auto _ : state)
        frame.m_pFrame->RecalcLayout();
}

void FrameWithThreePanes(benchmark::State& state)
{
    CBenchFrame frame(true);
    for (auto _ : state)
        frame.m_pFrame->RecalcLayout();
}

} // namespace

BENCHMARK(FrameWithoutPanes)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameWithThreePanes)->Unit(benchmark::kMicrosecond);
