#include "trade/TradeAccountLoginDlg.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "outside/muUtil/SecretWipe.h"
#include "servers/MgrZK2.h"
#include "servers/ServerModules.h"
#include "trade/RUVUidList.h"

namespace {
const UINT_PTR kSubmitTimer = 1;
const UINT kSubmitDelay = 100;
const UINT IDS_LOGGING_IN = 37375;
const UINT IDS_CANCEL_RUNNING = 59251;
const UINT IDS_NO_UID = 59387;
const UINT IDS_NO_PASSWORD = 59388;
const UINT IDS_ALREADY_IN = 59384;
const UINT IDS_LOGIN_FAILED = 37047;
const UINT IDS_LOGGED_IN = 59383;
const UINT IDS_CLOSE = 47051;
const UINT IDS_ABORTED = 37165;
// Every icon bit, passed on to the message box as it stands.
const UINT kSuccessStyle = 0xF0;
const int kAbortCode = 1;
}

BEGIN_MESSAGE_MAP(CTradeAccountLoginDlg, CDialog)
    ON_EN_SETFOCUS(IDC_ACCOUNT_LOGIN_UID, OnEditSetFocus)
    ON_EN_SETFOCUS(IDC_ACCOUNT_LOGIN_PASSWORD, OnEditSetFocus)
    ON_WM_TIMER()
END_MESSAGE_MAP()

CTradeAccountLoginDlg::CTradeAccountLoginDlg(LPCTSTR pszUID, CWnd* pParent)
    : CDialog(IDD_TRADE_ACCOUNT_LOGIN, pParent), m_strUID(pszUID)
{
}

CTradeAccountLoginDlg::CTradeAccountLoginDlg(LPCTSTR pszUID, LPCTSTR pszPassword, CWnd* pParent)
    : CDialog(IDD_TRADE_ACCOUNT_LOGIN, pParent), m_strUID(pszUID), m_strPassword(pszPassword)
{
}

CTradeAccountLoginDlg::~CTradeAccountLoginDlg()
{
    SecretWipe(m_strPassword);
}

BOOL CTradeAccountLoginDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_ACCOUNT_LOGIN_UID, m_strUID);
    SetDlgItemText(IDC_ACCOUNT_LOGIN_PASSWORD, m_strPassword);
    CWnd* pUID = GetDlgItem(IDC_ACCOUNT_LOGIN_UID);
    if (m_bAutoSubmit)
        m_nTimer = SetTimer(kSubmitTimer, kSubmitDelay, NULL);
    else if (pUID != NULL)
        pUID->EnableWindow(FALSE);
    if (m_strUID.IsEmpty() && pUID != NULL) {
        pUID->EnableWindow(TRUE);
        GotoDlgCtrl(pUID);
        return FALSE;
    }
    if (m_strPassword.IsEmpty()) {
        if (CWnd* pPassword = GetDlgItem(IDC_ACCOUNT_LOGIN_PASSWORD)) {
            GotoDlgCtrl(pPassword);
            return FALSE;
        }
    }
    if (pUID != NULL)
        pUID->EnableWindow(FALSE);
    return TRUE;
}

void CTradeAccountLoginDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kSubmitTimer)
        return;
    KillTimer(m_nTimer);
    m_nTimer = 0;
    OnOK();
}

void CTradeAccountLoginDlg::OnEditSetFocus()
{
    SendMessage(DM_SETDEFID, IDOK, 0);
}

void CTradeAccountLoginDlg::EnableOK(BOOL bEnable)
{
    if (CWnd* pOK = GetDlgItem(IDOK))
        pOK->EnableWindow(bEnable);
}

void CTradeAccountLoginDlg::SetCancelCaption(UINT nID)
{
    SetDlgItemText(IDCANCEL, LoadResString(nID));
}

void CTradeAccountLoginDlg::RefuseEntry(UINT nTextID, int nFocusID)
{
    if (CWnd* pFocus = GetDlgItem(nFocusID))
        GotoDlgCtrl(pFocus);
    const CString strText = LoadResString(nTextID);
    ShowMessageStr(this, strText, MB_OK);
    SetStatus(strText);
    EnableOK(TRUE);
}

void CTradeAccountLoginDlg::OnOK()
{
    if (m_pInfo == NULL)
        return;
    SetStatus("");
    GetDlgItemText(IDC_ACCOUNT_LOGIN_UID, m_strUID);
    SecretWipe(m_strPassword);
    GetDlgItemText(IDC_ACCOUNT_LOGIN_PASSWORD, m_strPassword);
    SetStatus(LoadResString(IDS_LOGGING_IN));
    EnableOK(FALSE);
    SetCancelCaption(IDS_CANCEL_RUNNING);
    if (m_strUID.IsEmpty())
        return RefuseEntry(IDS_NO_UID, IDC_ACCOUNT_LOGIN_UID);
    m_strUID.MakeUpper();
    if (m_strPassword.IsEmpty())
        return RefuseEntry(IDS_NO_PASSWORD, IDC_ACCOUNT_LOGIN_PASSWORD);
    if (m_strUID == m_pInfo->GetSetMainUID("")) {
        ShowMessageStr(this, LoadResString(IDS_ALREADY_IN), MB_OK);
        SetStatus("");
        EnableOK(TRUE);
        return;
    }
    const RUVUidAssoc* pEntry = m_pInfo->FindAssoc(m_strUID);
    if (pEntry != NULL && pEntry->GetLoginState() == 1) {
        ShowMessageStr(this, LoadResString(IDS_ALREADY_IN), MB_OK);
        SetStatus("");
        EnableOK(TRUE);
        m_bLoggedIn = TRUE;
        EndDialog(0);
        return;
    }
    CMgrZK2* pTrade = GetMgrZK();
    const CString strTSID = m_pInfo->GetSetTSID("");
    // The dialog may hear a Cancel while the login waits: it aborts the wait.
    const BOOL bDone = pTrade != NULL && pTrade->ConnectUID(strTSID, m_strUID, m_strPassword, TRUE, this);
    if (!bDone) {
        CString strError = pTrade != NULL ? pTrade->GetLastError() : CString();
        if (strError.IsEmpty())
            strError = LoadResString(IDS_LOGIN_FAILED);
        SetStatus(strError);
        ShowMessageStr(this, strError, MB_OK);
        EnableOK(TRUE);
        SetDefID(IDOK);
        SetDlgItemText(IDC_ACCOUNT_LOGIN_PASSWORD, "");
        if (CWnd* pPassword = GetDlgItem(IDC_ACCOUNT_LOGIN_PASSWORD))
            GotoDlgCtrl(pPassword);
        m_bLoggedIn = FALSE;
        if (m_bAutoSubmit)
            EndDialog(0);
        return;
    }
    SetStatus(LoadResString(IDS_LOGGED_IN));
    m_bLoginDone = TRUE;
    m_bLoggedIn = TRUE;
    EnableOK(TRUE);
    ShowMessageStr(this, LoadResString(IDS_LOGGED_IN), kSuccessStyle);
    SetCancelCaption(IDS_CLOSE);
    if (CWnd* pCancel = GetDlgItem(IDCANCEL))
        GotoDlgCtrl(pCancel);
    if (m_pInfo->FindAssoc(m_strUID) != NULL)
        EndDialog(0);
}

void CTradeAccountLoginDlg::OnCancel()
{
    CWnd* pOK = GetDlgItem(IDOK);
    if (pOK == NULL || pOK->IsWindowEnabled()) {
        if (m_bLoginDone) {
            EndDialog(IDOK);
            return;
        }
        m_strUID.Empty();
        EndDialog(IDCANCEL);
        return;
    }
    CMgrZK2* pTrade = GetMgrZK();
    if (pTrade != NULL && pTrade->GetTracker().IsPending())
        pTrade->GetTracker().Abort(kAbortCode);
    SetStatus(LoadResString(IDS_ABORTED));
    EnableOK(TRUE);
    SetCancelCaption(IDS_CLOSE);
}
