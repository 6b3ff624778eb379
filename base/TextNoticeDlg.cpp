#include "base/TextNoticeDlg.h"

namespace {
const int kTextControl = 651;
} // namespace

CTextNoticeDlg::CTextNoticeDlg(CWnd* pParent) : CDialog(TEXTNOTICEDLG_IDD, pParent) {}

BOOL CTextNoticeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(kTextControl, m_strText);
    return TRUE;
}
