// CViewDetailDlg: the history of one order, securities or futures and
// options, entry by entry, from an order-detail result: a row per entry
// with the volume left open after it, a combination's entries with a row
// for the second leg. It keeps the order it details and owns its rows'
// records.
#pragma once

#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "platform/mfc.h"

#include <memory>

class COrder;
class CMutReportCtrl;

#define IDD_VIEW_DETAIL 9401

// The cells of an entry's row.
enum {
    DETAIL_COL_TIME = 0,
    DETAIL_COL_SIDE = 1,
    DETAIL_COL_SYMBOL = 2,
    DETAIL_COL_OPEN = 3,
    DETAIL_COL_PRICE = 4,
    DETAIL_COL_ORDERED = 5,
    DETAIL_COL_CANCELLED = 6,
    DETAIL_COL_FILLED = 7,
    DETAIL_COL_FILLPRICE = 8,
    DETAIL_COL_ENTRY = 9,
    DETAIL_COL_COUNT = 10,
};

class CViewDetailDlg : public CDialog {
public:
    CViewDetailDlg(const COrder& order, CWnd* pParent);
    ~CViewDetailDlg() override;

    // The grid shows the result's entries in its order, in place of what it
    // showed; FALSE, the grid unchanged, without a result or a grid.
    BOOL FillStock(ITSResultQueryOrderDetail* pResult);
    BOOL FillFutOpt(ITSResultTFXQueryOrderDetail* pResult);

    const COrder& GetOrder() const { return *m_pOrder; }
    CMutReportCtrl* GetReport() { return m_pReport.get(); }

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    template <class Result, class Import>
    BOOL Fill(Result* pResult, Import import, BOOL bExpand);
    // Frees each row's record, then the rows.
    void ClearRows();
    // From the second row on, what each entry left open of the order and of
    // its second leg.
    void UpdateOpenVolumes();

    std::unique_ptr<COrder> m_pOrder;
    std::unique_ptr<CMutReportCtrl> m_pReport;
};
