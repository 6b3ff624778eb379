/*
 * Centres the captions after each refresh of the navigation view, and on ESC sends the main frame
 * the command of the previous child window.
 */
#include "pages/views/NavigationWnd.h"

#include "base/MainWindow.h"

IMPLEMENT_DYNCREATE(CNavigationWnd, CNavigationViewWnd)

namespace {
const UINT kMsgColorsChanged = 0x604;
const UINT kCmdEscape = 6490;
const UINT kCmdFirstChild = 6460;
} // namespace

BEGIN_MESSAGE_MAP(CNavigationWnd, CNavigationViewWnd)
    ON_MESSAGE(kMsgColorsChanged, OnIgnored)
    ON_COMMAND(kCmdEscape, OnEscape)
END_MESSAGE_MAP()

void CNavigationWnd::RefreshList()
{
    CNavigationViewWnd::RefreshList();
    m_grid.GetNavGrid().SetCentred(TRUE);
    if (m_grid.m_hWnd != NULL)
        m_grid.Invalidate();
}

void CNavigationWnd::OnEscape()
{
    auto* pMain = dynamic_cast<IMainWindow*>(GetTopLevelParent());
    // A previous ID of -1 means there is none to return to; ID 3 sends command 6463.
    if (pMain != NULL && pMain->GetActiveChildID() > 0 && pMain->GetPrevChildID() != -1)
        pMain->GetFrameWnd()->SendMessage(WM_COMMAND, kCmdFirstChild + static_cast<UINT>(pMain->GetPrevChildID()), 0);
}
