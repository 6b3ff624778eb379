// One step of dragging a bar of a 32-pane split window: the mouse moves, the
// tracker is drawn off and on again. Its floor is the two inversions of the
// tracker alone, each through a window DC clipped to it as the split window
// draws them; the step should stay well under a millisecond.
#include "outside/muUI/MUSplitWnd.h"

#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/Regions.h"
#include "platform/mfc.h"
#include "platform/user/Paint.h"
#include "platform/user/WindowSystem.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

class CBenchPane : public CWnd {
    DECLARE_DYNCREATE(CBenchPane)
protected:
    void PostNcDestroy() override { delete this; }
};

IMPLEMENT_DYNCREATE(CBenchPane, CWnd)

class CTrackingSplit : public CMUSplitWnd {
public:
    CTrackingSplit()
    {
        char pattern[] = "/tmp/zul-bench-split-XXXXXX";
        std::string folder = ::mkdtemp(pattern) != nullptr ? pattern : "/tmp";
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
        setenv("ZUL_HOME", folder.c_str(), 1);
        ZulEnsureWindowSystem();
        m_parent.CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_POPUP | WS_VISIBLE, CRect(0, 0, 1200, 800),
            nullptr, 0);
        Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1200, 800), &m_parent, 1);
        CArea area;
        area.InitSingle(1200, 800);
        CreatePanes(area, nullptr, RUNTIME_CLASS(CBenchPane));
        // Always the largest pane, across then down: a grid of 32.
        for (int nKind = 0; GetPaneCount() < MUUI_MAX_PANES; nKind = 1 - nKind) {
            int nLargest = 0;
            for (int i = 1; i < GetPaneCount(); ++i) {
                CRect r = m_area.GetPaneRect(i);
                CRect best = m_area.GetPaneRect(nLargest);
                nLargest = r.Width() * r.Height() > best.Width() * best.Height() ? i : nLargest;
            }
            if (!Split(GetPane(nLargest), nKind, nullptr))
                break;
        }
        // A press on the bar right of pane 0.
        m_ptBar = CPoint(m_area.GetPaneRect(0).right, m_area.GetPaneRect(0).top + 1);
        SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(m_ptBar.x, m_ptBar.y));
    }
    ~CTrackingSplit() override
    {
        SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(m_ptBar.x, m_ptBar.y));
        DestroyWindow();
        m_parent.DestroyWindow();
    }
    CPoint m_ptBar;
    CWnd m_parent;
};

void TrackingStep(benchmark::State& state)
{
    CTrackingSplit split;
    if (!split.IsTracking() || split.GetPaneCount() != MUUI_MAX_PANES) {
        state.SkipWithError("no drag over 32 panes");
        return;
    }
    int nStep = 0;
    for (auto _ : state) {
        int x = split.m_ptBar.x + ((++nStep & 1) != 0 ? -3 : 3);
        split.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, split.m_ptBar.y));
    }
}

void TwoInversionsAlone(benchmark::State& state)
{
    CTrackingSplit split;
    CRect tracker(split.m_ptBar.x, 1, split.m_ptBar.x + 2, 799);
    for (auto _ : state) {
        for (int i = 0; i < 2; ++i) {
            HRGN hClip = ::CreateRectRgnIndirect(&tracker);
            HDC hdc = ::GetDCEx(split.m_hWnd, hClip, DCX_INTERSECTRGN);
            ::PatBlt(hdc, tracker.left, tracker.top, tracker.Width(), tracker.Height(), DSTINVERT);
            ::ReleaseDC(split.m_hWnd, hdc);
            ::DeleteObject(hClip);
        }
    }
}

} // namespace

BENCHMARK(TwoInversionsAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(TrackingStep)->Unit(benchmark::kMicrosecond);
