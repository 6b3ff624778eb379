#include "servers/CommLogDlg.h"

CCommLogDlg::CCommLogDlg(int nChannel, CWnd* pParent) : CDialog(IDD, pParent), m_nChannel(nChannel) {}

BOOL CCommLogDlg::AddEntries(CPtrArray&)
{
    return FALSE;
}
