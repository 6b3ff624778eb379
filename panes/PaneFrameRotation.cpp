// The pane frame's tab rotation: every "RotateTime" seconds the next tab.
#include "panes/PaneFrame.h"

#include "frame/MainFrame.h"
#include "pages/views/muView.h"

#include <algorithm>

// Turning rotation on while IsRotating() is false changes nothing; turning it off kills the timer
// whatever the rotation setting says.
void CPaneFrame::StartRotation(BOOL bOn)
{
    if (bOn && IsRotating())
        SetRotateTimer(PANE_ROTATE_TIMER, GetRotateTime() * 1000, TRUE);
    else if (!bOn)
        SetRotateTimer(PANE_ROTATE_TIMER, 0, FALSE);
}

void CPaneFrame::SetRotateTimer(UINT nID, int nMillis, BOOL bOn)
{
    if (nID != PANE_ROTATE_TIMER || m_hWnd == NULL)
        return;
    // The interval is held at one second or more, so a rotate time of 0 gives 1000 ms. SetTimer on
    // an ID already running replaces that timer and starts its wait afresh.
    if (bOn)
        SetTimer(PANE_ROTATE_TIMER, static_cast<UINT>(std::max(nMillis, 1000)), NULL);
    else
        KillTimer(PANE_ROTATE_TIMER);
}

void CPaneFrame::RotateNext()
{
    CMainFrame* pMain = GetMainFrameOf(this);
    if (pMain == NULL || !pMain->IsInActiveChildFrame(this) || GetPaneCount() < 2)
        return;
    // A page in print preview keeps the tab it is previewed with.
    CmuView* pView = pMain->GetActivePageView();
    if (pView != NULL && pView->IsPrintPreview())
        return;
    // The step wraps: with three tabs, index 2 leads to (2 + 1) % 3 = 0.
    const int nNext = (GetActiveIndex() + 1) % GetPaneCount();
    SelectTabBarItem(nNext);
    SelectTab(nNext, FALSE);
}

void CPaneFrame::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == PANE_ROTATE_TIMER)
        RotateNext();
    else
        CWnd::OnTimer(nIDEvent);
}

void CPaneFrame::OnRotateNextCommand()
{
    RotateNext();
}
