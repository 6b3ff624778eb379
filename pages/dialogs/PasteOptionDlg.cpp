#include "pages/dialogs/PasteOptionDlg.h"

BEGIN_MESSAGE_MAP(CPasteOptionDlg, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, PASTEOPTIONDLG_FIRST, PASTEOPTIONDLG_LAST, OnChoice)
END_MESSAGE_MAP()

CPasteOptionDlg::CPasteOptionDlg(CWnd* pParent) : CDialog(PASTEOPTIONDLG_IDD, pParent) {}

BOOL CPasteOptionDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CheckDlgButton(PASTEOPTIONDLG_FIRST + m_nChoice, BST_CHECKED);
    return TRUE;
}

void CPasteOptionDlg::OnChoice(UINT nID)
{
    m_nChoice = static_cast<int>(nID - PASTEOPTIONDLG_FIRST);
}
