// The settings of a quote pane: the symbol list and its field title, the
// tile matrix, scrolling and cycling, sorting, cell cues, symbol groups and
// the alert choices, over the font choice of every mode.
#pragma once

#include "outside/muSymbol/ListID.h"
#include "panes/ModeData.h"
#include "panes/signal/SignalCondition.h"

#include <vector>

class CQuoteModeData : public CModeData {
    DECLARE_DYNCREATE(CQuoteModeData)
public:
    static constexpr int MODE = 4;

    CQuoteModeData();

    void Validate() override;
    void CopyFrom(const CModeData* pSrc) override;
    void SetDefaults() override;
    void SetParam(const CString& strParam, int nArg) override;
    BOOL Save(IAttrSet* pSet, int nVersion) override;
    BOOL Load(IAttrSet* pSet, int nVersion) override;
    CListID* GetListID(int nWhich) override;
    void SetListID(const CListID& id) override;
    BOOL HasListID() override { return TRUE; }
    BOOL AcceptListType(int) override { return TRUE; }
    BOOL GetSymbolID(CString* pOut) override;
    BOOL CheckSymbol(const CString& strSymbol, BOOL bAllowUnknown, BOOL bCheckOnly) override;
    int FindSymbolGroup(CString* pSymbol) override;
    void ClearActiveSymbol() override { m_strActiveSymbolID.Empty(); }
    BOOL GetTitleListID(CString* pOut) override;
    void SetTitleListID(const CString& strID) override { m_strTitleListID = strID; }
    void ClearNonUserSettings() override;
    void ResetActiveSymbol() override;
    BOOL IsSymbolLocked() override { return m_nLockSymbol; }
    BOOL IsGroupLocked() override { return m_bLockGroup; }
    int GetColumnCount() override { return m_nColumn; }
    BOOL SetColumnCount(int nColumns) override
    {
        m_nColumn = nColumns;
        return TRUE;
    }

    void SetSort(int nColumn, int nAscending)
    {
        m_nSortColumn = nColumn;
        m_nAscending = nAscending;
    }
    BOOL GetShowCursor() const { return m_nShowCursor; }
    void SetShowCursor(BOOL bShow) { m_nShowCursor = bShow; }
    int GetShowMessageField() const { return m_nShowMessageField; }
    void SetShowMessageField(int bShow) { m_nShowMessageField = bShow; }
    CString GetTitleID() const { return m_strTitleListID; }
    void SetTitleID(const CString& strID) { m_strTitleListID = strID; }
    void SetAlertConditions(const std::vector<CSignalCondition>& conditions) { m_vecAlertCondition = conditions; }
    // Puts the built-in alert id of each enabled condition of markets 1, 7
    // and 8 at the end of the checked ids, in place of any earlier ones.
    void SyncBuiltInAlerts();

    // "market,choice,enabled,values...;..."; a condition without values is
    // not written. FALSE for no conditions or for no text.
    static BOOL FormatAlertConditions(const std::vector<CSignalCondition>& conditions, CString& strText);
    static BOOL ParseAlertConditions(const CString& strText, std::vector<CSignalCondition>& conditions);

    int m_nShowTitle = 1;
    int m_nShowSubTitle = 1;
    int m_nSubTitleCount = 0;
    int m_nLockSymbol = 0;
    bool m_bLockGroup = false;
    int m_nRow = 1;
    int m_nColumn = 1;
    CString m_strTitleListID;
    int m_nCycleMode = 0;
    bool m_bPartialSort = true;
    std::vector<UINT> m_arrColumnWidth;
    int m_nSortColumn = -1;
    int m_nAscending = 0;
    CListID m_ListID;
    CString m_strActiveSymbolID;
    CString m_strLoadedSymbolID;
    int m_nCycleTime = 3;
    std::vector<UINT> m_arrSortIdxInList;
    std::vector<UINT> m_arrSortIdx;
    std::vector<CString> m_arrGroupID;
    std::vector<UINT> m_arrGroupType;
    std::vector<UINT> m_arrSelectedGroup;
    int m_nFirstCol = -1;
    int m_nScreenStart = 0;
    int m_nGridAlign = 1;
    int m_nShowHeader = 1;
    int m_nShowUpDownSymbol = 1;
    int m_nShowSuttle = 1;
    // While set the pane sizes its own columns and "ColumnWidth" is not saved.
    int m_bAutoColumnWidth = 0;
    int m_nShowCursor = 0;
    int m_nBkCue = 0;
    int m_nSignalCue = 0;
    // The tile order: set numbers the tiles along the rows.
    int m_nPaneOption = 0;
    std::vector<CString> m_arrSelectAlertID;
    std::vector<CString> m_arrCheckedAlertID;
    std::vector<CSignalCondition> m_vecAlertCondition;
    int m_nShowMessageField = 0;
    // Kept for the page's related-warrant sync, not saved.
    CString m_strSyncSymbol;

private:
    void ClampMatrix();
};
