// Tool 4, an equidistant channel: the user drags the base line, then clicks
// where the first parallel runs; the channel is every line parallel to the
// base at a whole multiple of that distance, across the whole sub-chart.
// Anchors 0 and 1 are the base line's ends, anchor 2 the offset point.
#pragma once

#include "charts/tools/GuidedTool.h"

#include <vector>

class CParallelTool : public CGuidedTool {
public:
    int GetToolID() override { return 4; }
    int OnMouseMessage(CWnd* pHost, UINT nMsg, UINT nFlags, int x, int y) override;
    int OnKeyMessage(CWnd* pHost, UINT nMsg, UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnCancelMode(CWnd* pHost) override;
    void DrawTracking(CWnd* pHost, CDC* pDC, BOOL bErase) override;
    void DrawRecord(CWnd* pHost, CDC* pDC, CToolRecord* pRec, CRgn* pClip) override;
    BOOL HitTestRecord(CWnd* pHost, CPoint* pPt, CToolRecord* pRec, BOOL bAnyFreq, BOOL bFindFlag) override;
    BOOL AreAnchorsVisible(CWnd* pHost, BOOL bFirstOnly) override;

    // The horizontal and vertical distance of the offset point from the base
    // line into *pOffset; FALSE within 2 pixels of it (across the line's run).
    static BOOL CalcChannelOffset(CPoint start, CPoint end, CPoint offset, const CRect& rcArea, CPoint* pOffset);
    // A point of every line of the family that crosses rcArea.
    static void CalcChannelPoints(CPoint start, CPoint end, CPoint offset, const CRect& rcArea,
        std::vector<CPoint>* pPoints);
    static BOOL DrawChannelLines(CDC* pDC, CPoint start, CPoint end, CPoint offset, const CRect& rcArea);
    static BOOL HitChannelLines(CPoint pt, CPoint start, CPoint end, CPoint offset, const CRect& rcArea);

private:
    int Begin(CToolPaneBase* pHost, int x, int y);
    int EndBaseLine(CToolPaneBase* pHost, int x, int y);
    int Finish(CToolPaneBase* pHost, int x, int y);
    void DrawBand(CToolPaneBase* pHost, CDC* pDC);
    void DrawBaseLine(CToolPaneBase* pHost, CDC* pDC);
    void HideMark(CToolPaneBase* pHost);

    CPoint m_ptStart = CPoint(NO_PIXEL, NO_PIXEL);
    CPoint m_ptEnd = CPoint(NO_PIXEL, NO_PIXEL);
    CPoint m_ptOffset = CPoint(NO_PIXEL, NO_PIXEL);
    BOOL m_bSecond = FALSE;
};
