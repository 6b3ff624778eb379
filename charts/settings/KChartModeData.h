// The K-line chart pane's settings: per bar frequency one main-chart block
// and six sub-chart blocks, and the parameter memory that lets a sub-chart
// switched to another indicator and back keep what the user chose.
#pragma once

#include "charts/indicators/IndicatorInfoMap.h"
#include "charts/settings/MainChartParam.h"
#include "charts/settings/SubChartParam.h"
#include "outside/muSymbol/ListID.h"
#include "panes/ModeData.h"

#include <array>
#include <map>

class CKChartModeData : public CModeData {
    DECLARE_DYNCREATE(CKChartModeData)
public:
    static constexpr int SUB_CHART_COUNT = 6;
    // Slot 5 is apart from the ordinary sub-charts: the news area.
    static constexpr int EXTRA_SLOT = 5;
    static constexpr int MODE = 10;
    static constexpr int BAR_WIDTH_COUNT = 21;
    static constexpr int DEFAULT_BAR_WIDTH_INDEX = 3;

    CKChartModeData();
    // The compare symbol's owner mark starts clear in a copy.
    CKChartModeData(const CKChartModeData& other);
    // The font setting and every own member but the compare symbol's owner
    // mark; the base's switches stay.
    CKChartModeData& operator=(const CKChartModeData& other);

    void Validate() override;
    void CopyFrom(const CModeData* pSrc) override;
    void SetDefaults() override;
    // "symbol|list;option": the list part takes a list identifier (with a
    // ',') or the symbol; a locked symbol stays when bHonourLock is set.
    void SetParam(const CString& strParam, int bHonourLock) override;
    void SetParamSymbol(const CString& strPart) override;
    // Items "M_type_coord", "Sn_id_p1_p2_p3_text" and "N" for the daily bars.
    void SetParamOption(const CString& strPart) override;
    BOOL Save(IAttrSet* pSet, int nVersion) override;
    BOOL Load(IAttrSet* pSet, int nVersion) override;
    CListID* GetListID(int nWhich) override;
    void SetListID(const CListID& id) override;
    BOOL HasListID() override { return TRUE; }
    BOOL QuerySymbolID(CString* pOut) override { return GetSymbolID(pOut); }
    BOOL GetSymbolID(CString* pOut) override;
    // With bVerify (and not bNoCheck) the hub must know the symbol.
    BOOL CheckSymbol(const CString& strSymbol, BOOL bNoCheck, BOOL bVerify) override;
    int FindSymbolGroup(CString* pSymbol) override;
    void ClearActiveSymbol() override { m_strSymbolID.Empty(); }
    // The page's own defaults for what the user did not keep.
    void ClearNonUserSettings() override;
    void ResetActiveSymbol() override;
    int GetFreq() override { return m_nFreq; }
    BOOL IsSymbolLocked() override { return m_bLockSymbol; }
    int GetLockSymbol() const { return m_bLockSymbol; }
    void SetLockSymbol(int b) { m_bLockSymbol = b; }

    int GetShowTitle() const { return m_bShowTitle; }
    void SetShowTitle(int b) { m_bShowTitle = b; }
    void SetFreq(int nFreq) { m_nFreq = nFreq; }
    int GetShowGrid() const { return m_bShowGrid; }
    void SetShowGrid(int b) { m_bShowGrid = b; }
    int GetLineWidth() const { return m_nLineWidth; }
    void SetLineWidth(int n) { m_nLineWidth = n; }
    int GetSymbolRotate() const { return m_bSymbolRotate; }
    void SetSymbolRotate(int b) { m_bSymbolRotate = b; }
    int GetSymbolCycleTime() const { return m_nSymbolCycleTime; }
    void SetSymbolCycleTime(int n) { m_nSymbolCycleTime = n; }
    int GetShowSymbolID() const { return m_bShowSymbolID; }
    void SetShowSymbolID(int b) { m_bShowSymbolID = b; }
    int GetShowHighLowPrice() const { return m_bShowHighLowPrice; }
    void SetShowHighLowPrice(int b) { m_bShowHighLowPrice = b; }
    BOOL GetFixedShowInspectWnd() const { return m_bFixedShowInspectWnd; }
    void SetFixedShowInspectWnd(BOOL b) { m_bFixedShowInspectWnd = b != FALSE; }
    int GetUserDualSymbol() const override { return m_bUserDualSymbol; }
    void SetUserDualSymbol(int b) override { m_bUserDualSymbol = b; }
    // Set by Load; the chart window clears it once its layout used the
    // stored heights.
    int GetLoadedFlag() const { return m_bLoaded; }
    void SetLoadedFlag(int b) { m_bLoaded = b; }
    BOOL IsPriceAxisShown() const { return m_bPriceAxis; }
    void SetPriceAxisShown(BOOL b) { m_bPriceAxis = b != FALSE; }
    BOOL IsPeriodMarkShown() const { return m_bPeriodMark; }
    void SetPeriodMarkShown(BOOL b) { m_bPeriodMark = b != FALSE; }
    BOOL IsIndicatorMarkShown() const { return m_bIndicatorMark; }
    void SetIndicatorMarkShown(BOOL b) { m_bIndicatorMark = b != FALSE; }
    BOOL IsMAMarkIncluded() const { return m_bMAMark; }
    void SetMAMarkIncluded(BOOL b) { m_bMAMark = b != FALSE; }
    // 0 outside entries 0 to 3; entry 1 enables the chart-type commands.
    int GetShowPan(int i) const;
    void SetShowPan(int i, int nValue);
    CString GetSymbol() const { return m_strSymbolID; }

    int GetStatusIdx() const { return m_nStatusIdx; }
    BOOL IncreaseBarWidth();
    BOOL DecreaseBarWidth();
    BOOL ResetBarWidth();
    int GetBarWidth() const;

    // NULL for a frequency not in use; a missing block is made with the
    // record's defaults.
    MainChartParam* LookupMainChartParam(int nFreq);
    const MainChartParam* LookupMainChartParam(int nFreq) const;
    MainChartParam* GetMainChartParam(int nFreq) { return LookupMainChartParam(nFreq); }
    // NULL for a frequency not in use or a slot outside 0 to 5.
    SubChartParam* LookupSubChartParam(int nFreq, int nSlot);
    const SubChartParam* LookupSubChartParam(int nFreq, int nSlot) const;
    SubChartParam* GetSubChartParam(int nFreq, int nSlot) { return LookupSubChartParam(nFreq, nSlot); }

    // A type 5 without an ordinary sub-chart shown still draws the prices.
    int GetChartTypeOf(int nFreq) const;
    void SetChartTypeAll(int nType);
    BOOL IsMainChartShown(int nFreq) const { return GetChartTypeOf(nFreq) != 5; }
    BOOL IsSubChartShown(int nFreq, int nSlot) const;
    BOOL IsExtraSubChartShown(int nFreq) const { return IsSubChartShown(nFreq, EXTRA_SLOT); }
    // Of the current frequency.
    int GetChartAreaCount() const;
    int GetMainChartY(int nFreq) const;
    void SetMainChartY(int nFreq, int nY);
    int GetSubChartY(int nFreq, int nSlot) const;
    void SetSubChartY(int nFreq, int nSlot, int nY);
    int GetExtraSubChartY(int nFreq) const { return GetSubChartY(nFreq, EXTRA_SLOT); }
    void SetExtraSubChartY(int nFreq, int nY) { SetSubChartY(nFreq, EXTRA_SLOT, nY); }
    // 3 without a block.
    int GetCurrentCoord() const;
    void SetCoordAll(int nCoord);

    // Kept in every frequency, read from frequency 1.
    BOOL GetOXParam(int i, int* pValue) const;
    BOOL SetOXParamAll(int i, int nValue);
    BOOL GetTLBLineCount(int* pCount) const;
    BOOL SetTLBLineCountAll(int nCount);
    BOOL GetCompareSymbol(CString& strOut) const;
    BOOL SetCompareSymbolAll(const CString& strSymbol);
    BOOL GetCurrentCompareSymbol(CString& strOut) const;
    // An empty compare symbol becomes the first symbol of list 1.
    BOOL SyncCompareSymbol();

    // Exactly one of nMain and nSlot names the area; the others hide.
    void MaximizeChartArea(int nFreq, int nMain, int nSlot);
    void RestoreChartAreas(int nFreq);
    // The frequency's main and sub-chart blocks count as valid again.
    void MarkParamsValid(int nFreq);
    BOOL IsChartAreaMaximized(int nFreq) const;
    int GetSelectedArea() const { return m_nSelectedArea; }
    void SetSelectedArea(int nArea) { m_nSelectedArea = nArea >= 0 && nArea <= 6 ? nArea : 0; }

    BOOL SetSymbolAndFreq(const CString& strSymbol, int nFreq);
    int RegisterWatchListID() { return CheckListID(&m_watchListID); }
    void BindWatchListID() { BindListID(&m_watchListID); }

    CIndicatorInfoMap& GetIndicatorInfoMap() { return m_mapIndicatorInfo; }
    const CIndicatorInfoMap& GetIndicatorInfoMap() const { return m_mapIndicatorInfo; }
    // Remembers the overlays switched on and every sub-chart's indicator of
    // nFreq; a shown sub-chart wins over a hidden one of the same indicator.
    void SyncIndicatorInfo(int nFreq);
    void SyncIndicatorInfo() { SyncIndicatorInfo(m_nFreq); }
    // The block's indicator gets the remembered parameters, else the shared
    // defaults, else those of SetDefaultIndicatorParams.
    void ApplyIndicatorDefaults(int nFreq, SubChartParam* pBlock) const;
    // What a settings page shows for an indicator offered in a slot.
    BOOL GetIndicatorParams(int nFreq, int nSlot, int nIndicatorID, int* p1, int* p2, int* p3, CString& strText,
                            int* pLabelShowType) const;
    // The defaults of the indicators the shared table does not serve, some by
    // frequency; the text becomes empty.
    static void SetDefaultIndicatorParams(int nFreq, SubChartParam* pBlock);
    // 1000 for ids 1001 to 1031, 2000 for 2001 to 2018, else 0.
    static int GetIndicatorGroup(int nID);

private:
    // The font setting and the own members but the compare symbol mark.
    void CopyOwn(const CKChartModeData& other);
    void SplitSymbolAndList(const CString& strPart, CString& strSymbol);
    BOOL SaveBlocks(IAttrSet* pSet, int nVersion) const;
    BOOL LoadBlocks(IAttrSet* pSet, UINT nVersion);

    int m_bShowTitle = 1;
    int m_bLockSymbol = 0;
    CString m_strSymbolID;
    CString m_strPageSymbol;
    int m_nFreq = 8;
    MainChartParam m_templateMain;
    std::array<SubChartParam, SUB_CHART_COUNT> m_arTemplateSub;
    std::map<int, MainChartParam> m_mapMain;
    std::array<std::map<int, SubChartParam>, SUB_CHART_COUNT> m_arMapSub;
    int m_nStatusIdx = DEFAULT_BAR_WIDTH_INDEX;
    CListID m_watchListID;
    CIndicatorInfoMap m_mapIndicatorInfo;
    int m_bShowGrid = 1;
    int m_nLineWidth = 1;
    int m_bSymbolRotate = 0;
    int m_nSymbolCycleTime = 5;
    int m_bShowSymbolID = 1;
    int m_bShowHighLowPrice = 0;
    int m_nSelectedArea = 0;
    int m_bLoaded = 0;
    std::array<int, 4> m_arShowPan {1, 1, 1, 1};
    bool m_bPriceAxis = true;
    bool m_bPeriodMark = true;
    bool m_bIndicatorMark = true;
    bool m_bMAMark = true;
    bool m_bFixedShowInspectWnd = false;
    int m_bUserDualSymbol = 0;
};
