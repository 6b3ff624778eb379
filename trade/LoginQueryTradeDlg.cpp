/*
 * Runs a trade query for the active service's accounts one after another, shows an error text when
 * one is refused, and closes itself at the end. OnInitDialog prepares the animation, the tracker
 * and two timers; the first tick starts RunQueries, which calls QueryAccount for each account the
 * filter lets through. Each query waits on the tracker, and the dialog can be closed during that
 * wait, so code after it checks the window again. The filter is shared by the whole program and
 * must be enabled before accounts are added.
 */
#include "trade/LoginQueryTradeDlg.h"

#include "base/ProgressCtrlEx.h"
#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muUtil/SecretWipe.h"
#include "trade/RUVUidList.h"

#include <set>

namespace {
const UINT kAppIcon = 2;
const WPARAM kIconSmall = 0;
const WPARAM kIconBig = 1;
const UINT_PTR kQueryTimer = 1;
const UINT_PTR kOkButtonTimer = 2;
const UINT kOkButtonDelayMs = 15000;
const int kWaitSeconds = 120;
const UINT kCloseText = 47051;

// While off, every account passes; while on with no accounts added, none does.
struct CLoginQueryFilter {
    BOOL bOn = FALSE;
    std::set<CString> accounts;
};

CLoginQueryFilter& Filter()
{
    // Built at the first call, so it is ready however early a caller comes.
    static CLoginQueryFilter s_filter;
    return s_filter;
}
}

void EnableLoginQueryFilter()
{
    Filter().bOn = TRUE;
}

void AddLoginQueryAccount(LPCTSTR lpszTradeID)
{
    // Accounts added while the filter is off are dropped.
    if (Filter().bOn && lpszTradeID != NULL)
        Filter().accounts.insert(lpszTradeID);
}

void ClearLoginQueryFilter()
{
    Filter().bOn = FALSE;
    Filter().accounts.clear();
}

BOOL IsLoginQueryAccount(LPCTSTR lpszTradeID)
{
    // With the filter on and only A added, A passes while B and a null id do not.
    return !Filter().bOn || (lpszTradeID != NULL && Filter().accounts.count(lpszTradeID) != 0);
}

BEGIN_MESSAGE_MAP(CLoginQueryTradeDlg, CDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()

CLoginQueryTradeDlg::CLoginQueryTradeDlg(CWnd* pParent)
    : CDialog(IDD_LOGIN_QUERY_TRADE, pParent), m_hIcon(AfxGetApp() != NULL ? AfxGetApp()->LoadIcon(kAppIcon) : NULL)
{
}

CLoginQueryTradeDlg::~CLoginQueryTradeDlg()
{
    delete m_pAnimation;
}

void CLoginQueryTradeDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LOGIN_QUERY_MESSAGE, m_wndMessage);
}

BOOL CLoginQueryTradeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SendMessage(WM_SETICON, kIconBig, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessage(WM_SETICON, kIconSmall, reinterpret_cast<LPARAM>(m_hIcon));
    // Drops the result left from an earlier showing of the dialog.
    m_pResult = CTSPtr<ITSResult>();
    m_pAnimation = new CProgressCtrlEx(16, 0);
    m_pAnimation->SetInterval(80);
    if (m_pAnimation->SubclassDlgItem(IDC_LOGIN_QUERY_PROGRESS, this)) {
        m_pAnimation->SendMessage(PCEM_SETBKCOLOR, 0xC4C4C4);
        m_pAnimation->SetBlockFillColor(0xFFFFFF);
        m_pAnimation->SetBlockBorderColor(0x808080);
        m_pAnimation->UseSystemBackground(FALSE);
        m_pAnimation->SetMode(1);
        m_pAnimation->SetAnimationStyle(2);
        m_pAnimation->SetFillStyle(1);
        m_pAnimation->StartAnimation();
    }
    // A COLORREF has red in its low byte, so 0xFF0000 is blue text.
    m_wndMessage.SetColors(0xFF0000, 0);
    if (CWnd* pOk = GetDlgItem(IDOK)) {
        // Hidden and disabled at first; the second timer brings the button back after 15 seconds,
        // giving the user a way out of a slow query.
        pOk->ShowWindow(SW_HIDE);
        pOk->EnableWindow(FALSE);
    }
    // Without a tracker no query could be waited for, so the dialog ends before either timer is
    // started.
    if (!m_tracker.Init(GetSafeHwnd(), 1)) {
        if (CWnd* pOk = GetDlgItem(IDOK))
            pOk->SetWindowText(CString(MAKEINTRESOURCE(kCloseText)));
        EndDialog(LOGIN_QUERY_DONE);
        return TRUE;
    }
    // The queries start from a timer because they block: run here, they would keep WM_INITDIALOG
    // from returning and the dialog from appearing normally.
    SetTimer(kQueryTimer, 1, NULL);
    SetTimer(kOkButtonTimer, kOkButtonDelayMs, NULL);
    CenterWindow();
    return TRUE;
}

void CLoginQueryTradeDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kQueryTimer) {
        // Stopped before the queries, as another tick handled during their wait would start a
        // second run inside the first.
        KillTimer(kQueryTimer);
        RunQueries();
        return;
    }
    if (nIDEvent == kOkButtonTimer) {
        KillTimer(kOkButtonTimer);
        if (CWnd* pOk = GetDlgItem(IDOK)) {
            pOk->EnableWindow(TRUE);
            pOk->ShowWindow(SW_SHOW);
        }
        return;
    }
    CDialog::OnTimer(nIDEvent);
}

// Without an identity or its accounts the dialog stays for the user to close.
void CLoginQueryTradeDlg::RunQueries()
{
    const CString strTSID = DealMgr()->GetActServiceTSID();
    RUVUidInfo* pIdentity = GetRUVUidList()->Find(strTSID);
    RUVUidAssoc* pAssoc = pIdentity != NULL ? pIdentity->FindAssoc(pIdentity->GetUID()) : NULL;
    if (pAssoc == NULL) {
        // The filter is dropped here too, so it does not carry over to the next login.
        ClearLoginQueryFilter();
        return;
    }
    for (int i = 0; i < pAssoc->GetAccountCount(); ++i) {
        const ZKP_ACCOUNT_INFO* pAccount = pAssoc->GetAccountAt(i);
        if (pAccount == NULL)
            continue;
        const CString strTradeID = ZKPGetText(pAccount->data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE);
        if (strTradeID.IsEmpty() || !IsLoginQueryAccount(strTradeID))
            continue;
        QueryAccount(*pAccount);
        // The user may have closed the dialog during the wait.
        if (GetSafeHwnd() == NULL)
            return;
    }
    ClearLoginQueryFilter();
    EndDialog(LOGIN_QUERY_DONE);
}

void CLoginQueryTradeDlg::QueryAccount(const ZKP_ACCOUNT_INFO& account)
{
    CTSPtr<ITSObject> pObject = DealMgr()->GetTSObject();
    if (!pObject)
        return;
    // Lets go of the previous account's request before a new one is made.
    m_pRequest = CTSPtr<ITSRequest>();
    ITSRequest* pRaw = NULL;
    // Kind 1 uses the securities query and kind 2 the futures one; any other kind is skipped
    // without a message.
    const int nType = ZKPGetInt(account.data, ZKP_ACC_KIND_OFFSET);
    if (nType == 1)
        ZKPRequest_QueryTrade(pObject.Get(), &pRaw);
    else if (nType == 2)
        ZKPRequest_TFX_QueryTrade(pObject.Get(), &pRaw);
    else
        return;
    if (pRaw == NULL)
        return;
    m_pRequest = CTSPtr<ITSRequest>::Adopt(pRaw);
    ZKP_ACCOUNT_INFO info {};
    const CString strTradeID = ZKPGetText(account.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE);
    CString strTradeKey = ZKPGetText(account.data, ZKP_ACC_TRADEKEY_OFFSET, ZKP_ACC_TRADEKEY_SIZE);
    const BOOL bBuilt = DealMgr()->BuildRequestAccInfo(pObject.Get(), &info, strTradeID, strTradeKey, '5');
    SecretWipe(strTradeKey);
    const BOOL bSet = bBuilt && m_pRequest->SetAccountInfo(&info) >= 0;
    // Both wipes come before the test below, so the key and the filled record are cleared on
    // failure as well.
    SecretWipe(&info, sizeof info);
    if (!bSet)
        return;
    m_pResult = CTSPtr<ITSResult>();
    const ZKP_NOTIFYPARAM notify = m_tracker.GetNotifyParam();
    if (m_pRequest->Call(&notify) < 0)
        return;
    // Fetched before the wait, since afterwards this window may be gone. The parent then still
    // gets the 0 that matches its 1.
    CWnd* pParent = GetParent();
    if (pParent != NULL)
        pParent->SendMessage(WM_ZUL_LOGINQUERYWAIT, 1);
    int nCode = 0;
    const BOOL bWaited = m_tracker.Wait(m_pRequest.Get(), kWaitSeconds, &nCode);
    if (pParent != NULL)
        pParent->SendMessage(WM_ZUL_LOGINQUERYWAIT, 0);
    // A timeout, an abort or a missing result passes silently; only an answer carrying a nonzero
    // result code produces a message.
    if (!bWaited || nCode != 0 || !m_pRequest->GetResult(&m_pResult) || !m_pResult)
        return;
    if (m_pResult->GetResultCode() == 0)
        return;
    CString strMessage;
    // A code without a translation is shown raw: code E1 with text Busy gives "E1 Busy".
    if (!DealMgr()->XferErrorCode(m_pResult->GetErrorCode(), strMessage))
        strMessage.Format("%s %s", m_pResult->GetErrorCode().GetString(), m_pResult->GetErrorText().GetString());
    // A later refused account replaces the text of an earlier one.
    if (GetSafeHwnd() != NULL)
        SetWindowTextRepaint(&m_wndMessage, strMessage);
}

void CLoginQueryTradeDlg::OnOK()
{
    // Aborts the pending request first, so the wait in QueryAccount need not run to its limit
    // after the dialog is closed.
    if (m_tracker.IsPending())
        m_tracker.Abort(1);
    EndDialog(IDOK);
}

void CLoginQueryTradeDlg::OnCancel()
{
    EndDialog(IDCANCEL);
}

BOOL CLoginQueryTradeDlg::DestroyWindow()
{
    // The control's window goes before its object, and the pointer is cleared so that a second
    // call or the destructor does not delete it again.
    if (m_pAnimation != NULL) {
        m_pAnimation->StopAnimation();
        if (m_pAnimation->GetSafeHwnd() != NULL)
            m_pAnimation->DestroyWindow();
        delete m_pAnimation;
        m_pAnimation = NULL;
    }
    // The tracker was given this window's handle in Init, so it is shut down while the window
    // still exists.
    m_tracker.Fini();
    return CDialog::DestroyWindow();
}
