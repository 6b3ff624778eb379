// CRAVStockQueryCreditDetailRec: a row of the credit position's detail:
// one entry's trade date, then the cells of a credit position row. The row
// points to its entry, which the dialog owns.
#pragma once

#include "trade/queryviews/edition/CreditPosition.h"
#include "trade/records/StockTradeRec.h"

// Items of the row.
enum {
    RAVQCD_DATE = 0, RAVQCD_TYPE, RAVQCD_SYMBOL, RAVQCD_QTY, RAVQCD_PRICE, RAVQCD_VALUE, RAVQCD_MARKETAMT,
    RAVQCD_RENT2, RAVQCD_RENT, RAVQCD_UNFEE1, RAVQCD_UNFEE2, RAVQCD_RATIO, RAVQCD_COLUMNS
};

class CRAVStockQueryCreditDetailRec : public CStockTradeRec {
    DECLARE_DYNCREATE(CRAVStockQueryCreditDetailRec)
public:
    CRAVStockQueryCreditDetailRec() = default;
    // No cells for NULL.
    explicit CRAVStockQueryCreditDetailRec(const CREDIT_POSITION* pEntry);

    const CREDIT_POSITION* GetEntry() const { return m_pEntry; }

private:
    const CREDIT_POSITION* m_pEntry = nullptr;
};
