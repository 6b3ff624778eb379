/*
 * Ties the navigator pane to the page in view. Install creates the pane closed and without its
 * dialog; AttachNavigator adds the dialog later and first applies what LoadState or ShowPageInPane
 * left pending. ShowPageInPane sets m_nCurrentKind, the key under which the wanted flags and the
 * tabs are remembered, so choices made through SetPaneWanted and SelectPaneTab count for the page
 * shown last. NavigatePane and AdjustPaneWidth then work on the same pane.
 */
#include "frame/KWPaneManager.h"

#include "base/TextUtil.h"
#include "frame/KWPane.h"
#include "frame/KWPaneAutoHidePanel.h"
#include "frame/KWPaneMiniWnd.h"
#include "frame/KWPaneTabbedContainer.h"
#include "frame/NavigatorDlg.h"
#include "outside/muUtil/RegConfig.h"
#include "pages/PageUrl.h"

#include <algorithm>
#include <initializer_list>

IMPLEMENT_DYNAMIC(CKWPaneManager, CXTPDockingPaneManager)

namespace {
const int kWebPageKind = 2;
const int kPaneWidth = 260;
const int kFrameHeightLess = 96;
const int kMenuKind = 4;

void SetKinds(CNavigatorDlg* pNavigator, std::initializer_list<UINT> kinds)
{
    CUIntArray arr;
    for (UINT nKind : kinds)
        arr.Add(nKind);
    pNavigator->SetVisibleKinds(arr);
}
}

CKWPaneManager::CKWPaneManager() : m_nCurrentKind(1) {}

CNavigatorDlg* CKWPaneManager::GetNavigator() const
{
    CKWPane* pPane = GetNavigatorPane();
    // NULL both when there is no pane and when the pane does not hold the navigator yet.
    return pPane != NULL ? dynamic_cast<CNavigatorDlg*>(pPane->GetChild()) : NULL;
}

CNavigatorDlg* CKWPaneManager::AttachNavigator()
{
    if (CNavigatorDlg* pNavigator = GetNavigator())
        return pNavigator;
    CKWPane* pPane = GetNavigatorPane();
    if (pPane == NULL || m_pFrame == NULL)
        return NULL;
    // Held by the unique_ptr until release below, so a failed Create does not leak the dialog.
    auto pDialog = std::make_unique<CNavigatorDlg>();
    if (!pDialog->Create(NAVIGATORDLG_IDD, m_pFrame))
        return NULL;
    pDialog->SetPaneManager(this);
    // The tab strip stays shown: without it only a stored state could reach the list tab.
    pDialog->ShowTabStrip(TRUE);
    // The order matters. LoadState clears m_bKindPending, so if both are pending the page was
    // shown after the state was loaded, and its kind has to be applied last to win.
    if (m_pPendingState != NULL)
        pDialog->LoadState(m_pPendingState);
    if (m_bKindPending)
        ShowKindIn(pDialog.get());
    m_pPendingState = NULL;
    m_bKindPending = FALSE;
    CNavigatorDlg* pNavigator = pDialog.release();
    pPane->Attach(pNavigator);
    return pNavigator;
}

// Without a navigator only the pointer is kept, not the contents, so pConfig must stay valid until
// AttachNavigator has used it.
BOOL CKWPaneManager::LoadState(CRegConfig* pConfig)
{
    if (pConfig == NULL)
        return FALSE;
    if (CNavigatorDlg* pNavigator = GetNavigator())
        return pNavigator->LoadState(pConfig);
    // Loaded after the page kind, the state is what the panel shows.
    m_pPendingState = pConfig;
    m_bKindPending = FALSE;
    return TRUE;
}

BOOL CKWPaneManager::SaveState(CRegConfig* pConfig)
{
    if (pConfig == NULL)
        return FALSE;
    // The page kind is saved even when no navigator exists, and that case still counts as success.
    pConfig->Save("Setting", "szKWHelpDocType", m_nCurrentKind);
    CNavigatorDlg* pNavigator = GetNavigator();
    return pNavigator == NULL || pNavigator->SaveState(pConfig);
}

CXTPDockingPaneBase* CKWPaneManager::OnCreatePane(XTPDockingPaneType type, CXTPDockingPaneLayout* pLayout)
{
    switch (type) {
    case xtpPaneTypeDockingPane:
        // Install casts the result of CreatePane to CKWPane without a check, which relies on
        // docking panes being made as this type.
        return new CKWPane;
    case xtpPaneTypeTabbedContainer:
        return new CKWPaneTabbedContainer;
    case xtpPaneTypeMiniWnd:
        return new CKWPaneMiniWnd;
    case xtpPaneTypeAutoHidePanel:
        return new CKWPaneAutoHidePanel;
    default:
        return CXTPDockingPaneManager::OnCreatePane(type, pLayout);
    }
}

BOOL CKWPaneManager::Install(CFrameWnd* pFrame, UINT nTitleID)
{
    if (pFrame == NULL || !InstallDockingPanes(pFrame))
        return FALSE;
    m_pFrame = pFrame;
    SetTheme(xtpPaneThemeOffice2003);
    SetThemedFloatingFrames(TRUE);
    SetAlphaDockingContext(TRUE);
    SetShowDockingContextStickers(TRUE);
    CRect rcFrame;
    pFrame->GetClientRect(&rcFrame);
    // A client height of 700 gives a pane 604 high; below 96 the height is held at 0 instead of
    // going negative.
    auto* pPane = static_cast<CKWPane*>(CreatePane(
        KWPANE_NAVIGATOR_ID, CRect(0, 0, kPaneWidth, std::max(rcFrame.Height() - kFrameHeightLess, 0)), xtpPaneDockLeft));
    if (pPane == NULL)
        return FALSE;
    pPane->SetTitle(LoadResString(nTitleID));
    pPane->m_nMinWidth = kPaneWidth;
    pPane->m_bSkipStateExchange = FALSE;
    pPane->SetOptions(xtpPaneNoFloatable);
    // The pane starts closed; ShowPageInPane or NavigatePane opens it when there is something to
    // show.
    ClosePane(pPane);
    return TRUE;
}

CKWPane* CKWPaneManager::GetNavigatorPane() const
{
    return dynamic_cast<CKWPane*>(FindPane(KWPANE_NAVIGATOR_ID));
}

// A choice on an ordinary page holds for every kind but the web pages.
void CKWPaneManager::SetPaneWanted(BOOL bWanted)
{
    m_wanted[m_nCurrentKind] = bWanted;
    if (m_nCurrentKind == kWebPageKind)
        return;
    // Only kinds already in the map are changed; the loop adds no new entries.
    for (auto& entry : m_wanted)
        if (entry.first != kWebPageKind)
            entry.second = bWanted;
}

BOOL CKWPaneManager::GetPaneWanted(BOOL* pbWanted) const
{
    // Uses find because indexing would add an entry and make an unset choice look like a recorded
    // one. FALSE means no choice yet, and *pbWanted is then untouched.
    auto it = m_wanted.find(m_nCurrentKind);
    if (it == m_wanted.end())
        return FALSE;
    if (pbWanted != NULL)
        *pbWanted = it->second;
    return TRUE;
}

void CKWPaneManager::SelectPaneTab(int nTab)
{
    // Only remembered here; ShowKindIn applies it when a page of this kind is next shown.
    m_tabs[m_nCurrentKind] = nTab;
}

void CKWPaneManager::ShowPageInPane(const CString& strAddress)
{
    // Set before the pane is looked up, so the kind is right even when there is no pane.
    m_nCurrentKind = PageKind(strAddress);
    CKWPane* pPane = GetNavigatorPane();
    if (pPane == NULL)
        return;
    CNavigatorDlg* pNavigator = GetNavigator();
    if (pNavigator != NULL)
        ShowKindIn(pNavigator);
    else
        m_bKindPending = TRUE;
    // For web pages the address alone decides and a stored choice is ignored. Other pages follow
    // the stored choice and stay closed without one.
    BOOL bWanted = FALSE;
    if (m_nCurrentKind == kWebPageKind)
        bWanted = IsHelpAddress(strAddress);
    else if (!GetPaneWanted(&bWanted))
        bWanted = FALSE;
    if (pNavigator != NULL && bWanted)
        pNavigator->ShowWindow(SW_SHOW);
    if (!bWanted)
        ClosePane(pPane);
    else if (pPane->IsClosed())
        ShowPane(pPane, FALSE);
}

void CKWPaneManager::ShowKindIn(CNavigatorDlg* pNavigator)
{
    // Web pages offer kinds 0 and 4 and start on the menu; other pages offer 0 to 3 and return to
    // their remembered tab.
    if (m_nCurrentKind == kWebPageKind) {
        pNavigator->SetCurrentKind(kMenuKind);
        SetKinds(pNavigator, {0, kMenuKind});
    } else {
        // emplace adds tab 0 only when the kind has no entry, so after SelectPaneTab(2) on the
        // same kind this gives 2.
        pNavigator->SetCurrentKind(m_tabs.emplace(m_nCurrentKind, 0).first->second);
        SetKinds(pNavigator, {0, 1, 2, 3});
    }
}

BOOL CKWPaneManager::IsHelpAddress(const CString& strAddress)
{
    // Find returns a position, so 0 is a match as well; the comparison is case-sensitive.
    return !strAddress.IsEmpty() && strAddress.Find(";KWHELP") >= 0;
}

int CKWPaneManager::PageKind(const CString& strAddress)
{
    CPageUrl url;
    // An address that cannot be parsed counts as an ordinary page, kind 1.
    return url.Parse(strAddress) && url.GetKind() == PAGEURL_HTTP ? kWebPageKind : 1;
}

BOOL CKWPaneManager::NavigatePane(int nAction, const CString& strText)
{
    CKWPane* pPane = GetNavigatorPane();
    // Makes the dialog if it does not exist yet, so a menu command can come before any other use
    // of the navigator.
    CNavigatorDlg* pNavigator = AttachNavigator();
    if (pPane == NULL || pNavigator == NULL)
        return FALSE;
    // On an ordinary page the command is refused unless the menu is already current; on a web page
    // the navigator is switched to the menu first.
    if (pNavigator->GetCurrentKind() != kMenuKind) {
        if (m_nCurrentKind != kWebPageKind)
            return FALSE;
        pNavigator->SetCurrentKind(kMenuKind);
        pNavigator->ResetTabs();
    }
    CString strMenu = strText;
    const BOOL bShown = pNavigator->PageMenuCommand(nAction, &strMenu);
    // The pane follows the command's result and is touched only when its open state has to change.
    if (bShown && pPane->IsClosed())
        ShowPane(pPane, FALSE);
    else if (!bShown && !pPane->IsClosed())
        ClosePane(pPane);
    return bShown;
}

void CKWPaneManager::AdjustPaneWidth(int nPaneID, int nMode, int nWidth)
{
    CKWPane* pPane = nPaneID == KWPANE_NAVIGATOR_ID ? GetNavigatorPane() : NULL;
    CXTPDockingPaneTabbedContainer* pContainer = pPane != NULL ? pPane->GetTabbedContainer() : NULL;
    // Only a docked, visible container inside a splitter can be resized this way; in any other
    // state the call does nothing.
    if (pContainer == NULL || pContainer->GetContainer() == NULL
        || pContainer->GetContainer()->GetType() != xtpPaneTypeSplitterContainer || pContainer->IsFloating()
        || pContainer->IsHidden())
        return;
    auto* pKWContainer = DYNAMIC_DOWNCAST(CKWPaneTabbedContainer, pContainer);
    const CRect rcNow = pContainer->GetPaneWindowRect();
    int nNewWidth = 0;
    if (nMode == 0) {
        // Mode 0 only narrows. From 260 to 10 it first remembers the 260 wide rectangle, so that a
        // later call in another mode can bring that width back.
        if (nWidth >= rcNow.Width())
            return;
        if (pKWContainer != NULL)
            pKWContainer->SetRememberedRect(rcNow);
        nNewWidth = nWidth;
        pPane->m_nLastWidth = nWidth;
    } else {
        const CRect rcRemembered = pKWContainer != NULL ? pKWContainer->GetRememberedRect() : CRect(0, 0, 0, 0);
        // With nothing remembered, or a container of another class, the pane's m_nMinWidth is
        // used.
        nNewWidth = rcRemembered.IsRectEmpty() ? pPane->m_nMinWidth : rcRemembered.Width();
    }
    const XTPDockingPaneDirection direction = GetPaneDirection(pContainer);
    // A pane at the left or right is sized by its width, one at the top or bottom by its height,
    // so the new value goes into cx or cy accordingly.
    const BOOL bAcross = direction == xtpPaneDockLeft || direction == xtpPaneDockRight;
    CSize size = pContainer->GetDockingSize();
    (bAcross ? size.cx : size.cy) = nNewWidth;
    pContainer->SetDockingSize(size);
    // The pane gets the same size as its container so that the two agree when the frame is laid
    // out again.
    pPane->SetDockingSize(size);
    RecalcFrameLayout();
}
