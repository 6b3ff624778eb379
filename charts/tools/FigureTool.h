// A two-anchor figure placed with the base's two-point placement: the record
// is drawn only while both anchors are shown, hit while one of them is, and
// drawn inverted with the tool's colour (260 + its id) while it is placed.
// The tools give the figure and its hit test.
#pragma once

#include "charts/tools/GuidedTool.h"

class CToolPaneBase;

class CFigureTool : public CGuidedTool {
public:
    int OnMouseMessage(CWnd* pHost, UINT nMsg, UINT nFlags, int x, int y) override;
    int OnKeyMessage(CWnd* pHost, UINT nMsg, UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void DrawTracking(CWnd* pHost, CDC* pDC, BOOL bErase) override;
    void DrawRecord(CWnd* pHost, CDC* pDC, CToolRecord* pRec, CRgn* pClip) override;
    BOOL HitTestRecord(CWnd* pHost, CPoint* pPt, CToolRecord* pRec, BOOL bAnyFreq, BOOL bFindFlag) override;
    BOOL AreAnchorsVisible(CWnd* pHost, BOOL bFirstOnly) override;
    BOOL DrawShape(CWnd* pHost, CToolRecord* pRec, CDC* pDC, int x1, int y1, int x2, int y2, CRect* pClip,
        BOOL bXor) override;

    // Rays from the left anchor through the right anchor's column, each a
    // ratio of the anchors' height back towards the left anchor's level, to
    // rcArea's edge; one level ray for anchors at one height, none at one x.
    static int CalcRatioRays(int x1, int y1, int x2, int y2, const CRect& rcArea, const double* pRatios, int nRatios,
        CPoint* pStart, CPoint* pEnds);

    // Within the one-pixel band of the segment from start to any of the ends.
    static BOOL IsOnRays(CPoint pt, CPoint start, const CPoint* pEnds, int nEnds);

protected:
    // The dotted segment between the anchors that the Fibonacci figures show.
    static void DrawDottedSegment(CDC* pDC, int x1, int y1, int x2, int y2, COLORREF clr, BOOL bXor);
    // In the DC's pen, clipped to rcArea; FALSE when nothing was drawn.
    virtual BOOL DrawFigure(CDC* pDC, int x1, int y1, int x2, int y2, const CRect& rcArea, COLORREF clr, BOOL bXor) = 0;
    // The point is known to lie in rcArea.
    virtual BOOL HitTestFigure(CToolPaneBase* pHost, CToolRecord* pRec, CPoint pt, int x1, int y1, int x2, int y2,
        const CRect& rcArea) = 0;
    // A stored record in copy mode: the figure in the record's pen.
    virtual void DrawStoredFigure(CToolPaneBase* pHost, CDC* pDC, CToolRecord* pRec, int x1, int y1, int x2, int y2,
        const CRect& rcArea);

private:
    CPoint m_ptStart = CPoint(NO_PIXEL, NO_PIXEL);
    CPoint m_ptEnd = CPoint(NO_PIXEL, NO_PIXEL);
};
