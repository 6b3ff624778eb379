#include "frame/PopupPlacement.h"

namespace {
CRect RectAt(CPoint ptCorner, CSize size)
{
    return CRect(ptCorner.x - size.cx, ptCorner.y - size.cy, ptCorner.x, ptCorner.y);
}

BOOL IsOutside(const CRect& rect, CPoint ptOrigin)
{
    return rect.top < 0 || rect.left < 0 || rect.bottom > ptOrigin.y || rect.right > ptOrigin.x;
}
}

BOOL ShowPopupInCorner(CXTPPopupControl& popup, CSize size, CWnd* pParent)
{
    popup.SetPopupSize(size);
    CRect rcWork;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rcWork, 0);
    popup.SetPopupPos(rcWork.BottomRight());
    return popup.Show(pParent);
}

CPoint StackPopupPos(CPoint ptOrigin, CSize size, const std::vector<CRect>& rcOpen)
{
    CPoint ptCorner = ptOrigin;
    CRect rect = RectAt(ptCorner, size);
    for (const CRect& rcOther : rcOpen) {
        CRect rcCommon;
        if (rcCommon.IntersectRect(&rect, &rcOther)) {
            ptCorner = CPoint(rcOther.right, rcOther.top);
            rect = RectAt(ptCorner, size);
            if (rect.top < 0) {
                ptCorner = CPoint(rcOther.left, ptOrigin.y);
                rect = RectAt(ptCorner, size);
            }
        }
        if (IsOutside(rect, ptOrigin))
            break;
    }
    return IsOutside(rect, ptOrigin) ? ptOrigin : ptCorner;
}

std::vector<CXTPPopupControl*> PopupsOf(const CPtrList& list)
{
    std::vector<CXTPPopupControl*> popups;
    for (POSITION pos = list.GetHeadPosition(); pos != NULL;)
        popups.push_back(static_cast<CXTPPopupControl*>(list.GetNext(pos)));
    return popups;
}

std::vector<CRect> PopupRectsOf(const CPtrList& list)
{
    std::vector<CRect> rects;
    for (CXTPPopupControl* pPopup : PopupsOf(list))
        rects.push_back(RectAt(pPopup->GetPopupPos(), pPopup->GetPopupSize()));
    return rects;
}
