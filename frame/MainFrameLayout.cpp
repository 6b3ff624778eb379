#include "frame/MainFrame.h"

#include "app/muApp.h"
#include "frame/FrameMgr.h"
#include "frame/KWPaneManager.h"
#include "frame/MUToolBar.h"

namespace {
const int kOwnSchemeKind = 2;
const int kFirstCompactKind = 4;
const int kLastCompactKind = 6;
const int kEazyBarSlot = 11;
const int kMatchReportSlot = 12;
const int kHtmlBarSlot = 13;
const int kAllTogglePanes = 3;
const int kPageBarSlots = 10;
const UINT kSymbolListGroupID = 5003;
const UINT kSymbolListID = 5004;
}

// The compact workspaces are known by their status-bar tabs alone: the
// window counts children 3 to 5 as trade workspaces.
int CMainFrame::GetLayoutKind(int nChildID) const
{
    int nTabKind = m_wndStatusBar.GetSafeHwnd() != NULL ? m_wndStatusBar.GetTabKindByID(nChildID) : 0;
    return nTabKind >= kFirstCompactKind && nTabKind <= kLastCompactKind ? nTabKind : GetTabKindByID(nChildID);
}

// A workspace with its own colour scheme shows the match report bar alone, a
// compact one at most the HTML bar; coming back to a page workspace brings
// the saved page bars back.
void CMainFrame::SwitchWorkspaceLayout(int nNewChildID, BOOL bRecalc)
{
    // Until the window first shows, its children are being built, not chosen.
    if (GetStatusBar() == NULL || !IsWindowVisible())
        return;
    int nOld = GetLayoutKind(GetActiveChildID());
    int nNew = GetLayoutKind(nNewChildID);
    if (nOld == nNew)
        return;
    if (m_nDispMode == 1 || m_nDispMode == 2)
        SetDispMode(0);
    if (nNew == kOwnSchemeKind) {
        EnterOwnSchemeLayout();
    } else if (nNew >= kFirstCompactKind && nNew <= kLastCompactKind) {
        EnterCompactLayout(nNew);
    } else if (nNew == 1 && (nOld == kOwnSchemeKind || (nOld >= kFirstCompactKind && nOld <= kLastCompactKind))) {
        SetRedraw(FALSE);
        if (nOld == kOwnSchemeKind) {
            if (m_pBars[kMatchReportSlot] != NULL)
                m_pBars[kMatchReportSlot]->SetVisible(FALSE);
        } else {
            if (!m_wndStatusBar.IsTradePaneToggleShown())
                m_wndStatusBar.ShowTradePaneToggle(TRUE, kAllTogglePanes, FALSE);
            if (m_pBars[kHtmlBarSlot] != NULL)
                m_pBars[kHtmlBarSlot]->SetVisible(FALSE);
        }
        SetMenuBarVisible(TRUE);
        LoadBarState();
        ApplyBarLayout();
        if (m_bPane6704WasShown)
            TogglePane(KWPANE_NAVIGATOR_ID, TRUE);
        m_bPane6704WasShown = FALSE;
        SetRedraw(TRUE);
    }
    if (bRecalc)
        RecalcLayout();
}

void CMainFrame::EnterOwnSchemeLayout()
{
    SaveBarState();
    SetRedraw(FALSE);
    SetMenuBarVisible(FALSE);
    HideNavigatorForLayout();
    HidePageBars(FALSE);
    if (m_pBars[kMatchReportSlot] != NULL)
        m_pBars[kMatchReportSlot]->SetVisible(TRUE);
    SetRedraw(TRUE);
}

// The configuration has no mode-menu sets yet, so the HTML bar gets no
// popups of its own.
void CMainFrame::EnterCompactLayout(int nKind)
{
    SaveBarState();
    SetRedraw(FALSE);
    if (m_wndStatusBar.IsTradePaneToggleShown())
        m_wndStatusBar.ShowTradePaneToggle(FALSE, kAllTogglePanes, FALSE);
    SetMenuBarVisible(FALSE);
    if (m_pBars[kHtmlBarSlot] != NULL)
        m_pBars[kHtmlBarSlot]->SetVisible(nKind != kFirstCompactKind);
    HideNavigatorForLayout();
    HidePageBars(TRUE);
    SetRedraw(TRUE);
}

void CMainFrame::SetMenuBarVisible(BOOL bShow)
{
    CXTPCommandBars* pBars = GetCommandBars();
    CXTPMenuBar* pMenuBar = pBars != NULL ? pBars->GetMenuBar() : NULL;
    if (pMenuBar != NULL)
        pMenuBar->SetVisible(bShow);
}

void CMainFrame::HideNavigatorForLayout()
{
    if (IsPaneShown(KWPANE_NAVIGATOR_ID)) {
        m_bPane6704WasShown = TRUE;
        TogglePane(KWPANE_NAVIGATOR_ID, FALSE);
    }
}

void CMainFrame::HidePageBars(BOOL bWithEazyBar)
{
    for (int i = 0; i < kPageBarSlots; ++i)
        if (m_pBars[i] != NULL && m_pBars[i]->IsVisible())
            m_pBars[i]->SetVisible(FALSE);
    if (bWithEazyBar && m_pBars[kEazyBarSlot] != NULL)
        m_pBars[kEazyBarSlot]->SetVisible(FALSE);
}

// The pages have no symbol lists of their own yet: the bars' list controls
// are only repainted.
void CMainFrame::RefreshBarSymbolLists()
{
    for (int i = 0; i < kPageBarSlots; ++i) {
        CMUToolBar* pBar = m_pBars[i];
        if (pBar == NULL)
            continue;
        if (pBar->FindControl(static_cast<int>(kSymbolListGroupID)) != NULL
            || pBar->FindControl(static_cast<int>(kSymbolListID)) != NULL)
            pBar->Redraw();
    }
}

void CMainFrame::OnMiniMode(UINT nID)
{
    if (CFrameMgr* pMgr = GetFrameMgr())
        pMgr->SetDisplayMode(nID == 6266 ? 1 : 2);
}
