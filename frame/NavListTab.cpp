/*
 * Turns a selection in the list tab into a message to the owner window, and leaves filling,
 * expanding and refreshing the tree to m_model. OnSelChanged asks the model what the item stands
 * for: under a list root a list or a symbol, elsewhere a group or a symbol of one. The messages
 * carry pointers to local objects, which works because SendMessage returns only after the receiver
 * has handled them.
 */
#include "frame/NavListTab.h"

#include "frame/NavTreeCtrl.h"

namespace {
const UINT kTabText = 62911;
const int kTabImage = 1;
const UINT kMsgSymbol = 0x601;
const UINT kMsgList = 0x602;
}

BOOL CNavListTab::GetTabInfo(NAVTABINFO* pInfo) const
{
    *pInfo = NAVTABINFO{kTabText, kTabImage, kTabText};
    return TRUE;
}

BOOL CNavListTab::FillTree(CTreeCtrl* pTree)
{
    return m_model.FillTabTree(pTree, TRUE);
}

BOOL CNavListTab::OnItemExpanding(NAVNOTIFY* p)
{
    return m_model.ExpandForTab(p);
}

BOOL CNavListTab::OnSelChanged(NAVNOTIFY* p)
{
    NMTREEVIEW* pNotify = NavTreeNotify(p);
    if (pNotify == NULL || p->pTree == NULL)
        return FALSE;
    CTreeCtrl* pTree = p->pTree;
    HTREEITEM hItem = pNotify->itemNew.hItem;
    // Picking a top-level item sends nothing and still counts as handled.
    if (hItem == NULL || pTree->GetParentItem(hItem) == NULL || p->pOwner == NULL)
        return TRUE;
    if (const int nType = CNavGroupModel::ListTypeOfItem(pTree, hItem)) {
        // Lists and their symbols both lie below the list root; a parent that is a list tells a
        // symbol from the list itself.
        if (m_model.ParentIsList(pTree, hItem, nType)) {
            CString strSymbol = m_model.SymbolOfListItem(pTree, hItem, nType);
            p->pOwner->SendMessage(kMsgSymbol, reinterpret_cast<WPARAM>(strSymbol.GetString()), 0);
        } else {
            CListID id = m_model.ListIDByName(nType, pTree->GetItemText(hItem));
            p->pOwner->SendMessage(kMsgList, reinterpret_cast<WPARAM>(&id), 0);
        }
        return TRUE;
    }
    CNavGroupModel::Group first;
    CNavGroupModel::Group second;
    if (m_model.GroupOfItem(pTree, hItem) && m_model.GroupPair(pTree, hItem, first, second)) {
        CListID id = CNavGroupModel::GroupListID(&first, &second);
        p->pOwner->SendMessage(kMsgList, reinterpret_cast<WPARAM>(&id), 0);
    } else if (std::optional<SymbolInfo> symbol = m_model.SymbolOfGroupItem(pTree, hItem)) {
        p->pOwner->SendMessage(kMsgSymbol, reinterpret_cast<WPARAM>(symbol->m_szCode), 0);
    }
    return TRUE;
}

BOOL CNavListTab::OnDataNotify(NAVNOTIFY* p, WPARAM w, LPARAM l)
{
    return m_model.DataNotifyForTab(p, w, l, TRUE);
}

BOOL CNavListTab::OnLoginNotify(NAVNOTIFY* p, WPARAM w, LPARAM l)
{
    return m_model.LoginNotifyForTab(p, w, l, this);
}
