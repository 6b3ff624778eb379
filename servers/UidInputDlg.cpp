/*
 * Shows the caller's prompt and hands back the typed text in m_strInput once OK is accepted.
 */
#include "servers/UidInputDlg.h"

namespace {
const int kPromptID = 1141;
const int kInputID = 1121;
}

CUidInputDlg::CUidInputDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

BOOL CUidInputDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(kPromptID, m_strPrompt);
    if (CWnd* pInput = GetDlgItem(kInputID))
        GotoDlgCtrl(pInput);
    // FALSE keeps the focus where GotoDlgCtrl put it.
    return FALSE;
}

void CUidInputDlg::OnOK()
{
    CString strInput;
    GetDlgItemText(kInputID, strInput);
    if (strInput.IsEmpty())
        return;
    m_strInput = strInput;
    CDialog::OnOK();
}
