// A tool placed with one click (or Enter) at one anchor, whose tracking
// picture is its line at that anchor with the guides.
#pragma once

#include "charts/tools/GuidedTool.h"

class COnePointTool : public CGuidedTool {
public:
    int OnMouseMessage(CWnd* pHost, UINT nMsg, UINT nFlags, int x, int y) override;
    int OnKeyMessage(CWnd* pHost, UINT nMsg, UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void DrawTracking(CWnd* pHost, CDC* pDC, BOOL bErase) override;
    // A record of this tool on the same bar at the same frequency.
    BOOL IsDuplicate(CWnd* pHost, CToolRecord* pRec) override;

protected:
    // The record is drawn over every sub-chart.
    virtual BYTE IsWholeChart() const = 0;

    CPoint m_ptAnchor = CPoint(NO_PIXEL, NO_PIXEL);
};
