#include "charts/tools/GannTool.h"

#include "charts/tools/SavedDC.h"
#include "charts/tools/ToolPaneBase.h"

#include <algorithm>

namespace {
const int kDivisors[4] = {8, 4, 3, 2};

CRect BoxOf(int x1, int y1, int x2, int y2)
{
    return CRect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2) + 1);
}
} // namespace

CRect CGannTool::CalcQuadrant(int x1, int y1, int x2, int y2, const CRect& rcArea)
{
    CRect rc = rcArea;
    if (x1 < x2)
        rc.left = x1;
    else
        rc.right = x1 + 1;
    if (y1 < y2)
        rc.top = y1;
    else
        rc.bottom = y1 + 1;
    return rc;
}

void CGannTool::CalcRayDirections(int x1, int y1, int x2, int y2, CPoint* pDirs)
{
    const int dx = x2 - x1;
    const int dy = y2 - y1;
    for (int i = 0; i < 4; ++i) {
        pDirs[i] = CPoint(dx / kDivisors[i], dy);
        pDirs[8 - i] = CPoint(dx, dy / kDivisors[i]);
    }
    pDirs[4] = CPoint(dx, dy);
}

BOOL CGannTool::DrawFigure(CDC* pDC, int x1, int y1, int x2, int y2, const CRect& rcArea, COLORREF clr, BOOL bXor)
{
    if (pDC == NULL)
        return FALSE;
    CPen dotted(PS_DOT, 1, clr);
    CSavedDC saved(pDC);
    pDC->IntersectClipRect(&rcArea);
    pDC->SelectStockObject(NULL_BRUSH);
    const CRect rcBox = BoxOf(x1, y1, x2, y2);
    if (bXor) {
        pDC->SetROP2(R2_NOT);
        pDC->Rectangle(&rcBox);
    } else {
        pDC->SetROP2(R2_COPYPEN);
        pDC->SetBkMode(TRANSPARENT);
        CPen* pOld = pDC->SelectObject(&dotted);
        pDC->Rectangle(&rcBox);
        pDC->SelectObject(pOld);
    }
    const CRect rcQuad = CalcQuadrant(x1, y1, x2, y2, rcArea);
    if (rcQuad.IsRectEmpty())
        return TRUE;
    CPoint dirs[RAY_COUNT];
    CalcRayDirections(x1, y1, x2, y2, dirs);
    pDC->IntersectClipRect(&rcQuad);
    for (const CPoint& d : dirs)
        if (d.x != 0 || d.y != 0)
            DrawRay(pDC, d.x, d.y, x1, y1, rcQuad);
    return TRUE;
}

BOOL CGannTool::HitTestFigure(
    CToolPaneBase* pHost, CToolRecord*, CPoint pt, int x1, int y1, int x2, int y2, const CRect& rcArea)
{
    if (pHost == NULL)
        return FALSE;
    const CRect rcBox = BoxOf(x1, y1, x2, y2);
    CRect rcInner = rcBox;
    rcInner.DeflateRect(1, 1);
    if (rcBox.PtInRect(pt) && !rcInner.PtInRect(pt))
        return TRUE;
    const CRect rcQuad = CalcQuadrant(x1, y1, x2, y2, rcArea);
    if (rcQuad.IsRectEmpty() || !rcQuad.PtInRect(pt))
        return FALSE;
    CPoint dirs[RAY_COUNT];
    CalcRayDirections(x1, y1, x2, y2, dirs);
    for (const CPoint& d : dirs) {
        if (d.x == 0 && d.y == 0)
            continue;
        int ax = x1 - d.x;
        int ay = y1 - d.y;
        int bx = ax;
        int by = ay;
        ClipLineToRect(&ax, &ay, &bx, &by, d.x, d.y, rcQuad.left, rcQuad.top, rcQuad.right, rcQuad.bottom);
        CRgn band;
        if (MakeLineBand(NULL, ax, ay, bx, by, &band) && band.PtInRegion(pt.x, pt.y))
            return TRUE;
    }
    return FALSE;
}
