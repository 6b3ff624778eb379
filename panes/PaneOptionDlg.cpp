/*
 * Shows a tab's switches as check boxes and turns them back into 0 or 1 on OK, with the mode
 * deciding which boxes can be used.
 */
#include "panes/PaneOptionDlg.h"

namespace {

const int kTickMode = 1;
const int kKLineMode = 10;

} // namespace

CPaneOptionDlg::CPaneOptionDlg(CWnd* pParent, int nMode) : CDialog(IDD_PANE_OPTIONS, pParent), m_nMode(nMode) {}

void CPaneOptionDlg::ShowSwitch(UINT nID, int nValue, BOOL bEnabled)
{
    // A switch that the mode does not have shows unchecked even if its value is set: a sub-mode
    // flag of 1 in mode 10 appears as a cleared, disabled box.
    CheckDlgButton(nID, bEnabled && nValue != 0 ? BST_CHECKED : BST_UNCHECKED);
    if (CWnd* pButton = GetDlgItem(nID))
        pButton->EnableWindow(bEnabled);
}

BOOL CPaneOptionDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    ShowSwitch(IDC_PANE_USER_FONT, m_nUserFont, TRUE);
    ShowSwitch(IDC_PANE_USER_SYMBOL, m_nUserSymbol, TRUE);
    ShowSwitch(IDC_PANE_USER_LIST, m_nUserList, TRUE);
    ShowSwitch(IDC_PANE_SUB_MODE, m_nSubMode, m_nMode == kTickMode);
    ShowSwitch(IDC_PANE_DUAL_SYMBOL, m_nDualSymbol, m_nMode == kKLineMode);
    // The trade bar's sync shows its value in every mode, but only the tick
    // and K-line panes let it change.
    CheckDlgButton(IDC_PANE_SYNC_TRADEBAR, m_nSyncTradeBar != 0 ? BST_CHECKED : BST_UNCHECKED);
    if (CWnd* pButton = GetDlgItem(IDC_PANE_SYNC_TRADEBAR))
        pButton->EnableWindow(m_nMode == kTickMode || m_nMode == kKLineMode);
    return TRUE;
}

void CPaneOptionDlg::OnOK()
{
    // The comparison gives 0 or 1, so a value of 5 set by the caller comes back as 1 if its box
    // stays checked.
    m_nUserFont = IsDlgButtonChecked(IDC_PANE_USER_FONT) == BST_CHECKED;
    m_nUserSymbol = IsDlgButtonChecked(IDC_PANE_USER_SYMBOL) == BST_CHECKED;
    m_nUserList = IsDlgButtonChecked(IDC_PANE_USER_LIST) == BST_CHECKED;
    // The mode is tested again, so a flag that came in set for another mode leaves as 0.
    m_nSubMode = m_nMode == kTickMode && IsDlgButtonChecked(IDC_PANE_SUB_MODE) == BST_CHECKED;
    m_nDualSymbol = m_nMode == kKLineMode && IsDlgButtonChecked(IDC_PANE_DUAL_SYMBOL) == BST_CHECKED;
    CDialog::OnOK();
}
