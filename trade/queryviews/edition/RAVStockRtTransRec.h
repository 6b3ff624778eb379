// CRAVStockRtTransRec: a row of 即時成交明細: one of the day's deals, its
// symbol, credit kind and side, quantity, price and amounts. The row keeps
// copies of what it shows.
#pragma once

#include "outside/ZKProxy2/ZKPAccountQueryRecords.h"
#include "trade/records/StockTradeRec.h"

// Items of the row.
enum {
    RAVRT_SYMBOL = 0, RAVRT_KIND, RAVRT_QTY, RAVRT_PRICE, RAVRT_AMOUNT, RAVRT_FEE, RAVRT_TAX, RAVRT_DEPOSIT,
    RAVRT_LOAN, RAVRT_MARGIN, RAVRT_SHORT, RAVRT_NET, RAVRT_COLUMNS
};

class CRAVStockRtTransRec : public CStockTradeRec {
    DECLARE_DYNCREATE(CRAVStockRtTransRec)
public:
    CRAVStockRtTransRec() = default;
    // No cells for NULL.
    explicit CRAVStockRtTransRec(const ZKP_RTTRANS_RECORD* pRecord);

    // The deal's amount ZKP_RTT_AMOUNTS_OFFSET + 8 * nIndex.
    static double Amount(const ZKP_RTTRANS_RECORD& record, int nIndex);
};

// The record's amounts the view totals and shows, by their place.
enum {
    RTT_NET = 0, RTT_AMOUNT, RTT_FEE, RTT_TAX, RTT_INTEREST, RTT_MARGIN, RTT_LOAN, RTT_COLLATERAL, RTT_DEPOSIT,
    RTT_FEES, RTT_OTHER, RTT_PROCEEDS
};
