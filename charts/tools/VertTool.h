// Tool 2, the vertical line: one anchor's bar, drawn through every sub-chart.
#pragma once

#include "charts/tools/OnePointTool.h"

class CVertTool : public COnePointTool {
public:
    int GetToolID() override { return 2; }
    void DrawRecord(CWnd* pHost, CDC* pDC, CToolRecord* pRec, CRgn* pClip) override;
    BOOL HitTestRecord(CWnd* pHost, CPoint* pPt, CToolRecord* pRec, BOOL bAnyFreq, BOOL bFindFlag) override;
    BOOL DrawShape(CWnd* pHost, CToolRecord* pRec, CDC* pDC, int x1, int y1, int x2, int y2, CRect* pClip,
        BOOL bXor) override;

    static BOOL DrawVertLine(CDC* pDC, int x, int y, const CRect& rc, BOOL bXor);

protected:
    BYTE IsWholeChart() const override { return 1; }
};
