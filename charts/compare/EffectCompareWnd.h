// The comparison chart of the performance pane: one line per symbol, the
// percentage change of each close from the symbol's first close in the
// compared period, over one date axis, with a legend above the plot, the
// dates below it and the percent scale at its right. It reaches its
// settings and keys through its parent, the performance pane.
#pragma once

#include "charts/tools/ToolPaneBase.h"
#include "charts/tools/ToolYValueWnd.h"
#include "outside/muKWSymbolAlertMgr/SymbolAlertMark.h"
#include "outside/muStock/muStockConstants.h"

#include <array>
#include <deque>
#include <memory>
#include <set>
#include <vector>

class CColorSet;
class CEffectModeData;
class CEffectPaneWnd;
class CStockKey;

class CEffectCompareWnd : public CToolPaneBase {
    DECLARE_DYNCREATE(CEffectCompareWnd)
public:
    static constexpr double MISSING = -2147483648.0;
    static constexpr int OTHER_COUNT = 6;
    static constexpr int MAIN_COLOR = 371;
    static constexpr int FIRST_OTHER_COLOR = 372;

    struct CSeries {
        CString strSymbol;
        std::vector<MUHistData> bars;
    };

    CEffectCompareWnd() = default;
    ~CEffectCompareWnd() override = default;

    BOOL Create(CWnd* pParent, UINT nID);

    // The key's bars over the period with today's quote merged in; FALSE
    // without a key.
    BOOL BuildSeries(CStockKey* pKey, int nFreq);
    void ClearSeries() { m_arr.clear(); m_nFirstDate = -1; }
    void ReloadAll();
    // A notification the main key answered (bHandled) or one of the
    // compared keys may take; TRUE when the chart changed.
    BOOL OnZNDataNotify(UINT nKind, const void* pData, BOOL bHandled);
    void DrawAll(CDC* pDC);

    int GetWndType() override { return 4097; }
    BOOL GetChartRect(CRect* pRect, int nSubChart) override;
    int GetSubChartCount() override { return 1; }
    BOOL GetSubChartName(int nSubChart, CString* pName) override;
    int FindSubChart(LPCSTR, BOOL) override { return 0; }
    int GetDefaultSubChart() override { return 0; }
    int HitTestSubChart(const POINT* pPt, CToolArea* pArea, BOOL bYOnly) override;
    BOOL GetSubChartScale(int nSubChart, CToolArea* pArea) override;
    // A tool point is a place on the date axis (nPos, nDate the axis key)
    // and a percentage, on the scale of the last drawing.
    BOOL PixelToToolPoint(int nSubChart, const POINT* pPoint, CToolPoint* pTool) override;
    BOOL ToolPointToPixel(int nSubChart, const CToolPoint* pTool, POINT* pPoint) override;
    BOOL ToolPointToPixelEx(int nSubChart, CPoint* pOut, CToolPoint* pPt, BOOL bTracking, int* pInRange) override;
    BOOL FindToolPoint(int nSubChart, int nDate, int nIndex, double dValue, CToolPoint* pTool, BOOL* pExact) override;
    BOOL MoveToolPoint(int nSubChart, CToolPoint* pIn, CToolPoint* pOut, int dx, int dy, int* pNewSubChart,
        BOOL* pAtTop, BOOL* pAtBottom) override;
    BOOL SetAnchorBarIndex(int nSubChart, CToolPoint* pPt, CToolAnchor* pAnchor, int nUnused, BOOL bFlag) override;
    struct CInspectColors {
        COLORREF crDate = 0;
        COLORREF crMain = 0;
        std::array<COLORREF, OTHER_COUNT> crOthers {};
    };
    // The point's date, then four lines (name, close, change, performance)
    // for the main symbol and for each compared one that has bars, in the
    // colours of the window's colour set; none without it.
    int GetInspectorRows(int nSubChart, CToolPoint* pPt, CInspectItem* pRows) override;
    int FillInspectRows(CToolPoint* pPt, CInspectItem* pRows, const CInspectColors& colors) const;
    void FormatTimeLabel(int nSubChart, CToolPoint* pPt, CString* pText) override;
    // The cursor's date on the date strip and its value on the value strip,
    // each in a label of its own; both hidden without bShow.
    void ShowValueMark(double dValue, int nSubChart, CToolPoint pt, COLORREF clr, BOOL bShow) override;
    const CToolYValueWnd& GetDateLabel() const { return m_wndXValue; }
    const CToolYValueWnd& GetValueLabel() const { return m_wndYValue; }
    // An axis key as the inspection shows it: a day, a month, or a month and its week.
    // A key's symbol ID; empty without a key.
    static CString KeyID(CStockKey* pKey);
    static CString AxisDateText(int nKey, int nFreqType);
    static int IndexOfX(const CRect& rc, int x, int nFirst, int nLast);
    static double ValueOfY(const CRect& rc, int y, double dTop, double dBottom);

    // The period the settings choose: a preset ending now, from a date to
    // now, or two dates.
    void GetDateRange(CTime* pStart, CTime* pEnd);
    static CTime GetPresetStart(int nRangeType, const CTime& today);
    static CTime PeriodStart(const CTime& t, int nFreq);
    static int CountPeriods(int nFreq, const CTime& start, const CTime& end);
    // The axis key of a yyyymmdd date: the date, yyyymm, or yyyymm and the
    // week of the year.
    static int PeriodKey(int nDate, int nFreqType);
    static int YMD(const CTime& t) { return t.GetYear() * 10000 + t.GetMonth() * 100 + t.GetDay(); }
    // The axis keys of the range's first and last day under the settings'
    // frequency, a weekly range widened to whole Sunday-to-Saturday weeks;
    // FALSE without settings or for a month the calendar lacks.
    BOOL ComputePeriodKeys(CTime tFrom, CTime tTo, int* pnFromKey, int* pnToKey) const;
    static BOOL ComputePeriodKeysOf(int nFreqType, const CTime& tFrom, const CTime& tTo, int* pnFromKey, int* pnToKey);
    // -1 for a month outside 1 to 12.
    static int GetDaysInMonth(int nYear, int nMonth);
    static BOOL IsCalendarLeapYear(int nYear);
    // Some compared symbol of the settings has loaded bars.
    BOOL HasOthersData(CEffectModeData* pMode) const;
    // The frame, the dates of the pane's range and the grid of a plot with
    // nothing to draw; the dates, placed anew, are kept for the date strip.
    void DrawEmptyChart(CDC* pDC, CColorSet* pColors, CRect rcChart, CEffectModeData* pMode);
    const std::vector<int>& GetXLabelPos() const { return m_arrXLabelPos; }
    const std::vector<CString>& GetXLabelText() const { return m_arrXLabelText; }
    // After the pane's refresh rebuilt every series: the drawing tool is
    // taken back and set on the last date, and everything repainted.
    void ResetSeries();
    // The current tool on the last axis date at the first symbol's
    // performance there; FALSE without such a bar.
    BOOL SyncToolToLast(BOOL bFlag);
    // The bar of the symbol's series at an axis key; -1 without one with a close.
    int FindBarByKey(int nKey, const CString& strSymbol) const;

    // The date axis from every series; its size.
    int BuildDateAxis();
    void BuildPercentSeries();
    // The axis, the lines and the percent scale of the plot's height; FALSE
    // without a date.
    BOOL CalcValueScale();
    // The value with nDecimals digits cut, not rounded, and "%".
    static void FormatPercentLabel(CString* pOut, double v, int nDecimals);
    // Shortened in place to what fits pRect's width, with up to three dots.
    static void FitTextToWidth(CDC* pDC, CRect* pRect, CString& str);
    // The last price as a scaled integer: the quote's, else the newest daily close.
    static int GetLastPrice(CStockKey* pKey);
    static BOOL HasSymbolBadge(CStockKey* pKey);
    const std::set<int>& GetDates() const { return m_setDates; }
    const std::deque<double>& GetMainPercents() const { return m_dqMain; }
    const std::deque<double>& GetOtherPercents(int i) const { return m_dqOthers[static_cast<size_t>(i)]; }
    const CSeries* FindSeries(const CString& strSymbol) const;
    double GetMaxValue() const { return m_dMaxValue; }
    double GetMinValue() const { return m_dMinValue; }

    // The legend's alert marks: the main symbol's at the place the legend
    // gives, the compared symbols' registered and drawn after the legend.
    void DrawMainAlertMark(CDC* pDC, CRect* pLine, const CString& strSymbol, int nDigitWidth);
    void SyncOtherAlertMarks(CDC* pDC);
    void RemoveAllAlertMarks();
    BOOL HitTestMainBadge(CPoint point, CRect* pRect) const;
    // The first compared slot whose badge holds the point, else -1.
    int HitTestOtherBadge(CPoint point, CRect* pRect) const;
    // The tip of the badge under the point: a compared one before the main one.
    CString BadgeTipAt(CPoint point) const;
    const CSymbolAlertMark& GetMainMark() const { return m_markMain; }
    const std::vector<CSymbolAlertMark>& GetOtherMarks() const { return m_vecOtherMarks; }
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    static int XOfIndex(const CRect& rc, int i, int nFirst, int nLast);
    static int YOfValue(double v, const CRect& rc, double dTop, double dBottom);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    afx_msg void OnPaint();
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg LRESULT OnModeChange(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnToolTipNeedText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    CEffectPaneWnd* GetPane() const;
    CEffectModeData* GetSettings() const;
    CStockKey* GetMainKey() const;
    // The main or compared key a notification record names, else NULL.
    CStockKey* FindKey(const void* pRecord) const;
    CStockKey* GetOtherKey(int i) const;
    int GetFrequency(CStockKey* pKey) const;
    BOOL MakeTodayBar(CStockKey* pKey);
    void LoadSeries(CStockKey* pKey);
    void BuildPercents(const CSeries* pSeries, std::deque<double>& out);

    void Layout(const CRect& rc);
    void DrawGridAndAxes(CDC* pDC, CColorSet* pColors);
    void DrawYLabels(CDC* pDC, CColorSet* pColors, BOOL bGrid);
    // The date labels of axis indexes nFirst to nLast: the first date of each new month, spaced to fit.
    void BuildXLabels(CDC* pDC, int nFirst, int nLast);
    void DrawOtherLines(CDC* pDC, CColorSet* pColors);
    void DrawMainLine(CDC* pDC, CColorSet* pColors);
    void DrawLegend(CDC* pDC, CColorSet* pColors);
    // The legend's items from *pX on; *pX is left after them.
    void DrawMainLegend(CDC* pDC, CColorSet* pColors, int* pX);
    void DrawMainLegendNoData(CDC* pDC, CColorSet* pColors, int* pX);
    void DrawOtherLegends(CDC* pDC, CColorSet* pColors, int* pX);
    void DrawOtherLegendNoData(CDC* pDC, CColorSet* pColors, int nSlot, int* pX);
    // nSlot -1 is the main symbol.
    void DrawLegendItem(CDC* pDC, CColorSet* pColors, CStockKey* pKey, const std::deque<double>& values, int nColor,
        int nSlot, int* pX);
    void DrawEmpty(CDC* pDC, CColorSet* pColors);
    // A label rectangle meets none placed before it.
    BOOL CanPlaceXLabel(const CRect& rc) const;
    // One label at each day of the walk whose year (or month) is new.
    void WalkDayLabels(CDC* pDC, const CRect& rcChart, const CTime& tStart, int nDays, BOOL bMonths, int nGap);
    void DrawXLabels(CDC* pDC, COLORREF crText, CFont* pFont);
    void DrawLine(CDC* pDC, const std::deque<double>& values, COLORREF cr, int nWidth);
    // The symbol's four lines at the date; none without its bars.
    int AppendSymbolRows(CStockKey* pKey, int nKey, COLORREF cr, CInspectItem* pRows) const;
    CString LegendName(CStockKey* pKey) const;
    CString LegendText(CStockKey* pKey, const std::deque<double>& values, BOOL bHidePrice) const;
    // The key's state badge at x on the legend; the x after it.
    int DrawSymbolBadge(CDC* pDC, CStockKey* pKey, int x, CColorSet* pColors, CRect* pBadge);

    std::vector<CSeries> m_arr;
    CToolYValueWnd m_wndXValue;
    CToolYValueWnd m_wndYValue;
    MUHistData m_todayBar{};
    BOOL m_bTodayBar = FALSE;
    CRect m_rcLegend;
    CRect m_rcYAxis;
    CRect m_rcXAxis;
    CRect m_rcChart;
    double m_dMaxValue = -1000.0;
    double m_dMinValue = 10000000.0;
    double m_dTop = 0.0;
    double m_dBottom = 0.0;
    double m_dStep = 0.0;
    std::array<std::deque<double>, OTHER_COUNT> m_dqOthers;
    std::deque<double> m_dqMain;
    std::set<int> m_setDates;
    std::vector<int> m_arrXLabelPos;
    std::vector<CString> m_arrXLabelText;
    std::vector<CRect> m_arrXLabelRect;
    int m_nFirstDate = -1;
    CSymbolAlertMark m_markMain;
    std::vector<CSymbolAlertMark> m_vecOtherMarks;
    std::vector<CSymbolAlertMark> m_vecOtherMarksNew;
    std::unique_ptr<CToolTipCtrl> m_pToolTip;
    CRect m_rcMainBadge;
    std::array<CRect, OTHER_COUNT> m_rcOtherBadge;
};
