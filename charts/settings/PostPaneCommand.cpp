/*
 * Posts the stored id as WM_COMMAND, unless the window is null or already destroyed.
 */
#include "charts/settings/PostPaneCommand.h"

#include "platform/mfc.h"

void CPostPaneCommand::Execute(CWnd* pWnd)
{
    if (pWnd != NULL && ::IsWindow(pWnd->GetSafeHwnd()))
        pWnd->PostMessage(WM_COMMAND, m_nID);
}
