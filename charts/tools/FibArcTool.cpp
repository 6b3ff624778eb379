/*
 * Draws and hit-tests half circles around the right-hand one of two pixel anchors, plus the
 * segment joining them. Drawing and hit test each put the anchors in left-to-right order first,
 * because DrawArcs and the distance test take the second point as the centre. Both paths must
 * share the ratios and the choice of half, or the mouse would miss arcs that are shown.
 */
#include "charts/tools/FibArcTool.h"

#include "charts/tools/SavedDC.h"
#include "charts/tools/ToolPaneBase.h"

#include <cmath>
#include <utility>

namespace {
const double kRatios[3] = {0.382, 0.5, 0.618};
}

BOOL CFibArcTool::DrawArcFigure(
    CDC* pDC, int x1, int y1, int x2, int y2, const CRect& rcArea, COLORREF clr, BOOL bXor)
{
    if (pDC == NULL || x1 == x2)
        return FALSE;
    if (x2 < x1) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    CSavedDC saved(pDC);
    pDC->IntersectClipRect(&rcArea);
    DrawDottedSegment(pDC, x1, y1, x2, y2, clr, bXor);
    pDC->SetROP2(bXor ? R2_NOT : R2_COPYPEN);
    pDC->SelectStockObject(NULL_BRUSH);
    DrawArcs(pDC, x1, y1, x2, y2);
    return TRUE;
}

void CFibArcTool::DrawArcs(CDC* pDC, int x1, int y1, int x2, int y2)
{
    const double dLength
        = std::sqrt(static_cast<double>(x2 - x1) * (x2 - x1) + static_cast<double>(y2 - y1) * (y2 - y1));
    for (const double f : kRatios) {
        const double r = dLength * f;
        const CRect rcSquare(
            static_cast<int>(x2 - r), static_cast<int>(y2 - r), static_cast<int>(x2 + r), static_cast<int>(r + y2));
        CPoint start;
        CPoint end;
        // Arc runs counterclockwise by default, so top to bottom gives the left half. With y1 >
        // y2, the left anchor lower on the screen, left to right gives the lower half; the swap
        // gives the upper one.
        if (y1 == y2) {
            start = CPoint(x2, static_cast<int>(y2 - r));
            end = CPoint(x2, static_cast<int>(y2 + r));
        } else {
            start = CPoint(static_cast<int>(x2 - r), y2);
            end = CPoint(static_cast<int>(x2 + r), y2);
            if (y1 < y2)
                std::swap(start, end);
        }
        // Arc takes equal points as a whole ellipse; with x2 at 0 and r at 0.382 both ends
        // truncate to 0.
        if (start != end)
            ::Arc(pDC->GetSafeHdc(), rcSquare.left, rcSquare.top, rcSquare.right, rcSquare.bottom, start.x, start.y,
                end.x, end.y);
    }
}

BOOL CFibArcTool::BuildArcRegion(int x1, int y1, int x2, int y2, CRgn* pRgn)
{
    return MakeLineBand(NULL, x1, y1, x2, y2, pRgn);
}

// The segment's band, or within about a pixel of an arc on its drawn half.
BOOL CFibArcTool::HitTestArcFigure(
    CToolPaneBase* pHost, CToolRecord*, CPoint pt, int x1, int y1, int x2, int y2, const CRect& rcArea)
{
    if (pHost == NULL || x1 == x2 || rcArea.IsRectEmpty() || !rcArea.PtInRect(pt))
        return FALSE;
    CRgn band;
    if (BuildArcRegion(x1, y1, x2, y2, &band) && band.PtInRegion(pt.x, pt.y))
        return TRUE;
    if (x2 < x1) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const BOOL bOnHalf = y1 == y2 ? pt.x <= x2 : y1 < y2 ? pt.y <= y2 : pt.y >= y2;
    if (!bOnHalf)
        return FALSE;
    const double dLength = std::hypot(x2 - x1, y2 - y1);
    const double d = std::hypot(pt.x - x2, pt.y - y2);
    // A segment 500 pixels long has arcs at 191, 250 and 309, so distances from 189.5 to 192.5 hit
    // the first.
    for (const double f : kRatios)
        if (std::fabs(d - dLength * f) <= 1.5)
            return TRUE;
    return FALSE;
}
