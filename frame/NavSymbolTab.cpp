/*
 * Sends a picked symbol to the owner window and opens the main frame's popup menu on a right
 * click. Both go through SymbolOfItem, which reduces a tree item to its symbol code, or to an
 * empty string for a folder. For the menu, SymbolCommandText joins that code with the id of the
 * list or group it hangs under. Filling and refreshing the tree is left to m_model.
 */
#include "frame/NavSymbolTab.h"

#include "frame/MainFrame.h"
#include "frame/NavTreeCtrl.h"
#include "platform/kit/XTPCommandBars.h"
#include "quotedata/StockMgr.h"

#include <memory>

namespace {
const UINT kTabText = 62910;
const int kTabImage = 0;
const UINT kMsgSymbol = 0x601;
const int kLookUpSymbolType = 110;
const int kLookUpSubType = 111;
}

BOOL CNavSymbolTab::GetTabInfo(NAVTABINFO* pInfo) const
{
    *pInfo = NAVTABINFO{kTabText, kTabImage, kTabText};
    return TRUE;
}

BOOL CNavSymbolTab::FillTree(CTreeCtrl* pTree)
{
    return m_model.FillTabTree(pTree, FALSE);
}

BOOL CNavSymbolTab::OnItemExpanding(NAVNOTIFY* p)
{
    return m_model.ExpandForTab(p);
}

// Lists and groups are folders here: only symbols answer.
CString CNavSymbolTab::SymbolOfItem(CTreeCtrl* pTree, HTREEITEM hItem)
{
    if (pTree->GetParentItem(hItem) == NULL)
        return CString();
    // Below a list root the item may be the list itself, which has no symbol to give.
    if (const int nType = CNavGroupModel::ListTypeOfItem(pTree, hItem))
        return m_model.ParentIsList(pTree, hItem, nType) ? m_model.SymbolOfListItem(pTree, hItem, nType) : CString();
    if (m_model.IsGroupNode(pTree, hItem))
        return CString();
    std::optional<SymbolInfo> symbol = m_model.SymbolOfGroupItem(pTree, hItem);
    return symbol ? CString(symbol->m_szCode) : CString();
}

BOOL CNavSymbolTab::OnSelChanged(NAVNOTIFY* p)
{
    NMTREEVIEW* pNotify = NavTreeNotify(p);
    if (pNotify == NULL || p->pTree == NULL)
        return FALSE;
    HTREEITEM hItem = pNotify->itemNew.hItem;
    if (hItem == NULL || p->pOwner == NULL)
        return TRUE;
    CString strSymbol = SymbolOfItem(p->pTree, hItem);
    // The string's buffer is passed, not a copy. SendMessage returns only when the receiver is
    // done, so strSymbol outlives its use.
    if (!strSymbol.IsEmpty())
        p->pOwner->SendMessage(kMsgSymbol, reinterpret_cast<WPARAM>(strSymbol.GetString()), 0);
    return TRUE;
}

// A symbol of a user list carries that list; one of a group the group and
// its parent.
CString CNavSymbolTab::SymbolCommandText(CTreeCtrl* pTree, HTREEITEM hItem, CString* pSymbol)
{
    if (pTree == NULL || hItem == NULL || pTree->ItemHasChildren(hItem))
        return CString();
    CString strSymbol = SymbolOfItem(pTree, hItem);
    if (strSymbol.IsEmpty())
        return CString();
    CListID id;
    HTREEITEM hParent = pTree->GetParentItem(hItem);
    if (const int nType = CNavGroupModel::ListTypeOfItem(pTree, hItem)) {
        id = m_model.ListIDByName(nType, pTree->GetItemText(hParent));
    } else {
        CNavGroupModel::Group first;
        CNavGroupModel::Group second;
        // The pair is asked for the parent, as the group is one level above its symbol. When none
        // is found, id keeps its default value and the symbol is still returned.
        if (m_model.GroupPair(pTree, hParent, first, second))
            id = CNavGroupModel::GroupListID(&first, &second);
    }
    if (pSymbol != NULL)
        *pSymbol = strSymbol;
    CString strText;
    // For symbol ABC in a list whose id has type 1 and text "7" this gives "ABC|1,7".
    strText.Format("%s|%d,%s", strSymbol.GetString(), id.GetType(), id.GetID().GetString());
    return strText;
}

BOOL CNavSymbolTab::OnRClick(NAVNOTIFY* p)
{
    if (p == NULL || p->pTree == NULL)
        return FALSE;
    CMainFrame* pFrame = GetMainFrameOf(p->pOwner);
    if (pFrame == NULL || g_pStockMgr == NULL)
        return FALSE;
    CString strSymbol;
    // The selection stands for the clicked item, because CNavTreeCtrl::OnRButtonDown selects the
    // item under the cursor before this notification arrives.
    CString strText = SymbolCommandText(p->pTree, p->pTree->GetSelectedItem(), &strSymbol);
    if (strText.IsEmpty())
        return FALSE;
    // This has to be set before the menu opens, since a command picked there reads it.
    pFrame->SetCommandText(strText);
    int nType = 0;
    long lSubType = 0;
    // The menu is built from both numbers, so if either look-up fails no menu opens.
    if (!g_pStockMgr->LookUpSymbolInt(kLookUpSymbolType, strSymbol, "", nType)
        || !g_pStockMgr->LookUpSymbolValue(kLookUpSubType, strSymbol, "", lSubType))
        return FALSE;
    // The pointer owns the menu and releases it on leaving, after TrackPopupMenu has returned.
    std::unique_ptr<CMenu> pMenu(pFrame->BuildSymbolPopupMenu(nType, static_cast<int>(lSubType), strSymbol));
    if (pMenu == NULL)
        return FALSE;
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    CXTPCommandBars::TrackPopupMenu(pMenu.get(), TPM_RIGHTBUTTON, ptCursor.x, ptCursor.y, pFrame);
    return TRUE;
}

BOOL CNavSymbolTab::OnDataNotify(NAVNOTIFY* p, WPARAM w, LPARAM l)
{
    // FALSE, as in FillTree, leaves the groups of kind 3 out of this tab; the two calls must
    // agree.
    return m_model.DataNotifyForTab(p, w, l, FALSE);
}

BOOL CNavSymbolTab::OnLoginNotify(NAVNOTIFY* p, WPARAM w, LPARAM l)
{
    return m_model.LoginNotifyForTab(p, w, l, this);
}
