/*
 * Opens with an animation, starts the owner's worker and stays up until the user closes it. The
 * worker's report arrives as WM_REFRESH_PROGRESS; the dialog then has the owner finish the run,
 * shows the result text and swaps Cancel for Done. Cancelling goes through the owner's Abort,
 * which returns once the worker has ended.
 */
#include "servers/RefreshWaitDlg.h"

#include "base/TextUtil.h"
#include "base/Refresher.h"
#include "servers/RefreshDlg.h"

namespace {
const UINT kFinished = 37125;
const UINT kAnimation = 1000;
const int kDefaultAnimationSize = 24;
}

BEGIN_MESSAGE_MAP(CRefreshWaitDlg, CDialog)
    ON_MESSAGE(WM_REFRESH_PROGRESS, OnRefreshDone)
    ON_BN_CLICKED(IDC_REFRESH_DONE, OnOK)
    ON_BN_CLICKED(IDC_REFRESH_CANCEL, OnCancel)
END_MESSAGE_MAP()

CRefreshWaitDlg::CRefreshWaitDlg(CRefreshDlg* pOwner) : CDialog(IDD_REFRESH_WAIT, pOwner), m_pOwner(pOwner) {}

BOOL CRefreshWaitDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_pOwner == NULL) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    m_animation.Load(AfxGetResourceHandle(), MAKEINTRESOURCE(kAnimation), "ANIGIF");
    CSize size = m_animation.GetSize();
    if (size.cx <= 0 || size.cy <= 0)
        size = CSize(kDefaultAnimationSize, kDefaultAnimationSize);
    CRect rcResult;
    if (CWnd* pResult = GetDlgItem(IDC_REFRESH_RESULT)) {
        pResult->GetWindowRect(rcResult);
        ScreenToClient(rcResult);
    }
    // Right-aligned with the result box and 4 pixels above it: with the box's right edge at 300,
    // its top at 100 and a 24 x 24 picture, the frame is (276, 72, 300, 96).
    CRect rcAnimation(rcResult.right - size.cx, rcResult.top - 4 - size.cy, rcResult.right, rcResult.top - 4);
    m_animation.Create("", WS_CHILD | WS_VISIBLE | SS_BLACKFRAME, rcAnimation, this, IDC_REFRESH_ANIMATION);
    m_animation.Play();
    ThemeRefreshButton(m_btnCancel, this, IDC_REFRESH_CANCEL);
    ThemeRefreshButton(m_btnDone, this, IDC_REFRESH_DONE);
    GetDlgItem(IDC_REFRESH_DONE)->EnableWindow(FALSE);
    m_pOwner->StartWorker();
    return TRUE;
}

LRESULT CRefreshWaitDlg::OnRefreshDone(WPARAM wParam, LPARAM)
{
    if (wParam == 2)
        return 0;
    m_animation.Stop();
    SetDlgItemText(IDC_REFRESH_STATUS, LoadResString(kFinished));
    // Sent, not posted: the owner has to build the text before GetResultText reads it below.
    m_pOwner->SendMessage(WM_REFRESH_PROGRESS, 1, 0);
    if (CWnd* pResult = GetDlgItem(IDC_REFRESH_RESULT)) {
        // Takes the focus off Cancel before that button is disabled.
        pResult->SetFocus();
        pResult->SetWindowText(m_pOwner->GetResultText());
    }
    GetDlgItem(IDC_REFRESH_DONE)->EnableWindow(TRUE);
    GetDlgItem(IDC_REFRESH_CANCEL)->EnableWindow(FALSE);
    return 0;
}

void CRefreshWaitDlg::OnOK()
{
    m_animation.Stop();
    CDialog::OnOK();
}

void CRefreshWaitDlg::OnCancel()
{
    m_animation.Stop();
    m_pOwner->Abort();
    CDialog::OnCancel();
}
