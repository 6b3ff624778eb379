// CKORStockQueryTransRec: a row of the KOR service's 對帳單: one
// transaction's date, kind and side, symbol, quantity, price, amount, fee,
// tax, financing, margin, deposit, interest, collateral, other amount and
// net, or the totals row of the shown transactions.
#pragma once

#include "trade/othereditions/KORStockRealizedGainsReportRec.h"
#include "trade/records/StockTradeRec.h"

#include <array>

// Items of the row.
enum {
    KORQT_DATE = 0, KORQT_KIND, KORQT_SYMBOL, KORQT_QTY, KORQT_PRICE, KORQT_AMOUNT, KORQT_FEE, KORQT_TAX,
    KORQT_LOAN, KORQT_MARGIN, KORQT_DEPOSIT, KORQT_INTEREST, KORQT_COLLATERAL, KORQT_OTHER, KORQT_NET, KORQT_COLUMNS
};

// The fields of an "eTrans_org" answer row, in this order.
enum {
    KORTF_TDATE = 0, KORTF_ACTION, KORTF_ORGTDATE, KORTF_STOCKID, KORTF_STOCKNAME, KORTF_OT, KORTF_TT, KORTF_BS,
    KORTF_PRICE, KORTF_QTY, KORTF_NET, KORTF_F1, KORTF_F2, KORTF_F3, KORTF_F4, KORTF_F5, KORTF_F6, KORTF_F7, KORTF_F8,
    KORTF_F9, KORTF_F10, KORTF_F11, KORTF_F12, KORTF_F13, KORTF_INAMT, KORTF_OUTAMT, KORTF_FIELDS
};

// The sums of the shown transactions, by item from KORQT_QTY; the price is
// not summed.
typedef std::array<double, KORQT_COLUMNS - KORQT_QTY> KORTransTotals;

class CKORStockQueryTransRec : public CStockTradeRec {
    DECLARE_DYNCREATE(CKORStockQueryTransRec)
public:
    CKORStockQueryTransRec() = default;
    explicit CKORStockQueryTransRec(const NamedQueryRow& fields);
    explicit CKORStockQueryTransRec(const KORTransTotals& totals);

    // The value a transaction adds to item nItem's total, from KORQT_QTY.
    static double Figure(const NamedQueryRow& fields, int nItem);
    // The field item nItem shows, from KORQT_FEE; -1 for the others.
    static int FieldOf(int nItem);
};
