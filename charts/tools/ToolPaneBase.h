// A window that can host the chart drawing tools: the tick pane's
// sub-windows and the chart windows, drawn into by the tool manager of their
// main window. A host that takes no tools keeps these answers.
#pragma once

#include "platform/mfc.h"

class CToolArea;
class CToolMgr;
struct CToolPoint;

class CToolPaneBase : public CWnd {
    DECLARE_DYNCREATE(CToolPaneBase)
public:
    CToolPaneBase() = default;
    ~CToolPaneBase() override = default;

    // The tool manager of the main window that holds this window; NULL
    // outside one.
    CToolMgr* GetToolMgr();
    // 0x1008 marks a tick sub-window; 0 a plain host.
    virtual int GetWndType();
    // -1: the point lies in no sub-chart.
    virtual int HitTestSubChart(CPoint point);
    // A tick pane's chart moved its inspector to a trade: a sub-window brings it into view.
    virtual void SyncToDeal(int nDeal);
    virtual void ActivateForTool(BOOL bActive);
    // TRUE when this window, in the active pane, takes the tool (-1: the
    // current one); FALSE without a manager or such a tool.
    virtual BOOL SelectTool(int nToolID);
    // A tool's window-kind bits all cover the window's kind, and a tool of
    // one family goes only into windows of that family.
    static BOOL AcceptsToolStyle(UINT nStyle, UINT nWndType);
    virtual CWnd* GetOwnerPane();
    // Leaving drawing-tool mode.
    virtual void OnDrawToolDisabled() {}
    // nIndex -1 the whole chart, else one area; FALSE without one.
    virtual BOOL GetChartRect(CRect* pRect, int nIndex);
    virtual int GetSubChartCount() { return 0; }
    // The sub-chart a tool takes when its own is not found; -1 for none.
    virtual int GetDefaultSubChart() { return -1; }
    // The sub-chart's rectangle and data span; FALSE when it has none.
    virtual BOOL GetSubChartScale(int nSubChart, CToolArea* pArea) { return FALSE; }
    // Between pixels and chart points; FALSE when the window has no such point.
    virtual BOOL PointToToolPoint(int nSubChart, const POINT* pPoint, CToolPoint* pTool) { return FALSE; }
    virtual BOOL ToolPointToPoint(int nSubChart, const CToolPoint* pTool, POINT* pPoint) { return FALSE; }
    // A chart point from a stored date, data index and value.
    virtual BOOL MakeToolPoint(int nSubChart, int nDate, int nIndex, double dValue, CToolPoint* pTool, BOOL* pExact)
    {
        return FALSE;
    }
    // A tool reports one of its points: the window says whether it follows
    // the newest data. A window without data never does.
    virtual void UpdateToolAnchor(int nSubChart, int nFrequency, int nDate, int nIndex, double dValue)
    {
        SetToolAnchor(FALSE);
    }

    // The current tool works in this window from now on / no longer.
    void AttachTool();
    void ReleaseTool();
    // The current tool's reference point moves (bMove) to a value of a date
    // and data index, or stays at its pixel; bSecond is the chart's own.
    void RepositionTool(BOOL bMove, BOOL bSecond, double dValue, int nDate, int nIndex);
    void FinishToolOperation(BOOL bMove, BOOL bSecond);
    // After a paint into pDC: the current tool draws itself over it.
    void DrawCurrentTool(CDC* pDC);
    // The sub-chart the current tool works in, or the first one with a
    // scale; -1 without a manager or a sub-chart.
    int GetToolSubChart();
    BOOL SetToolAnchor(BOOL bAnchor);
    BOOL HasToolAnchor() const { return m_bToolAnchor; }
    BOOL IsToolCapturing() const { return m_bToolCapturing; }
    BOOL IsToolDrawingOff() const { return m_bToolDrawingOff; }

    BOOL IsToolActive() const { return m_bToolActive; }
    // The host lies in the active pane of its page.
    static BOOL IsInActivePane(CToolPaneBase* pHost);

protected:
    BOOL m_bToolActive = FALSE;
    BYTE m_bToolCapturing = 0;
    // The tool's point is the newest data's: it follows new data.
    BYTE m_bToolAnchor = 0;
    BYTE m_bToolDrawingOff = 0;
};
