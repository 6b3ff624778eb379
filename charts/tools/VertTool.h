// Tool 2, the vertical line: one anchor's bar, drawn through every sub-chart.
#pragma once

#include "charts/tools/GuidedTool.h"

class CVertTool : public CGuidedTool {
public:
    int GetToolID() override { return 2; }
    int OnMouseMessage(CWnd* pHost, UINT nMsg, UINT nFlags, int x, int y) override;
    int OnKeyMessage(CWnd* pHost, UINT nMsg, UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void DrawTracking(CWnd* pHost, CDC* pDC, BOOL bErase) override;
    void DrawRecord(CWnd* pHost, CDC* pDC, CToolRecord* pRec, CRgn* pClip) override;
    BOOL HitTestRecord(CWnd* pHost, CPoint* pPt, CToolRecord* pRec, BOOL bAnyFreq, BOOL bFindFlag) override;
    BOOL IsDuplicate(CWnd* pHost, CToolRecord* pRec) override;
    BOOL DrawShape(CWnd* pHost, CToolRecord* pRec, CDC* pDC, int x1, int y1, int x2, int y2, CRect* pClip,
        BOOL bXor) override;

    static BOOL DrawVertLine(CDC* pDC, int x, int y, const CRect& rc, BOOL bXor);

private:
    CPoint m_ptAnchor = CPoint(NO_PIXEL, NO_PIXEL);
};
