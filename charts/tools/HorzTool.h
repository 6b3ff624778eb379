// Tool 3, the horizontal line: one anchor's value across its sub-chart, with
// the value written at its right end.
#pragma once

#include "charts/tools/OnePointTool.h"

class CHorzTool : public COnePointTool {
public:
    int GetToolID() override { return 3; }
    void DrawRecord(CWnd* pHost, CDC* pDC, CToolRecord* pRec, CRgn* pClip) override;
    BOOL HitTestRecord(CWnd* pHost, CPoint* pPt, CToolRecord* pRec, BOOL bAnyFreq, BOOL bFindFlag) override;
    BOOL IsDuplicate(CWnd* pHost, CToolRecord* pRec) override;
    BOOL DrawShape(CWnd* pHost, CToolRecord* pRec, CDC* pDC, int x1, int y1, int x2, int y2, CRect* pClip,
        BOOL bXor) override;

    // The line, and in copy mode the value label of anchor 0.
    BOOL DrawHorzLine(CWnd* pHost, CToolRecord* pRec, CDC* pDC, int x, int y, const CRect& rc, COLORREF cr,
        BOOL bXor);
    void DrawValueLabel(CWnd* pHost, CDC* pDC, int nSubChart, double dValue, CPoint pt, const CRect& rc, COLORREF cr);

protected:
    BYTE IsWholeChart() const override { return 0; }
};
