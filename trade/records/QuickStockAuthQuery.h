// CQuickStockAuthQuery: a stock order of the quick and trade report panes'
// order lists. A filled row carries its order's cells; the template row of
// a virtual list holds placeholder cells and formats each drawn cell from
// the pane's order of the drawn row, imported into the row's own scratch
// order. Either way the row owns its order.
#pragma once

#include "trade/records/StockTradeRec.h"
#include "trade/viewbase/MutRecItemButtons.h"

#include <memory>

class CReportPaneDlg;

class CQuickStockAuthQuery : public CStockTradeRec {
    DECLARE_DYNAMIC(CQuickStockAuthQuery)
public:
    CQuickStockAuthQuery();
    // The filled row; the button cell takes pButtons.
    CQuickStockAuthQuery(BOOL bChecked, std::unique_ptr<CRowCmdLinkArray> pButtons, std::unique_ptr<COrder> pOrder);
    // The template: pOrder, an empty order, becomes the scratch order;
    // hNotifyWnd answers whether the mouse is over the status cell's link.
    CQuickStockAuthQuery(std::unique_ptr<COrder> pOrder, HWND hNotifyWnd, BOOL bTradeReport);
    ~CQuickStockAuthQuery() override;

    void GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics) override;
    CString GetTradeReportColumnText(CTradeReportPane* pPane, CXTPReportRow* pRow, int nItem) override;
    CString GetQuickReportColumnText(CQuickReportPane* pPane, CXTPReportRow* pRow, int nItem) override;

    // The text of column nColumn of an order; empty for a NULL order and
    // for the check, button and detail columns.
    CString FormatColumnText(COrder* pOrder, int nColumn);

    // The order and cancelled volumes: an odd-lot order's negative
    // cancelled volume is a part of the order left out of it.
    static int OrderVolume(const COrder& order);
    static int CancelledVolume(const COrder& order);

private:
    CString PaneColumnText(CReportPaneDlg* pPane, CXTPReportRow* pRow, int nItem);

    BOOL m_bTradeReport = FALSE;
    // The stamp of the provider's order the scratch order was copied from:
    // a drawn row's cells take one copy, not one each.
    unsigned long long m_nOrderStamp = 0;
    COLORREF m_clrText = 0;
};
