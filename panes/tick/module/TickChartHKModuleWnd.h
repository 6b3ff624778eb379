// The intraday chart on the third tab of the Hong Kong module view: the
// tick pane's symbol over its one or two sessions, a price line with the
// benchmark symbols' lines rescaled to its reference price, and per-minute
// volume bars. Every trade row is mapped on the main thread; the range,
// labels, minutes, sessions and areas come from the engine parts it embeds,
// and each frame draws from one snapshot of their results.
#pragma once

#include "charts/tools/InfoRow.h"
#include "charts/tools/ToolYValueWnd.h"
#include "panes/tick/TickChildWnd.h"
#include "panes/tick/module/TickBenchmarkKeys.h"
#include "panes/tick/module/TickChartLayout.h"
#include "panes/tick/module/TickPriceScale.h"
#include "panes/tick/module/TickTimeMap.h"
#include "panes/tick/module/TickVolumeScale.h"

#include <functional>
#include <memory>

class CFontRef;
class CToolArea;

// The inspector's array of rows.
#define TICK_INFO_ROWS 172

class CTickChartHKModuleWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickChartHKModuleWnd)
public:
    CTickChartHKModuleWnd();
    ~CTickChartHKModuleWnd() override;

    void DrawContent(CDC* pDC) override;
    void OnSymbolChange() override;
    void OnZNDataNotify(int nKind, void* pData, BOOL bPaneKeyAffected) override;
    void OnWindowStatus(BOOL bShow) override;
    void OnRefresh() override;
    void Print(CDC* pDC, int nScale) override;

    // Each fills the rectangle to repaint, empty for nothing.
    BOOL OnMainKeyNotify(int nKind, void* pData, CRect* pInvalid);
    // New trades of the pane's key: the newest segment, or all when a scale moved.
    BOOL OnMainTick(CStockKey* pKey, CRect* pInvalid);
    BOOL ReloadAll(CStockKey* pKey, CRect* pInvalid);
    BOOL ReloadSessions(CStockKey* pKey, CRect* pInvalid);
    BOOL RecalcForKey(CStockKey* pKey, CRect* pInvalid);
    BOOL OnBenchmarkKeyNotify(CStockKey* pKey, int nKind, void* pData, CRect* pInvalid);
    BOOL OnBenchmarkTick(CStockKey* pKey, CRect* pLine, CRect* pVolume);
    BOOL UpdatePriceRangeForKey(CStockKey* pKey, CRect* pInvalid, BOOL* pbChanged);
    BOOL RecalcVolumeScale(CRect* pInvalid);
    BOOL RecalcPriceScale(CRect* pRect, BOOL* pChanged);
    BOOL RecalcScales(CRect* pPriceRect, CRect* pVolumeRect);
    BOOL RecalcForBenchmarkQuote(CStockKey* pKey, CRect* pPriceRect, CRect* pVolumeRect);
    void ResetDrawState();
    void ResetPriceRange();
    void ResetMinuteVolumes();

    // The paint steps, in z-order; each draws only when its step can.
    void PaintTimeAxis(CDC* pDC, CRect rcTimeAxis, CRect rcPlot);
    void PaintPriceAxis(CDC* pDC, CRect rcPriceLabels, CRect rcPrice);
    void PaintVolumeAxis(CDC* pDC, CRect rcVolume, CRect rcVolumeLabels, CRect rcSpare);
    void PaintVolumeBars(CDC* pDC, CRect rcVolume);
    void PaintLines(CDC* pDC, CRect rcPrice, CRect rcVolume);

    void DrawTimeAxis(CDC* pDC, CStockKey* pKey, CRect rcTimeAxis, CRect rcPlot);
    void DrawPriceAxis(CDC* pDC, CStockKey* pKey, CRect rcPriceLabels, CRect rcPrice, int nLabelMode);
    void DrawPriceLabel(
        CDC* pDC, CStockKey* pKey, CFontRef* pFont, int nPrice, CRect rcLabels, int y, BOOL bChangeRatio);
    void DrawReferenceLine(CDC* pDC, CRect rcPrice, int y);
    void DrawVolumeAxis(CDC* pDC, CRect rcVolume, CRect rcVolumeLabels, CRect rcSpare);
    void DrawVolumeBars(CDC* pDC, CRect rcVolume);
    void DrawFrames(CDC* pDC, CRect rcPlot, CRect rcPrice, CRect rcVolume);
    void DrawPriceLines(CDC* pDC, CRect rcPrice);
    void DrawBenchmarkLine(CDC* pDC, CStockKey* pKey, CRect rcUpper, CRect rcLower, int nTop, int nBottom, int nMid,
        BOOL bSingle, int nIndex);
    void DrawMainPriceLine(CDC* pDC, CStockKey* pKey, CRect rcUpper, CRect rcLower, int nTop, int nBottom, int nMid,
        int nTickCount, BOOL bSingle);

    // Drawing-tool host: sub-chart 0 the price panel, 1 the volume panel.
    // A tool point's position and time hold a trade row, its value a price
    // (sub-chart 0) or a pixel row (sub-chart 1), its date the trading date.
    int GetWndType() override;
    int GetSubChartCount() override { return 2; }
    BOOL GetSubChartName(int nIndex, CString* pName) override;
    int FindSubChart(LPCSTR pszName, BOOL bFlag) override;
    int GetDefaultSubChart() override { return 0; }
    BOOL GetChartRect(CRect* pOut, int nSubChart) override;
    int HitTestSubChart(const POINT* pPoint, CToolArea* pOut, BOOL bNearest) override;
    int HitTestSubChart(CPoint point) override;
    BOOL GetSubChartScale(int nSubChart, CToolArea* pOut) override;
    // TRUE only when the point lies inside the sub-chart both ways.
    BOOL PointToToolPoint(int nSubChart, const POINT* pPoint, CToolPoint* pOut);
    BOOL PixelToToolPoint(int nSubChart, const POINT* pPoint, CToolPoint* pTool) override;
    // The span of the day's timed trades inside rcSubChart, on whole minutes
    // for the volume panel, with the first and last timed row.
    CRect GetSubChartDataRect(CRect rcSubChart, int nSubChart, int* pFirst, int* pLast);
    // Whether the price lies within the scale; bCalc also sets pOut's y.
    BOOL PriceToChartY(double dPrice, POINT* pOut, BOOL bCalc, CRect rcChart, CRect rcPrice);

    BOOL ToolPointToPointClamped(int nSubChart, POINT* pOut, const CToolPoint* pPoint, BOOL bClamp, BOOL* pInside);
    BOOL ToolPointToPoint(int nSubChart, const CToolPoint* pPoint, POINT* pOut);
    // A stored point of today; another day's is never placed.
    BOOL MakeToolPoint(int nSubChart, int nFrequency, int nDate, int nIndex, double dValue, CToolPoint* pPoint,
        BOOL* pExact);
    // One arrow-key press: nSteps rows or minutes across, or nValueSteps
    // price ticks or pixel rows down; TRUE when the point changed.
    bool MoveToolPoint(int nSubChart, const CToolPoint* pFrom, CToolPoint* pTo, int nSteps, int nValueSteps,
        int* pNewSubChart, bool* pToNext, bool* pToPrev);
    void UpdateToolAnchor(int nSubChart, int nFrequency, int nDate, int nIndex, double dValue);
    double StepToolPrice(double dValue, int nSteps, CRect rcPrice, int* pNewSubChart, bool* pToNext, bool* pToPrev);
    static int GetNextSubChart(int nSubChart, BOOL bUp);
    BOOL IsLastTickPoint(int nSubChart, int nDate, int nIndex);
    // The tool protocol's names for the conversions above.
    BOOL ToolPointToPixelEx(int nSubChart, CPoint* pOut, CToolPoint* pPt, BOOL bTracking, int* pInRange) override;
    BOOL ToolPointToPixel(int nSubChart, const CToolPoint* pTool, POINT* pPoint) override;
    BOOL FindToolPoint(int nSubChart, int nDate, int nIndex, double dValue, CToolPoint* pTool, BOOL* pExact) override;
    BOOL MoveToolPoint(int nSubChart, CToolPoint* pIn, CToolPoint* pOut, int dx, int dy, int* pNewSubChart,
        BOOL* pAtTop, BOOL* pAtBottom) override;
    void SetInspectorPoint(int nSubChart, int nFrequency, int nDate, int nIndex, double dValue) override;
    // A tool is taken only while the main window shows a page, and by its
    // kind against this chart's.
    BOOL SelectTool(int nToolID) override;
    void EnableDrawTool(BOOL bEnable) override;
    // The current tool's reference point becomes the newest row of today,
    // and the tool follows new trades; FALSE without a key or a date.
    BOOL AnchorToolToLastTick(BOOL bAttach);
    // The main window has an active page document and a view showing it.
    virtual BOOL HasActivePageView();
    // The tick pane above a Hong Kong page and its module view, else the
    // chart's parent's parent.
    CWnd* GetOwnerPane() override;
    BOOL IsClickable() override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    CToolYValueWnd& GetTimeLabel() { return m_wndTimeLabel; }
    CToolYValueWnd& GetValueLabel() { return m_wndValueLabel; }

    // The inspector's rows for a point: the trade's nine, the value under
    // the cursor on sub-charts 0 and 1, three a benchmark; never more than
    // TICK_INFO_ROWS.
    int GetDataWindowRows(int nSubChart, const CToolPoint* pPoint, CInfoRow* pRows);
    int GetPriceInfoRows(int nIndex, CStockKey* pKey, CInfoRow* pRows, BOOL bCursorRow, double dValue,
        BOOL bPriceChart, CRect rcVolume);
    int GetCompareInfoRows(int nCount, CStockKey* pKey, int nTime, CInfoRow* pRows);
    // The point's row lies on the day's trades and its value on the scale.
    BOOL IsPointInValueRange(const CToolPoint* pPoint, int nFrequency, int nSubChart);
    void SetRowColorByReference(int nRef, int nValue, CInfoRow* pRow);
    void SetRowColorBySign(int nValue, CInfoRow* pRow);
    void SetRowColorByTickDirection(CStockKey* pKey, int nIndex, CInfoRow* pRow);
    int GetInspectorRows(int nSubChart, CToolPoint* pPt, CInspectItem* pRows) override;
    BOOL RefreshInspectorRows(CToolPoint* pPt, int nFreq, int nSubChart) override;

    // The value label beside the price axis at the point's height and the
    // time label on the time axis under it; hidden with bShow FALSE.
    void ShowToolValueLabels(POINT pt, int nSubChart, CToolPoint point, int nExtra, BOOL bShow);
    void ShowValueMark(double dValue, int nSubChart, CToolPoint pt, COLORREF clr, BOOL bShow) override;
    BOOL CalcToolValueLabels(int nSubChart, CToolPoint point, POINT* pTimeAnchor, POINT* pValueAnchor,
        CString* pValueText, CString* pTimeText);
    BOOL FormatCursorValue(int nSubChart, CStockKey* pKey, double dValue, int nIndex, CString* pValueText,
        CString* pTimeText, BOOL bPlain);
    // The point's line for the status bar: the trade and the day's quote.
    void FormatTimeLabel(int nSubChart, CToolPoint* pPoint, CString* pText) override;
    const CToolPoint& GetLastToolPoint() const { return m_lastToolPoint; }

    // Line tips: the tool id packs the 3 x 3 cell, the area and the mask of
    // the lines under the mouse (bit 0 the main symbol, bit i benchmark i - 1).
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
    // 0 outside the plot, 2 the price panel, 3 the volume panel.
    int HitTestArea(int x, int y);
    int GetTipKeyMask(CRect rcPrice, CRect rcTip, int x, int y, int nArea);
    BOOL HitTestMainLine(CStockKey* pKey, CRect rcUpper, CRect rcLower, CRect rcTip, int x, int y, int nArea,
        int nHigh, int nLow, int nRef, BOOL bSingle, BOOL* pbHit);
    // A benchmark's line rescaled by its reference onto the main symbol's.
    BOOL HitTestBenchmarkLine(CStockKey* pKey, CRect rcUpper, CRect rcLower, CRect rcTip, int x, int y, int nArea,
        int nHigh, int nLow, int nRef, BOOL bSingle, BOOL* pbHit);
    static BOOL SegmentCrossesRect(int x1, int y1, int x2, int y2, CRect rc);
    // The names of a tip's tool id, one a line, the main symbol first.
    CString GetTipNames(UINT_PTR nToolID);

    // Quote field 3 as year * 10000 + month * 100 + day; 0 without one.
    static int GetTradingDate(CStockKey* pKey);

    const CPtrArray& GetBenchmarkKeys() const { return m_arrBenchmarkKeys; }
    int GetSessionOpen(int i) const { return m_nSessionOpen[i]; }
    int GetSessionClose(int i) const { return m_nSessionClose[i]; }
    int GetPriceMax() const { return m_nPriceMax; }
    int GetPriceMin() const { return m_nPriceMin; }
    const CUIntArray& GetMinuteTimes() const { return m_arrMinuteTimes; }
    const CTickTimeMap& GetTimeMap() const { return m_timeMap; }
    const CTickChartLayout& GetLayout() const { return m_layout; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnToolTipText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // pWnd's parent, walked up past a module view and a Hong Kong page host.
    static CWnd* GetPaneAbove(CWnd* pWnd);
    // The tick pane holding the chart makes it its drawing-tool window.
    void ActivateForTools();
    // One line's walk: the segment into the trade under the mouse column,
    // and the run of trades drawn in that column.
    BOOL HitTestLine(CStockKey* pKey, CRect rcUpper, CRect rcTip, int x, const std::function<int(int)>& yOf,
        int yStart);
    // The tick pane's key and settings; both NULL without a pane.
    void FindContext(CStockKey** ppKey, CTickModeData** ppSettings);
    CStockKey* GetPaneKey();
    CTickModeData* GetPaneSettings();
    void ReloadSessionTimes();
    // Attaches the pane's key and settings afresh, reloads the sessions and
    // the benchmark keys and recomputes the scales.
    void LoadForPane();
    void RecalcAll();
    void RelabelPrices();
    // The largest minute and the volume labels over the bars as they are.
    void RelabelVolumes();
    // The paint steps into the areas of a layout that succeeded.
    void PaintAreas(CDC* pDC, const CRect* pAreas);
    void TakeSnapshot(CStockKey* pKey, CTickModeData* pSettings);
    BOOL HasRangeCopy() const { return !(m_nPriceMax == 0 && m_nPriceMin == 0); }
    CRect ClientRect();
    // The areas of the client rectangle as a tool sees them: computed now,
    // those the layout leaves out empty.
    struct CToolAreas {
        CRect rcPlot, rcPrice, rcPriceLabels, rcVolume, rcVolumeLabels, rcSpare, rcTimeAxis;
        CRect Panel(int nSubChart) const;
    };
    BOOL CalcToolAreas(CToolAreas* pAreas);
    // What every conversion needs first: a sub-chart of 0 to 2, the pane's
    // key and the areas; the key, or NULL when any is missing.
    CStockKey* BeginToolCall(int nSubChart, CToolAreas* pAreas);
    // A row's column, at its minute's start on the volume panel.
    int RowX(CStockKey* pKey, CRect rcPanel, int nSubChart, int nRow) const;
    // The price scale over a price panel, as the tools map through it.
    struct CScaleRects {
        CRect rcUpper, rcLower;
        int nHigh = 0;
        int nLow = 0;
        int nRef = 0;
        BOOL bSingle = FALSE;
        int PriceToY(int nPrice) const
        {
            return CTickTimeMap::PriceToY(nPrice, rcUpper, rcLower, nRef, nHigh, nLow, bSingle);
        }
        double PriceToYExact(double dPrice) const
        {
            return CTickTimeMap::PriceToYExact(dPrice, rcUpper, rcLower, nRef, nHigh, nLow, bSingle);
        }
        double YToPrice(double y) const { return CTickTimeMap::YToPrice(y, rcUpper, rcLower, nRef, nHigh, nLow, bSingle); }
    };
    BOOL GetToolScale(CRect rcPrice, CScaleRects* pScale) const;
    // Rows written one after another, at most TICK_INFO_ROWS of them.
    struct CRowWriter {
        explicit CRowWriter(CInfoRow* p, int n = 0)
            : pRows(p)
            , nCount(n)
        {
        }
        CInfoRow* pRows;
        int nCount;
        CInfoRow spare;
        CInfoRow& Add(UINT nCaption, const CString& strValue, COLORREF crValue);
    };
    // A tool value's row: a price on sub-chart 0 (FALSE outside the scale),
    // else a pixel row kept within the panel.
    BOOL ToolValueToY(int nSubChart, double dValue, const CToolAreas& a, POINT* pOut);

    CToolYValueWnd m_wndTimeLabel;
    CToolYValueWnd m_wndValueLabel;
    CToolPoint m_lastToolPoint;
    std::unique_ptr<char[]> m_pszTipTextA;
    std::unique_ptr<WCHAR[]> m_pszTipTextW;
    CPtrArray m_arrBenchmarkKeys;
    CUIntArray m_arrMinuteTimes;
    CUIntArray m_arrMinuteVolumes;
    int m_nSessionOpen[2] = {-1, -1};
    int m_nSessionClose[2] = {-1, -1};
    int m_nPriceMax = 0;
    int m_nPriceMin = 0;
    int m_nPriceLabels[TICK_PRICE_LABELS] = {};
    int m_nPriceLabelWidth = 0;
    int m_nVolumeLabels[TICK_VOLUME_LABELS] = {};
    int m_nMaxMinuteVolume = 0;
    int m_nVolumeLabelWidth = 0;
    CTickTimeMap m_timeMap;
    CTickPriceScale m_priceScale;
    CTickChartLayout m_layout;
    CTickVolumeScale m_volumeScale;
    CTickBenchmarkKeys m_benchmarkKeys;
    CTickSessionTime m_sessionTime;
    CTickChartFontPart m_fontPart;
};
