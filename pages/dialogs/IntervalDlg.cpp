/*
 * Edits an on/off choice and a number of seconds, handing them back through the getters.
 * DoDataExchange moves and checks the seconds, while the two radio buttons are set and read by
 * hand in OnInitDialog and OnOK.
 */
#include "pages/dialogs/IntervalDlg.h"

CIntervalDlg::CIntervalDlg(CWnd* pParent, int nMode, int nSeconds)
    : CDialog(INTERVALDLG_IDD, pParent), m_nMode(nMode), m_nSeconds(nSeconds)
{
}

BOOL CIntervalDlg::OnInitDialog()
{
    // The box is bound before the exchange so that it shows the seconds
    // under its own range.
    m_spinSeconds.SubclassDlgItem(INTERVALDLG_SECONDS, this);
    m_spinSeconds.SetRange(INTERVALDLG_MIN, INTERVALDLG_MAX);
    m_spinSeconds.SetDP(0);
    m_spinSeconds.SetUseInnerMinMax(TRUE);
    CDialog::OnInitDialog();
    m_spinSeconds.SetUsePrecision(true);
    CheckDlgButton(m_nMode == 0 ? INTERVALDLG_OFF : INTERVALDLG_ON, BST_CHECKED);
    return TRUE;
}

void CIntervalDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_SpinBox(pDX, INTERVALDLG_SECONDS, m_spinSeconds, INTERVALDLG_MIN, INTERVALDLG_MAX, 0, m_nSeconds);
    DDV_MinMaxSpinBox(pDX, INTERVALDLG_SECONDS, m_spinSeconds, INTERVALDLG_MIN, INTERVALDLG_MAX, 0, m_nSeconds);
}

void CIntervalDlg::OnOK()
{
    // The mode is kept local until the seconds pass, so a refused number leaves m_nMode unchanged.
    const int nMode = IsDlgButtonChecked(INTERVALDLG_OFF) == BST_CHECKED ? 0 : 1;
    if (!UpdateData(TRUE))
        return;
    m_nMode = nMode;
    // UpdateData has already run; CDialog::OnOK would run it a second time.
    EndDialog(IDOK);
}
