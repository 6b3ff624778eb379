// CFutOptTFXQueryOIRec: one open futures or options position of the
// open-interest view: check box, close link, open date, side, contract,
// quantity and closable quantity, average price, the live price, floating
// profit and return the view fills in, currency, margin and the delivered
// price. A combination gets a child row for its second leg.
#pragma once

#include "trade/records/StockTradeRec.h"

class CRowCmdLinkArray;

// The row's cells.
enum {
    FUTOI_COL_CHECK = 0,
    FUTOI_COL_COMMAND = 1,
    FUTOI_COL_DATE = 2,
    FUTOI_COL_SIDE = 3,
    FUTOI_COL_SYMBOL = 4,
    FUTOI_COL_QTY = 5,
    FUTOI_COL_CLOSABLE = 6,
    FUTOI_COL_COST = 7,
    FUTOI_COL_PRICE = 8,
    FUTOI_COL_PROFIT = 9,
    FUTOI_COL_CURRENCY = 10,
    FUTOI_COL_RETURN = 11,
    FUTOI_COL_MARGIN = 12,
    FUTOI_COL_REFPRICE = 13,
    FUTOI_COL_COUNT = 14,
};

// The close link's command.
#define FUTOI_CMD_CLOSE 6904

class CFutOptTFXQueryOIRec : public CStockTradeRec {
    DECLARE_DYNAMIC(CFutOptTFXQueryOIRec)
public:
    // The leg row of a combination.
    CFutOptTFXQueryOIRec();
    // The row shows pOrder, which the view deletes; pButtons (may be NULL)
    // becomes the command cell's.
    CFutOptTFXQueryOIRec(BOOL bChecked, CRowCmdLinkArray* pButtons, COrder* pOrder);

    // The contracts a buy position may close: its quantity less what is
    // sold against it; a sell position's the other way; never below 0.
    static int GetClosableQuantity(const COrder& order);
    // The margin of the position: the first leg's, both for a combination.
    static double GetMargin(const COrder& order);
    static BOOL IsCombination(const COrder& order);
    // The word of a side: buy, sell or neither.
    static CString GetSideText(int nSide);
    // A combination's colour: its second leg's side.
    static COLORREF GetLegSideColor(const COrder& order);
    // The second leg as the position's own text names it: its name, else
    // its code, without the market.
    static CString GetLegSymbolText(const COrder& order);

    // A child row for the second leg of a combination; FALSE for any other.
    BOOL AddLegRow();
    COLORREF GetSideColor() override;

    // Cell nColumn's value; 0 without one.
    double GetCellValue(int nColumn);
    // A number cell's value and caption.
    void SetCell(int nColumn, double dValue, const CString& strCaption);
};
