// CDUVStockUnGainsReportRec: a row of the DUV service's 未實現損益: one
// position's symbol, market, credit kind, quantity, average and market
// prices, value, expected proceeds, cost, gain and rate as the service
// computes them, its 明細 link and its 下單 button, or the totals row. A
// position's row points to its fields, which the view owns.
#pragma once

#include "trade/othereditions/NamedQueryRow.h"
#include "trade/records/StockTradeRec.h"

// Items of the row.
enum {
    DUVUG_SYMBOL = 0, DUVUG_MARKET, DUVUG_KIND, DUVUG_QTY, DUVUG_PRICE, DUVUG_MARKETPRICE, DUVUG_MARKETAMT,
    DUVUG_INCOME, DUVUG_AMT, DUVUG_NET, DUVUG_RATE, DUVUG_DETAIL, DUVUG_ORDER, DUVUG_COLUMNS
};

// The fields of an "eUnGains2" answer row, in this order.
enum {
    DUVUF_STOCKID = 0, DUVUF_STOCKNAME, DUVUF_OT, DUVUF_MARKET, DUVUF_QTY, DUVUF_PRICE, DUVUF_MARKETPRICE,
    DUVUF_MARKETAMT, DUVUF_COST, DUVUF_AMT, DUVUF_NET, DUVUF_RETIO, DUVUF_INCOME, DUVUF_FIELDS
};

#define DUVUG_DETAIL_LINK_ID 6914
#define DUVUG_ORDER_BUTTON_ID 6908

struct DUVUnGainsTotals {
    double dMarketAmt = 0;
    double dIncome = 0;
    double dAmt = 0;
    double dNet = 0;
};

class CDUVStockUnGainsReportRec : public CStockTradeRec {
    DECLARE_DYNCREATE(CDUVStockUnGainsReportRec)
public:
    CDUVStockUnGainsReportRec() = default;
    explicit CDUVStockUnGainsReportRec(const NamedQueryRow* pFields);
    explicit CDUVStockUnGainsReportRec(const DUVUnGainsTotals& totals);

    // NULL for the totals row.
    const NamedQueryRow* GetFields() const { return m_pFields; }

private:
    const NamedQueryRow* m_pFields = nullptr;
};
