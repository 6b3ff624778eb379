/*
 * Fills the history list from the manager's stored entries when the dialog is created, then takes
 * later ones through AddRow.
 */
#include "outside/MuAlert/MuAlertHistDlg.h"

#include "outside/MuAlert/MuAlertConstants.h"
#include "outside/MuAlert/MuAlertMgr.h"

CMuAlertHistDlg::CMuAlertHistDlg(CMuAlertMgr* pMgr) : m_pMgr(pMgr) {}

BOOL CMuAlertHistDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_list.SubclassDlgItem(MUALERT_IDC_HISTORY, this);
    for (const CMuAlertHistEntry& entry : m_pMgr->GetAlertHistory())
        AddRow(entry);
    return TRUE;
}

void CMuAlertHistDlg::AddRow(const CMuAlertHistEntry& entry)
{
    // Without a list window the row is skipped; OnInitDialog later builds it from the history.
    if (m_list.GetSafeHwnd() == NULL)
        return;
    CString strRow;
    // Entry time 34215 is shown as 09:30:15.
    strRow.Format("%02d:%02d:%02d  %s %s  %s", entry.nTime / 3600, entry.nTime / 60 % 60, entry.nTime % 60,
        entry.strSymbol.GetString(), entry.strName.GetString(), entry.strText.GetString());
    m_list.SetCurSel(m_list.AddString(strRow));
}

void CMuAlertHistDlg::OnCancel()
{
    ShowWindow(SW_HIDE);
}
