// CRAVStockQueryOrderRec: the template row of the 委託查詢 list, which runs in
// virtual mode: each drawn cell reads its row's order into the row's own
// scratch order and shows the view's text for it; the check box, the
// 刪/改/改量 buttons, the reply link and the detail link take the drawn
// row's state from the view before they draw. The row owns its order.
#pragma once

#include "trade/records/StockTradeRec.h"

// Items of the row.
enum {
    RAVQO_ROW = 0, RAVQO_CHECK, RAVQO_BUTTONS, RAVQO_ACCOUNT, RAVQO_ORDERNO, RAVQO_TRADETYPE, RAVQO_KIND, RAVQO_SYMBOL,
    RAVQO_TIMEINFORCE, RAVQO_QTY, RAVQO_PRICE, RAVQO_CANCELLED, RAVQO_MATCHED, RAVQO_OPEN, RAVQO_TIME, RAVQO_DATE,
    RAVQO_SOURCE, RAVQO_REPLY, RAVQO_DETAIL, RAVQO_ITEMS
};

#define RAVQO_CMD_CANCEL 6901
#define RAVQO_CMD_MODIFYPRICE 6902
#define RAVQO_CMD_MODIFYQTY 6903
#define RAVQO_CMD_DETAIL 6914

class CRAVStockQueryOrderRec : public CStockTradeRec {
    DECLARE_DYNAMIC(CRAVStockQueryOrderRec)
public:
    // hOwner answers which cells are links.
    CRAVStockQueryOrderRec(COrder* pOrder, HWND hOwner);
    ~CRAVStockQueryOrderRec() override;

    void GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics) override;
    CString GetCellCaption(CViewTitleReport* pView, CXTPReportRow* pRow, int nItem) override;

    // The text of column nColumn of the list's row nRow showing order.
    static CString CellText(const COrder& order, int nColumn, int nRow);
    // A quantity in the order's shown units, with their text.
    static CString QuantityText(const COrder& order, int nQty);
    // What a price of 0 shows: the order's price type.
    static CString PriceTypeText(const COrder& order);
    // The reply of a refused order, the state of any other.
    static CString StateText(const COrder& order);
    // What is still open of an accepted order; 0 for any other.
    static int OpenQuantity(const COrder& order);
};
