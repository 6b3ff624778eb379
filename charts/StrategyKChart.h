// The small K-line chart of the option strategy trading view: the index
// "TSE.TW" as bars over a volume sub-chart, with a value axis, a time axis
// and a frequency button. It takes no drawing tools and no input; its
// data, indicators and scales live in its chart object.
#pragma once

#include "base/MemDCCache.h"
#include "charts/MiniKChart.h"
#include "charts/StrategyKChartModeData.h"
#include "charts/TAObj.h"
#include "charts/tools/ToolPaneBase.h"
#include "panes/option/strategy/IStrategyChart.h"

#include <array>

class CStockKey;

class CStrategyKChart : public CToolPaneBase, public IStrategyChart {
    DECLARE_DYNCREATE(CStrategyKChart)
public:
    static constexpr UINT FREQ_BUTTON_ID = CMiniKChart::FREQ_BUTTON_ID;

    CStrategyKChart();
    ~CStrategyKChart() override = default;

    // The stock manager's data notification for symbol; 0.
    LRESULT OnQuoteNotify(UINT nKind, const void* pRecord, LPCTSTR lpszSymbol) override;
    virtual void Refresh(BOOL bRecalc);
    virtual void RefreshTools();
    virtual void Relayout();
    virtual void DrawChart(CDC* pDC);
    // A leg row was clicked; the chart keeps to the index.
    void SetLegSymbol(LPCTSTR) override {}
    // The cursor's value and time beside the axes; bShow FALSE hides them.
    void ShowCursorInfo(double dValue, int nSubChart, const CToolPoint& pt, BOOL bShow);

    int GetWndType() override { return 0x1001; }
    BOOL GetChartRect(CRect* pRect, int nIndex) override;
    BOOL GetSubChartName(int nSubChart, CString* pName) override;
    int FindSubChart(LPCSTR pszName, BOOL bFlag) override;
    void NormalizeSubChartName(CString* pName) override;
    int HitTestSubChart(const POINT* pPt, CToolArea* pArea, BOOL bYOnly) override;
    BOOL GetSubChartScale(int nSubChart, CToolArea* pArea) override;
    BOOL PixelToToolPoint(int nSubChart, const POINT* pPoint, CToolPoint* pTool) override;
    BOOL ToolPointToPixel(int nSubChart, const CToolPoint* pTool, POINT* pPoint) override;
    BOOL FormatValue(int nSubChart, double dValue, CString* pText) override;
    void FormatTimeLabel(int nSubChart, CToolPoint* pPt, CString* pText) override;
    BOOL SelectTool(int) override { return FALSE; }
    void ShowValueMark(double dValue, int nSubChart, CToolPoint pt, COLORREF, BOOL bShow) override
    {
        ShowCursorInfo(dValue, nSubChart, pt, bShow);
    }

    static int SlotsFor(int nWidth) { return CMiniKChart::SlotsFor(nWidth); }
    CStockKey* GetStockKey() const;
    // The frequency drawn: an adjusted one falls back to its plain kind on
    // a key without adjusted data.
    int GetCurrentFreq() const;
    // Recomputes bars, ranges and labels at frequency nFreq; FALSE when the
    // chart object could not load its bars.
    BOOL RecalcChart(int nFreq);

    CStrategyKChartModeData& GetModeData() { return m_modeData; }
    CTAObj& GetChartObject() { return m_chart; }
    int GetFirstIndex() const { return m_mini.GetFirst(); }
    int GetLastIndex() const { return m_mini.GetLast(); }
    int GetVisibleCount() const { return m_mini.GetVisible(); }
    int GetRightMargin() const { return m_mini.GetRightMargin(); }
    int GetBarOffset() const { return m_mini.GetBarOffset(); }
    const CRect& GetChartRectangle() const { return m_mini.GetChartRect(); }
    const CRect& GetSubChartRect(int n) const { return m_mini.GetSubRect(n); }
    const CRect& GetButtonRect() const { return m_mini.GetButtonRect(); }
    const CString& GetSymbol() const { return m_strSymbol; }
    CMUIconButton& GetFreqButton() { return m_mini.GetButton(); }
    const CToolYValueWnd& GetValueLabel() const { return m_mini.GetValueLabel(); }
    const CToolYValueWnd& GetTimeLabel() const { return m_mini.GetTimeLabel(); }

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnDestroy();
    afx_msg void OnFreqMenu();
    afx_msg void OnFreqCommand(UINT nID);
    afx_msg void OnUpdateFreqCommand(CCmdUI* pCmdUI);
    afx_msg LRESULT OnStockNotify(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void UpdateWithNewTicks(CStockKey* pKey, int nFreq);

    CTAObj m_chart;
    CMiniKChart m_mini;
    std::array<CRect, 2> m_rcValueLabel;
    CSize m_lastSize;
    struct CCursor {
        int nSubChart = 0;
        CToolPoint tool;
        BOOL bShow = FALSE;
    };
    CCursor m_cursor;
    CStrategyKChartModeData m_modeData;
    CString m_strSymbol;
    CMemDCCache m_memDC;
};
