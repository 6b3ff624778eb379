#include "base/CloseChoiceDlg.h"

BEGIN_MESSAGE_MAP(CCloseChoiceDlg, CDialog)
    ON_COMMAND_RANGE(IDC_CLOSE_THIS_ONLY, IDC_CLOSE_ALL, OnChoice)
END_MESSAGE_MAP()

BOOL CCloseChoiceDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_nChoice != 0 && m_nChoice != 1)
        m_nChoice = 0;
    CheckRadioButton(IDC_CLOSE_THIS_ONLY, IDC_CLOSE_ALL, IDC_CLOSE_THIS_ONLY + m_nChoice);
    return TRUE;
}

void CCloseChoiceDlg::OnChoice(UINT nID)
{
    m_nChoice = static_cast<int>(nID - IDC_CLOSE_THIS_ONLY);
}
