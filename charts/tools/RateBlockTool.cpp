#include "charts/tools/RateBlockTool.h"

#include "charts/tools/ToolPaneBase.h"

#include <cstdlib>
#include <utility>

namespace {
// Decimal values as the tool has always drawn them, not thirds.
const double kRatios[CRateBlockTool::RAY_COUNT] = {0.0, 0.333, 0.666};
} // namespace

int CRateBlockTool::CalcRayEnds(int x1, int y1, int x2, int y2, const CRect& rcArea, CPoint* pStart, CPoint* pEnds)
{
    if (x1 == x2)
        return 0;
    if (x2 < x1) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    *pStart = CPoint(x1, y1);
    if (y1 == y2) {
        pEnds[0] = CPoint(rcArea.right, y1);
        return 1;
    }
    const double dHeight = std::abs(y2 - y1);
    for (int i = 0; i < RAY_COUNT; ++i) {
        const double dRatio = kRatios[i];
        const BOOL bDown = y2 > y1;
        const double dSlope = (y2 + (bDown ? -dRatio : dRatio) * dHeight - y1) / (x2 - x1);
        const int yEdge = bDown ? rcArea.bottom : rcArea.top;
        CPoint end(static_cast<int>((yEdge - y1) / dSlope + x1), yEdge);
        if (end.x > rcArea.right)
            end = CPoint(rcArea.right, static_cast<int>((rcArea.right - x1) * dSlope + y1));
        pEnds[i] = end;
    }
    return RAY_COUNT;
}

BOOL CRateBlockTool::DrawFigure(CDC* pDC, int x1, int y1, int x2, int y2, const CRect& rcArea, BOOL bXor)
{
    CPoint start;
    CPoint ends[RAY_COUNT];
    const int nRays = CalcRayEnds(x1, y1, x2, y2, rcArea, &start, ends);
    if (pDC == NULL || nRays == 0)
        return FALSE;
    const int nSaved = pDC->SaveDC();
    pDC->SetROP2(bXor ? R2_NOT : R2_COPYPEN);
    pDC->IntersectClipRect(&rcArea);
    for (int i = 0; i < nRays; ++i) {
        pDC->MoveTo(start);
        pDC->LineTo(ends[i]);
    }
    pDC->RestoreDC(nSaved);
    return TRUE;
}

BOOL CRateBlockTool::HitTestFigure(CToolPaneBase* pHost, CPoint pt, int x1, int y1, int x2, int y2,
    const CRect& rcArea)
{
    CPoint start;
    CPoint ends[RAY_COUNT];
    const int nRays = CalcRayEnds(x1, y1, x2, y2, rcArea, &start, ends);
    if (pHost == NULL)
        return FALSE;
    for (int i = 0; i < nRays; ++i) {
        CRgn band;
        if (MakeLineBand(NULL, start.x, start.y, ends[i].x, ends[i].y, &band) && band.PtInRegion(pt.x, pt.y))
            return TRUE;
    }
    return FALSE;
}
