/*
 * Opens a node of the symbol tab by one level: a list root gets its lists as folders, a list its
 * symbols, and a group its sub-groups or, lacking those, its own symbols.
 */
#include "frame/NavSymbolModel.h"

#include "frame/NavTreeCtrl.h"

CNavSymbolModel::CNavSymbolModel() : CNavGroupModel(NAVIMAGE_OPEN2, NAVIMAGE_CLOSED2, NAVIMAGE_LEAF2) {}

BOOL CNavSymbolModel::ExpandNode(CTreeCtrl* pTree, HTREEITEM hNode)
{
    if (pTree == NULL || hNode == NULL)
        return FALSE;
    pTree->SetItemImage(hNode, NAVIMAGE_OPEN2, NAVIMAGE_OPEN2);
    if (IsListRoot(pTree, hNode)) {
        ExpandListRoot(pTree, hNode, NAVIMAGE_CLOSED2);
        return TRUE;
    }
    if (const int nListType = ListTypeOfItem(pTree, hNode))
        return InsertListSymbols(pTree, hNode, nListType);
    std::optional<Group> group = GroupOfItem(pTree, hNode);
    if (!group)
        return FALSE;
    if (InsertSubGroups(pTree, hNode, *group, NAVIMAGE_CLOSED2, FALSE) || !LoadGroupSymbols(*group))
        return TRUE;
    const auto& symbols = m_symbols[Idx(group->nKind)];
    for (size_t i = 0; i < symbols.size(); i++) {
        HTREEITEM hSymbol = pTree->InsertItem(SymbolItemText(symbols[i].m_szName, symbols[i].m_szCode), NAVIMAGE_LEAF2, NAVIMAGE_LEAF2, hNode);
        // The item keeps the symbol's index in the m_symbols slot of its kind (kind 3 uses slot
        // 1), so the third symbol carries 2.
        pTree->SetItemData(hSymbol, static_cast<DWORD_PTR>(i));
    }
    return TRUE;
}
