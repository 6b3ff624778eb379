// CQuickTradeRec3: the ladder row of the third quick-trade window: the
// cells of CQuickTradeRec, with hover and flash together on every text cell
// but the price.
#pragma once

#include "trade/records/QuickTradeRec.h"

class CQuickTradeRec3 : public CQuickTradeRec {
    DECLARE_DYNAMIC(CQuickTradeRec3)
public:
    CQuickTradeRec3(CQTCellButtonArray* pBuyButtons, CQTCellButtonArray* pSellButtons);
};
