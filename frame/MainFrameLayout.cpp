#include "frame/MainFrame.h"

#include "frame/FrameMgr.h"
#include "frame/KWPaneManager.h"
#include "frame/CommandBarHelpers.h"
#include "frame/MUToolBar.h"
#include "outside/muSymbol/ListID.h"
#include "pages/ZULXML.h"
#include "pages/views/muView.h"
#include "quotedata/SymbolListComboPair.h"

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
const int kFullScreenBarSlot = 10;
const int kSlot7000 = 6;
const DWORD kFullScreenExStyle = 0x40;
const UINT kFullScreenCommand = 6207;
}

// The compact workspaces are known by their status-bar tabs alone: the
// window counts children 3 to 5 as trade workspaces.
int CMainFrame::GetLayoutKind(int nChildID) const
{
    int nTabKind = m_wndStatusBar.GetSafeHwnd() != NULL ? m_wndStatusBar.GetTabKindByID(nChildID) : 0;
    return nTabKind >= kFirstCompactKind && nTabKind <= kLastCompactKind ? nTabKind : GetTabKindByID(nChildID);
}

CMainFrame::CLayoutHold::CLayoutHold(CMainFrame* pFrame) : m_pFrame(pFrame), m_bWasHeld(pFrame->m_bLayoutHeld)
{
    m_pFrame->m_bLayoutHeld = TRUE;
}

CMainFrame::CLayoutHold::~CLayoutHold()
{
    if (m_bWasHeld)
        return;
    m_pFrame->m_bLayoutHeld = FALSE;
    if (m_pFrame->m_bLayoutAsked && m_pFrame->GetSafeHwnd() != NULL)
        m_pFrame->RecalcLayout();
    m_pFrame->m_bLayoutAsked = FALSE;
}

void CMainFrame::RecalcLayout(BOOL bNotify)
{
    if (m_bLayoutHeld) {
        m_bLayoutAsked = TRUE;
        return;
    }
    CXTPMDIFrameWnd::RecalcLayout(bNotify);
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

void CMainFrame::EnterCompactLayout(int nKind)
{
    SaveBarState();
    SetRedraw(FALSE);
    if (m_wndStatusBar.IsTradePaneToggleShown())
        m_wndStatusBar.ShowTradePaneToggle(FALSE, kAllTogglePanes, FALSE);
    SetMenuBarVisible(FALSE);
    if (m_pBars[kHtmlBarSlot] != NULL) {
        const int nSet = nKind - kFirstCompactKind;
        m_pBars[kHtmlBarSlot]->AddMenuPopups(m_menuMode[nSet], GetZULXML(), nSet);
        m_pBars[kHtmlBarSlot]->SetVisible(nKind != kFirstCompactKind);
    }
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

void CMainFrame::ReloadBarSymbolLists()
{
    for (int i = 0; i < kPageBarSlots; ++i)
        if (m_pBars[i] != NULL)
            m_pBars[i]->RefreshSymbolLists();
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

namespace {

BOOL SelectListIn(CSymbolListComboPair& picker, const CListID& list)
{
    for (int nGroup = 0; picker.SelectCategory(nGroup); ++nGroup) {
        for (int nItem = 0; picker.SelectItem(nItem); ++nItem) {
            CListID chosen;
            if (picker.GetSelectedListID(&chosen) && chosen == list)
                return TRUE;
        }
    }
    picker.FillCategories(picker.GetMode());
    return FALSE;
}

} // namespace

void CMainFrame::ShowListInBars(int nMode, const CListID* pList)
{
    for (int i = 0; i < kPageBarSlots; ++i) {
        CMUToolBar* pBar = m_pBars[i];
        CSymbolListComboPair* pPicker = pBar != NULL ? pBar->GetListPicker() : NULL;
        if (pPicker == NULL)
            continue;
        pPicker->FillCategories(nMode);
        if (pList != NULL)
            SelectListIn(*pPicker, *pList);
        pBar->Redraw();
        pBar->UpdateWindow();
    }
}

void CMainFrame::OnMiniMode(UINT nID)
{
    if (CFrameMgr* pMgr = GetFrameMgr())
        pMgr->SetDisplayMode(nID == 6266 ? 1 : 2);
}

void CMainFrame::SetDispMode(int nMode)
{
    if (nMode == m_nDispMode)
        return;
    int nOld = m_nDispMode;
    m_nDispMode = nMode;
    if (GetSafeHwnd() == NULL)
        return;
    if (m_pBars[kSlot7000] != NULL)
        m_pBars[kSlot7000]->SetVisible(FALSE);
    if (nMode == 1 || nMode == 2) {
        SetRedraw(FALSE);
        // From one full-screen mode to the other the placement to come back
        // to stays the one of mode 0.
        if (nOld == 0) {
            SaveBarState();
            m_bStatusBarShown = m_wndStatusBar.GetSafeHwnd() != NULL && m_wndStatusBar.IsWindowVisible();
            m_wpNormal.length = sizeof(m_wpNormal);
            GetWindowPlacement(&m_wpNormal);
        }
        if (nOld == 0 && IsZoomed()) {
            for (int i = 0; i < kPageBarSlots; ++i)
                if (m_pBars[i] != NULL && IsFloatingBar(m_pBars[i]))
                    m_pBars[i]->SetVisible(FALSE);
            ShowWindow(SW_RESTORE);
        }
        SetMenuBarVisible(FALSE);
        HidePageBars(TRUE);
        ModifyStyle(WS_CAPTION | WS_THICKFRAME, 0, SWP_FRAMECHANGED);
        ModifyStyleEx(0, kFullScreenExStyle);
        SetViewEdges(FALSE);
        if (m_pBars[kFullScreenBarSlot] != NULL)
            m_pBars[kFullScreenBarSlot]->SetVisible(nMode == 1);
        ShowWindow(SW_SHOWMAXIMIZED);
        if (m_wndStatusBar.GetSafeHwnd() != NULL)
            ShowControlBar(&m_wndStatusBar, FALSE, FALSE);
        SetRedraw(TRUE);
    } else {
        if (m_pBars[kFullScreenBarSlot] != NULL)
            m_pBars[kFullScreenBarSlot]->SetVisible(FALSE);
        SetMenuBarVisible(TRUE);
        LoadBarState();
        ModifyStyle(0, WS_CAPTION | WS_THICKFRAME, SWP_FRAMECHANGED);
        ModifyStyleEx(kFullScreenExStyle, 0);
        SetViewEdges(TRUE);
        if (m_wpNormal.length != 0)
            SetWindowPlacement(&m_wpNormal);
        if (m_bStatusBarShown && m_wndStatusBar.GetSafeHwnd() != NULL)
            ShowControlBar(&m_wndStatusBar, TRUE, FALSE);
    }
    BringWindowToTop();
    SetFocus();
    RecalcLayout();
}

void CMainFrame::SetViewEdges(BOOL bEdge)
{
    for (CMDIChildWnd* pChild : m_arrChildFrames) {
        CView* pView = pChild != NULL && pChild->GetSafeHwnd() != NULL ? pChild->GetActiveView() : NULL;
        if (pView != NULL)
            pView->ModifyStyleEx(bEdge ? 0 : WS_EX_CLIENTEDGE, bEdge ? WS_EX_CLIENTEDGE : 0, SWP_FRAMECHANGED);
    }
}

// Full screen is for page workspaces, and not while a page is previewed.
void CMainFrame::OnDisplayModeCommand(UINT nID)
{
    CmuView* pView = GetActivePageView();
    if (pView != NULL && pView->IsPrintPreview())
        return;
    if (GetStatusBar() != NULL && GetTabKindByID(GetActiveChildID()) != 1)
        return;
    int nMode = nID == kFullScreenCommand ? 1 : 2;
    SetDispMode(m_nDispMode == nMode ? 0 : nMode);
    if (nMode == 2)
        HideAlertInspector();
}

void CMainFrame::OnFullScreenWindowCommand(UINT nID)
{
    if (m_nDispMode != 1)
        return;
    if (nID == 6440)
        ShowWindow(SW_MINIMIZE);
    else if (nID == 6441)
        SetDispMode(0);
    else
        SendMessage(WM_CLOSE);
}
