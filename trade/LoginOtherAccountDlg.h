// The futures and options login of the active brokerage service: the
// account shown, its password asked (and kept when the user wants), the
// service logged in again through the trading manager.
#pragma once

#include "platform/mfc.h"

class CLoginOtherAccountDlg : public CDialog {
public:
    explicit CLoginOtherAccountDlg(CWnd* pParent = NULL);

    void SetAccount(const CString& strAccount) { m_strAccount = strAccount; }
    void SetServiceID(const CString& strServiceID) { m_strServiceID = strServiceID; }
    BOOL DoLogin();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    BOOL m_bLoginStarted;
    CString m_strServiceID;
    CString m_strAccount;
};
