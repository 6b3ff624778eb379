// The settings of a tick pane (mode 1): its layout, the free slot's kind,
// the title, tab and group strips, the chart's scale and indicator, the
// benchmark lists, rotation, the bid/ask, ranking and odd-lot choices, the
// grids' sort states, the symbol and the watch list; and the run-time state
// that is never saved (layout override, benchmark choice, table switch and
// the order in which the kinds are offered).
#pragma once

#include "outside/muSymbol/ListID.h"
#include "panes/ModeData.h"
#include "pages/controls/CheckSymbolList.h"

#include <memory>
#include <utility>
#include <vector>

class CAttrSetHelper;

// The tick chart's benchmark symbol lists.
using CBenchmarkList = CCheckSymbolList;

class CTickModeData : public CModeData {
    DECLARE_DYNCREATE(CTickModeData)
public:
    static constexpr int MODE = 1;

    CTickModeData();
    CTickModeData(const CTickModeData& other);
    ~CTickModeData() override;
    // The base part, CopySettings, then the grids' sort states.
    CTickModeData& operator=(const CTickModeData& other);
    // What the sheet edits: all but the base part, the sub-mode, the grids'
    // sort states and the run-time state.
    CTickModeData& CopySettings(const CTickModeData& other);
    // CopySettings keeping this object's symbol and watch list.
    void CopySettingsKeepingSymbol(const CTickModeData& other);

    void Validate() override;
    void CopyFrom(const CModeData* pSrc) override;
    void SetDefaults() override;
    // "symbol|list;options"; bRespectLock keeps a locked symbol.
    void SetParam(const CString& strParam, BOOL bRespectLock) override;
    BOOL Save(IAttrSet* pSet, int nVersion) override;
    // A missing required attribute stops the load with FALSE, keeping what
    // was read before it.
    BOOL Load(IAttrSet* pSet, int nVersion) override;
    CListID* GetListID(int nWhich) override;
    void SetListID(const CListID& id) override;
    BOOL HasListID() override { return TRUE; }
    BOOL GetSymbolID(CString* pOut) override;
    // bNoStore tests the symbol's type without taking it.
    BOOL CheckSymbol(const CString& strSymbol, BOOL bForce, BOOL bNoStore) override;
    int FindSymbolGroup(CString* pSymbol) override;
    void ClearActiveSymbol() override { m_strSymbol.Empty(); }
    void ClearNonUserSettings() override { InitIfNeeded(); }
    void ResetActiveSymbol() override;
    int GetFreq() override { return m_nFreqType; }
    BOOL IsSymbolLocked() override { return m_bLockSymbol; }

    // The font, symbol, list and rotation the user did not fix go back.
    void InitIfNeeded();
    int CheckWatchListID();
    void BindWatchListID();

    int GetCurrentLayout() const { return m_nLayoutOverride != 0 ? m_nLayoutOverride : m_nLayout; }
    int GetLayout() const { return m_nLayout; }
    void SetLayout(int nLayout) { m_nLayout = nLayout; }
    int GetLayoutOverride() const { return m_nLayoutOverride; }
    void SetLayoutOverride(int nLayout) { m_nLayoutOverride = nLayout; }
    int GetShowTitle() const { return m_bShowTitle; }
    BOOL SetShowTitle(int bShow) { return Change(m_bShowTitle, bShow); }
    int GetShowGroupInfo() const { return m_bShowGroupInfo; }
    BOOL SetShowGroupInfo(int bShow) { return Change(m_bShowGroupInfo, bShow); }
    BOOL SetLockSymbol(int bLock) { return Change(m_bLockSymbol, bLock); }
    void PutLockSymbol(int bLock) { m_bLockSymbol = bLock; }
    BOOL GetOddTSSimulate() const { return m_bOddTSSimulate; }
    void SetOddTSSimulate(BOOL bSimulate) { m_bOddTSSimulate = bSimulate != FALSE; }
    int GetSubchart() const { return m_nSubchart; }
    void SetSubchart(int nKind) { m_nSubchart = nKind; }
    int GetShowTab() const { return m_bShowTab; }
    BOOL SetShowTab(int bShow) { return Change(m_bShowTab, bShow); }
    int GetTabAlignType() const { return m_nTabAlignType; }
    void SetTabAlignType(int nType);
    int GetChart() const { return m_nChart; }
    void SetChart(int nChart) { m_nChart = nChart; }
    int GetYScale() const { return m_nYScale; }
    void SetYScale(int nScale) { m_nYScale = nScale; }
    int GetPercent() const { return m_nPercent; }
    BOOL SetPercent(int nPercent) { return Change(m_nPercent, nPercent); }
    int GetYLabel() const { return m_nYLabel; }
    void SetYLabel(int nLabel) { m_nYLabel = nLabel; }
    int GetLineColor() const { return m_nLineColor; }
    void SetLineColor(int nColor) { m_nLineColor = nColor; }
    BOOL GetShowBenchmark() const { return m_bShowBenchmark; }
    void SetShowBenchmark(BOOL bShow) { m_bShowBenchmark = bShow != FALSE; }
    int GetBenchmarkSel() const { return m_nBenchmarkSel; }
    void SetBenchmarkSel(int nSel) { m_nBenchmarkSel = nSel; }
    // Lists 0 and 1; NULL for any other.
    CBenchmarkList* GetBenchmarkList(int nKind);
    int GetVolume() const { return m_nVolume; }
    void SetVolume(int nVolume) { m_nVolume = nVolume; }
    int GetVolumeScale() const { return m_nVolumeScale; }
    void SetVolumeScale(int nScale) { m_nVolumeScale = nScale; }
    int GetShowInd() const { return m_nShowInd; }
    BOOL SetShowInd(int nShow) { return Change(m_nShowInd, nShow); }
    int GetInd() const { return m_nInd; }
    BOOL SetInd(int nInd) { return Change(m_nInd, nInd); }
    int GetPVHFreq() { return Corrected(m_nPVHFreq, 1, 2, 1); }
    void SetPVHFreq(int nFreq) { SetInRange(m_nPVHFreq, nFreq, 1, 2); }
    int GetBestBuySellQdtType() { return Corrected(m_nBestBuySellQdtType, 3, 4, 3); }
    void SetBestBuySellQdtType(int nType) { SetInRange(m_nBestBuySellQdtType, nType, 3, 4); }
    int GetPVHZoom() { return Corrected(m_nPVHZoom, 0, 6, 0); }
    void SetPVHZoom(int nZoom) { SetInRange(m_nPVHZoom, nZoom, 0, 6); }
    void SetFreqType(int nFreq) { m_nFreqType = nFreq; }
    int GetRotate() const { return m_bRotate; }
    void SetRotate(int bRotate) { m_bRotate = bRotate; }
    int GetCycleTime() const { return m_nCycleTime; }
    void SetCycleTime(int nSeconds) { m_nCycleTime = nSeconds; }
    int GetLineWidth() const { return m_nLineWidth; }
    void SetLineWidth(int nWidth) { m_nLineWidth = nWidth; }
    // The kinds the free slot rotates through, in order, and those ticked.
    CUIntArray* GetRotatePaneIDs() { return &m_arrRotatePaneID; }
    const CUIntArray* GetRotatePaneIDs() const { return &m_arrRotatePaneID; }
    void SetRotatePaneIDs(const CUIntArray& kinds) { m_arrRotatePaneID.Copy(kinds); }
    CUIntArray* GetSelectRotatePaneIDs() { return &m_arrSelectRotatePaneID; }
    const CUIntArray* GetSelectRotatePaneIDs() const { return &m_arrSelectRotatePaneID; }
    void SetSelectRotatePaneIDs(const CUIntArray& kinds) { m_arrSelectRotatePaneID.Copy(kinds); }
    // The ticked kinds when there are any, else all the rotation's kinds.
    const CUIntArray* GetActiveRotatePaneIDs() const;
    int GetSymbolRotate() const { return m_bSymbolRotate; }
    void SetSymbolRotate(int bRotate) { m_bSymbolRotate = bRotate; }
    int GetSymbolCycleTime() const { return m_nSymbolCycleTime; }
    void SetSymbolCycleTime(int nSeconds) { m_nSymbolCycleTime = nSeconds; }
    int GetShowSymbolID() const { return m_bShowSymbolID; }
    void SetShowSymbolID(int bShow) { m_bShowSymbolID = bShow; }
    // The sort column (-1 none) and state of the grid of kind 18 or 19;
    // other kinds are left alone.
    void GetGridSortState(int* pCol, int* pState, int nKind) const;
    void SetGridSortState(int nCol, int nState, int nKind);
    int GetBAVertical() const { return m_nBAVertical; }
    void SetBAVertical(int nVertical) { m_nBAVertical = nVertical; }
    int GetBAShow() const { return m_nBAShow; }
    void SetBAShow(int nShow) { m_nBAShow = nShow; }
    int GetRankType() { return Corrected(m_nRankType, 1, 2, 1); }
    void SetRankType(int nType) { SetInRange(m_nRankType, nType, 1, 2); }
    // A sub-window the page names by class, shown alone in layout 1 (the
    // rankings, which no kind maps to); empty for none.
    const CString& GetSubClass() const { return m_strSubClass; }
    void SetSubClass(const CString& strClass) { m_strSubClass = strClass; }
    int GetShowMOPrice() const { return m_bShowMOPrice; }
    void SetShowMOPrice(int bShow) { m_bShowMOPrice = bShow; }
    int GetShowAlertPrice() const { return m_bShowAlertPrice; }
    void SetShowAlertPrice(int bShow) { m_bShowAlertPrice = bShow; }
    int GetShowAvgLine() const { return m_bShowAvgLine; }
    void SetShowAvgLine(int bShow) { m_bShowAvgLine = bShow; }
    int GetShowPriceDiff() const { return m_bShowPriceDiff; }
    void SetShowPriceDiff(int bShow) { m_bShowPriceDiff = bShow; }
    CString GetHtmlSetting() const { return m_strHtmlSetting; }
    void SetHtmlSetting(const CString& strSetting) { m_strHtmlSetting = strSetting; }
    BOOL GetTableSwitch() const { return m_bTableSwitch; }
    void SetTableSwitch(BOOL bSwitch) { m_bTableSwitch = bSwitch; }
    int GetBAMarket() const { return m_nBAMarket; }
    void SetBAMarket(int nMarket) { m_nBAMarket = nMarket; }
    int GetNoUpDown() const { return m_bNoUpDown; }
    void SetNoUpDown(int bNoUpDown) { m_bNoUpDown = bNoUpDown; }
    int GetTSEMarket() const { return m_nTSEMarket; }
    void SetTSEMarket(int nMarket) { m_nTSEMarket = nMarket; }
    int GetSubMarket() const { return m_nSubMarket; }
    void SetSubMarket(int nMarket) { m_nSubMarket = nMarket; }
    int GetOpenBAMarket() const { return m_nOpenBAMarket; }
    void SetOpenBAMarket(int nMarket) { m_nOpenBAMarket = nMarket; }
    int GetPreMarketSim() const { return m_nPreMarketSim; }
    void SetPreMarketSim(int nSim) { m_nPreMarketSim = nSim; }
    int GetHTType() const { return m_nHTType; }
    void SetHTType(int nType) { m_nHTType = nType; }
    // The tick series tables' row order, shared by a pane's windows and not saved.
    BOOL GetSeriesDescending() const { return m_bSeriesDescending; }
    void SetSeriesDescending(BOOL bDescending) { m_bSeriesDescending = bDescending; }
    int GetStockSimBtnState() const { return m_nStockSimBtnState; }
    void SetStockSimBtnState(int nState) { m_nStockSimBtnState = nState; }
    BOOL GetOddPriceDif() const { return m_bOddPriceDif; }
    void SetOddPriceDif(BOOL bShow) { m_bOddPriceDif = bShow != FALSE; }
    BOOL GetOddPrice() const { return m_bOddPrice; }
    void SetOddPrice(BOOL bShow) { m_bOddPrice = bShow != FALSE; }
    BOOL GetShowTickChartForOdd() const { return m_bShowTickChartForOdd; }
    void SetShowTickChartForOdd(BOOL bShow) { m_bShowTickChartForOdd = bShow != FALSE; }
    BOOL GetShowHighLowPriceForOdd() const { return m_bShowHighLowPriceForOdd; }
    void SetShowHighLowPriceForOdd(BOOL bShow) { m_bShowHighLowPriceForOdd = bShow != FALSE; }
    BOOL GetShowOddPriceDifForOdd() const { return m_bShowOddPriceDifForOdd; }
    void SetShowOddPriceDifForOdd(BOOL bShow) { m_bShowOddPriceDifForOdd = bShow != FALSE; }
    int GetChartCoordTypeForOdd() const { return m_nChartCoordTypeForOdd; }
    void SetChartCoordTypeForOdd(int nType) { m_nChartCoordTypeForOdd = nType; }
    int GetUserSubMode() const override { return m_nUserSubMode; }
    void SetUserSubMode(int nMode) override { m_nUserSubMode = nMode; }

    // The kinds 1 to 46 in the order they are offered.
    const CUIntArray& GetKindOrder() const { return m_arrKindOrder; }
    // Each (kind, kind it follows) that orders the kinds.
    static std::vector<std::pair<int, int>> GetKindOrderPairs();
    void InitKindOrder();
    void MoveKindAfter(int nKind, int nAfter);

private:
    struct CGridSort {
        int nKind;
        int nCol;
        int nState;
    };

    static BOOL Change(int& nMember, int nValue);
    static void SetInRange(int& nMember, int nValue, int nLow, int nHigh);
    static int Corrected(int& nMember, int nLow, int nHigh, int nDefault);
    void CopyAssigned(const CTickModeData& other, BOOL bSortStates);
    void WriteAll(CAttrSetHelper& helper) const;
    void ReadAll(const CAttrSetHelper& helper);

    int m_bShowTitle = 1;
    int m_bShowGroupInfo = 0;
    int m_bLockSymbol = 0;
    CString m_strSymbol;
    CString m_strPageSymbol;
    CListID m_watchListID;
    int m_nLayout = 4;
    int m_nSubchart = 3;
    int m_bShowTab = 1;
    int m_nTabAlignType = 2;
    int m_nChart = 1;
    int m_nYScale = 1;
    int m_nPercent = 5;
    int m_nYScaleL = 0;
    int m_nYScaleU = 0;
    int m_nYLabel = 1;
    int m_nLineColor = 1;
    bool m_bOddTSSimulate = false;
    bool m_bShowBenchmark = true;
    int m_nBenchmarkSel = 0;
    std::vector<std::shared_ptr<CBenchmarkList>> m_benchmarks;
    int m_nVolume = 2;
    int m_nVolumeScale = 1;
    int m_nShowInd = 1;
    int m_nInd = 0;
    int m_nPVHFreq = 1;
    int m_nBestBuySellQdtType = 3;
    int m_nPVHZoom = 0;
    int m_nFreqType = 8;
    int m_bRotate = 0;
    int m_nCycleTime = 5;
    int m_nLineWidth = 2;
    CUIntArray m_arrRotatePaneID;
    CUIntArray m_arrSelectRotatePaneID;
    int m_bSymbolRotate = 0;
    int m_nSymbolCycleTime = 5;
    int m_bShowSymbolID = 1;
    CUIntArray m_arrKindOrder;
    int m_nLayoutOverride = 0;
    int m_nUserSubMode = 0;
    int m_nBAVertical = 0;
    int m_nBAShow = 1;
    int m_nRankType = 1;
    CString m_strSubClass;
    int m_bShowMOPrice = 0;
    int m_bShowAlertPrice = 0;
    int m_bShowAvgLine = 1;
    int m_bShowPriceDiff = 0;
    CString m_strHtmlSetting;
    BOOL m_bTableSwitch = FALSE;
    int m_nBAMarket = 1;
    int m_bNoUpDown = 0;
    int m_nTSEMarket = 2;
    int m_nSubMarket = 2;
    int m_nOpenBAMarket = 2;
    int m_nPreMarketSim = 1;
    int m_nStockSimBtnState = 0;
    int m_nHTType = 0;
    BOOL m_bSeriesDescending = FALSE;
    bool m_bOddPriceDif = false;
    bool m_bOddPrice = false;
    bool m_bShowTickChartForOdd = true;
    bool m_bShowHighLowPriceForOdd = false;
    bool m_bShowOddPriceDifForOdd = true;
    int m_nChartCoordTypeForOdd = 0;
    CGridSort m_gridSort[2] = {{18, -1, 0}, {19, -1, 0}};
};
