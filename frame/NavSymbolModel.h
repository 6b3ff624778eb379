// The symbol tab's model: lists and groups down to single symbols (images 7, 8, 9).
#pragma once

#include "frame/NavGroupModel.h"

class CNavSymbolModel : public CNavGroupModel {
public:
    CNavSymbolModel();

    BOOL ExpandNode(CTreeCtrl* pTree, HTREEITEM hNode) override;
};
