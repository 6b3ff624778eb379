// The refresh after a login: progress texts while the refresher runs, the
// stop button from 15 s on, then the quote feed connected either way.
#pragma once

#include "platform/mfc.h"

#define IDD_LOGIN_REFRESH 389
#define IDC_LOGIN_REFRESH_PROGRESS 1142
#define IDC_LOGIN_REFRESH_STATUS 1121
#define IDC_LOGIN_REFRESH_STOP 6679

class CLoginRefresher;

class CLoginRefreshDlg : public CDialog {
public:
    explicit CLoginRefreshDlg(CWnd* pParent = NULL);
    ~CLoginRefreshDlg() override;

    // The application init state reported at the end: 2 done, 3 failed or stopped.
    int GetReportedState() const { return m_nReportedState; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnStop();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnClose();
    afx_msg void OnDestroy();
    afx_msg LRESULT OnRefreshProgress(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void Finish(BOOL bDone);
    CString ExchangeName(UINT nExch);
    void ShowParent();

    CProgressCtrl m_progress;
    CLoginRefresher* m_pRefresher;
    char* m_pExchanges;
    int m_nExchanges;
    BOOL m_bExchangesFetched;
    int m_nReportedState;
};
