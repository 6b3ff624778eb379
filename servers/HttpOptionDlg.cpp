#include "servers/HttpOptionDlg.h"

namespace {
const UINT kTemplate = 360;
const int kRadioPulling = 1161;
const int kRadioStreaming = 1162;
}

CHttpOptionDlg::CHttpOptionDlg(CWnd* pParent) : CDialog(kTemplate, pParent), m_nOption(0) {}

BOOL CHttpOptionDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CheckRadioButton(kRadioPulling, kRadioStreaming, m_nOption == 1 ? kRadioStreaming : kRadioPulling);
    return FALSE;
}

void CHttpOptionDlg::OnOK()
{
    m_nOption = GetCheckedRadioButton(kRadioPulling, kRadioStreaming) == kRadioStreaming ? 1 : 0;
    CDialog::OnOK();
}
