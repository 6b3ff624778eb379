/*
 * Shows the service text and one row per account, from copies taken at construction, so the rows
 * do not follow later logins.
 */
#include "outside/muTrade/DealMgrMaintDlg.h"

CDealMgrMaintDlg::CDealMgrMaintDlg(
    const CString& strTSID, const std::vector<TSAccountRecord>& accounts, CWnd* pParent)
    : CDialog(MUT_IDD_MAINT_ACCT, pParent), m_strTSID(strTSID), m_accounts(accounts)
{
}

CString CDealMgrMaintDlg::FormatRow(const TSAccountRecord& account)
{
    const CString strName = account.GetDisplayName();
    return strName.IsEmpty() ? account.m_strID : account.m_strID + "  " + strName;
}

BOOL CDealMgrMaintDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(MUT_IDC_MAINT_SERVICE, m_strTSID);
    // The list control has no window until it is attached here, so this must come before the rows
    // are added.
    m_list.SubclassDlgItem(MUT_IDC_MAINT_ACCOUNTS, this);
    for (const TSAccountRecord& account : m_accounts)
        m_list.AddString(FormatRow(account));
    if (!m_accounts.empty())
        m_list.SetCurSel(0);
    return TRUE;
}
