// CRAVStockQueryCreditRec: a row of 整戶維持率: one credit position's
// market, type, symbol, quantity, price, value, amounts and ratio, and the
// 明細 button that opens what stands behind it. The row points to its
// position, which the view owns.
#pragma once

#include "trade/queryviews/edition/CreditPosition.h"
#include "trade/records/StockTradeRec.h"

// Items of the row.
enum {
    RAVQC_MARKET = 0, RAVQC_TYPE, RAVQC_SYMBOL, RAVQC_QTY, RAVQC_PRICE, RAVQC_VALUE, RAVQC_MARKETAMT, RAVQC_RENT2,
    RAVQC_RENT, RAVQC_UNFEE1, RAVQC_UNFEE2, RAVQC_RATIO, RAVQC_DETAIL, RAVQC_COLUMNS
};

// The row's detail button.
#define RAVQC_DETAIL_BUTTON_ID 6914

class CRAVStockQueryCreditRec : public CStockTradeRec {
    DECLARE_DYNCREATE(CRAVStockQueryCreditRec)
public:
    CRAVStockQueryCreditRec() = default;
    // No cells for NULL.
    explicit CRAVStockQueryCreditRec(const CREDIT_POSITION* pPosition);

    const CREDIT_POSITION* GetPosition() const { return m_pPosition; }
    static CString MarketText(const CString& strMarket);

private:
    const CREDIT_POSITION* m_pPosition = nullptr;
};
