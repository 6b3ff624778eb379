// CRAVTFXQueryMatchRec: the template row of the 期權成交回報 list, which runs
// in virtual mode: each drawn cell asks the view for its row's fill (or a
// spread's second leg, or an order's fills taken together) and shows the
// view's text of that column, the side in the side's colour. The row owns
// its order.
#pragma once

#include "trade/records/StockTradeRec.h"

// Items of the row.
enum {
    TFXQM_ROW = 0, TFXQM_ACCOUNT, TFXQM_TIME, TFXQM_ORDERNO, TFXQM_SIDE, TFXQM_SYMBOL, TFXQM_QTY, TFXQM_PRICE,
    TFXQM_KIND, TFXQM_CURRENT, TFXQM_CURRENCY, TFXQM_COLUMNS
};

class CRAVTFXQueryMatchRec : public CStockTradeRec {
    DECLARE_DYNAMIC(CRAVTFXQueryMatchRec)
public:
    explicit CRAVTFXQueryMatchRec(COrder* pOrder);
    ~CRAVTFXQueryMatchRec() override;

    void GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics) override;
    CString GetCellCaption(CViewTitleReport* pView, CXTPReportRow* pRow, int nItem) override;
};
