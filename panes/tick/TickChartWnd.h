// Kind 1 of the tick pane's sub-windows: the intraday tick chart. Its engine
// folds the trades into time buckets (a worker refolds a long day), maps
// trading time to x and prices and volumes to y, and lays out its panels.
// Until it is drawn in full it shows its name.
#pragma once

#include "outside/muStock/muStockConstants.h"
#include "panes/tick/TickChildWnd.h"

#include <atomic>
#include <set>
#include <vector>

class CFontRef;
class CInfoRow;
class CStockAttr;
class CToolArea;
struct CToolPoint;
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
    int GetSessionCount() const { return static_cast<int>(m_arrSessionStart.GetSize()); }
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
    static double YToPrice(double y, CRect rcUpper, CRect rcLower, int nRef, int nMax, int nMin, BOOL bLinear);
    static int VolumeToY(int nVolume, CRect rc, BOOL bLinear, int nMaxVolume);
    static double YToVolume(double y, CRect rc, BOOL bLinear, int nMaxVolume);
    static int CalcVolumeStep(int* pMaxVolume, int* pStep);
    virtual BOOL CalcMaxVolume(int* pChanged);
    int GetMaxVolume() const { return m_nMaxVolume; }

    // Price scale.
    virtual BOOL CalcPriceRange(int* pChanged);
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
    BOOL CalcUpdateRect(CRect* pRect);
    // The repaint start of the last region: a tick or bucket index, -1 for the plot's left edge.
    int GetUpdateStart() const { return m_nUpdateStart; }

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
    static int FindSubChart(LPCSTR pszName);
    static int GetDefaultSubChart() { return 0; }

    // The indicator sub-chart; the pane shows none, so no series is ever made.
    BOOL UpdateIndicatorSeries(int nInd);
    static BOOL GetPairedIndicator(int nID, int* pPair);

    // Axis labels: prices (the no-value mark for unused entries) and volumes
    // (0 for unused), and the widths of their columns.
    virtual BOOL CalcPriceLabels(CDC* pDC);
    virtual BOOL CalcPriceLabelWidth(CDC* pDC);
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
    static int RoundUpToPowerOfTen(int* pValue, BOOL bPercent);
    // Benchmarks overlaid on the price chart: the keys the window keeps for them.
    BOOL IsBenchmarkShown();
    int GetBenchmarkSet();
    void SetCompareKeys(const std::vector<CStockKey*>& keys) { m_arrCompareKeys = keys; }
    int ConvertBenchmarkPrice(CStockAttr* pOther, int nPrice, int nDiv, CStockAttr* pThis, int nMul);

    // Drawing-tool host: the chart and its sub-charts; tool points are not
    // taken yet and the data window gets no rows.
    BOOL GetChartRect(CRect* pRect, int nIndex) override;
    BOOL GetSubChartScale(int nSubChart, CToolArea* pArea);
    BOOL PointToToolPoint(int nSubChart, const POINT* pPoint, CToolPoint* pTool);
    BOOL ToolPointToPoint(int nSubChart, const CToolPoint* pTool, POINT* pPoint);
    int GetDataWindowRows(int nSubChart, const CToolPoint* pPoint, CInfoRow* pRows);

    // Deal markers: a deal's price in the symbol's integer prices, and its
    // point on the price chart (FALSE outside the shown data).
    static int GetDealPrice(double dPrice, int nDecimals);
    BOOL GetDealPoint(CRect rcArea, CRect rcPrice, int nPrice, int nSeconds, POINT* pPoint);

    // Look-ups of the tick-by-tick chart and by time.
    BOOL GetSlotTickRange(CStockKey* pKey, int nCount, int* pFirst, int* pLast);
    int FindLastTickBefore(CStockKey* pKey, int nFrom, int nTo, int nTime);
    BOOL FindTicksAtX(CStockKey* pKey, int left, int top, int right, int bottom, int x, int nCount, int* pFirst,
        int* pLast, int* pEnd, int* pIndex);
    BOOL FindTickAtTime(CStockKey* pKey, int left, int top, int right, int bottom, int x, int nTime, int* pIndex);
    BOOL LimitRangeToSession(CStockKey* pKey, int* pLo, int* pHi, int nSession);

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
    BOOL CalcClientLayout(CDC* pDC, CRect* pRects);
    BOOL GetLayoutRect(CDC* pDC, int nRect, BOOL bIndent, CRect* pRect);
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
    // Draws the label of a horizontal line at the price axis.
    void DrawAxisLineLabel(CDC* pDC, CRect rcPrice, int y, COLORREF cr, CString strLabel);

    // Sessions, seconds after midnight, in trading order.
    CUIntArray m_arrSessionStart;
    CUIntArray m_arrSessionEnd;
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

    int m_nPriceLabel[10] = {MU_NOVALUE, MU_NOVALUE, MU_NOVALUE, MU_NOVALUE, MU_NOVALUE, MU_NOVALUE, MU_NOVALUE,
        MU_NOVALUE, MU_NOVALUE, MU_NOVALUE};
    int m_nPriceLabelCount2 = 0;
    int m_nVolumeLabel[4] = {};
    std::vector<CStockKey*> m_arrCompareKeys;

    int m_nFirstShown = -1;
    int m_nPointWidth = 1;
    CUIntArray m_arrSlotTime;
};
