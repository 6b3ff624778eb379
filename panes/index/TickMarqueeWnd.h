// CTickMarqueeWnd: the time-and-sales pane's marquee ("UIType" not 1, "Type"
// not 1): a ticker of the list's symbols at the settings' speed, window id
// 9031. Until its ticker is built it draws the pane's background.
#pragma once

#include "panes/quote/TSPaneBackgroundView.h"

class CTickMarqueeWnd : public CTSPaneBackgroundView {
public:
    static constexpr UINT kWindowID = 9031;

    CTickMarqueeWnd(RUVModeData* pData, CStockListHolder* pHolder) : CTSPaneBackgroundView(pData, pHolder, kWindowID) {}

    void SetMarqueeSpeed(int nSpeed) override { m_nSpeed = nSpeed; }
    int GetSpeed() const { return m_nSpeed; }

private:
    int m_nSpeed = 0;
};

// The tick pane family's name for the marquee.
using RUVMarqueeView = CTickMarqueeWnd;
