/*
 * Opens a node of the list tab by one level: a list root gets its lists, a group its sub-groups.
 */
#include "frame/NavListModel.h"

#include "frame/NavTreeCtrl.h"

CNavListModel::CNavListModel() : CNavGroupModel(NAVIMAGE_OPEN, NAVIMAGE_CLOSED, NAVIMAGE_LEAF) {}

BOOL CNavListModel::ExpandNode(CTreeCtrl* pTree, HTREEITEM hNode)
{
    if (pTree == NULL || hNode == NULL)
        return FALSE;
    pTree->SetItemImage(hNode, NAVIMAGE_OPEN, NAVIMAGE_OPEN);
    if (IsListRoot(pTree, hNode)) {
        ExpandListRoot(pTree, hNode, NAVIMAGE_LEAF);
        return TRUE;
    }
    // A list is a leaf in this tab, so opening one succeeds without inserting anything.
    if (ListTypeOfItem(pTree, hNode) != 0)
        return TRUE;
    std::optional<Group> group = GroupOfItem(pTree, hNode);
    if (!group)
        return FALSE;
    InsertSubGroups(pTree, hNode, *group, NAVIMAGE_LEAF, TRUE);
    return TRUE;
}
