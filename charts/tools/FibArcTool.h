// Tool 7, Fibonacci arcs: half circles centred on the right anchor with
// radii 0.382, 0.5 and 0.618 of the pixel distance between the anchors, on
// the left anchor's side, and the dotted segment between the anchors.
#pragma once

#include "charts/tools/FigureTool.h"

class CFibArcTool : public CFigureTool {
public:
    int GetToolID() override { return 7; }

protected:
    BOOL DrawFigure(CDC* pDC, int x1, int y1, int x2, int y2, const CRect& rcArea, COLORREF clr, BOOL bXor) override;
    BOOL HitTestFigure(CToolPaneBase* pHost, CToolRecord* pRec, CPoint pt, int x1, int y1, int x2, int y2,
        const CRect& rcArea) override;
};
