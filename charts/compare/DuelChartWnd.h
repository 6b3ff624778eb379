// The compare chart (chart type 4): the pane's symbol and a second one on one
// date axis, each with a value scale of its own (the pane's symbol at the
// right, the second at the left), both widened to the same high-to-low ratio
// so that their moves compare by eye. Two chart objects hold the bars and
// draw; the window owns the second symbol's key and lays the second series'
// bars on the first one's dates.
#pragma once

#include "charts/HistDataBuffer.h"
#include "charts/TABaseWnd.h"
#include "charts/TAObj.h"
#include "charts/tools/ToolYValueWnd.h"
#include "outside/muKWSymbolAlertMgr/SymbolAlertMark.h"
#include "outside/muStock/muStockConstants.h"
#include "outside/muUI/MUIconButton.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

// One slot of the date axis: a bar's date (yyyymmdd) and time.
struct CBarDateTime {
    int nDate = 0;
    int nTime = 0;

    CBarDateTime() = default;
    CBarDateTime(int date, int time) : nDate(date), nTime(time) {}
    // A bar record's: its trade date when it has one, else its date.
    static CBarDateTime Of(const MUHistData& bar);
    bool operator==(const CBarDateTime& other) const { return nDate == other.nDate && nTime == other.nTime; }
};

class CDuelChartWnd : public CTABaseWnd {
    DECLARE_DYNCREATE(CDuelChartWnd)
public:
    static constexpr int WND_TYPE = 0x3002;
    static constexpr int CHART_TYPE = 4;
    static constexpr UINT COMPARE_BUTTON_ID = 5015;
    static constexpr UINT COMPARE_BITMAP = 25190;
    static constexpr UINT HOVER_TIMER = 8996;
    static constexpr UINT HOVER_PERIOD = 600;
    static constexpr UINT CURSOR_LABEL_ID = 9000;
    static constexpr int BUTTON_SIZE = 16;
    static constexpr int INITIAL_MARGIN = 3;
    static constexpr int LAST_BARS = 3;
    // The inspector's room for rows.
    static constexpr int INSPECT_ROWS = 172;

    CDuelChartWnd();
    ~CDuelChartWnd() override;

    // Page arithmetic.
    static int CalcVisibleCount(int nWidth, int nBarWidth);
    static int CalcRightMargin(int nFreq, int nVisible);
    // The slots of the window over bars and margin: the last slot kept
    // below them, the first a window before it; the old last less the new.
    int FitVisibleRange();
    // Series 1's range widened to the ratio of the other: high' = sqrt(high
    // x low x R), low' = sqrt(high' x low / R). Both series keep their own
    // range when one has a low at or below 0: no ratio is had of it.
    static void MatchRanges(std::array<double, 2>& arHigh, std::array<double, 2>& arLow);
    // The main dates padded with copies of the last to nVisible at least;
    // FALSE, the axis emptied, when there are none.
    static BOOL AlignDateAxis(const std::vector<CBarDateTime>& arMain, int nVisible, BOOL bFromEnd,
        std::vector<CBarDateTime>* pAxis, int* pFirst, int* pLast);

    // The pane's protocol.
    void InitChart() override;
    void OnZNSDataNotify(WPARAM nKind, LPARAM lParam, LRESULT nKeyResult) override;
    void ReloadChart() override;
    void OnRefresh() override;
    void OnChangeFontSize() override { OnFontSizeChange(); }
    void OnFrequencyChange() override;
    void ApplyModeData(CKChartModeData* pOld, CKChartModeData* pNew, BOOL bChanged) override;
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pBar) override;
    void OnColorSetChange() override;
    void OnZoomCommand(UINT nID) override;
    BOOL OnHotKey(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    // Only the space character.
    BOOL WantKeyMessage(MSG* pMsg) override;
    BOOL HasVertScrollBar() override { return FALSE; }
    void Print(CDC* pDC, int nScale) override;
    BOOL CalcKChartInfo(BOOL bForce, int* pChanged) override;
    CRect GetCompareTitleRect() override { return m_rcCompareTitle; }
    CStockKey* GetCompareStockKey() override { return m_pCompareKey; }
    void ScrollChart(int nBars) override { ScrollBy(nBars); }
    void DoUpdateTick() override { OnRealtimeUpdate(); }
    void TrackTitleHover(int x, int y) override { OnHover(x, y); }
    int GetChartType() override { return CHART_TYPE; }

    // Data.
    BOOL ReloadData();
    BOOL Recalc();
    BOOL ScrollBy(int n);
    BOOL ScrollBars(int n);
    // Whole pages (visible - 1 slots) of n, the rest left in n; FALSE when a
    // page step fails.
    BOOL ScrollByPages(int& n);
    void OnRealtimeUpdate();
    void OnFontSizeChange();
    void CalcPageSize();
    BOOL CalcHighLowBars();
    // The compare symbol differs from the pane's: two series, two title rows.
    BOOL HasCompareSeries();
    CString GetCompareSymbol();

    // Layout and painting.
    void CalcLayout(const CRect& rcClient);
    // Row height, title height of one row and the two rows' height.
    static int CalcRowHeight(int nTextHeight, int nDigitHeight);
    static int CalcTitleHeight(int nRowHeight) { return nRowHeight * 108 / 100 + 2; }
    void DrawAll(CDC* pDC);
    // 1 the compare high label meets a main label, 2 the compare low one, 3 both.
    int CheckHighLowOverlap(CDC* pDC);

    // Input.
    void OnHover(int x, int y);
    void GetCompareNameRect(CRect* pRect) const { *pRect = m_rcCompareName; }
    BOOL IsMainHover() const { return m_bMainHover; }
    BOOL IsCompareHover() const { return m_bCompareHover; }
    // The close line's points of series nSeries (0 main, 1 compare) in the chart.
    std::vector<CPoint> BuildCloseLine(CTAObj& obj, CStockKey* pKey, int nSeries) const;
    // The band two pixels above and below the line, for its tip.
    static BOOL LineToRegion(const std::vector<CPoint>& arPoints, CRgn* pRegion);
    void BuildLineRegions();

    // The drawing tools' host: one sub-chart, named "4", whose points are
    // the main series' bars and values.
    int GetWndType() override { return WND_TYPE; }
    BOOL GetChartRect(CRect* pRect, int nIndex) override;
    int GetSubChartCount() override { return m_nSubChartCount; }
    BOOL GetSubChartName(int nSubChart, CString* pName) override;
    int FindSubChart(LPCSTR, BOOL) override { return 0; }
    int GetDefaultSubChart() override { return 0; }
    void NormalizeSubChartName(CString*) override {}
    using CToolPaneBase::HitTestSubChart;
    int HitTestSubChart(const POINT* pPt, CToolArea* pArea, BOOL bYOnly) override;
    BOOL GetSubChartScale(int nSubChart, CToolArea* pArea) override;
    BOOL PixelToToolPoint(int nSubChart, const POINT* pPoint, CToolPoint* pTool) override;
    BOOL ToolPointToPixelEx(int nSubChart, CPoint* pOut, CToolPoint* pPt, BOOL bTracking, int* pInRange) override;
    BOOL ToolPointToPixel(int nSubChart, const CToolPoint* pTool, POINT* pPoint) override;
    BOOL FindToolPoint(int nSubChart, int nDate, int nIndex, double dValue, CToolPoint* pTool, BOOL* pExact) override;
    // The anchor's bar index is the first slot's plus the point's position.
    BOOL SetAnchorBarIndex(int nSubChart, CToolPoint* pPt, CToolAnchor* pAnchor, int nUnused, BOOL bFlag) override;
    // A key move of a tool point; at an end of the window the window scrolls
    // under the point. The tool follows new bars when the point is on the
    // newest bar and the window shows it.
    BOOL MoveToolPoint(int nSubChart, CToolPoint* pIn, CToolPoint* pOut, int dx, int dy, int* pNewSubChart,
        BOOL* pAtTop, BOOL* pAtBottom) override;
    BOOL MapOffscreenPoint(int nSubChart, CToolRecord* pRec, CToolAnchor* pAnchor, CPoint* pOut, int* pInRange,
        BOOL bFlag) override;
    BOOL ShiftAnchor(int nSubChart, CToolAnchor* pIn, CToolAnchor* pOut, CPoint* pFrom, CPoint* pTo,
        int* pState) override;
    // The anchor's bar index from its bar in the window, when it has one.
    BOOL CompleteShiftedAnchor(CToolAnchor* pAnchor, int nState) override;
    // The value and date labels of a tool point beside the right and the time axis.
    void ShowValueMark(double dValue, int nSubChart, CToolPoint pt, COLORREF clr, BOOL bShow) override;
    // The date label centred on x on the time axis, pulled left to end at nRight.
    static CRect PlaceDateLabel(int x, CSize size, int nTop, int nRight);
    // The newest bar's close, date and time key; FALSE off the main chart.
    BOOL GetCursorValues(int nSubChart, double* pValue, int* pDate, int* pTime);
    // Drawing turned on: the current tool starts at the newest bar.
    void OnModeChange(BOOL bEnable);
    // The tool this window serves moves to the newest bar's close, anchored.
    void MoveToolToNewest(BOOL bSecond);
    void EnableDrawTool(BOOL bEnable) override { OnModeChange(bEnable); }
    // The stored tools' bar indexes for the window's bars: with bFull every
    // anchor of a tool changed since the page was loaded, else those without one.
    BOOL SyncToolData(BOOL bFull);
    BOOL ShowsNewestBar() const { return m_nLast >= m_mainObj.GetBarCount() - 1; }
    BOOL AreLabelsShown() const { return m_bLabelsShown; }
    const CToolYValueWnd& GetValueLabel() const { return m_wndValue; }
    const CToolYValueWnd& GetDateLabel() const { return m_wndDate; }
    BOOL FormatValue(int nSubChart, double dValue, CString* pText) override;
    void FormatTimeLabel(int nSubChart, CToolPoint* pPt, CString* pText) override;
    void InvalidateTools(int, LPCSTR) override { Invalidate(FALSE); }
    int GetBarPitch() override;
    BOOL AcceptsCrossLine() override { return TRUE; }
    // Both symbols' rows of the bar at the point, each under its name; the
    // compare symbol's without the date the main one shows.
    int GetInspectorRows(int nSubChart, CToolPoint* pPt, CInspectItem* pRows) override;

    // The compare symbol's last three bars, which its title shows, from
    // its history and its quote; FALSE until the key has its quote.
    BOOL RefreshCompareLastBars();
    const std::array<MUHistData, LAST_BARS>& GetCompareLastBars() const { return m_arCompareLastBars; }

    // State for its readers.
    CTAObj& GetMainObj() { return m_mainObj; }
    CTAObj& GetCompareObj() { return m_compareObj; }
    const std::vector<CBarDateTime>& GetDateAxis() const { return m_arDateAxis; }
    int GetFirstDate() const { return m_nFirstDate; }
    int GetLastDate() const { return m_nLastDate; }
    int GetFirstSlot() const { return m_nFirst; }
    int GetLastSlot() const { return m_nLast; }
    int GetVisibleSlots() const { return m_nVisible; }
    int GetTotalSlots() const { return m_nTotal; }
    int GetRightMargin() const { return m_nRightMargin; }
    int GetLeftGap() const { return m_nLeftGap; }
    BOOL IsFollowing() const { return m_bFollowing; }
    double GetRangeHigh(int i) const { return m_arRangeHigh[static_cast<size_t>(i)]; }
    double GetRangeLow(int i) const { return m_arRangeLow[static_cast<size_t>(i)]; }
    const CRect& GetChartArea() const { return m_rcChart; }
    const CRect& GetTitleArea() const { return m_rcTitle; }
    const CRect& GetTimeAxisRect() const { return m_rcTimeAxis; }
    const CRect& GetLeftAxisRect() const { return m_rcLeftAxis; }
    const CRect& GetRightAxisRect() const { return m_rcRightAxis; }
    const CMUIconButton& GetCompareButton() const { return m_btnCompare; }
    BOOL IsReloadPending() const { return m_bInitPending; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    afx_msg void OnDestroy();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnCompareButton();
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    afx_msg BOOL OnGetToolTipText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    int DataFrequency();
    BOOL IsLog();
    BOOL IsLogScale() const { return m_mainObj.IsLogScale(); }
    BOOL CreateCompareKey();
    BOOL LoadSeries();
    // Both series' bars for the window of the slots; nScroll the slots it moved.
    BOOL LoadWindow(int nScroll, BOOL bFromEnd);
    int CalcLoadWindow(int* pLookBack);
    void CalcLeftGap();
    // The (date, time) pairs of a chart object's shown bars.
    static std::vector<CBarDateTime> BuildDateList(CTAObj& obj);
    // A series' highest high and lowest low over the shown dates; FALSE without a bar there.
    BOOL CalcSeriesRange(CTAObj& obj, double* pHigh, double* pLow) const;
    void SyncScrollBar();
    void ResetScrollBar();
    std::vector<std::pair<int, int>> DateAxisPairs() const;
    void LoadCompareHistory();

    void DrawTitles(CDC* pDC);
    void DrawTitleRow(CDC* pDC, CTAObj& obj, CStockKey* pKey, CRect rcRow, BOOL bHover, int nColor, CRect* pBadge,
        CRect* pBox);
    void DrawChartBackground(CDC* pDC);
    void DrawChart(CDC* pDC);
    void DrawGridAndTimeAxis(CDC* pDC);
    void DrawRightAxis(CDC* pDC);
    void DrawLeftAxis(CDC* pDC);
    void DrawBars(CDC* pDC);
    // The stored tools of sub-chart "4" and the current one, clipped to the chart.
    void DrawToolsLayer(CDC* pDC);
    void PlaceCompareButton();
    void BroadcastSymbolOf(const CString& strSymbol, int nKind);
    void SetButtonIcon();

    CTAObj m_mainObj;
    CTAObj m_compareObj;
    CStockKey* m_pCompareKey = NULL;
    CString m_strCompareKeyID;
    CHistDataBuffer m_compareHistory;
    std::array<MUHistData, LAST_BARS> m_arCompareLastBars {};
    std::vector<CBarDateTime> m_arDateAxis;
    CSymbolAlertMark m_mainMark;
    CSymbolAlertMark m_compareMark;
    std::unique_ptr<CToolTipCtrl> m_pToolTip;
    CRect m_rcLeftAxis;
    CRect m_rcRightAxis;
    CRect m_rcChart;
    CRect m_rcTimeAxis;
    CRect m_rcTitle;
    CRect m_rcCompareTitle;
    CRect m_rcCompareName;
    CRect m_rcMainBadge;
    CRect m_rcCompareBadge;
    int m_nFirstDate = 0;
    int m_nLastDate = 0;
    std::array<double, 2> m_arRatio {};
    std::array<double, 2> m_arRangeHigh {};
    std::array<double, 2> m_arRangeLow {};
    std::array<int, 4> m_arHighLowBar {{-1, -1, -1, -1}};
    int m_nVisible = 0;
    int m_nRightMargin = INITIAL_MARGIN;
    int m_nTotal = 0;
    int m_nSubChartCount = 0;
    int m_nLeftGap = 0;
    int m_nEmptyRight = 0;
    int m_nFirst = 0;
    int m_nLast = 0;
    BOOL m_bFollowing = TRUE;
    BOOL m_bMainHover = FALSE;
    BOOL m_bCompareHover = FALSE;
    BOOL m_bLabelsShown = FALSE;
    CToolYValueWnd m_wndValue;
    CToolYValueWnd m_wndDate;
    std::array<CRgn, 2> m_arLineRegion;
    CImageList m_images;
    CMUIconButton m_btnCompare;
};
