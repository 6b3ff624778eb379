// Tool 3, the horizontal line: one anchor's value across its sub-chart, with
// the value written at its right end.
#pragma once

#include "charts/tools/GuidedTool.h"

class CHorzTool : public CGuidedTool {
public:
    int GetToolID() override { return 3; }
    int OnMouseMessage(CWnd* pHost, UINT nMsg, UINT nFlags, int x, int y) override;
    int OnKeyMessage(CWnd* pHost, UINT nMsg, UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void DrawTracking(CWnd* pHost, CDC* pDC, BOOL bErase) override;
    void DrawRecord(CWnd* pHost, CDC* pDC, CToolRecord* pRec, CRgn* pClip) override;
    BOOL HitTestRecord(CWnd* pHost, CPoint* pPt, CToolRecord* pRec, BOOL bAnyFreq, BOOL bFindFlag) override;
    BOOL IsDuplicate(CWnd* pHost, CToolRecord* pRec) override;
    BOOL DrawShape(CWnd* pHost, CToolRecord* pRec, CDC* pDC, int x1, int y1, int x2, int y2, CRect* pClip,
        BOOL bXor) override;

    // The line, and in copy mode the value label of anchor 0.
    BOOL DrawHorzLine(CWnd* pHost, CToolRecord* pRec, CDC* pDC, int x, int y, const CRect& rc, COLORREF cr,
        BOOL bXor);
    void DrawValueLabel(CWnd* pHost, CDC* pDC, int nSubChart, double dValue, CPoint pt, const CRect& rc, COLORREF cr);

private:
    CPoint m_ptAnchor = CPoint(NO_PIXEL, NO_PIXEL);
};
