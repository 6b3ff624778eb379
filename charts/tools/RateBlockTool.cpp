/*
 * Draws and hit-tests up to three rays from one shared calculation, CalcRayEnds, so a hit agrees
 * with the picture.
 */
#include "charts/tools/RateBlockTool.h"

#include "charts/tools/ToolPaneBase.h"

namespace {
// Decimal values as the tool has always drawn them, not thirds.
const double kRatios[CRateBlockTool::RAY_COUNT] = {0.0, 0.333, 0.666};
} // namespace

int CRateBlockTool::CalcRayEnds(int x1, int y1, int x2, int y2, const CRect& rcArea, CPoint* pStart, CPoint* pEnds)
{
    return CalcRatioRays(x1, y1, x2, y2, rcArea, kRatios, RAY_COUNT, pStart, pEnds);
}

// The colour is not used: the rays take the pen already selected in pDC. With bXor they are drawn
// with R2_NOT, so drawing them twice at the same points restores the screen.
BOOL CRateBlockTool::DrawFigure(CDC* pDC, int x1, int y1, int x2, int y2, const CRect& rcArea, COLORREF clr, BOOL bXor)
{
    CPoint start;
    CPoint ends[RAY_COUNT];
    const int nRays = CalcRayEnds(x1, y1, x2, y2, rcArea, &start, ends);
    if (pDC == NULL || nRays == 0)
        return FALSE;
    const int nSaved = pDC->SaveDC();
    pDC->SetROP2(bXor ? R2_NOT : R2_COPYPEN);
    pDC->IntersectClipRect(&rcArea);
    // Only the first nRays ends are used, which is one for level anchors.
    for (int i = 0; i < nRays; ++i) {
        pDC->MoveTo(start);
        pDC->LineTo(ends[i]);
    }
    pDC->RestoreDC(nSaved);
    return TRUE;
}

BOOL CRateBlockTool::HitTestFigure(
    CToolPaneBase* pHost, CToolRecord* pRec, CPoint pt, int x1, int y1, int x2, int y2, const CRect& rcArea)
{
    CPoint start;
    CPoint ends[RAY_COUNT];
    const int nRays = CalcRayEnds(x1, y1, x2, y2, rcArea, &start, ends);
    return pHost != NULL && IsOnRays(pt, start, ends, nRays);
}
