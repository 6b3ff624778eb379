// The news pane's layout: the headline list above the article view, shared
// by the TopSize:DownSize ratio, or one of them alone.
#pragma once

#include "panes/PaneArea.h"

class CNewsPaneArea : public CPaneArea {
public:
    ~CNewsPaneArea() override = default;

    void Build(BOOL bShowTitle, BOOL bShowDetail, const int* pTop, const int* pDown)
    {
        SetSplit(bShowTitle, bShowDetail, pTop, pDown);
    }
};
