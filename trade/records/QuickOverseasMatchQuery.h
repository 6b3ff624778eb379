// CQuickOverseasMatchQuery: a foreign securities fill of the quick and
// trade report panes' fill lists: number, amount, symbol, side, price,
// quantity, time, two figures, market and currency. The row shows its
// order; whoever removes the row deletes it.
#pragma once

#include "trade/records/StockTradeRec.h"

#include <memory>

class CQuickOverseasMatchQuery : public CStockTradeRec {
    DECLARE_DYNAMIC(CQuickOverseasMatchQuery)
public:
    CQuickOverseasMatchQuery();
    CQuickOverseasMatchQuery(std::unique_ptr<COrder> pOrder, BOOL bTradeReport);

    void GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics) override;
    BOOL IsTradeReport() const { return m_bTradeReport; }

private:
    BOOL m_bTradeReport = FALSE;
};
