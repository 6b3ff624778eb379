/*
 * Opens the trade workspace by sending the main window the tab's command: a tab ID of 4 gives
 * 6464.
 */
#include "frame/MainFrame.h"

namespace {
const UINT kFirstWorkspaceCmd = 6460;
}

void CMainFrame::OnShowTradeWorkspace()
{
    CMainStatusBar* pStatus = GetStatusBar();
    const int nID = pStatus != NULL ? pStatus->GetTabCtrl().FindKind3TabID() : -1;
    if (nID >= 0)
        SendMessage(WM_COMMAND, kFirstWorkspaceCmd + static_cast<UINT>(nID));
}
