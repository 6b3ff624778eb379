/*
 * Turns a menu resource into the bar's controls and adds leaving keyboard mode to the tool bar's
 * key handling. Loading ends tracking before the old controls go, and asks for a new layout last.
 */
#include "platform/kit/XTPMenuBar.h"

#include "platform/kit/XTPCommandBarsTracker.h"
#include "platform/kit/XTPControls.h"
#include "platform/mfc/Menu.h"
#include "platform/user/Input.h"

#include <cstdio>

IMPLEMENT_DYNCREATE(CXTPMenuBar, CXTPToolBar)

CXTPMenuBar::CXTPMenuBar() : m_nIDResource(0)
{
    m_barType = xtpBarTypeMenuBar;
    m_bCloseable = FALSE;
}

BOOL CXTPMenuBar::LoadMenuBar(UINT nIDResource)
{
    CMenu menu;
    // A missing menu returns before anything is changed, so the bar keeps its controls.
    if (!menu.LoadMenu(nIDResource)) {
        std::fprintf(stderr, "CXTPMenuBar::LoadMenuBar: no menu %u\n", nIDResource);
        return FALSE;
    }
    if (IsTrackingMode())
        SetTrackingMode(FALSE);
    m_pControls->RemoveAll();
    m_nIDResource = nIDResource;
    // The first menu loaded names the bar: loading 128 and then 129 leaves the bar id at 128.
    if (m_nBarID == 0)
        m_nBarID = nIDResource;
    BOOL bLoaded = m_pControls->LoadMenu(&menu);
    // The bar's items are never group marks, whatever the menu had.
    for (int i = 0; i < GetControlCount(); ++i)
        GetControl(i)->SetStyle(xtpButtonCaption);
    DelayLayout();
    return bLoaded;
}

BOOL CXTPMenuBar::OnTrackKey(UINT message, UINT nChar, LPARAM lParam)
{
    // Alt or F10 again leaves keyboard mode.
    if ((message == WM_SYSKEYDOWN || message == WM_KEYDOWN) && (nChar == VK_MENU || nChar == VK_F10)
        && GetPopupedIndex() == -1) {
        SetTrackingMode(FALSE);
        return TRUE;
    }
    return CXTPToolBar::OnTrackKey(message, nChar, lParam);
}
