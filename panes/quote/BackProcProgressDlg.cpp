/*
 * Holds the percent and caption helpers that both progress dialogs use, and a modeless dialog that
 * is hidden rather than destroyed between jobs. The owner feeds it counts, and Reply sends back
 * whether the job was completed or cancelled.
 */
#include "panes/quote/BackProcProgressDlg.h"

#include "platform/mfc/DataExchange.h"

int BackProcPercent(int nDone, int nTotal)
{
    if (nTotal == 0)
        return 0;
    // 30,000,000 done times 100 is 3,000,000,000, which would not fit an int.
    return static_cast<int>(static_cast<long long>(nDone) * 100 / nTotal);
}

CString BackProcCaption(const CString& strCaption, int nPercent, BOOL bPercentSign)
{
    const int nColon = strCaption.Find(':');
    // Cutting at the colon lets a caption be fed back in: "Sort: 40%" gives "Sort" and then "Sort:
    // 41%", not a growing text.
    const CString strLabel = nColon > 0 ? strCaption.Left(nColon) : strCaption;
    CString strText;
    if (bPercentSign)
        strText.Format("%s: %d%s", strLabel.GetString(), nPercent, "%");
    else
        strText.Format("%s: %d", strLabel.GetString(), nPercent);
    return strText;
}

CBackProcProgressDlg::CBackProcProgressDlg(CWnd* pOwner) : CDialog(IDD_BACKPROC_PROGRESS, pOwner), m_pOwner(pOwner) {}

BOOL CBackProcProgressDlg::Show()
{
    if (m_hWnd == NULL && !Create(IDD_BACKPROC_PROGRESS, m_pOwner))
        return FALSE;
    m_wndProgress.SetPos(0);
    SetDlgItemText(IDC_BACKPROC_TEXT, BackProcCaption(GetText(), 0, TRUE));
    ShowWindow(SW_SHOWNA);
    return TRUE;
}

void CBackProcProgressDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BACKPROC_BAR, m_wndProgress);
}

BOOL CBackProcProgressDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_wndProgress.SetRange(0, 100);
    return TRUE;
}

CString CBackProcProgressDlg::GetText() const
{
    CString strText;
    if (m_hWnd != NULL)
        GetDlgItemText(IDC_BACKPROC_TEXT, strText);
    return strText;
}

void CBackProcProgressDlg::UpdateProgress(int nDone)
{
    if (m_wndProgress.m_hWnd == NULL || m_nTotal == 0)
        return;
    const int nPercent = BackProcPercent(nDone, m_nTotal);
    m_wndProgress.SetPos(nPercent);
    SetDlgItemText(IDC_BACKPROC_TEXT, BackProcCaption(GetText(), nPercent, TRUE));
    if (nDone == m_nTotal) {
        // SendMessage returns only after the owner has handled it, so the owner runs while the
        // dialog is still showing; on cancel it is already hidden.
        Reply(BACKPROC_REPLY_DONE);
        OnOK();
    }
}

void CBackProcProgressDlg::CloseFinished(BOOL bClose)
{
    if (bClose)
        OnOK();
}

void CBackProcProgressDlg::Reply(WPARAM wParam)
{
    if (m_pOwner != NULL && ::IsWindow(m_pOwner->GetSafeHwnd()))
        m_pOwner->SendMessage(WM_BACKPROC_REPLY, wParam, 0);
}

// Does not call the base class; hiding keeps the window, which Show then reuses.
void CBackProcProgressDlg::OnOK()
{
    if (m_hWnd != NULL)
        ShowWindow(SW_HIDE);
}

void CBackProcProgressDlg::OnCancel()
{
    OnOK();
    Reply(BACKPROC_REPLY_CANCELLED);
}
