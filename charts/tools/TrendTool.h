// Tool 1, the trend line: a straight line through two anchors, drawn across
// the whole sub-chart area, not only between them.
#pragma once

#include "charts/tools/GuidedTool.h"

class CTrendTool : public CGuidedTool {
public:
    int GetToolID() override { return 1; }
    int OnMouseMessage(CWnd* pHost, UINT nMsg, UINT nFlags, int x, int y) override;
    int OnKeyMessage(CWnd* pHost, UINT nMsg, UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void DrawTracking(CWnd* pHost, CDC* pDC, BOOL bErase) override;
    void DrawRecord(CWnd* pHost, CDC* pDC, CToolRecord* pRec, CRgn* pClip) override;
    BOOL HitTestRecord(CWnd* pHost, CPoint* pPt, CToolRecord* pRec, BOOL bAnyFreq, BOOL bFindFlag) override;
    BOOL AreAnchorsVisible(CWnd* pHost, BOOL bFirstOnly) override;
    BOOL DrawShape(CWnd* pHost, CToolRecord* pRec, CDC* pDC, int x1, int y1, int x2, int y2, CRect* pClip,
        BOOL bXor) override;

    // The infinite line through both points, clipped to rcClip.
    static BOOL DrawLine(CDC* pDC, int x0, int y0, int x1, int y1, const CRect& rcClip, BOOL bXor);

private:
    CPoint m_ptStart = CPoint(NO_PIXEL, NO_PIXEL);
    CPoint m_ptEnd = CPoint(NO_PIXEL, NO_PIXEL);
};
