// CRAVStockQueryMatchRec: the template row of the 成交回報 list, which runs
// in virtual mode: each drawn cell reads the fill, or the order's fills taken
// together, of its row into the row's own scratch order and shows the
// account, the order number, the trade type, the order's kind and side, the
// symbol, the quantity, the price, the amount, the fill's time or its
// source. The row owns its order.
#pragma once

#include "trade/records/StockTradeRec.h"

// Items of the row.
enum {
    RAVQM_ROW = 0, RAVQM_ACCOUNT, RAVQM_ORDERNO, RAVQM_TRADETYPE, RAVQM_KIND, RAVQM_SYMBOL, RAVQM_QTY, RAVQM_PRICE,
    RAVQM_AMOUNT, RAVQM_TIME, RAVQM_SOURCE, RAVQM_COLUMNS, RAVQM_ITEMS = 14
};

class CRAVStockQueryMatchRec : public CStockTradeRec {
    DECLARE_DYNAMIC(CRAVStockQueryMatchRec)
public:
    explicit CRAVStockQueryMatchRec(COrder* pOrder);
    ~CRAVStockQueryMatchRec() override;

    void GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics) override;
    CString GetCellCaption(CViewTitleReport* pView, CXTPReportRow* pRow, int nItem) override;

    // The text of column nColumn of the list's row nRow showing order.
    static CString CellText(const COrder& order, int nColumn, int nRow);

    // The quantity in the order's shown units, with their text.
    static CString QuantityText(const COrder& order);
    // A price of 0 shows the order's price type.
    static CString PriceText(const COrder& order);
    static CString TimeText(const COrder& order);
    // What the shares cost.
    static double Amount(const COrder& order);
};
