/*
 * Shows the current name for editing and, on OK, has the page view behind the owner check the
 * trimmed text before storing it and closing.
 */
#include "pages/windows/TabNameDlg.h"

#include "pages/windows/PageViewWnd.h"
#include "panes/PaneFrame.h"

CTabNameDlg::CTabNameDlg(const CString& strName, CWnd* pOwner, CWnd* pParent)
    : CDialog(IDD_TAB_NAME, pParent), m_strName(strName), m_pOwner(pOwner)
{
}

BOOL CTabNameDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_TAB_NAME, m_strName);
    if (CWnd* pEdit = GetDlgItem(IDC_TAB_NAME)) {
        pEdit->SetFocus();
        pEdit->SendMessage(EM_SETSEL, 0, -1);
    }
    // FALSE keeps the focus set above; TRUE would let Windows move it to the default control.
    return FALSE;
}

void CTabNameDlg::OnOK()
{
    CPageViewWnd* pView = dynamic_cast<CPageViewWnd*>(m_pOwner);
    const BOOL bPane = pView == NULL && dynamic_cast<CPaneFrame*>(m_pOwner) != NULL;
    // A pane frame sits in a split window of its page view.
    if (bPane && m_pOwner->GetParent() != NULL)
        pView = dynamic_cast<CPageViewWnd*>(m_pOwner->GetParent()->GetParent());
    // With no page view to check the name, the dialog ends as cancelled and m_strName stays
    // unchanged.
    if (pView == NULL) {
        EndDialog(IDCANCEL);
        return;
    }
    CString strName;
    GetDlgItemText(IDC_TAB_NAME, strName);
    strName.Trim();
    // Nonzero means refused.
    if (pView->CheckTabName(strName, bPane)) {
        SetDlgItemText(IDC_TAB_NAME, "");
        GetDlgItem(IDC_TAB_NAME)->SetFocus();
        return;
    }
    m_strName = strName;
    CDialog::OnOK();
}
