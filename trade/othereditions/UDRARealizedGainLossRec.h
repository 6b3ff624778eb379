// CUDRARealizedGainLossRec: a row of the UDRA service's realised gain and
// loss: one trade's date, order number, symbol, credit kind and side,
// quantity, price, cost, gain or loss and rate, never coloured by the
// gain's sign. It keeps no field row.
#pragma once

#include "trade/records/StockTradeRec.h"

// Items of the row.
enum {
    UDRAGL_DATE = 0, UDRAGL_ORDERNO, UDRAGL_SYMBOL, UDRAGL_KIND, UDRAGL_QTY, UDRAGL_PRICE, UDRAGL_COST, UDRAGL_GAINLOSS,
    UDRAGL_RATE, UDRAGL_COLUMNS
};

// One trade of an "eGainLoss" answer.
struct UDRAGainLossEntry {
    int nTradeDate = 0;
    CString strOrderNo;
    CString strSymbol;
    int nTradeType = 0;
    char cSide = 'S';
    int nQty = 0;
    double dPrice = 0;
    double dCost = 0;
    double dGainLoss = 0;
    // The gain over the cost, in percent; 0 without a cost.
    double dRate = 0;
};

class CUDRARealizedGainLossRec : public CStockTradeRec {
    DECLARE_DYNCREATE(CUDRARealizedGainLossRec)
public:
    CUDRARealizedGainLossRec() = default;
    explicit CUDRARealizedGainLossRec(const UDRAGainLossEntry& entry);
};
