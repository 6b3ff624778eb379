// Tool 1, the trend line: a straight line through two anchors, drawn across
// the whole sub-chart area, not only between them, and hit near that line.
#pragma once

#include "charts/tools/FigureTool.h"

class CTrendTool : public CFigureTool {
public:
    int GetToolID() override { return 1; }

    // The infinite line through both points, clipped to rcClip.
    static BOOL DrawLine(CDC* pDC, int x0, int y0, int x1, int y1, const CRect& rcClip, BOOL bXor);

protected:
    BOOL DrawFigure(CDC* pDC, int x1, int y1, int x2, int y2, const CRect& rcArea, COLORREF clr, BOOL bXor) override;
    BOOL HitTestFigure(CToolPaneBase* pHost, CToolRecord* pRec, CPoint pt, int x1, int y1, int x2, int y2,
        const CRect& rcArea) override;
};
