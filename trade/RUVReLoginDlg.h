// Logs the active trade service in again under another account: the kind
// (securities or futures), a branch of that kind, the account number and
// its trade password.
#pragma once

#include "outside/ZKProxy2/TSConfig.h"
#include "outside/ZKProxy2/TSUnknown.h"
#include "platform/mfc.h"
#include "platform/mfc/ComboBox.h"

#define IDD_TRADE_RELOGIN 25161
#define IDC_RELOGIN_KIND 1242
#define IDC_RELOGIN_BRANCH 1243
#define IDC_RELOGIN_ACCOUNT 1121
#define IDC_RELOGIN_PASSWORD 1122

class RUVReLoginDlg : public CDialog {
public:
    explicit RUVReLoginDlg(CWnd* pParent = NULL);
    ~RUVReLoginDlg() override;

    // The index is the opener's; the dialog logs the service by its ID.
    void SetReloginInfo(int nIndex, const CTSPtr<ITSConfig>& pConfig, const CString& strTSID);
    // The account number padded with zeros to seven characters.
    static CString PadAccount(const CString& strAccount);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnKindChange();
    DECLARE_MESSAGE_MAP()

private:
    void FillBranches();
    // FALSE after string 37092 was shown.
    BOOL ReadBranch(ZKP_BRANCH_RECORD& branch);
    BOOL IsLoggedIn(const CString& strAccount);
    int GetKind() const;

    CComboBox m_cmbBranch;
    CComboBox m_cmbKind;
    BOOL m_bBusy = FALSE;
    CString m_strTSID;
    CTSPtr<ITSConfig> m_pConfig;
};
