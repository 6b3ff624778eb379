// The three-line-break chart (chart type 6): the K-line chart window over
// line-break blocks. Its slots are blocks, not periods; it loads source bars
// 200 more at a time until three screens of blocks stand or the history
// ends, and again when the user scrolls near the oldest block. One area
// only, the main chart; no sub-charts and no news.
#pragma once

#include "charts/TAChartWnd.h"

#include <vector>

class CTATLBObj;

class CTLBChartWnd : public CTAChartWnd {
    DECLARE_DYNCREATE(CTLBChartWnd)
public:
    // Source bars one load adds.
    static constexpr int HISTORY_STEP = 200;
    // A scroll that brings the first visible block this near the oldest loads more.
    static constexpr int HISTORY_EDGE = 18;

    CTLBChartWnd();

    // Load and history.
    BOOL LoadChartData(CStockKey* pKey, int nFreq, BOOL bRefresh) override;
    BOOL LoadSourceBars(CStockKey* pKey, CKChartModeData* pData, int nFreq);
    BOOL EnsureBlocks(CStockKey* pKey, CKChartModeData* pData, int nFreq);
    BOOL LoadMoreHistory(CStockKey* pKey, CKChartModeData* pData, int nFreq);
    BOOL RememberRequest(int nCount);
    void ResetHistory();
    static int CalcReserveBars(int nFreq, int nVisible);
    // All requested source bars: the newest as many as the capacity, the rest history.
    void CalcLoadRange(int nVisible, int nFirst, int nLast, int nLookBack, int nBlocks, int* pCount,
                       int* pHistory) const;
    BOOL IsHistoryFixed() const { return m_bHistoryFixed; }
    int GetRequestBars() const { return m_nRequestBars; }
    const std::vector<int>& GetRequestHistory() const { return m_arrRequestHistory; }
    CTATLBObj* GetTLBObj() const { return m_pTLBObj; }

    // Layout: slots never shrink to the blocks; one area.
    void CalcAreaRects(CRect rcChart, CRect* pAreas, CRect* pNews, BOOL bForce) override;
    BOOL ScrollBarWindow(int nDelta) override;
    void OnChangeFontSize() override;
    // A new reversal count holds for every frequency; the blocks are built again.
    void ApplyModeData(CKChartModeData* pOld, CKChartModeData* pNew, BOOL bChanged) override;

    // Input: zoom keeps the history and the right edge.
    void OnZoomCommand(UINT nID) override;
    // Numpad plus and minus widen and narrow the blocks.
    BOOL OnHotKey(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    // Also the characters numpad plus and minus type.
    BOOL WantKeyMessage(MSG* pMsg) override;

    // Live.
    void OnZNSDataNotify(WPARAM nKind, LPARAM lParam, LRESULT nKeyResult) override;
    void DoUpdateTick() override { UpdateTickBlocks(); }
    void UpdateTickBlocks();
    // The news date of the last visible block, kept for the chart's date
    // cursor; there is no news panel to tell.
    void UpdateNewsDate(CStockKey* pKey, CKChartModeData* pData, BOOL bForce);
    int GetNewsDate() const { return m_nNewsDate; }

    // Paint.
    void Print(CDC* pDC, int nScale) override;

    // Tools: the main chart's area is named "5".
    int GetWndType() override;
    BOOL GetSubChartName(int nIndex, CString* pName) override;
    using CTAChartWnd::FindSubChart;
    // "5" the main chart, every other name no area.
    int FindSubChart(LPCSTR pszName, BOOL) override;
    void NormalizeSubChartName(CString* pName) override {}
    // The inspector's rows of the line at pAt, else of the inspector's line or
    // the newest: its end date, prices, volume, change from the line before
    // and state. FALSE without a line there.
    BOOL GetToolInspectValues(const CToolPoint* pAt, CInspectLines& groups);
    BOOL CollectBarRows(const CToolPoint* pAt, CInspectLines& groups) override
    {
        return GetToolInspectValues(pAt, groups);
    }

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

    BOOL HasNewsPanel() const override { return FALSE; }
    BOOL WritesElapsedTimes() const override { return FALSE; }
    int InstantDataUpdate(CStockKey* pKey, BOOL bFlag) override;
    BOOL LoadBars(CStockKey* pKey, int nVisible, int nCount, int nLookBack, int nMoved, BOOL bNewest) override;
    int GetLoadedBarCount() const override;
    BOOL ResetChartObject(CStockKey* pKey, int nVisible, BOOL bRefresh) override;
    BOOL UpdateBars(CStockKey* pKey, int nNew, int nVisible, int nCount, int nLookBack) override;
    BOOL CalcCurrentTA(int nFirst, int nLast) override;
    BOOL CalcCurrentTAInstant(int nFirst, int nLast, int nCount) override;
    void RefitAfterSize(CStockKey* pKey, CKChartModeData* pData, int cx) override;
    void DrawMainArea(CDC* pDC, CStockKey* pKey, CKChartModeData* pData, const CRect& rcStrip, const CRect& rcClient,
                      COLORREF crFrame, CFont* pDigit) override;

private:
    // The slots the blocks and the reserve take, at least the capacity.
    int SlotsFor(int nBlocks) const { return std::max(m_nVisibleBars, nBlocks + m_nReserveBars); }
    // The window shows the last slots; the chart object its blocks from the first one.
    void ShowNewest();
    BOOL ShowWindowBlocks();
    // 51 for a minute chart's tick lists, 1 for the others.
    int PeriodType();
    void RepaintUnlessBusy(BOOL bNow);
    // A reload that keeps in view the block at the old right edge.
    void ReloadKeepingRightEdge();
    // The current tool, working here, moves to the newest block and is
    // anchored; a tool holding the mouse lets it go when the right edge left
    // nEdge, and starts over.
    void ReattachCurrentTool(int nEdge);
    // The main chart's area, under regression tools drawn at this frequency:
    // they follow the data.
    void InvalidateToolCharts();

    static constexpr int REGRESSION_TOOL = 11;
    static constexpr int INSPECTOR_TOOL = 13;

    CTATLBObj* m_pTLBObj;
    BOOL m_bHistoryFixed = FALSE;
    int m_nRequestBars = 0;
    std::vector<int> m_arrRequestHistory;
};
