// CRAVTFXQueryDetailRec: one entry of a futures or options order's history
// as a row of the order detail dialog: its date and time, what it did, the
// contract, the order number, the price, the order's quantity, the
// quantity left open, what it filled and at what price, what it cancelled
// and its status; a combination order's second leg is its child row. Flag 1 marks the row made from the order itself when the
// service has no entries: a failed order then shows its message as its
// status. The row's detail kind is the record's error flag; the row has no order.
#pragma once

#include "trade/records/StockTradeRec.h"

struct ZKP_TFX_QUERYORDERDETAIL_RECORD;

enum {
    RAVTD_TIME = 0, RAVTD_ENTRY, RAVTD_SYMBOL, RAVTD_ORDERNO, RAVTD_PRICE, RAVTD_QTY, RAVTD_OPEN, RAVTD_MATCHED,
    RAVTD_MATCHPRICE, RAVTD_CANCEL, RAVTD_STATUS, RAVTD_ITEMS
};

class CRAVTFXQueryDetailRec : public CStockTradeRec {
    DECLARE_DYNAMIC(CRAVTFXQueryDetailRec)
public:
    CRAVTFXQueryDetailRec(const ZKP_TFX_QUERYORDERDETAIL_RECORD* pRecord, int nFlag);
    // An empty row: a combination order's second leg.
    CRAVTFXQueryDetailRec();

private:
    // The second leg of a combination order (trade types 7 and 10) as the
    // row's child: its side and contract, and the order's quantity.
    void AddSecondLeg(const BYTE* pRecord);
};
