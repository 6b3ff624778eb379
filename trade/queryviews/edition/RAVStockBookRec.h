// CRAVStockBookRec: a row of 即時交割試算 and the statement: one deal's date,
// market, credit kind, side, trade type, symbol, quantity, price and
// settlement amounts, or the totals row of the shown deals.
#pragma once

#include "outside/ZKProxy2/ZKPAccountQueryRecords.h"
#include "trade/records/StockTradeRec.h"

#include <array>

// Items of the row.
enum {
    RAVSB_ROW = 0, RAVSB_DATE, RAVSB_CATEGORY, RAVSB_KIND, RAVSB_SIDE, RAVSB_TRADETYPE, RAVSB_SYMBOL, RAVSB_QTY,
    RAVSB_PRICE, RAVSB_AMOUNT, RAVSB_FEE, RAVSB_TAX, RAVSB_LOAN, RAVSB_DEPOSIT, RAVSB_MARGIN, RAVSB_INTEREST,
    RAVSB_COLLATERAL, RAVSB_FEES, RAVSB_OTHER, RAVSB_NET, RAVSB_COLUMNS
};

// The summed columns' values, by item from RAVSB_QTY; the price, fees and
// other amounts are not summed.
typedef std::array<double, RAVSB_COLUMNS - RAVSB_QTY> CStockBookTotals;

class CRAVStockBookRec : public CStockTradeRec {
    DECLARE_DYNCREATE(CRAVStockBookRec)
public:
    CRAVStockBookRec() = default;
    // A deal's row; no cells for NULL.
    explicit CRAVStockBookRec(const ZKP_QUERYTRANS_RECORD* pRecord);
    // The totals row.
    explicit CRAVStockBookRec(const CStockBookTotals& totals);

    BOOL IsTotalRow() const { return m_bTotals; }
    // The value the deal shows in item nItem, from RAVSB_QTY on.
    static double Figure(const ZKP_QUERYTRANS_RECORD& record, int nItem);
    static BOOL IsSummed(int nItem);
    static CString CategoryText(const CString& strCode);

private:
    BOOL m_bTotals = FALSE;
};
