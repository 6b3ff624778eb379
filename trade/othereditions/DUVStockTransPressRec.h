// CDUVStockTransPressRec: the one row of the DUV service's 維持率試算: the
// account, the maintenance ratio, the check's two amounts (empty unless
// above 0), a column never shown and the second ratio. It carries no order.
#pragma once

#include "trade/records/StockTradeRec.h"

#define DUVPRESS_TEXTS 6

class CDUVStockTransPressRec : public CStockTradeRec {
    DECLARE_DYNCREATE(CDUVStockTransPressRec)
public:
    CDUVStockTransPressRec() = default;
    explicit CDUVStockTransPressRec(const CString (&texts)[DUVPRESS_TEXTS]);
};
