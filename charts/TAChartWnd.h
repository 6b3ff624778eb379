// The K-line chart window: one symbol at one frequency as a main chart and up
// to six sub-charts, a quote strip on top, a price axis at the right and a
// time axis below. The chart object holds the bars and draws them; the
// window keeps the bar window (which slots are loaded and shown), lays out
// the areas, orders the painting and applies live ticks.
#pragma once

#include "charts/ChartNewsPanel.h"
#include "charts/TABaseWnd.h"
#include "charts/ToolPoint.h"
#include "charts/tools/ToolArea.h"
#include "charts/tools/ToolYValueWnd.h"
#include "outside/muStock/muStockConstants.h"
#include "outside/muKWSymbolAlertMgr/SymbolAlertMark.h"
#include "tools/ExamineRow.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

class CInspectWnd;
class CTAObj;
struct ZNSymbolNotify;

class CTAChartWnd : public CTABaseWnd {
    DECLARE_DYNCREATE(CTAChartWnd)
public:
    static constexpr int AREA_COUNT = 7;

    // Times the slow steps while the application logs performance; a step
    // over its limit writes one line at level 64 naming the symbol.
    class StepTimer {
    public:
        // Off for a window that writes no elapsed times.
        StepTimer(const CTAChartWnd* pWnd, CStockKey* pKey);
        BOOL IsOn() const { return m_llPerMs > 0; }
        void Restart();
        // Milliseconds since the start; 0 while off.
        int Elapsed() const;
        // "[symbol]TAChartWnd <step> over elapse([ms]millisecs)!" above nLimit.
        void Check(LPCTSTR pszStep, int nLimit) const;
        // "[symbol]TAChartWnd <text>" whatever the time, while on.
        void Note(LPCTSTR pszFormat, int nFirst, int nSecond) const;
        const CString& GetSymbol() const { return m_strSymbol; }

    private:
        LONGLONG m_llPerMs = 0;
        LONGLONG m_llStart = 0;
        CString m_strSymbol;
    };

    CTAChartWnd();
    ~CTAChartWnd() override;

    void InitChart() override;
    void OnZNSDataNotify(WPARAM nKind, LPARAM lParam, LRESULT nKeyResult) override;
    void ReloadChart() override;
    void OnRefresh() override;
    void OnLoginStateChange(int nState) override;
    void OnChangeFontSize() override;
    void OnColorSetChange() override;
    void OnShowTitleChange() override;
    void OnFrequencyChange() override;
    void OnIndicatorChange() override;
    void ApplyModeData(CKChartModeData* pOld, CKChartModeData* pNew, BOOL bChanged) override;
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pBar) override;
    BOOL OnHotKey(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnZoomCommand(UINT nID) override;
    void EnableDrawTool(BOOL bEnable) override;
    BOOL WantKeyMessage(MSG* pMsg) override;
    BOOL HasVertScrollBar() override { return FALSE; }
    void Print(CDC* pDC, int nScale) override;
    BOOL CalcKChartInfo(BOOL bFlag, int* pChanged) override;
    void GetAreaRect(int nArea, CRect* pRect) override;
    BOOL CheckBarData(CStockKey* pKey) override;
    void ScrollChart(int nBars) override;
    // Moves the bars shown by nDelta within the pane's scroll range, the
    // chart object fetching the bars it lacks; FALSE when nothing moved or a
    // step failed, the window then keeps the bars it showed.
    virtual BOOL ScrollBarWindow(int nDelta);
    // Moves by whole pages while more than a page is left in *pMove.
    BOOL MoveByUnit(int* pMove);
    // The 2-pixel band under an area that a drag moves; -1 for none.
    int HitTestBorder(int x, int y);
    void StartBorderDrag(int nBorder);
    // bApply: the two areas take the line's place, kept in the settings.
    void EndBorderDrag(BOOL bApply);
    BOOL IsDraggingBorder() const { return m_bDragging; }
    // The symbol's name underlines while the mouse is over it.
    void TrackTitleHover(int x, int y) override;
    BOOL IsNameHot() const { return m_bNameHot; }
    // The title line right of the quote-state badge.
    CRect GetNameRect();
    CRect GetDragLine() const { return m_rcDragLine; }
    void ToggleMaximizeArea() override;
    void SelectNextArea(BOOL bForward) override;
    void DoUpdateTick() override { DoUpdateTick(TRUE); }
    void RefreshQuoteArea() override;
    void OnDrawToolDisabled() override;
    BOOL GetChartRect(CRect* pRect, int nIndex) override;
    int GetSubChartCount() override { return m_nAreaCount; }
    int GetWndType() override;
    int HitTestSubChart(CPoint point) override;

    // The drawing tools' names of the areas: "2" the main one, "4" none, a
    // sub-chart its indicator, parameters and area index.
    BOOL GetSubChartName(int nIndex, CString* pName) override;
    // The area index of a name; 0 when no shown sub-chart matches.
    int FindSubChart(LPCSTR pszName);
    int FindSubChart(LPCSTR pszName, BOOL) override { return FindSubChart(pszName); }
    static void StripAreaIndex(CString& strName);
    void NormalizeSubChartName(CString* pName) override;
    // bByY: the y alone decides, and a point above or below the areas takes
    // the nearest. -1 for no area, or for one without a scale when asked.
    int HitTestSubChart(CPoint point, CToolArea* pScale, BOOL bByY);
    int HitTestSubChart(const POINT* pPt, CToolArea* pArea, BOOL bYOnly) override;
    BOOL GetSubChartScale(int nIndex, CToolArea* pScale) override;
    BOOL FormatValue(int nSubChart, double dValue, CString* pText) override;
    BOOL ToolPointToPixelEx(int nSubChart, CPoint* pOut, CToolPoint* pPt, BOOL bTracking, int* pInRange) override;
    BOOL MapOffscreenPoint(int nSubChart, CToolRecord* pRec, CToolAnchor* pAnchor, CPoint* pOut, int* pInRange,
        BOOL bFlag) override;
    BOOL MoveToolPoint(int nSubChart, CToolPoint* pIn, CToolPoint* pOut, int dx, int dy, int* pNewSubChart,
        BOOL* pAtTop, BOOL* pAtBottom) override;
    BOOL SetAnchorBarIndex(int nSubChart, CToolPoint* pPt, CToolAnchor* pAnchor, int nUnused, BOOL bFlag) override;
    void FormatTimeLabel(int nSubChart, CToolPoint* pPt, CString* pText) override;
    void InvalidateTools(int nSubChart, LPCSTR pszName) override;
    CFont* GetToolFont() override;
    int GetChartType() override;
    void ShowValueMark(double dValue, int nSubChart, CToolPoint pt, COLORREF clr, BOOL bShow) override;
    // The inspector's rows of a bar: its date, prices and volume, then each
    // sub-chart's lines; the pane's own panel follows the inspected point.
    int GetInspectorRows(int nSubChart, CToolPoint* pPt, CInspectItem* pRows) override;
    // TRUE without a pane; else only on an allowed frequency while the
    // pane's own panel is off.
    BOOL ShowFloatingInspector() override;
    // The inspector draws its cross lines here when the page shows them.
    BOOL AcceptsCrossLine() override { return TRUE; }
    void SetInspectorPoint(int nSubChart, int nFrequency, int nDate, int nIndex, double dValue) override;
    // The tool follows new bars exactly when its point is the newest bar's
    // and the window shows the newest bar.
    void SetToolAnchorFromObject(int nSubChart, int nDate, int nTime);
    // The slot index of the bar a stored anchor's date and time key find;
    // FALSE without a key or such a bar.
    BOOL ToolPointAtFirstBar(int nSubChart, const CToolAnchor& anchor, int* pBarIndex);
    // A tool's value on an area at record nRecord of the chart object: the
    // bar's close on the main area, else the sub-chart's first line.
    BOOL GetToolItemValue(int nSubChart, int nRecord, double* pValue);
    // The tool host's operations under the names the chart's own tool code
    // uses; each is its protocol slot.
    BOOL PointToValue(int nSubChart, const POINT* pPoint, CToolPoint* pTool)
    {
        return PixelToToolPoint(nSubChart, pPoint, pTool);
    }
    BOOL ValueToPoint(int nSubChart, CPoint* pOut, CToolPoint* pPt, BOOL bTracking, int* pInRange)
    {
        return ToolPointToPixelEx(nSubChart, pOut, pPt, bTracking, pInRange);
    }
    BOOL ToolPointToArea(int nSubChart, const CToolPoint* pTool, POINT* pPoint)
    {
        return ToolPointToPixel(nSubChart, pTool, pPoint);
    }
    BOOL LocateToolPoint(int nSubChart, int nDate, int nTime, double dValue, CToolPoint* pTool, BOOL* pShown)
    {
        return FindToolPoint(nSubChart, nDate, nTime, dValue, pTool, pShown);
    }
    BOOL ToolPointFromBar(int nSubChart, CToolRecord* pRec, CToolAnchor* pAnchor, CPoint* pOut, int* pInRange)
    {
        return MapOffscreenPoint(nSubChart, pRec, pAnchor, pOut, pInRange, TRUE);
    }
    BOOL ToolLineFromPoints(int nSubChart, CToolAnchor* pIn, CToolAnchor* pOut, CPoint* pFrom, CPoint* pTo,
        int* pState)
    {
        return ShiftAnchor(nSubChart, pIn, pOut, pFrom, pTo, pState);
    }
    void InvalidateChart() { InvalidateTools(-1, NULL); }
    BOOL IsToolAreaFree() { return ShowFloatingInspector(); }
    // The placed tools of every shown area, at the end of a paint.
    void DrawPlacedTools(CDC* pDC);
    void VisibleToBarIndex(int nPos, int* pBarIndex) const { *pBarIndex = m_nFirstBar + nPos; }
    // Tool points on the bars shown: a tool point's nTime is its bar's time
    // key, and a stored point is found again by date and time key.
    int GetDefaultSubChart() override { return 0; }
    BOOL FindToolPoint(int nSubChart, int nDate, int nIndex, double dValue, CToolPoint* pTool, BOOL* pExact) override;
    BOOL ToolPointToPixel(int nSubChart, const CToolPoint* pTool, POINT* pPoint) override;
    BOOL PixelToToolPoint(int nSubChart, const POINT* pPoint, CToolPoint* pTool) override;
    // A keyboard move by bars and pixels; the tool then follows new bars
    // exactly when the point sits on the newest bar and the window shows it.
    BOOL MoveToolPoint(int nIndex, const CToolPoint* pFrom, CToolPoint* pTo, int nBars, int nPixels,
        CAnchorMoveFlags* pFlags);
    // A mouse drag of an anchor: it stops at the last bar less the reserved
    // bars, and on a log scale keeps the value under the cursor.
    BOOL ShiftAnchor(int nSubChart, CToolAnchor* pIn, CToolAnchor* pOut, CPoint* pFrom, CPoint* pTo,
        int* pState) override;
    // The newest bar's date and time key with its close on the main area, or
    // the area's indicator's first line; FALSE without bars or a value.
    BOOL GetAreaToolPoint(CKChartModeData* pData, int nArea, double* pValue, int* pDate, int* pTime);
    // A new tick: an anchored tool of this window moves to the newest bar.
    void FollowNewestBar();
    BOOL ShowsNewestBar() const { return m_nLastBar >= m_nTotalSlots - 1; }
    // The point the two tool labels show: its value beside the price axis
    // and its date on the time axis.
    struct ToolLabelState {
        // Negative: no point.
        int nArea = -1;
        BOOL bShow = FALSE;
        CToolPoint point;
    };
    void SetToolLabelPoint(const ToolLabelState& state);
    void UpdateToolLabels(CStockKey* pKey, CKChartModeData* pData);
    // With a current tool the labels follow the layout; without, none shows.
    void PlaceToolLabels();
    // The pane's tools of this frequency find their bars again: after new
    // history every anchor (a lost one moves on by the bars added), else
    // only the anchors not placed yet (bar index -1).
    virtual void ReanchorTools(BOOL bNewBars);
    const ToolLabelState& GetToolLabelState() const { return m_toolLabel; }
    CToolYValueWnd& GetToolValueLabel() { return m_wndToolValue; }
    CToolYValueWnd& GetToolTimeLabel() { return m_wndToolTime; }

    // The bar window's rules.
    // Bars of nStep pixels in nWidth, at least 1.
    static int CalcVisibleBars(int nWidth, int nStep);
    // Empty slots kept right of the newest bar.
    static int CalcReserveBars(int nFreq, int nVisible);
    // With nBars loaded the scroll range holds the reserve; a range that fits
    // shrinks the window to the data.
    static void ApplySlotRule(int nBars, int nReserve, int* pVisible, int* pTotal);
    // How many bars to show and how many older ones the indicators need.
    static void CalcLoadRange(int nVisible, int nFirst, int nLast, int nLookBack, int nBars, int* pCount,
                              int* pHistory);
    // Refits first and last; how far the last bar moved left.
    static int AdjustBarWindow(int nVisible, int nBars, int nReserve, int* pFirst, int* pLast);
    // The chart split among the main area and the shown sub-charts: stored
    // heights that fill it exactly stay, else an even split where the main
    // area takes two shares. heights[0] is the main area's; the result is the
    // area count, which counts the main area even when it is hidden.
    static int SplitAreas(const CRect& rcChart, BOOL bMainShown, int nSubCount, const int* pStored, int nMinHeight,
                          CRect* pAreas, int* pHeights, BOOL* pEvenSplit);
    // Leftover pixels one at a time, from the first shown area on.
    static void DistributeRemainder(int nAreas, int nMin, int* pHeights, BOOL bMainShown, int* pRemainder);

    virtual BOOL LoadChartData(CStockKey* pKey, int nFreq, BOOL bRefresh);
    BOOL LoadSubChartData(CStockKey* pKey, CKChartModeData* pData);
    virtual BOOL CalcCurrentTA(int nFirst, int nLast);
    virtual BOOL CalcCurrentTAInstant(int nFirst, int nLast, int nCount);
    BOOL ReloadIndicators(CStockKey* pKey, CKChartModeData* pData);
    void SyncScrollBar(int nTotal, int nPage, int nPos);
    void CalcLayout(CRect rcClient);
    virtual void CalcAreaRects(CRect rcChart, CRect* pAreas, CRect* pNews, BOOL bForce);
    void StoreAreaHeights(CKChartModeData* pData, const CRect* pAreas);
    void CalcTimeAxis(CRect rcChart, BOOL bFull);
    // The steps of the chart info. A range step answers whether an area's
    // range changed.
    void CalcChartReserveWidth();
    // Pixels left right of the bars: a bar step while fewer bars are loaded
    // than shown, else what the shown bars leave of the chart, never below 0.
    static int CalcReserveWidth(int nLoaded, int nVisible, int nStep, int nChartWidth, int nFirst, int nLast);
    BOOL CalcMainChartLabelHighLow(BOOL bFlag);
    BOOL CalcSubCharLabeltHighLow();
    void CalcTATitleRect();
    // Moves the news panel to rc, 2 pixels inside a shown news area.
    void MoveNewsPanel(CRect rc);
    void PlaceChildren();
    void DrawChart(CDC* pDC);
    void DrawChart(CDC* pDC, const CRect& rcPaint);
    // How far a drawing went: the strip alone ends it for what is below.
    enum ChartPart { kPartNone, kPartStripOnly, kPartWhole };
    ChartPart DrawChartPart(CDC* pDC, const CRect& rcPaint);
    // The update's pieces in the strip, the areas and the time axis, top first.
    std::vector<CRect> PaintParts(CRgn* pUpdate, const CRect& rcPaint) const;
    void DrawToolLast(CDC* pDC);
    // The floating pane, then the pane's own panel, with the newest rows.
    void RefreshInspector() override;
    // The pane's strip takes the sub-charts' places when they moved.
    void UpdateInspectLayout(CInspectWnd* pPanel);
    // The rows of the bar at pAt, or at the inspector's line without it.
    virtual BOOL CollectBarRows(const CToolPoint* pAt, CInspectLines& lines);
    static constexpr int kToolRowCapacity = 172;
    // The rows the side panel shows for a bar: its date, prices and volume.
    static std::vector<std::pair<CString, CString>> PanelValues(const CTAObj& chart, CStockKey* pKey,
        const MUHistData& bar);
    // The three bars the title line reads, in pBuffer: ending at the
    // inspector's bar while it runs, else at the bar under the cursor or the
    // newest; NULL without bars.
    const MUHistData* GetTitleBars(MUHistData* pBuffer);
    // The quote-state badge at the strip's left; pRect's left moves past it.
    void DrawQuoteBadge(CDC* pDC, CRect* pRect);
    void DoUpdateTick(BOOL bFlag);
    void UpdateNewsDate(CStockKey* pKey, CKChartModeData* pData, BOOL bForce);
    // The settings show the sixth sub-chart slot, the news area.
    BOOL IsNewsShown();
    CChartNewsPanel& GetNewsPanel() { return m_wndNewsPanel; }

    int GetFirstBar() const { return m_nFirstBar; }
    int GetLastBar() const { return m_nLastBar; }
    int GetTotalSlots() const { return m_nTotalSlots; }
    int GetVisibleBars() const { return m_nVisibleBars; }
    int GetReserveBars() const { return m_nReserveBars; }
    int GetAreaCount() const { return m_nAreaCount; }
    BOOL IsInstantMode() const { return m_bInstantMode; }
    CRect GetChartArea() const { return m_rcChart; }
    CRect GetQuoteRect() const { return m_rcQuote; }
    CRect GetTimeAxisRect() const { return m_rcTimeAxis; }
    CRect GetPriceAxisRect() const { return m_rcPriceAxis; }
    CRect GetLastBarRect() const { return m_rcLastBar; }
    CRect GetBadgeRect() const { return m_rcBadge; }
    // The badge's tool: its tip is the quote state's, else the trading state's;
    // a bar's tool over the main chart: its name, date, prices and volume.
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
    BOOL GetBadgeTip(CString* pTip);
    BOOL GetBarTip(CPoint point, CString* pTip);
    // The cursor record of the bar under a point of the main chart; FALSE
    // off it, right of the bars or while a tool is current.
    BOOL ReadBarAt(CPoint point, CToolPoint* pCursor);
    // The titles and the strip read the bar under a point of the chart, the
    // newest off it.
    void FollowCursorBar(CPoint point);
    const CSymbolAlertMark& GetAlertMark() const { return m_AlertMark; }
    int GetNoticeDate() const { return m_nNoticeDate; }
    // The date of a news notice: the number after the text's first five characters.
    static int NoticeDateOf(const char* pszText);
    CTAObj* GetTAObj() const { return m_pTAObj.get(); }

protected:
    // The line-break window has neither a news panel nor elapsed-time lines.
    virtual BOOL HasNewsPanel() const { return TRUE; }
    virtual BOOL WritesElapsedTimes() const { return TRUE; }
    // A chart that keeps its bars in another kind of chart object.
    explicit CTAChartWnd(std::unique_ptr<CTAObj> pTAObj);
    // The bar width one zoom command asks for; FALSE when it stays.
    BOOL StepBarWidth(UINT nID);
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC) { return TRUE; }
    afx_msg void OnDestroy();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg BOOL OnBadgeTipText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

    // The chart object's tick update: the number of bars it appended.
    virtual int InstantDataUpdate(CStockKey* pKey, BOOL bFlag);
    // The chart object brings its bar window to the given range.
    virtual BOOL LoadBars(CStockKey* pKey, int nVisible, int nCount, int nLookBack, int nMoved, BOOL bNewest);
    virtual int GetLoadedBarCount() const;
    // The chart object starts over for the key.
    virtual BOOL ResetChartObject(CStockKey* pKey, int nVisible, BOOL bRefresh);
    // The chart object takes the new bars into its window.
    virtual BOOL UpdateBars(CStockKey* pKey, int nNew, int nVisible, int nCount, int nLookBack);
    // The column of the newest bar.
    virtual void CalcLastBarRect();
    // The bar window after the chart's width changed.
    virtual void RefitAfterSize(CStockKey* pKey, CKChartModeData* pData, int cx);
    // The main area's pass of a paint.
    virtual void DrawMainArea(CDC* pDC, CStockKey* pKey, CKChartModeData* pData, const CRect& rcStrip,
                              const CRect& rcClient, COLORREF crFrame, CFont* pDigit);
    // Pixels per bar: the settings' bar width.
    int GetBarStep();
    // The time axis, the children and the pane's layout after a load; FALSE
    // without the pane.
    BOOL FinishLoad();
    // The first and last bar a scroll by *pDelta reaches within the pane's
    // range, *pDelta cut to it; FALSE without settings, key or pane, or when
    // the window would not move.
    BOOL CalcScrollTarget(int* pDelta, int* pFirst, int* pLast, int* pPage);

    CRect m_rcLastBar;

private:
    // The pixel of a tool point whether its bar is shown or not (*pShown).
    BOOL MapToolPoint(int nSubChart, const CToolPoint* pTool, POINT* pPoint, BOOL* pShown);
    int CalcFontHeight(CFont* pFont);
    void SelectAreaAt(CPoint point);
    // A press on a border starts its drag (TRUE); elsewhere it selects the area.
    BOOL PressAt(CPoint point);
    // A click on the name hands the symbol to the page, a double click to its
    // linked panes as well; FALSE away from the name.
    BOOL SendNameToPage(CPoint point, BOOL bLink);
    // The keys over the chart are its pane's: a press activates the pane's
    // frame and leaves the focus in the pane, not in the symbol box.
    void TakeKeyFocus();
    static constexpr UINT_PTR kNameHoverTimer = 8996;
    // The line moves to y, kept a digit's height inside the two areas.
    void TrackBorderDrag(int y);
    // The half-tone line inverted on the window, so a second call removes it.
    void InvertDragLine();
    // Reloads and, scrolled back, returns to the bars that were shown.
    void ReloadKeepingPlace(CStockKey* pKey, int nFreq);
    void OnIndicatorDataChange(CStockKey* pKey, CKChartModeData* pData, const ZNSymbolNotify* pNotify);
    // The chart info computed the new titles; oldTitles are those before the tick.
    void InvalidateAfterTick(BOOL bChanged, int nNew, int nReserveGiven, const std::array<CRect, AREA_COUNT>& oldTitles,
                             const StepTimer& timer);
    // A step line naming the bar window's first and last bars (and nCount unless negative).
    void CheckRangeStep(const StepTimer& timer, LPCTSTR pszFormat, int nCount) const;
    void DrawQuoteStrip(CDC* pDC, CKChartModeData* pData);
    // FALSE when the main window lacks its alert frame: nothing more is drawn.
    BOOL DrawSymbolAlert(CDC* pDC);
    void DrawAreas(CDC* pDC, CStockKey* pKey, CKChartModeData* pData, const CRect& rcClient, COLORREF crFrame,
                   CFont* pDigit, int nDigit);

protected:
    CChartNewsPanel m_wndNewsPanel;
    CToolYValueWnd m_wndToolValue;
    CToolYValueWnd m_wndToolTime;
    ToolLabelState m_toolLabel;
    std::unique_ptr<CTAObj> m_pTAObj;
    int m_nReserveBars = 3;
    int m_nFirstBar = 0;
    int m_nLastBar = 0;
    int m_nTotalSlots = 0;
    int m_nVisibleBars = 0;
    int m_nAreaCount = 1;
    int m_nReserveWidth = 0;
    int m_nHitBorder = -1;
    BOOL m_bOverBorder = FALSE;
    BOOL m_bDragging = FALSE;
    CRect m_rcDragLimit;
    CRect m_rcDragLine;
    CRect m_rcQuote;
    CRect m_rcBadge;
    // A bar's tip is longer than a tip request holds; its text stays here
    // until the next request.
    std::unique_ptr<char[]> m_pTipText;
    std::unique_ptr<WCHAR[]> m_pTipTextW;
    CSymbolAlertMark m_AlertMark;
    BYTE m_bNameHot = FALSE;
    CString m_strQuoteSymbol;
    CRect m_rcNameBox;
    int m_nNewsDate = 0;
    int m_nNewsState = 0;
    int m_nNoticeDate = 0;
    CRect m_rcPriceAxis;
    CRect m_rcTimeAxis;
    CRect m_rcChart;
    std::array<CRect, AREA_COUNT> m_rcArea;
    CRect m_rcNews;
    std::array<CRect, AREA_COUNT> m_rcAreaTitle;
    int m_bMAShown = TRUE;
    std::array<double, AREA_COUNT> m_dHigh {};
    std::array<double, AREA_COUNT> m_dLow {};
    std::array<int, AREA_COUNT> m_nLabelFlag {};
    int m_bInstantMode = TRUE;
    int m_bMainAtLayout = TRUE;
    int m_nSelectedArea = 0;
    BYTE m_bPrinting = FALSE;
};
