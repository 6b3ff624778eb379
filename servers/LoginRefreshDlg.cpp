/*
 * Runs the step between a login and the quote feed. A timer starts the refresher once the dialog
 * exists, its progress reports either change the status text or end the dialog, and Finish
 * connects the feed whether the refresh succeeded or not. The parent window is hidden and disabled
 * meanwhile and comes back when the dialog is destroyed. m_nReportedState stays 0 until an end has
 * been handled, which keeps a second end report from running Finish again.
 */
#include "servers/LoginRefreshDlg.h"

#include "base/TextUtil.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "html/AppSettings.h"
#include "servers/LoginRefresher.h"
#include "servers/MgrMus.h"
#include "servers/MgrZn.h"
#include "servers/RefreshPageDlg.h"
#include "servers/ServerModules.h"

namespace {
const UINT_PTR kStartTimer = 1;
const UINT_PTR kStopButtonTimer = 2;
const UINT kStopButtonDelayMs = 15000;

struct CStepText {
    DWORD dwCode;
    UINT nText;
};
// A report carries just the upper 16 bits of a step code, so an entry can match only if the lower
// 16 bits of its code are zero.
const CStepText kStepTexts[] = {{REFRESH_SETTING_C, 38983}, {REFRESH_SETTING_A, 37127}, {REFRESH_SETTING_B, 37128},
    {REFRESH_GROUPS, 37124}, {REFRESH_EXCHANGE, 37123}};
}

BEGIN_MESSAGE_MAP(CLoginRefreshDlg, CDialog)
    ON_BN_CLICKED(IDC_LOGIN_REFRESH_STOP, OnStop)
    ON_WM_TIMER()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_REFRESH_PROGRESS, OnRefreshProgress)
END_MESSAGE_MAP()

CLoginRefreshDlg::CLoginRefreshDlg(CWnd* pParent)
    : CDialog(IDD_LOGIN_REFRESH, pParent), m_pRefresher(NULL), m_pExchanges(NULL), m_nExchanges(0),
      m_bExchangesFetched(FALSE), m_nReportedState(0)
{
}

CLoginRefreshDlg::~CLoginRefreshDlg()
{
    delete m_pRefresher;
    // The buffer was filled by ZNGetExch, so it goes back through ZNFreeBuffer and not through
    // delete.
    ZNFreeBuffer(m_pExchanges);
}

BOOL CLoginRefreshDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (CWnd* pStop = GetDlgItem(IDC_LOGIN_REFRESH_STOP)) {
        pStop->ShowWindow(SW_HIDE);
        // OnStop and OnOK test the enabled state, so disabling the button also makes Escape and
        // Enter do nothing until the second timer fires.
        pStop->EnableWindow(FALSE);
    }
    if (CWnd* pParent = GetParent()) {
        pParent->ShowWindow(SW_HIDE);
        pParent->EnableWindow(FALSE);
    }
    if (m_progress.SubclassDlgItem(IDC_LOGIN_REFRESH_PROGRESS, this)) {
        m_progress.SetRange(0, 100);
        m_progress.SetBarColor(0xC4C4C4);
        m_progress.SetBkColor(0xFFFFFF);
        m_progress.SetMarquee(TRUE, 30);
    }
    // Starting from a timer lets OnInitDialog return first; a refresher that cannot start then
    // ends a dialog that is already running.
    SetTimer(kStartTimer, 1, NULL);
    SetTimer(kStopButtonTimer, kStopButtonDelayMs, NULL);
    return TRUE;
}

void CLoginRefreshDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kStartTimer) {
        // A window timer repeats until it is killed, and a second tick would create another
        // refresher over the first.
        KillTimer(kStartTimer);
        m_pRefresher = new CLoginRefresher;
        // A failed start takes the same way out as a failed refresh, so the feed is still
        // connected.
        if (!m_pRefresher->Start(this)) {
            Finish(FALSE);
            return;
        }
        if (GetAppSettings()->GetAppInitSent() == 0)
            GetMgrMus()->SetAppInitState(1);
        return;
    }
    if (nIDEvent == kStopButtonTimer) {
        KillTimer(kStopButtonTimer);
        if (CWnd* pStop = GetDlgItem(IDC_LOGIN_REFRESH_STOP)) {
            pStop->ShowWindow(SW_SHOW);
            pStop->EnableWindow(TRUE);
        }
        return;
    }
    CDialog::OnTimer(nIDEvent);
}

void CLoginRefreshDlg::OnStop()
{
    CWnd* pStop = GetDlgItem(IDC_LOGIN_REFRESH_STOP);
    if (pStop != NULL && pStop->IsWindowEnabled() && m_pRefresher != NULL)
        m_pRefresher->Stop();
}

// Escape counts as the stop button. The base class is not called, so the dialog stays open until a
// report ends it.
void CLoginRefreshDlg::OnCancel()
{
    OnStop();
}

void CLoginRefreshDlg::OnOK()
{
    CWnd* pStop = GetDlgItem(IDC_LOGIN_REFRESH_STOP);
    if (pStop != NULL && pStop->IsWindowEnabled())
        CDialog::OnOK();
}

CString CLoginRefreshDlg::ExchangeName(UINT nExch)
{
    if (!m_bExchangesFetched) {
        // Set before the call, so a fetch that brings nothing is not repeated for each report.
        m_bExchangesFetched = TRUE;
        ZNGetExch(&m_pExchanges, &m_nExchanges, 1);
    }
    return CRefreshPageDlg::ExchangeNameOf(m_pExchanges, m_nExchanges, nExch);
}

LRESULT CLoginRefreshDlg::OnRefreshProgress(WPARAM wParam, LPARAM lParam)
{
    if (wParam == 2) {
        // The low word of lParam is the exchange number and the high word the step code shifted
        // right by 16. Exchange 7 thus arrives as LOWORD 7, with 0 there for steps that concern no
        // exchange.
        DWORD dwCode = static_cast<DWORD>(HIWORD(lParam)) << 16;
        for (const CStepText& step : kStepTexts) {
            if (step.dwCode != dwCode)
                continue;
            CString strText = LoadResString(step.nText);
            if (dwCode == REFRESH_EXCHANGE) {
                CString strStep;
                strStep.Format("%s : %s", (LPCTSTR)strText, (LPCTSTR)ExchangeName(LOWORD(lParam)));
                strText = strStep;
            }
            SetDlgItemText(IDC_LOGIN_REFRESH_STATUS, strText);
        }
        return 0;
    }
    // The refresher's own report and a stop's both arrive: the first ends it.
    if (m_pRefresher == NULL || m_nReportedState != 0)
        return 0;
    Finish(wParam == 1);
    return 0;
}

void CLoginRefreshDlg::Finish(BOOL bDone)
{
    if (bDone) {
        if (CWnd* pStop = GetDlgItem(IDC_LOGIN_REFRESH_STOP))
            pStop->ShowWindow(SW_SHOW);
        // Only a completed refresh is marked, so a stopped or failed one leaves the mark as it
        // was.
        GetAppSettings()->SetLoginRefreshed(TRUE);
    }
    ShowWindow(SW_HIDE);
    // Set before the refresher is deleted: from here on OnRefreshProgress drops further end
    // reports.
    m_nReportedState = bDone ? 2 : 3;
    GetMgrMus()->SetAppInitState(m_nReportedState);
    delete m_pRefresher;
    m_pRefresher = NULL;
    GetAppSettings()->UpdateRTDataMode();
    CMgrZn* pMgrZn = GetMgrZn();
    pMgrZn->SetRTConnected(FALSE);
    pMgrZn->Connect(TRUE, 3);
    // IDOK is returned for failure too; the caller learns the result from GetReportedState.
    EndDialog(IDOK);
}

void CLoginRefreshDlg::ShowParent()
{
    if (CWnd* pParent = GetParent()) {
        pParent->EnableWindow(TRUE);
        pParent->ShowWindow(SW_SHOW);
    }
}

void CLoginRefreshDlg::OnClose()
{
    ShowParent();
    CDialog::OnClose();
}

void CLoginRefreshDlg::OnDestroy()
{
    KillTimer(kStartTimer);
    KillTimer(kStopButtonTimer);
    ShowParent();
    CDialog::OnDestroy();
}
