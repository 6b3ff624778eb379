// What every real drawing tool shares: mapping mouse positions to chart
// points through the host, the crosshair and value guides, cursor and snap
// keys, the cursor, cancellation, the placement of one- and two-point tools
// by mouse and keyboard, and the geometry their figures are drawn with.
#pragma once

#include "charts/tools/Tool.h"

class CToolArea;
class CToolPaneBase;

class CBaseTool : public CTool {
public:
    CBaseTool();

    UINT GetToolStyle() override { return 0x3417; }
    BOOL Init() override;
    int OnMouseMessage(CWnd* pHost, UINT nMsg, UINT nFlags, int x, int y) override;
    int OnKeyMessage(CWnd* pHost, UINT nMsg, UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnCancelMode(CWnd* pHost) override;
    BOOL OnSetCursor(CWnd* pHost, UINT nHitTest, UINT nMsg) override;
    void DrawTracking(CWnd* pHost, CDC* pDC, BOOL bErase) override;
    void Activate(BOOL bActive) override;
    void AttachWnd(CWnd* pHost, BOOL bAttach) override;
    BOOL Refresh() override;
    void FinishOperation(CWnd* pHost, BOOL bMove) override;
    void SetRecord(CWnd* pHost, CToolRecord* pRec) override;

    // The colour of the host main window's colour set.
    virtual COLORREF GetColor(CWnd* pHost, int nColorID);
    // TRUE when the pane already holds an equivalent record.
    virtual BOOL IsDuplicate(CWnd* pHost, CToolRecord* pRec) { return FALSE; }
    // FALSE for a finished placement that makes no figure worth keeping.
    virtual BOOL IsStorable(CToolRecord* pRec) { return TRUE; }
    // The tool's figure between two pixels inside pClip, inverted when bXor.
    virtual BOOL DrawShape(CWnd* pHost, CToolRecord* pRec, CDC* pDC, int x1, int y1, int x2, int y2, CRect* pClip,
        BOOL bXor)
    {
        return TRUE;
    }

    void ResetSnap();
    void SetSnapped() { m_bSnapped = 1; }
    BOOL IsSnapped() const { return m_bSnapped; }
    void SetSnappedPoint(CPoint pt) { m_ptSnapped = pt; }
    CPoint GetSnappedPoint() const { return m_ptSnapped; }

    // The chart point under a client pixel, moved by cursor keys and snapped
    // by snap keys; *pPt becomes the result's pixel.
    BOOL MapPoint(CWnd* pHost, CPoint* pPt, CToolPoint* pOut, int* pOutside, UINT nMsg, UINT nChar, UINT nRepCnt,
        BOOL bNoCache);
    // Follows the mouse: guides, status bar, and the point into pAnchor.
    BOOL TrackPoint(int x, int y, CPoint* pOut, CToolAnchor* pAnchor, BOOL bFromAnchor, BOOL bFinal, BOOL bEnd);
    BOOL ShowsGuides(CWnd* pHost);
    // The inspector in a window that takes cross lines, on a page that shows them.
    BOOL IsCrossLineMode(CWnd* pHost);
    void DrawGuides(CDC* pDC, CRect rcChart, int x, int y, CWnd* pHost, CToolRecord* pRec, CToolAnchor* pAnchor,
        BOOL bErase);
    BOOL DrawGuidesAt(CWnd* pHost, CDC* pDC, CPoint* pPt);
    void ShowValueLabel(CWnd* pHost, CToolRecord* pRec, CToolAnchor* pAnchor, BOOL bErase);
    BOOL ShowStatusValue(CWnd* pHost, CToolPoint tp);
    // The pixel of a stored anchor; *pInRange whether its bar is shown.
    BOOL MapRecordPoint(CWnd* pHost, CToolRecord* pRec, CToolAnchor* pAnchor, CPoint* pOut, int* pInRange,
        BOOL bTracking);
    // Kind 1 high, 2 low, 3 close.
    static BOOL IsSnapKey(int nKind, UINT nMsg, UINT nChar, BOOL bNeedCtrl);
    BOOL MovesBothAnchors(CWnd* pHost, UINT nMsg, UINT nChar);
    int PlaceOnePoint(CWnd* pHost, UINT nMsg, UINT nFlags, int x, int y, CPoint* pP, CBaseTool* pDrawer,
        BYTE bWholeChart);
    int KeyOnePoint(CWnd* pHost, UINT nMsg, UINT nChar, UINT nRepCnt, UINT nFlags, CPoint* pP, CBaseTool* pDrawer,
        BYTE bWholeChart);
    int PlaceTwoPoints(CWnd* pHost, UINT nMsg, UINT nFlags, int x, int y, CPoint* pP1, CPoint* pP2,
        CBaseTool* pDrawer);
    int KeyTwoPoints(CWnd* pHost, UINT nMsg, UINT nChar, UINT nRepCnt, UINT nFlags, CPoint* pP1, CPoint* pP2,
        CBaseTool* pDrawer);
    // A copy with the tool kind's default colours goes into the pane's list.
    BOOL AddRecordToPane(CWnd* pHost, CToolRecord* pRec);
    BOOL RedrawRecord(CWnd* pHost, CToolRecord* pRec, CRect* pArea, BOOL bFullWidth);

    static void DrawToolLine(CDC* pDC, int x1, int y1, int x2, int y2, BOOL bXor, CRgn* pClip);
    // Where the line through (*px2, *py2) with direction (dx, dy) leaves the rectangle.
    static void ClipLineToRect(int* px1, int* py1, int* px2, int* py2, int dx, int dy, int left, int top, int right,
        int bottom);
    static BOOL DrawRay(CDC* pDC, int dx, int dy, int x, int y, CRect rc);
    // The area of the record's sub-chart; FALSE when the host has none.
    static BOOL FindRecordArea(CToolPaneBase* pHost, const CToolRecord* pRec, BOOL bFindFlag, CToolArea* pArea);
    // The one-pixel band around a segment into an empty region; its ends
    // depend on the order of the points.
    static BOOL MakeLineBand(CDC* pDC, int x1, int y1, int x2, int y2, CRgn* pRgn);
    // Within 2 pixels of the line through (x0, y0) with direction (dx, dy).
    static BOOL IsNearLine(int dx, int dy, int x0, int y0, int px, int py);
    // a * b / c rounded half away from zero; -1 for c 0.
    static int MulDiv(int a, int b, int c);

protected:
    static CToolPaneBase* AsHost(CWnd* pWnd);
    // The mouse cursor in the window's client coordinates.
    static CPoint CursorIn(CWnd* pWnd);
    // The status bar's idle text again.
    void ShowIdleStatus(CWnd* pHost);
    // nToolID, sub-chart name, frequency and whole-chart flag of m_rec.
    void StampRecord(CToolPaneBase* pHost, int nFrequency, BYTE bWholeChart);
    int AreaFrequency(CToolPaneBase* pHost);
    void StoreRecord(CToolPaneBase* pHost, CBaseTool* pDrawer, CPoint p1, CPoint p2, BYTE bWholeChart);

    int m_bSnapped = 0;
    CPoint m_ptSnapped = CPoint(NO_PIXEL, NO_PIXEL);
};
