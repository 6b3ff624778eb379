#include "frame/PopupPlacement.h"

BOOL ShowPopupInCorner(CXTPPopupControl& popup, CSize size, CWnd* pParent)
{
    popup.SetPopupSize(size);
    CRect rcWork;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rcWork, 0);
    popup.SetPopupPos(CPoint(rcWork.right - size.cx, rcWork.bottom - size.cy));
    return popup.Show(pParent);
}
