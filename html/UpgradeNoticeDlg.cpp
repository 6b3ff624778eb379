/*
 * Shows m_strNotice in red; callers must set it before the dialog is run, because OnInitDialog
 * reads it once, when the control is bound.
 */
#include "html/UpgradeNoticeDlg.h"

namespace {
const int kTextID = 651;
const COLORREF kNoticeColor = RGB(255, 0, 0);
}

CUpgradeNoticeDlg::CUpgradeNoticeDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

void CUpgradeNoticeDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kTextID, m_text);
}

BOOL CUpgradeNoticeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_text.SetWindowText(m_strNotice);
    m_text.SetColors(kNoticeColor, 0);
    return TRUE;
}
