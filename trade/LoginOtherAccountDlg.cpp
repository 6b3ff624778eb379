/*
 * Asks for a password and logs one service in again. The caller sets the account before the dialog
 * is shown and the service id before DoLogin. OnOK runs DoLogin, which puts account and password
 * into the manager's shared login settings and then calls ReloginService with just the service id
 * and login type. Success closes the dialog; failure leaves it open for another try.
 */
#include "trade/LoginOtherAccountDlg.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "outside/muUtil/SecretWipe.h"
#include "servers/MgrZK2.h"
#include "servers/ServerModules.h"
#include "trade/TradeLoginSettings.h"

namespace {

const UINT kTemplate = 11068;
const int IDC_ACCOUNT = 1121;
const int IDC_PASSWORD = 1122;
const int IDC_KEEP_PASSWORD = 1181;
const UINT IDS_STOP = 6906;
const UINT IDS_NO_ACCOUNT = 59394;
const UINT IDS_NO_PASSWORD = 59388;
// The futures and options login of HandleConn.
const int kFutOptLoginType = 2;

} // namespace

CLoginOtherAccountDlg::CLoginOtherAccountDlg(CWnd* pParent)
    : CDialog(kTemplate, pParent)
    , m_bLoginStarted(FALSE)
{
}

BOOL CLoginOtherAccountDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_ACCOUNT, m_strAccount);
    GetDlgItem(IDC_ACCOUNT)->EnableWindow(FALSE);
    CTradeLoginSettings& settings = GetMgrZK()->GetLoginSettings();
    // The box is looked up first, so without it no kept password is filled in.
    if (GetDlgItem(IDC_KEEP_PASSWORD) != NULL && settings.m_bKeepFutOptPass) {
        CString strKept = settings.GetSetFutOptPassword(CString());
        SetDlgItemText(IDC_PASSWORD, strKept);
        // The edit control has the text by now, so the local copy is wiped.
        SecretWipe(strKept);
        CheckDlgButton(IDC_KEEP_PASSWORD, BST_CHECKED);
    }
    return TRUE;
}

void CLoginOtherAccountDlg::OnOK()
{
    CString strOK;
    CString strCancel;
    // The captions are saved so that a failed login can put them back.
    GetDlgItemText(IDOK, strOK);
    GetDlgItemText(IDCANCEL, strCancel);
    GetDlgItem(IDOK)->EnableWindow(FALSE);
    SetDlgItemText(IDCANCEL, LoadResString(IDS_STOP));
    // Stored before DoLogin, so that its Save runs with the new choice.
    GetMgrZK()->GetLoginSettings().m_bKeepFutOptPass = IsDlgButtonChecked(IDC_KEEP_PASSWORD) == BST_CHECKED;
    if (DoLogin()) {
        EndDialog(IDOK);
        return;
    }
    GetDlgItem(IDOK)->EnableWindow(TRUE);
    SetDlgItemText(IDOK, strOK);
    SetDlgItemText(IDCANCEL, strCancel);
}

BOOL CLoginOtherAccountDlg::DoLogin()
{
    m_bLoginStarted = TRUE;
    CString strAccount;
    CString strPassword;
    GetDlgItemText(IDC_ACCOUNT, strAccount);
    GetDlgItemText(IDC_PASSWORD, strPassword);
    // Trimmed before the tests, so an entry of blanks alone counts as empty.
    strAccount.Trim();
    strPassword.Trim();
    if (strAccount.IsEmpty()) {
        SecretWipe(strPassword);
        ShowMessageID(this, IDS_NO_ACCOUNT, MB_OK | MB_ICONEXCLAMATION);
        GetDlgItem(IDC_ACCOUNT)->SetFocus();
        return FALSE;
    }
    if (strPassword.IsEmpty()) {
        ShowMessageID(this, IDS_NO_PASSWORD, MB_OK | MB_ICONEXCLAMATION);
        GetDlgItem(IDC_PASSWORD)->SetFocus();
        return FALSE;
    }
    // Without a service there is nothing to log in to; this exit shows no message.
    if (m_strServiceID.IsEmpty()) {
        SecretWipe(strPassword);
        return FALSE;
    }
    CMgrZK2* pMgr = GetMgrZK();
    CTradeLoginSettings& settings = pMgr->GetLoginSettings();
    settings.m_values.strFOID = strAccount;
    settings.GetSetFutOptPassword(strPassword);
    settings.GetSetTradePassword(strPassword);
    // Wiped once the settings have the password and before the login, so this copy does not linger
    // while the login runs.
    SecretWipe(strPassword);
    settings.Save();
    if (pMgr->ReloginService(m_strServiceID, 0, this, kFutOptLoginType))
        return TRUE;
    ShowMessageStr(this, pMgr->GetLastError(), MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
}

void CLoginOtherAccountDlg::OnCancel()
{
    // A dialog closed before any login was tried leaves the manager's tracker alone.
    if (m_bLoginStarted) {
        GetMgrZK()->GetTracker().Abort(1);
        m_bLoginStarted = FALSE;
    }
    EndDialog(IDCANCEL);
}
