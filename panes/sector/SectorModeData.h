// The settings of a sector pane: which money-flow group and subgroup it
// shows, which of its areas are visible and how they are laid out, the
// measure tab, sorting, rotation and page cycling, and per-window slots
// (0 the pane and its grid, 1 and 2 the index-information windows).
#pragma once

#include "panes/ModeData.h"

#include <array>

class CSectorModeData : public CModeData {
    DECLARE_DYNCREATE(CSectorModeData)
public:
    static constexpr int MODE = 9;
    static constexpr int FIELD_COUNT = 8;
    static constexpr int SLOT_COUNT = 3;

    CSectorModeData();
    CSectorModeData(const CSectorModeData& other);
    CSectorModeData& operator=(const CSectorModeData& other);
    ~CSectorModeData() override;

    void Validate() override;
    void CopyFrom(const CModeData* pSrc) override;
    BOOL Save(IAttrSet* pSet, int nVersion) override;
    // ShowTitle, GroupID, ShowTable, ShowTab, Layout, Type and SortType have
    // no default: a page without one of them fails; what was read before the
    // failure stays read.
    BOOL Load(IAttrSet* pSet, int nVersion) override;

    int GetShowTitle() const { return m_nShowTitle; }
    CSectorModeData* SetShowTitle(int n) { m_nShowTitle = n; return this; }
    int GetShowTable() const { return m_nShowTable; }
    CSectorModeData* SetShowTable(int n) { m_nShowTable = n; return this; }
    int GetShowChart() const { return m_nShowChart; }
    CSectorModeData* SetShowChart(int n) { m_nShowChart = n; return this; }
    int GetShowTab() const { return m_nShowTab; }
    CSectorModeData* SetShowTab(int n) { m_nShowTab = n; return this; }
    int GetLayout() const { return m_nLayout; }
    CSectorModeData* SetLayout(int n) { m_nLayout = n; return this; }
    int GetType() const { return m_nType; }
    CSectorModeData* SetType(int n) { m_nType = n; return this; }
    CString GetGroupID() const { return m_strGroupID; }
    void SetGroupID(const CString& str) { m_strGroupID = str; }
    CString GetGroupIdx() const { return m_strGroupIdx; }
    void SetGroupIdx(const CString& str) { m_strGroupIdx = str; }
    CString GetGroupSubIdx() const { return m_strGroupSubIdx; }
    void SetGroupSubIdx(const CString& str) { m_strGroupSubIdx = str; }
    int GetDynamic() const { return m_nDynamic; }
    CSectorModeData* SetDynamic(int n) { m_nDynamic = n; return this; }
    int GetCSTabType() const { return m_nCSTabType; }
    CSectorModeData* SetCSTabType(int n) { m_nCSTabType = n; return this; }
    int GetFITabType() const { return m_nFITabType; }
    CSectorModeData* SetFITabType(int n) { m_nFITabType = n; return this; }
    int GetSortType() const { return m_nSortType; }
    CSectorModeData* SetSortType(int n) { m_nSortType = n; return this; }
    int GetSortColumn() const { return m_nSortColumn; }
    // -1 while unsorted, whatever is asked.
    CSectorModeData* SetSortColumn(int n);
    int GetCycleMode() const { return m_nCycleMode; }
    CSectorModeData* SetCycleMode(int n) { m_nCycleMode = n; return this; }
    int GetCycleSec() const { return m_nCycleSec; }
    CSectorModeData* SetCycleSec(int n) { m_nCycleSec = n; return this; }
    // 0 outside 0..7; a write there is dropped.
    int GetShowField(int i) const;
    void SetShowField(int i, int nValue);
    BOOL HasShownField() const;
    int GetShowHeader() const { return m_nShowHeader; }
    CSectorModeData* SetShowHeader(int n) { m_nShowHeader = n; return this; }
    int GetShowUpDownSymbol() const { return m_nShowUpDownSymbol; }
    CSectorModeData* SetShowUpDownSymbol(int n) { m_nShowUpDownSymbol = n; return this; }
    int GetShowSuttle() const { return m_nShowSuttle; }
    CSectorModeData* SetShowSuttle(int n) { m_nShowSuttle = n; return this; }
    int GetShowScrollbar() const { return m_nShowScrollbar; }
    CSectorModeData* SetShowScrollbar(int n) { m_nShowScrollbar = n; return this; }
    // The index-information area and the scatter chart are retired: reading
    // either switches it off for good.
    int GetShowIdxInfo();
    CSectorModeData* SetShowIdxInfo(int n) { m_nShowIdxInfo = n; return this; }
    int GetShowScatter();
    CSectorModeData* SetShowScatter(int n) { m_nShowScatter = n; return this; }
    int GetChartRotate() const { return m_nChartRotate; }
    CSectorModeData* SetChartRotate(int n) { m_nChartRotate = n; return this; }
    int GetChartCycleTime() const { return m_nChartCycleTime; }
    CSectorModeData* SetChartCycleTime(int n) { m_nChartCycleTime = n; return this; }
    int GetNationalIndex() const { return m_nNationalIndex; }
    CSectorModeData* SetNationalIndex(int n) { m_nNationalIndex = n; return this; }

    // Slot reads outside the array give an empty text or 0; writes size the
    // array to three slots and drop a slot outside them.
    CString GetActiveSymbolID(int i) const;
    void SetActiveSymbolID(int i, const CString& str);
    UINT GetScreenStart(int i) const { return SlotOf(m_arrScreenStart, i); }
    void SetScreenStart(int i, const UINT& n) { SetSlot(m_arrScreenStart, i, n); }
    UINT GetSortFieldId(int i) const { return SlotOf(m_arrSortFieldId, i); }
    void SetSortFieldId(int i, const UINT& n) { SetSlot(m_arrSortFieldId, i, n); }
    UINT GetSortState(int i) const { return SlotOf(m_arrSortState, i); }
    void SetSortState(int i, const UINT& n) { SetSlot(m_arrSortState, i, n); }
    CUIntArray& GetSeparateRate() { return m_arrSeparateRate; }
    void SetSeparateRate(const CUIntArray& arr);

    BOOL CanEnlargeFont() const;
    BOOL CanShrinkFont() const;

private:
    static UINT SlotOf(const CUIntArray& arr, int i);
    static void SetSlot(CUIntArray& arr, int i, UINT n);
    void CopySectorFields(const CSectorModeData& src);

    int m_nShowTitle = 1;
    CString m_strGroupID;
    int m_nShowTable = 1;
    int m_nShowChart = 1;
    int m_nLayout = 2;
    int m_nShowTab = 1;
    int m_nType = 1;
    int m_nSortType = 0;
    int m_nSortColumn = -1;
    int m_nCycleMode = 0;
    int m_nCycleSec = 5;
    std::array<int, FIELD_COUNT> m_showField;
    int m_nShowHeader = 1;
    int m_nShowUpDownSymbol = 1;
    int m_nShowSuttle = 1;
    int m_nShowIdxInfo = 0;
    int m_nShowScrollbar = 1;
    int m_nChartRotate = 0;
    int m_nShowScatter = 0;
    int m_nChartCycleTime = 5;
    CStringArray m_arrActiveSymbolID;
    CUIntArray m_arrScreenStart;
    CUIntArray m_arrSortFieldId;
    CUIntArray m_arrSortState;
    CUIntArray m_arrSeparateRate;
    int m_nCSTabType = 1;
    int m_nFITabType = 0;
    CString m_strGroupIdx;
    CString m_strGroupSubIdx;
    int m_nNationalIndex = 0;
    int m_nDynamic = 0;

    friend class CSectorModeData_Unused;
};
