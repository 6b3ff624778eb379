// A window that can host the chart drawing tools: the tick pane's
// sub-windows and the chart windows, drawn into by the tool manager of their
// main window. The tools ask it through the virtual host block; a host that
// takes no tools keeps the base answers, that it has nothing to offer. Its
// handlers relay mouse and key messages to the current tool and carry out
// the tool's result on the mouse capture.
#pragma once

#include "charts/ToolPoint.h"
#include "platform/mfc.h"

class CPaneItem;
class CToolArea;
class CToolMgr;
struct CInspectItem;
struct CToolAnchor;
struct CToolRecord;

// The active pane changed: lParam the new active pane window.
#define WM_ZUL_ACTIVEPANECHANGE 0x0606
// The stored tools of a key changed: wParam the key text, lParam the sender.
#define WM_ZUL_TOOLLISTCHANGE 0x0607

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
    // nIndex -1 the whole chart, else one area; FALSE without one.
    virtual BOOL GetChartRect(CRect* pRect, int nIndex);
    virtual int GetSubChartCount() { return 0; }
    // The name records store to find the sub-chart again.
    virtual BOOL GetSubChartName(int nSubChart, CString* pName) { return FALSE; }
    virtual int FindSubChart(LPCSTR pszName, BOOL bFlag) { return -1; }
    // The sub-chart a tool takes when its own is not found; -1 for none.
    virtual int GetDefaultSubChart() { return -1; }
    // Puts a name into the form records compare in.
    virtual void NormalizeSubChartName(CString* pName) {}
    // -1: the point lies in no sub-chart.
    virtual int HitTestSubChart(CPoint point);
    // The same with the sub-chart's area; bYOnly: only the height counts.
    virtual int HitTestSubChart(const POINT* pPt, CToolArea* pArea, BOOL bYOnly) { return -1; }
    // The sub-chart's rectangle, data span and frequency; FALSE when it has none.
    virtual BOOL GetSubChartScale(int nSubChart, CToolArea* pArea) { return FALSE; }
    // Between pixels and chart points; FALSE when the window has no such point.
    virtual BOOL PixelToToolPoint(int nSubChart, const POINT* pPoint, CToolPoint* pTool) { return FALSE; }
    virtual BOOL FormatValue(int nSubChart, double dValue, CString* pText) { return FALSE; }
    // With whether the point's bar is in the shown range.
    virtual BOOL ToolPointToPixelEx(int nSubChart, CPoint* pOut, CToolPoint* pPt, BOOL bTracking, int* pInRange)
    {
        return FALSE;
    }
    virtual BOOL ToolPointToPixel(int nSubChart, const CToolPoint* pTool, POINT* pPoint) { return FALSE; }
    // A chart point from a stored date, time and value, and whether it is shown.
    virtual BOOL FindToolPoint(int nSubChart, int nDate, int nIndex, double dValue, CToolPoint* pTool, BOOL* pExact)
    {
        return FALSE;
    }
    // A key move by dx bars and dy pixels; may cross into a neighbouring sub-chart.
    virtual BOOL MoveToolPoint(int nSubChart, CToolPoint* pIn, CToolPoint* pOut, int dx, int dy,
        int* pNewSubChart, BOOL* pAtTop, BOOL* pAtBottom)
    {
        return FALSE;
    }
    virtual BOOL MapOffscreenPoint(int nSubChart, CToolRecord* pRec, CToolAnchor* pAnchor, CPoint* pOut,
        int* pInRange, BOOL bFlag)
    {
        return FALSE;
    }
    virtual BOOL SetAnchorBarIndex(int nSubChart, CToolPoint* pPt, CToolAnchor* pAnchor, int nUnused, BOOL bFlag)
    {
        return FALSE;
    }
    // An anchor moved by as many bars and pixels as lie between two points
    // of the sub-chart; FALSE when either point or the anchor does not map.
    virtual BOOL ShiftAnchor(int nSubChart, CToolAnchor* pIn, CToolAnchor* pOut, CPoint* pFrom, CPoint* pTo,
        int* pState);
    virtual BOOL CompleteShiftedAnchor(CToolAnchor* pAnchor, int nState) { return pAnchor != NULL; }
    // The shifted anchor: in's, with the moved point's date, time, value and bar.
    void StoreShiftedAnchor(int nSubChart, const CToolAnchor& in, CToolPoint* pMoved, CToolAnchor* pOut, int* pState);
    // The status-bar text of a point.
    virtual void FormatTimeLabel(int nSubChart, CToolPoint* pPt, CString* pText) {}
    // The tools of a sub-chart changed.
    virtual void InvalidateTools(int nSubChart, LPCSTR pszName) {}
    // TRUE when this window, in the active pane, takes the tool (-1: the
    // current one); FALSE without a manager or such a tool.
    virtual BOOL SelectTool(int nToolID);
    // The font of tool texts; NULL for none.
    virtual CFont* GetToolFont() { return NULL; }
    // The tools' value label; -1.0 with sub-chart -1 hides it.
    virtual void ShowValueMark(double dValue, int nSubChart, CToolPoint pt, COLORREF clr, BOOL bShow) {}
    // A tool reports one of its points: the window says whether it follows
    // the newest data. A window without data never does.
    virtual void SetInspectorPoint(int nSubChart, int nFrequency, int nDate, int nIndex, double dValue)
    {
        SetToolAnchor(FALSE);
    }
    // A tick pane's chart moved its inspector to a trade: a sub-window brings it into view.
    virtual void SyncToDeal(int nDeal);
    virtual int GetBarPitch() { return 1; }
    // The bar width of the pane's K-line settings, which sizes the arrow
    // marks; 0 without such settings.
    virtual int GetKLineBarWidth() { return 0; }
    virtual BOOL AcceptsCrossLine() { return FALSE; }
    // The inspector's rows of a point into pRows (room for 172); how many.
    virtual int GetInspectorRows(int nSubChart, CToolPoint* pPt, CInspectItem* pRows) { return 0; }
    // The inspector's point is still shown: its rows may be new.
    virtual BOOL RefreshInspectorRows(CToolPoint* pPt, int nFreq, int nSubChart) { return FALSE; }
    // FALSE while the window's pane shows the rows in a panel of its own.
    virtual BOOL ShowFloatingInspector() { return TRUE; }
    // While the inspector is the current tool: the main window's floating
    // pane repaints and, shown, takes this window's rows anew.
    virtual void RefreshInspector();
    // The chart type of the pane's settings at its frequency (0 a close
    // line); -1 without such settings.
    virtual int GetChartType() { return -1; }
    // The pane item that keeps the window's tools.
    virtual CPaneItem* GetPaneItem();
    virtual CWnd* GetOwnerPane();
    virtual void ActivateForTool(BOOL bActive);
    // Leaving drawing-tool mode.
    virtual void OnDrawToolDisabled() {}

    // A tool's window-kind bits all cover the window's kind, and a tool of
    // one family goes only into windows of that family.
    static BOOL AcceptsToolStyle(UINT nStyle, UINT nWndType);
    // The current tool works in this window from now on / no longer.
    void AttachTool();
    void ReleaseTool();
    // This window becomes (or stops being) the one that takes drawing tools.
    void EnableToolWnd(BOOL bAttach);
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
    void SetToolCapturing(BOOL bCapturing) { m_bToolCapturing = bCapturing ? 1 : 0; }
    BOOL IsToolDrawingOff() const { return m_bToolDrawingOff; }
    // Removes every stored tool of the sub-chart that the point hits, and
    // any whose kind no tool answers for; how many went.
    int EraseTools(int nSubChart, CPoint pt);
    // The pane's stored tools changed: its page has something to save.
    void MarkToolsChanged();
    // Tells every window of the main window that the key's tools changed.
    void BroadcastToolKey(LPCSTR pszKey);
    BOOL RelayToolMouseMessage(UINT nMsg, UINT nFlags, int x, int y);
    BOOL RelayMouseMove(UINT nFlags, int x, int y);
    BOOL RelayToolKeyMessage(UINT nMsg, UINT nChar, UINT nRepCnt, UINT nFlags);
    BOOL HandleToolResult(int nResult);

    BOOL IsToolActive() const { return m_bToolActive; }
    // The host's owner pane is the active pane of the main window's active page.
    static BOOL IsInActivePane(CToolPaneBase* pHost);
    // The keyboard focus is on the window, one of its children or one of its parents.
    static BOOL HoldsFocus(CWnd* pWnd);

protected:
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnCancelMode();
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg LRESULT OnActivePaneChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnToolListChange(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    void OnActivePaneChange();

    BOOL m_bToolActive = FALSE;
    BYTE m_bToolCapturing = 0;
    // The tool's point is the newest data's: it follows new data.
    BYTE m_bToolAnchor = 0;
    BYTE m_bToolDrawingOff = 0;
};
