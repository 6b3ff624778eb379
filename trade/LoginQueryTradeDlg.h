// The small wait dialog shown when a trade service has just connected: it
// asks the day's trades of the accounts that logged in, one after the
// other, shows only the last failure, and ends itself (result 6) when its
// queries are done. Its OK button appears after 15 s and aborts a pending
// query.
#pragma once

#include "outside/ZKProxy2/TSRequest.h"
#include "outside/muUtil/RequestTracker.h"
#include "platform/mfc.h"
#include "trade/SmallColorStatic.h"

#define IDD_LOGIN_QUERY_TRADE 227
#define IDC_LOGIN_QUERY_MESSAGE 1141
#define IDC_LOGIN_QUERY_PROGRESS 1142
#define LOGIN_QUERY_DONE 6
// Sent to the parent around each wait: wParam 1 before, 0 after.
#define WM_ZUL_LOGINQUERYWAIT 0x535

class CProgressCtrlEx;

class CLoginQueryTradeDlg : public CDialog {
public:
    explicit CLoginQueryTradeDlg(CWnd* pParent = NULL);
    ~CLoginQueryTradeDlg() override;

    BOOL DestroyWindow() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    void RunQueries();
    void QueryAccount(const ZKP_ACCOUNT_INFO& account);

    HICON m_hIcon;
    CTSPtr<ITSRequest> m_pRequest;
    CTSPtr<ITSResult> m_pResult;
    CProgressCtrlEx* m_pAnimation = NULL;
    CSmallColorStatic m_wndMessage;
    CRequestTracker m_tracker;
};

// Which accounts the next query pass asks: while the filter is on, only
// those added since it was switched on. Process-wide, main thread only.
void EnableLoginQueryFilter();
// Added only while the filter is on.
void AddLoginQueryAccount(LPCTSTR lpszTradeID);
void ClearLoginQueryFilter();
BOOL IsLoginQueryAccount(LPCTSTR lpszTradeID);
