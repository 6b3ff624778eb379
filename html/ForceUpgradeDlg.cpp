#include "html/ForceUpgradeDlg.h"

#include "frame/FrameMgr.h"

CForceUpgradeDlg::CForceUpgradeDlg(CWnd* pParent) : CDialog(0U, pParent) {}

// Until the dialog has its own page the question is a box over the owner.
INT_PTR CForceUpgradeDlg::DoModal()
{
    return ShowTopMessageStr(m_strMessage, m_pParentWnd, MB_YESNO | MB_ICONQUESTION) == IDYES ? 1 : 0;
}
