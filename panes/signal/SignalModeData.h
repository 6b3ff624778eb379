// The signal pane's settings: the alert ids it shows, the market and volume
// filters, the display (list or marquee, tabs, rotation), the grid's columns
// per tab and the thresholds of the built-in volume alerts.
#pragma once

#include "panes/ModeData.h"
#include "panes/signal/SignalCondition.h"

#include "outside/muSymbol/ListID.h"
#include "platform/core/StringArray.h"
#include "platform/core/UIntArray.h"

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
    CListID* GetListID(int nWhich) override;

    // The built-in alert ids follow the enabled conditions, markets 1, 7, 8.
    void NormalizeAlertIDs();
    void EnsureTabCount();
    void EnsureStartColumns();
    std::vector<UINT> GetDefaultStartColumns() const;
    BOOL IsPositionSelected(int nPosition) const;
    // FALSE when no condition has the alert index.
    BOOL FormatCondition(int nAlertIndex, CString& strText) const;
    CString ConditionToText() const;
    void ConditionFromText(const CString& strText);
    int GetTabCount() const;
    void SetColumnWidths(int nTab, const std::vector<UINT>& widths);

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
