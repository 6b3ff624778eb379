// The login dialog: user id, password, the login server, automatic login next
// time, a timed log of the steps, the connection settings, and the retries
// over the backup servers when a login fails.
#pragma once

#include "platform/kit.h"
#include "platform/mfc.h"

class CLoginDlg : public CXTResizeDialog {
    DECLARE_DYNAMIC(CLoginDlg)
public:
    explicit CLoginDlg(CWnd* pParent = NULL);

    CString m_strUserID;
    CString m_strPassword;
    // The last login state code; the manager reads it after the dialog closed.
    int m_nLastCode;

    // The connection settings dialog over the store's values, the first
    // login server's address preset; IDOK stores them.
    static void RunConnectionSettings(CWnd* pParent);
    // After a login: the refresh dialog over pParent while the base data
    // are not current (it connects the quote feed itself), else the feed.
    static void RefreshAndConnect(CWnd* pParent);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnDestroy();
    afx_msg void OnConnectionSettings();
    afx_msg void OnHostSelChange();
    afx_msg LRESULT OnLoginNotify(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    BOOL ResetControls();
    void FillHostList(BOOL bSelect);
    void EnableLoginControls(BOOL bEnable);
    BOOL ValidateHost();
    void AddLog(const CString& strText);
    void OnLoginFailed(int nCode);
    void FinishLogin();

    CXTFlatComboBox m_cmbHost;
    CXTButton m_btnOK;
    CXTButton m_btnCancel;
    CXTButton m_btnSettings;
    CEdit m_edtLog;
    int m_nHostCount;
    int m_nBackupLeft;
    int m_nRetry;
    BOOL m_bAborted;
    BOOL m_bRepost;
    HICON m_hIcon;
};
