// The brokerage's web login: it waits for the brokerage program's login
// command, whose values the frame manager has stored, and then goes on.
#pragma once

#include "platform/mfc.h"

// The frame manager's word that the launch values are in place.
#define WM_ZUL_WEBLOGIN_CONTINUE 0x5B6

class CLoginTradeWebDlg : public CDialog {
    DECLARE_DYNAMIC(CLoginTradeWebDlg)
public:
    explicit CLoginTradeWebDlg(CWnd* pParent = NULL);

    // TRUE once the launch values arrived; the dialog then closes with IDOK.
    BOOL HasLaunchLogin() const { return m_bLaunchLogin; }

protected:
    afx_msg LRESULT OnContinueLogin(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bLaunchLogin = FALSE;
};
