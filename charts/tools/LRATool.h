// Tool 11, a linear regression channel over a range of bars of the price
// chart: the least-squares line of the closes and its parallels through the
// most extreme high and low (the closes on a close-line chart), across the
// whole sub-chart, with dotted markers at the range's first and last bar. A
// band over the range shows while it is placed.
#pragma once

#include "charts/tools/FigureTool.h"
#include "outside/muUI/Line.h"

#include <vector>

class CLRATool : public CFigureTool {
public:
    static constexpr int LINE_COUNT = 3;

    int GetToolID() override { return 11; }
    int OnMouseMessage(CWnd* pHost, UINT nMsg, UINT nFlags, int x, int y) override;
    int OnKeyMessage(CWnd* pHost, UINT nMsg, UINT nChar, UINT nRepCnt, UINT nFlags) override;
    BOOL DrawShape(CWnd* pHost, CToolRecord* pRec, CDC* pDC, int x1, int y1, int x2, int y2, CRect* pClip,
        BOOL bXor) override;

    // y = intercept + slope x through the points; FALSE for fewer than two
    // or all at one x.
    static BOOL FitLine(const std::vector<CPoint>& points, double* pIntercept, double* pSlope);
    // The regression line, then the upper and lower parallels, across rcArea.
    static BOOL CalcChannelLines(const std::vector<CPoint>& closes, const std::vector<CPoint>& highs,
        const std::vector<CPoint>& lows, BOOL bByCloses, const CRect& rcArea, CLine* pLines);
    // Both anchors' columns lie in rcArea and one anchor is shown.
    BOOL IsRangeInArea(CToolPaneBase* pHost, CToolRecord* pRec, const CRect& rcArea);

protected:
    BOOL DrawFigure(CDC* pDC, int x1, int y1, int x2, int y2, const CRect& rcArea, COLORREF clr, BOOL bXor) override;
    BOOL HitTestFigure(CToolPaneBase* pHost, CToolRecord* pRec, CPoint pt, int x1, int y1, int x2, int y2,
        const CRect& rcArea) override;
    void DrawStoredFigure(CToolPaneBase* pHost, CDC* pDC, CToolRecord* pRec, int x1, int y1, int x2, int y2,
        const CRect& rcArea) override;

private:
    // The closes, highs and lows of the bars from x1 to x2 as pixels.
    BOOL SampleBars(CToolPaneBase* pHost, CToolRecord* pRec, int x1, int x2, const CRect& rcArea);
    BOOL ComputeChannel(CToolPaneBase* pHost, CToolRecord* pRec, int x1, int x2, const CRect& rcArea, CLine* pLines);
    BOOL DrawChannel(CToolPaneBase* pHost, CToolRecord* pRec, CDC* pDC, int x1, int x2, const CRect& rcArea,
        COLORREF clrMarker);

    std::vector<CPoint> m_closes;
    std::vector<CPoint> m_highs;
    std::vector<CPoint> m_lows;
};
