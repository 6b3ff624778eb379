// Tool 6, a Gann fan: the dotted box between the origin (anchor 0) and the
// 1x1 point (anchor 1), and nine rays from the origin at 8, 4, 3, 2, 1, 1/2,
// 1/3, 1/4 and 1/8 times the 1x1 slope, out to the edge of the sub-chart on
// the 1x1 point's side. Hit on the box's frame and the rays.
#pragma once

#include "charts/tools/FigureTool.h"

class CGannTool : public CFigureTool {
public:
    static constexpr int RAY_COUNT = 9;

    int GetToolID() override { return 6; }

    // The part of rcArea on the 1x1 point's side of the origin.
    static CRect CalcQuadrant(int x1, int y1, int x2, int y2, const CRect& rcArea);
    // The ray directions, steep to flat.
    static void CalcRayDirections(int x1, int y1, int x2, int y2, CPoint* pDirs);

protected:
    BOOL DrawFigure(CDC* pDC, int x1, int y1, int x2, int y2, const CRect& rcArea, COLORREF clr, BOOL bXor) override
    {
        return DrawFan(pDC, x1, y1, x2, y2, rcArea, clr, bXor);
    }
    BOOL HitTestFigure(CToolPaneBase* pHost, CToolRecord* pRec, CPoint pt, int x1, int y1, int x2, int y2,
        const CRect& rcArea) override
    {
        return HitTestFan(pHost, pRec, pt, x1, y1, x2, y2, rcArea);
    }
    BOOL DrawFan(CDC* pDC, int x1, int y1, int x2, int y2, const CRect& rcArea, COLORREF clr, BOOL bXor);
    BOOL HitTestFan(CToolPaneBase* pHost, CToolRecord* pRec, CPoint pt, int x1, int y1, int x2, int y2,
        const CRect& rcArea);
    // The band about one ray from the origin, clipped to the quadrant.
    static BOOL MakeRayBand(int x1, int y1, CPoint dir, const CRect& rcQuad, CRgn* pRgn);
    // The box's frame and the rays' bands.
    static BOOL BuildHitRegion(int x1, int y1, int x2, int y2, const CRect& rcArea, CRgn* pRgn);
};
