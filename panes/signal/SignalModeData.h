// The signal pane's settings: the alert ids it shows, the market and volume
// filters, the display (list or marquee, tabs, rotation), the grid's columns
// per tab and the thresholds of the built-in volume alerts.
#pragma once

#include "panes/ModeData.h"
#include "panes/signal/SignalCondition.h"

#include "outside/muSymbol/ListID.h"
#include "platform/core/StringArray.h"
#include "platform/core/UIntArray.h"

#include <utility>

// The settings pages name the condition record so.
using AlertCondItem = CSignalCondition;

class CSignalModeData : public CModeData {
    DECLARE_DYNCREATE(CSignalModeData)
public:
    static constexpr int MODE = 8;
    // Exchange slots of the price and average-volume filters.
    enum { SLOT_SHANGHAI_A, SLOT_SHANGHAI_B, SLOT_SHENZHEN_A, SLOT_SHENZHEN_B, SLOT_HK, SLOT_TWC, SLOT_COUNT };

    CSignalModeData();

    void CopyFrom(const CModeData* pSrc) override;
    void Validate() override;
    BOOL Save(IAttrSet* pSet, int nVersion) override;
    BOOL Load(IAttrSet* pSet, int nVersion) override;
    // The watch list, checked by the quote hub first.
    CListID* GetListID(int nWhich) override;
    void SetListID(const CListID& id) override { m_watchList = id; }
    BOOL HasListID() override { return TRUE; }
    BOOL AcceptListType(int) override { return TRUE; }
    // The symbol of the row the user last picked; none until then.
    BOOL GetSymbolID(CString* pOut) override;
    BOOL CheckSymbol(const CString&, BOOL, BOOL) override { return FALSE; }
    int FindSymbolGroup(CString* pSymbol) override;
    void ClearActiveSymbol() override { m_strActiveSymbol.Empty(); }
    void ResetActiveSymbol() override;
    void ClearNonUserSettings() override { InitIfNeeded(); }
    // Without the user's own font or list, the system's font and an empty
    // watch list.
    void InitIfNeeded();
    // The watch list bound to the list manager by its name.
    void BindWatchListID() { BindListID(&m_watchList); }

    // The exchange an alert group's name says: 1 with the Taiwan word
    // (47343), 7 Hong Kong's (47344), 8 the mainland's (47345), else -1.
    static int GetGroupExchange(const CString& strGroupName);
    static BOOL IsTaiwanGroup(const CString& strGroupName);

    // The built-in alert ids follow the enabled conditions, markets 1, 7, 8.
    void NormalizeAlertIDs();
    void EnsureTabCount();
    void EnsureStartColumns();
    // The tabs' column layouts emptied for NCHECKED checked alerts: one tab,
    // or one an alert and one for them all; nothing below one.
    void ResetTabLayouts(int nChecked);
    // Each tab starts at the first column shown from 2 on, 2 when none is.
    void ResetStartColumns();
    std::vector<UINT> GetDefaultStartColumns() const;
    BOOL IsPositionSelected(int nPosition) const;
    // FALSE when no condition has the alert index.
    BOOL FormatCondition(int nAlertIndex, CString& strText) const;
    CString ConditionToText() const;
    void ConditionFromText(const CString& strText);
    int GetTabCount() const;
    void SetColumnWidths(int nTab, const std::vector<UINT>& widths);
    void SetAllColumnWidths(std::vector<std::vector<UINT>> widths) { m_columnWidths = std::move(widths); }

    int GetType() const { return m_nType; }
    void SetType(int nType) { m_nType = nType; }
    int GetSpeed() const { return m_nSpeed; }
    void SetSpeed(int nSpeed) { m_nSpeed = nSpeed; }
    int GetShowTab() const { return m_bShowTab; }
    void SetShowTab(int bShow) { m_bShowTab = bShow; }
    int GetRotate() const { return m_bRotate; }
    void SetRotate(int bRotate) { m_bRotate = bRotate; }
    int GetCycleTime() const { return m_nCycleTime; }
    void SetCycleTime(int nSeconds) { m_nCycleTime = nSeconds; }
    int GetSymbolList() const { return m_bSymbolList; }
    void SetSymbolList(int bOn) { m_bSymbolList = bOn; }
    int GetTSE() const { return m_bTSE; }
    void SetTSE(int bOn) { m_bTSE = bOn; }
    int GetOTC() const { return m_bOTC; }
    void SetOTC(int bOn) { m_bOTC = bOn; }
    int GetHKStock() const { return m_bHKStock; }
    void SetHKStock(int bOn) { m_bHKStock = bOn; }
    int GetHKFutOpt() const { return m_bHKFutOpt; }
    void SetHKFutOpt(int bOn) { m_bHKFutOpt = bOn; }
    int GetSHShanghai() const { return m_bShanghai; }
    void SetSHShanghai(int bOn) { m_bShanghai = bOn; }
    int GetSHShenzhen() const { return m_bShenzhen; }
    void SetSHShenzhen(int bOn) { m_bShenzhen = bOn; }
    int GetFilterByExch() const { return m_bFilterByExch; }
    void SetFilterByExch(int bOn) { m_bFilterByExch = bOn; }
    int GetShowDB() const { return m_bShowDB; }
    void SetShowDB(int bShow) { m_bShowDB = bShow; }
    // Slots 0 to 5; a setter ignores any other slot, a getter gives -1.
    int GetPriceThreshold(int nSlot) const { return IsSlot(nSlot) ? m_prices[nSlot] : -1; }
    void SetPriceThreshold(int nValue, int nSlot) { SetSlot(m_prices, nValue, nSlot); }
    int GetAvgVolThreshold(int nSlot) const { return IsSlot(nSlot) ? m_avgVols[nSlot] : -1; }
    void SetAvgVolThreshold(int nValue, int nSlot) { SetSlot(m_avgVols, nValue, nSlot); }
    int GetPriceFilter(int nSlot) const { return IsSlot(nSlot) ? m_filterPrice[nSlot] : -1; }
    void SetPriceFilter(int bOn, int nSlot) { SetSlot(m_filterPrice, bOn, nSlot); }
    int GetAvgVolFilter(int nSlot) const { return IsSlot(nSlot) ? m_filterAvgVol[nSlot] : -1; }
    void SetAvgVolFilter(int bOn, int nSlot) { SetSlot(m_filterAvgVol, bOn, nSlot); }
    // The settings' own arrays: a change through them changes the settings.
    CUIntArray* GetExchID() { return &m_exchIDs; }
    const CUIntArray* GetExchID() const { return &m_exchIDs; }
    // The count taken.
    int SetExchIDs(const CUIntArray& exchIDs)
    {
        m_exchIDs.Copy(exchIDs);
        return static_cast<int>(m_exchIDs.GetSize());
    }
    CStringArray* GetAlertID() { return &m_alertIDs; }
    const CStringArray* GetAlertID() const { return &m_alertIDs; }
    void SetAlertIDs(const CStringArray& alertIDs) { m_alertIDs.Copy(alertIDs); }
    CStringArray* GetAlertSelectID() { return &m_alertSelectIDs; }
    const CStringArray* GetAlertSelectID() const { return &m_alertSelectIDs; }
    void SetAlertSelectIDs(const CStringArray& alertIDs) { m_alertSelectIDs.Copy(alertIDs); }
    CUIntArray* GetAllFieldSort() { return &m_fieldOrder; }
    const CUIntArray* GetAllFieldSort() const { return &m_fieldOrder; }
    void SetAllFieldSort(const CUIntArray& order) { m_fieldOrder.Copy(order); }
    CUIntArray* GetSelectField() { return &m_shownFields; }
    const CUIntArray* GetSelectField() const { return &m_shownFields; }
    void SetSelectField(const CUIntArray& fields) { m_shownFields.Copy(fields); }
    std::vector<AlertCondItem>* GetCondition() { return &m_conditions; }
    const std::vector<AlertCondItem>* GetCondition() const { return &m_conditions; }
    void SetCondition(std::vector<AlertCondItem> conditions) { m_conditions = std::move(conditions); }
    // The first column shown of each tab, and the column widths of each tab.
    CUIntArray* GetStartColumns() { return &m_startColumns; }
    const CUIntArray* GetStartColumns() const { return &m_startColumns; }
    void SetStartColumns(const CUIntArray& columns) { m_startColumns.Copy(columns); }
    std::vector<std::vector<UINT>>* GetColumnWidths() { return &m_columnWidths; }
    const std::vector<std::vector<UINT>>* GetColumnWidths() const { return &m_columnWidths; }

private:
    static bool IsSlot(int nSlot) { return nSlot >= 0 && nSlot < SLOT_COUNT; }
    static void SetSlot(int (&slots)[SLOT_COUNT], int nValue, int nSlot)
    {
        if (IsSlot(nSlot))
            slots[nSlot] = nValue;
    }

    CStringArray m_alertIDs;
    CUIntArray m_exchIDs;
    int m_bTSE = 1, m_bOTC = 1, m_bHKStock = 1, m_bHKFutOpt = 1, m_bShanghai = 1, m_bShenzhen = 1;
    int m_prices[SLOT_COUNT] = {};
    int m_avgVols[SLOT_COUNT] = {};
    int m_bFilterByExch = 0;
    int m_filterPrice[SLOT_COUNT] = {};
    int m_filterAvgVol[SLOT_COUNT] = {};
    int m_nType = 1;
    int m_nSpeed = 2;
    CString m_strActiveSymbol;
    CString m_strSecondSymbol;
    CStringArray m_alertSelectIDs;
    int m_bShowTab = 1;
    int m_bRotate = 0;
    int m_nCycleTime = 3;
    int m_bSymbolList = 0;
    CListID m_watchList;
    CUIntArray m_fieldOrder;
    CUIntArray m_shownFields;
    CUIntArray m_startColumns;
    std::vector<std::vector<UINT>> m_columnWidths;
    int m_bShowDB = 1;
    std::vector<CSignalCondition> m_conditions;
};

// The six built-in alert ids and the threshold kind of each.
struct CBuiltInSignalAlert {
    LPCTSTR pszAlertID;
    int nMarket;
    int nKind;
};
extern const CBuiltInSignalAlert g_builtInSignalAlerts[6];
// The entry of an alert id; NULL for any other id.
const CBuiltInSignalAlert* FindBuiltInSignalAlert(const CString& strAlertID);
