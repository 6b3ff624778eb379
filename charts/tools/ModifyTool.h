// The modify tool, current whenever no drawing tool is chosen; the manager
// holds a second, independent one under id 20. A click selects the placed
// tool under it (the one placed last wins, a handle over the body) and a drag
// moves it whole or by one anchor, edge or corner; Delete removes the
// selection, the right button opens its menu of colour and line style, whose
// commands the chart window runs through the selection's style, and a double
// click on a comment opens its text again.
#pragma once

#include "charts/tools/BaseTool.h"

class CPaneItem;

class CModifyTool : public CBaseTool {
public:
    static constexpr UINT MENU_ID = 25152;

    // What a grab holds: the body, an anchor, or a box's edge or corner.
    enum {
        HIT_NONE = 0,
        HIT_BODY = 1,
        HIT_ANCHOR0 = 2,
        HIT_TOP0 = 3,
        HIT_CORNER10 = 4,
        HIT_SIDE0 = 5,
        HIT_ANCHOR1 = 6,
        HIT_TOP1 = 7,
        HIT_CORNER01 = 8,
        HIT_SIDE1 = 9,
    };

    int GetToolID() override { return 0; }
    BOOL Init() override;
    int OnMouseMessage(CWnd* pHost, UINT nMsg, UINT nFlags, int x, int y) override;
    int OnKeyMessage(CWnd* pHost, UINT nMsg, UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnCancelMode(CWnd* pHost) override;
    BOOL OnSetCursor(CWnd* pHost, UINT nHitTest, UINT nMsg) override { return TRUE; }
    void DrawTracking(CWnd* pHost, CDC* pDC, BOOL bErase) override;
    // The handles of the selection; the record argument is not used.
    void DrawRecord(CWnd* pHost, CDC* pDC, CToolRecord* pRec, CRgn* pClip) override;
    void Activate(BOOL bActive) override;
    void EndDrag() override;
    BOOL DrawShape(CWnd* pHost, CToolRecord* pRec, CDC* pDC, int x1, int y1, int x2, int y2, CRect* pClip,
        BOOL bXor) override;

    // 1 one anchor, 2 two anchors, 3 a box, 0 no handles.
    static int GetHandleKind(int nToolID);
    // The handle kind, a box moving as two anchors.
    static int GetMoveKind(int nToolID);
    // The cursor of a hit code over anchors at p0 and p1.
    static LPCTSTR GetHitCursor(int nCode, int nToolID, CPoint p0, CPoint p1);

    // The position in the pane's list of the tool under the point; -1 for none.
    int FindToolAt(CWnd* pHost, CPoint pt);
    // The handle of the record under the point, as a hit code.
    int HitTestHandles(CWnd* pHost, CToolRecord* pRec, CPoint pt);
    int GetSelection() const { return m_nSelected; }
    int GetHitCode() const { return m_nHit; }
    // FALSE without a pane item or a selection.
    BOOL GetSelectedStyle(CWnd* pHost, CToolLineStyle* pStyle, int* pToolID);
    BOOL SetSelectedStyle(CWnd* pHost, const CToolLineStyle& style);
    // -1 for a tool kind without one.
    COLORREF GetDefaultLineColor(CWnd* pHost, int nToolID);
    COLORREF GetDefaultFillColor(CWnd* pHost, int nToolID);

private:
    CPaneItem* SelectedItem(CWnd* pHost);
    void ClearSelection();
    // m_rec into the pane's list at the selection.
    void StoreSelection(CToolPaneBase* pHost, CPaneItem* pItem);
    BOOL AnchorAt(CToolPaneBase* pHost, CPoint pt, CToolAnchor* pOut);
    void MapAnchorPixels(CToolPaneBase* pHost);
    void DragSelection(CToolPaneBase* pHost, CPoint pt);
    BOOL OffsetRecord(CToolPaneBase* pHost, CPoint ptFrom, CPoint ptTo);
    // The record and its handles inverted at the anchor pixels.
    void DrawDragPicture(CToolPaneBase* pHost, CDC* pDC, CToolRecord* pRec, CPoint p0, CPoint p1, BOOL bShape);
    void DrawHandles(CToolPaneBase* pHost, CDC* pDC, CToolRecord* pRec, CPoint p0, CPoint p1, const CRect& rcClip,
        BOOL bXor);
    int Drop(CToolPaneBase* pHost, int x, int y);

    int m_nSelected = -1;
    CPoint m_ptAnchor0;
    CPoint m_ptAnchor1;
    CPoint m_ptLast;
    int m_nHit = HIT_NONE;
    CToolRecord m_recGrab;
    int m_bFrame = 1;
    // The sub-chart's client rectangle the drag keeps the mouse in.
    CRect m_rcDrag;
};
