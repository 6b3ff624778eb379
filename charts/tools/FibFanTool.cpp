/*
 * Draws a fan of ratio lines from one anchor and finds whether a point lies on them. Drawing and
 * hit test take their rays from the same calculation with the same ratios, so a change to one must
 * reach the other. A stored record sets up its pen and then goes through the same drawing as a
 * figure being tracked.
 */
#include "charts/tools/FibFanTool.h"

#include "charts/tools/SavedDC.h"
#include "charts/tools/ToolPaneBase.h"
#include "charts/tools/ToolPen.h"

namespace {
const double kRatios[CFibFanTool::LINE_COUNT] = {0.382, 0.5, 0.618};
const int kColorSegment = 268;
} // namespace

int CFibFanTool::BuildFanRegion(int x1, int y1, int x2, int y2, const CRect& rcArea, CPoint* pStart, CPoint* pEnds)
{
    return CalcRatioRays(x1, y1, x2, y2, rcArea, kRatios, LINE_COUNT, pStart, pEnds);
}

BOOL CFibFanTool::DrawFanFigure(
    CDC* pDC, int x1, int y1, int x2, int y2, const CRect& rcArea, COLORREF clr, BOOL bXor)
{
    if (pDC == NULL || x1 == x2)
        return FALSE;
    CSavedDC saved(pDC);
    pDC->IntersectClipRect(&rcArea);
    DrawDottedSegment(pDC, x1, y1, x2, y2, clr, bXor);
    // R2_NOT inverts the pixels whatever the pen's colour, so a second drawing at the same anchors
    // removes the rays.
    pDC->SetROP2(bXor ? R2_NOT : R2_COPYPEN);
    return DrawFanLines(pDC, x1, y1, x2, y2, rcArea) > 0;
}

int CFibFanTool::DrawFanLines(CDC* pDC, int x1, int y1, int x2, int y2, const CRect& rcArea)
{
    CPoint start;
    CPoint ends[LINE_COUNT];
    const int nLines = CalcRatioRays(x1, y1, x2, y2, rcArea, kRatios, LINE_COUNT, &start, ends);
    // Level anchors show the segment only; their ray is for the hit test.
    for (int i = 0; i < nLines && y1 != y2; ++i) {
        pDC->MoveTo(start);
        pDC->LineTo(ends[i]);
    }
    // This counts the rays found, not the lines drawn, so DrawFanFigure also succeeds for level
    // anchors.
    return nLines;
}

void CFibFanTool::DrawStoredFigure(
    CToolPaneBase* pHost, CDC* pDC, CToolRecord* pRec, int x1, int y1, int x2, int y2, const CRect& rcArea)
{
    CToolPen pen(pDC, pRec->style);
    DrawFanFigure(pDC, x1, y1, x2, y2, rcArea, GetColor(pHost, kColorSegment), FALSE);
}

BOOL CFibFanTool::HitTestFanFigure(
    CToolPaneBase* pHost, CToolRecord*, CPoint pt, int x1, int y1, int x2, int y2, const CRect& rcArea)
{
    CPoint start;
    CPoint ends[LINE_COUNT];
    const int nLines = BuildFanRegion(x1, y1, x2, y2, rcArea, &start, ends);
    if (pHost == NULL || nLines == 0 || rcArea.IsRectEmpty() || !rcArea.PtInRect(pt))
        return FALSE;
    const CPoint segment(x2, y2);
    // The rays begin at start, which need not be (x1, y1), so the segment is tested from its own
    // first anchor.
    return IsOnRays(pt, CPoint(x1, y1), &segment, 1) || IsOnRays(pt, start, ends, nLines);
}
