// The trade account manager: the associated accounts of one trade identity,
// added, ordered, logged in and out and deleted; the service follows the
// account in use.
#pragma once

#include "outside/muUI/MUIconButton.h"
#include "platform/mfc.h"
#include "trade/AccountRowTable.h"

class RUVUidInfo;

#define IDD_TRADE_ACCOUNT_MGR 218
#define IDC_ACCOUNT_MGR_UID 1121
#define IDC_ACCOUNT_MGR_PASSWORD 1122
#define IDC_ACCOUNT_MGR_ADD 1101
#define IDC_ACCOUNT_MGR_CLOSE 1102
#define IDC_ACCOUNT_MGR_UP 1103
#define IDC_ACCOUNT_MGR_DOWN 1104
#define IDC_ACCOUNT_MGR_DELETE 1105
#define IDC_ACCOUNT_MGR_LOGIN 1106
#define IDC_ACCOUNT_MGR_LOGOUT 1107
#define IDC_ACCOUNT_MGR_CURRENT 1141
#define IDC_ACCOUNT_MGR_LIST 1202

class CTradeAccountMgrDlg : public CDialog {
public:
    explicit CTradeAccountMgrDlg(CWnd* pParent = NULL);
    ~CTradeAccountMgrDlg() override;

    // Not owned; set before the dialog runs.
    void SetUidInfo(RUVUidInfo* pInfo) { m_pInfo = pInfo; }
    const CAccountRowTable& GetRows() const { return m_rows; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnAdd();
    afx_msg void OnClose();
    afx_msg void OnMoveUp();
    afx_msg void OnMoveDown();
    afx_msg void OnDelete();
    afx_msg void OnLogin();
    afx_msg void OnLogout();
    afx_msg void OnNoAction();
    afx_msg void UpdateButtons();
    DECLARE_MESSAGE_MAP()

private:
    void RefreshList();
    void RefreshCurrent();
    // The line of row nIndex written again and selected.
    void RewriteLine(int nIndex);
    void SelectLine(int nIndex);
    // The service's account in use becomes pszUID.
    void SwitchTo(LPCTSTR pszUID);
    // FALSE after the manager's error was shown.
    BOOL LogOut(const CString& strUID);
    void FocusItem(int nID);

    CMUIconButton m_btnUp;
    CMUIconButton m_btnDown;
    CMUIconButton m_btnDelete;
    CMUIconButton m_btnLogin;
    CMUIconButton m_btnLogout;
    CListBox m_list;
    CAccountRowTable m_rows;
    RUVUidInfo* m_pInfo = NULL;
};
