// CCertCheckDlg: right after a login, the certificate sign check of every
// trade kind that requires one, with a running block animation; it stays
// open only to show the checks' messages.
#pragma once

#include "platform/mfc.h"
#include "trade/SmallColorStatic.h"

class CMgrZK2;
class CProgressCtrlEx;

#define IDD_CERT_CHECK 237

class CCertCheckDlg : public CDialog {
public:
    CCertCheckDlg(CMgrZK2* pMgr, CWnd* pParent);
    ~CCertCheckDlg() override;

    void SetServiceID(const CString& strTSID) { m_strTSID = strTSID; }
    // The messages collected, one per line; empty while none.
    CString GetMessageText() const { return m_strMessages; }
    int GetMessageCount() const { return m_nMessages; }
    BOOL DestroyWindow() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    void RunChecks();
    void ShowMessages();

    CMgrZK2* m_pMgr;
    HICON m_hIcon;
    CProgressCtrlEx* m_pAnimation;
    CSmallColorStatic m_wndMessage;
    CString m_strTSID;
    CString m_strMessages;
    int m_nMessages;
};
