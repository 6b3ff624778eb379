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
    void FillFigure(CDC* pDC, const CRect& rc) override { ::Ellipse(pDC->GetSafeHdc(), rc.left, rc.top, rc.right, rc.bottom); }
    BOOL MakeFigureRegion(CRgn* pRgn, const CRect& rc) override
    {
        return pRgn->CreateEllipticRgn(rc.left, rc.top, rc.right, rc.bottom);
    }
};
