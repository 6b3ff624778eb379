// CQuickFutOptMatchQuery: a futures or options fill of the quick and trade
// report panes' fill lists: number, contract, position effect, side, price,
// quantity and time. A combination fill gets a child row for its second
// leg. The row shows its order; whoever removes the row deletes it.
#pragma once

#include "trade/records/StockTradeRec.h"

#include <memory>

class CQuickFutOptMatchQuery : public CStockTradeRec {
    DECLARE_DYNAMIC(CQuickFutOptMatchQuery)
public:
    // The leg row.
    CQuickFutOptMatchQuery();
    CQuickFutOptMatchQuery(std::unique_ptr<COrder> pOrder, BOOL bTradeReport);

    // The second leg's row; FALSE, adding nothing, for a single-leg fill.
    BOOL AddLegRow(BOOL bTradeReport);
    void GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics) override;
    void UpdateCellColors(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, int nColumn);

private:
    BOOL m_bTradeReport = FALSE;
};
