// Kind 26 of the tick pane's sub-windows: the benchmark of the pane's symbol
// (the first of the selected benchmark list, else "TSE.TW") as a header of
// quote fields over an intraday price line of its own. The title is a link
// that hands the benchmark to the page.
#pragma once

#include "panes/tick/TickChildWnd.h"

#include <functional>
#include <memory>

#define TICK_KIND_BENCHMARKWND 26

class CStockAttr;
class CStockkeyPoolMgr;

#define BENCHMARK_LEVELS 10

class CBenchMarkWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CBenchMarkWnd)
public:
    CBenchMarkWnd();
    ~CBenchMarkWnd() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void DrawContent(CDC* pDC) override;
    void OnSymbolChange() override;
    void OnZNDataNotify(int nKind, void* pData, BOOL bRedraw) override;
    void OnChangeFontSize() override;
    void OnWindowStatus(BOOL bShown) override;
    void OnRefresh() override;
    BOOL IsCursorInWindow() override;
    void Print(CDC* pDC, int nScale) override;
    void SetWindowStatus(BOOL bShown) override;
    // The pane's Y-scale or settings changed.
    void OnChangeChartSetting();

    CStockKey* GetBenchmarkKey() const { return m_pKey; }
    CStockKey* CreateBenchmarkKey();
    void ResetScale();
    BOOL IsPaneSymbolNotify(const void* pData);
    // The area a notification leaves to repaint; the header strip is
    // invalidated at once.
    CRect HandleNotify(int nKind, const void* pData, BOOL bAccepted);

    // Scales and layout.
    BOOL InitTimeAxis();
    BOOL LoadSessions(CStockKey* pKey, CTickModeData* pData);
    BOOL BuildTickTimes(CStockKey* pKey);
    BOOL UpdateFirstTick(CStockKey* pKey, BOOL* pbChanged);
    BOOL ClampFirstTick(CStockKey* pKey);
    BOOL CalcRange(BOOL* pbChanged);
    BOOL CalcLevels(CDC* pDC);
    BOOL CalcLabelWidth(CDC* pDC);
    void ReloadScale(CStockKey* pKey);
    BOOL CalcLayout(CDC* pDC, CRect rcArea, CRect* pChart, CRect* pChartCopy, CRect* pLabels, CRect* pTimeStrip);
    int TimeToX(CRect rcChart, int nSeconds) const;
    int TickToX(CRect rcChart, int nIndex) const;
    static int ValueToY(int nValue, CRect rcUpper, CRect rcLower, int nRef, int nHigh, int nLow, BOOL bLinear);
    BOOL SplitAtReference(CStockAttr* pAttr, int nRef, CRect rcChart, CRect* pUpper, CRect* pLower, int* pnRefY) const;
    static int GetReferencePrice(CStockKey* pKey);
    BOOL GetCenterState(CStockKey* pKey, int* pnState, int* pnScaleType);
    BOOL GetNewTickRect(CRect* pRect);
    static void SetTickStepForWidth(int cx, int* pnStep);

    // What the scales hold, for the drawing and its readers.
    BOOL IsTickAxis() const { return m_bTickAxis; }
    int GetSessionStart(int i) const { return m_nSessionStart[i]; }
    int GetSessionEnd(int i) const { return m_nSessionEnd[i]; }
    int GetFirstTick() const { return m_nFirstTick; }
    int GetTickStep() const { return m_nTickStep; }
    int GetHigh() const { return m_nHigh; }
    int GetLow() const { return m_nLow; }
    const int* GetLevels() const { return m_nLevel; }
    int GetLabelWidth() const { return m_nLabelWidth; }
    CRect GetTitleRect() const { return m_rcTitle; }
    BOOL IsTitleHover() const { return m_bTitleHover; }
    int GetHeaderHeight() const { return m_nTitleHeight + m_nGridHeight + m_nFuturesHeight; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnToolTipNeedText(UINT id, NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnSymbolMessage(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    enum { kFamilyPrice, kFamilyDecimal, kFamilyForex };
    // Scale type 2 limit prices, 3 data range, 4 percent band; the price kind
    // picks the data range's rule.
    BOOL GetScaleType(CStockKey* pKey, CTickModeData* pData, int* pnScale, int* pnKind);
    static int GetPriceKind(CStockKey* pKey);
    static int GetLabelFamily(CStockKey* pKey);
    int GetSessionMargin(CStockKey* pKey, CTickModeData* pData) const;
    BOOL IsDefaultYScaleType(BOOL* pbDefault);
    BOOL CalcDataRange(CStockKey* pKey, int nKind, int* pHigh, int* pLow);
    BOOL CalcPercentBand(CStockKey* pKey, CTickModeData* pData, BOOL bSnapped, int* pHigh, int* pLow);
    void RoundForeignExchange(CStockKey* pKey, int* pHigh, int* pLow) const;
    // How values map to y: the ends (the plain band's for scale type 4),
    // the scale type and the centre state.
    struct CMapping {
        int nHigh = 0;
        int nLow = 0;
        int nScale = 0;
        int nState = 0;
    };
    BOOL GetMapping(CStockKey* pKey, CMapping* pMap);
    // The chart the label fit counts are taken on.
    CRect GetPlacedRect(CRect rcChart, int nHigh, int nLow) const;
    CRect GetScaleChartRect();
    // The key's tick count and the scale chart's width, the first tick
    // dropped when past the ticks; FALSE without a key or chart.
    BOOL GetTickWindow(CStockKey* pKey, int* pnTicks, int* pnWidth);
    int FitCount(int nHeight, int h) const;
    static BOOL StepRule(int nMax, int nLow, int nTop, int nUnits, int nUnit, int nFit, BOOL bFull, int* pStep,
                         int* pCount);
    static int PowerStep(int x, int* pnDigits);
    CString FormatLevel(CStockKey* pKey, int nValue);
    void CalcLevelsFullRange(CRect rcChart, CRect rcPlaced, int nHigh, int nLow, int h, BOOL bUnits);
    void CalcLevelsAroundRef(CStockKey* pKey, CRect rcChart, CRect rcPlaced, int nHigh, int nLow, int h,
                             BOOL bPowerStep);
    void AfterFirstTickMove(BOOL bFirstChanged);
    void DropKey();
    void RedrawNow(const CRect* pRect);

    // Drawing.
    CFont* GetAxisFont();
    CSize TextSize(CDC* pDC, CFont* pFont, const CString& strText) const;
    CString GetFieldLabel(int nField) const;
    int GetFieldText(int nField, CString& strText);
    void MeasureHeader(CDC* pDC);
    void DrawAll(CDC* pDC, BOOL bPrinting);
    void MeasureTitle(CDC* pDC);
    void DrawTitle(CDC* pDC, CRect rc);
    struct CHeaderMetrics {
        int nLabel = 0;
        int nValue = 0;
        int nGap = 0;
        int nGridRow = 0;
        int nFuturesRow = 0;
    };
    CHeaderMetrics MeasureCells(CDC* pDC);
    void LayoutColumns(int nWidth, const CHeaderMetrics& m, int* pnColumns, int* pnColumnWidth, int* pnGap) const;
    void ForEachCell(CRect rc, const CHeaderMetrics& m, int nRows, int nRowHeight,
                     const std::function<void(int, int, CRect)>& draw) const;
    void DrawQuoteGrid(CDC* pDC, CRect rc);
    void DrawQuoteCell(CDC* pDC, CRect rc, int nField, int nLabel, int nValueWidth);
    void DrawPriceMark(CDC* pDC, CRect rcMark);
    void DrawFuturesTable(CDC* pDC, CRect rc);
    void DrawFuturesCell(CDC* pDC, CRect rc, const CString& strTitle, const CString& strValue, int nLabel,
                         COLORREF cr, UINT nTitleAlign);
    void GetFuturesTexts(CString aTexts[4][3], int aValues[3][3]);
    void DrawHeaderBlocks(CDC* pDC, CRect rc, BOOL bPrinting);
    // The area the chart is laid out in, below the header, as painted.
    CRect GetChartArea(CDC* pDC, CRect rcClient, BOOL bPrinting);
    void DrawChart(CDC* pDC, CRect rc, BOOL bPrinting);
    void DrawTimeAxis(CDC* pDC, CRect rcStrip, CRect rcChart);
    void DrawValueAxis(CDC* pDC, CRect rcLabels, CRect rcChart);
    void DrawValueLabel(CDC* pDC, CRect rcLabels, int nValue, int y);
    void DrawFrame(CDC* pDC, CRect rcChart, CRect rcCopy);
    void DrawPriceLine(CDC* pDC, CRect rcChart);
    BOOL HasFuturesTable(BOOL bPrinting);

    CRect m_rcTitle;
    int m_nTitleHeight = 0;
    int m_nGridHeight = 0;
    int m_nFuturesHeight = 0;
    CStockKey* m_pKey = NULL;
    std::unique_ptr<CStockkeyPoolMgr> m_pPool;
    BOOL m_bTitleHover = FALSE;
    BOOL m_bTickAxis = FALSE;
    int m_nSessionStart[2] = {-1, -1};
    int m_nSessionEnd[2] = {-1, -1};
    int m_nFirstTick = -1;
    int m_nTickStep = 1;
    CUIntArray m_arTickTime;
    int m_nHigh = 0;
    int m_nLow = 0;
    int m_nLevel[BENCHMARK_LEVELS] = {};
    int m_nLabelWidth = 0;
};
