// The settings of a tick pane (mode 1): its layout, the free slot's kind,
// the title, tab and group strips, the chart's scale and indicator, the
// benchmark lists, the quote board's market mode, the symbol and the watch
// list. What it does not read is kept and written back.
#pragma once

#include "outside/muSymbol/ListID.h"
#include "panes/KeptModeAttrs.h"
#include "panes/ModeData.h"
#include "panes/tick/CheckSymbolList.h"

#include <set>
#include <vector>

class CTickModeData : public CModeData {
    DECLARE_DYNCREATE(CTickModeData)
public:
    CTickModeData();
    CTickModeData(const CTickModeData& other) = default;
    // The base part, then CopySettings.
    CTickModeData& operator=(const CTickModeData& other);
    // The tick settings and the font choice; the sub-mode the user picked,
    // the two grids' sort states and the rest of the base part stay.
    CTickModeData& CopySettings(const CTickModeData& other);

    void CopyFrom(const CModeData* pSrc) override;
    BOOL IsSymbolLocked() override { return m_bLockSymbol; }
    BOOL Save(IAttrSet* pSet, int nVersion) override;
    BOOL Load(IAttrSet* pSet, int nVersion) override;
    CListID* GetListID(int nWhich) override;
    void SetListID(const CListID& id) override;
    BOOL HasListID() override { return TRUE; }
    BOOL GetSymbolID(CString* pOut) override;
    BOOL CheckSymbol(const CString& strSymbol, BOOL bForce, BOOL bTestOnly) override;
    // "symbol|list" or a list id text from a page address or a link.
    void SetParamSymbol(const CString& strPart) override;
    // The type of the pane's symbol: a pane with a symbol takes typed ones.
    int FindSymbolGroup(CString* pSymbol) override;

    // The run-time override when set, else the saved "Layout".
    int GetCurrentLayout() const { return m_nLayoutOverride != 0 ? m_nLayoutOverride : m_nLayout; }
    int GetLayout() const { return m_nLayout; }
    CTickModeData* SetLayout(int nLayout);
    void SetLayoutOverride(int nLayout) { m_nLayoutOverride = nLayout; }
    int GetSubchart() const { return m_nSubchart; }
    CTickModeData* SetSubchart(int nKind);
    BOOL GetShowTitle() const { return m_bShowTitle; }
    BOOL SetShowTitle(int bShow);
    BOOL GetShowTab() const { return m_bShowTab; }
    void SetShowTab(int bShow) { m_bShowTab = bShow; }
    int GetTabAlignType() const { return m_nTabAlignType; }
    void SetTabAlignType(int nType) { m_nTabAlignType = nType; }
    BOOL GetShowGroupInfo() const { return m_bShowGroupInfo; }
    void SetShowGroupInfo(int bShow) { m_bShowGroupInfo = bShow; }
    BOOL GetShowSymbolID() const { return m_bShowSymbolID; }
    void SetShowSymbolID(int bShow) { m_bShowSymbolID = bShow; }
    int GetLockSymbol() const { return m_bLockSymbol; }
    void SetLockSymbol(int bLock) { m_bLockSymbol = bLock; }
    int GetCycleTime() const { return m_nCycleTime; }
    void SetCycleTime(int nSeconds) { m_nCycleTime = nSeconds; }
    int GetSymbolCycleTime() const { return m_nSymbolCycleTime; }
    void SetSymbolCycleTime(int nSeconds) { m_nSymbolCycleTime = nSeconds; }
    int GetShowMOPrice() const { return m_bShowMOPrice; }
    void SetShowMOPrice(int bShow) { m_bShowMOPrice = bShow; }
    int GetUserSubMode() const { return m_nUserSubMode; }
    void SetUserSubMode(int nMode) { m_nUserSubMode = nMode; }
    // The sorted column and state of the derived and the compare grid.
    int GetTickDerivedGridSortedCol() const { return m_nDerivedSortedCol; }
    void SetTickDerivedGridSortedCol(int nCol) { m_nDerivedSortedCol = nCol; }
    int GetTickDerivedGridSortedState() const { return m_nDerivedSortedState; }
    void SetTickDerivedGridSortedState(int nState) { m_nDerivedSortedState = nState; }
    int GetTickCompareGridSortedCol() const { return m_nCompareSortedCol; }
    void SetTickCompareGridSortedCol(int nCol) { m_nCompareSortedCol = nCol; }
    int GetTickCompareGridSortedState() const { return m_nCompareSortedState; }
    void SetTickCompareGridSortedState(int nState) { m_nCompareSortedState = nState; }
    // The kinds the free slot rotates through, in order, and those ticked.
    const std::vector<int>& GetRotatePaneID() const { return m_arrRotatePaneID; }
    void SetRotatePaneID(const std::vector<int>& kinds) { m_arrRotatePaneID = kinds; }
    const std::vector<int>& GetSelectRotatePaneID() const { return m_arrSelectRotatePaneID; }
    void SetSelectRotatePaneID(const std::vector<int>& kinds) { m_arrSelectRotatePaneID = kinds; }
    BOOL GetRotate() const { return m_bRotate; }
    void SetRotate(int bRotate) { m_bRotate = bRotate; }
    BOOL GetSymbolRotate() const { return m_bSymbolRotate; }
    void SetSymbolRotate(int bRotate) { m_bSymbolRotate = bRotate; }
    int GetYScale() const { return m_nYScale; }
    void SetYScale(int nScale) { m_nYScale = nScale; }
    int GetPercent() const { return m_nPercent; }
    void SetPercent(int nPercent) { m_nPercent = nPercent; }
    BOOL GetShowBenchmark() const { return m_bShowBenchmark; }
    void SetShowBenchmark(BOOL bShow) { m_bShowBenchmark = bShow ? 1 : 0; }
    int GetBenchmarkSel() const { return m_nBenchmarkSel; }
    void SetBenchmarkSel(int nSel) { m_nBenchmarkSel = nSel; }
    // Lists 0 and 1; NULL for any other.
    CCheckSymbolList* GetBenchmarkList(int nKind);
    int GetInd() const { return m_nInd; }
    BOOL SetInd(int nInd);
    // The chart shows no indicator strip whatever was saved.
    int GetShowInd() const { return 0; }
    BOOL SetShowInd(int nShow);
    int GetTSEMarket() const { return m_nTSEMarket; }
    // The chart's kind (3 tick by tick, 5 time buckets), volume kind, volume
    // scale, line width and alert lines.
    int GetChart() const { return m_nChart; }
    void SetChart(int nChart) { m_nChart = nChart; }
    int GetVolume() const { return m_nVolume; }
    void SetVolume(int nVolume) { m_nVolume = nVolume; }
    int GetVolumeScale() const { return m_nVolumeScale; }
    void SetVolumeScale(int nScale) { m_nVolumeScale = nScale; }
    int GetLineWidth() const { return m_nLineWidth; }
    int GetYLabel() const { return m_nYLabel; }
    void SetYLabel(int nLabel) { m_nYLabel = nLabel; }
    void SetLineWidth(int nWidth) { m_nLineWidth = nWidth; }
    // 2 colours the chart's line by direction.
    int GetLineColor() const { return m_nLineColor; }
    void SetLineColor(int nColor) { m_nLineColor = nColor; }
    BOOL GetShowAlertPrice() const { return m_bShowAlertPrice; }
    void SetShowAlertPrice(BOOL bShow) { m_bShowAlertPrice = bShow ? 1 : 0; }
    // The chart's average-price line, and its odd-lot price and difference.
    int GetShowAvgLine() const { return m_bShowAvgLine; }
    void SetShowAvgLine(BOOL bShow) { m_bShowAvgLine = bShow ? 1 : 0; }
    BOOL GetOddPrice() const { return m_bOddPrice; }
    void SetOddPrice(BOOL bShow) { m_bOddPrice = bShow ? 1 : 0; }
    BOOL GetOddPriceDif() const { return m_bOddPriceDif; }
    void SetOddPriceDif(BOOL bShow) { m_bOddPriceDif = bShow ? 1 : 0; }
    CTickModeData* SetTSEMarket(int nMode);
    // The bid/ask table's market (1 to 6) and its choice of values less their counterparts.
    int GetBAMarket() const { return m_nBAMarket; }
    void SetBAMarket(int nMarket) { m_nBAMarket = nMarket; }
    BOOL GetNoUpDown() const { return m_bNoUpDown; }
    void SetNoUpDown(BOOL bNoUpDown) { m_bNoUpDown = bNoUpDown ? 1 : 0; }
    // Binds "WatchListID" to the symbol-list manager.
    void BindWatchListID();

private:
    int m_nLayout = 4;
    int m_nLayoutOverride = 0;
    int m_nSubchart = 3;
    int m_bShowTitle = 1;
    int m_bShowTab = 1;
    int m_nTabAlignType = 2;
    int m_bShowGroupInfo = 0;
    int m_bShowSymbolID = 1;
    int m_bRotate = 0;
    int m_bSymbolRotate = 0;
    int m_nYScale = 1;
    int m_nPercent = 5;
    int m_bShowBenchmark = 0;
    int m_nInd = 0;
    int m_nShowInd = 0;
    int m_nTSEMarket = 2;
    int m_nBenchmarkSel = 0;
    int m_nChart = 1;
    int m_nVolume = 2;
    int m_nVolumeScale = 1;
    int m_nLineWidth = 2;
    int m_nLineColor = 1;
    int m_bShowAlertPrice = 0;
    int m_bShowAvgLine = 1;
    int m_bOddPrice = 0;
    int m_bOddPriceDif = 0;
    int m_nYLabel = 1;
    int m_nBAMarket = 1;
    int m_bNoUpDown = 0;
    int m_bLockSymbol = 0;
    int m_nCycleTime = 5;
    int m_nSymbolCycleTime = 5;
    int m_bShowMOPrice = 0;
    int m_nUserSubMode = 0;
    int m_nDerivedSortedCol = -1;
    int m_nDerivedSortedState = 0;
    int m_nCompareSortedCol = -1;
    int m_nCompareSortedState = 0;
    std::vector<int> m_arrRotatePaneID;
    std::vector<int> m_arrSelectRotatePaneID;
    CString m_strSymbol;
    CListID m_watchListID;
    CCheckSymbolList m_benchmarks[2];
    // Names read from the page, written back even when they hold the default.
    std::set<CString> m_loaded;
    CKeptModeAttrs m_kept;

    friend struct CTickModeAttr;
};
