// The small wait dialog shown when a trade service has just connected: it
// queries the day's trades of the accounts that logged in, shows only a
// failure, and ends itself (result 6) when its queries are done. Its OK
// button appears after 15 s.
#pragma once

#include "platform/mfc.h"

#define IDD_LOGIN_QUERY_TRADE 227
#define IDC_LOGIN_QUERY_MESSAGE 1141
#define IDC_LOGIN_QUERY_PROGRESS 1142
#define LOGIN_QUERY_DONE 6

class CLoginQueryTradeDlg : public CDialog {
public:
    explicit CLoginQueryTradeDlg(CWnd* pParent = NULL);

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    HICON m_hIcon;
    CProgressCtrl m_progress;
};
