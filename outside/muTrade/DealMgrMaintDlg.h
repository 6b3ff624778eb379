// The account maintenance dialog: the accounts a trade service holds logged
// in, one row each, with the service's id above them.
#pragma once

#include "outside/muTrade/TradeServiceMut.h"
#include "platform/mfc/Dialog.h"
#include "platform/mfc/ListBox.h"

#include <vector>

#define MUT_IDD_MAINT_ACCT 229
#define MUT_IDC_MAINT_SERVICE 1001
#define MUT_IDC_MAINT_ACCOUNTS 1002

class CDealMgrMaintDlg : public CDialog {
public:
    CDealMgrMaintDlg(const CString& strTSID, const std::vector<TSAccountRecord>& accounts, CWnd* pParent);

    // An account's row: its id and its shown text.
    static CString FormatRow(const TSAccountRecord& account);

protected:
    BOOL OnInitDialog() override;

private:
    CString m_strTSID;
    std::vector<TSAccountRecord> m_accounts;
    CListBox m_list;
};
