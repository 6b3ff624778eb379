// CDUVStockUnGainsDetailReportRec: a row of the DUV position detail: one
// buy's date, market, symbol, credit kind, side, quantity, price, corrected
// cost, cost, value, expected proceeds, gain, rate and fee with the 修改
// button that corrects its cost, or the totals row. A buy's row points to
// its fields, which the dialog owns.
#pragma once

#include "trade/othereditions/NamedQueryRow.h"
#include "trade/records/StockTradeRec.h"

// Items of the row.
enum {
    DUVD_DATE = 0, DUVD_MARKET, DUVD_SYMBOL, DUVD_KIND, DUVD_SIDE, DUVD_QTY, DUVD_PRICE, DUVD_MODIFYCOST, DUVD_AMT,
    DUVD_VALUE, DUVD_INMONEY, DUVD_NET, DUVD_RATE, DUVD_FEE, DUVD_BUTTON, DUVD_COLUMNS
};

// The fields of an "eUnGains" answer row, in this order.
enum {
    DUVDF_TDATE = 0, DUVDF_STOCKID, DUVDF_STOCKNAME, DUVDF_OT, DUVDF_MARKET, DUVDF_QTY, DUVDF_BS, DUVDF_PRICE, DUVDF_AMT,
    DUVDF_MARKETVALUE, DUVDF_INMONEY, DUVDF_NET, DUVDF_RETIO, DUVDF_FEE, DUVDF_MODIFYCOST, DUVDF_ORDERNO, DUVDF_FIELDS
};

// The row's button that opens the cost dialog.
#define DUVD_COST_BUTTON_ID 6917

struct DUVDetailTotals {
    double dQty = 0;
    double dAmt = 0;
    double dInMoney = 0;
    double dNet = 0;
    double dFee = 0;
};

class CDUVStockUnGainsDetailReportRec : public CStockTradeRec {
    DECLARE_DYNCREATE(CDUVStockUnGainsDetailReportRec)
public:
    CDUVStockUnGainsDetailReportRec() = default;
    explicit CDUVStockUnGainsDetailReportRec(const NamedQueryRow* pFields);
    explicit CDUVStockUnGainsDetailReportRec(const DUVDetailTotals& totals);

    // NULL for the totals row.
    const NamedQueryRow* GetFields() const { return m_pFields; }

private:
    const NamedQueryRow* m_pFields = nullptr;
};
