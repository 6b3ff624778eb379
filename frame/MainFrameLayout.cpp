#include "frame/MainFrame.h"

#include "frame/KWPaneManager.h"
#include "frame/MUToolBar.h"

namespace {
const int kOwnSchemeKind = 2;
const int kMatchReportSlot = 12;
const int kPageBarSlots = 10;
const UINT kSymbolListGroupID = 5003;
const UINT kSymbolListID = 5004;
}

// A workspace with its own colour scheme shows the match report bar alone;
// coming back to a page workspace brings the saved page bars back.
void CMainFrame::SwitchWorkspaceLayout(int nNewChildID, BOOL bRecalc)
{
    // Until the window first shows, its children are being built, not chosen.
    if (GetStatusBar() == NULL || !IsWindowVisible())
        return;
    int nOld = GetTabKindByID(GetActiveChildID());
    int nNew = GetTabKindByID(nNewChildID);
    if (nOld == nNew)
        return;
    if (m_nDispMode == 1 || m_nDispMode == 2)
        SetDispMode(0);
    CXTPCommandBars* pBars = GetCommandBars();
    CXTPMenuBar* pMenuBar = pBars != NULL ? pBars->GetMenuBar() : NULL;
    if (nNew == kOwnSchemeKind) {
        SaveBarState();
        SetRedraw(FALSE);
        if (pMenuBar != NULL)
            pMenuBar->SetVisible(FALSE);
        if (IsPaneShown(KWPANE_NAVIGATOR_ID)) {
            m_bPane6704WasShown = TRUE;
            TogglePane(KWPANE_NAVIGATOR_ID, FALSE);
        }
        for (int i = 0; i < kPageBarSlots; ++i)
            if (m_pBars[i] != NULL && m_pBars[i]->IsVisible())
                m_pBars[i]->SetVisible(FALSE);
        if (m_pBars[kMatchReportSlot] != NULL)
            m_pBars[kMatchReportSlot]->SetVisible(TRUE);
        SetRedraw(TRUE);
    } else if (nNew == 1 && nOld == kOwnSchemeKind) {
        SetRedraw(FALSE);
        if (m_pBars[kMatchReportSlot] != NULL)
            m_pBars[kMatchReportSlot]->SetVisible(FALSE);
        if (pMenuBar != NULL)
            pMenuBar->SetVisible(TRUE);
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
