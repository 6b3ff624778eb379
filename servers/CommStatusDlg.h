// The connection status dialog (template 374), created on first use; it
// keeps the last login connection state it was given.
#pragma once

#include "platform/mfc.h"

class CCommStatusDlg : public CDialog {
public:
    enum { IDD = 374 };
    explicit CCommStatusDlg(CWnd* pParent);

    void SetConnState(int nState, LPCTSTR pszTip);
    int GetConnState() const { return m_nState; }
    const CString& GetTip() const { return m_strTip; }

private:
    int m_nState;
    CString m_strTip;
};
