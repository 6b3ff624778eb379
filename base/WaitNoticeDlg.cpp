/*
 * Creates, centres and paints a notice without activating it.
 */
#include "base/WaitNoticeDlg.h"

CWaitNoticeDlg::CWaitNoticeDlg(CWnd* pOwner) : CDialog(WAITNOTICEDLG_IDD, pOwner), m_pOwner(pOwner) {}

BOOL CWaitNoticeDlg::Show()
{
    if (!Create(WAITNOTICEDLG_IDD, m_pOwner))
        return FALSE;
    ShowWindow(SW_SHOWNOACTIVATE);
    // Paints now, as the owner's busy thread may not reach its message loop soon.
    UpdateWindow();
    return TRUE;
}

BOOL CWaitNoticeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow(m_pOwner);
    return TRUE;
}
