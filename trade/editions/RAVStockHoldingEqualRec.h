// CRAVStockHoldingEqualRec: a row of the day-trade view, an offset of one
// of today's trades; without a symbol its check and send button cells stay
// empty.
#pragma once

#include "trade/editions/RAVStockHoldingBuyRec.h"

class CRAVStockHoldingEqualRec : public CRAVStockHoldingBuyRec {
    DECLARE_DYNAMIC(CRAVStockHoldingEqualRec)
public:
    CRAVStockHoldingEqualRec(BOOL bChecked, CRowCmdLinkArray* pLinks, COrder* pOrder);
};
