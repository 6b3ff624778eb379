#include "pages/dialogs/IntervalDlg.h"

CIntervalDlg::CIntervalDlg(CWnd* pParent, int nMode, int nSeconds)
    : CDialog(INTERVALDLG_IDD, pParent), m_nMode(nMode), m_nSeconds(nSeconds)
{
}

BOOL CIntervalDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CheckDlgButton(m_nMode == 0 ? INTERVALDLG_OFF : INTERVALDLG_ON, BST_CHECKED);
    SetDlgItemInt(INTERVALDLG_SECONDS, static_cast<UINT>(m_nSeconds), FALSE);
    return TRUE;
}

void CIntervalDlg::OnOK()
{
    BOOL bNumber = FALSE;
    const int nSeconds = static_cast<int>(GetDlgItemInt(INTERVALDLG_SECONDS, &bNumber, FALSE));
    if (!bNumber || nSeconds < INTERVALDLG_MIN || nSeconds > INTERVALDLG_MAX) {
        if (CWnd* pEdit = GetDlgItem(INTERVALDLG_SECONDS)) {
            pEdit->SetFocus();
            pEdit->SendMessage(EM_SETSEL, 0, -1);
        }
        return;
    }
    m_nMode = IsDlgButtonChecked(INTERVALDLG_OFF) == BST_CHECKED ? 0 : 1;
    m_nSeconds = nSeconds;
    CDialog::OnOK();
}
