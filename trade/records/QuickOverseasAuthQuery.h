// CQuickOverseasAuthQuery: a foreign securities order of the quick and
// trade report panes' order lists, one filled row per order. The row shows
// its order; whoever removes the row deletes it.
#pragma once

#include "trade/records/StockTradeRec.h"
#include "trade/viewbase/MutRecItemButtons.h"

#include <memory>

class CQuickOverseasAuthQuery : public CStockTradeRec {
    DECLARE_DYNAMIC(CQuickOverseasAuthQuery)
public:
    CQuickOverseasAuthQuery();
    // The button cell takes pButtons.
    CQuickOverseasAuthQuery(
        BOOL bChecked, std::unique_ptr<CRowCmdLinkArray> pButtons, std::unique_ptr<COrder> pOrder, BOOL bTradeReport);

    void GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics) override;
    void UpdateCellColors(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, int nColumn);

private:
    BOOL m_bTradeReport = FALSE;
    COLORREF m_clrText = 0;
};
