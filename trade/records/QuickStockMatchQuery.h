// CQuickStockMatchQuery: the template row of the quick and trade report
// panes' stock fill list, which runs in virtual mode: the row's own order is
// a scratch copy of whichever fill was drawn last, and every cell's text is
// formatted from the pane's fill of the drawn row when it is drawn.
#pragma once

#include "trade/records/StockTradeRec.h"

#include <memory>

class CReportPaneDlg;

class CQuickStockMatchQuery : public CStockTradeRec {
    DECLARE_DYNAMIC(CQuickStockMatchQuery)
public:
    CQuickStockMatchQuery();
    // The template: pOrder, an empty order, becomes the row's scratch order.
    CQuickStockMatchQuery(std::unique_ptr<COrder> pOrder, BOOL bTradeReport);
    ~CQuickStockMatchQuery() override;

    void GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics) override;
    CString GetTradeReportColumnText(CTradeReportPane* pPane, CXTPReportRow* pRow, int nItem) override;
    CString GetQuickReportColumnText(CQuickReportPane* pPane, CXTPReportRow* pRow, int nItem) override;

    // The text of column nColumn of a stock fill; empty for a NULL order.
    CString FormatColumnText(COrder* pOrder, int nColumn);

private:
    // The pane's fill at the drawn row's index, copied into the scratch order.
    CString PaneColumnText(CReportPaneDlg* pPane, CXTPReportRow* pRow, int nItem);

    BOOL m_bTradeReport = FALSE;
    // The stamp of the provider's order the scratch order was copied from:
    // a drawn row's cells take one copy, not one each.
    unsigned long long m_nOrderStamp = 0;
};
