#include "trade/LoginTradeWebDlg.h"

IMPLEMENT_DYNAMIC(CLoginTradeWebDlg, CDialog)

BEGIN_MESSAGE_MAP(CLoginTradeWebDlg, CDialog)
    ON_MESSAGE(WM_ZUL_WEBLOGIN_CONTINUE, OnContinueLogin)
END_MESSAGE_MAP()

CLoginTradeWebDlg::CLoginTradeWebDlg(CWnd* pParent) : CDialog(static_cast<UINT>(0), pParent) {}

LRESULT CLoginTradeWebDlg::OnContinueLogin(WPARAM wParam, LPARAM)
{
    if (wParam != 1)
        return 0;
    m_bLaunchLogin = TRUE;
    if (::IsWindow(GetSafeHwnd()))
        EndDialog(IDOK);
    return 1;
}
