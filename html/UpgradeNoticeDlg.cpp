#include "html/UpgradeNoticeDlg.h"

CUpgradeNoticeDlg::CUpgradeNoticeDlg(CWnd* pParent) : CDialog(IDD, pParent), m_nOption(0) {}
