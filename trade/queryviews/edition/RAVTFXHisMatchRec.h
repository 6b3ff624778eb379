// CRAVTFXHisMatchRec: the template row of 期權歷史成交記錄, which runs in
// virtual mode: each drawn cell reads its row's past fill into the row's
// own scratch order and shows the cell of the row's leg. The row owns its
// order.
#pragma once

#include "trade/records/StockTradeRec.h"

enum {
    TFXHM_ROW = 0, TFXHM_TIME, TFXHM_ORDERNO, TFXHM_SIDE, TFXHM_SYMBOL, TFXHM_QTY, TFXHM_PRICE, TFXHM_NOTE,
    TFXHM_COLUMNS
};

class CRAVTFXHisMatchRec : public CStockTradeRec {
    DECLARE_DYNAMIC(CRAVTFXHisMatchRec)
public:
    explicit CRAVTFXHisMatchRec(COrder* pOrder);
    ~CRAVTFXHisMatchRec() override;

    void GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics) override;
    CString GetCellCaption(CViewTitleReport* pView, CXTPReportRow* pRow, int nItem) override;
};
