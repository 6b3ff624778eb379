// Kind 8 of the tick pane's sub-windows: the mini K-line chart of the pane's
// symbol at a frequency of its own (the settings' "FreqType"), bars with
// their averages over the volume, the price labels, the time axis and the
// frequency button with its menu. It keeps its bars current from the feed,
// the pane's drawing tools work on it, and while a tool tracks the cursor
// the point's price and time float beside the axes. The chart object holds
// the bars and draws them; the window owns which bars show and where.
#pragma once

#include "charts/MiniKChart.h"
#include "charts/ToolPoint.h"
#include "panes/tick/TickChildWnd.h"

#include <memory>

class CTAObj;

#define TICK_KIND_TICKKWND 8

class CTickKWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickKWnd)
public:
    CTickKWnd();
    ~CTickKWnd() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void DrawContent(CDC* pDC) override;
    void OnSymbolChange() override;
    void OnZNDataNotify(int nKind, void* pData, BOOL bForSymbol) override;
    void OnChangeFontSize() override;
    void OnWindowStatus(BOOL bShown) override;
    void OnRefresh() override;
    BOOL IsCursorInWindow() override;
    void Print(CDC* pDC, int nScale) override;
    BOOL IsClickable() override { return TRUE; }
    void EnableDrawTool(BOOL bOn) override;

    // The notice in place of the chart while it is not available; FALSE
    // when it is and nothing was drawn.
    virtual BOOL DrawUnavailableNotice(CDC* pDC, CRect rcClient);
    // FALSE for an end-of-day-only exchange at a tick or minute frequency.
    virtual BOOL IsChartAvailable();

    // The drawing tools' side (TickKWndTools.cpp).
    int GetWndType() override;
    BOOL GetChartRect(CRect* pRect, int nIndex) override;
    int GetSubChartCount() override { return 2; }
    BOOL GetSubChartName(int nSubChart, CString* pName) override;
    int FindSubChart(LPCSTR pszName, BOOL bFlag) override;
    void NormalizeSubChartName(CString* pName) override;
    int HitTestSubChart(CPoint point) override;
    int HitTestSubChart(const POINT* pPt, CToolArea* pArea, BOOL bYOnly) override;
    BOOL GetSubChartScale(int nSubChart, CToolArea* pArea) override;
    BOOL PixelToToolPoint(int nSubChart, const POINT* pPoint, CToolPoint* pTool) override;
    BOOL FormatValue(int nSubChart, double dValue, CString* pText) override;
    BOOL ToolPointToPixel(int nSubChart, const CToolPoint* pTool, POINT* pPoint) override;
    // The pixel with the bar held to the loaded bars; *pInRange tells
    // whether the point's own bar is shown.
    BOOL ToolPointToPixelEx(int nSubChart, CPoint* pOut, CToolPoint* pPt, BOOL bTracking, int* pInRange) override;
    // The loaded bar of a stored date and time key; FALSE before the first
    // loaded bar or after the last.
    BOOL FindToolPoint(int nSubChart, int nDate, int nIndex, double dValue, CToolPoint* pTool, BOOL* pExact) override;
    // A key move by bars and pixels; the tool follows new bars when it ends on the newest.
    BOOL MoveToolPoint(int nSubChart, CToolPoint* pIn, CToolPoint* pOut, int dx, int dy, int* pNewSubChart,
        BOOL* pAtTop, BOOL* pAtBottom) override;
    // The bar's rows of a tool point, for the inspector.
    int GetInspectorRows(int nSubChart, CToolPoint* pPt, CInspectItem* pRows) override;
    // A bar of the point's date and time is among the loaded ones.
    BOOL RefreshInspectorRows(CToolPoint* pPt, int nFreq, int nSubChart) override;
    void FormatTimeLabel(int nSubChart, CToolPoint* pPt, CString* pText) override;
    BOOL SelectTool(int nToolID) override;
    // The tool's cursor: the two labels follow it.
    void ShowValueMark(double dValue, int nSubChart, CToolPoint pt, COLORREF clr, BOOL bShow) override;
    // The tool's point follows new bars exactly when it is on the newest.
    void SetInspectorPoint(int nSubChart, int nFrequency, int nDate, int nIndex, double dValue) override;
    CFont* GetToolFont() override;
    void InvalidateTools(int nSubChart, LPCSTR pszName) override { Invalidate(FALSE); }
    // The loaded bar of that date and time key is the newest.
    BOOL IsToolAtLastBar(int nDate, int nTimeKey);
    BOOL IsToolReady() { return IsChartAvailable(); }

    CTAObj* GetChart() const { return m_pChart.get(); }
    const CMiniKChart& GetMini() const { return m_mini; }
    CMiniKChart& GetMini() { return m_mini; }
    // The frequency shown: the settings', the plain kind of an adjusted one
    // without adjusted data, and days for a tick frequency of an exchange-7
    // warrant the user has no real-time right to.
    int GetFrequency(CStockKey* pKey, CTickModeData* pData);
    // The settings' kind 2 chart: reload, redraw.
    BOOL ReloadChart(CStockKey* pKey, int nFreq);
    // Of the pane's symbol and, for kinds 4 to 6, naming the chart's list.
    BOOL IsNotifyForChart(int nKind, const char* pData);
    // Marks the pane for redrawing while the page defers paints.
    void SetPaneDirty(BOOL bDirty) { SetOwnerPaneDirty(bDirty); }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {}
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnFreqMenu();
    afx_msg void OnFreqCommand(UINT nID);
    afx_msg void OnUpdateFreqCommand(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

    // The paint: bars, volume, axes and tools, or with bNotice the notice
    // while the chart is not available.
    void DrawChart(CDC* pDC, BOOL bNotice);
    // The frequency of command nID goes into the settings and the chart
    // reloads, the tool released meanwhile and on the newest bar after;
    // FALSE when it is the settings' frequency, or with bAgainstShown the
    // one shown. bRequestTicks asks the feed for that frequency's ticks.
    BOOL SwitchFrequency(UINT nID, BOOL bAgainstShown, BOOL bRequestTicks);
    // The layout of a client rectangle: areas, axes, button.
    void CalcLayout(CRect rcClient);
    // The redraw after a reload: the pane marked while paints wait, else the window.
    void RedrawAfterReload();
    // After a reload the current tool moves to the newest bar; with
    // bAnchored only while its point follows new bars.
    void ReanchorTool(BOOL bAnchored);
    void UpdateCursorLabels(CStockKey* pKey, CTickModeData* pData);

private:
    // The new bars of a kind 4 or 5 record, and the part of the window they change.
    void UpdateIncremental(CStockKey* pKey, int nFreq);

    std::unique_ptr<CTAObj> m_pChart;
    CMiniKChart m_mini;
    CSize m_lastSize;
    struct CCursor {
        int nSubChart = 0;
        CToolPoint point;
        BOOL bShow = FALSE;
    };
    CCursor m_cursor;
};
