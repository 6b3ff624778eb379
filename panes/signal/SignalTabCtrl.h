// The signal pane's tab strip: tab 0 for all alert ids, then one per id when
// there are two or more; the tips name each tab's alert.
#pragma once

#include "tools/PaneTabCtrl.h"

class CSignalPaneWnd;

class CSignalTabCtrl : public CPaneTabCtrl {
public:
    void Rebuild(CSignalPaneWnd* pPane, int nAlertIDs);
};
