// CKORStockRealizedGainsReportRec: a row of the KOR service's 已實現損益:
// one realised trade's date, market, symbol, credit kind, side, quantity,
// price, cost, corrected cost, proceeds, net gain, rate and fee with the
// 均價 button that corrects its cost, or the totals row of the shown
// trades. A trade row points to its fields, which the view owns.
#pragma once

#include "trade/othereditions/NamedQueryRow.h"
#include "trade/records/StockTradeRec.h"

// Items of the row.
enum {
    KORRG_DATE = 0, KORRG_MARKET, KORRG_SYMBOL, KORRG_KIND, KORRG_SIDE, KORRG_QTY, KORRG_PRICE, KORRG_COST,
    KORRG_MODIFYCOST, KORRG_INMONEY, KORRG_NET, KORRG_RATE, KORRG_FEE, KORRG_BUTTON, KORRG_COLUMNS
};

// The fields of an "eGains" answer row, in this order.
enum {
    KORGF_TDATE = 0, KORGF_STOCKID, KORGF_STOCKNAME, KORGF_OT, KORGF_MARKET, KORGF_QTY, KORGF_BS, KORGF_PRICE,
    KORGF_COST, KORGF_MARKETVALUE, KORGF_INMONEY, KORGF_NET, KORGF_RETIO, KORGF_FEE, KORGF_MODIFYCOST, KORGF_FIELDS
};

// The row's button that opens the cost dialog.
#define KORRG_COST_BUTTON_ID 6917

// The sums of the shown trades.
struct KORGainsTotals {
    double dQty = 0;
    double dCost = 0;
    double dInMoney = 0;
    double dNet = 0;
    double dFee = 0;
};

class CKORStockRealizedGainsReportRec : public CStockTradeRec {
    DECLARE_DYNCREATE(CKORStockRealizedGainsReportRec)
public:
    CKORStockRealizedGainsReportRec() = default;
    explicit CKORStockRealizedGainsReportRec(const NamedQueryRow* pFields);
    explicit CKORStockRealizedGainsReportRec(const KORGainsTotals& totals);

    // NULL for the totals row.
    const NamedQueryRow* GetFields() const { return m_pFields; }
    static CString MarketText(const CString& strCode);
    // The service's credit code (1 to 16, else 0) as the request's trade
    // type: cash 0, the margin kinds 1, 3, 5 and 7, the short kinds 2, 4, 6
    // and 8.
    static int RequestTradeType(const CString& strCode);
    static int CodeNumber(const CString& strCode);
    // The credit cell of a cost change: "1" cash, "2" a margin kind, "3" a
    // short kind, "4" code 9 where bLending; empty for any other.
    static CString CreditCell(const CString& strCode, BOOL bLending);

private:
    const NamedQueryRow* m_pFields = nullptr;
};
