// CRAVStockHisMatchRec: the template row of the 歷史成交記錄 list, which runs
// in virtual mode: each drawn cell reads the past fill of its row into the
// row's own scratch order and shows its time, trade type, kind and side,
// symbol, quantity, price and amount. The row owns its order.
#pragma once

#include "trade/records/StockTradeRec.h"

// Items of the row.
enum {
    RAVHM_ROW = 0, RAVHM_TIME, RAVHM_TRADETYPE, RAVHM_KIND, RAVHM_SYMBOL, RAVHM_QTY, RAVHM_PRICE, RAVHM_AMOUNT,
    RAVHM_COLUMNS
};

class CRAVStockHisMatchRec : public CStockTradeRec {
    DECLARE_DYNAMIC(CRAVStockHisMatchRec)
public:
    explicit CRAVStockHisMatchRec(COrder* pOrder);
    ~CRAVStockHisMatchRec() override;

    void GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics) override;
    CString GetCellCaption(CViewTitleReport* pView, CXTPReportRow* pRow, int nItem) override;

    // The text of column nColumn of the list's row nRow showing order.
    static CString CellText(const COrder& order, int nColumn, int nRow);
};
