// The match report bar's settings: its fonts, the accounts whose fills it
// shows under the query-server ID ("BID") they were stored with, the market
// types it subscribes and its number of rows. The main window keeps them in
// its registry section.
#pragma once

#include "panes/ModeData.h"

class CAppRegConfig;

class CMatchReportBarData : public CModeData {
    DECLARE_DYNCREATE(CMatchReportBarData)
public:
    static constexpr int MIN_ROWS = 3;
    static constexpr int MAX_ROWS = 10;

    CMatchReportBarData() = default;

    void Validate() override;
    void CopyFrom(const CModeData* pSrc) override;
    BOOL Save(IAttrSet* pSet, int nVersion) override;
    BOOL Load(IAttrSet* pSet, int nVersion) override;

    // None, FALSE, when the login's query server is another than the BID.
    BOOL GetAccounts(CStringArray* pAccounts) const;
    BOOL SetAccounts(const CStringArray* pAccounts);
    // {1, 2} until set.
    BOOL GetDisType(CUIntArray* pTypes);
    BOOL SetDisType(const CUIntArray* pTypes);
    void SetBID(const CString& strBID) { m_strBID = strBID; }
    CString GetBID() const { return m_strBID; }
    int GetRows() const { return m_nRows; }
    void SetRows(int nRows) { m_nRows = nRows; }

    BOOL SaveToRegistry(CAppRegConfig* pConfig) const;
    BOOL LoadFromRegistry(CAppRegConfig* pConfig);

private:
    void CopyValues(const CMatchReportBarData& src);

    CStringArray m_arAccounts;
    CUIntArray m_arDisType;
    CString m_strBID;
    int m_nRows = MIN_ROWS;
};
