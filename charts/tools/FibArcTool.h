// Tool 7, Fibonacci arcs: half circles centred on the right anchor with
// radii 0.382, 0.5 and 0.618 of the pixel distance between the anchors, on
// the left anchor's side, and the dotted segment between the anchors.
#pragma once

#include "charts/tools/FigureTool.h"

class CFibArcTool : public CFigureTool {
public:
    int GetToolID() override { return 7; }

protected:
    BOOL DrawFigure(CDC* pDC, int x1, int y1, int x2, int y2, const CRect& rcArea, COLORREF clr, BOOL bXor) override
    {
        return DrawArcFigure(pDC, x1, y1, x2, y2, rcArea, clr, bXor);
    }
    BOOL HitTestFigure(CToolPaneBase* pHost, CToolRecord* pRec, CPoint pt, int x1, int y1, int x2, int y2,
        const CRect& rcArea) override
    {
        return HitTestArcFigure(pHost, pRec, pt, x1, y1, x2, y2, rcArea);
    }
    BOOL DrawArcFigure(CDC* pDC, int x1, int y1, int x2, int y2, const CRect& rcArea, COLORREF clr, BOOL bXor);
    BOOL HitTestArcFigure(CToolPaneBase* pHost, CToolRecord* pRec, CPoint pt, int x1, int y1, int x2, int y2,
        const CRect& rcArea);
    // The half circles at the three ratios of the anchors' distance.
    static void DrawArcs(CDC* pDC, int x1, int y1, int x2, int y2);
    // The band of the segment between the anchors.
    static BOOL BuildArcRegion(int x1, int y1, int x2, int y2, CRgn* pRgn);
};
