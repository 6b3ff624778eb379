// Logs one associated account of a trade identity in: the UID, its password
// and a status line; the outcome is read after the dialog returns.
#pragma once

#include "platform/mfc.h"

class RUVUidInfo;

#define IDD_TRADE_ACCOUNT_LOGIN 225
#define IDC_ACCOUNT_LOGIN_UID 1121
#define IDC_ACCOUNT_LOGIN_PASSWORD 1122
#define IDC_ACCOUNT_LOGIN_STATUS 1123

class CTradeAccountLoginDlg : public CDialog {
public:
    CTradeAccountLoginDlg(LPCTSTR pszUID, CWnd* pParent);
    CTradeAccountLoginDlg(LPCTSTR pszUID, LPCTSTR pszPassword, CWnd* pParent);
    // The password is cleared.
    ~CTradeAccountLoginDlg() override;

    // Not owned; without it the submit does nothing.
    void SetUidInfo(RUVUidInfo* pInfo) { m_pInfo = pInfo; }
    // Submits by itself shortly after opening, and closes when that fails.
    void SetAutoSubmit(BOOL bAuto) { m_bAutoSubmit = bAuto; }
    BOOL IsLoggedIn() const { return m_bLoggedIn; }
    // Upper-cased by the submit.
    const CString& GetUID() const { return m_strUID; }
    const CString& GetPassword() const { return m_strPassword; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnEditSetFocus();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    void SetStatus(LPCTSTR pszText) { SetDlgItemText(IDC_ACCOUNT_LOGIN_STATUS, pszText); }
    void EnableOK(BOOL bEnable);
    void SetCancelCaption(UINT nID);
    // The message and the status line say the same, the focus goes to NID.
    void RefuseEntry(UINT nTextID, int nFocusID);

    BOOL m_bLoginDone = FALSE;
    BOOL m_bAutoSubmit = FALSE;
    BOOL m_bLoggedIn = FALSE;
    CString m_strUID;
    CString m_strPassword;
    RUVUidInfo* m_pInfo = NULL;
    UINT_PTR m_nTimer = 0;
};
