#include "servers/CommStatusDlg.h"

CCommStatusDlg::CCommStatusDlg(CWnd* pParent) : CDialog(IDD, pParent), m_nState(0) {}

void CCommStatusDlg::SetConnState(int nState, LPCTSTR pszTip)
{
    m_nState = nState;
    m_strTip = pszTip != NULL ? pszTip : "";
}
