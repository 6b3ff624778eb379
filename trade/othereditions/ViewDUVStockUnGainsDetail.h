// CViewDUVStockUnGainsDetail: the buys behind one DUV position (form 25268),
// a row each with a totals row, asked of the service by the named query
// "eUnGains" for the position's symbol and trade type while the dialog
// opens, waited for within the service's time-out. A row's 修改 corrects
// the buy's cost (CUnGainsAvgCostDlg) and asks again; the close button
// ends the dialog with IDOK only after a change the service took, so the
// calling view asks again only then. It owns its rows' fields.
#pragma once

#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "platform/mfc.h"
#include "trade/othereditions/DUVStockUnGainsDetailReportRec.h"

#include <memory>
#include <vector>

class CMutReportCtrl;
class CXTPReportRow;

#define DUVUNGAINSDETAIL_TEMPLATE_ID 25268
#define DUVUNGAINSDETAIL_GRID_ID 1142
#define DUVUNGAINSDETAIL_PLACE_ID 654
#define DUVUNGAINSDETAIL_CLOSE_ID 1102

class CViewDUVStockUnGainsDetail : public CDialog {
    DECLARE_DYNAMIC(CViewDUVStockUnGainsDetail)
public:
    explicit CViewDUVStockUnGainsDetail(CWnd* pParent);
    ~CViewDUVStockUnGainsDetail() override;

    // The position's service code, its request trade type and the account.
    void SetPosition(const CString& strStockID, int nTradeType, const ZKP_ACCOUNT_INFO& account);
    // The rows of an answer's text, shown; FALSE when it does not parse.
    BOOL FillRows(const CString& strAnswer);
    // The cost dialog of the row's buy; its end, or -1 when there is none.
    INT_PTR OpenCostDialog(CXTPReportRow* pRow);

    CMutReportCtrl* GetReport() { return m_pReport.get(); }
    BOOL IsChanged() const { return m_bChanged; }

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void PlaceReport();
    BOOL Query();
    void ClearRows();

    std::unique_ptr<CMutReportCtrl> m_pReport;
    CString m_strStockID;
    int m_nTradeType = 0;
    ZKP_ACCOUNT_INFO m_account {};
    std::vector<NamedQueryRow> m_rows;
    BOOL m_bChanged = FALSE;
};
