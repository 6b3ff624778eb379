// CAlertTSBoard: the time-and-sales pane's alert board ("UIType" not 1,
// "Type" 1): "Column" side-by-side lists of the list's trade alerts, their
// windows from id 9032 on. Until its lists are built it draws the pane's
// background.
#pragma once

#include "panes/quote/TSPaneBackgroundView.h"

class CAlertTSBoard : public CTSPaneBackgroundView {
public:
    static constexpr UINT kFirstListID = 9032;

    CAlertTSBoard(RUVModeData* pData, CStockListHolder* pHolder)
        : CTSPaneBackgroundView(pData, pHolder, kFirstListID)
    {
    }
};

// The tick pane family's name for the board.
using RUVAlertListView = CAlertTSBoard;
