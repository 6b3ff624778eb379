// Kind 1 of the tick pane's sub-windows: the intraday tick chart. Its engine
// folds the trades into time buckets (a worker refolds a long day), maps
// trading time to x and prices and volumes to y, and lays out its panels.
// Until it is drawn in full it shows its name.
#pragma once

#include "charts/ToolPoint.h"
#include "charts/tools/ToolYValueWnd.h"
#include "outside/muStock/muStockConstants.h"
#include "panes/tick/PlacedTimeLabel.h"
#include "panes/tick/TickChildWnd.h"

#include <atomic>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class CFontRef;
class CInfoRow;
class CStockAttr;
class CTickPaneWnd;
class CToolArea;
class CWinThread;

#define TICK_KIND_TICKCHARTWND 1
// Posted by the bucket worker when it has finished a run.
#define WM_TICKCHART_MERGEDONE 0x57C

// One time bucket of the chart; a time of 0 marks an empty bucket.
struct DRAWSECS_POINT {
    int nTime;
    int nOpen;
    int nHigh;
    int nLow;
    int nClose;
    int nVolume;
    int nTotal; // largest running total seen in the bucket
    int nFirst; // index of the earliest tick folded in
    int nEnd; // one past the latest tick folded in
};

class CTickChartWnd;

// The worker's parameter block, owned by the window.
class CDrawSecsThreadData {
public:
    CDrawSecsThreadData();
    ~CDrawSecsThreadData();
    CDrawSecsThreadData(const CDrawSecsThreadData&) = delete;
    CDrawSecsThreadData& operator=(const CDrawSecsThreadData&) = delete;

    DWORD m_nThreadID;
    int m_nMergeSecs;
    int m_nTickCount;
    int m_nPoints;
    int m_nSymbolType;
    int m_nSubType;
    CStockKey* m_pKey;
    std::set<int> m_setSkip;
    CUIntArray m_arrStart;
    CUIntArray m_arrEnd;
    CTickChartWnd* m_pWnd;
    CWinThread* m_pThread;
};

// Where each series of the chart may resume drawing instead of starting over.
struct RedrawAnchor {
    int nFirst = -1; // the bucket to resume at; -1 none
    int nX = 0; // its x
    int nLast = -1; // the last bucket drawn
};

struct RedrawAnchors {
    enum { MinPrice, SecsPrice, Volume, OddPrice, Indicator, Average, Extra1, Extra2, Extra3, Count };
    RedrawAnchor m_series[Count];
    std::pair<int, int> m_twoPair[2] {{-1, static_cast<int>(0x80000000)}, {0, 0}};
    std::pair<int, int> m_lonePair {-1, 0};
    // Per compare key: the resume point and the last drawn, in two sets.
    std::vector<std::pair<int, int>> m_benchFirst[2];
    std::vector<int> m_benchLast[2];

    // Every entry back to "nothing drawn"; the compare sets keep their lengths.
    void Reset();
    // The first compare set sized for nKeys keys, none drawn.
    void SizeBench(int nKeys);
};

class CTickStatSeries;
struct TickStatData;

// One label of the minute time axis.
struct TimeLabel {
    int nHour = 0;
    int nMinute = 0;
    CString strText;
};

// How the chart maps prices to y in a price rectangle.
class COrder;

struct TickPriceMapping {
    CRect rcUpper;
    CRect rcLower;
    int nHigh = 0;
    int nLow = 0;
    int nBase = 0;
    BOOL bSingle = FALSE;
    int ToY(int nPrice) const;
};

class CTickChartWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickChartWnd)
public:
    CTickChartWnd();
    ~CTickChartWnd() override;

    void DrawContent(CDC* pDC) override;

    // Layout: the nine rectangles of the chart.
    virtual BOOL CalcLayout(CDC* pDC, int left, int top, int right, int bottom, CRect* pPlot, CRect* pPrice,
        CRect* pPriceAxis, CRect* pVolume, CRect* pVolumeAxis, CRect* pVolumeRightAxis, CRect* pInd,
        CRect* pIndAxis, CRect* pTimeAxis);
    virtual BOOL GetPlotRect(CDC* pDC, CRect* pRect);
    virtual BOOL GetPriceChartRect(CDC* pDC, CRect* pRect);
    virtual BOOL GetVolumeChartRect(CDC* pDC, CRect* pRect);
    virtual BOOL GetIndicatorChartRect(CDC* pDC, CRect* pRect);
    virtual BOOL CalcTitleRect(CDC* pDC, int left, int top, int right, int bottom, CString strTitle, CRect* pRect);
    virtual BOOL GetPlotAndTimeAxisRects(CDC* pDC, CRect* pPlot, CRect* pTimeAxis);
    void IndentPlotRects(CRect* pPlot, CRect* pPrice, CRect* pVolume, CRect* pIndicator);

    // Tick lookups of the time-based chart.
    virtual BOOL NarrowTickRange(CStockKey* pKey, int nTime, int* pLo, int* pHi);
    virtual BOOL FindTickAtX(CStockKey* pKey, int left, int top, int right, int bottom, int x, int* pIndex);
    virtual BOOL FindNearestTickAtX(CStockKey* pKey, int left, int top, int right, int bottom, int x, int* pIndex);
    BOOL FindMinuteTick(CStockKey* pKey, int* pTime, int* pIndex);

    // Accessors: every tick and quote value is read through these.
    virtual int GetTickCurrentIndex(CStockKey* pKey, int nTickKind);
    virtual int GetTickField(CStockKey* pKey, int nTickKind, int nIndex, int nFieldID);
    virtual int GetTickFieldString(CStockKey* pKey, int nTickKind, int nIndex, int nFieldID, CString* pText,
        int nFlag);
    virtual int GetQuoteField(CStockKey* pKey, int nFieldID);
    virtual int GetQuoteFieldString(CStockKey* pKey, int nFieldID, CString* pText, int nFlag);
    virtual BOOL HasAvgTickData();
    // The key whose trades the bucket worker copies: the one the accessors read.
    virtual const CStockKey* GetSeriesKey(CStockKey* pKey) { return pKey; }
    virtual void LoadTrialTicks(int nUnused);
    virtual BOOL IsTrialTick(int nIndex);

    BOOL IsTickStepMode();
    BOOL GetChartFont(CFont** ppFont, BOOL bTextFont);
    BOOL GetDigitRowHeight(CDC* pDC, int* pHeight);
    static int CountDigits(int n);
    static BOOL CalcFitRows(CRect rc, int nRowHeight, int* pRows);
    static BOOL CalcFitRowsCentered(CRect rc, int nRowHeight, int* pRows);
    static int GetThirdLine(CRect rc) { return rc.bottom - rc.Height() / 3; }
    void SetXStep(int nWidth);
    int GetXStep() const { return m_nXStep; }

    // Chart mode, sessions, scale type and base price.
    BOOL UpdateChartMode();
    virtual BOOL LoadTradeSessions(CStockKey* pKey, CTickModeData* pData);
    virtual int GetCloseExtension(CStockAttr* pAttr, CTickModeData* pData);
    virtual BOOL GetPriceScaleType(CStockAttr* pAttr, int* pType, int* pParam);
    virtual int GetBasePrice(CStockAttr* pAttr, BOOL* pValid);
    int GetSessionCount() const { return static_cast<int>(m_arrTradeStart.GetSize()); }
    void SetSessions(const std::vector<std::pair<UINT, UINT>>& sessions);
    BOOL HasVolume() const { return m_nVolumeMode != 0; }
    int GetVolumeMode() const { return m_nVolumeMode; }
    void SetVolumeMode(int nMode) { m_nVolumeMode = nMode; }
    BOOL IsIndicatorShown() const { return m_bShowIndicator; }
    void SetIndicatorShown(BOOL bShown) { m_bShowIndicator = bShown; }
    BOOL IsTickByTick() const { return m_bTickStep; }
    void SetTickByTick(BOOL bTickStep) { m_bTickStep = bTickStep; }
    void SetLabelWidths(int nPrice, int nVolume, int nIndicator);
    void SetPriceSplitLine(int y) { m_nPriceSplitY = y; }

    // Buckets and their worker.
    void InitChartDrawSecs();
    // The bucket width for a trading day of nTotal seconds on a screen nMaxRes
    // pixels wide: 5, 10, 15, 20, 30, or 60 for no buckets.
    static int ChooseMergeSecs(int nTotal, int nMaxRes);
    static BOOL IsValidPointPrice(int nSymbolType, int nSubType, int nPrice);
    int GetMergeSecs() const { return m_nMergeSecs; }
    BOOL IsDrawSecs();
    int GetDrawSecsCount() const { return m_nDrawSecsCount; }
    const std::vector<DRAWSECS_POINT>& GetDrawSecs() const { return m_arrDrawSecs; }
    BOOL IsTradeSessionChanged(const CUIntArray& starts, const CUIntArray& ends);
    int CalcDrawSecs(int nStart, int nCount);
    void StartDrawSecsThread();
    BOOL IsDrawSecsThreadRunning() const { return m_pThreadData != NULL; }
    static UINT DrawSecsThreadProc(LPVOID pParam);
    int DoThreadProc(CDrawSecsThreadData* pData);

    // Time axis of the time-based chart.
    int TimeToX(int left, int top, int right, int bottom, int nTime, BOOL bWrap);
    UINT XToTime(double x, int left, int top, int right, int bottom);
    int GetSessionIndex(int nTime);

    // Tick-by-tick axis.
    int TickIndexToX(int left, int top, int right, int bottom, int nIndex);
    int SlotToX(int left, int top, int right, int bottom, int nSlot);
    int TimeToSlotX(int left, int top, int right, int bottom, int nTime);
    // The x of the first shown trade at or after a time (the last shown one after them all).
    int SecsTimeToX(CRect rc, long nSeconds);
    // A compare symbol's first and last trades within the shown trades' times.
    BOOL GetBenchTickRange(CStockKey* pBench, int nCount, int* pFrom, int* pTo);
    int XToSlot(int left, int top, int right, int bottom, int x);
    int XToSlotNearest(int left, int top, int right, int bottom, int x);
    int XToTickIndex(int left, int top, int right, int bottom, int x, int nCount);
    int XToTickIndexNearest(int left, int top, int right, int bottom, int x, int nCount);
    void SetSlotTimes(const std::vector<UINT>& times);
    void SetFirstShown(int nFirst) { m_nFirstShown = nFirst; }
    int GetFirstShown() const { return m_nFirstShown; }
    void SetPointWidth(int nWidth) { m_nPointWidth = nWidth; }

    // Values to pixels.
    static int PriceToY(int nPrice, CRect rcUpper, CRect rcLower, int nRef, int nMax, int nMin, BOOL bLinear);
    static double PriceToYDouble(
        double dValue, CRect rcUpper, CRect rcLower, int nRef, int nMax, int nMin, BOOL bLinear);
    static double YToPrice(double y, CRect rcUpper, CRect rcLower, int nRef, int nMax, int nMin, BOOL bLinear);
    static int VolumeToY(int nVolume, CRect rc, BOOL bLinear, int nMaxVolume);
    static double YToVolume(double y, CRect rc, BOOL bLinear, int nMaxVolume);
    static int CalcVolumeStep(int* pMaxVolume, int* pStep);
    virtual BOOL CalcMaxVolume(int* pChanged);
    int GetMaxVolume() const { return m_nMaxVolume; }

    // Price scale.
    virtual BOOL CalcPriceRange(int* pChanged);
    int GetPriceRangeChanged(int* pChanged) { return CalcPriceRange(pChanged); }
    virtual BOOL CalcPriceRangeByData(CStockAttr* pKey, int nMode);
    virtual void PadPriceRange(CStockAttr* pKey, int* pMax, int* pMin);
    virtual BOOL GetDataPriceRange(CStockAttr* pKey, int* pMax, int* pMin);
    virtual BOOL CalcPriceHighLow(CStockAttr* pKey, int nFrom, int nTo, int* pMax, int* pMin);
    virtual BOOL SplitPriceRect(int left, int top, int right, int bottom, CRect* pUpper, CRect* pLower, int y);
    void ResetPriceRange();
    int GetMaxPrice() const { return m_nMaxPrice; }
    int GetMinPrice() const { return m_nMinPrice; }

    // Recalculation and the region new trades repaint.
    virtual BOOL RecalcScales(CDC* pDC, CStockKey* pKey, BOOL bNewData);
    // The scales alone, and the scales before the scrolling steps.
    BOOL RecalcScalesNoScroll(CDC* pDC, CStockKey* pKey);
    BOOL RecalcScalesScrollLast(CDC* pDC, CStockKey* pKey);
    // The indicator the pane's settings show; 0 for none.
    int GetSettingIndicatorID();
    BOOL CalcUpdateRect(CRect* pRect);
    // The repaint start of the last region: a tick or bucket index, -1 for the plot's left edge.
    int GetUpdateStart() const { return m_nUpdateStart; }
    // The same for the average line and the odd-lot price and difference.
    enum { UpdateAverage, UpdateOddPrice, UpdateOddDif, UpdateSeriesCount };
    int GetUpdateStart(int nSeries) const
    {
        return nSeries >= 0 && nSeries < UpdateSeriesCount ? m_anSeriesUpdateStart[nSeries] : -1;
    }

    // Tick-by-tick scrolling.
    BOOL CalcScrollFirst(CStockKey* pKey, int nUnused, int* pChanged);
    BOOL KeepLastVisible(CStockKey* pKey);

    // Alert price lines: the line's y, or the no-value mark when none was drawn.
    int DrawAlertPriceLine(CDC* pDC, CRect rcPrice, int nPrice, COLORREF cr, BOOL bNoLabel, CString strLabel);
    void SetPriceRange(int nMax, int nMin)
    {
        m_nMaxPrice = nMax;
        m_nMinPrice = nMin;
    }

    // Sub-charts as the drawing tools name them: "1" price, "2" volume, "3" indicator.
    int GetSubChartCount() override;
    BOOL GetSubChartName(int nIndex, CString* pName) const;
    BOOL GetSubChartName(int nIndex, CString* pName) override;
    static int FindSubChart(LPCSTR pszName);
    int FindSubChart(LPCSTR pszName, BOOL bFlag) override;
    int GetDefaultSubChart() override { return 0; }

    // The indicator sub-chart: its series made again for an id while one is shown.
    BOOL UpdateIndicatorSeries(int nInd);
    // The series read on from the key; FALSE without key, strip or series.
    BOOL LoadIndicatorSeries(CStockKey* pKey, int nInd);
    // The entries on screen: [*pFrom, *pTo].
    BOOL FindIndicatorVisibleRange(CDC* pDC, int* pFrom, int* pTo);
    // Down from nTo: the index after the last entry timed before nTime, at
    // most nTo; nFrom when none is.
    static int FindLastRecordBefore(const TickStatData* pRecords, int nFrom, int nTo, int nTime);
    // The entry nearest to x in the strip rc.
    BOOL FindNearestIndicatorAtX(CRect rc, int x, int* pIndex);
    // The entry's x in the strip.
    int IndicatorEntryToX(CRect rc, int nEntry);
    // The strip's line comes in flat over this many pixels from the session's start.
    static constexpr int kIndicatorLeadIn = 10;
    // New trades rewrite the newest minute: the strip's next pass resumes
    // there (no resume without one, or in the tick-by-tick chart).
    void AnchorIndicatorAtLastEntry();
    // The kind of the series shown; 0 without one.
    int GetIndicatorKind() const;
    // Tick-by-tick: the tick entries from the first shown trade's time to
    // the last's (NULL pEntries: the series' own); FALSE without a shown trade.
    BOOL GetIndicatorTickRange(CDC* pDC, const TickStatData* pEntries, int* pFrom, int* pTo);
    // The indicator's value range over its records; *pChanged when the strip's scale moved.
    BOOL CalcIndicatorRange(CDC* pDC, int* pChanged);
    static BOOL GetPairedIndicator(int nID, int* pPair);
    // The series' value kind of an indicator id; FALSE (kind 0) for none.
    static BOOL GetIndicatorSeriesKind(CStockAttr* pKey, int nInd, int* pKind);
    // A new series for an id, loaded from the key; FALSE when none was made.
    BOOL CreateIndicatorSeries(CStockKey* pKey, int nInd);
    // The entries the chart reads: per trade in the tick-by-tick chart, else
    // per minute; NULL past them.
    int GetIndicatorEntryCount() const;
    const TickStatData* GetIndicatorEntry(int nEntry) const;
    // The entry of a trade, and the trade of an entry's time; -1 for none.
    int FindIndicatorAtTime(CStockKey* pKey, int nTickIndex, int nTime);
    int FindTickOfEntry(CStockKey* pKey, int nEntryTime);
    // Indicator values to the sub-chart's rows and back.
    int IndicatorToY(double dValue, CRect rc) const;
    double YToIndicator(double y, CRect rc) const;
    void SetIndicatorRange(double dMax, double dMin)
    {
        m_dIndHigh = dMax;
        m_dIndLow = dMin;
    }
    // The indicator's name; FALSE outside 1 to 78.
    static BOOL GetIndicatorName(int nID, CString* pName);
    // How an id's values are printed: its format text and value kind (0
    // none), for the data window and for a tool tip.
    static BOOL GetIndicatorValueKind(int nID, CStockAttr* pAttr, CString* pFormat, int* pKind, BOOL bPercent);
    static BOOL GetIndicatorTipKind(int nID, CStockAttr* pAttr, CString* pFormat, int* pKind, BOOL bPercent);
    // The strip's scale from the series' range, its five grid values and
    // the width of its widest label.
    BOOL CalcIndicatorScale(CDC* pDC, BOOL* pChanged);
    void CalcIndicatorGrid(CDC* pDC);
    void CalcIndicatorLabelWidth(CDC* pDC, CStockKey* pKey);
    // The label step of a range.
    static double GetIndicatorStep(double dRange);
    // Rows of labels the strip holds: its height over the digit height
    // (x 1.08); 0 without a strip.
    int GetIndicatorRowCount(CDC* pDC);
    const double* GetIndicatorLabels() const { return m_adIndLabels; }
    void GetIndicatorRange(double* pdHigh, double* pdLow) const
    {
        *pdHigh = m_dIndHigh;
        *pdLow = m_dIndLow;
    }
    // Up to three line captions of an indicator (empty for no row).
    static BOOL GetIndicatorCaptions(int nID, int nSymbolType, BOOL bPercent, CString* pCaptions);
    static BOOL GetIndicatorUnitText(int nID, int nSymbolType, CString* pText, BOOL bPercent);
    // A value's text by the id's value kind, for the data window or a tool tip.
    static CString FormatIndicatorValue(int nID, CStockKey* pKey, double dValue, BOOL bPercent, BOOL bTip);
    // Value kind 1: the value through the format, in ten thousands for symbol
    // types 2 to 4; answers the value the text shows.
    static double FormatIndicatorRatio(double dValue, CString* pFormat, int nSymbolType, CString* pText);
    // Value kind 4: a volume in ten thousands (symbol types 2 to 4 and 15)
    // or as it is (type 11), with its unit and the value the text shows;
    // FALSE, no text, for other types.
    static BOOL FormatIndicatorVolume(
        double dValue, int nSymbolType, CString* pText, CString* pUnit, BOOL bTip, double* pParsed);

    // Axis labels: prices (the no-value mark for unused entries) and volumes
    // (0 for unused), and the widths of their columns.
    virtual BOOL CalcPriceLabels(CDC* pDC);
    // The notices, the user's deals and the alert lines over the chart.
    virtual BOOL DrawsOverlays() const { return TRUE; }
    virtual BOOL CalcPriceLabelWidth(CDC* pDC);
    // Both of the above on one measuring DC (pDC, else the screen's).
    BOOL CalcPriceLabelsAndWidth(CDC* pDC);
    virtual BOOL CalcVolumeLabels(CDC* pDC);
    void CalcVolumeLabelWidth(CDC* pDC);
    int GetPriceLabel(int i) const { return i >= 0 && i < 10 ? m_nPriceLabel[i] : MU_NOVALUE; }
    int GetVolumeLabel(int i) const { return i >= 0 && i < 4 ? m_nVolumeLabel[i] : 0; }
    int GetPriceLabelWidth() const { return m_nPriceLabelWidth; }
    int GetVolumeLabelWidth() const { return m_nVolumeLabelWidth; }
    int GetPriceSplitLine() const { return m_nPriceSplitY; }
    // 1 tick spacing, 2 decimal spacing (symbol type 1), 3 around the
    // reference, 4 tick spacing between the day's limits; the range value is
    // the reference the axis splits at (0: one linear scale).
    BOOL GetPriceAxisKind(CStockKey* pKey, int* pKind, int* pRange);
    static BOOL IsAxisKind3(int nKind) { return nKind == 3; }
    BOOL ShowsPriceLimits(CStockKey* pKey);
    BOOL IsPercentAxis(int* pPercent);
    BOOL IsVolumeScaleReady(int* pLog);
    static BOOL IsSymbolType1(CStockKey* pKey);
    void FormatType1Price(CStockKey* pKey, long nPrice, CString* pText, BOOL bUnit);
    virtual void FormatPrice(CStockKey* pKey, double dPrice, CString* pText);
    // The price panel and how prices map onto it for a range value.
    BOOL GetPriceScale(CStockKey* pKey, CRect rcArea, int nRange, CRect* pUpper, CRect* pLower, int* pMax,
        int* pMin, BOOL* pLinear);
    // Price type 4, the band of a percentage around the base price.
    BOOL IsScaleTypeFree(CStockAttr* pAttr);
    // A free scale's bounds widened to the band's exact ones; with pRect, its
    // top and bottom moved to where the scale's own bounds lie. TRUE.
    BOOL AdjustFreeRange(CStockKey* pKey, int* pHigh, int* pLow, CRect* pRect);
    // The same at the axis's own range value, with the base price the lines start from.
    BOOL GetPriceMapping(CStockKey* pKey, CRect rcArea, TickPriceMapping* pMapping);
    static int RoundUpToPowerOfTen(int* pValue, BOOL bPercent);
    // A benchmark's price on this symbol's scale, by the compare list in use.
    double ConvertBenchValue(CStockAttr* pOther, int nPrice, int nDiv, CStockAttr* pThis, int nMul);

    // Drawing-tool host: the chart and its sub-charts. A tool point's nTime
    // holds the data index (a trade, or an indicator entry on sub-chart 2);
    // the price sub-chart's values are prices, the others' pixel rows.
    BOOL GetChartRect(CRect* pRect, int nIndex) override;
    BOOL GetSubChartScale(int nSubChart, CToolArea* pArea);
    // The sub-chart's rows between the x of its first and last data point.
    virtual BOOL GetSubChartDataRect(CRect rcSubChart, int nSubChart, CRect* pData, int* pFirst, int* pLast);
    int HitTestSubChart(CPoint point) override;
    int HitTestSubChart(const POINT* pPoint, CToolArea* pArea, BOOL bNearest);
    BOOL PixelToToolPoint(int nSubChart, const POINT* pPoint, CToolPoint* pTool);
    // The parts of a point's anchor: the deal under x (the first or last one
    // beside the data), the price at y, and the point's fields from them.
    BOOL FindToolIndexAtX(CStockKey* pKey, const CRect& rcArea, const CRect& rcData, int x, int nCount, int* pIndex,
        int* pPos);
    BOOL ToolPriceAtY(CStockKey* pKey, const CRect& rcArea, int y, double* pValue);
    static void SetToolPoint(CToolPoint* pTool, int nPos, int nIndex, int nDate, double dValue);
    // A row of the sub-chart: y held from its top to its bottom - 1.
    static int ClampToolRow(double dValue, const CRect& rc);
    BOOL ToolPointToPixel(int nSubChart, const CToolPoint* pTool, POINT* pPoint);
    // The whole session is always shown, so every mapped point is in range.
    BOOL ToolPointToPixelEx(int nSubChart, CPoint* pOut, CToolPoint* pPt, BOOL bTracking, int* pInRange) override;
    int GetNextSubChart(int nSubChart, BOOL bUp);
    // A keyboard move by nSteps data steps and nValueSteps price steps or
    // pixel rows (positive: right and up); TRUE when the point changed.
    BOOL MoveToolPoint(int nSubChart, const CToolPoint* pFrom, CToolPoint* pTo, int nSteps, int nValueSteps,
        BOOL* pToNext, BOOL* pToPrev);
    // A point of a stored date, data index and value; TRUE when the index
    // needed no clamping, *pExact when the value lay inside too.
    BOOL FindToolPoint(int nSubChart, int nDate, int nIndex, double dValue, CToolPoint* pTool, BOOL* pExact);
    BOOL IsPointInValueRange(const CToolPoint* pPoint, int nFrequency, int nSubChart);
    // The point's summary: symbol, time, price, volumes and the day's quote.
    void FormatTimeLabel(int nSubChart, CToolPoint* pPoint, CString* pText) override;
    virtual BOOL IsLastTickPoint(int nSubChart, int nDate, int nIndex);
    // The entries the tools take points on.
    virtual int GetToolPointCount(CStockKey* pKey);
    // The current tool's reference point becomes today's last priced trade,
    // and the tool follows new trades; FALSE without a key or a date.
    virtual BOOL AnchorToolToLastTick(BOOL bAttach);
    void EnableDrawTool(BOOL bEnable) override;
    // The inspector moves to the deal under a point, or nSteps deals on; the
    // pane's other sub-windows bring that deal into view. FALSE while
    // another tool is current or nothing lies there.
    BOOL InspectAt(CPoint point);
    BOOL InspectStep(int nSteps);
    void MoveInspector(CTickPaneWnd* pPane, const CToolPoint& point);
    void SetInspectorPoint(int nSubChart, int nFrequency, int nDate, int nIndex, double dValue) override;
    // New data: an anchored tool of this window moves to the last trade.
    void FollowLastTick();
    // FALSE for delayed tick-by-tick data of exchange 7's type 16.
    BOOL CanShowToolData();

    // The data window's rows at a tool point, and their parts.
    int GetDataWindowRows(int nSubChart, const CToolPoint* pPoint, CInfoRow* pRows);
    virtual int GetPriceInfoRows(int nTickIndex, CStockKey* pKey, CInfoRow* pRows, BOOL bCursorValue, double dValue,
        BOOL bPriceSubChart, int left, int top, int right, int bottom);
    virtual int GetBenchmarkInfoRows(int nCount, int nTime, CInfoRow* pRows);
    // The indicator's time, its pair's counts, its lines and the cursor's value.
    int GetIndicatorInfoRows(CStockKey* pKey, int nEntry, BOOL bCursorValue, double dValue, CInfoRow* pRows, int n);
    virtual BOOL FormatCursorValue(int nSubChart, CStockKey* pKey, double dValue, int nIndex, CString* pValueText,
        CString* pTimeText, BOOL bUnit);
    void GetCompareColor(int nReference, int nValue, CInfoRow* pRow);
    void GetSignColor(int nValue, CInfoRow* pRow);
    void GetTickSideColor(CStockKey* pKey, int nTickIndex, CInfoRow* pRow);
    // Tool tips naming the line under the cursor: the window's 3 x 3 pixel
    // cell, the area and the series mask make the tool id.
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
    // 0 outside the panel; 2 price, 3 volume, 5 volume over price, 4 indicator.
    virtual int HitTestArea(CPoint point);
    // Two bits a series: bits 0-1 the chart's own symbol.
    virtual int HitTestSeries(CRect rcPrice, CRect rcCell, CPoint point, int nArea);
    virtual BOOL HitTestMinLine(CStockKey* pKey, const TickPriceMapping& map, CRect rcCell, CPoint point,
        int* pHit);
    BOOL HitTestSecsLine(CStockKey* pKey, const TickPriceMapping& map, CRect rcCell, CPoint point, int* pHit);
    // A compare key's line: its prices on the main scale; never hit without
    // a valid base price of its own and of the chart's symbol.
    BOOL HitTestBenchMinLine(CStockKey* pBench, const TickPriceMapping& map, CRect rcCell, CPoint point, int* pHit);
    BOOL HitTestBenchSecsLine(CStockKey* pBench, const TickPriceMapping& map, CRect rcCell, CPoint point,
        int* pHit);
    // The names of the series of a mask, one a line.
    CString GetToolTipNames(int nMask);
    // The time label under the time axis and the value label beside the plot.
    void ShowToolValueLabels(POINT pt, int nSubChart, CToolPoint point, int nExtra, BOOL bShow);
    CToolYValueWnd& GetTimeLabel() { return m_wndValueA; }
    CToolYValueWnd& GetValueLabel() { return m_wndValueB; }
    const CToolPoint& GetLabelledPoint() const { return m_toolPoint; }

    // Deal markers: a deal's price in the symbol's integer prices, and its
    // point on the price chart (FALSE outside the shown data).
    static int GetDealPrice(double dPrice, int nDecimals);
    static int GetDealPrice(CStockKey* pKey, const COrder& deal);
    // A market or limit-priced deal takes its price from the quote: FALSE, leaving the price, for another.
    BOOL GetDealQuotePrice(CStockKey* pKey, int nPriceKind, int nPriceFlag, int* pPrice);
    // FALSE when a quote-priced deal's quote has no price ("--").
    BOOL GetDealPriceText(CStockKey* pKey, int* pPrice, int nPriceKind, int nPriceFlag, CString* pText);
    static CString GetDealSideText(char cSide, int nType);
    BOOL GetDealSideColor(char cSide, int nType, COLORREF* pColor);
    static CString GetDealMarkText(char cSide, int nType) { return GetDealSideText(cSide, nType); }
    BOOL GetDealMarkColor(char cSide, int nType, COLORREF* pColor) { return GetDealSideColor(cSide, nType, pColor); }
    struct DealLabelSize {
        int nSide;
        int nPrice;
        int nHeight;
    };
    // The marker and its two boxes, or empty boxes for a deal that found no room; FALSE when the first deal
    // has no place.
    BOOL LayoutDealMarks(CDC* pDC, CRect rcArea, CRect rcPrice, const std::vector<COrder*>& deals,
        std::vector<CRect>* pRects, BOOL bLeft, BOOL bAbove, CFont* pTextFont, CFont* pDigitFont);
    static BOOL PlaceFirstDealMark(CDC* pDC, CRect rcArea, POINT pt, const DealLabelSize& size, BOOL bLeft,
        BOOL bAbove, CRect* pMark, CRect* pSide, CRect* pPrice);
    static BOOL PlaceNextDealLabel(
        CRect rcArea, POINT anchor, const DealLabelSize& size, BOOL bAbove, CRect* pSide, CRect* pPrice);
    static tm LocalDealTime(const COrder& deal);
    // Where a deal is marked: its minute of the local day in seconds, and its price.
    std::pair<long, long> GetDealSpot(CStockKey* pKey, const COrder& deal);
    const std::map<CString, std::vector<COrder*>>& GetDealMarks() const { return m_mapDealMarks; }
    const CStringArray& GetAlertPrices() const { return m_arrAlertPrices; }
    BOOL GetDealPoint(CRect rcArea, CRect rcPrice, int nPrice, int nSeconds, POINT* pPoint);

    // Look-ups of the tick-by-tick chart and by time.
    BOOL GetSlotTickRange(CStockKey* pKey, int nCount, int* pFirst, int* pLast);
    int FindLastTickBefore(CStockKey* pKey, int nFrom, int nTo, int nTime);
    BOOL FindTicksAtX(CStockKey* pKey, int left, int top, int right, int bottom, int x, int nCount, int* pFirst,
        int* pLast, int* pEnd, int* pIndex);
    BOOL FindTickAtTime(CStockKey* pKey, int left, int top, int right, int bottom, int x, int nTime, int* pIndex);
    BOOL LimitRangeToSession(CStockKey* pKey, int* pLo, int* pHi, int nSession);
    // The chart window: what the pane drives it with, its data notices, its
    // settings, axis values, paint pipeline and series.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int GetWndType() override;
    BOOL IsCursorInWindow() override;
    void OnWindowStatus(BOOL bActive) override;
    void OnSymbolChange() override;
    void OnRefresh() override;
    void OnChangeFontSize() override;
    void OnZNDataNotify(int nKind, void* pData, BOOL bRelevant) override;
    void ReleaseHeldArea() override;
    void Print(CDC* pDC, int nScale) override;
    void OnChangeChartSetting();
    void OnChangeBenchmark();
    void OnChangeIndicator();
    // The pane's names for the two: its settings read again, the chart redrawn.
    void ApplyBenchmark() { OnChangeBenchmark(); }
    void ApplyIndicator() { OnChangeIndicator(); }

    BOOL ResetChartState(BOOL bAll);
    virtual BOOL ResetVolumeMax();
    BOOL ResetIndicatorRange();
    BOOL ResetDrawExtents();
    BOOL ResetLastValues();
    const RedrawAnchors& GetRedrawAnchors() const { return m_redrawAnchors; }
    RedrawAnchors& GetRedrawAnchors() { return m_redrawAnchors; }
    int GetPointWidth() const { return m_nPointWidth; }
    int GetDayHigh() const { return m_nDayHigh; }
    int GetDayLow() const { return m_nDayLow; }

    // Data notifications.
    virtual BOOL OnMainDataNotify(int nKind, void* pData, CRect* prcRepaint, CRect* prcVolume, BOOL bRelevant);
    BOOL OnIndicatorNotify(int nKind, void* pData, CRect* prc, BOOL bRelevant);
    BOOL OnBenchDataNotify(CStockKey* pBench, int nKind, void* pData, CRect* prc, BOOL bRelevant);
    virtual BOOL IsNotifyForMe(CStockKey* pKey, int nKind, void* pData);
    BOOL IsNotifyForKey(CStockKey* pKey, int nKind, void* pData);
    BOOL IsNotifyForBench(CStockKey* pKey, int nKind, void* pData);
    BOOL IsNotifyForIndicator(CStockKey* pKey, int nKind, void* pData);
    // The record's symbol is the key's id or read id, in any case.
    static BOOL NamesKey(CStockKey* pKey, const void* pData, int nReadFlag);
    BOOL OnTradeTimeNotify(CStockKey* pKey, CRect* prcSecs, CRect* prcPrice, CRect* prcVol, BOOL* pbChanged);
    virtual BOOL OnQuoteReload(CStockKey* pKey, CRect* prc);
    virtual BOOL OnTickReload(CStockKey* pKey, CRect* prc);
    virtual BOOL CheckTradeStateChange(CStockKey* pKey, CRect* prc);
    BOOL OnSessionChange(CStockKey* pKey, CRect* prc);

    // Chart mode, series and compare symbols.
    BOOL UpdateDrawSecs(CStockKey* pKey, CTickModeData* pData);
    BOOL IsSecsSymbol(CStockKey* pKey);
    BOOL UpdateVolumeMode(CStockKey* pKey, CTickModeData* pData);
    static BOOL HasVolumeData(CStockAttr* pAttr);
    virtual BOOL UpdateShowIndicator(CStockKey* pKey, CTickModeData* pData);
    static BOOL CanShowIndicator(CStockAttr* pAttr);
    BOOL LoadSecsTimes(CStockKey* pKey);
    std::vector<int> GetIndicatorTickIDs(CStockKey* pKey, int nKind);
    static BOOL IsIndicatorPercentKind(int nKind);
    static BOOL GetIndicatorBaseKind(int nKind, int* pnBase);
    BOOL SubscribeIndicator();
    virtual BOOL LoadBenchKeys();
    BOOL AddBenchKey(CString strSymbol);
    BOOL ReplaceBenchKey(CStockKey* pKey);
    int FindBenchKey(CStockKey* pKey);
    void RemoveBenchKeys();
    const CPtrArray& GetBenchKeys(int nList) const { return m_arrBenchKeys[nList]; }
    // The series the settings ask for beside the minutes: 55, 60, 62.
    void SubscribeExtraSeries(CStockKey* pKey, BOOL bSubscribe);
    BOOL IsBenchmarkShown();
    int GetBenchmarkSel();
    BOOL IsLineColorKind2();
    const CUIntArray& GetSecsTimes() const { return m_arrSecsTimes; }

    // Axis values and labels.
    virtual BOOL CalcPriceValue(CRect* prc, BOOL* pbChanged);
    virtual BOOL CalcVolSepLabel(CRect* prc);
    BOOL CalcVolOverLabel(BOOL bPriceChanged, CRect* prc);
    BOOL CalcIndLabel(CStockKey* pKey, CRect* prc, int nKind, void* pData);
    BOOL CalcBenchLabel(CStockKey* pBench, CRect* prc, BOOL* pbChanged);
    int GetDefaultScaleType(CStockAttr* pAttr);
    // The centre kind the settings give the price scale of a symbol.
    int GetPriceScaleCenter(CStockAttr* pAttr);
    BOOL GetScaleState(CStockAttr* pAttr, int* pState, int* pType);
    BOOL GetBasePriceText(CStockAttr* pAttr, CString& strText);
    // The decimals a label step drops at a price: 0 keeps all of the symbol's.
    static int GetStepDecimals(CStockAttr* pAttr, int nPrice);
    void FormatScaleValue(CStockAttr* pAttr, int nValue, CString& str, BOOL bPercent);
    void FormatSpreadValue(CStockAttr* pAttr, double dValue, CString& str);
    virtual void FormatLabelPrice(CStockAttr* pAttr, double dValue, CString& str);
    int FindTimeWindowStart(CStockKey* pKey, int nSeries, int nCount, int nTime);
    static double Log10(double d);
    static double Pow10(double d);

    // The paint pipeline.
    void DrawStateNotice(CDC* pDC, CRect rcPanel);
    CString GetStateNoticeText(CStockKey* pKey);
    int GetStateNoticeFontHeight(CDC* pDC, CStockKey* pKey, int nHeight, CRect rc);
    virtual void DrawTimeAxis(CDC* pDC, CRect rcTime, CRect rcPanel);
    void DrawPriceLabels(CDC* pDC, CRect rcLabels, CRect rcPrice);
    void DrawVolumeLabels(CDC* pDC, CRect rcVol, CRect rcLabels, CRect rcLabels2);
    void DrawVolumeSeries(CDC* pDC, CRect rcVol);
    void DrawSeries(CDC* pDC, CRect rcPrice, CRect rcVol, CRect rcPanel);
    void DrawIndicatorPart(CDC* pDC, CRect rcInd);

    // The price series.
    int DrawPriceSeries(CDC* pDC, CRect rcPrice);
    virtual void DoDrawMin(CDC* pDC, CStockKey* pKey, CRect rcUpper, CRect rcLower, int nScaleHigh, int nScaleLow,
        int nBasePrice, int nCount, BOOL bSingleScale);
    void DoDrawSecs(CDC* pDC, CStockKey* pKey, CRect rcUpper, CRect rcLower, int nScaleHigh, int nScaleLow,
        int nBasePrice, int nCount, BOOL bSingleScale);
    void DoDrawTickPrice(CDC* pDC, CStockKey* pKey, CRect rcUpper, CRect rcLower, int nScaleHigh, int nScaleLow,
        int nBasePrice, int nCount, BOOL bSingleScale);
    // Where a pass over a series resumes: its entry's anchor, four valid
    // buckets back, or 0. -1 when the clip box is empty.
    // xOf(i, &x) gives a valid bucket's x, FALSE for a bucket without a time.
    // nWidth is the pen's; bExtraLabels counts the extra marker labels' union too;
    // bOneBucket resumes one bucket back (ResumeOneBucketBack) instead of four.
    int CalcResumeStart(CDC* pDC, RedrawAnchor& anchor, CRect rcUpper, int nCount,
        const std::function<BOOL(int, int*)>& xOf, int nWidth, BOOL bExtraLabels, BOOL bOneBucket = FALSE);
    // The x of a list entry's time in rc; FALSE for an entry without a valid time.
    BOOL GetEntryX(CStockKey* pKey, int nList, int nIndex, const CRect& rc, int* pX);
    // At the anchor when it lies left of the clip box, else at the first
    // bucket before it 3 pixels left of the box; 0 when none.
    int ResumeOneBucketBack(const RedrawAnchor& anchor, const CRect& clip, int nCount,
        const std::function<BOOL(int, int*)>& xOf);

    // The volume sub-chart.
    virtual void DoDrawMinVol(CDC* pDC, CRect rcVol);
    void DoDrawTickVol(CDC* pDC, CRect rcVol);
    void DrawVolumeAxis(CDC* pDC, CRect rcVol, CRect rcLabels, CRect rcLabels2);
    void DrawVolumeAxisLog(CDC* pDC, CRect rcVol, CRect rcLabels, CRect rcLabels2);
    void DrawVolumeAxisLabels(CDC* pDC, CRect rcVol, CRect rcLabels, CRect rcLabels2, BOOL bLog);

    // Axes and the chart's areas.
    void DrawMinTimeAxis(CDC* pDC, CRect rcTime, CRect rcPanel);
    void DrawTickTimeAxis(CDC* pDC, CRect rcTime, CRect rcPanel);
    // The minute axis's labels from the sessions, the last session short of
    // its close extension; the index of the label two sessions share, else -1.
    int BuildTimeLabels(std::vector<TimeLabel>* pLabels);
    // The labels the minute axis draws in rcTime under the indented panel, in
    // the DC's font, each at least a digit's width clear of the others; the x
    // of every grid line in *pGrid.
    std::vector<PlacedTimeLabel> PlaceMinTimeLabels(CDC* pDC, CRect rcTime, CRect rcPanel, std::vector<int>* pGrid);
    void DrawPriceAxis(CDC* pDC, CRect rcLabels, CRect rcPrice, int nScaleType);
    void DrawCenteredPriceAxis(CDC* pDC, CRect rcLabels, CRect rcPrice, int nScaleType);
    void FillChartAreas(CDC* pDC, CRect rcPanel, CRect rcPrice, CRect rcVol, CRect rcInd);
    // One price label right-aligned at y, coloured against the reference and
    // the day's limits; with bPercent its change from the base price.
    virtual void DrawPriceLabel(CDC* pDC, CStockKey* pKey, CFont* pFont, int nPrice, CRect rcLabels, int y,
        BOOL bPercent);
    // The label's text drawn in its colours; the limits as values, MU_NOVALUE where there is none.
    void DrawPriceLabelText(CDC* pDC, CStockKey* pKey, CFont* pFont, CString text, int nPrice, int nUp, int nDown,
        CRect rcLabels, int y, BOOL bPercent);
    void DrawBaseLine(CDC* pDC, CRect rcPlot, int y);
    // The top the price grid keeps clear of: the plot's, or a free scale's own.
    int FreeScaleTop(CStockKey* pKey, CRect rcPrice);

    // The average-price line.
    // Points nFrom .. nTo - 1 of the computed average from the series' running volumes; from 0 afresh.
    BOOL CalcAvgPoints(CStockKey* pKey, int nSeries, int nFrom, int nTo);
    // The minute entry of a time in the average (55), odd-lot (60) and
    // odd-lot difference (62) lists, *pIndex -1 without: *pSeconds is cut to
    // its minute; FALSE in the tick-by-tick chart or without an entry of that
    // minute. The odd-lot lists' times count by their minute too.
    BOOL FindAvgIndex(CStockKey* pKey, int* pSeconds, int* pIndex);
    BOOL FindOddPriceIndex(CStockKey* pKey, int* pSeconds, int* pIndex);
    BOOL FindOddDifIndex(CStockKey* pKey, int* pSeconds, int* pIndex);
    // The first computed average point with a price from the minute of
    // *pSeconds to the next one's start (*pSeconds left as it is); from the
    // first point, or from the last when nHint is past them.
    BOOL FindAvgPointIndex(CStockAttr* pKey, int* pSeconds, int* pIndex, int nHint);
    const std::vector<std::pair<int, int>>& GetAvgPoints() const { return m_vecAvgPoints; }
    // The day's average price: the server's series when the key has one, else the computed points.
    void DrawAverage(CDC* pDC, const TickPriceMapping& map);
    void DoDrawMinAvg(CDC* pDC, const TickPriceMapping& map, int nCount);
    void DoDrawMinuteAVGData(CDC* pDC, const TickPriceMapping& map, int nCount);
    // A one-coloured line through the minutes read, after the flat lead-in at the base price.
    // FALSE for a minute the line leaves out.
    typedef std::function<BOOL(int nIndex, int* pTime, int* pPrice)> MinuteReader;
    struct MinuteLinePass {
        int nCount = 0;
        BOOL bMinuteCut = FALSE; // times cut to their minute
        int nColor = 0;
        int nWidthLess = 0; // thinner than the price line by
        MinuteReader read;
        MinuteReader lead; // the minute the lead-in runs to; empty: the first point read
        // Where a paint starts (-1: nothing more), given the line's rectangle and pen width; empty: 0.
        std::function<int(CDC*, const CRect&, int)> resume;
        const char* pszTiming = NULL; // the Clip line of a slow or full pass
    };
    void DrawMinuteLine(CDC* pDC, const TickPriceMapping& map, const MinuteLinePass& pass);
    // One step of a line: the pen by the direction from nPrev to nCur, then
    // up and down ticks from y3 and y4 to y2 where they differ from it.
    static void DrawAvgStep(CDC* pDC, CPen* const* pPens, int nPrev, int nCur, int x, int y, int y2, int y3, int y4);
    // Where the computed average resumes: at the price line's anchor when it lies
    // left of the clip box, else at the first bucket before it 3 pixels left of the box.
    int CalcAvgResumeStart(CDC* pDC, CRect rcUpper, int nCount);
    void DoDrawMinBenchmark(CDC* pDC, CRect rcPrice, CStockKey* pBench, int nIndex);
    void DoDrawTickBenchmark(CDC* pDC, CRect rcPrice, CStockKey* pBench, int nIndex);

    // The indicator sub-chart, odd lots, deal marks and alert lines.
    void DrawIndicatorAxis(CDC* pDC, CRect rcAxis, CRect rcInd);
    void DoDrawIndicator(CDC* pDC, CRect rcInd);
    // The bar kinds' strip: a bar a minute above or below zero.
    void DoDrawIndicatorBar(CDC* pDC, CRect rcPlot);
    // The entries a pass over the strip draws: the shown trades' (one more
    // each side) tick-by-tick, else from where a narrow repaint resumes.
    BOOL GetIndicatorDrawRange(CDC* pDC, CRect rc, int lw, BOOL bBars, int* pFrom, int* pTo);
    void DrawIndicatorTitle(CDC* pDC, int nKind, CRect rcInd);
    void SetOddDifRect(CRect rcPanel, CRect rcVol, CRect rcPrice);
    CRect GetOddDifRect() const { return m_rcRefLabel; }
    void DoDrawOddPriceDif(CDC* pDC, CRect rc);
    void DoDrawOddPriceData(CDC* pDC, const TickPriceMapping& map, int nCount);
    // The y of a signed value in a strip centred in rc, the largest size reaching its edge.
    static int ValueToBarY(double dValue, CRect rc, double dMaxAbs);
    // The odd-lot sessions that follow the board lots' are appended to the chart's.
    virtual void MergeOddLotSessions();
    void DrawDealMarks(CDC* pDC, CRect rcPanel, CRect rcPrice);
    void DrawAlertLines(CDC* pDC, CRect rcPrice);
    // pTaken holds what earlier groups of the same spot drew; the group keeps off it where another
    // placement fits, and adds its own.
    void DrawDealMarkGroup(CDC* pDC, CRect rcPanel, CRect rcPrice, const std::vector<COrder*>& deals, BOOL bBuy,
        BOOL bBothSides, std::vector<CRect>* pTaken);
    void DrawPriceLineLabel(CDC* pDC, CStockKey* pKey, CRect rcPlot, int y, long nPrice, COLORREF cr,
        CString strCaption);
    void InvalidatePricePlot();
    CTickStatSeries* GetIndicator() const { return m_pIndicator; }

    // Deal marks and alert prices of the trade centre.
    BOOL AddTradeCenterNotify();
    BOOL RemoveTradeCenterNotify();
    BOOL LoadDealMarks();
    BOOL LoadAlertPrices();
    void ClearDeals();

protected:
    afx_msg void OnDestroy();
    afx_msg LRESULT OnMergeDone(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // A text's size in a chart font, remembered by the font's shared record
    // (found once for many texts).
    static CSize MeasureChartText(CDC* pDC, CFont* pFont, const CString& strText);
    static CSize MeasureChartText(CDC* pDC, CFontRef* pFontRef, const CString& strText);
    // Runs f on pDC, or on the desktop window's client DC without one.
    template <class F>
    static auto WithMeasureDC(CDC* pDC, F f)
    {
        if (pDC != NULL)
            return f(pDC);
        CClientDC dc(CWnd::GetDesktopWindow());
        return f(&dc);
    }
    // Symbol type 17 takes whole multiples of ten ticks; type 1 keeps at
    // most four leading digits.
    static void RoundType17(CStockAttr* pKey, int* pMax, int* pMin);
    static void RoundIndexRange(int* pMax, int* pMin);
    void PlaceTickLabels(CStockKey* pKey, CRect rcPrice, int nRange, int nRowHeight, int nUnit, BOOL bDecimal);
    void PlaceReferenceLabels(CStockKey* pKey, CRect rcPrice, int nRange, int nRowHeight);
    int PriceLabelY(CStockKey* pKey, CRect rcPrice, int nRange, int nPrice);
    // The limits of the day, when both are valid.
    BOOL GetLimitPrices(CStockAttr* pKey, int* pUp, int* pDown);
    void CapByLimits(CStockAttr* pKey, int* pMax, int* pMin);
    BOOL CalcFixedBand(CStockAttr* pKey, int* pMax, int* pMin);
    // The nine layout rectangles of the client area; one of them.
    virtual BOOL CalcClientLayout(CDC* pDC, CRect* pRects);
    BOOL GetLayoutRect(CDC* pDC, int nRect, BOOL bIndent, CRect* pRect);
    virtual CTickStatSeries* NewIndicatorSeries(int nInd, int nKind, BOOL bPercent, BOOL bTickMode);
    // At most nMaxRows line rows of an indicator with values pValues[0..2].
    int AddIndicatorLineRows(CStockKey* pKey, int nID, int nLines, BOOL bPercent, const double* pValues,
        BOOL bPlaceholder, int nMaxRows, CInfoRow* pRows, int n);
    BOOL FormatIndicatorCursorValue(CStockKey* pKey, double dValue, int nEntry, CString* pValueText,
        CString* pTimeText);
    // The width of the widest monitor; 0 without monitors.
    virtual int GetMaxMonitorWidth();
    // Starts the worker suspended; NULL when it cannot be started.
    virtual CWinThread* BeginDrawSecsThread(CDrawSecsThreadData* pData);
    // Raises the stop flag, waits for the worker and frees its block.
    void StopDrawSecsThread();
    // Folds tick i into a bucket; TRUE for a visible change.
    template <class TRead>
    static BOOL FoldPoint(DRAWSECS_POINT& p, int i, int nTime, int nPrice, int nTotal, TRead readVolume);
    static int TradeOffset(const CUIntArray& starts, const CUIntArray& ends, int nTime);
    int PointVolume(CStockKey* pKey, int i);
    // Moves and shows a label at its top-left when its text, its place or
    // its hidden state changed.
    static BOOL PlaceValueLabel(CToolYValueWnd& wnd, BOOL bChanged, CPoint ptTopLeft, CSize size);
    // The data window's minute volume at a minute's start.
    CString MinuteVolumeText(CStockKey* pKey, int nMinute);
    // A volume of the key's field with the symbol type's unit.
    static CString VolumeText(CStockKey* pKey, double dValue, int nField);
    // A binary search by the minute of *pSeconds, then a scan of the whole list.
    BOOL FindMinuteEntry(CStockKey* pKey, int nList, BOOL bCutEntries, int* pSeconds, int* pIndex);
    // A data-window row in the neutral colour, appended at *pCount.
    CInfoRow& AddNeutralRow(CInfoRow* pRows, int* pCount, UINT nCaption, const CString& strValue);
    // The data window's odd-lot and average rows at a trade's time.
    int AddOddLotRows(CStockKey* pKey, int nTime, BOOL bTick, CInfoRow* pRows, int n);
    int AddAverageRow(CStockKey* pKey, int nTime, BOOL bTick, CInfoRow* pRows, int n);
    BOOL HitTestMinutes(CStockKey* pKey, const TickPriceMapping& map, CRect rcCell, CPoint point,
        const std::function<int(int)>& toMain, int* pHit);
    // A compare key's prices brought onto the main scale by the bases.
    BOOL GetBenchConversion(CStockKey* pBench, std::function<int(int)>* pToMain);
    // Draws the label of a horizontal line at the price axis.
    void DrawAxisLineLabel(CDC* pDC, CRect rcPrice, int y, COLORREF cr, CString strLabel);

    // Sessions, seconds after midnight, in trading order.
    CUIntArray m_arrTradeStart;
    CUIntArray m_arrTradeEnd;
    std::set<int> m_setTrialTicks;

    int m_nMergeSecs = 5;
    std::vector<DRAWSECS_POINT> m_arrDrawSecs;
    std::vector<DRAWSECS_POINT> m_arrThreadSecs;
    int m_nDrawSecsCount = 0;
    std::atomic<int> m_nThreadSecsCount {0};
    std::atomic<int> m_nThreadFirstSecs {-1};
    int m_nThreadPending = 0;
    std::atomic<BOOL> m_bThreadStop {FALSE};
    CDrawSecsThreadData* m_pThreadData = NULL;
    int m_nPointSeries = 1;
    int m_nTickSeries = 50;
    // The deal's price and volume as the data window reads them, and whether
    // the odd-lot rows follow.
    int m_nDealPriceField = MU_FIELD_LAST;
    int m_nDealVolumeField = MU_FIELD_TICKVOL;
    BOOL m_bOddLotRows = TRUE;

    BOOL m_bTickStep = FALSE;
    int m_nVolumeMode = 0;
    BOOL m_bShowIndicator = FALSE;
    int m_nPriceLabelWidth = 0;
    int m_nVolumeLabelWidth = 0;
    int m_nIndLabelWidth = 0;
    int m_nPriceSplitY = -1;
    int m_nXStep = 1;

    int m_nMaxPrice = static_cast<int>(0x80000000);
    int m_nMinPrice = 2147483647;
    int m_nMaxVolume = 0;
    int m_nVolumeStart = -1;
    int m_nUpdateStart = -1;
    int m_anSeriesUpdateStart[UpdateSeriesCount] = {-1, -1, -1};

    int m_nPriceLabel[10] = {MU_NOVALUE, MU_NOVALUE, MU_NOVALUE, MU_NOVALUE, MU_NOVALUE, MU_NOVALUE, MU_NOVALUE,
        MU_NOVALUE, MU_NOVALUE, MU_NOVALUE};
    int m_nPriceLabelCount2 = 0;
    int m_nVolumeLabel[4] = {};

    int m_nFirstShown = -1;
    int m_nPointWidth = 1;
    CUIntArray m_arrSlotTime;

    // The chart window's own state.
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg BOOL OnToolTipNeedText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnAlertChange(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDealChange(WPARAM wParam, LPARAM lParam);
    // The window is what the pane's one-chart layout shows, or the layout shows all.
    BOOL IsVisibleSubchart();
    // The steps that follow the pane's key: the chart mode, the buckets and the scales.
    void RebuildForKey(CStockKey* pKey);
    // The volume range (timed as lpszStep), its labels when it changed (or
    // always with bAlwaysLabels), and the area it repaints.
    BOOL CalcVolumeArea(LPCTSTR lpszStep, BOOL bPriceChanged, BOOL bAlwaysLabels, CRect* prc);
    // A range step, logged with lpszFormat (the symbol, the milliseconds) when it is slow.
    BOOL CalcRangeTimed(LPCTSTR lpszFormat, const std::function<BOOL(int*)>& calc, int* pChanged);
    // The timed price range; on a change the labels, and the whole window to repaint.
    BOOL CalcPriceScale(LPCTSTR lpszFormat, CRect* prc, BOOL* pbChanged);
    // The plot the newest values repaint in, the line width and the margin right of the newest point.
    BOOL GetUpdateGeometry(CRect* pPlot, int* pLine, int* pMargin);
    // The strip the newest values of a compare symbol repaint.
    BOOL CalcBenchUpdateRect(CStockKey* pBench, CRect plot, int nLine, int nMargin, CRect* pRect);
    // The shown trades of the tick-by-tick chart, else the sessions; the
    // scales and labels; the whole window to repaint.
    BOOL RescaleForKey(CStockKey* pKey, CRect* prc);
    // The price range and labels and the volume range; the whole window to repaint.
    BOOL ScaleWholeChart(CRect* prc);
    // The first trade shown and the times from it; whether it moved.
    void ScrollAndLoadSecsTimes(CStockKey* pKey, int* pMoved);
    // The price line resumes where the last repaint region starts.
    void AnchorAtUpdateStart();
    // The drawing steps shared by the screen and the printer.
    BOOL DrawChart(CDC* pDC, CRect rcClient, BOOL bPrint);
    // The price lines one pass draws: the minute line, the seconds buckets' and the odd-lot line.
    enum { LineMinutes, LineSecs, LineOddLot };
    // The minute line over buckets 0 .. nCount - 1 of list nList (fields 511 to 514).
    void DrawMinuteBuckets(CDC* pDC, CStockKey* pKey, int nList, CRect rcUpper, CRect rcLower, int nHigh, int nLow,
        int nBase, int nCount, BOOL bSingle, int nLine);
    // The minute line through deals 0 .. nCount - 1 of list nList (time 47,
    // price 48), each deal a bucket of one price.
    void DrawDealBuckets(CDC* pDC, CStockKey* pKey, int nList, CRect rcUpper, CRect rcLower, int nHigh, int nLow,
        int nBase, int nCount, BOOL bSingle);
    // The lead-in, the resume point and the loop of line nLine, over buckets
    // read(i, prices) gives.
    template <class TRead>
    void DrawLinePass(CDC* pDC, CStockKey* pKey, CRect rcUpper, CRect rcLower, int nHigh, int nLow, int nBase,
        int nCount, BOOL bSingle, int nLine, TRead read);
    // The pen triple: flat, up and down.
    BOOL CreateLinePens(CPen* pPens, int nStyle);
    BOOL IsPerfLogging();
    int ElapsedMs(const LARGE_INTEGER& start);

    CPtrArray m_arrBenchKeys[2];
    CUIntArray m_arrSecsTimes;
    int m_nDrawnHigh = 0;
    int m_nDrawnLow = 0;
    double m_adIndLabels[5] {};
    double m_dIndHigh = 0;
    double m_dIndLow = 0;
    int m_nIndState = 0;
    CTickStatSeries* m_pIndicator = NULL;
    CPtrArray m_arrDealsA;
    CPtrArray m_arrDealsB;
    CStringArray m_arrAlertPrices;
    // Records of both arrays by minute and price; the arrays own them.
    std::map<CString, std::vector<COrder*>> m_mapDealMarks;
    CRect m_rcRefLabel;
    int m_nCursorState = 0;
    int m_anCursor[6] {};
    int m_nLowTime = 0;
    int m_nDayLow = 0;
    int m_nDayLow2 = 0;
    int m_nHighTime = 0;
    int m_nDayHigh = 0;
    int m_nDayHigh2 = 0;
    int m_nRefLineY = 0;
    CRect m_rcMarkLabel[4];
    CRect m_rcExtraMarkLabel[2];
    std::vector<std::pair<int, int>> m_vecAvgPoints;
    // What the computed average carries from one call to the next.
    struct AvgSums {
        long long llAmount = 0; // price times volume step
        long long llVolume = 0; // volume steps
        long long llLastVolume = 0; // the running volume last seen; negative: the next step is not counted
        int nComputedTo = 0; // the points are computed up to this index
    };
    AvgSums m_avgSums;
    int m_nLastState = -1;
    int m_nLastStateFlag = -1;
    int m_nLastLimitUp = static_cast<int>(0x80000000);
    int m_nLastLimitDown = static_cast<int>(0x80000000);
    RedrawAnchors m_redrawAnchors;
    CToolYValueWnd m_wndValueA;
    CToolYValueWnd m_wndValueB;
    CToolPoint m_toolPoint;
    std::unique_ptr<char[]> m_pszTipTextA;
    std::unique_ptr<WCHAR[]> m_pszTipTextW;
};
