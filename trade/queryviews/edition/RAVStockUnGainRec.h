// CRAVStockUnGainRec: the template row of the 未實現損益明細 list, which runs
// in virtual mode: each drawn cell reads its row's position (or the total)
// from the view into the row's own scratch order. The row owns its order.
#pragma once

#include "trade/records/StockTradeRec.h"

// Items of the row.
enum {
    RAVUG_SYMBOL = 0, RAVUG_CATEGORY, RAVUG_QTY, RAVUG_AVGPRICE, RAVUG_PRICE, RAVUG_COST, RAVUG_VALUE, RAVUG_GAIN,
    RAVUG_RATE, RAVUG_COLUMNS
};

// The sums of the priced positions, and how many were priced.
struct CUnGainTotals {
    double dCost = 0;
    double dValue = 0;
    double dGain = 0;
    double dRate = 0;
    int nPriced = 0;
};

class CRAVStockUnGainRec : public CStockTradeRec {
    DECLARE_DYNAMIC(CRAVStockUnGainRec)
public:
    explicit CRAVStockUnGainRec(COrder* pOrder);
    ~CRAVStockUnGainRec() override;

    void GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics) override;
    CString GetCellCaption(CViewTitleReport* pView, CXTPReportRow* pRow, int nItem) override;

    // A position's market value, gain and rate of return at its current
    // price: a cash position (category 0) against its cost, a financed one
    // (5) against its average price, a short one (6) the other way round;
    // another category keeps the gain it came with. The rate needs a cost.
    static void Reprice(COrder& order);
    // A position has a price once a quote gave one.
    static BOOL IsPriced(const COrder& order);
    static CString PositionText(const COrder& order, int nColumn);
    static CString TotalText(const CUnGainTotals& totals, int nColumn);
    static CString CategoryText(int nCategory);
};
