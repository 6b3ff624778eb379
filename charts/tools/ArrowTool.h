// Tools 15 and 16, a filled arrow pointing up or down, placed with one
// click. Its half-size is the K-line bar width of the host's pane (2 without
// K-line settings) and its colour the colour set's 278 (up) or 279 (down),
// whatever the record says.
#pragma once

#include "charts/tools/BaseTool.h"

class CArrowTool : public CBaseTool {
public:
    static constexpr int ARROW_POINTS = 7;

    explicit CArrowTool(BOOL bUp) : m_bUp(bUp) {}

    UINT GetToolStyle() override { return 0x3006; }
    int GetToolID() override { return m_bUp ? 15 : 16; }
    BOOL Init() override { return TRUE; }
    int OnMouseMessage(CWnd* pHost, UINT nMsg, UINT nFlags, int x, int y) override;
    int OnKeyMessage(CWnd* pHost, UINT nMsg, UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void DrawTracking(CWnd* pHost, CDC* pDC, BOOL bErase) override;
    void DrawRecord(CWnd* pHost, CDC* pDC, CToolRecord* pRec, CRgn* pClip) override;
    BOOL HitTestRecord(CWnd* pHost, CPoint* pPt, CToolRecord* pRec, BOOL bAnyFreq, BOOL bFindFlag) override;
    void EndDrag() override { ::ReleaseCapture(); }
    COLORREF GetColor(CWnd* pHost, int nColorID) override;
    BOOL DrawShape(CWnd* pHost, CToolRecord* pRec, CDC* pDC, int x1, int y1, int x2, int y2, CRect* pClip,
        BOOL bXor) override;

    // The arrow's outline around the anchor pixel, for a half-size a.
    static void BuildArrow(BOOL bUp, CPoint pt, int a, POINT* pPoints);
    // The host's K-line bar width; 2 when it has none.
    static int GetArrowSize(CWnd* pHost);

private:
    BOOL DrawArrow(CWnd* pHost, CDC* pDC, CPoint pt, const CRect& rcArea, BOOL bXor);
    // Whether pt lies in the arrow drawn at the anchor pixel.
    BOOL HitTestArrow(CWnd* pHost, CPoint anchor, CPoint pt) const;

    BOOL m_bUp;
    CPoint m_ptAnchor = CPoint(NO_PIXEL, NO_PIXEL);
};
