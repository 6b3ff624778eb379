#include "tools/HistScheduleDlg.h"

CHistScheduleDlg::CHistScheduleDlg(CWnd* pParent) : CDialog(IDD, pParent), m_bWorking(FALSE) {}
