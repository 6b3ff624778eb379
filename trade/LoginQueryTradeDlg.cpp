#include "trade/LoginQueryTradeDlg.h"

namespace {
const UINT kAppIcon = 2;
const WPARAM kIconSmall = 0;
const WPARAM kIconBig = 1;
const UINT_PTR kQueryTimer = 1;
const UINT_PTR kOkButtonTimer = 2;
const UINT kOkButtonDelayMs = 15000;
}

BEGIN_MESSAGE_MAP(CLoginQueryTradeDlg, CDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()

CLoginQueryTradeDlg::CLoginQueryTradeDlg(CWnd* pParent)
    : CDialog(IDD_LOGIN_QUERY_TRADE, pParent), m_hIcon(AfxGetApp() != NULL ? AfxGetApp()->LoadIcon(kAppIcon) : NULL)
{
}

BOOL CLoginQueryTradeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SendMessage(WM_SETICON, kIconBig, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessage(WM_SETICON, kIconSmall, reinterpret_cast<LPARAM>(m_hIcon));
    if (m_progress.SubclassDlgItem(IDC_LOGIN_QUERY_PROGRESS, this)) {
        m_progress.SetBarColor(0xC4C4C4);
        m_progress.SetBkColor(0xFFFFFF);
        m_progress.SetMarquee(TRUE, 80);
    }
    if (CWnd* pOk = GetDlgItem(IDOK)) {
        pOk->ShowWindow(SW_HIDE);
        pOk->EnableWindow(FALSE);
    }
    SetTimer(kQueryTimer, 1, NULL);
    SetTimer(kOkButtonTimer, kOkButtonDelayMs, NULL);
    CenterWindow();
    return TRUE;
}

void CLoginQueryTradeDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kQueryTimer) {
        KillTimer(kQueryTimer);
        // The trade side keeps no account list to query the day's trades
        // for: the pass is over as soon as it starts.
        EndDialog(LOGIN_QUERY_DONE);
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
