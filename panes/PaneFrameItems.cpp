// The pane frame following the page view's pasted or reloaded tabs: the item
// list and the window list keep one length and order.
#include "panes/PaneFrame.h"

#include "pages/windows/TabBarWnd.h"
#include "panes/PaneItem.h"
#include "panes/PaneLayout.h"

#include <algorithm>

void CPaneFrame::GiveUniqueName(CPaneItem* pItem) const
{
    // An empty name is the mode's own title, which any number of tabs share.
    if (pItem == NULL || pItem->GetPaneName().IsEmpty())
        return;
    CString strUnique;
    // MakeUniquePaneName leaves strUnique empty when the name is free, so the item is renamed just
    // when the name is taken.
    MakeUniquePaneName(pItem->GetPaneName(), &strUnique);
    if (!strUnique.IsEmpty())
        pItem->SetPaneName(strUnique);
}

BOOL CPaneFrame::FailItems(const std::vector<CPaneWnd*>& made)
{
    for (CPaneWnd* pWnd : made) {
        if (pWnd != NULL)
            pWnd->DestroyWindow();
    }
    for (CPaneWnd* pWnd : m_wnds) {
        if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL)
            pWnd->DestroyWindow();
    }
    m_wnds.clear();
    // The items belong to the page layout, so they are dropped here and not deleted.
    m_items.clear();
    m_tabSymbols.clear();
    while (m_pTabBar != NULL && m_pTabBar->GetTabCount() > 0)
        m_pTabBar->RemoveTab(m_pTabBar->GetTabCount() - 1);
    return FALSE;
}

BOOL CPaneFrame::InsertItems(int iAfter, CPaneItemArray* pItems)
{
    if (pItems == NULL || m_pTabBar == NULL)
        return FALSE;
    // pItems already holds old and new items together. The difference is taken before the loop
    // because GetTabCount grows with each insert. With 3 tabs, 5 items and iAfter 0, the new ones
    // go in at 1 and 2 and the old tab 1 moves to 3.
    const int nNew = static_cast<int>(pItems->GetSize()) - GetTabCount();
    for (int k = 0; k < nNew; ++k) {
        const int nAt = iAfter + 1 + k;
        // An index beyond the present end would make the vector inserts invalid, so the loop stops
        // there.
        if (nAt < 0 || nAt >= pItems->GetSize() || nAt > GetTabCount())
            break;
        CPaneItem* pItem = pItems->GetAt(nAt);
        GiveUniqueName(pItem);
        CPaneWnd* pWnd = pItem != NULL ? CreateModeWnd(pItem->GetMode(), CRect(0, 0, 0, 0)) : NULL;
        if (pWnd == NULL)
            return FailItems({});
        pWnd->ShowWindow(SW_HIDE);
        pWnd->SetTimerPaused(TRUE);
        m_items.insert(m_items.begin() + nAt, pItem);
        m_wnds.insert(m_wnds.begin() + nAt, pWnd);
        // The position is capped at the end of the symbol list in case that is shorter than the
        // others; the resize after the loop evens the lengths.
        m_tabSymbols.insert(m_tabSymbols.begin() + std::min<ptrdiff_t>(nAt, static_cast<ptrdiff_t>(m_tabSymbols.size())),
            CString());
        m_pTabBar->InsertTab(nAt, pWnd->GetDisplayTitle(TRUE));
    }
    m_tabSymbols.resize(m_items.size());
    SelectTabBarItem(iAfter + 1);
    RecalcLayout();
    SelectTab(iAfter + 1, FALSE);
    return TRUE;
}

BOOL CPaneFrame::ReplaceItems(int iActive, CPaneItemArray* pItems)
{
    if (pItems == NULL || m_pTabBar == NULL || pItems->GetSize() == 0)
        return FALSE;
    const int nCount = static_cast<int>(pItems->GetSize());
    // The new windows stay out of m_wnds until all are made, so a failure halfway has to hand them
    // to FailItems separately.
    std::vector<CPaneWnd*> made;
    for (int i = 0; i < nCount; ++i) {
        CPaneItem* pItem = pItems->GetAt(i);
        CPaneWnd* pWnd = pItem != NULL ? CreateModeWnd(pItem->GetMode(), CRect(0, 0, 0, 0)) : NULL;
        if (pWnd == NULL)
            return FailItems(made);
        pWnd->ShowWindow(SW_HIDE);
        pWnd->SetTimerPaused(TRUE);
        made.push_back(pWnd);
    }
    // The old windows go only once the new ones stand in their places.
    std::vector<CPaneWnd*> old = m_wnds;
    // Read before m_wnds is replaced; afterwards GetActivePaneWnd and GetTabCount would answer for
    // the new windows.
    const BOOL bPaused = GetActivePaneWnd() != NULL ? GetActivePaneWnd()->IsTimerPaused() : FALSE;
    const int nOldCount = GetTabCount();
    m_items.assign(pItems->GetData(), pItems->GetData() + nCount);
    m_wnds = made;
    m_tabSymbols.assign(static_cast<size_t>(nCount), CString());
    // Going from 3 tabs to 5 retitles 0 to 2 and inserts 3 and 4; going from 5 to 3 retitles 0 to
    // 2, then removes 4 and 3, last first, so the lower indexes hold.
    for (int i = 0; i < nCount; ++i) {
        if (i < nOldCount)
            m_pTabBar->SetTabText(i, made[static_cast<size_t>(i)]->GetDisplayTitle(TRUE));
        else
            m_pTabBar->InsertTab(i, made[static_cast<size_t>(i)]->GetDisplayTitle(TRUE));
    }
    for (int i = nOldCount - 1; i >= nCount; --i)
        m_pTabBar->RemoveTab(i);
    // An iActive out of range falls back to tab 0, which exists because an empty pItems was turned
    // away above.
    const int nShown = iActive >= 0 && iActive < nCount ? iActive : 0;
    SetActiveIndex(nShown);
    made[static_cast<size_t>(nShown)]->SetTimerPaused(bPaused);
    SelectTabBarItem(nShown);
    SelectTab(nShown, TRUE);
    for (CPaneWnd* pOld : old) {
        if (pOld != NULL)
            pOld->DestroyWindow();
    }
    return TRUE;
}

BOOL CPaneFrame::ReplaceItem(int i, CPaneItemArray* pItems)
{
    if (pItems == NULL || i < 0 || i >= pItems->GetSize() || i >= GetTabCount())
        return FALSE;
    CPaneItem* pItem = pItems->GetAt(i);
    // An item that already stands in this tab keeps its name; just a different one goes through
    // the name check.
    if (pItem != m_items[static_cast<size_t>(i)])
        GiveUniqueName(pItem);
    CPaneWnd* pWnd = pItem != NULL ? CreateModeWnd(pItem->GetMode(), CRect(0, 0, 0, 0)) : NULL;
    if (pWnd == NULL)
        return FailItems({});
    CPaneWnd* pOld = m_wnds[static_cast<size_t>(i)];
    if (pOld != NULL)
        pWnd->SetTimerPaused(pOld->IsTimerPaused());
    m_items[static_cast<size_t>(i)] = pItem;
    m_wnds[static_cast<size_t>(i)] = pWnd;
    m_pTabBar->SetTabText(i, pWnd->GetDisplayTitle(TRUE));
    // The active tab is brought up by a forced SelectTab, while another one gets its first update
    // here and stays hidden.
    if (i == GetActiveIndex()) {
        SelectTab(i, TRUE);
    } else {
        pWnd->ShowWindow(SW_HIDE);
        pWnd->InitialUpdate();
        RecalcLayout();
    }
    if (pOld != NULL)
        pOld->DestroyWindow();
    return TRUE;
}
