// CRAVStockHoldingRec: one symbol's row of the stock holding view: its
// four holding kinds (cash, odd lot, margin, short), each with previous
// balance, today's ordered and filled buys and sells and current balance,
// the live price and the market values. Cash, margin and short counts show
// in lots, odd lots in shares; the counts a sell can be made of are links.
#pragma once

#include "trade/records/StockTradeRec.h"

// The row's cells.
enum {
    RAVHOLD_COL_NUMBER = 0,
    RAVHOLD_COL_SYMBOL = 1,
    RAVHOLD_COL_COMMAND = 2,
    RAVHOLD_COL_PRICE = 3,
    RAVHOLD_COL_CASH_PREV = 4,
    RAVHOLD_COL_CASH_BF = 6,
    RAVHOLD_COL_CASH_CUR = 9,
    RAVHOLD_COL_ODD_PREV = 10,
    RAVHOLD_COL_CASH_VALUE = 16,
    RAVHOLD_COL_MARGIN_PREV = 17,
    RAVHOLD_COL_MARGIN_BF = 19,
    RAVHOLD_COL_MARGIN_VALUE = 23,
    RAVHOLD_COL_SHORT_PREV = 24,
    RAVHOLD_COL_SHORT_SF = 28,
    RAVHOLD_COL_SHORT_VALUE = 30,
    RAVHOLD_COL_COUNT = 31,
};

// The command of the row's sell button.
#define RAVHOLD_CMD_SELL 6908

class CRAVStockHoldingRec : public CStockTradeRec {
    DECLARE_DYNAMIC(CRAVStockHoldingRec)
public:
    // The row shows pOrder, which the view deletes.
    CRAVStockHoldingRec(COrder* pOrder, BOOL bDayTrade);

    // A symbol the rows can link and quote.
    static BOOL IsValidSymbol(const COrder& order);
    // Share count nIndex of the order (MUT_HOLD_* block plus field).
    static int Quantity(const COrder& order, int nIndex);
    // In whole lots of the order's unit.
    static int Lots(const COrder& order, int nIndex);

    BOOL IsDayTrade() const { return m_bDayTrade; }
    // Cell nColumn's value as a number; 0 without one.
    double GetCellValue(int nColumn);
    void SetCellValue(int nColumn, double dValue);

private:
    BOOL m_bDayTrade;
};
