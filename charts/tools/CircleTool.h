// Tool 18, a filled ellipse inscribed in the rectangle of two anchors, with
// the rectangle's colour rules; while placed it shows that rectangle inverted.
#pragma once

#include "charts/tools/RectTool.h"

class CCircleTool : public CRectTool {
public:
    int GetToolID() override { return 18; }
    BOOL AreAnchorsVisible(CWnd* pHost, BOOL bFirstOnly) override
    {
        return CFigureTool::AreAnchorsVisible(pHost, bFirstOnly);
    }

protected:
    BOOL SpansFigure(int x1, int y1, int x2, int y2) override { return x1 != x2 || y1 != y2; }
    int GetLineColorIndex() override { return 281; }
    void FillFigure(CDC* pDC, const CRect& rc) override { DrawCircleFigure(pDC, rc); }
    BOOL HitTestFigure(CToolPaneBase* pHost, CToolRecord* pRec, CPoint pt, int x1, int y1, int x2, int y2,
        const CRect& rcArea) override
    {
        return HitTestCircle(pHost, pRec, pt, x1, y1, x2, y2, rcArea);
    }
    void DrawCircleFigure(CDC* pDC, const CRect& rc) { DrawEllipse(pDC, rc); }
    static void DrawEllipse(CDC* pDC, const CRect& rc) { ::Ellipse(pDC->GetSafeHdc(), rc.left, rc.top, rc.right, rc.bottom); }
    // The ellipse's region, as the rectangle's test takes it.
    BOOL HitTestCircle(CToolPaneBase* pHost, CToolRecord* pRec, CPoint pt, int x1, int y1, int x2, int y2,
        const CRect& rcArea)
    {
        return HitTestRect(pHost, pRec, pt, x1, y1, x2, y2, rcArea);
    }
    BOOL MakeFigureRegion(CRgn* pRgn, const CRect& rc) override
    {
        return pRgn->CreateEllipticRgn(rc.left, rc.top, rc.right, rc.bottom);
    }
};
