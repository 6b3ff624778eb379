/*
 * Keeps the list of MDI child windows and switches between them, bringing colours, status-bar tab,
 * title and page along. The commands end in SwitchChildWorkspace, which skips needless switches,
 * notes the previous child and leaves the change itself to ActivateChild. Children are known by
 * number, and m_nActiveChildID must follow every activation because GetActiveChildID reports it.
 * After a switch to child 0 or 3 to 5, an empty page slot gets its home page, from a pending
 * entry, the settings or the money menus.
 */
#include "frame/MainFrame.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/SysParam.h"
#include "pages/document/muDoc.h"
#include "pages/layout/PageSet.h"
#include "pages/ZULXML.h"
#include "pages/views/muView.h"
#include "pages/windows/ChildFrame.h"

#include <algorithm>

namespace {
const UINT kMsgKindToColorScheme = 0x60B;
const UINT kMsgColorSetChanged = 0x604;
// Each command range counts up from its base by child ID, so 6463, 9245 and 9257 all mean child 3.
const UINT kFirstWorkspaceCmd = 6460;
const UINT kFirstChildKeyCmd = 9242;
const UINT kFirstChildSwitchCmd = 9254;

// Gives -1 for NULL or for a child that is not a CChildFrame. ActivateChild turns negative IDs
// away before searching, so it cannot match such a child by accident.
int ChildIDOf(CMDIChildWnd* pChild)
{
    auto* pFrame = dynamic_cast<CChildFrame*>(pChild);
    return pFrame != NULL ? pFrame->GetChildID() : -1;
}

// Without an application context, start-up counts as finished.
BOOL IsInitDone()
{
    IAppContext* pApp = GetAppContext();
    return pApp == NULL || pApp->IsAppInitDone();
}
}

CMDIChildWnd* CMainFrame::GetActiveChild() const
{
    return m_hWndMDIClient != NULL ? MDIGetActive() : NULL;
}

// The stored ID is trusted only while some child is active; it may be left over from one that has
// closed.
int CMainFrame::GetActiveChildID() const
{
    if (GetActiveChild() == NULL)
        return -1;
    return m_nActiveChildID;
}

CMDIChildWnd* CMainFrame::FindChildFrame(int nChildID) const
{
    for (CMDIChildWnd* pChild : m_arrChildFrames)
        if (ChildIDOf(pChild) == nChildID)
            return pChild;
    return NULL;
}

// The list holds plain pointers and does not own the windows, so a child must be taken out with
// RemoveChildFrame before it is destroyed.
void CMainFrame::AddChildFrame(CMDIChildWnd* pChild)
{
    if (pChild != NULL)
        m_arrChildFrames.push_back(pChild);
}

BOOL CMainFrame::RemoveChildFrame(CMDIChildWnd* pChild)
{
    auto it = std::find(m_arrChildFrames.begin(), m_arrChildFrames.end(), pChild);
    if (it == m_arrChildFrames.end())
        return FALSE;
    m_arrChildFrames.erase(it);
    return TRUE;
}

// The status bar's tab strip owns the kind of each child it has a tab for;
// a child without a tab keeps the kind of its fixed place.
int CMainFrame::GetTabKindByID(int nChildID) const
{
    if (nChildID < 0)
        return 0;
    // A 0 from the strip means it has no tab for this child. The fixed places then decide: child 1
    // is kind 2, child 2 is kind 3, children 3 to 5 are kinds 4 to 6, and any other is kind 1.
    const int nTabKind = m_wndStatusBar.GetSafeHwnd() != NULL ? m_wndStatusBar.GetTabKindByID(nChildID) : 0;
    if (nTabKind != 0)
        return nTabKind;
    if (nChildID == 1)
        return 2;
    if (nChildID == 2)
        return 3;
    if (nChildID >= 3 && nChildID <= 5)
        return nChildID + 1;
    return 1;
}

CmuDoc* CMainFrame::GetActivePageDocument()
{
    CMDIChildWnd* pChild = GetActiveChild();
    return pChild != NULL ? dynamic_cast<CmuDoc*>(pChild->GetActiveDocument()) : NULL;
}

BOOL CMainFrame::IsActivePageLocked()
{
    CmuDoc* pDoc = GetActivePageDocument();
    return pDoc != NULL && pDoc->GetPageSet() != NULL && pDoc->GetPageSet()->IsLock();
}

CmuView* CMainFrame::GetActivePageView()
{
    CMDIChildWnd* pChild = GetActiveChild();
    return pChild != NULL ? dynamic_cast<CmuView*>(pChild->GetActiveView()) : NULL;
}

BOOL CMainFrame::IsInActiveChildFrame(CWnd* pWnd)
{
    CMDIChildWnd* pChild = GetActiveChild();
    if (pChild == NULL || pWnd == NULL || pWnd->GetSafeHwnd() == NULL)
        return FALSE;
    // IsChild finds descendants at any depth but not the frame itself, hence the separate
    // comparison.
    return pWnd->GetSafeHwnd() == pChild->GetSafeHwnd() || ::IsChild(pChild->GetSafeHwnd(), pWnd->GetSafeHwnd());
}

void CMainFrame::SelectColorsForKind(int nTabKind)
{
    if (m_pColorSet == NULL)
        return;
    // A kind-2 workspace has a colour scheme of its own over the user's set.
    if (nTabKind == 2) {
        // m_nColorSet is left alone here, so the other branch can bring the user's own set back
        // later.
        m_pColorSet->SetAltStyle(m_nMatchColorSet);
        m_pColorSet->SetAltMode(TRUE);
        m_pColorSet->SelectStyle(m_pColorSet->GetStyle());
    } else {
        m_pColorSet->SetAltMode(FALSE);
        m_pColorSet->SetStyle(m_nColorSet);
        m_pColorSet->SelectStyle(m_nColorSet);
    }
}

// Makes child nID the active one and updates what depends on it. Returns FALSE for an unknown ID
// and TRUE at once if it is already active.
BOOL CMainFrame::ActivateChild(int nID, BOOL bRedrawAll, BOOL bNoFlicker)
{
    CMDIChildWnd* pChild = nID >= 0 ? FindChildFrame(nID) : NULL;
    if (pChild == NULL)
        return FALSE;
    // Both tests are needed, as the stored ID and the window MDI holds active can differ.
    if (GetActiveChildID() == nID && GetActiveChild() == pChild)
        return TRUE;
    SwitchWorkspaceLayout(nID, TRUE);
    // Must be read before MDIActivate and the new ID below, or old and new kind would be the same.
    int nOldKind = GetTabKindByID(GetActiveChildID());
    int nNewKind = GetTabKindByID(nID);
    if (bNoFlicker)
        SetRedraw(FALSE);
    MDIActivate(pChild);
    m_nActiveChildID = nID;
    if (m_pCommandBars != NULL)
        m_pCommandBars->UpdateDocTemplateControls();
    SelectColorsForKind(nNewKind);
    // Sent only when the kind changes, and after the colours are selected, so windows that respond
    // find the new set in place.
    if (nOldKind != nNewKind)
        SendMessageToDescendants(nNewKind == 2 ? kMsgKindToColorScheme : kMsgColorSetChanged, 0, 0, TRUE, TRUE);
    HideInspectBar();
    HideAlertInspector();
    if (bNoFlicker)
        SetRedraw(TRUE);
    // Turning redraw back on does not repaint by itself, so a flicker-free switch needs one of
    // these two redraws.
    if (bRedrawAll) {
        RedrawWindow(NULL, NULL, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        RecalcLayout();
        pChild->RecalcLayout();
    } else if (bNoFlicker) {
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ALLCHILDREN);
    }
    if (CMainStatusBar* pStatus = GetStatusBar())
        pStatus->SelectTabByID(nID);
    RefreshBarSymbolLists();
    if (auto* pFrame = dynamic_cast<CChildFrame*>(pChild))
        pFrame->ActivateViewFrame(TRUE);
    // The title names the workspace's kind, which the page children's own
    // title updates leave to the window.
    OnUpdateFrameTitle(TRUE);
    return TRUE;
}

void CMainFrame::SwitchChildWorkspace(int nID, BOOL bRedrawAll, BOOL bNoFlicker)
{
    int nActive = GetActiveChildID();
    if (nID == nActive || !HasChildFrame(nID))
        return;
    // SwitchToChild has the first say. If it takes the switch, the previous child is not noted
    // here and no home page is opened.
    if (SwitchToChild(nID, bRedrawAll, bNoFlicker))
        return;
    m_nPrevChildID = nActive;
    if (!ActivateChild(nID, bRedrawAll, bNoFlicker))
        return;
    // Only these children have a home page, and none is opened until start-up is done.
    if ((nID == 0 || (nID >= 3 && nID <= 5)) && IsInitDone())
        EnsureActiveChildPage(TRUE);
}

// Fills only an empty slot, so a page already open is never replaced. The openers activate the
// child again, which returns at once because it is already active.
void CMainFrame::EnsureActiveChildPage(BOOL bUsePending)
{
    CmuDoc* pDoc = GetActivePageDocument();
    if (pDoc == NULL || !pDoc->IsEmptySlot())
        return;
    int nID = GetActiveChildID();
    if (nID == 0)
        OpenChildHome(0, bUsePending);
    else if (nID >= 3 && nID <= 5)
        OpenMenuHome(nID);
}

BOOL CMainFrame::OpenChildHome(int nID, BOOL bUsePending)
{
    if (nID != 0 || !ActivateChild(0, FALSE, FALSE))
        return FALSE;
    CString strAddress;
    // A pending entry is used once and erased. Its address is what follows the first ';', so "a;b"
    // gives "b"; without a ';' the address is empty and nothing is opened.
    auto it = bUsePending ? m_mapPendingPages.find(0) : m_mapPendingPages.end();
    if (it != m_mapPendingPages.end()) {
        int nSemi = it->second.Find(';');
        strAddress = nSemi >= 0 ? it->second.Mid(nSemi + 1) : CString();
        m_mapPendingPages.erase(it);
    } else {
        strAddress = GetChildHomeUrl(0);
    }
    // Without a home the workspace keeps its empty view.
    if (strAddress.IsEmpty())
        return FALSE;
    if (OpenPage(strAddress, 0) != NULL)
        return TRUE;
    return OpenPage(BuildPageAddress(PAGEURL_PAGE, CString()), 0) != NULL;
}

// Children 3 to 5 open the trade workspaces' home addresses 0 to 2.
BOOL CMainFrame::OpenMenuHome(int nID)
{
    if (nID < 3 || nID > 5)
        return FALSE;
    CString strAddress;
    // The address is looked up before the activation, so a child without a home does not become
    // active.
    if (!GetZULXML()->GetHtmlMoneyMenus()->GetHomeUrl(nID - 3, strAddress) || strAddress.IsEmpty())
        return FALSE;
    if (IAppContext* pApp = GetAppContext())
        strAddress = pApp->ExpandMacros(strAddress);
    if (!ActivateChild(nID, FALSE, FALSE))
        return FALSE;
    if (OpenPage(strAddress, 0) != NULL)
        return TRUE;
    return OpenPage(BuildPageAddress(PAGEURL_PAGE, CString()), 0) != NULL;
}

CString CMainFrame::GetChildHomeUrl(int nID)
{
    CString strDefault;
    CString strDefaultTitle;
    GetDefaultHomePage(nID, strDefault, strDefaultTitle);
    CSysParam* pParam = GetSysParam();
    // Type 1 takes the address saved under "LastUrl" plus the ID, such as LastUrl0. Type 2 takes
    // what follows the first '@' of the configured entry. Any other type, or an empty result,
    // falls back to the default.
    int nType = pParam != NULL ? pParam->GetHomePageType(nID) : 0;
    CString strUrl;
    if (nType == 1) {
        CString strKey;
        strKey.Format("LastUrl%d", nID);
        strUrl = m_config.LoadString(GetSettingSection(), strKey, "");
    } else if (nType == 2 && pParam != NULL) {
        CString strEntry = pParam->GetHomePageUrl(nID);
        int nAt = strEntry.Find('@');
        strUrl = nAt >= 0 ? strEntry.Mid(nAt + 1) : CString();
    }
    return strUrl.IsEmpty() ? strDefault : strUrl;
}

void CMainFrame::OnChildWorkspace(UINT nID)
{
    SwitchChildWorkspace(static_cast<int>(nID - kFirstWorkspaceCmd), TRUE, TRUE);
}

void CMainFrame::OnUpdateChildWorkspace(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(GetActiveChildID() == static_cast<int>(pCmdUI->m_nID - kFirstWorkspaceCmd));
}

// The page's own key commands come first; another content window keeps the
// key under the alternative keyboard.
void CMainFrame::OnChildKey(UINT nID)
{
    CSysParam* pParam = GetSysParam();
    if (GetActivePageView() != NULL && pParam != NULL && pParam->GetKeyBoardType() == 1)
        return;
    SwitchChildWorkspace(static_cast<int>(nID - kFirstChildKeyCmd), TRUE, TRUE);
}

// Unlike OnChildKey, switches whatever the keyboard type is.
void CMainFrame::OnChildSwitch(UINT nID)
{
    SwitchChildWorkspace(static_cast<int>(nID - kFirstChildSwitchCmd), TRUE, TRUE);
}
