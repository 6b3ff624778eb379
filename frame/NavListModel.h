// The list tab's model: lists and groups down to the sub-groups, which are
// leaves to pick (images 0, 1, 2).
#pragma once

#include "frame/NavGroupModel.h"

class CNavListModel : public CNavGroupModel {
public:
    CNavListModel();

    BOOL ExpandNode(CTreeCtrl* pTree, HTREEITEM hNode) override;
};
