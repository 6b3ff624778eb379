// Tool 9, Fibonacci time sections: from one anchor bar to the chart's right
// edge, a line over the whole chart at every bar whose count from the anchor
// (the anchor bar being 1) is a Fibonacci number, the even ones labelled at
// the top. A second section from the same bar is not stored.
#pragma once

#include "charts/tools/OnePointTool.h"
#include "outside/muUI/Line.h"

#include <vector>

class CFibSectionTool : public COnePointTool {
public:
    int GetToolID() override { return 9; }
    void DrawRecord(CWnd* pHost, CDC* pDC, CToolRecord* pRec, CRgn* pClip) override;
    BOOL HitTestRecord(CWnd* pHost, CPoint* pPt, CToolRecord* pRec, BOOL bAnyFreq, BOOL bFindFlag) override;
    BOOL DrawShape(CWnd* pHost, CToolRecord* pRec, CDC* pDC, int x1, int y1, int x2, int y2, CRect* pClip,
        BOOL bXor) override;

    // The section lines from the bar under x across rc; FALSE without a
    // positive bar pitch.
    BOOL CalcSectionLines(CWnd* pHost, CDC* pDC, int x, int y, const CRect& rc, std::vector<CLine>* pLines);
    BOOL DrawSections(CWnd* pHost, CToolRecord* pRec, CDC* pDC, int x, int y, const CRect& rc, COLORREF clr,
        BOOL bXor);
    BOOL HitTestSections(CWnd* pHost, CPoint pt, int x, int y, const CRect& rc);

protected:
    BYTE IsWholeChart() const override { return 1; }
};
