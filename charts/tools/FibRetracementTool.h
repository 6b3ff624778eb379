// Tool 5, Fibonacci retracement: nine level lines across the sub-chart at the
// retracement and extension ratios of the move from the later-dated anchor
// back to the other, each labelled with its price and ratio; the diagonal
// between the anchors shows while it is placed. Anchors of one value make no
// figure and are not stored.
#pragma once

#include "charts/tools/FigureTool.h"

class CFibRetracementTool : public CFigureTool {
public:
    static constexpr int LEVEL_COUNT = 9;
    // Thousandths.
    static const int LEVELS[LEVEL_COUNT];

    int GetToolID() override { return 5; }
    BOOL DrawShape(
        CWnd* pHost, CToolRecord* pRec, CDC* pDC, int x1, int y1, int x2, int y2, CRect* pClip, BOOL bXor) override;
    BOOL IsStorable(CToolRecord* pRec) override;

    // The ratio text of a level: "0", "0.236" ... "4.236".
    static CString FormatRatio(int nThousandths);
    // The pixel rows of the levels of a record, level 0 at the later anchor;
    // FALSE for anchors of one value.
    BOOL CalcLevels(CToolPaneBase* pHost, CToolRecord* pRec, std::vector<int>* pRows, std::vector<double>* pValues);
    BOOL DrawLevels(
        CToolPaneBase* pHost, CToolRecord* pRec, CDC* pDC, const CRect& rcArea, BOOL bXor, COLORREF clr, BOOL bFinal);

protected:
    BOOL DrawFigure(CDC* pDC, int x1, int y1, int x2, int y2, const CRect& rcArea, COLORREF clr, BOOL bXor) override;
    BOOL HitTestFigure(CToolPaneBase* pHost, CToolRecord* pRec, CPoint pt, int x1, int y1, int x2, int y2,
        const CRect& rcArea) override;
    void DrawStoredFigure(CToolPaneBase* pHost, CDC* pDC, CToolRecord* pRec, int x1, int y1, int x2, int y2,
        const CRect& rcArea) override;

private:
    void DrawLevelLabel(CToolPaneBase* pHost, CDC* pDC, const CRect& rcArea, int y, int nLimit, double dValue,
        int nLevel, COLORREF clr);
};
