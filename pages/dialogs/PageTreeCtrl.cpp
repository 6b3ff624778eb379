#include "pages/dialogs/PageTreeCtrl.h"

BEGIN_MESSAGE_MAP(CPageTreeCtrl, CTreeCtrl)
    ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

void CPageTreeCtrl::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CTreeCtrl::OnLButtonDblClk(nFlags, point);
    if (CWnd* pParent = GetParent())
        pParent->PostMessage(WM_PAGETREE_DBLCLK);
}
