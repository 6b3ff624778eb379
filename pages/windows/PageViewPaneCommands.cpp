// The page view's commands that copy and paste panes, assign sync groups,
// order and rotate its pages and show the sync-group marks.
#include "pages/windows/PageViewWnd.h"

#include "base/TradeCommandGate.h"
#include "base/FrameServices.h"
#include "base/ModalGuard.h"
#include "base/MainWindow.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muSymbol/ListID.h"
#include "pages/dialogs/IntervalDlg.h"
#include "pages/dialogs/ListOrderDlg.h"
#include "pages/dialogs/PasteOptionDlg.h"
#include "pages/dialogs/SyncGroupDlg.h"
#include "pages/document/muDoc.h"
#include "pages/layout/PageClipboard.h"
#include "pages/layout/PageLayout.h"
#include "pages/layout/PageSet.h"
#include "pages/windows/PageSplitWnd.h"
#include "pages/windows/TabBarWnd.h"
#include "panes/ModeData.h"
#include "panes/PaneFrame.h"
#include "panes/PaneItem.h"
#include "panes/PaneLayout.h"
#include "panes/PaneWnd.h"

#include <memory>

namespace {
const UINT kCmdCopy = 6113;
const UINT kCmdPasteWithChoice = 6132;
const UINT kMsgTabsFull = 35086;
const UINT kMsgTabsOver = 35085;
// These are compared with what the paste dialog returns as its choice, so the two have to agree. A
// paste command without the dialog uses kChoicePane.
const int kChoiceTabs = 0;
const int kChoiceActiveTab = 1;
const int kChoicePane = 2;
const int kChoiceMode = 3;

// In a MultiSync pane every tab shows the pasted pane's symbol.
void CheckInPastedSymbol(CPaneLayout* pTarget, CPaneLayout* pPasted)
{
    // Works on the tabs the target has at the time of the call. JoinTarget calls it before pasted
    // items are inserted, so there it reaches the target's own tabs; the single-tab paste calls it
    // afterwards, so the new tab is included.
    CPaneItem* pActive = pPasted->GetActiveItem();
    CModeData* pData = pActive != NULL ? pActive->GetActiveModeData() : NULL;
    CString strSymbol;
    if (!pTarget->m_bMultiSync || pData == NULL || !pData->GetSymbolID(&strSymbol))
        return;
    for (INT_PTR i = 0; i < pTarget->m_pItems->GetSize(); ++i) {
        if (CModeData* pTabData = pTarget->m_pItems->GetAt(i)->GetActiveModeData())
            pTabData->CheckSymbol(strSymbol, FALSE, TRUE);
    }
}

// Pasted items join the target's group.
void JoinTarget(CPaneLayout* pTarget, CPaneLayout* pPasted)
{
    // The first tab stands for the whole pane's group. A target without tabs gives -1, which the
    // sync code treats as no group.
    const int nSyncID = pTarget->m_pItems->GetSize() > 0 ? pTarget->m_pItems->GetAt(0)->GetSyncID() : -1;
    for (INT_PTR i = 0; i < pPasted->m_pItems->GetSize(); ++i)
        pPasted->m_pItems->GetAt(i)->SetSyncID(nSyncID);
    CheckInPastedSymbol(pTarget, pPasted);
}
} // namespace

BOOL CPageViewWnd::IsPageDocument() const
{
    CmuDoc* pDoc = GetDocument();
    // A view without a document counts as a page document, so the copy and paste commands are not
    // disabled on that ground.
    return pDoc == NULL || pDoc->IsPageAddress();
}

void CPageViewWnd::OnCopyPane()
{
    if (!IsTradeCommandEnabled(kCmdCopy, GetMainWindowOf(this), GetFrameServices()))
        return;
    CPageLayout* pPage = GetActivePageLayout();
    CPaneLayout* pEntry = pPage != NULL && m_pActiveFrame != NULL ? pPage->FindEntryByFrame(m_pActiveFrame) : NULL;
    CPaneWnd* pPane = m_pActiveFrame != NULL ? m_pActiveFrame->GetActivePaneWnd() : NULL;
    // A pane that returns TRUE here has dealt with the command itself, and nothing is put on the
    // clipboard.
    if (pEntry == NULL || (pPane != NULL && pPane->PreHandlePageCommand()))
        return;
    SaveLayout();
    // The copy is made from the layout entry and not from the pane window, so SaveLayout comes
    // before it.
    CPageClipboard().Copy(pEntry, GetMainFrameWndOf(this));
}

void CPageViewWnd::OnUpdateCopyPane(CCmdUI* pCmdUI)
{
    CPaneItem* pItem = m_pActiveFrame != NULL ? m_pActiveFrame->GetActiveItem() : NULL;
    pCmdUI->Enable(IsPageDocument() && pItem != NULL && pItem->GetMode() != 0);
}

// Pasting changes the layout first and the windows second. PlacePastedPane edits the target entry,
// ShowPastedTabs tries to bring the existing frame in line with it, and RebuildCurrentPage makes
// the page anew when that fails. Tabs of a MultiSync frame are then given the list and symbol of
// the pasted pane.
void CPageViewWnd::OnPastePane(UINT nID)
{
    if (!IsTradeCommandEnabled(nID, GetMainWindowOf(this), GetFrameServices()))
        return;
    CPageLayout* pPage = GetActivePageLayout();
    CPaneLayout* pTarget = pPage != NULL && m_pActiveFrame != NULL ? pPage->FindEntryByFrame(m_pActiveFrame) : NULL;
    if (pTarget == NULL || pTarget->m_pItems == NULL || IsLocked() || !CPageClipboard().IsAvailable())
        return;
    int nChoice = kChoicePane;
    if (nID == kCmdPasteWithChoice) {
        CPasteOptionDlg dlg(this);
        if (dlg.DoModal() != IDOK)
            return;
        nChoice = dlg.GetChoice();
    }
    auto pPasted = std::make_unique<CPaneLayout>();
    if (!CPageClipboard().Paste(pPasted.get(), GetMainFrameWndOf(this)) || pPasted->m_pItems == NULL)
        return;
    // The limit is checked for the full number of pasted items, also when the choice places just
    // one of them.
    if (m_pPageSet->CheckPaneItemLimit(static_cast<int>(pPasted->m_pItems->GetSize())))
        return;
    SaveLayout();
    // What the pasted pane showed, read before its items move.
    CPaneItem* pSource = pPasted->GetActiveItem();
    CModeData* pSourceData = pSource != NULL ? pSource->GetActiveModeData() : NULL;
    CString strSymbol;
    const BOOL bSymbol = pSourceData != NULL && pSourceData->GetSymbolID(&strSymbol);
    CListID* pSourceID = pSourceData != NULL ? pSourceData->GetListID(1) : NULL;
    // A copy is needed because the original belongs to the mode data of a pasted item, which may
    // move to the target or be replaced before SyncPastedTabs uses it.
    const std::unique_ptr<CListID> pID(pSourceID != NULL ? new CListID(*pSourceID) : NULL);
    if (!PlacePastedPane(pTarget, pPasted.get(), nChoice))
        return;
    if (!ShowPastedTabs(pTarget, nChoice))
        RebuildCurrentPage();
    // The active frame is tested again because a rebuild clears m_pActiveFrame and destroys the
    // old frame's split window.
    if (m_pActiveFrame != NULL && m_pActiveFrame->IsMultiSync())
        SyncPastedTabs(pID.get(), bSymbol ? &strSymbol : NULL);
}

void CPageViewWnd::SyncPastedTabs(CListID* pID, const CString* pSymbol)
{
    for (int i = 0; i < m_pActiveFrame->GetTabCount(); ++i) {
        CPaneItem* pItem = m_pActiveFrame->GetItem(i);
        CModeData* pData = pItem != NULL ? pItem->GetActiveModeData() : NULL;
        if (pData == NULL || pID == NULL)
            return;
        CPaneWnd* pPane = m_pActiveFrame->GetPaneWnd(i);
        // A pane with a ready window is told by message, the list before the symbol. For any other
        // tab the same values go straight into its mode data, where there is no window to receive
        // a message.
        if (pPane != NULL && pPane->GetSafeHwnd() != NULL && pPane->IsReady()) {
            pPane->SendMessage(WM_PANE_LIST, reinterpret_cast<WPARAM>(pID), 0);
            if (pSymbol != NULL)
                pPane->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(pSymbol->GetString()), 0);
        } else {
            if (pSymbol != NULL)
                pData->CheckSymbol(*pSymbol, FALSE, FALSE);
            pData->SetListID(*pID);
        }
        m_pActiveFrame->UpdateTab(i, TRUE);
    }
}

void CPageViewWnd::OnUpdatePastePane(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsPageDocument() && !IsZoomed() && !IsLocked() && m_pActiveFrame != NULL
        && !m_pActiveFrame->IsRotating() && CPageClipboard().IsAvailable());
}

// Changes the target's layout entry by the choice and leaves the windows to the caller. The
// questions and refusals come before the first change, so FALSE means that the target is as it was
// and the modified level was not raised.
BOOL CPageViewWnd::PlacePastedPane(CPaneLayout* pTarget, CPaneLayout* pPasted, int nChoice)
{
    CPaneItemArray* pTabs = pTarget->m_pItems;
    // Every tab of a pane lies over the pane's place.
    const CRect rect = pTabs->GetSize() > 0 ? pTabs->GetAt(0)->GetRect() : CRect();
    // New tabs go directly behind the active one: with tab 1 active, the first of them is inserted
    // at index 2.
    const int nAfter = pTarget->m_nActive + 1;
    const int nRoom = PANE_MAX_TABS - static_cast<int>(pTabs->GetSize());
    if ((nChoice == kChoiceTabs || nChoice == kChoiceActiveTab) && nRoom <= 0) {
        muShowMessage(m_hWnd, kMsgTabsFull, MB_OK | MB_ICONEXCLAMATION, PANE_MAX_TABS);
        return FALSE;
    }
    switch (nChoice) {
    case kChoiceTabs: {
        int nCount = static_cast<int>(pPasted->m_pItems->GetSize());
        // With room for 2 tabs and 5 pasted, the user is asked; Yes places the first 2, and any
        // other answer ends the paste before the target is touched.
        if (nCount > nRoom) {
            if (muShowMessage(m_hWnd, kMsgTabsOver, MB_YESNO | MB_ICONQUESTION, PANE_MAX_TABS) != IDYES)
                return FALSE;
            nCount = nRoom;
        }
        JoinTarget(pTarget, pPasted);
        for (int i = 0; i < nCount; ++i) {
            // The item itself moves, so its old slot is set to NULL to keep one item out of two
            // arrays. The slots are removed after the switch, because removing them here would
            // shift the indexes this loop reads by.
            pTabs->InsertAt(nAfter + i, pPasted->m_pItems->GetAt(i));
            pPasted->m_pItems->SetAt(i, NULL);
        }
        break;
    }
    case kChoiceActiveTab: {
        CPaneItem* pActive = pPasted->GetActiveItem();
        if (pActive == NULL)
            return FALSE;
        // A copy is inserted, so the pasted entry keeps its own item and no slot has to be
        // emptied.
        pTabs->InsertAt(nAfter, new CPaneItem(*pActive));
        CheckInPastedSymbol(pTarget, pPasted);
        break;
    }
    case kChoicePane: {
        // These settings stay with the pane that is pasted over. They and the group are read now
        // because the assignment below overwrites the entry, tabs included.
        const BOOL bMultiSync = pTarget->m_bMultiSync;
        const BOOL bShowTab = pTarget->m_bShowTab;
        const BOOL bRotate = pTarget->m_bRotate;
        const int nRotateTime = pTarget->m_nRotateTime;
        const int nSyncID = pTabs->GetSize() > 0 ? pTabs->GetAt(0)->GetSyncID() : -1;
        JoinTarget(pTarget, pPasted);
        *pTarget = *pPasted;
        for (INT_PTR i = 0; i < pTarget->m_pItems->GetSize(); ++i)
            pTarget->m_pItems->GetAt(i)->SetSyncID(nSyncID);
        // Puts back the target's own settings in place of those that came with the pasted entry.
        pTarget->m_bMultiSync = bMultiSync;
        pTarget->m_bShowTab = bShowTab;
        pTarget->m_bRotate = bRotate;
        pTarget->m_nRotateTime = nRotateTime;
        break;
    }
    case kChoiceMode: {
        CPaneItem* pActive = pPasted->GetActiveItem();
        CPaneItem* pOwn = pTarget->GetActiveItem();
        if (pActive == NULL || pOwn == NULL)
            return FALSE;
        JoinTarget(pTarget, pPasted);
        pOwn->CopyFrom(*pActive);
        break;
    }
    default:
        return FALSE;
    }
    // Inserted tabs are the items the pasted entry gave away.
    for (INT_PTR i = pPasted->m_pItems->GetSize() - 1; i >= 0; --i) {
        if (pPasted->m_pItems->GetAt(i) == NULL)
            pPasted->m_pItems->RemoveAt(i);
    }
    // The array is read through pTarget again and not through pTabs, since the kChoicePane
    // assignment may have replaced it.
    for (INT_PTR i = 0; i < pTarget->m_pItems->GetSize(); ++i)
        pTarget->m_pItems->GetAt(i)->SetRect(rect);
    // Comes after the saved settings are put back, so several tabs turn the tab display on even
    // where the target had it off.
    if (pTarget->m_pItems->GetSize() > 1)
        pTarget->m_bShowTab = TRUE;
    RaiseModifiedLevel(2);
    return TRUE;
}

// FALSE asks the caller to rebuild the page. That is the answer when the active frame does not
// show the target entry, or when the frame itself cannot take the change.
BOOL CPageViewWnd::ShowPastedTabs(CPaneLayout* pTarget, int nChoice)
{
    CPaneFrame* pFrame = m_pActiveFrame;
    if (pFrame == NULL || pFrame->GetEntry() != pTarget)
        return FALSE;
    switch (nChoice) {
    case kChoiceTabs:
    case kChoiceActiveTab:
        return pFrame->InsertItems(pTarget->m_nActive, pTarget->m_pItems);
    case kChoicePane:
        return pFrame->ReplaceItems(pTarget->m_nActive, pTarget->m_pItems);
    case kChoiceMode:
        return pFrame->ReplaceItem(pFrame->GetActiveIndex(), pTarget->m_pItems);
    default:
        return FALSE;
    }
}

void CPageViewWnd::RebuildCurrentPage()
{
    CPageSplitWnd* pOld = GetCurrentSplit();
    if (pOld == NULL)
        return;
    ShowPagePanes(FALSE);
    pOld->ShowWindow(SW_HIDE);
    // The old window leaves the list before it is destroyed, so the list holds no dead pointer,
    // and the new split window can take the same index.
    m_SplitWnds.erase(m_SplitWnds.begin() + m_nPage);
    pOld->DestroyWindow();
    // The frame was inside the destroyed split window, so the pointer must not outlive it. It is
    // cleared before the new page is built.
    m_pActiveFrame = NULL;
    if (CreateSplitAt(m_nPage) == NULL || !BuildPageAt(m_nPage))
        return;
    ShowPagePanes(TRUE);
}

void CPageViewWnd::OnToggleSyncMarks()
{
    IMainWindow* pMain = GetMainWindowOf(this);
    if (pMain == NULL || IsZoomed())
        return;
    // The setting is kept by the main window and not by this view, so the frames have to be
    // redrawn here to show it.
    pMain->SetSyncMarks(!pMain->IsShowSync());
    for (int j = 0; j < GetPaneFrameCount(); ++j) {
        if (CPaneFrame* pFrame = GetPaneFrame(j)) {
            pFrame->Invalidate();
            pFrame->UpdateWindow();
            pFrame->UpdateTabTexts(FALSE);
        }
    }
}

void CPageViewWnd::OnUpdateToggleSyncMarks(CCmdUI* pCmdUI)
{
    IMainWindow* pMain = GetMainWindowOf(this);
    pCmdUI->Enable(pMain != NULL && !IsZoomed());
    pCmdUI->SetCheck(pMain != NULL && pMain->IsShowSync() ? 1 : 0);
}

void CPageViewWnd::OnAssignSyncGroups()
{
    CModalGuard guard;
    if (m_pActiveFrame == NULL || m_bSyncAssign || !CModalGuard::CanShowModal(this))
        return;
    IMainWindow* pMain = GetMainWindowOf(this);
    // The marks are shown while groups are being assigned. When they were off before, the same
    // toggle turns them off again at the end, after OK and Cancel alike.
    const BOOL bMarksOff = pMain != NULL && !pMain->IsShowSync();
    if (bMarksOff)
        OnToggleSyncMarks();
    // The page may close while the dialog runs; then the view is gone.
    const HWND hSelf = m_hWnd;
    CSyncGroupDlg dlg(this, m_pActiveFrame);
    m_bSyncAssign = TRUE;
    // Points to a dialog on this stack, so it is valid only while DoModal runs. CloseSyncDialog
    // uses it to end the dialog from outside.
    m_pSyncDlg = &dlg;
    const INT_PTR nResult = dlg.DoModal();
    // Tested through the local handle copy, because no member may be read once the view is gone.
    if (!::IsWindow(hSelf))
        return;
    m_pSyncDlg = NULL;
    m_bSyncAssign = FALSE;
    if (nResult == IDOK) {
        RaiseModifiedLevel(2);
        // Runs before the redraw, so that frames whose group is dropped by it are also found
        // without a group below.
        if (CPageLayout* pPage = GetActivePageLayout())
            pPage->ClearLonelySyncIDs();
        for (int i = 0; i < GetPaneFrameCount(); ++i) {
            CPaneFrame* pFrame = GetPaneFrame(i);
            CPaneItem* pItem = pFrame != NULL ? pFrame->GetActiveItem() : NULL;
            if (pItem != NULL && pItem->GetSyncID() < 0) {
                pFrame->Invalidate();
                pFrame->UpdateWindow();
            }
        }
    }
    if (bMarksOff)
        OnToggleSyncMarks();
}

void CPageViewWnd::OnUpdateAssignSyncGroups(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pPageSet != NULL && !IsLocked() && !IsZoomed() && GetPaneFrameCount() > 1);
}

BOOL CPageViewWnd::CloseSyncDialog()
{
    // Ending the dialog with IDCANCEL makes DoModal in OnAssignSyncGroups return, and the path for
    // IDOK is not taken.
    if (m_pSyncDlg != NULL)
        m_pSyncDlg->EndDialog(IDCANCEL);
    return TRUE;
}

void CPageViewWnd::OnOrderPages()
{
    CModalGuard guard;
    if (m_pPageSet == NULL || !CModalGuard::CanShowModal(this))
        return;
    CStringArray names;
    CUIntArray order;
    // The dialog works on these two arrays. Afterwards order[i] is the old index of the page that
    // is to stand at place i.
    for (int i = 0; i < m_pPageSet->GetPageCount(); ++i) {
        names.Add(m_pPageSet->GetPage(i)->GetName());
        order.Add(static_cast<UINT>(i));
    }
    CListOrderDlg dlg(names, order, this);
    // A size other than the number of split windows is refused, since the entries are used as
    // indexes into m_SplitWnds.
    if (dlg.DoModal() == IDCANCEL || order.GetSize() != GetSplitCount())
        return;
    std::vector<int> pages;
    int nCurrent = m_nPage;
    for (INT_PTR i = 0; i < order.GetSize(); ++i) {
        pages.push_back(static_cast<int>(order[i]));
        // Finds the new place of the page that is shown now. With order 2, 0, 1 and page 0
        // current, nCurrent becomes 1, so the same page stays in front.
        if (pages.back() == m_nPage)
            nCurrent = static_cast<int>(i);
    }
    // The page set goes first: when it refuses, the split windows, the tabs and the current page
    // are still in their old order.
    if (!m_pPageSet->ReorderPages(pages))
        return;
    std::vector<CPageSplitWnd*> splits;
    // The split windows follow the same order as the pages, because page i and m_SplitWnds[i] have
    // to belong together.
    for (int nFrom : pages)
        splits.push_back(m_SplitWnds[static_cast<size_t>(nFrom)]);
    m_SplitWnds = splits;
    m_nPage = nCurrent;
    m_pPageSet->SetActive(nCurrent);
    for (int i = 0; i < GetSplitCount(); ++i) {
        // The names are already in the new order, so names[i] fits page i now that the set is
        // reordered.
        m_pPageSet->GetPage(i)->SetName(names[i]);
        m_pTabBar->SetTabText(i, names[i]);
    }
    m_pTabBar->SetActiveTab(nCurrent, FALSE);
    m_pTabBar->RecalcLayout();
}

void CPageViewWnd::OnUpdateOrderPages(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!IsSystemPage() && !IsLocked() && GetSplitCount() != 1 && !IsRotating());
}

void CPageViewWnd::OnRotationSettings()
{
    CModalGuard guard;
    if (m_pPageSet == NULL || !CModalGuard::CanShowModal(this))
        return;
    CIntervalDlg dlg(this, m_pPageSet->IsRotate() ? 1 : 0, m_pPageSet->GetRotateTimer());
    if (dlg.DoModal() != IDOK)
        return;
    m_pPageSet->SetRotate(dlg.GetMode() != 0);
    m_pPageSet->SetRotateTimer(dlg.GetSeconds());
    // The interval is held in seconds and the timer takes milliseconds: 5 becomes 5000. Setting
    // the timer again under the same ID replaces the running one, so a new interval takes effect
    // at once.
    if (m_pPageSet->IsRotate())
        SetTimer(PAGEVIEW_ROTATE_TIMER, static_cast<UINT>(m_pPageSet->GetRotateTimer() * 1000), NULL);
    else
        KillTimer(PAGEVIEW_ROTATE_TIMER);
}

void CPageViewWnd::OnUpdateRotationSettings(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!IsSystemPage() && !IsLocked() && GetSplitCount() != 1);
}

void CPageViewWnd::FilterPaneMenu(CMenu* pMenu)
{
    // Menu entry 6121 is left in place on a system page and removed on other pages.
    if (pMenu != NULL && !IsSystemPage())
        pMenu->RemoveMenu(6121, MF_BYCOMMAND);
}
