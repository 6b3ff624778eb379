// The quote board under the name of the odd-lot trade board, which pages and
// other boards may create by class. It shows what the quote board shows, but
// measures and places every part while it draws instead of keeping a layout.
#pragma once

#include "panes/tick/TickQuoteWnd.h"

class CTickOddLotTradeWnd : public CTickQuoteWnd {
    DECLARE_DYNCREATE(CTickOddLotTradeWnd)
public:
    void DrawAll(CDC* pDC, CRect rcClient, CRect rcClip) override;
};
