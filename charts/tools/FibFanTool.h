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

    // The fan's hit region: its rays' ends from the left anchor; for anchors
    // at one height the one level ray to the right edge. 0 for anchors at one x.
    static int BuildFanRegion(int x1, int y1, int x2, int y2, const CRect& rcArea, CPoint* pStart, CPoint* pEnds);

protected:
    BOOL DrawFigure(CDC* pDC, int x1, int y1, int x2, int y2, const CRect& rcArea, COLORREF clr, BOOL bXor) override
    {
        return DrawFanFigure(pDC, x1, y1, x2, y2, rcArea, clr, bXor);
    }
    BOOL HitTestFigure(CToolPaneBase* pHost, CToolRecord* pRec, CPoint pt, int x1, int y1, int x2, int y2,
        const CRect& rcArea) override
    {
        return HitTestFanFigure(pHost, pRec, pt, x1, y1, x2, y2, rcArea);
    }
    BOOL DrawFanFigure(CDC* pDC, int x1, int y1, int x2, int y2, const CRect& rcArea, COLORREF clr, BOOL bXor);
    BOOL HitTestFanFigure(CToolPaneBase* pHost, CToolRecord* pRec, CPoint pt, int x1, int y1, int x2, int y2,
        const CRect& rcArea);
    // The fan lines, none for anchors at one height; how many rays the fan has.
    static int DrawFanLines(CDC* pDC, int x1, int y1, int x2, int y2, const CRect& rcArea);
    void DrawStoredFigure(CToolPaneBase* pHost, CDC* pDC, CToolRecord* pRec, int x1, int y1, int x2, int y2,
        const CRect& rcArea) override;
};
