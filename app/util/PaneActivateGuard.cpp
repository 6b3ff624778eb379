/*
 * Makes the pane's frame the active one in its page view; nothing is put back when the guard ends.
 */
#include "app/util/PaneActivateGuard.h"

#include "pages/windows/PageViewWnd.h"
#include "panes/PaneFrame.h"
#include "panes/PaneWnd.h"

CPaneActivateGuard::CPaneActivateGuard(CWnd* pPane)
{
    CPaneFrame* pFrame = CPaneWnd::GetPaneFrameOf(pPane);
    CPageViewWnd* pView = CPaneWnd::GetPageViewOf(pPane);
    if (pFrame != NULL && pView != NULL && pView->GetActivePaneFrame() != pFrame)
        pView->ActivatePaneFrame(pFrame);
}
