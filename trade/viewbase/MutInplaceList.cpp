#include "trade/viewbase/MutInplaceList.h"

IMPLEMENT_DYNAMIC(CMutInplaceList, CXTPReportInplaceList)

BEGIN_MESSAGE_MAP(CMutInplaceList, CXTPReportInplaceList)
ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

void CMutInplaceList::OnMouseMove(UINT nFlags, CPoint point)
{
    CXTPReportInplaceList::OnMouseMove(nFlags, point);
    for (int i = 0; i < GetCount(); ++i) {
        CRect rcItem;
        if (GetItemRect(i, &rcItem) != LB_ERR && rcItem.PtInRect(point)) {
            if (GetCurSel() != i)
                SetCurSel(i);
            return;
        }
    }
}
