// RUVModeData: the settings of the time-and-sales pane (mode 5): which view
// it shows, the columns, sort and trigger sources of its alert list, the
// classic views' fields and the marquee's level.
#pragma once

#include "outside/muSymbol/ListID.h"
#include "panes/ModeData.h"
#include "panes/index/MarqueeSetting.h"

#include <vector>

class RUVModeData : public CModeData {
    DECLARE_DYNCREATE(RUVModeData)
public:
    static constexpr int MODE = 5;
    static constexpr int MSG_COUNT = 3;
    static constexpr int FIELD_COUNT = 21;
    static constexpr int NO_SORT_COLUMN = -999;

    RUVModeData();
    RUVModeData(const RUVModeData& other) = default;
    RUVModeData& operator=(const RUVModeData& other) = default;

    void Validate() override;
    void CopyFrom(const CModeData* pSrc) override;
    void SetDefaults() override;
    // "…|list id;…": the list identifier between the first '|' and ';'.
    void SetParam(const CString& strParam, int nArg) override;
    BOOL Save(IAttrSet* pSet, int nVersion) override;
    // An unreadable value fails the load and changes nothing; an absent
    // required value keeps the one held.
    BOOL Load(IAttrSet* pSet, int nVersion) override;
    CListID* GetListID(int nWhich) override;
    void SetListID(const CListID& id) override;
    BOOL HasListID() override { return TRUE; }
    // The mode keeps no active symbol of its own.
    BOOL GetSymbolID(CString*) override { return FALSE; }
    int FindSymbolGroup(CString* pSymbol) override;
    void ClearActiveSymbol() override {}
    void ResetActiveSymbol() override {}
    BOOL IsSymbolLocked() override { return m_nLockSymbol; }
    void InitIfNeeded();
    void ResetToSharedDefaults();

    int GetUIType() const { return m_nUIType; }
    RUVModeData& SetUIType(int n) { m_nUIType = n; return *this; }
    int GetType() const { return m_nType; }
    RUVModeData& SetType(int n) { m_nType = n; return *this; }
    int GetColumn() const { return m_nColumn; }
    RUVModeData& SetColumn(int n) { m_nColumn = n; return *this; }
    int GetShowTitle() const { return m_nShowTitle; }
    RUVModeData& SetShowTitle(int n) { m_nShowTitle = n; return *this; }
    RUVModeData& SetLockSymbol(int n) { m_nLockSymbol = n; return *this; }
    int GetStockList() const { return m_nStockList; }
    RUVModeData& SetStockList(int n);
    int GetTitleList() const { return m_nTitleList; }
    RUVModeData& SetTitleList(int n);
    int GetNameField() const { return m_nNameField; }
    RUVModeData& SetNameField(int n) { m_nNameField = n; return *this; }
    int GetSortField() const { return m_nSortField; }
    RUVModeData& SetSortField(int n) { m_nSortField = n; return *this; }
    int GetCurrentItemID() const { return m_nCurrentItem; }
    void SetCurrentItemID(int n) { m_nCurrentItem = n; }
    CString GetCurrentItemText() const { return m_strCurrentItem; }
    void SetCurrentItemText(const CString& str) { m_strCurrentItem = str; }
    int GetShowHeader() const { return m_nShowHeader; }
    RUVModeData& SetShowHeader(int n) { m_nShowHeader = n; return *this; }
    int GetShowUpDownSymbol() const { return m_nShowUpDownSymbol; }
    RUVModeData& SetShowUpDownSymbol(int n) { m_nShowUpDownSymbol = n; return *this; }
    int GetShowSymbolIDField() const { return m_nShowSymbolIDField; }
    RUVModeData& SetShowSymbolIDField(int n) { m_nShowSymbolIDField = n; return *this; }
    int GetShowSymbolNameField() const { return m_nShowSymbolNameField; }
    RUVModeData& SetShowSymbolNameField(int n) { m_nShowSymbolNameField = n; return *this; }
    // Indexes outside the arrays read 0 and are not written.
    int GetShowMsg(int i) const;
    void SetShowMsg(int i, int v);
    int GetShowField(int i) const;
    void SetShowField(int i, int v);
    std::vector<CString>& GetSelectFields() { return m_selectFields; }
    std::vector<CString>& GetCheckFields() { return m_checkFields; }
    std::vector<CString>& GetAlertSelectFields() { return m_alertSelectFields; }
    std::vector<CString>& GetAlertCheckFields() { return m_alertCheckFields; }
    const std::vector<CString>& GetAlertCheckFields() const { return m_alertCheckFields; }
    void SetSelectFields(const std::vector<CString>& fields) { m_selectFields = fields; }
    void SetCheckFields(const std::vector<CString>& fields) { m_checkFields = fields; }
    void SetAlertSelectFields(const std::vector<CString>& fields) { m_alertSelectFields = fields; }
    void SetAlertCheckFields(const std::vector<CString>& fields) { m_alertCheckFields = fields; }
    int GetFilterProd() const { return m_nFilterProd; }
    RUVModeData& SetFilterProd(int n) { m_nFilterProd = n; return *this; }
    int GetFirstCol() const { return m_nFirstCol; }
    RUVModeData& SetFirstCol(int n) { m_nFirstCol = n; return *this; }
    int GetAutoCol() const { return m_nAutoCol; }
    RUVModeData& SetAutoCol(int n) { m_nAutoCol = n; return *this; }
    std::vector<UINT>& GetColumnWidths() { return m_columnWidths; }
    // The pane frame's column commands: "Column", the view's tile columns.
    int GetColumnCount() override { return m_nColumn; }
    BOOL SetColumnCount(int n) override;
    // An index outside the list is ignored.
    void SetColumnWidth(int i, int w, BOOL bPad);
    void SetSort(int nColumn, int bAscending);
    int GetSortColumn() const { return m_nSortColumn; }
    int GetAscending() const { return m_nAscending; }
    int GetMarqueeData() const { return m_marquee.GetLevel(); }
    // The level held before; -1, keeping it, for a level outside 0..6.
    int SetMarqueeData(int nLevel) { return m_marquee.SetLevel(nLevel); }
    CMarqueeSetting GetMarqueeSetting() const { return m_marquee; }
    CMarqueeSetting SetMarqueeSetting(const CMarqueeSetting& setting);
    int CheckOwnListID() { return CheckListID(&m_listID); }
    int BindOwnListID() { return BindListID(&m_listID); }
    BOOL IsUITypeAvailable(int) const { return TRUE; }
    BOOL IsTabbedViewAvailable() const { return TRUE; }

    // The configured sources the catalogue reports available, in order.
    std::vector<int> GetTriggerSources() const { return m_effectiveSources; }
    const std::vector<int>& GetConfiguredTriggerSources() const { return m_configuredSources; }
    // The view's choice: the sources it adds and drops are merged into the
    // configured ones, so an unavailable configured source stays.
    void ApplyTriggerSources(const std::vector<int>& sources);
    void SetSelectedSources(const std::vector<int>& sources) { ApplyTriggerSources(sources); }
    BOOL ResetTriggerSources();
    // "0,1"; an empty result resets to both sources.
    BOOL ParseTriggerSources(const CString& strText);
    BOOL UpdateEffectiveTriggerSources();

private:
    // Font size 0 and no faces (the system's fonts) unless the user keeps his own.
    void ClearFontUnlessOwn();
    void SetDefaultListID();
    void MergeTriggerSources(const std::vector<int>& added, const std::vector<int>& removed);
    CString TriggerSourcesText() const;

    int m_nUIType = 1;
    int m_nType = 1;
    CMarqueeSetting m_marquee;
    int m_nStockList = 0;
    int m_nTitleList = 0;
    int m_nColumn = 1;
    CListID m_listID;
    int m_nNameField = 0;
    int m_nSortField = 0;
    int m_nCurrentItem = 0;
    CString m_strCurrentItem;
    int m_nShowTitle = 1;
    int m_nLockSymbol = 0;
    int m_nShowHeader = 1;
    int m_nShowUpDownSymbol = 1;
    int m_nShowSymbolIDField = 1;
    int m_nShowSymbolNameField = 1;
    int m_nFilterProd = 0;
    int m_showMsg[MSG_COUNT] = {1, 1, 1};
    int m_showField[FIELD_COUNT] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::vector<CString> m_selectFields;
    std::vector<CString> m_checkFields;
    std::vector<CString> m_alertSelectFields;
    std::vector<CString> m_alertCheckFields;
    int m_nFirstCol = -1;
    std::vector<UINT> m_columnWidths;
    int m_nAutoCol = 1;
    std::vector<int> m_configuredSources;
    std::vector<int> m_effectiveSources;
    int m_nSortColumn = NO_SORT_COLUMN;
    int m_nAscending = 0;
};
