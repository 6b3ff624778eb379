// The K-line chart object: one symbol's bars at one frequency (a window of
// history in the main data set, today's bars, the auxiliary data sets), the
// indicators of its main chart and sub-charts, and what layout and drawing
// keep between calls. The owning window drives it on the main thread.
#pragma once

#include "charts/ToolPoint.h"
#include "charts/indicators/TABarSeries.h"
#include "charts/indicators/TATitleItem.h"
#include "outside/muStock/muStockConstants.h"
#include "platform/mfc.h"
#include "tools/ExamineRow.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class CColorSet;
class CFontRef;
class CKChartModeData;
class CModeData;
class CStockAttr;
class CStockKey;
class CTADataSeries;
class CTAIndicator;
class CTitleStrip;
class MainChartParam;
class SubChartParam;

class CTAObj : public CObject {
    DECLARE_DYNCREATE(CTAObj)
public:
    static constexpr int CHART_COUNT = 7;

    CTAObj();
    ~CTAObj() override;
    CTAObj(const CTAObj&) = delete;
    CTAObj& operator=(const CTAObj&) = delete;

    // Settings and frequency.
    void SetModeData(CObject* pModeData) { m_pModeData = pModeData; }
    CObject* GetModeData() const { return m_pModeData; }
    // NULL when the settings are of another kind.
    CKChartModeData* GetKChartModeData() const;
    // The frequency the chart shows: day without settings or for a tick chart
    // drawn as type 4 or 6, the plain type of an adjusted one on a key
    // without adjusted data.
    int GetFrequency(CStockKey* pKey) const;

    // Resets. With bRemoveTypes and a key the data sets are unregistered
    // from the key for every frequency.
    void ClearData(CStockKey* pKey, BOOL bRemoveTypes);
    void ReleaseData(CStockKey* pKey, BOOL bRemoveTypes);
    void ClearIndicators();
    void ResetIndicatorValues();

    // Indicators. An empty holder for an id without a class; a class-library
    // exception during creation is deleted and 0 is thrown in its place.
    std::shared_ptr<CTAIndicator> CreateIndicator(UINT nID, int nSymbolType, int p0, int p1, int p2,
        const CString& strName);
    // Ids 3008 and 3009 with four parameters; any other id as CreateIndicator.
    std::shared_ptr<CTAIndicator> CreateIndicator4(UINT nID, int nSymbolType, int p0, int p1, int p2, int p3,
        const CString& strName);
    // Appends the overlays and sub-charts the settings show; without K-line
    // settings the first three averages and a volume sub-chart.
    BOOL BuildIndicators(CStockKey* pKey);
    // Appends the overlays the settings switch on, with their parameters;
    // FALSE without a key or settings.
    BOOL AddMainChartIndicators(CStockKey* pKey, const MainChartParam* pParam);
    int GetMainChartIndicatorCount() const { return static_cast<int>(m_arMainIndicator.size()); }
    // NULL outside the list.
    CTAIndicator* GetMainChartIndicator(int nIndex) const;
    void RemoveMainChartIndicators() { m_arMainIndicator.clear(); }
    // Appends a shown sub-chart's indicator; TRUE for a hidden one too,
    // FALSE without a key or settings.
    BOOL AddSubChartIndicator(CStockKey* pKey, const SubChartParam* pParam);
    void AddSubChartIndicator(const std::shared_ptr<CTAIndicator>& pIndicator);
    int GetSubChartIndicatorCount() const { return static_cast<int>(m_arSubIndicator.size()); }
    // NULL outside the list.
    CTAIndicator* GetSubChartIndicator(int nIndex) const;
    // The symbol-based indicators' name text; empty for the others.
    CString GetSubChartName(const SubChartParam* pParam) const;
    // How many bars the indicators look back; 0 without indicators.
    int GetMaxIndicatorParam() const;
    // Whether a tick updates the indicator: the data-series indicators change
    // only with their own data, not with the symbol's trades.
    static BOOL CanCalcInstant(int nID, CStockKey* pKey);

    // Calculation passes over the bar window, nBegin and nEnd the first and
    // last shown bars; FALSE at the first indicator that fails.
    BOOL CalcMainChartTA(CStockKey* pKey, int nBegin, int nEnd);
    BOOL CalcSubChartTA(CStockKey* pKey, int nBegin, int nEnd);
    // The tick passes over the last nCount + 1 records; an indicator whose
    // rows no longer line up with the bars is computed in full.
    BOOL CalcMainChartTAInstant(CStockKey* pKey, int nBegin, int nEnd, int nCount);
    BOOL CalcSubChartTAInstant(CStockKey* pKey, int nBegin, int nEnd, int nCount);
    // The sub-charts' data types at the key, for the settings' frequency.
    BOOL AddTADataTypes(CStockKey* pKey);
    BOOL RemoveTADataTypes(CStockKey* pKey);
    // Empty bars; an empty series when they cannot be had.
    BOOL ResizeBarSeries(CTABarSeries* pSeries, int nCount);
    BOOL CopyBarsToSeries(CTABarSeries* pSeries, const std::vector<MUHistData>& bars);
    // Dates and values of nCount data-series records of the indicator's kind.
    BOOL CopyDataSetToSeries(CTABarSeries* pSeries, const std::shared_ptr<CTAIndicator>& pIndicator,
        const void* pRecords, int nCount, int nKind);
    CTABarSeries* GetBarSeries() { return &m_barSeries; }
    const std::vector<MUHistData>& GetIndicatorBars() const { return m_arIndicatorBars; }

    // Data sets: the main one (type 0) holds the bar window, the others are
    // aligned to it record by record.
    std::shared_ptr<CTADataSeries> FindDataSet(int nDataType, LPCTSTR pszName, int* pIndex) const;
    std::shared_ptr<CTADataSeries> GetMainDataSet() const;
    int GetDataSetCount() const { return static_cast<int>(m_arDataSet.size()); }
    std::shared_ptr<CTADataSeries> GetDataSet(int nIndex) const;
    BOOL CreateDataSet(CStockKey* pKey, int nID, LPCTSTR pszName, void* pRecords, int nTotal, int nKind,
        int nScreen, int nShown, int nLookBack);
    BOOL RemoveDataSet(CStockKey* pKey, int nIndex);
    BOOL AddTADataSet(CStockKey* pKey, int nID, LPCTSTR pszName);
    // The index of the first source record matched; *ppOut gets the aligned
    // records (::operator new, the caller's).
    int AlignTAData(CStockKey* pKey, int nDataType, const BYTE* pSrc, void** ppOut, CTADataSeries* pMain,
        int nSrcCount, int nKind);
    BOOL UpdateDataSets(CStockKey* pKey);
    static int GetTADataType(int nID);
    // The data type this object keeps the indicator's records under.
    virtual int DataTypeOf(int nID) const { return GetTADataType(nID); }
    static int GetRecordKind(int nID);

    // Periods and bar keys.
    virtual BOOL GetBarKey(CStockKey* pKey, const MUHistData* pBars, int i, int* pDate, int* pTime, int* pSeq) const;
    BOOL IsSamePeriod(CStockKey* pKey, int nDate1, int nDate2, BOOL bAllowHistory) const;
    BOOL IsTodayInHistory(CStockKey* pKey) const;
    BOOL IsQuoteInLastMonth(CStockKey* pKey, int nFrequency) const;
    BOOL IsDateNotBefore(CStockKey* pKey, int a, int b) const;

    // The bars a three-line-break chart is built from: history bars on the
    // tick frequency too, with today's single bar from the quote and none
    // while nothing traded; today's bars matched by trade date when the
    // window is fetched again by keys without a sequence, the period bar
    // merged once into its last record.
    void SetLineBreakRules(BOOL b) { m_bLineBreakRules = b ? true : false; }
    BOOL HasLineBreakRules() const { return m_bLineBreakRules; }

    // The bar window: loaded, scrolled and resized from the key, today's
    // bars merged in, normalised into the indicator bars.
    BOOL InitBarData(CColorSet* pColors, CStockKey* pKey, int nCount, BOOL bRemoveTypes, BOOL bFlag);
    BOOL LoadBarData(CStockKey* pKey, int nScreen, int nShown, int nLookBack, int nScroll, BOOL bAtEnd);
    BOOL ResizeBarData(CStockKey* pKey, int nScreen, int nShown, int nLookBack, int, int);
    BOOL ApplyBarWindow(int nTotal, int nScreen, int nShown, int nLookBack);
    BOOL MergeTodayBars(CStockKey* pKey, MUHistData* pBuffer, int nScreen, int nShown, int nLookBack);
    BOOL SetIndicatorBars(const MUHistData* pRecords, int nCount);
    // Frees the ticks (::operator delete) and hands back new bars of them.
    BOOL ConvertTicksToBars(MUHistTick** ppTicks, MUHistData** ppBars, int nCount);
    void GetWindowRange(int* pFirst, int* pLast) const;
    static void ShiftRecordsLeft(void* pRecords, int nCount, int nBy, int nSize);
    int GetBarTimeKey(CStockKey* pKey, const MUHistData* pBars, int i) const;
    void GetSelectedBarDate(CStockKey* pKey, int nLastVisible, int nDate, int* pDate, BOOL bSelectLast);
    void GetDaysToDate(CStockKey* pKey, int nDate, int nFrequency, int* pDays) const;
    int GetSelectedBar() const { return m_nSelectedBar; }
    // The record the titles read: the one under the cursor, -1 for the newest.
    int GetTitleRecord() const { return m_nTitleRecord; }
    void SetTitleRecord(int n) { m_nTitleRecord = n; }
    // The record the titles read of those up to nLast.
    int TitleRecordUpTo(int nLast) const { return m_nTitleRecord >= 0 && m_nTitleRecord < nLast ? m_nTitleRecord : nLast; }
    void SetSelectedBar(int n) { m_nSelectedBar = n; }
    int GetReservedAtLoad() const { return m_nReservedAtLoad; }
    double GetLastHistVolume() const { return m_dLastHistVolume; }

    // Paging: the window refetched around its ends.
    BOOL ResizeWindow(CStockKey* pKey, int nScreen, int nShown, int nLookBack);
    // Fewer or more records than the window holds: reloaded at its size.
    BOOL ShrinkWindow(CStockKey* pKey, int nScreen, int nShown, int nLookBack);
    BOOL GrowWindow(CStockKey* pKey, int nScreen, int nShown, int nLookBack);
    BOOL ReloadWindow(CStockKey* pKey, int nScreen, int nShown, int nLookBack);
    BOOL ScrollBack(CStockKey* pKey, int nScreen, int nShown, int nLookBack, int nBars);
    BOOL ScrollForward(CStockKey* pKey, int nScreen, int nShown, int nLookBack, int nBars);
    // Takes pRecords (::operator new) and frees it.
    BOOL InstallWindow(CStockKey* pKey, int nScreen, int nShown, int nLookBack, MUHistData* pRecords, int nCount);
    // The arrays the key library hands over are freed with the global delete.
    static void FreeLibraryData(void* pData);
    // New bars (::operator new, the caller's) of the history and today's bars
    // next to an anchor; NULL with *pOut 0 when none.
    MUHistData* FetchBars(CStockKey* pKey, int nDate, int nTime, int nSeq, int nCount, BOOL bBackward,
        BOOL bInclusive, int* pOut);
    // *pHow 1 for the bar at the anchor, 2 for the last one before it.
    int FindTodayBar(int nDate, int nTime, int nSeq, int* pHow) const;
    MUHistData* CopyTodayBars(int nDate, int nTime, int nSeq, int nCount, BOOL bBackward, BOOL bInclusive,
        int* pOut) const;
    // Today's bars before (up to) an anchor into the last of nCount slots of
    // pRecords, or from it on into the first; how many were copied.
    int CopyTodayBarsBefore(MUHistData* pRecords, int nCount, int nDate, int nTime, BOOL bInclusive) const;
    int CopyTodayBarsFrom(MUHistData* pRecords, int nCount, int nDate, int nTime, BOOL bInclusive) const;
    // Today's bar merged into the last of nRecords records when it is of the
    // same day, week or month, else appended with the records moved left.
    BOOL MergeTodayBarIntoWindow(CStockKey* pKey, MUHistData* pRecords, int nRecords);
    // The comparison chart's window: twice the screen, with a screen more of
    // look-back, ending at the reference symbol's (nDate, nTime).
    BOOL LoadCompareBars(CStockKey* pKey, int nScreen, int nShown, int nLookBack, int nScroll, BOOL bAtEnd, int nDate,
        int nTime);
    // nCount records filled with the bars ending at (nDate, nTime), or
    // starting there; bBackward and bInclusive are the fetch's own.
    BOOL FillBarsUntil(CStockKey* pKey, MUHistData* pRecords, int nCount, int nDate, int nTime, BOOL bBackward,
        BOOL bInclusive);
    BOOL FillBarsFrom(CStockKey* pKey, MUHistData* pRecords, int nCount, int nDate, int nTime, BOOL bBackward,
        BOOL bInclusive);
    // NULL outside today's bars: scrolling asks with computed indexes.
    MUHistData* GetTodayBar(int i) const;
    // Today's bars nFrom to nTo into pDest; nothing when the range leaves them.
    int CopyTodayBarRange(MUHistData* pDest, int nFrom, int nTo) const;
    // Trading started within today's first five bars.
    BOOL IsTodayVolumeEarly() const;

    // The window after a quote: new bars appended, the last one replaced or
    // merged. IsBarsRebuilt tells when everything must be computed again.
    BOOL UpdateDataByInstant(CStockKey* pKey, int nNew, int nScreen, int nShown, int nLookBack);
    BOOL UpdateWindowByInstant(CStockKey* pKey, int nNew, int nScreen, int nShown, int nLookBack);
    BOOL RealignTodayBars(CStockKey* pKey, int nNew, int nScreen, int nShown, int nLookBack);
    BOOL UpdateLastBarDay(CStockKey* pKey, int nNew, int nScreen, int nShown, int nLookBack);
    BOOL UpdateLastBarPeriod(CStockKey* pKey, int nNew, BOOL bWeekMonth);
    void MergePeriodBar(MUHistData* pBar, CStockKey* pKey, BOOL bWeekMonth);
    BOOL RefreshTickBars(CStockKey* pKey, int nKind, int nFrom, int nCount);
    void SetPeriodDate(CStockKey* pKey, MUHistData* pBar);

    // Today's bars.
    int InstantDataUpdate(CStockKey* pKey, BOOL bFlag);
    int BuildTickBars(CStockKey* pKey, int nKind, int nTicks);
    BOOL FillTickBars(CStockKey* pKey, MUHistData** ppBars, int nKind, int nDate, int nFrom, int nTo);
    int BuildMinuteBars(CStockKey* pKey, int nKind);
    int BuildTodayBar(CStockKey* pKey);
    const MUHistData* GetTodayBars() const { return m_pTodayBars; }
    int GetTodayCapacity() const { return m_nTodayCapacity; }
    int GetTodayUsed() const { return m_nTodayUsed; }
    int GetTodayFirst() const { return m_nTodayFirst; }
    int GetTodayLast() const { return m_nTodayLast; }
    int GetTodayPos() const { return m_nTodayPos; }
    void SetHistCount(int nCount) { m_nHistCount = nCount; }
    int GetHistCount() const { return m_nHistCount; }

    // Accessors. Chart indices outside 0 to 6 read 0 and write nothing.
    COLORREF GetColor(int nIndex) const;
    void SetColorSet(CColorSet* pColorSet) { m_pColorSet = pColorSet; }
    CColorSet* GetColorSet() const { return m_pColorSet; }
    BOOL IsLogScale() const { return m_bLogScale; }
    void SetLogScale(BOOL bLogScale) { m_bLogScale = bLogScale ? true : false; }
    int GetBarCount() const { return m_nBarCount; }
    int GetTodayBarCount() const { return m_nTodayCount; }
    int GetLookBack() const { return m_nLookBack; }
    BOOL HasVolume() const { return m_bHasVolume; }
    // The lot size the volumes of ticks are divided by, 1 when the key has none.
    int GetLotSize() const { return m_nLotSize > 0 ? m_nLotSize : 1; }
    void SetLotSize(int nLotSize) { m_nLotSize = nLotSize; }
    void SetReservedBars(int n) { m_nReservedBars = n; }
    int GetReservedBars() const { return m_nReservedBars; }
    // The bar count before the history was loaded again, which tool anchors
    // that are not found again move by.
    void SetPreviousBarCount(int n) { m_nPreviousBarCount = n; }
    int GetPreviousBarCount() const { return m_nPreviousBarCount; }
    void SetHistDate(int nDate) { m_nHistDate = nDate; }
    int GetHistDate() const { return m_nHistDate; }
    void SetFirstBarDate(int n) { m_nFirstBarDate = n; }
    int GetFirstBarDate() const { return m_nFirstBarDate; }
    void SetLastBarDate(int n) { m_nLastBarDate = n; }
    int GetLastBarDate() const { return m_nLastBarDate; }
    void SetFirstBarTime(int n) { m_nFirstBarTime = n; }
    int GetFirstBarTime() const { return m_nFirstBarTime; }
    void SetLastBarTime(int n) { m_nLastBarTime = n; }
    int GetLastBarTime() const { return m_nLastBarTime; }
    void SetLastDate(int n) { m_nLastDate = n; }
    int GetLastDate() const { return m_nLastDate; }
    BOOL IsBarsRebuilt() const { return m_bBarsRebuilt; }
    void SetBarsRebuilt(BOOL b) { m_bBarsRebuilt = b ? true : false; }
    void GetLastBarRect(CRect* pOut) const;
    double GetValueHigh(int nChart) const;
    double GetValueLow(int nChart) const;
    void SetValueHigh(int nChart, double d);
    void SetValueLow(int nChart, double d);
    // The title row of a chart; with a window its left and right are the
    // window's client edges.
    void GetTitleRect(CRect* pOut, CWnd* pWnd, int nChart) const;

private:
    std::shared_ptr<CTAIndicator> Create(UINT nID, int nSymbolType, const int* pParams, int nParams,
        const CString& strName);
    void AddMainChartIndicator(const std::shared_ptr<CTAIndicator>& pIndicator);
    // Unregisters a data set from the key for every frequency.
    static void Unregister(CStockKey* pKey, const CTADataSeries& set);
    int FindDateIndex(CStockKey* pKey, int nBarDate, const BYTE* pSrc, int n, int nLength, int* pPos) const;
    static int GetQuoteDate(CStockKey* pKey);
    // Zeroed records (::operator new); NULL when they cannot be had.
    static MUHistData* AllocateBars(int nCount);
    void FreeTodayBars();
    // Today's bars reach the window from their first slot on until a load
    // places them.
    void MarkTodayUnplaced(int nLast);
    // The volume in display units: times the key's multiplier, over the lot size.
    double ToDisplayVolume(CStockKey* pKey, double dVolume) const;
    // The indicator bars from record nFrom on; the records before it are
    // those of the last copy.
    BOOL CopyIndicatorBars(const MUHistData* pRecords, int nCount, int nFrom);
    // The main data set's bars after an instant change from record nFrom.
    BOOL RefreshIndicatorBars(int nFrom);
    // Period bars fetched with today's bar merged in or appended.
    // The range of today's bars next to an anchor that CopyTodayBars gives;
    // FALSE when there is none.
    BOOL FindTodayRange(int nDate, int nTime, int nSeq, int nCount, BOOL bBackward, BOOL bInclusive, int* pFrom,
        int* pCount) const;
    MUHistData* MergeTodayIntoFetched(CStockKey* pKey, MUHistData* pBars, int nCount, BOOL bBackward, int* pOut);
    // The frequency is the tick one and its today's bars are the trades.
    BOOL HasTickBars(int nFreq) const;
    // The three-line-break's fetch and today's-bar look-ups.
    MUHistData* FetchLineBreakBars(CStockKey* pKey, int nDate, int nTime, int nSeq, int nCount, BOOL bBackward,
        BOOL bInclusive, int* pOut);
    int FindTodayBarByTradeDate(int nDate, int nTime, int nSeq, int* pHow) const;
    MUHistData* CopyTodayBarsByTradeDate(int nDate, int nTime, int nSeq, int nCount, BOOL bBackward,
        BOOL bInclusive, int* pOut) const;
    // One indicator's pass: the tail rows when they still line up, after
    // moving them nShift bars left with the window, else all.
    BOOL CalcIndicator(CStockKey* pKey, CTAIndicator& indicator, int nBuffer, int nRecords, int nEnd, int nKind,
        int nCount, int nShift, BOOL bInstant, BOOL* pFull);
    // The indicator bars and the bar series follow the main data set's
    // records, just moved nBy to the left; the indicators' rows follow in the
    // next passes. FALSE when the copies are to be made again in full.
    BOOL ShiftWindowCopies(int nBy);
    BOOL ChangeTADataTypes(CStockKey* pKey, BOOL bAdd);
    BOOL CalcMainChart(CStockKey* pKey, int nBegin, int nEnd, int nCount, BOOL bInstant);
    BOOL Scroll(CStockKey* pKey, int nScreen, int nShown, int nLookBack, int nBars, BOOL bBack);
    // Today's single bar is the window's last.
    BOOL PlaceTodayBarLast(int nData, int nFrom);

    std::vector<std::shared_ptr<CTADataSeries>> m_arDataSet;
    std::vector<std::shared_ptr<CTAIndicator>> m_arMainIndicator;
    std::vector<std::shared_ptr<CTAIndicator>> m_arSubIndicator;
    std::vector<MUHistData> m_arIndicatorBars;
    CTABarSeries m_barSeries;
    MUHistData* m_pTodayBars;
    int m_nTodayCapacity;
    int m_nTodayUsed;
    CObject* m_pModeData;
    int m_nTimeLabelLevel;
    BOOL m_bHasVolume;
    std::vector<int> m_arTimeLabel;
    std::vector<CString> m_arPriceLabel;
    int m_nFirstBarDate;
    int m_nLastBarDate;
    int m_nFirstBarTime;
    int m_nLastBarTime;
    int m_nHistDate;
    double m_dLastHistVolume;
    int m_nLotSize;
    int m_nTodayFirst;
    int m_nTodayLast;
    int m_nTodayPos;
    int m_nSelectedBar;
    int m_nTitleRecord = -1;
    double m_dVolumeHigh;
    double m_arValueHigh[CHART_COUNT];
    double m_arValueLow[CHART_COUNT];
    double m_arSavedHigh[CHART_COUNT];
    double m_arSavedLow[CHART_COUNT];
    int m_arLabelDecimals[CHART_COUNT];
    int m_nBarCount;
    int m_nHistCount;
    int m_nTodayCount;
    int m_nLookBack;
    CRect m_rcLastBar;
    CRect m_arTitleRect[CHART_COUNT];
    CRect m_rcPlot;
    int m_nReservedBars;
    int m_nPreviousBarCount = 0;
    int m_nReservedAtLoad;
    int m_nLastTickIndex;
    CColorSet* m_pColorSet;
    int m_nHighestBar;
    int m_nLowestBar;
    CRect m_rcHighLabel;
    CRect m_rcLowLabel;
    int m_nLastDate;
    bool m_bLogScale;
    bool m_bBarsRebuilt;
    bool m_bLineBreakRules = false;
    // The indicator bars with a volume of 0, for HasVolume after a partial copy.
    int m_nZeroVolumeBars;
    // The bar series matches the indicator bars before this record.
    int m_nSeriesValidTo;
    // The window moved since the passes last ran: the rows of the main and of
    // the sub-chart indicators belong to other bars.
    bool m_bMainRowsMoved;
    bool m_bSubRowsMoved;
    // Bars the window moved right by since the rows were computed, when the
    // main and the sub-chart indicators' rows can move along.
    int m_nMainRowShift;
    int m_nSubRowShift;
    CString m_strName;
    CRect m_rcNameBox;

    // Layout and drawing: mapping, plot areas, ranges, labels and the passes.
public:
    // One moving-average back mark: the bar its last value's window starts on.
    struct MarkInfo {
        int nID;
        int nParam;
        int x;
        int nLeft;
        int nRight;
        COLORREF crColor;
    };
    // A label at a pixel position: y of a price label, x of a time label.
    typedef std::pair<int, CString> LabelPos;

    // Mapping. A flat range or a zero-height rectangle maps to the middle; an
    // empty value (-2147483648.0) lands off the picture.
    static int IndexToX(CRect rcPlot, int nIndex, int nFirst, int nLast);
    static int ValueToY(double dValue, CRect rc, double dHigh, double dLow, BOOL bLog);
    static double YToValue(CRect rc, int y, double dHigh, double dLow, BOOL bLog);
    // 0 when the plot is narrower than its bars.
    static int XToBarOffset(CRect rcPlot, int x, int nCount);
    BOOL GetBarsXRange(CRect rcChart, int nGap, CRect* pOut) const;
    static void FormatValueCut(CStockAttr* pAttr, CString& str, int nValue, int nDecimals);
    BOOL FormatChartValue(CStockKey* pKey, int nChart, double dValue, CString& str) const;

    // Plot areas, bar widths and title rows.
    static CRect CalcPlotRect(CRect rcChart, UINT nGap);
    static int CalcBarWidth(int nWidth, int nCount);
    static void CalcBarCoords(const MUHistData& bar, CRect rc, double dHigh, double dLow, CRect* pOut, int* pHighY,
        int* pLowY, BOOL bLog);
    void CalcLastKRect(CRect rcChart, int nFirst, int nLast, int nGap, CRect* pOut) const;
    void CalcMainChartTATitle(CDC* pDC, CStockKey* pKey, CModeData* pModeData, const CRect* pChartRect,
        int nDecimals, int nSymbolType, CRect* pOut);
    void CalcSubChartTATitleRect(CDC* pDC, CStockKey* pKey, CModeData* pModeData, CRect rcChart, int nIndex,
        int nDecimals, int nSymbolType, CRect* pOut);
    BOOL CalcMABackInfo(int nLeft, int nTop, int nRight, int nBottom, int nGap);
    BOOL AddMABackMark(CTADataSeries* pSet, CTAIndicator* pIndicator, std::vector<std::shared_ptr<MarkInfo>>& marks,
        CRect rcPlot, int nFirst, int nLastSlot, int nLastRecord, int nHalfWidth) const;
    void ClearMarks() { m_arMarks.clear(); }
    const std::vector<std::shared_ptr<MarkInfo>>& GetMarks() const { return m_arMarks; }
    static COLORREF GetMarkColorIndex(int nID);

    // Value ranges and the price labels.
    void CalcMainChartHighLow(CStockKey* pKey, CModeData* pModeData, CRect rcChart, double* pHigh, double* pLow,
        BOOL bReset, BOOL bLabelRoom, BOOL bLog);
    void CalcPriceLabels(CStockKey* pKey, CModeData* pModeData, CRect rcChart, double* pHigh, double* pLow,
        BOOL bLabelRoom, BOOL bLog);
    void CalcSubChartHighLow(CDC* pDC, CStockKey* pKey, CModeData* pModeData, int nIndex, CRect rcChart,
        int nDecimals, double* pHigh, double* pLow, int* pLabelCount);
    void CalcCompareChartHighLow(CStockKey* pKey, CRect rcChart, int nEnd, double* pHigh, double* pLow, BOOL bReset);
    BOOL FindHighLowBars(const MUHistData* pRecords, int nFrom, int nTo, int nRecords, UINT nChartType);
    void SetHighestBar(int n) { m_nHighestBar = n; }
    int GetHighestBar() const { return m_nHighestBar; }
    void SetLowestBar(int n) { m_nLowestBar = n; }
    int GetLowestBar() const { return m_nLowestBar; }
    void SetHighLabelRect(int l, int t, int r, int b) { m_rcHighLabel.SetRect(l, t, r, b); }
    void GetHighLabelRect(CRect* pOut) const { *pOut = m_rcHighLabel; }
    void SetLowLabelRect(int l, int t, int r, int b) { m_rcLowLabel.SetRect(l, t, r, b); }
    void GetLowLabelRect(CRect* pOut) const { *pOut = m_rcLowLabel; }
    const std::vector<LabelPos>& GetPriceLabels() const { return m_arPriceLabelPos; }
    int GetLabelDecimals(int nChart) const;
    double GetVolumeHigh() const { return m_dVolumeHigh; }
    double GetSavedHigh() const { return m_arSavedHigh[0]; }
    double GetSavedLow() const { return m_arSavedLow[0]; }
    void SetBarCount(int n) { m_nBarCount = n; }

    // Price series.
    void DrawBars(CDC* pDC, CStockAttr* pAttr, CModeData* pModeData, CRect rcPlot, int nStyle, int nFirst, int nLast,
        double dHigh, double dLow, int nBarWidth, BOOL bLog);
    void DrawBar(CDC* pDC, CRect rcBody, int nWickTop, int nWickBottom, int nStyle, COLORREF crColor, BOOL bUp) const;
    void DrawCloseLine(CDC* pDC, CStockAttr* pAttr, CModeData* pModeData, CRect rcPlot, int nFirst, int nLast,
        double dHigh, double dLow, int nBarWidth, int nPenWidth, BOOL bLog);
    static void DrawLine(CDC* pDC, CPoint ptFrom, CPoint ptTo);

    // Drawing-tool anchors on the bars shown: a chart point's pixel, a stored
    // anchor's bar found again by date and time key, and a keyboard move by
    // bars and pixels or a mouse drag. Chart 0 is the main chart, n sub-chart n.
    virtual BOOL AnchorToPoint(int nChart, CRect rcChart, UINT nGap, POINT* pPoint, const CToolPoint* pAnchor,
        BOOL bLog);
    // TRUE when the anchor's bar lies in the loaded bars; with bClamp and no
    // *pSuppress an anchor off them is drawn at the nearest bar and value.
    virtual BOOL AnchorToPointClamped(int nChart, CRect rcChart, UINT nGap, POINT* pPoint, const CToolPoint* pAnchor,
        BOOL bClamp, const int* pSuppress, BOOL bLog);
    // The anchor's position is an absolute bar index, -1 for none.
    BOOL AnchorIndexToPoint(int nChart, CRect rcChart, UINT nGap, int nFirst, int nLast, const CToolPoint* pAnchor,
        POINT* pPoint, BOOL* pDone, BOOL bLog);
    // nDate -10 keeps the anchor's position and takes that bar's prices
    // while it is one of the bars shown.
    virtual BOOL LocateAnchor(CStockKey* pKey, int nChart, int nDate, int nTimeKey, double dValue,
        CToolPoint* pAnchor, BOOL* pVisible);
    // The anchor's position is an absolute bar index; nFirstIndex is the
    // first shown bar's. Its date and time key come from the loaded bar.
    virtual BOOL AnchorFromIndex(CStockKey* pKey, int nFirstIndex, CToolPoint* pAnchor) const;
    // The loaded bar of a stored date and time key as a tool point, *pVisible
    // when it is shown; FALSE, *pTool untouched, without such a bar.
    BOOL FindAnchor(CStockKey* pKey, int nChart, int nDate, int nTimeKey, double dValue, CToolPoint* pTool,
        BOOL* pVisible);
    virtual BOOL HasBarAt(CStockKey* pKey, const CToolPoint* pAnchor) const;
    // The pixel's bar and value; FALSE right of the bars.
    BOOL PointToAnchor(CStockKey* pKey, int nChart, CRect rcChart, UINT nGap, POINT pt, CToolPoint* pAnchor, BOOL bLog);
    // TRUE when the anchor changed.
    virtual BOOL MoveAnchor(CStockKey* pKey, int nChart, int nCharts, CRect rcChart, const CToolPoint* pIn, CToolPoint* pOut,
        int nBars, int nPixels, CAnchorMoveFlags* pFlags, BOOL bLog);
    // Moves the record by the bars and value between the drag's start and end
    // points. Past nBarLimit less the reserved bars, or before bar 0, it stops
    // there, *pEnd's x is pulled back onto that bar and the answer is FALSE.
    virtual BOOL DragAnchor(int nChart, int nBarLimit, CRect rcChart, UINT nGap, const CToolDragPoint* pIn,
        CToolDragPoint* pOut, POINT ptStart, POINT* pEnd, CAnchorMoveFlags* pFlags, BOOL bLog);
    // The x of a tool point's bar, also of one the window does not show.
    int AnchorColumnX(CRect rcChart, UINT nGap, int nPos) const;
    // A tool point dragged by the bars and value between ptFrom and *pTo on
    // chart nChart; *pTo's x is pulled back onto the bar where the drag stops.
    BOOL DragToolPoint(CStockKey* pKey, int nChart, CRect rcChart, UINT nGap, const CToolPoint& from, CPoint ptFrom,
        CPoint* pTo, CToolPoint* pMoved);
    // The index in pPairs (date, time) of the pair in the same bar as the
    // target, between nStart and nEnd; -1 for none.
    static int FindBarByTime(const std::pair<int, int>* pPairs, int nStart, int nEnd, int nDate, int nTime,
        int nFrequency, int nCount);

    // A tool point's value text (the chart's price on the main chart) and
    // date text (with the minute for minute bars), and its pixel; FALSE off
    // the bars shown.
    BOOL CalcToolLabels(CStockKey* pKey, int nChart, CRect rcChart, UINT nGap, const CToolPoint& point, BOOL bLog,
        CString* pValue, CString* pTime, CPoint* pAt);

    // The data-window rows of the bar at the cursor (flat: date, time for
    // intraday bars, name, prices, change, its percentage and, on the main
    // chart, the cursor's value) followed by the indicators' rows; appended
    // to rows, their number returned, 0 for a negative position. For chart
    // type 4 bFlag picks the rows' colour from the name row on.
    int GetDataRows(CStockKey* pKey, int nChart, const CToolPoint& cursor, std::vector<TA_TITLE_ITEM>& rows,
        BOOL bFlag, int nChartType);
    int GetPriceRows(CStockKey* pKey, int nChart, const CToolPoint& cursor, std::vector<TA_TITLE_ITEM>& rows,
        BOOL bFlag, int nChartType);
    // The inspector's groups: the bar's, the overlays', then one a sub-chart;
    // the rows' number returned, 0 for a negative position.
    virtual int GetDataRowGroups(CStockKey* pKey, const CToolPoint& cursor, CInspectLines& groups, int nChartType);
    int GetPriceRowGroup(CStockKey* pKey, const CToolPoint& cursor, std::vector<CInspectItem>& group);
    int GetMainIndicatorRowGroup(CStockKey* pKey, const CToolPoint& cursor, std::vector<CInspectItem>& group);
    // The tip of the bar at the cursor's position (the newest past the bars
    // shown); left as it was without bars.
    virtual void GetBarTooltip(CStockKey* pKey, const CToolPoint& cursor, CString* pTip);
    // A bar's date (and time for intraday bars) as the quote strip and the tip show it.
    static CString BarDateText(const MUHistData* pBar, int nFreq);
    // A date as the inspector's date row shows it at the frequency.
    static CString DateRowText(int nFreq, int nDate);
    // A bar's volume as every place of the chart shows it: times the lot
    // size, in the unit the symbol's type counts in, the unit after it.
    CString FormatVolumeText(CStockKey* pKey, double dVolume) const;
    // The data-window rows of the indicators at the cursor's bar. Flat: each
    // overlay's and sub-chart's line entries, and after the cursor's
    // sub-chart (nSubChart 1 for the first) the row of the cursor's value;
    // appended to rows, their number returned.
    int GetIndicatorRows(CStockKey* pKey, int nSubChart, const CToolPoint& cursor, std::vector<TA_TITLE_ITEM>& rows);
    // Grouped: one group a sub-chart, its title entry and its lines, at most
    // ten rows; appended to groups, the rows' number returned.
    int GetSubChartRowGroups(CStockKey* pKey, const CToolPoint& cursor, CInspectLines& groups);

    // Look-up by date and time; time boundaries.
    static int FindBarIndex(int nFrequency, int nDate, int nTime, const MUHistData* pBars, int nCount);
    // How a bar at (nDate, nTime) answers a target at that frequency: a day
    // or minute takes the first bar in it, a week or longer period the last.
    enum { PERIOD_NONE, PERIOD_FIRST, PERIOD_LAST };
    static int MatchPeriod(int nFrequency, int nDate, int nTime, int nTargetDate, int nTargetTime);
    // A yyyymmdd date's month counted from year 0, so that months subtract.
    static int MonthIndex(int nDate) { return nDate / 10000 * 12 + nDate / 100 % 100; }
    virtual BOOL CountTimeBoundaries(int* pCounts) const;
    // The boundary levels a run of (date, time) pairs crosses, added to
    // pCounts[0..6]: month, day, hour, half, quarter, five minutes, minute.
    struct TimeBoundaryCounter {
        // Without bTimed only a new day or month counts.
        void Add(int d, int t, BOOL bTimed, int* pCounts);
        int nDay = -1;
        int nHour = -1;
        int nHalf = -1;
        int nQuarter = -1;
        int nFive = -1;
        int nMinute = -1;
    };
    // The comparison chart's read-out of the value and date under the cursor.
    struct CompareReadout {
        CStockKey* pKey;
        CDC* pDC;
        CToolPoint cursor;
        int nFirst;
        int nLast;
        int nChart;
        CRect rcPlot;
        CRect rcValueLabel;
        CRect rcDateLabel;
        CFontRef* pFont;
        int nLayout1;
        int nLayout2;
        CString* pValueText;
        CString* pDateText;
        CPoint ptValue;
        CPoint ptDate;
    };
    void GetCompareReadout(CompareReadout& readout);

    // The cursor's bar and value on chart nChart (0 main, n sub-chart n):
    // left of the plot the first bar shown, right of the bars the last with
    // *pBeyondLast set. Always TRUE; the record is left without bars.
    BOOL GetCursorInfo(CStockKey* pKey, int nChart, CRect rcChart, UINT nGap, BOOL bLog, POINT pt,
        CToolPoint* pCursor, BOOL* pBeyondLast);
    // The value and date labels of a cursor record whose position counts
    // from the first bar shown; nFirst and nLast are the chart's own.
    void CalcCursorLabels(CompareReadout& readout);
    virtual void SelectLastBar();
    // *pLast tells whether the bar of that date and time key is the newest;
    // left as it was when there is no such bar.
    virtual void IsLastBarAt(CStockKey* pKey, int nDate, int nTimeKey, BOOL* pLast);
    // The newest bar (bLast) or the first shown; FALSE without bars.
    virtual BOOL GetInstantBarInfo(CStockKey* pKey, int* pClose, int* pDate, int* pTimeKey, BOOL bLast);
    // Sub-chart nSubChart's (0 the first) newest value at or before that bar.
    BOOL GetSubChartValue(CStockKey* pKey, int nSubChart, double* pValue, int* pDate, int* pTimeKey, BOOL bLast);
    void SetCursorChart(int nChart) { m_nCursorChart = nChart; }
    int GetCursorChart() const { return m_nCursorChart; }

    // Time axis: the grid of the passes and the labels of the windows.
    void CalcTimeGrid(CDC* pDC, CModeData* pModeData, const MUHistData* pBars,
        const std::vector<std::pair<int, int>>* pDates, CRect rcPlot, int nFrequency, int nFirst, int nLast,
        std::vector<int>& arX, std::vector<CString>& arText, std::vector<CRect>& arRect) const;
    static BOOL IsLabelFree(const CRect& rc, const std::vector<CRect>& arRect);
    void DrawTimeAxis(CDC* pDC, int nLeft, int nTop, int nRight, int nBottom, int nGap, int nFirst, int nLast,
        COLORREF crText, CFont* pFont) const;
    BOOL CalcTimeLabels(CDC* pDC, CStockKey* pKey, CModeData* pModeData, CRect rcChart, int nRightLimit, int nGap,
        BOOL bRecompute);
    void FormatTimeLabel(const MUHistData& bar, BOOL bDateLabel, int nLevel, CString& str) const;
    const std::vector<LabelPos>& GetTimeLabels() const { return m_arTimeLabelPos; }
    int GetTimeLabelLevel() const { return m_nTimeLabelLevel; }
    const std::vector<int>& GetGridX() const { return m_arGridX; }
    const std::vector<CString>& GetGridText() const { return m_arGridText; }

    // Value axis.
    void DrawValueLabels(CDC* pDC, CStockAttr* pAttr, CRect rcChart, CRect rcAxis, BOOL bGrid, double dHigh,
        double dLow, CFont* pFont, COLORREF crText, UINT nFormat) const;
    void DrawValueLabelsAt(CDC* pDC, CStockAttr* pAttr, CRect rcChart, CRect rcAxis, BOOL bGrid, double dHigh,
        double dLow, CFont* pFont, COLORREF crText, const std::vector<int>& arY, BOOL bLog, UINT nFormat) const;
    int GetValueLabelYs(CArray<int, int>& arY) const;

    // Highest and lowest price labels, and the title's symbol width.
    struct LabelParams {
        CDC* pDC;
        CStockAttr* pAttr;
        const MUHistData* pBars;
        int nLeft;
        int nTop;
        int nRight;
        int nBottom;
        CRect rcMark;
        int nStyle;
        int y;
    };
    BOOL CalcHighLabelRect(const LabelParams& params);
    BOOL CalcLowLabelRect(const LabelParams& params);
    void CalcSymbolTitleWidth(CDC* pDC, CKChartModeData* pSettings, CRect* pRect) const;
    void DrawHighestLabel(CStockAttr* pAttr, CModeData* pModeData, CDC* pDC, const MUHistData* pBars, CRect rcPlot,
        CRect rcMark, int nIndex, int nChartType, int nColor, int nHighY, int nLowY);
    void DrawLowestLabel(CStockAttr* pAttr, CModeData* pModeData, CDC* pDC, const MUHistData* pBars, CRect rcPlot,
        CRect rcMark, int nIndex, int nChartType, int nColor, int nHighY, int nLowY);

    // The comparison chart, in its paint order; arRef are the reference
    // symbol's (date, time) pairs the time axis is laid on.
    void DrawCompareFrame(CDC* pDC, CRect rcChart) const;
    void CalcCompareTimeLabels(CDC* pDC, CStockKey* pKey, const std::vector<std::pair<int, int>>& arRef,
        CRect rcChart, int nFirst, int nLast, int nGap);
    void DrawCompareTimeGrid(CDC* pDC, CRect rcChart) const;
    // The first symbol's price labels; the second's values are written at
    // their heights.
    void DrawCompareValueLabels(CDC* pDC, CStockKey* pKey, CRect rcChart, CRect rcAxis, BOOL bGrid, CFont* pFont,
        UINT nFormat) const;
    int GetCompareValueLabelYs(std::vector<int>& arY) const;
    void DrawCompareValueLabelsAt(CDC* pDC, CStockKey* pKey, CRect rcChart, CRect rcAxis, BOOL bGrid, CFont* pFont,
        const std::vector<int>& arY, UINT nFormat) const;
    // The close line over the bars that have a slot on the reference axis,
    // broken where a slot between has no bar.
    void DrawCompareLine(CDC* pDC, CStockKey* pKey, const std::vector<std::pair<int, int>>& arRef, CRect rcChart,
        int nGap, int nFirst, int nLast, BOOL bSecond, BOOL bLabels, int nHighest, int nLowest);
    // The K-lines of the bars that have a slot on the reference axis.
    void DrawCompareBars(CDC* pDC, CStockKey* pKey, const std::vector<std::pair<int, int>>& arRef, CRect rcChart,
        int nGap, int nFirst, int nLast, BOOL bSecond);
    // The labels at the close (chart type 4) or at the K-line's high and low
    // (type 1); FALSE as soon as a label cannot be placed. The calculation
    // leaves their rectangles for GetHighLabelRect and GetLowLabelRect.
    BOOL CalcCompareHighLowLabels(CDC* pDC, CStockKey* pKey, const std::vector<std::pair<int, int>>& arRef,
        CRect rcChart, int nGap, int nFirst, int nLast, int nHighest, int nLowest, int nChartType);
    BOOL DrawCompareHighLowLabels(CDC* pDC, CStockKey* pKey, const std::vector<std::pair<int, int>>& arRef,
        CRect rcChart, int nGap, int nFirst, int nLast, int nHighest, int nLowest, int nChartType);

    // The title line above the chart: the name and frequency, then the shown
    // bar of pBars' three with its date, prices, volume and change while each
    // fits. The symbol shown and the box after its name are kept for the window.
    virtual void DrawTitleLine(CDC* pDC, CStockKey* pKey, const MUHistData* pBars, CRect rcTitle, BOOL bUnderline,
        COLORREF crText, BOOL bWideGap);
    virtual void DrawTitleFields(CTitleStrip& strip, double dVolumeHigh, int nLotSize);
    // Draws the field at the left edge and moves the edge past it, or clears
    // *pContinue when the line ends there.
    virtual void DrawTitleField(CTitleStrip& strip, int nField, BOOL* pContinue);
    // A price on its own background: limit colours at the limits, up and
    // down against the reference.
    void DrawPriceBox(CTitleStrip& strip, const CString& strValue, int nValue) const;
    void DrawTrendArrow(CTitleStrip& strip) const;
    // The data-right mark, the quote state or the direction of the last bar.
    virtual void DrawQuoteStatus(CTitleStrip& strip);
    virtual const CRect& GetNameBox() const { return m_rcNameBox; }
    virtual const CString& GetTitleSymbol() const { return m_strName; }
    // The newest of the three records unless the last two are out of order,
    // and the record before it.
    static void PickTitleBars(const MUHistData* pBars, const MUHistData** ppShown, const MUHistData** ppPrev);

    // The passes.
    void DrawMainChart(CDC* pDC, CStockKey* pKey, CModeData* pModeData, CRect rcChart, CRect rcAxis, CRect rcPaint,
        BOOL bGrid, BOOL bLabelGrid, int nChartType, int nGap, int nFirst, int nLast, COLORREF crFrame, CFont* pFont,
        int nLineWidth, BOOL bLog, BOOL bMarks, BOOL bAllTitles, BOOL bTitles);
    void DrawSubChart(CDC* pDC, CStockKey* pKey, CModeData* pModeData, CRect rcChart, CRect rcAxis, CRect rcPaint,
        BOOL bGrid, BOOL bLabelGrid, int nGap, int nID, int nPos, int nFirst, int nLast, COLORREF crFrame,
        int nLineWidth, BOOL bTitles);
    static void DrawFrame(CDC* pDC, CRect rc, COLORREF crColor);
    void DrawMarks(CDC* pDC, CModeData* pModeData, CRect rcPlot, int nBarWidth) const;

protected:
    // The strip's fonts, bars and colours; FALSE when there is nothing to draw.
    BOOL BeginTitleLine(CTitleStrip* pStrip, CStockKey* pKey, const MUHistData* pBars, BOOL bUnderline,
        COLORREF crText) const;
    // The key's symbol, else the settings'; empty without either.
    CString TitleSymbol(CStockKey* pKey) const;
    // The main frame shows no name boxes then.
    static BOOL IsBorderlessFullScreen();
    static CString TitlePriceText(const CTitleStrip& strip, int nValue);
    std::vector<int> TitleFieldList(int nFreq) const;
    // The limits and reference the price boxes compare with, then the fields
    // in order while they fit.
    void DrawTitleFieldList(CTitleStrip& strip, double dVolumeHigh, int nLotSize, const std::vector<int>& fields);
    void DrawTitleName(CTitleStrip& strip, BOOL* pContinue);
    void DrawTitleFrequency(CTitleStrip& strip, const CString& strFreq, BOOL* pContinue) const;
    void DrawTitleDate(CTitleStrip& strip, BOOL* pContinue) const;
    void DrawTitlePrice(CTitleStrip& strip, int nField, BOOL* pContinue);
    void DrawTitleVolume(CTitleStrip& strip) const;
    // "--" for a change or percentage there is none of.
    virtual void GetTitleChange(const CTitleStrip& strip, CString* pChange, CString* pPercent) const;
    void DrawTitleChange(CTitleStrip& strip, const CString& strChange, const CString& strPercent) const;
    // The end-of-day, delayed and closed-market marks; FALSE when none applies.
    BOOL DrawDataRightMark(CTitleStrip& strip) const;
    void DrawStateMark(CTitleStrip& strip) const;
    // A mark at the left edge, which moves by the width of pszWidth.
    void DrawStatusMark(CTitleStrip& strip, const char* pszMark, int nColor, const char* pszWidth) const;

    // A step right from the last usable position or left from the first:
    // the flags say so and the anchor stays (TRUE).
    static BOOL IsAnchorMoveAtEnd(const CToolPoint* pIn, int nLastPos, int nBars, CAnchorMoveFlags* pFlags);
    // A moved anchor's value: by nPixels on its chart, else the close nClose
    // on the main chart; kept inside the chart's range. TRUE when it changed.
    BOOL FinishAnchorMove(int nChart, int nCharts, CRect rcChart, const CToolPoint* pIn, CToolPoint* pOut, int nBars,
        int nPixels, int nClose, CAnchorMoveFlags* pFlags, BOOL bLog) const;
    // A drag over the window's bars, the value stepped on chart nChart's own
    // scale (its indicator's where it has one); the caller checked the chart.
    BOOL DragAnchorOver(int nChart, int nBarLimit, CRect rcChart, UINT nGap, const CToolDragPoint* pIn,
        CToolDragPoint* pOut, POINT ptStart, POINT* pEnd, CAnchorMoveFlags* pFlags, BOOL bLog);

private:
    void FormatVolumeParts(CStockKey* pKey, double dVolume, CString* pText, CString* pUnit) const;
    // A record of the main data set and its slot on a reference time axis.
    struct PlacedBar {
        int nSlot;
        int nRecord;
    };
    std::vector<PlacedBar> PlaceCompareBars(CStockKey* pKey, const std::vector<std::pair<int, int>>& arRef,
        int nFirst, int nLast) const;
    static int CompareBarWidth(CRect rcPlot, int nFirst, int nLast);
    CRect CompareBarMark(const MUHistData& bar, CRect rcPlot, int nSlot, int nFirst, int nLast, int nBarWidth,
        int* pHighY, int* pLowY) const;
    BOOL CompareHighLowPass(CDC* pDC, CStockKey* pKey, const std::vector<std::pair<int, int>>& arRef, CRect rcChart,
        int nGap, int nFirst, int nLast, int nHighest, int nLowest, int nChartType, BOOL bDraw);
    // The pixel of a bar index and a value on chart nChart over the window
    // range; FALSE for a sub-chart beyond the list.
    BOOL ChartPixel(int nChart, CRect rcPlot, int nIndex, double dValue, BOOL bLog, POINT* pPoint) const;
    // The value at a pixel row of chart nChart.
    double ChartValueAt(int nChart, CRect rcPlot, int y, BOOL bLog) const;
    // The main data set's bar of the cursor's date and time key, -1 for none;
    // FALSE without a key or a main data set.
    BOOL FindCursorBar(CStockKey* pKey, const CToolPoint& cursor, int* pBar, int* pFrequency) const;
    // The same, the cursor's bar becoming the selected one.
    BOOL SelectCursorBar(CStockKey* pKey, const CToolPoint& cursor, int* pBar, int* pFrequency);
    // The index of the newest bar (bLast) or the first shown; -1 without bars.
    int GetReadoutBar(BOOL bLast) const;
    void CalcIntradayGrid(CDC* pDC, CFontRef* pFont, const MUHistData* pBars,
        const std::vector<std::pair<int, int>>* pDates, CRect rcPlot, int nFirst, int nLast, std::vector<int>& arX,
        std::vector<CString>& arText, std::vector<CRect>& arRect) const;
    void CalcYearGrid(CDC* pDC, CFontRef* pFont, const MUHistData* pBars,
        const std::vector<std::pair<int, int>>* pDates, CRect rcPlot, int nFirst, int nLast, std::vector<int>& arX,
        std::vector<CString>& arText, std::vector<CRect>& arRect) const;
    void CalcMonthGrid(CDC* pDC, CFontRef* pFont, const MUHistData* pBars,
        const std::vector<std::pair<int, int>>* pDates, CRect rcPlot, int nFirst, int nLast, std::vector<int>& arX,
        std::vector<CString>& arText, std::vector<CRect>& arRect) const;
    void DrawPriceLabel(CStockAttr* pAttr, CModeData* pModeData, CDC* pDC, const MUHistData* pBars, CRect rcPlot,
        CRect rcMark, int nIndex, int nChartType, int nColor, int nHighY, int nLowY, BOOL bHighest);
    void DrawTimeGridLines(CDC* pDC, CRect rcPlot) const;
    void ClearTimeGrid();
    // The bars of the main data set when a series can be drawn; NULL otherwise.
    const MUHistData* SeriesBars(CDC* pDC, CModeData* pModeData, std::shared_ptr<CTADataSeries>& pMain) const;
    // The labels at arY down the axis, each skipped when it meets the one
    // above; textOf gives label i's text and may move its rectangle.
    void DrawLabelColumn(CDC* pDC, CStockAttr* pAttr, CRect rcChart, CRect rcAxis, BOOL bGrid, CFont* pFont,
        COLORREF crText, const std::vector<int>& arY, UINT nFormat,
        const std::function<void(size_t, CRect&, CString&)>& textOf) const;
    // The data set an indicator reads: of its id's data type and its data name.
    std::shared_ptr<CTADataSeries> FindIndicatorDataSet(CTAIndicator* pIndicator) const;

    std::vector<std::shared_ptr<MarkInfo>> m_arMarks;
    std::vector<LabelPos> m_arPriceLabelPos;
    // What the price labels were last walked from, and the range they gave:
    // a tick that leaves all of it as it was keeps the labels.
    struct PriceLabelMemo {
        BOOL bKept = FALSE;
        CStockKey* pKey = NULL;
        CModeData* pModeData = NULL;
        CRect rcChart;
        double dHigh = 0.0;
        double dLow = 0.0;
        BOOL bLog = FALSE;
        int nDecimals = 0;
        int nSymbolType = 0;
        double dOutHigh = 0.0;
        double dOutLow = 0.0;
    };
    PriceLabelMemo m_priceLabelMemo;
    std::vector<LabelPos> m_arTimeLabelPos;
    // What the time labels were last walked from: per bar its dates, its
    // time and whether it has prices, and the layout around them.
    struct TimeLabelMemo {
        BOOL bKept = FALSE;
        const MUHistData* pBars = NULL;
        CFontRef* pFont = NULL;
        CRect rcPlot;
        int nFirst = 0;
        int nLastSlot = 0;
        int nRightLimit = 0;
        int nLevel = 0;
        int nDigitWidth = 0;
        std::vector<std::array<int, 4>> arBars;
        std::vector<LabelPos> arLabels;
    };
    TimeLabelMemo m_timeLabelMemo;
    std::vector<int> m_arGridX;
    std::vector<CString> m_arGridText;
    std::vector<CRect> m_arGridRect;
    int m_nCursorChart = 0;
    double m_dCursorValue = 0.0;
    CRect m_rcCursorPlot{0, 0, 0, 0};
    int m_nCursorLayout1 = 0;
    int m_nCursorLayout2 = 0;
    // The bars' pens by colour: a paint selects one for every bar.
    mutable std::map<COLORREF, std::unique_ptr<CPen>> m_barPens;
    // The paint rectangle of the pass under way; empty outside a pass.
    CRect m_rcPaint{0, 0, 0, 0};
};
