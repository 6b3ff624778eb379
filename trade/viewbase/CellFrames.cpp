#include "trade/viewbase/CellFrames.h"

#include <algorithm>

namespace {

void FillPolygon(CDC* pDC, const POINT* points, int nCount, COLORREF clr)
{
    CPen pen(PS_SOLID, 1, clr);
    CBrush brush(clr);
    CPen* pOldPen = pDC->SelectObject(&pen);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    ::Polygon(pDC->GetSafeHdc(), points, nCount);
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}

}

void DrawCellArrowButton(CDC* pDC, const CRect& rc, BOOL bUp, BOOL bActive)
{
    if (pDC == NULL || rc.IsRectEmpty())
        return;
    pDC->FillSolidRect(&rc, ::GetSysColor(COLOR_BTNFACE));
    pDC->Draw3dRect(&rc, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_3DDKSHADOW));
    CPoint c = rc.CenterPoint();
    int d = std::max(1, std::min(rc.Width(), rc.Height()) / 4);
    POINT points[3];
    if (bUp) {
        points[0] = {c.x - d, c.y + d / 2};
        points[1] = {c.x + d, c.y + d / 2};
        points[2] = {c.x, c.y - d / 2 - 1};
    } else {
        points[0] = {c.x - d, c.y - d / 2};
        points[1] = {c.x + d, c.y - d / 2};
        points[2] = {c.x, c.y + d / 2 + 1};
    }
    FillPolygon(pDC, points, 3, ::GetSysColor(bActive ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
}

void DrawCellRadioBox(CDC* pDC, const CRect& rc, BOOL bChecked, BOOL bActive)
{
    if (pDC == NULL)
        return;
    CRect rcBox(rc.left + 1, rc.top + 1, rc.right - 1, rc.bottom - 1);
    CPen pen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
    CBrush brush(::GetSysColor(bActive ? COLOR_WINDOW : COLOR_BTNFACE));
    CPen* pOldPen = pDC->SelectObject(&pen);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    ::Ellipse(pDC->GetSafeHdc(), rcBox.left, rcBox.top, rcBox.right, rcBox.bottom);
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
    if (!bChecked)
        return;
    CRect rcDot = rcBox;
    rcDot.DeflateRect(rcBox.Width() / 3, rcBox.Height() / 3);
    CPen penDot(PS_SOLID, 1, ::GetSysColor(bActive ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    CBrush brushDot(::GetSysColor(bActive ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    pOldPen = pDC->SelectObject(&penDot);
    pOldBrush = pDC->SelectObject(&brushDot);
    ::Ellipse(pDC->GetSafeHdc(), rcDot.left, rcDot.top, rcDot.right, rcDot.bottom);
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}
