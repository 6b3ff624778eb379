// Tool 8, a Fibonacci fan: from the left anchor, lines through the right
// anchor's column at 0.382, 0.5 and 0.618 of the anchors' height difference
// back towards the left anchor's level, out to the sub-chart's edge, and the
// dotted segment between the anchors.
#pragma once

#include "charts/tools/FigureTool.h"

class CFibFanTool : public CFigureTool {
public:
    static constexpr int LINE_COUNT = 3;

    int GetToolID() override { return 8; }

    // The fan lines' ends from the left anchor; for anchors at one height the
    // one level ray to the right edge. 0 for anchors at one x.
    static int CalcFanEnds(int x1, int y1, int x2, int y2, const CRect& rcArea, CPoint* pStart, CPoint* pEnds);

protected:
    BOOL DrawFigure(CDC* pDC, int x1, int y1, int x2, int y2, const CRect& rcArea, COLORREF clr, BOOL bXor) override;
    BOOL HitTestFigure(CToolPaneBase* pHost, CToolRecord* pRec, CPoint pt, int x1, int y1, int x2, int y2,
        const CRect& rcArea) override;
    void DrawStoredFigure(CToolPaneBase* pHost, CDC* pDC, CToolRecord* pRec, int x1, int y1, int x2, int y2,
        const CRect& rcArea) override;
};
