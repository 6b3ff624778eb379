#include "trade/StartMsgDlg.h"

CStartMsgDlg::CStartMsgDlg(CWnd* pParent) : CDialog(IDD, pParent), m_size(0, 0) {}
