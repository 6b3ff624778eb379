// The pane frame's tab commands: adding and closing a tab, and the tab bar
// of a pane with one tab.
#include "panes/PaneFrame.h"

#include "base/ModalGuard.h"
#include "pages/layout/PageLayout.h"
#include "pages/layout/PageSet.h"
#include "pages/windows/PageViewWnd.h"
#include "pages/windows/TabBarWnd.h"
#include "panes/PaneItem.h"
#include "panes/PaneLayout.h"
#include "panes/PaneWnd.h"

namespace {

const UINT kCloseTabCaption = 59004;
const UINT kCloseTabText = 59005;

} // namespace

// The common condition for adding, closing and renaming a tab. It is asked when the menu state is
// updated; the command handlers make their own, narrower checks.
BOOL CPaneFrame::CanEditTabs() const
{
    CPageSet* pSet = GetPageDocument();
    return pSet != NULL && !pSet->IsSystemPage() && !pSet->IsLock() && !pSet->IsRotate() && !IsRotating();
}

void CPaneFrame::OnUpdateAddTab(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetPageLayout() != NULL && CanEditTabs() && GetPaneCount() < PANE_MAX_TABS);
}

void CPaneFrame::OnAddTab()
{
    CModalGuard guard;
    CPageSet* pSet = GetPageDocument();
    CPaneLayout* pEntry = GetEntry();
    if (!CModalGuard::CanShowModal(this) || pSet == NULL || pEntry == NULL || pEntry->m_pItems == NULL
        || GetPaneCount() >= PANE_MAX_TABS)
        return;
    // The user picks the new tab's mode at once.
    if (!pSet->CheckPaneItemLimit(1) && AddTab()) {
        // Posted, not sent, so the mode choice starts only after this handler has returned and its
        // modal guard is gone.
        PostMessage(WM_COMMAND, PANE_CHOOSE_MODE_COMMAND, 0);
        RefreshChildCaption();
    }
}

// Inserts a tab of mode 0 right after the active one and selects it. The layout entry's array,
// m_items, m_wnds, m_tabSymbols and the tab bar run in parallel, so all five take the new tab at
// the same index.
BOOL CPaneFrame::AddTab()
{
    CPaneLayout* pEntry = GetEntry();
    CPageViewWnd* pView = GetPageViewWnd();
    if (pEntry == NULL || pEntry->m_pItems == NULL)
        return FALSE;
    // With tab 1 active the new tab goes to index 2; with no active tab (-1) it goes to index 0.
    const int nAt = GetActiveIndex() + 1;
    auto* pItem = new CPaneItem;
    if (CPaneItem* pActive = GetActiveItem()) {
        pItem->SetRect(pActive->GetRect());
        pItem->SetSyncID(pActive->GetSyncID());
    }
    CRect rc;
    GetClientRect(&rc);
    rc.top += PANE_TABBAR_HEIGHT;
    // The window is created before any list is touched, so on failure only the new item has to be
    // deleted.
    CPaneWnd* pWnd = CreateModeWnd(0, rc);
    if (pWnd == NULL) {
        delete pItem;
        return FALSE;
    }
    pWnd->ShowWindow(SW_HIDE);
    pWnd->SetTimerPaused(TRUE);
    // The layout's array and m_items hold the same pointer, not two copies. CloseTab must
    // therefore remove both but delete the item once.
    pEntry->m_pItems->InsertAt(nAt, pItem);
    m_items.insert(m_items.begin() + nAt, pItem);
    m_wnds.insert(m_wnds.begin() + nAt, pWnd);
    m_tabSymbols.insert(m_tabSymbols.begin() + nAt, CString());
    m_pTabBar->InsertTab(nAt, pWnd->GetDisplayTitle(TRUE));
    RecalcLayout();
    if (pView != NULL)
        pView->RaiseModifiedLevel(2);
    SelectTab(nAt, FALSE);
    return TRUE;
}

void CPaneFrame::OnUpdateCloseTab(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CanEditTabs() && GetPaneCount() > 1);
}

void CPaneFrame::OnCloseTab()
{
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this) || GetPaneCount() < 2)
        return;
    CString strCaption;
    CString strText;
    strCaption.LoadString(kCloseTabCaption);
    strText.LoadString(kCloseTabText);
    if (::MessageBox(m_hWnd, strText, strCaption, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    CloseTab(GetActiveIndex());
}

// Removes tab i from the parallel lists and the tab bar, then selects a neighbour. The last
// remaining tab cannot be closed.
BOOL CPaneFrame::CloseTab(int i)
{
    CPaneLayout* pEntry = GetEntry();
    CPaneWnd* pWnd = GetPaneWnd(i);
    if (pWnd == NULL || GetPaneCount() < 2)
        return FALSE;
    // Fetched before the erase below, after which index i would name the following tab.
    CPaneItem* pItem = GetItem(i);
    pWnd->DestroyWindow();
    m_wnds.erase(m_wnds.begin() + i);
    m_items.erase(m_items.begin() + i);
    // The symbol list may be shorter than the tab count, so the tab may have no entry to erase.
    if (static_cast<size_t>(i) < m_tabSymbols.size())
        m_tabSymbols.erase(m_tabSymbols.begin() + i);
    m_pTabBar->RemoveTab(i);
    // The item is found by its pointer, not by i, and is deleted only after it has left the
    // layout's array, so that array never holds a freed pointer.
    for (INT_PTR j = 0; pEntry != NULL && pEntry->m_pItems != NULL && j < pEntry->m_pItems->GetSize(); ++j) {
        if (pEntry->m_pItems->GetAt(j) == pItem) {
            pEntry->m_pItems->RemoveAt(j);
            delete pItem;
            break;
        }
    }
    // The tab to the left takes over: closing tab 2 selects 1. Closing tab 0 selects 0 again,
    // which is now the former second tab.
    const int nNext = i > 0 ? i - 1 : 0;
    // The closed tab is gone, so no window stands for the old selection.
    SetActiveIndex(-1);
    SelectTabBarItem(nNext);
    RecalcLayout();
    if (CPageViewWnd* pView = GetPageViewWnd())
        pView->RaiseModifiedLevel(2);
    SelectTab(nNext, TRUE);
    return TRUE;
}

void CPaneFrame::OnUpdateShowTabBar(CCmdUI* pCmdUI)
{
    CPageSet* pSet = GetPageDocument();
    pCmdUI->Enable(pSet != NULL && GetPaneCount() <= 1 && !pSet->IsSystemPage() && !pSet->IsLock() && !pSet->IsRotate());
    pCmdUI->SetCheck(IsTabShown());
}

void CPaneFrame::OnShowTabBar()
{
    CPaneLayout* pEntry = GetEntry();
    // With two or more tabs the command does nothing; the setting is changed only while the pane
    // has a single tab.
    if (GetPaneCount() > 1 || pEntry == NULL)
        return;
    SetShowTab(!pEntry->m_bShowTab);
    RecalcLayout();
    if (CPageViewWnd* pView = GetPageViewWnd())
        pView->RaiseModifiedLevel(2);
}
