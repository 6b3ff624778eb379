// Tool 13, the data inspector: a cross line over the whole chart at the
// inspected point. The chart moves the point itself (to the newest tick, or
// holding the line's pixel while it scrolls); the line is drawn inverted, so
// drawing it again at the same pixel takes it away.
#pragma once

#include "charts/tools/BaseTool.h"

class CToolPaneBase;

class CInspectorTool : public CBaseTool {
public:
    CInspectorTool();

    UINT GetToolStyle() override { return 0x3007; }
    int GetToolID() override { return 13; }
    BOOL Init() override;
    // The charts move the line themselves; relayed input is theirs.
    int OnMouseMessage(CWnd*, UINT, UINT, int, int) override { return TOOL_NOTHANDLED; }
    int OnKeyMessage(CWnd*, UINT, UINT, UINT, UINT) override { return TOOL_NOTHANDLED; }
    BOOL OnSetCursor(CWnd*, UINT, UINT) override { return FALSE; }
    void OnCancelMode(CWnd* pHost) override;
    void DrawTracking(CWnd* pHost, CDC* pDC, BOOL bErase) override;
    void Activate(BOOL bActive) override;
    void AttachWnd(CWnd* pHost, BOOL bAttach) override;
    BOOL IsToolWnd(CWnd* pWnd) override;
    int GetSubChart(CWnd* pHost) override;
    void Reposition(CWnd* pHost, BOOL bMove, double dValue, int nDate, int nIndex) override;
    void FinishOperation(CWnd* pHost, BOOL bMove) override;
    void EndDrag() override { m_bDrawn = FALSE; }
    virtual void HideInspector();

    // The pixel the line is drawn at; x -32767 while none is.
    CPoint GetCrossLinePoint() const { return m_ptCrossLine; }
    int GetInspectedDate() const { return m_nDate; }
    int GetInspectedIndex() const { return m_nIndex; }
    double GetInspectedValue() const { return m_dValue; }

    // Both lines across the host's chart at pt; FALSE outside it.
    static BOOL DrawCrossLine(CToolPaneBase* pHost, CDC* pDC, CPoint pt);

private:
    CToolPaneBase* GetHost(CWnd* pWnd) const;
    CWnd* GetInspectWnd() const;
    void SetInspectWnd(CWnd* pWnd) { m_hInspectWnd = pWnd != NULL ? pWnd->GetSafeHwnd() : NULL; }
    BOOL IsAttached(CWnd* pWnd);
    // The inspected point's pixel; FALSE when it is not shown.
    BOOL MapInspected(CToolPaneBase* pHost, CPoint* pPoint);
    void EraseLine(CToolPaneBase* pHost, CDC* pDC);
    void DrawLineAtInspected(CToolPaneBase* pHost, CDC* pDC);

    // The window inspected in, by handle: it may go before the tool hears.
    HWND m_hInspectWnd = NULL;
    int m_nDate = -1;
    int m_nIndex = 0;
    double m_dValue = 0;
    // The line is on the screen at m_ptCrossLine.
    BOOL m_bDrawn = FALSE;
    BOOL m_bRedrawPending = FALSE;
    CPoint m_ptParked;
    CPoint m_ptCrossLine;
};
