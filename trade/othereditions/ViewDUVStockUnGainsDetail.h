// CViewDUVStockUnGainsDetail: the buys behind one DUV position (form 25268),
// a row each with a totals row, asked of the service by the named query
// "eUnGains" for the position's symbol and trade type while the dialog
// opens; the answer comes back to the dialog, which stays free meanwhile,
// and a new question drops the one pending. A row's 修改 corrects
// the buy's cost (CUnGainsAvgCostDlg) and asks again; the close button
// ends the dialog with IDOK only after a change the service took, so the
// calling view asks again only then. It owns its rows' fields.
#pragma once

#include "outside/ZKProxy2/TSRequest.h"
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
// The answer's notice, then its handling posted to the dialog itself.
#define DUVUNGAINSDETAIL_WM_NOTICE 0x539
#define DUVUNGAINSDETAIL_WM_ANSWER 0x590
#define DUVUNGAINSDETAIL_WM_CHANGED 0x563
// Runs while an answer is awaited.
#define DUVUNGAINSDETAIL_WAIT_TIMER 1
#define DUVUNGAINSDETAIL_WAIT_MS 60000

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
    BOOL IsPending() const { return m_request.Get() != nullptr; }
    // The question sent, its answer to come back to the dialog; FALSE when
    // it cannot be sent.
    BOOL Query();

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnNotice(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnAccountChanged(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void PlaceReport();
    void ClearRows();
    void DropRequest();

    std::unique_ptr<CMutReportCtrl> m_pReport;
    CString m_strStockID;
    int m_nTradeType = 0;
    ZKP_ACCOUNT_INFO m_account {};
    std::vector<NamedQueryRow> m_rows;
    BOOL m_bChanged = FALSE;
    CTSPtr<ITSRequest> m_request;
    // The notice number of the pending question; a dropped one's is stale.
    LPARAM m_nNotice = 0;
};
