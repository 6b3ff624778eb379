// Tool 17, a filled rectangle spanned by two anchors: its fill is the chart
// background unless the record gives one, and a line in the background's
// colour takes the tool's own. While placed it shows its outline inverted.
#pragma once

#include "charts/tools/FigureTool.h"

class CRectTool : public CFigureTool {
public:
    int GetToolID() override { return 17; }
    BOOL AreAnchorsVisible(CWnd* pHost, BOOL bFirstOnly) override { return TRUE; }

protected:
    BOOL DrawFigure(CDC* pDC, int x1, int y1, int x2, int y2, const CRect& rcArea, COLORREF clr, BOOL bXor) override
    {
        return DrawRectFigure(pDC, x1, y1, x2, y2, rcArea, clr, bXor);
    }
    BOOL HitTestFigure(CToolPaneBase* pHost, CToolRecord* pRec, CPoint pt, int x1, int y1, int x2, int y2,
        const CRect& rcArea) override
    {
        return HitTestRect(pHost, pRec, pt, x1, y1, x2, y2, rcArea);
    }
    BOOL DrawRectFigure(CDC* pDC, int x1, int y1, int x2, int y2, const CRect& rcArea, COLORREF clr, BOOL bXor);
    BOOL HitTestRect(CToolPaneBase* pHost, CToolRecord* pRec, CPoint pt, int x1, int y1, int x2, int y2,
        const CRect& rcArea);
    void DrawStoredFigure(CToolPaneBase* pHost, CDC* pDC, CToolRecord* pRec, int x1, int y1, int x2, int y2,
        const CRect& rcArea) override;

    // Whether the two corners span a figure at all.
    virtual BOOL SpansFigure(int x1, int y1, int x2, int y2) { return x1 != x2 && y1 != y2; }
    virtual int GetLineColorIndex() { return 280; }
    // The filled figure in the DC's pen and brush.
    virtual void FillFigure(CDC* pDC, const CRect& rc) { pDC->Rectangle(&rc); }
    virtual BOOL MakeFigureRegion(CRgn* pRgn, const CRect& rc) { return pRgn->CreateRectRgnIndirect(&rc); }
};
