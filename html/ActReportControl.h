// ActReportControl: the activity report's grid of cards, one row a card,
// with its own paint manager over the grids' text font.
#pragma once

#include "trade/viewbase/MutReportCtrl.h"

class ActReportControl : public CMutReportCtrl {
    DECLARE_DYNCREATE(ActReportControl)
public:
    BOOL CreateControl(CWnd* pParent, UINT nID, const RECT& rc);
};
