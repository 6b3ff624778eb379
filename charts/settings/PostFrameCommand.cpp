/*
 * Finds the main window from the given one; without one, or with an id outside the range, nothing
 * is posted.
 */
#include "charts/settings/PostFrameCommand.h"

#include "frame/MainFrame.h"

void CPostFrameCommand::Execute(CWnd* pWnd)
{
    CMainFrame* pMain = GetMainFrameOf(pWnd);
    if (pMain != NULL && m_nID >= 6231 && m_nID <= 6250)
        pMain->PostMessage(WM_COMMAND, m_nID);
}
