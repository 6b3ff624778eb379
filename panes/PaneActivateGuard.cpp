/*
 * Makes a pane's frame the active one on Attach and reports the end of the menu to the page view
 * on destruction.
 */
#include "panes/PaneActivateGuard.h"

#include "pages/windows/PageViewWnd.h"
#include "panes/PaneFrame.h"
#include "panes/PaneWnd.h"

CPaneActivateGuard::CPaneActivateGuard(CWnd* pPane)
{
    if (pPane != nullptr)
        Attach(pPane);
}

CPaneActivateGuard::~CPaneActivateGuard()
{
    if (m_pView != nullptr)
        m_pView->OnPaneMenuDone();
}

BOOL CPaneActivateGuard::Attach(CWnd* pPane)
{
    if (pPane == nullptr)
        return FALSE;
    CPageViewWnd* pView = CPaneWnd::GetPageViewOf(pPane);
    if (pView == nullptr)
        return FALSE;
    // Kept even when no frame is found or it is already active, so OnPaneMenuDone still follows.
    m_pView = pView;
    CPaneFrame* pFrame = CPaneWnd::GetPaneFrameOf(pPane);
    if (pFrame != nullptr && pView->GetActivePaneFrame() != pFrame)
        pView->ActivatePaneFrame(pFrame);
    return TRUE;
}
