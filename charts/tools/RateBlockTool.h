// Tool 10, speed-resistance lines: three rays from the left anchor through
// the right anchor's column at 0, 0.333 and 0.666 of the anchors' height
// apart back towards the left anchor's level, each run on to the area's edge.
#pragma once

#include "charts/tools/FigureTool.h"

class CRateBlockTool : public CFigureTool {
public:
    static constexpr int RAY_COUNT = 3;

    int GetToolID() override { return 10; }

    // Where the rays from the left anchor end on rcArea's edges; how many
    // there are (one for anchors at one height, none at one x).
    static int CalcRayEnds(int x1, int y1, int x2, int y2, const CRect& rcArea, CPoint* pStart, CPoint* pEnds);

protected:
    BOOL DrawFigure(CDC* pDC, int x1, int y1, int x2, int y2, const CRect& rcArea, COLORREF clr, BOOL bXor) override;
    BOOL HitTestFigure(CToolPaneBase* pHost, CToolRecord* pRec, CPoint pt, int x1, int y1, int x2, int y2,
        const CRect& rcArea) override;
};
