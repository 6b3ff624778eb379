// CRAVStockHisOrderRec: the template row of the 歷史委託記錄 list, which runs
// in virtual mode: each drawn cell reads the past order of its row into the
// row's own scratch order and shows its time, number, trade type, kind and
// side, symbol, time in force, quantities, price, state and the service's
// reply, a refused order's reply in red and a link its owner window
// answers for. The row owns its order.
#pragma once

#include "trade/records/StockTradeRec.h"

// Items of the row.
enum {
    RAVHO_ROW = 0, RAVHO_TIME, RAVHO_ORDERNO, RAVHO_TRADETYPE, RAVHO_KIND, RAVHO_SYMBOL, RAVHO_TIMEINFORCE, RAVHO_QTY,
    RAVHO_PRICE, RAVHO_CANCELQTY, RAVHO_MATCHQTY, RAVHO_SHARES, RAVHO_STATE, RAVHO_REPLY, RAVHO_COLUMNS
};

class CRAVStockHisOrderRec : public CStockTradeRec {
    DECLARE_DYNAMIC(CRAVStockHisOrderRec)
public:
    CRAVStockHisOrderRec(COrder* pOrder, HWND hOwner);
    ~CRAVStockHisOrderRec() override;

    void GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics) override;
    CString GetCellCaption(CViewTitleReport* pView, CXTPReportRow* pRow, int nItem) override;

    // The text of column nColumn of the list's row nRow showing order.
    static CString CellText(const COrder& order, int nColumn, int nRow);
    // A quantity below 1 shows "--".
    static CString QuantityText(int nQuantity);
    // A refused order's state is the refusal; the others say how much filled.
    static CString StateText(const COrder& order);
};
