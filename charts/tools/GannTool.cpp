/*
 * Draws a box and a fan of rays from its origin, and builds the region in which they are hit.
 * DrawFan and BuildHitRegion share BoxOf, CalcQuadrant and CalcRayDirections, so a change to the
 * geometry in those helpers reaches the picture and the hit test alike.
 */
#include "charts/tools/GannTool.h"

#include "charts/tools/SavedDC.h"
#include "charts/tools/ToolPaneBase.h"

#include <algorithm>

namespace {
const int kDivisors[4] = {8, 4, 3, 2};

// Orders the corners, since the second point may lie on any side of the origin, and adds a row so
// that level anchors still give a box with some height.
CRect BoxOf(int x1, int y1, int x2, int y2)
{
    return CRect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2) + 1);
}
} // namespace

CRect CGannTool::CalcQuadrant(int x1, int y1, int x2, int y2, const CRect& rcArea)
{
    CRect rc = rcArea;
    // The right and bottom of a rectangle are exclusive, so the + 1 keeps the origin's own column
    // or row inside. Equal coordinates fall to the left or upper side.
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
    // dx 80 and dy 40 give (10, 40) at index 0 and (80, 5) at index 8. The division truncates: a
    // dx of 7 over 8 becomes 0, a vertical ray.
    for (int i = 0; i < 4; ++i) {
        pDirs[i] = CPoint(dx / kDivisors[i], dy);
        pDirs[8 - i] = CPoint(dx, dy / kDivisors[i]);
    }
    pDirs[4] = CPoint(dx, dy);
}

BOOL CGannTool::DrawFan(CDC* pDC, int x1, int y1, int x2, int y2, const CRect& rcArea, COLORREF clr, BOOL bXor)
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

BOOL CGannTool::MakeRayBand(int x1, int y1, CPoint dir, const CRect& rcQuad, CRgn* pRgn)
{
    int ax = x1 - dir.x;
    int ay = y1 - dir.y;
    int bx = ax;
    int by = ay;
    ClipLineToRect(&ax, &ay, &bx, &by, dir.x, dir.y, rcQuad.left, rcQuad.top, rcQuad.right, rcQuad.bottom);
    return MakeLineBand(NULL, ax, ay, bx, by, pRgn);
}

BOOL CGannTool::BuildHitRegion(int x1, int y1, int x2, int y2, const CRect& rcArea, CRgn* pRgn)
{
    const CRect rcBox = BoxOf(x1, y1, x2, y2);
    CRect rcInner = rcBox;
    rcInner.DeflateRect(1, 1);
    CRgn inner;
    // Taking away the box shrunk by one pixel leaves just the frame, so a point inside the box
    // misses unless it is on a ray.
    if (!pRgn->CreateRectRgnIndirect(&rcBox) || !inner.CreateRectRgnIndirect(&rcInner)
        || pRgn->CombineRgn(pRgn, &inner, RGN_DIFF) == ERROR)
        return FALSE;
    const CRect rcQuad = CalcQuadrant(x1, y1, x2, y2, rcArea);
    if (rcQuad.IsRectEmpty())
        return TRUE;
    CRgn quad;
    CRgn rays;
    if (!quad.CreateRectRgnIndirect(&rcQuad) || !rays.CreateRectRgn(0, 0, 0, 0))
        return FALSE;
    CPoint dirs[RAY_COUNT];
    CalcRayDirections(x1, y1, x2, y2, dirs);
    for (const CPoint& d : dirs) {
        CRgn band;
        if ((d.x != 0 || d.y != 0) && MakeRayBand(x1, y1, d, rcQuad, &band))
            rays.CombineRgn(&rays, &band, RGN_OR);
    }
    // Cuts off what the bands cover outside the quadrant, where DrawFan draws no ray.
    rays.CombineRgn(&rays, &quad, RGN_AND);
    return pRgn->CombineRgn(pRgn, &rays, RGN_OR) != ERROR;
}

BOOL CGannTool::HitTestFan(
    CToolPaneBase* pHost, CToolRecord*, CPoint pt, int x1, int y1, int x2, int y2, const CRect& rcArea)
{
    CRgn rgn;
    return pHost != NULL && BuildHitRegion(x1, y1, x2, y2, rcArea, &rgn) && rgn.PtInRegion(pt.x, pt.y);
}
