// Tool 12, a plain segment between two anchors: never carried to the area's
// edges, and hit only in the one-pixel band around it.
#pragma once

#include "charts/tools/FigureTool.h"

class CLineTool : public CFigureTool {
public:
    int GetToolID() override { return 12; }

protected:
    BOOL DrawFigure(CDC* pDC, int x1, int y1, int x2, int y2, const CRect& rcArea, COLORREF clr, BOOL bXor) override;
    BOOL HitTestFigure(CToolPaneBase* pHost, CToolRecord* pRec, CPoint pt, int x1, int y1, int x2, int y2,
        const CRect& rcArea) override;
};
