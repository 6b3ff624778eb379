/*
 * Puts up the tool bars' right-click menu and fills a bar's expand popup with the controls that
 * wrapping pushed out. The menu resource depends on the version type, and the trade entries are
 * taken out before the menu is shown to a user without that function.
 */
#include "frame/MUBarsMgr.h"

#include "base/LoginEntitlements.h"
#include "frame/FrameMgr.h"
#include "frame/MainFrame.h"
#include "frame/MainStatusBar.h"

IMPLEMENT_DYNCREATE(CMUBarsMgr, CXTPCommandBars)

namespace {
const UINT kBarMenu = 10;
const UINT kSimpleBarMenu = 21;
// The entries that need trade function 14.
const UINT kTradeEntries[] = {6262, 6263};
}

void CMUBarsMgr::ContextMenu(CXTPToolBar* pToolBar, CPoint point)
{
    (void)pToolBar;
    CFrameWnd* pFrame = GetSite();
    CFrameMgr* pFrameMgr = GetFrameMgr();
    CMenu menu;
    if (pFrame == NULL)
        return;
    // The trade workspace's bars belong to the trade screens, which offer no bar menu.
    CMainFrame* pMain = DYNAMIC_DOWNCAST(CMainFrame, pFrame);
    CMainStatusBar* pStatus = pMain != NULL ? pMain->GetStatusBar() : NULL;
    if (pStatus != NULL && pStatus->GetCurTabKind() == STATUSTAB_KIND_TRADE)
        return;
    if (!menu.LoadMenu(pFrameMgr != NULL && pFrameMgr->GetVerType() == 1 ? kSimpleBarMenu : kBarMenu))
        return;
    CMenu* pPopup = menu.GetSubMenu(0);
    if (pPopup == NULL)
        return;
    // Deleting by command number finds an entry wherever the loaded menu has it, so one loop
    // serves both resources.
    if (!IsFunctionAllowed(14))
        for (UINT nID : kTradeEntries)
            pPopup->DeleteMenu(nID, MF_BYCOMMAND);
    TrackPopupMenu(pPopup, 0, point.x, point.y, pFrame, NULL, NULL, this);
}

void CMUBarsMgr::GetHiddenControls(CXTPToolBar* pToolBar, CXTPPopupBar* pExpandBar)
{
    if (pToolBar == NULL || pExpandBar == NULL)
        return;
    if (pToolBar->IsTextBelowIcons())
        pExpandBar->SetShowTextBelowIcons(TRUE);
    for (int i = 0; i < pToolBar->GetControlCount(); ++i) {
        CXTPControl* pControl = pToolBar->GetControl(i);
        // Only a control hidden by wrapping alone is cloned; one with a further hide flag fails
        // this test and stays out of the popup.
        if (pControl->GetHideFlags() != xtpHideWrap)
            continue;
        CXTPControl* pClone = pExpandBar->GetControls()->AddClone(pControl, -1, FALSE);
        pClone->SetHideFlags(0);
        pClone->SetBeginGroup(FALSE);
    }
}
