#include "panes/quote/BackProcProgressDlg.h"

CBackProcProgressDlg::CBackProcProgressDlg(CWnd* pOwner) : m_pOwner(pOwner) {}

BOOL CBackProcProgressDlg::Show()
{
    if (m_hWnd == NULL && !Create(IDD_BACKPROC_PROGRESS, m_pOwner))
        return FALSE;
    m_nDone = 0;
    SetDlgItemText(IDC_BACKPROC_TEXT, GetText());
    ShowWindow(SW_SHOWNA);
    return TRUE;
}

BOOL CBackProcProgressDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    GetDlgItemText(IDC_BACKPROC_TEXT, m_strLabel);
    return TRUE;
}

CString CBackProcProgressDlg::GetText() const
{
    const int nPercent = m_nTotal > 0 ? static_cast<int>(static_cast<long long>(m_nDone) * 100 / m_nTotal) : 0;
    CString strText;
    strText.Format("%s: %d%s", m_strLabel.GetString(), nPercent, "%");
    return strText;
}

void CBackProcProgressDlg::SetDone(int nDone)
{
    m_nDone = nDone;
    if (m_hWnd == NULL)
        return;
    SetDlgItemText(IDC_BACKPROC_TEXT, GetText());
    if (m_nTotal > 0 && m_nDone >= m_nTotal) {
        Close();
        if (m_pOwner != NULL && ::IsWindow(m_pOwner->GetSafeHwnd()))
            m_pOwner->SendMessage(WM_BACKPROC_REPLY, BACKPROC_REPLY_DONE, 0);
    }
}

void CBackProcProgressDlg::Close()
{
    if (m_hWnd != NULL)
        ShowWindow(SW_HIDE);
}

void CBackProcProgressDlg::OnOK()
{
    Close();
}

void CBackProcProgressDlg::OnCancel()
{
    Close();
    if (m_pOwner != NULL && ::IsWindow(m_pOwner->GetSafeHwnd()))
        m_pOwner->SendMessage(WM_BACKPROC_REPLY, BACKPROC_REPLY_CANCELLED, 0);
}
