// Tool 13, the data inspector: a cross line over the whole chart at the
// inspected point, whose rows the main window's floating pane lists. The
// line follows the mouse while the button or Shift is held (always in
// cross-line mode), the cursor keys move it bar by bar, and the chart moves
// it itself (to the newest tick, or holding its pixel while it scrolls). It
// is drawn inverted, so drawing it again at the same pixel takes it away.
#pragma once

#include "charts/tools/BaseTool.h"

class CToolPaneBase;

class CInspectorTool : public CBaseTool {
public:
    // bHostSwitch: whether the host window decides if the floating pane shows.
    explicit CInspectorTool(BYTE bHostSwitch = 1);

    UINT GetToolStyle() override { return 0x3007; }
    int GetToolID() override { return 13; }
    BOOL Init() override;
    int OnMouseMessage(CWnd* pHost, UINT nMsg, UINT nFlags, int x, int y) override;
    int OnKeyMessage(CWnd* pHost, UINT nMsg, UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnCancelMode(CWnd* pHost) override;
    void DrawTracking(CWnd* pHost, CDC* pDC, BOOL bErase) override;
    void OnIdle(CWnd* pHost, CPoint* pPt) override;
    void Activate(BOOL bActive) override;
    void AttachWnd(CWnd* pHost, BOOL bAttach) override;
    BOOL IsToolWnd(CWnd* pWnd) override;
    int GetSubChart(CWnd* pHost) override;
    void Reposition(CWnd* pHost, BOOL bMove, double dValue, int nDate, int nIndex) override;
    void FinishOperation(CWnd* pHost, BOOL bMove) override;
    void RefreshInspector(CWnd* pHost) override;
    void EndDrag() override { m_recInspect.anchors[1].nDate = -1; }
    // The host's rows of the inspected point into the floating pane; FALSE
    // when the point or its sub-chart is not found or no row is filled.
    virtual BOOL UpdateInspector(CWnd* pHost, BOOL bMoveAway, BOOL bShow);
    virtual void HideInspector();

    // The pixel the line is drawn at; x -32767 while none is.
    CPoint GetCrossLinePoint() const { return m_ptCrossLine; }
    int GetInspectedDate() const { return m_recInspect.anchors[0].nDate; }
    int GetInspectedIndex() const { return m_recInspect.anchors[0].nTime; }
    double GetInspectedValue() const { return m_recInspect.anchors[0].dValue; }

    // Both lines across the host's chart at pt; FALSE outside it.
    BOOL DrawCrossLine(CWnd* pHost, CDC* pDC, CPoint pt);

private:
    CWnd* GetInspectWnd() const;
    void SetInspectWnd(CWnd* pWnd) { m_hInspectWnd = pWnd != NULL ? pWnd->GetSafeHwnd() : NULL; }
    BYTE HostSwitch(CWnd* pWnd);
    // The pixel of one of a record's anchors and whether its bar is shown.
    BOOL MapAnchor(CWnd* pHost, CToolRecord* pRec, CToolAnchor* pAnchor, CPoint* pOut, BOOL* pShown);
    // Takes the line away at the previous record's drawn point, or at
    // *pLast, and draws it at the inspected one, which becomes the drawn one.
    BOOL MoveCrossLine(CWnd* pHost, CDC* pDC, CToolRecord* pPrev, const CPoint* pLast = NULL);
    void DrawAtInspected(CToolPaneBase* pHost, CDC* pDC, BOOL bNewShown, CPoint ptNew);
    void ShowMark(CToolPaneBase* pHost, BOOL bShow);
    // The inspected record takes m_rec and the line and rows follow it.
    void Inspect(CToolPaneBase* pHost, CToolRecord* pPrev, int nSubChart);

    CToolRecord m_recInspect;
    // The window inspected in, by handle: it may go before the tool hears.
    HWND m_hInspectWnd = NULL;
    int m_nInspectSubChart = 0;
    BOOL m_bRedrawPending = FALSE;
    CPoint m_ptParked;
    CToolRecord m_recPrev;
    BYTE m_bHostSwitch;
    CPoint m_ptCrossLine;
};
