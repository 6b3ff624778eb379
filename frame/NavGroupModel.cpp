/*
 * Keeps the symbol lists and group trees of the symbol list manager in per-kind caches and mirrors
 * them in a navigator tree. Tree items store an index into these caches rather than a pointer, so
 * a method that needs an item's record walks from the top item down and reloads each level on the
 * way. The sub-group and symbol caches hold just the last parent loaded, and many lookups
 * overwrite them. Nodes are filled when they expand, through ExpandForTab, and the notify handlers
 * reload the part of the tree that a server message concerns.
 */
#include "frame/NavGroupModel.h"

#include "frame/NavTab.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muUtil/StrUtil.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

#include <algorithm>

namespace {
const int kSecondListType = 6;

CString ItemText(CTreeCtrl* pTree, HTREEITEM hItem)
{
    return hItem != NULL ? pTree->GetItemText(hItem) : CString();
}

HTREEITEM TopOf(CTreeCtrl* pTree, HTREEITEM hItem)
{
    while (HTREEITEM hParent = pTree->GetParentItem(hItem))
        hItem = hParent;
    return hItem;
}

}

// Gives "Name(SYM)", or "(SYM)" when the name is empty.
CString CNavGroupModel::SymbolItemText(const CString& strName, const CString& strSymbol)
{
    return strName + "(" + strSymbol + ")";
}

// Holds back drawing for the life of the object, early returns included; the window must outlive
// it.
CNavRedrawOff::CNavRedrawOff(CWnd* pWnd) : m_pWnd(pWnd)
{
    m_pWnd->SetRedraw(FALSE);
}

CNavRedrawOff::~CNavRedrawOff()
{
    m_pWnd->SetRedraw(TRUE);
    // Changes made while drawing was off left nothing to repaint, so the whole window is marked.
    m_pWnd->Invalidate();
}

CNavGroupModel::CNavGroupModel(int nOpenImage, int nClosedImage, int nLeafImage)
    : m_nOpenImage(nOpenImage), m_nClosedImage(nClosedImage), m_nLeafImage(nLeafImage)
{
}

CMUSymbolListMgr* CNavGroupModel::Manager()
{
    return g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
}

CNavGroupModel::Group CNavGroupModel::TopRecord(const GroupInfo& info, BOOL bHasSubs)
{
    Group group;
    group.nKind = info.m_nKind;
    group.strName = info.m_szID;
    group.strText = info.m_szName;
    group.bHasSubs = bHasSubs;
    // A path is the names from the top down, joined by commas; for a top group it is just its own
    // name.
    group.strPath = group.strName;
    return group;
}

BOOL CNavGroupModel::LoadLists(int nType)
{
    CMUSymbolListMgr* pMgr = Manager();
    if (pMgr == NULL)
        return FALSE;
    const int nCount = pMgr->GetMUSymbolListCount(nType);
    auto& lists = m_lists[Idx(nType)];
    // A negative count becomes an empty cache instead of a huge size. Entries are zeroed first, so
    // one the manager does not fill stays blank but keeps its index.
    lists.assign(static_cast<size_t>(std::max(nCount, 0)), MUSymbolListInfo{});
    for (int i = 0; i < nCount; i++)
        pMgr->GetMUSymbolListInfo(i, &lists[static_cast<size_t>(i)], nType);
    return nCount > 0;
}

// A group with nothing under its own handle is left out.
BOOL CNavGroupModel::LoadTopGroups(int nKind)
{
    CMUSymbolListMgr* pMgr = Manager();
    if (pMgr == NULL)
        return FALSE;
    // The cache is cleared after this check, so a manager that reports no groups leaves the
    // earlier records in place.
    const int nCount = pMgr->GetGroupCount(nKind, NULL);
    if (nCount <= 0)
        return FALSE;
    auto& groups = m_groups[Idx(nKind)];
    groups.clear();
    for (int i = 0; i < nCount; i++) {
        GroupInfo info;
        HANDLE hGroup = NULL;
        if (!pMgr->GetGroupInfo(nKind, NULL, i, &info) || !pMgr->GetGroupHandle(info.m_nKind, info.m_szID, &hGroup, 0))
            continue;
        const int nSubs = pMgr->GetGroupCount(info.m_nKind, hGroup);
        // Skipped groups shift the indexes: if the second of three groups is empty, the third is
        // stored at 1. Tree items must therefore index this cache and not the manager's numbering.
        if (nSubs != 0 || pMgr->GetGroupSymbolCount(hGroup) != 0)
            groups.push_back(TopRecord(info, nSubs > 0));
    }
    return TRUE;
}

// Replaces the cached children of whichever parent was loaded before. strPath is still read after
// the cache is cleared, so it must not refer to a record inside that cache.
BOOL CNavGroupModel::LoadSubGroups(int nKind, const CString& strPath)
{
    CMUSymbolListMgr* pMgr = Manager();
    HANDLE hGroup = NULL;
    if (pMgr == NULL || !pMgr->GetGroupHandle(nKind, strPath, &hGroup, 0))
        return FALSE;
    const int nCount = pMgr->GetGroupCount(nKind, hGroup);
    if (nCount <= 0)
        return FALSE;
    auto& subs = m_subGroups[Idx(nKind)];
    subs.clear();
    for (int i = 0; i < nCount; i++) {
        GroupInfo info;
        // A record that cannot be read is added blank rather than skipped, so that positions here
        // match the manager's.
        if (!pMgr->GetGroupInfo(nKind, hGroup, i, &info))
            memset(&info, 0, sizeof(info));
        Group group = TopRecord(info, FALSE);
        group.nKind = nKind;
        // Child "B" of the group with path "A" gets the path "A,B", which is what GetGroupHandle
        // takes to find it later.
        group.strPath = strPath + "," + group.strName;
        subs.push_back(group);
    }
    if (nKind != 1 && nKind != 3)
        return FALSE;
    // Whether a child has children is decided by its kind, without asking the manager: kind 1 says
    // yes, kind 3 says no.
    for (Group& group : subs)
        group.bHasSubs = nKind == 1;
    return TRUE;
}

// Fills the symbol cache of the group's kind, replacing the symbols of the group loaded before. On
// failure the old symbols remain, so callers must check the result before they index the cache.
BOOL CNavGroupModel::LoadGroupSymbols(const Group& group)
{
    CMUSymbolListMgr* pMgr = Manager();
    HANDLE hGroup = NULL;
    if (pMgr == NULL || !pMgr->GetGroupHandle(group.nKind, group.strPath, &hGroup, 0))
        return FALSE;
    const int nCount = pMgr->GetGroupSymbolCount(hGroup);
    if (nCount <= 0)
        return FALSE;
    auto& symbols = m_symbols[Idx(group.nKind)];
    symbols.assign(static_cast<size_t>(nCount), SymbolInfo{});
    for (int i = 0; i < nCount; i++)
        pMgr->GetGroupSymbolInfo(hGroup, i, &symbols[static_cast<size_t>(i)]);
    return TRUE;
}

BOOL CNavGroupModel::UpdateTopGroup(int nKind, LPCSTR pszName)
{
    CMUSymbolListMgr* pMgr = Manager();
    if (pMgr == NULL || pszName == NULL)
        return FALSE;
    const int nCount = pMgr->GetGroupCount(nKind, NULL);
    if (nCount <= 0)
        return FALSE;
    GroupInfo info;
    for (int i = 0; i < nCount; i++)
        if (pMgr->GetGroupInfo(nKind, NULL, i, &info) && strcmp(info.m_szID, pszName) == 0)
            break;
    HANDLE hGroup = NULL;
    const BOOL bHasSubs = pMgr->GetGroupHandle(nKind, info.m_szID, &hGroup, 0) && pMgr->GetGroupCount(nKind, hGroup) > 0;
    // The record is overwritten at its own index, so the indexes held by tree items stay right.
    for (Group& group : m_groups[Idx(nKind)])
        if (group.strName == info.m_szID)
            group = TopRecord(info, bHasSubs);
    return TRUE;
}

BOOL CNavGroupModel::ListCountChanged(int nType) const
{
    CMUSymbolListMgr* pMgr = Manager();
    // Compares counts alone: a list renamed or exchanged for another goes unnoticed.
    return pMgr != NULL && pMgr->GetMUSymbolListCount(nType) != static_cast<int>(m_lists[Idx(nType)].size());
}

// Takes the first list with that name; when none matches, the returned id has had no data set.
CListID CNavGroupModel::ListIDByName(int nType, const CString& strName) const
{
    CListID id;
    for (const MUSymbolListInfo& info : m_lists[Idx(nType)])
        if (strName == info.m_szName) {
            id.SetData(nType, info.m_szID, 1);
            break;
        }
    return id;
}

BOOL CNavGroupModel::ParentIsList(CTreeCtrl* pTree, HTREEITEM hItem, int nType) const
{
    if (pTree == NULL || hItem == NULL)
        return FALSE;
    // A top item has no parent and so gives an empty text here, which does not match a named list.
    const CString strParent = ItemText(pTree, pTree->GetParentItem(hItem));
    return std::any_of(m_lists[Idx(nType)].begin(), m_lists[Idx(nType)].end(),
        [&](const MUSymbolListInfo& info) { return strParent == info.m_szName; });
}

CString CNavGroupModel::SymbolOfListItem(CTreeCtrl* pTree, HTREEITEM hItem, int nType)
{
    if (pTree == NULL || hItem == NULL || g_pStockMgr == NULL)
        return CString();
    // The item itself knows just its position; the list it belongs to comes from the parent's
    // text.
    CListID id = ListIDByName(nType, ItemText(pTree, pTree->GetParentItem(hItem)));
    CStockList* pList = NULL;
    if (!g_pStockMgr->CreateStockList(&id, &pList, 0) || pList == NULL)
        return CString();
    CString strSymbol;
    const int nIndex = static_cast<int>(pTree->GetItemData(hItem));
    // The list is created anew and may have become shorter since the tree was filled, so the
    // stored position is checked again.
    if (nIndex >= 0 && nIndex < pList->GetCount())
        pList->GetSymbolStr(nIndex, strSymbol, FALSE);
    pList->Release();
    return strSymbol;
}

BOOL CNavGroupModel::ListHasSymbols(int nType, int nIndex) const
{
    const auto& lists = m_lists[Idx(nType)];
    if (g_pStockMgr == NULL || nIndex < 0 || nIndex >= static_cast<int>(lists.size()))
        return FALSE;
    CListID id;
    id.SetData(nType, lists[static_cast<size_t>(nIndex)].m_szID, 1);
    CStockList* pList = NULL;
    if (!g_pStockMgr->CreateStockList(&id, &pList, 0) || pList == NULL)
        return FALSE;
    const BOOL bAny = pList->GetCount() > 0;
    pList->Release();
    return bAny;
}

// By the item's place first: the text alone would take a same-named group
// of another parent whenever that one was loaded last.
std::optional<CNavGroupModel::Group> CNavGroupModel::GroupOfItem(CTreeCtrl* pTree, HTREEITEM hItem)
{
    if (pTree == NULL || hItem == NULL)
        return std::nullopt;
    HTREEITEM hTop = TopOf(pTree, hItem);
    const DWORD_PTR dwTop = pTree->GetItemData(hTop);
    // A top item's data holds the cache index, with one bit telling kind 3 from the other cache:
    // the third kind 3 group has 2 | NAVGROUP_KIND3_BIT. Below the top, the data is a plain index
    // among the siblings.
    const auto& tops = m_groups[(dwTop & NAVGROUP_KIND3_BIT) != 0 ? 1 : 0];
    const size_t nTop = static_cast<size_t>(dwTop & ~static_cast<DWORD_PTR>(NAVGROUP_KIND3_BIT));
    if (nTop >= tops.size())
        return std::nullopt;
    // Copies are kept, since the loads below replace the sub-group cache.
    const Group top = tops[nTop];
    std::vector<size_t> path;
    // Collects the indexes from the item upwards but stores them top first. An item at index 4
    // under a node at index 1 gives 1, 4; a top item gives an empty path and is returned as it is.
    for (HTREEITEM h = hItem; h != hTop; h = pTree->GetParentItem(h))
        path.insert(path.begin(), static_cast<size_t>(pTree->GetItemData(h)));
    Group record = top;
    BOOL bFound = TRUE;
    for (size_t nIndex : path) {
        const auto& subs = m_subGroups[Idx(record.nKind)];
        // The load has to come before the size test, because subs refers to the cache that it
        // refills. Each step loads the children of the record found one level higher.
        if (!LoadSubGroups(record.nKind, record.strPath) || nIndex >= subs.size()) {
            bFound = FALSE;
            break;
        }
        record = subs[nIndex];
    }
    if (bFound)
        return record;
    const CString strText = ItemText(pTree, hItem);
    // A failed load for lack of children leaves the cache as it was, so this searches the last
    // level that did load. A symbol item usually ends up here and matches no group text.
    const auto& candidates = pTree->GetParentItem(hItem) != NULL ? m_subGroups[Idx(top.nKind)] : m_groups[Idx(top.nKind)];
    for (const Group& group : candidates)
        if (group.strText == strText)
            return group;
    return std::nullopt;
}

std::optional<SymbolInfo> CNavGroupModel::SymbolOfGroupItem(CTreeCtrl* pTree, HTREEITEM hItem)
{
    // The group test runs first because a symbol and a sub-group both store a plain index, and the
    // data alone cannot tell them apart.
    if (pTree == NULL || hItem == NULL || IsGroupNode(pTree, hItem))
        return std::nullopt;
    HTREEITEM hParent = pTree->GetParentItem(hItem);
    std::optional<Group> parent = hParent != NULL ? GroupOfItem(pTree, hParent) : std::nullopt;
    if (!parent || !LoadGroupSymbols(*parent))
        return std::nullopt;
    const auto& symbols = m_symbols[Idx(parent->nKind)];
    const size_t nIndex = static_cast<size_t>(pTree->GetItemData(hItem));
    if (nIndex >= symbols.size())
        return std::nullopt;
    return symbols[nIndex];
}

// Gives the two groups that GroupListID joins. A lower item yields its parent and itself; a top
// item yields itself and its first sub-group, and fails if it has none.
BOOL CNavGroupModel::GroupPair(CTreeCtrl* pTree, HTREEITEM hItem, Group& first, Group& second)
{
    if (pTree == NULL || hItem == NULL)
        return FALSE;
    if (HTREEITEM hParent = pTree->GetParentItem(hItem)) {
        std::optional<Group> parent = GroupOfItem(pTree, hParent);
        std::optional<Group> self = GroupOfItem(pTree, hItem);
        if (!parent || !self)
            return FALSE;
        first = *parent;
        second = *self;
        return TRUE;
    }
    std::optional<Group> top = GroupOfItem(pTree, hItem);
    if (!top || !top->bHasSubs || !LoadSubGroups(top->nKind, top->strPath))
        return FALSE;
    first = *top;
    // A successful load means at least one sub-group, so front has an element.
    second = m_subGroups[Idx(top->nKind)].front();
    return TRUE;
}

CListID CNavGroupModel::GroupListID(const Group* pFirst, const Group* pSecond)
{
    CListID id;
    if (pFirst == NULL || pSecond == NULL)
        return id;
    // List types differ from group kinds: kind 1 becomes type 2 and kind 3 stays 3. Groups "A" and
    // "B" of kind 1 give type 2 with the id "A,B".
    const int nType = pFirst->nKind == 1 ? 2 : (pFirst->nKind == 3 ? 3 : 0);
    id.SetData(nType, pFirst->strName + "," + pSecond->strName, 1);
    return id;
}

void CNavGroupModel::CollapseSiblings(CTreeCtrl* pTree, HTREEITEM hItem)
{
    if (pTree == NULL || hItem == NULL)
        return;
    std::vector<HTREEITEM> items{hItem};
    for (HTREEITEM h = pTree->GetPrevSiblingItem(hItem); h != NULL; h = pTree->GetPrevSiblingItem(h))
        items.push_back(h);
    for (HTREEITEM h = pTree->GetNextSiblingItem(hItem); h != NULL; h = pTree->GetNextSiblingItem(h))
        items.push_back(h);
    // The item itself is closed whether or not it has children; a sibling without children is a
    // leaf or an empty node, and its image must stay.
    for (HTREEITEM h : items)
        if (h == hItem || pTree->ItemHasChildren(h))
            CNavTab::CloseFolder(pTree, h, m_nClosedImage);
}

void CNavGroupModel::RememberPath(CTreeCtrl* pTree, HTREEITEM hItem)
{
    m_path.clear();
    // Stores texts rather than handles, because a refresh deletes items and their handles with
    // them. Going upwards and adding at the front leaves the top item first.
    for (HTREEITEM h = hItem; pTree != NULL && h != NULL; h = pTree->GetParentItem(h))
        m_path.push_front(pTree->GetItemText(h));
}

// Tests the start item and then its direct children, not deeper levels. ReopenPath needs the first
// test, since the first text of a path is the root's own.
HTREEITEM CNavGroupModel::FindByText(CTreeCtrl* pTree, HTREEITEM hStart, const CString& strText)
{
    if (pTree == NULL || hStart == NULL)
        return NULL;
    if (pTree->GetItemText(hStart) == strText)
        return hStart;
    for (HTREEITEM h = pTree->GetChildItem(hStart); h != NULL; h = pTree->GetNextSiblingItem(h))
        if (pTree->GetItemText(h) == strText)
            return h;
    return NULL;
}

// The top item's text decides, not its data: list roots store 0, which is also the data of the
// first group without the kind bit.
int CNavGroupModel::ListTypeOfItem(CTreeCtrl* pTree, HTREEITEM hItem)
{
    if (pTree == NULL || hItem == NULL)
        return 0;
    const CString strText = pTree->GetItemText(TopOf(pTree, hItem));
    if (strText == CStrUtil::LoadResourceString(NAVSTR_FIRST_LIST_ROOT))
        return 1;
    if (strText == CStrUtil::LoadResourceString(NAVSTR_SECOND_LIST_ROOT))
        return kSecondListType;
    return 0;
}

BOOL CNavGroupModel::IsListRoot(CTreeCtrl* pTree, HTREEITEM hItem)
{
    return pTree != NULL && hItem != NULL && pTree->GetParentItem(hItem) == NULL && ListTypeOfItem(pTree, hItem) != 0;
}

// Not a cheap test: GroupOfItem may reload the sub-group cache, so references into that cache can
// change their contents across this call.
BOOL CNavGroupModel::IsGroupNode(CTreeCtrl* pTree, HTREEITEM hItem)
{
    return ListTypeOfItem(pTree, hItem) == 0 && GroupOfItem(pTree, hItem).has_value();
}

HTREEITEM CNavGroupModel::InsertFirstListRoot(CTreeCtrl* pTree, HTREEITEM hAfter, int nImage, int nSelImage)
{
    HTREEITEM hRoot = pTree->InsertItem(CStrUtil::LoadResourceString(NAVSTR_FIRST_LIST_ROOT), nImage, nSelImage, TVI_ROOT, hAfter);
    pTree->SetItemData(hRoot, 0);
    // The placeholder makes the empty root expandable; the lists are added when it opens.
    CNavTab::AddPlaceholder(pTree, hRoot);
    return hRoot;
}

BOOL CNavGroupModel::AddSecondListRoot(CTreeCtrl* pTree, HTREEITEM hParent, HTREEITEM hAfter)
{
    if (pTree == NULL)
        return FALSE;
    if (LoadLists(kSecondListType)) {
        HTREEITEM hRoot = pTree->InsertItem(CStrUtil::LoadResourceString(NAVSTR_SECOND_LIST_ROOT), m_nClosedImage, m_nClosedImage, hParent, hAfter);
        pTree->SetItemData(hRoot, 0);
        CNavTab::AddPlaceholder(pTree, hRoot);
    }
    // Having no lists is not an error: nothing is inserted and the result is still TRUE.
    return TRUE;
}

void CNavGroupModel::InsertTopGroups(CTreeCtrl* pTree, int nKind)
{
    HTREEITEM hAfter = TVI_LAST;
    if (Idx(nKind) == 0) {
        hAfter = TVI_FIRST;
        // Groups of the first cache go right behind the list roots, even when kind 3 groups are
        // already in the tree. With roots R1 and R2 and groups A and B, the order is R1, R2, A, B.
        for (HTREEITEM h = pTree->GetRootItem(); h != NULL && IsListRoot(pTree, h); h = pTree->GetNextSiblingItem(h))
            hAfter = h;
    }
    const auto& groups = m_groups[Idx(nKind)];
    const DWORD_PTR dwKindBit = Idx(nKind) == 1 ? NAVGROUP_KIND3_BIT : 0;
    for (size_t i = 0; i < groups.size(); i++) {
        HTREEITEM hNode = pTree->InsertItem(groups[i].strText, m_nClosedImage, m_nClosedImage, TVI_ROOT, hAfter);
        pTree->SetItemData(hNode, static_cast<DWORD_PTR>(i) | dwKindBit);
        if (groups[i].bHasSubs)
            CNavTab::AddPlaceholder(pTree, hNode);
        // Moving the insertion point on keeps the groups in cache order; with a fixed one they
        // would come out reversed.
        if (hAfter != TVI_LAST)
            hAfter = hNode;
    }
}

BOOL CNavGroupModel::InsertListSymbols(CTreeCtrl* pTree, HTREEITEM hList, int nType)
{
    if (g_pStockMgr == NULL)
        return FALSE;
    CListID id = ListIDByName(nType, pTree->GetItemText(hList));
    CStockList* pList = NULL;
    if (!g_pStockMgr->CreateStockList(&id, &pList, 0) || pList == NULL)
        return FALSE;
    CSymbolTableMgr* pTable = g_pStockMgr->GetSymbolTableMgr();
    for (int i = 0; i < pList->GetCount(); i++) {
        CString strSymbol;
        pList->GetSymbolStr(i, strSymbol, FALSE);
        CString strName;
        // A symbol that is not in the table is still listed, as its code in brackets, so that
        // positions in the tree and in the list agree.
        if (pTable == NULL || !pTable->LookUpSymbolGetString(2, strSymbol, "", strName))
            strName.Empty();
        HTREEITEM hItem = pTree->InsertItem(SymbolItemText(strName, strSymbol), m_nLeafImage, m_nLeafImage, hList);
        pTree->SetItemData(hItem, static_cast<DWORD_PTR>(i));
    }
    pList->Release();
    return TRUE;
}

void CNavGroupModel::ExpandListRoot(CTreeCtrl* pTree, HTREEITEM hRoot, int nListImage)
{
    const int nListType = ListTypeOfItem(pTree, hRoot);
    LoadLists(nListType);
    const auto& lists = GetLists(nListType);
    for (size_t i = 0; i < lists.size(); i++) {
        HTREEITEM hList = pTree->InsertItem(lists[i].m_szName, nListImage, nListImage, hRoot);
        pTree->SetItemData(hList, 0);
        // Lists of type 1 get a placeholder unchecked. For the other type each list is opened once
        // to see whether it holds symbols, so an empty one shows no expand button.
        if (nListType == 1 || ListHasSymbols(nListType, static_cast<int>(i)))
            CNavTab::AddPlaceholder(pTree, hList);
    }
}

// group must be a copy and not a record of the sub-group cache, because the load clears that cache
// before group is read again.
BOOL CNavGroupModel::InsertSubGroups(CTreeCtrl* pTree, HTREEITEM hNode, const Group& group, int nImage, BOOL bKind3Folders)
{
    if (!LoadSubGroups(group.nKind, group.strPath))
        return FALSE;
    const auto& subs = m_subGroups[Idx(group.nKind)];
    for (size_t i = 0; i < subs.size(); i++) {
        HTREEITEM hSub = pTree->InsertItem(subs[i].strText, nImage, nImage, hNode);
        pTree->SetItemData(hSub, static_cast<DWORD_PTR>(i));
        if (subs[i].bHasSubs || (bKind3Folders && group.nKind == 3))
            CNavTab::AddPlaceholder(pTree, hSub);
    }
    return TRUE;
}

void CNavGroupModel::RefreshTopGroups(CTreeCtrl* pTree, int nKind)
{
    if (pTree == NULL)
        return;
    CNavRedrawOff redraw(pTree);
    // Loading comes before deleting, so a failed load leaves the old items on show.
    if (!LoadTopGroups(nKind))
        return;
    const DWORD_PTR dwKindBit = Idx(nKind) == 1 ? NAVGROUP_KIND3_BIT : 0;
    // The items are gathered first, because a deleted item cannot be asked for its next sibling.
    // The kind bit spares the groups of the other kind.
    std::vector<HTREEITEM> stale;
    for (HTREEITEM h = pTree->GetRootItem(); h != NULL; h = pTree->GetNextSiblingItem(h))
        if (!IsListRoot(pTree, h) && (pTree->GetItemData(h) & NAVGROUP_KIND3_BIT) == dwKindBit)
            stale.push_back(h);
    for (HTREEITEM h : stale)
        pTree->DeleteItem(h);
    InsertTopGroups(pTree, nKind);
}

void CNavGroupModel::RefreshTopGroup(CTreeCtrl* pTree, int nKind, LPCSTR pszName)
{
    if (pTree == NULL || pszName == NULL)
        return;
    CNavRedrawOff redraw(pTree);
    const auto& groups = m_groups[Idx(nKind)];
    const DWORD_PTR dwKindBit = Idx(nKind) == 1 ? NAVGROUP_KIND3_BIT : 0;
    HTREEITEM hNode = NULL;
    for (HTREEITEM h = pTree->GetRootItem(); h != NULL && hNode == NULL; h = pTree->GetNextSiblingItem(h)) {
        const DWORD_PTR dwData = pTree->GetItemData(h);
        // The index without the kind bit leads to the cached record. The search goes by its name
        // and not by the item's text, since the text may be what has changed.
        const size_t nIndex = static_cast<size_t>(dwData & ~static_cast<DWORD_PTR>(NAVGROUP_KIND3_BIT));
        if (!IsListRoot(pTree, h) && (dwData & NAVGROUP_KIND3_BIT) == dwKindBit && nIndex < groups.size()
            && groups[nIndex].strName == pszName)
            hNode = h;
    }
    if (hNode == NULL || !UpdateTopGroup(nKind, pszName))
        return;
    // groups is a reference to the cache, so it already shows the record that UpdateTopGroup has
    // just replaced.
    for (size_t i = 0; i < groups.size(); i++) {
        if (groups[i].strName != pszName)
            continue;
        pTree->SetItemText(hNode, groups[i].strText);
        pTree->SetItemData(hNode, static_cast<DWORD_PTR>(i) | dwKindBit);
        if (HTREEITEM hChild = pTree->GetChildItem(hNode))
            pTree->DeleteItem(hChild);
        if (groups[i].bHasSubs)
            CNavTab::AddPlaceholder(pTree, hNode);
        break;
    }
}

void CNavGroupModel::ReopenPath(CTreeCtrl* pTree, HTREEITEM hNode)
{
    // The reset also clears the expanded-once state, without which a later Expand sends no
    // expanding notification.
    pTree->Expand(hNode, TVE_COLLAPSE | TVE_COLLAPSERESET);
    // A copy is needed: Expand below can send a notification that reaches ExpandForTab, and its
    // RememberPath rewrites m_path during the loop.
    const std::deque<CString> path = m_path;
    HTREEITEM hAt = hNode;
    for (const CString& strText : path) {
        // The first text must match the node itself or a child; a path remembered under another
        // root normally stops here and leaves the node closed.
        HTREEITEM hFound = FindByText(pTree, hAt, strText);
        if (hFound == NULL)
            break;
        pTree->Expand(hFound, TVE_EXPAND);
        hAt = hFound;
    }
}

void CNavGroupModel::RefreshFirstListRoot(CTreeCtrl* pTree, int nImage, int nSelImage)
{
    if (pTree == NULL)
        return;
    CNavRedrawOff redraw(pTree);
    const CString strRoot = CStrUtil::LoadResourceString(NAVSTR_FIRST_LIST_ROOT);
    HTREEITEM hRoot = NULL;
    for (HTREEITEM h = pTree->GetRootItem(); h != NULL && hRoot == NULL; h = pTree->GetNextSiblingItem(h))
        if (pTree->GetItemText(h) == strRoot)
            hRoot = h;
    // A changed number of lists rebuilds the root at the top of the tree, or leaves it out when no
    // list remains. With the same number the existing root is kept and just reopened.
    if (ListCountChanged(1)) {
        if (hRoot != NULL)
            pTree->DeleteItem(hRoot);
        hRoot = LoadLists(1) ? InsertFirstListRoot(pTree, TVI_FIRST, nImage, nSelImage) : NULL;
    }
    if (hRoot != NULL)
        ReopenPath(pTree, hRoot);
}

void CNavGroupModel::RefreshSecondListRoot(CTreeCtrl* pTree)
{
    if (pTree == NULL)
        return;
    CNavRedrawOff redraw(pTree);
    const CString strRoot = CStrUtil::LoadResourceString(NAVSTR_SECOND_LIST_ROOT);
    for (HTREEITEM h = pTree->GetRootItem(); h != NULL; h = pTree->GetNextSiblingItem(h))
        if (pTree->GetItemText(h) == strRoot) {
            ReopenPath(pTree, h);
            return;
        }
    HTREEITEM hFirst = pTree->GetRootItem();
    // A missing root goes behind the first list root when that is the top item, otherwise to the
    // very top, so both list roots stay ahead of the groups.
    AddSecondListRoot(pTree, TVI_ROOT, hFirst != NULL && ListTypeOfItem(pTree, hFirst) == 1 ? hFirst : TVI_FIRST);
}

// Adds to what the tree holds without clearing it, so a refill has to delete the items first. The
// list roots must come before the kind 1 groups, which look for them to find their place.
BOOL CNavGroupModel::FillTabTree(CTreeCtrl* pTree, BOOL bKind3)
{
    if (pTree == NULL)
        return FALSE;
    if (LoadLists(1))
        InsertFirstListRoot(pTree, TVI_LAST, m_nClosedImage, m_nClosedImage);
    AddSecondListRoot(pTree, TVI_ROOT, TVI_LAST);
    if (LoadTopGroups(1))
        InsertTopGroups(pTree, 1);
    if (bKind3 && LoadTopGroups(3))
        InsertTopGroups(pTree, 3);
    return TRUE;
}

// One folder open per level: opening one closes and empties its siblings.
BOOL CNavGroupModel::ExpandForTab(NAVNOTIFY* p)
{
    NMTREEVIEW* pNotify = NavTreeNotify(p);
    if (pNotify == NULL || p->pTree == NULL)
        return FALSE;
    CTreeCtrl* pTree = p->pTree;
    HTREEITEM hNode = pNotify->itemNew.hItem;
    CNavRedrawOff redraw(pTree);
    if ((pNotify->action & TVE_EXPAND) != 0) {
        CollapseSiblings(pTree, hNode);
        // Removes the children that are left, placeholder included, so ExpandNode fills an empty
        // node and nothing appears twice.
        pTree->Expand(hNode, TVE_COLLAPSE | TVE_COLLAPSERESET);
        ExpandNode(pTree, hNode);
        // Records the node last opened, which is where ReopenPath leads after a refresh.
        RememberPath(pTree, hNode);
    } else if ((pNotify->action & TVE_COLLAPSE) != 0) {
        pTree->Expand(hNode, TVE_COLLAPSE);
    }
    return TRUE;
}

BOOL CNavGroupModel::DataNotifyForTab(NAVNOTIFY* p, WPARAM wParam, LPARAM lParam, BOOL bKind3)
{
    if (p == NULL || p->pTree == NULL)
        return FALSE;
    // The other messages are accepted without action, and their lParam is not touched.
    if ((wParam != 13 && wParam != 14) || lParam == 0)
        return TRUE;
    const BYTE* pRecord = reinterpret_cast<const BYTE*>(lParam);
    short nKind = 0;
    // The record starts with a two-byte kind, followed directly by the group's name as a
    // zero-terminated text; message 13 uses the kind alone.
    memcpy(&nKind, pRecord, sizeof(nKind));
    if (nKind != 1 && !(bKind3 && nKind == 3))
        return TRUE;
    if (wParam == 13)
        RefreshTopGroups(p->pTree, nKind);
    else
        RefreshTopGroup(p->pTree, nKind, reinterpret_cast<LPCSTR>(pRecord + sizeof(nKind)));
    return TRUE;
}

BOOL CNavGroupModel::LoginNotifyForTab(NAVNOTIFY* p, WPARAM wParam, LPARAM lParam, CNavTab* pRefill)
{
    if (p == NULL || p->pTree == NULL)
        return FALSE;
    // These two are handled before the lParam test because they carry no record that is read here.
    if (wParam == 8 || wParam == 9) {
        RefreshSecondListRoot(p->pTree);
        return TRUE;
    }
    if (wParam != 3 || lParam == 0)
        return TRUE;
    const BYTE* pRecord = reinterpret_cast<const BYTE*>(lParam);
    int nKind = 0;
    // The code is copied out byte by byte, so the record need not be aligned for an int.
    memcpy(&nKind, pRecord + MUS_NOTIFY_CMD_CODE_OFFSET, sizeof(nKind));
    if (nKind == 4) {
        RefreshFirstListRoot(p->pTree, m_nClosedImage, m_nClosedImage);
        return TRUE;
    }
    if (nKind != 18)
        return TRUE;
    const char* pszText = reinterpret_cast<const char*>(pRecord + MUS_NOTIFY_CMD_TEXT_OFFSET);
    // atoi would turn a text that is not a number into 0, so such a text is rejected here and
    // reported as not handled.
    if (*pszText < '0' || *pszText > '9')
        return FALSE;
    // atoi stops at the first character that is not a digit: "2,x" refills the tree, while "25"
    // does not.
    if (atoi(pszText) == 2) {
        CNavRedrawOff redraw(p->pTree);
        p->pTree->DeleteAllItems();
        // The refill goes through the tab, so that the tab decides what its tree contains; pRefill
        // must not be null for this message.
        pRefill->FillTree(p->pTree);
    }
    return TRUE;
}
