// The chart part of the bid/ask pane: the pane's statistics rows turned into
// up to three series by the settings' chart type (ten types), drawn as lines
// over the trading hours with a value scale, hour lines, an optional top band
// for an opening value above the scale, and a tab strip of the chart types.
// It repaints only the strip of the newest rows as they come, steps through
// the types on a timer while rotation is set, and hosts the drawing tools: a
// tool point is a row and a value in the chart's units.
#pragma once

#include "charts/tools/ToolYValueWnd.h"
#include "panes/level2/BidAskChartTabCtrl.h"
#include "panes/level2/BidAskChildWnd.h"

#include <vector>

class CBidAskModeData;
class CBidAskPaneWnd;
class CBidAskSplitWnd;
class CFont;
class CStockKey;
struct CToolPoint;

#define BIDASK_CHART_TAB_ID 9120
#define BIDASK_CHART_LABEL_ID 9000
#define BIDASK_ROTATE_TIMER 10
#define BIDASK_TAB_HEIGHT 18

class CBidAskChart : public CBidAskChildWnd {
    DECLARE_DYNCREATE(CBidAskChart)
public:
    // An hour label of the time axis: its text centred in its box.
    struct HourLabel {
        CString strText;
        CRect rc;
    };

    CBidAskChart() = default;

    void Recalc();
    // After data of kinds 4 to 6: the part to repaint into *pDirty.
    void UpdateForNewData(int nKind, CRect* pDirty);
    void RedrawAll();
    void SetDataType(int nType) { m_nDataType = nType; }
    int GetDataType() const { return m_nDataType; }
    void ShowTabStrip(BOOL bShow);
    void ApplyRotate();
    void RefillTabs();
    void NextChart();
    void PrevChart();
    // The chart type nDelta entries on in the active list, wrapping.
    void StepChart(int nDelta);
    void Print(CDC* pDC, int nScale);
    void OnColorSetChange();
    void OnFontChange();

    // The newest point of series 2: its row, the quote date and its value.
    BOOL GetLastToolPoint(CToolPoint* pPoint);
    void AnchorToolAtLastPoint(BOOL bDo);
    void ReanchorTool();

    CBidAskModeData* GetModeData() const;
    CStockKey* GetStockKey() const;
    CBidAskPaneWnd* GetPane() const;
    int GetTickID() const;
    int GetTradeSeconds(BOOL bStart) const;
    // The hour labels the time axis draws under rcChart, left to right, each
    // box its text's width and half a digit more on either side, inside the
    // window, none meeting the one before.
    std::vector<HourLabel> PlaceHourLabels(CDC* pDC, const CRect& rcChart);
    int GetLastRow() const;
    void SetBandMode(int nType);
    void ComputeSeries(int nType);
    void NormalizeScale();
    // The scale divisor of the settings' type and symbol.
    double GetScaleDivisor() const;
    int ValueToY(double dValue, double dMin, double dMax, const CRect& rc) const;
    double YToValue(int y, const CRect& rc, double dMax, double dMin) const;
    // A row's x over rc by its time; the opening's x for a row without one.
    int RowToX(int nRow, const CRect& rc) const;
    int GetStripX(BOOL bStart) const;

    const std::vector<double>& GetSeries(int n) const { return m_series[n]; }
    BOOL IsSeriesShown(int n) const { return m_bShown[n]; }
    double GetMinimum() const { return m_dMin; }
    double GetMaximum() const { return m_dMax; }
    double GetBandMinimum() const { return m_dBandMin; }
    double GetBandMaximum() const { return m_dBandMax; }
    void SetScale(double dMin, double dMax, double dBandMin, double dBandMax)
    {
        m_dMin = dMin;
        m_dMax = dMax;
        m_dBandMin = dBandMin;
        m_dBandMax = dBandMax;
    }
    BOOL IsBandMode() const { return m_bBandMode; }
    BOOL IsRedrawAll() const { return m_bRedrawAll; }
    int GetStartRow() const { return m_nStartRow; }
    const CRect& GetMainArea() const { return m_rcMain; }
    const CRect& GetBandArea() const { return m_rcBand; }
    const CRect& GetChartArea() const { return m_rcChart; }
    int GetGridCount() const { return m_nGridCount; }
    CBidAskChartTabCtrl& GetTabStrip() { return m_wndTab; }
    BOOL IsRotating() const { return m_bRotating; }

    // The drawing tools' host.
    int GetWndType() override;
    BOOL GetChartRect(CRect* pRect, int nIndex) override;
    int GetSubChartCount() override { return 2; }
    BOOL GetSubChartName(int nSubChart, CString* pName) override;
    int FindSubChart(LPCSTR pszName, BOOL bFlag) override;
    int GetDefaultSubChart() override { return 0; }
    int HitTestSubChart(CPoint point) override;
    int HitTestSubChart(const POINT* pPt, CToolArea* pArea, BOOL bYOnly) override;
    BOOL GetSubChartScale(int nSubChart, CToolArea* pArea) override;
    BOOL PixelToToolPoint(int nSubChart, const POINT* pPoint, CToolPoint* pTool) override;
    // bClamp keeps a point past the right edge on it; without bKeepRow it
    // takes the newest row.
    BOOL ToolPointToPoint(int nSubChart, POINT* pOut, const CToolPoint* pPoint, BOOL bClamp, BOOL bKeepRow);
    BOOL ToolPointToPixelEx(int nSubChart, CPoint* pOut, CToolPoint* pPt, BOOL bClamp, int* pInRange) override;
    BOOL ToolPointToPixel(int nSubChart, const CToolPoint* pTool, POINT* pPoint) override;
    BOOL FindToolPoint(int nSubChart, int nDate, int nIndex, double dValue, CToolPoint* pTool, BOOL* pExact) override;
    BOOL MoveToolPoint(int nSubChart, CToolPoint* pIn, CToolPoint* pOut, int dx, int dy, int* pNewSubChart,
        BOOL* pAtTop, BOOL* pAtBottom) override;
    void FormatTimeLabel(int nSubChart, CToolPoint* pPt, CString* pText) override;
    void ShowValueMark(double dValue, int nSubChart, CToolPoint pt, COLORREF clr, BOOL bShow) override;
    void SetInspectorPoint(int nSubChart, int nFrequency, int nDate, int nIndex, double dValue) override;
    BOOL AcceptsCrossLine() override { return TRUE; }
    int GetInspectorRows(int nSubChart, CToolPoint* pPt, CInspectItem* pRows) override;
    BOOL RefreshInspectorRows(CToolPoint* pPt, int nFreq, int nSubChart) override;
    CPaneItem* GetPaneItem() override;
    CWnd* GetOwnerPane() override;

    // The area and bounds of sub-chart 0 (the main area) or 1 (the band).
    BOOL GetAreaScale(int nArea, CRect* pRect, double* pMax, double* pMin) const;
    // The point's row still carries the series values it was taken with.
    BOOL IsToolPointCurrent(const CToolPoint* pPoint) const;
    // The quote date of the stock key; 0 without one.
    int GetQuoteDate() const;
    // The row of the point's position and its stored values.
    void FillToolPoint(int nRow, double dValue, CToolPoint* pPoint) const;

protected:
    CBidAskSplitWnd* GetSplitWnd() const;
    int GetChartType() const;
    BOOL IsWholeNumberSymbol() const;
    BOOL IsTabShown() const;
    CFont* GetSmallFont() const;
    int GetSmallFontHeight() const;
    int GetMinAreaHeight() const;
    COLORREF Color(int nIndex) const;
    void StartRotateTimer();

    BOOL DrawChart(CDC* pDC);
    void DrawFrame(CDC* pDC, CRect r);
    void DrawSeries(CDC* pDC);
    void DrawPendingSegment(CDC* pDC);
    void DrawValueLabel(CDC* pDC, int x, int y, double dValue, BOOL bHalf);
    void DrawBandLabel(CDC* pDC, int x, int y, BOOL bHalf);
    void DrawLabelText(CDC* pDC, int x, int y, const CString& strText);
    void DrawBandMarks(CDC* pDC, const CRect& band);
    int CalcLabelWidth(CDC* pDC);
    CString FormatLabel(double dValue, BOOL bHalf) const;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnTabSelChange();
    afx_msg void OnTabRotateToggle();
    DECLARE_MESSAGE_MAP()

    CBidAskChartTabCtrl m_wndTab;
    CToolYValueWnd m_wndValueLabel;
    CToolYValueWnd m_wndTimeLabel;
    std::vector<double> m_series[3];
    double m_dMin = 0.0;
    double m_dMax = 1.0;
    int m_nLastRow = 0;
    int m_nStartRow = 0;
    BYTE m_bRedrawAll = 1;
    CRect m_rcMain;
    int m_nGridCount = 3;
    CRect m_rcBand;
    double m_dBandMax = 1.0;
    double m_dBandMin = 0.0;
    int m_bBandMode = 0;
    CRect m_rcChart;
    int m_bRotating = 0;
    int m_bShown[3] = {1, 1, 1};
    int m_nDataType = 0;
    BOOL m_bTimer = FALSE;
    BOOL m_bHalfLabels = FALSE;
};
