// CRAVTFXQueryOrderRec: the template row of the 期權委託查詢 list, which
// runs in virtual mode: each drawn cell reads its row's order, and the
// row's leg (a spread's or combination's second leg takes a row of its
// own), into the row's scratch order and shows the view's text for it; the
// check box, the 刪/改 buttons, the reply link and the detail link take
// the drawn row's state from the view before they draw, and a second leg's
// row offers none of them. The row owns its order.
#pragma once

#include "trade/records/StockTradeRec.h"

// Items of the row.
enum {
    TFXQO_ROW = 0, TFXQO_CHECK, TFXQO_BUTTONS, TFXQO_ACCOUNT, TFXQO_SUBACCOUNT, TFXQO_ORDERNO, TFXQO_SIDE, TFXQO_SYMBOL,
    TFXQO_KIND, TFXQO_PRICE, TFXQO_TIMEINFORCE, TFXQO_QTY, TFXQO_CANCELLED, TFXQO_MATCHED, TFXQO_OPEN, TFXQO_TIME,
    TFXQO_SOURCE, TFXQO_REPLY, TFXQO_DETAIL, TFXQO_ITEMS
};

// The order lists share the acting cells' items.
static_assert(TFXQO_CHECK == 1 && TFXQO_BUTTONS == 2 && TFXQO_REPLY == 17 && TFXQO_DETAIL == 18);

class CRAVTFXQueryOrderRec : public CStockTradeRec {
    DECLARE_DYNAMIC(CRAVTFXQueryOrderRec)
public:
    // hOwner answers which cells are links.
    CRAVTFXQueryOrderRec(COrder* pOrder, HWND hOwner);
    ~CRAVTFXQueryOrderRec() override;

    void GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics) override;
    CString GetCellCaption(CViewTitleReport* pView, CXTPReportRow* pRow, int nItem) override;

    // The text of column nColumn of order number nNumber's row of leg nLeg
    // (1 a second leg's row).
    static CString CellText(const COrder& order, int nColumn, int nNumber, int nLeg);
    // A count of at least 1; "--" below.
    static CString CountText(int nCount);
    // The second leg's symbol as the lists show it; its raw text when that
    // is empty.
    static CString SecondLegSymbolText(const COrder& order);
};
