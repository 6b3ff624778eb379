// The pane frame's commands that edit its tabs as a whole: renaming the
// active one, their order and names, one symbol for all, and rotation.
#include "panes/PaneFrame.h"

#include "base/ModalGuard.h"
#include "outside/muSymbol/ListID.h"
#include "pages/dialogs/IntervalDlg.h"
#include "pages/dialogs/ListOrderDlg.h"
#include "pages/layout/PageLayout.h"
#include "pages/layout/PageSet.h"
#include "pages/windows/PageViewWnd.h"
#include "pages/windows/TabBarWnd.h"
#include "pages/windows/TabNameDlg.h"
#include "panes/ModeData.h"
#include "panes/PaneItem.h"
#include "panes/PaneLayout.h"
#include "panes/PaneWnd.h"

namespace {

const UINT kMultiSyncOnCaption = 59000;
const UINT kMultiSyncOnText = 59001;
const UINT kMultiSyncOffCaption = 59002;
const UINT kMultiSyncOffText = 59003;

} // namespace

void CPaneFrame::OnUpdateRenameTab(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CanEditTabs());
}

void CPaneFrame::OnRenameTab()
{
    CModalGuard guard;
    CPaneWnd* pWnd = GetActivePaneWnd();
    CPaneItem* pItem = GetActiveItem();
    if (!CModalGuard::CanShowModal(this) || pWnd == NULL || pItem == NULL)
        return;
    // The dialog starts from the title shown, which may be the mode's title when the item has no
    // name of its own.
    CTabNameDlg dlg(pWnd->GetDisplayTitle(TRUE), this, this);
    if (dlg.DoModal() != IDOK)
        return;
    // An empty name shows the mode's title again.
    pItem->SetPaneName(dlg.GetName());
    m_pTabBar->SetTabText(GetActiveIndex(), pWnd->GetDisplayTitle(TRUE));
    if (CPageViewWnd* pView = GetPageViewWnd())
        pView->RaiseModifiedLevel(2);
}

void CPaneFrame::OnUpdateOrderTabs(CCmdUI* pCmdUI)
{
    CPageSet* pSet = GetPageDocument();
    pCmdUI->Enable(pSet != NULL && GetPaneCount() > 1 && !IsRotating() && !pSet->IsRotate() && !pSet->IsSystemPage());
}

void CPaneFrame::OnOrderTabs()
{
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this) || GetPaneCount() < 2)
        return;
    CStringArray names;
    CUIntArray order;
    // Kept in the old order for comparison, since names and order come back from the dialog
    // rearranged and edited.
    std::vector<CString> oldNames;
    for (int i = 0; i < GetPaneCount(); ++i) {
        oldNames.push_back(GetPaneWnd(i)->GetDisplayTitle(TRUE));
        names.Add(oldNames.back());
        order.Add(static_cast<UINT>(i));
    }
    CListOrderDlg dlg(names, order, this);
    if (dlg.DoModal() != IDOK)
        return;
    ReorderTabs(names, order, oldNames);
}

// Puts the tabs in a new order and takes over changed names. order[i] is the old index of the tab
// that now stands at i, and names[i] is its name there. With order {2, 0, 1}, the old tab 2 comes
// first and an active tab 0 moves to index 1. Both arrays must have one entry for each tab, or
// nothing is done.
BOOL CPaneFrame::ReorderTabs(const CStringArray& names, const CUIntArray& order, const std::vector<CString>& oldNames)
{
    const int nCount = GetPaneCount();
    if (order.GetSize() != nCount || names.GetSize() != nCount)
        return FALSE;
    const int nOldActive = GetActiveIndex();
    int nNewActive = 0;
    std::vector<CPaneItem*> items;
    std::vector<CPaneWnd*> wnds;
    std::vector<CString> symbols;
    // Gives each tab a symbol entry, so the loop can read index k for all of them.
    m_tabSymbols.resize(static_cast<size_t>(nCount));
    for (int i = 0; i < nCount; ++i) {
        const int k = static_cast<int>(order[i]);
        // The members are replaced only after the loop, so an index out of range leaves the tab
        // order as it was.
        if (k < 0 || k >= nCount)
            return FALSE;
        // names is indexed by the new place and oldNames by the old one. Only an edited name is
        // stored: saving an unchanged one could fix a title that comes from the mode as the pane's
        // own name, and it would no longer follow the mode.
        if (names[i] != oldNames[static_cast<size_t>(k)])
            m_items[static_cast<size_t>(k)]->SetPaneName(names[i]);
        if (k == nOldActive)
            nNewActive = i;
        items.push_back(m_items[static_cast<size_t>(k)]);
        wnds.push_back(m_wnds[static_cast<size_t>(k)]);
        symbols.push_back(m_tabSymbols[static_cast<size_t>(k)]);
    }
    m_items = items;
    m_wnds = wnds;
    m_tabSymbols = symbols;
    // The layout's array gets the same order, so the saved page agrees with the tabs. SetAt only
    // moves pointers around; no item is created or deleted.
    if (CPaneLayout* pEntry = GetEntry(); pEntry != NULL && pEntry->m_pItems != NULL
        && pEntry->m_pItems->GetSize() == nCount) {
        for (int i = 0; i < nCount; ++i)
            pEntry->m_pItems->SetAt(i, m_items[static_cast<size_t>(i)]);
    }
    for (int i = 0; i < nCount; ++i)
        m_pTabBar->SetTabText(i, m_wnds[static_cast<size_t>(i)]->GetDisplayTitle(TRUE));
    // The same pane stays active and only its index changes, so the index and the tab bar are set
    // without a SelectTab call.
    SetActiveIndex(nNewActive);
    SelectTabBarItem(nNewActive);
    if (CPageViewWnd* pView = GetPageViewWnd())
        pView->RaiseModifiedLevel(2);
    return TRUE;
}

void CPaneFrame::OnUpdateMultiSync(CCmdUI* pCmdUI)
{
    CPageSet* pSet = GetPageDocument();
    pCmdUI->Enable(GetPageLayout() != NULL && pSet != NULL && !pSet->IsSystemPage() && !pSet->IsLock()
        && !pSet->IsRotate());
    pCmdUI->SetCheck(IsMultiSync());
}

void CPaneFrame::OnMultiSync()
{
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this))
        return;
    // This is the state being switched to, which also picks the texts of the question below.
    const BOOL bOn = !IsMultiSync();
    // Switching off forgets the shared symbol at once, whatever the answer.
    if (!bOn)
        SetPaneSyncSymbol("");
    CString strCaption;
    CString strText;
    strCaption.LoadString(bOn ? kMultiSyncOnCaption : kMultiSyncOffCaption);
    strText.LoadString(bOn ? kMultiSyncOnText : kMultiSyncOffText);
    if (::MessageBox(m_hWnd, strText, strCaption, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    // The flag changes only after OK, and before the messages below, so their receivers already
    // see the new state.
    SetMultiSync(bOn);
    CPaneItem* pItem = GetActiveItem();
    CPageViewWnd* pView = GetPageViewWnd();
    CModeData* pData = pItem != NULL ? pItem->GetActiveModeData() : NULL;
    if (pView == NULL || pData == NULL)
        return;
    CString strSymbol;
    pData->GetSymbolID(&strSymbol);
    // The list goes out before the symbol, in the same order as after a mode choice. A mode
    // without a list ID sends neither.
    if (CListID* pID = pData->HasListID() ? pData->GetListID(1) : NULL) {
        pView->SendMessage(WM_PANE_LIST, reinterpret_cast<WPARAM>(pID), 0);
        pView->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(static_cast<LPCTSTR>(strSymbol)), 0);
    }
    // Without a symbol the prefix on the tabs would be left over from an earlier one, so it is
    // cleared and the texts are rebuilt.
    if (strSymbol.IsEmpty()) {
        m_strTabPrefix.Empty();
        UpdateTabTexts(FALSE);
    }
}

void CPaneFrame::OnUpdateRotation(CCmdUI* pCmdUI)
{
    CPageSet* pSet = GetPageDocument();
    pCmdUI->Enable(GetPageLayout() != NULL && GetActiveItem() != NULL && GetPaneCount() != 1 && pSet != NULL
        && !pSet->IsSystemPage() && !pSet->IsRotate() && !pSet->IsLock());
}

void CPaneFrame::OnRotation()
{
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this))
        return;
    // The dialog's mode is 1 for rotating and 0 for not; it is turned back into a flag after OK.
    CIntervalDlg dlg(this, IsRotating() ? 1 : 0, GetRotateTime());
    if (dlg.DoModal() != IDOK)
        return;
    SetRotate(dlg.GetMode() != 0);
    SetRotateTime(dlg.GetSeconds());
    // Comes after both setters because it reads their values back: rotation on with 5 seconds
    // starts a 5000 ms timer, and rotation off kills it.
    SetRotateTimer(PANE_ROTATE_TIMER, GetRotateTime() * 1000, IsRotating());
    if (CPageViewWnd* pView = GetPageViewWnd())
        pView->RaiseModifiedLevel(2);
}
