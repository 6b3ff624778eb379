// CViewRAVDetailDlg: the history of one order, asked of the trading server
// when the dialog opens and at each press of its query button: a row per
// entry under a summary of the order. The second button stops a running
// query or, when none runs, closes the dialog. It owns the copy of the
// order it is given.
#pragma once

#include "outside/ZKProxy2/TSRequest.h"
#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "platform/mfc.h"
#include "trade/views/DetailHeaderStatic.h"

#include <memory>

class COrder;
class CMutReportCtrl;
class CStockTradeRec;
class CXTPReportRecords;

#define IDD_VIEW_RAVDETAIL 9400
// The proxy's notice of a finished request, and the dialog's own message
// that reads its result outside the notice.
#define VIEWDETAIL_WM_NOTICE 0x539
#define VIEWDETAIL_WM_DONE 0x590
#define VIEWDETAIL_TIMER_QUERY 1
#define VIEWDETAIL_QUERY_TIMEOUT 60000

class CViewRAVDetailDlg : public CDialog {
public:
    // nMode 0 stock, 1 futures and options; any other builds no columns and
    // asks nothing.
    CViewRAVDetailDlg(int nMode, COrder* pOrder, CWnd* pParent);
    ~CViewRAVDetailDlg() override;

    // Runs the dialog on a copy of the order.
    static void ShowForOrder(int nMode, const COrder& order, CWnd* pParent);
    // The trade type a request asks by for an order's.
    static int MapRequestTradeType(int nTradeType);
    // The remaining quantities of the stock rows: from the second row on,
    // item nOpen is the row before's less this row's nMatched, less its
    // nCancel when the row's tag is set; item nFirst shows "--".
    static void UpdateRemainVolume(CXTPReportRecords* pRecords, int nFirst, int nOpen, int nCancel, int nMatched);
    // A record of the order itself, for a futures order the service has no
    // entries of.
    static ZKP_TFX_QUERYORDERDETAIL_RECORD MakeOrderDetailRecord(const COrder& order);

    int GetState() const { return m_nState; }
    int GetFirstQuery() const { return m_bFirstQuery; }
    CMutReportCtrl* GetReport() { return m_pReport.get(); }
    const CDetailHeaderStatic& GetHeader() const { return m_wndHeader; }

    // Alt+C presses the close or stop button, Alt+Q the query button, while
    // they are enabled.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnDestroy();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnQueryButton();
    afx_msg void OnCloseButton();
    afx_msg LRESULT OnRequestNotice(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRequestDone(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void PlaceReport();
    BOOL BuildColumns();
    void SetQueryState(int nState);
    void StartQuery();
    BOOL SendDetailRequest();
    void CancelQuery();
    void HandleDetailResult(ITSResult* pResult);
    BOOL ShowStockRows();
    BOOL ShowFutOptRows();
    void ClearRows();
    void FillHeader();
    void SetPriceLine(double dPrice);
    CString SymbolText() const;
    void ShowError(const CString& strText);

    int m_nMode;
    std::unique_ptr<COrder> m_pOrder;
    std::unique_ptr<CMutReportCtrl> m_pReport;
    int m_nState = 0;
    CTSPtr<ITSRequest> m_pRequest;
    CTSPtr<ITSResultQueryOrderDetail> m_pStockDetail;
    CTSPtr<ITSResultTFXQueryOrderDetail> m_pFutOptDetail;
    CDetailHeaderStatic m_wndHeader;
    int m_bFirstQuery = 1;
};
