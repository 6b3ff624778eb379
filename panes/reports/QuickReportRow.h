// CQuickReportRow: a row of the quick report's order and fill lists. A
// virtual list's one template row draws every row from its provider's order
// of that row; a list with a record per row owns its order. The order list
// has a check cell and a cell of 刪/改/明細 links.
#pragma once

#include "trade/records/StockTradeRec.h"

class CQuickReportProvider;

class CQuickReportRow : public CStockTradeRec {
public:
    // pProvider set: the template of a virtual list; else the row shows and
    // owns pOrder. nCheck and nLinks are the items of the check and link
    // cells, -1 for none.
    CQuickReportRow(int nKind, BOOL bMatches, int nColumns, int nCheck, int nLinks, CQuickReportProvider* pProvider, COrder* pOrder);
    ~CQuickReportRow() override;

    void GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics) override;

    // The order the row shows at display row nRow.
    COrder OrderAt(int nRow) const;
    int GetLinkItem() const { return m_nLinks; }
    // A row with its own order takes its texts and shows the links the
    // order allows.
    void SyncLinks();
    // The caption of a link command; a drawn strip empties the captions of
    // the links it hides, so a shared cell sets them again.
    static CString LinkCaption(UINT nCmdID);
    // Whether a link is offered for an order's MUT_OA_* actions.
    static BOOL IsLinkEnabled(UINT nCmdID, DWORD dwActions);

private:
    int m_nKind;
    BOOL m_bMatches;
    int m_nCheck;
    int m_nLinks;
    CQuickReportProvider* m_pProvider;
};

// The cancel, change-price, change-quantity, cancel-what-is-left and detail
// commands of the order rows.
#define QUICKREPORT_CMD_CANCEL 6901
#define QUICKREPORT_CMD_MODIFYPRICE 6902
#define QUICKREPORT_CMD_MODIFYQTY 6903
#define QUICKREPORT_CMD_CANCELLEFT 6906
#define QUICKREPORT_CMD_DETAIL 6914
