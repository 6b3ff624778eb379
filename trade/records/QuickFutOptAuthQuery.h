// CQuickFutOptAuthQuery: a futures or options order of the quick and trade
// report panes' order lists, one filled row per order; a combination order
// gets a child row for its second leg, and both rows take the second leg's
// colour. The row shows its order; whoever removes the row deletes it.
#pragma once

#include "trade/records/StockTradeRec.h"
#include "trade/viewbase/MutRecItemButtons.h"

#include <memory>

class CQuickFutOptAuthQuery : public CStockTradeRec {
    DECLARE_DYNAMIC(CQuickFutOptAuthQuery)
public:
    // The leg row.
    CQuickFutOptAuthQuery();
    // The button cell takes pButtons.
    CQuickFutOptAuthQuery(
        BOOL bChecked, std::unique_ptr<CRowCmdLinkArray> pButtons, std::unique_ptr<COrder> pOrder, BOOL bTradeReport);

    // The second leg's row; FALSE, adding nothing, for a single-leg order.
    BOOL AddLegRow(BOOL bTradeReport);
    void GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics) override;
    COLORREF GetSideColor() override;
    void UpdateCellColors(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, int nColumn);

private:
    BOOL m_bTradeReport = FALSE;
    COLORREF m_clrText = 0;
};
