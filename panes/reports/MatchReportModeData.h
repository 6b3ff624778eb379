// The match-report pane's settings (pane mode 14): its display type, title
// and marquee speed, the accounts whose fills it shows with the query-server
// ID ("BID") they were stored under, and the market types it subscribes.
#pragma once

#include "outside/muUtil/AttrSetHelper.h"
#include "panes/KeptModeAttrs.h"
#include "panes/ModeData.h"

class CStockMgr;

// A query-server ID is four characters; a stored account is it and the
// seven characters of the account.
#define MATCHREPORT_BID_LENGTH 4
#define MATCHREPORT_ACCOUNT_LENGTH 7
#define MATCHREPORT_MAX_ACCOUNTS 1000

class CMatchReportModeData : public CModeData {
    DECLARE_DYNCREATE(CMatchReportModeData)
public:
    static constexpr int MODE = 14;

    CMatchReportModeData();

    void Validate() override;
    void CopyFrom(const CModeData* pSrc) override;
    BOOL Save(IAttrSet* pSet, int nVersion) override;
    BOOL Load(IAttrSet* pSet, int nVersion) override;

    // The display name and accounts of the window's own settings file.
    BOOL ReadSettings(CString& strName, CStringArray& accounts, CAttrSetHelper& helper);
    BOOL WriteSettings(CStringArray& accounts, CAttrSetHelper& helper);

    void SetName(const CString& strName) { m_strName = strName; }
    const CString& GetName() const { return m_strName; }

    // None, FALSE, when the login's query server is another than the BID.
    BOOL GetAccounts(CStringArray* pAccounts) const;
    BOOL SetAccounts(const CStringArray* pAccounts);
    // The accounts an editor listed, kept under the login's query server.
    void SetListedAccounts(const CStringArray& accounts);
    // {1, 2} until set.
    BOOL GetDisType(CUIntArray* pTypes);
    BOOL SetDisType(const CUIntArray* pTypes);
    void SetBID(const CString& strBID) { m_strBID = strBID; }
    CString GetBID() const { return m_strBID; }
    int GetShowType() const { return m_nShowType; }
    void SetShowType(int nType) { m_nShowType = nType; }
    int GetShowTitle() const { return m_nShowTitle; }
    void SetShowTitle(int nShow) { m_nShowTitle = nShow; }
    int GetSpeed() const { return m_nSpeed; }
    void SetSpeed(int nSpeed) { m_nSpeed = nSpeed; }

    // The logged-in query server's ID before each seven-character account;
    // FALSE, the accounts unchanged, without a login or an ID of four characters.
    static BOOL AddBIDPrefix(CStockMgr* pStockMgr, CString& strBID, CStringArray& accounts);
    // Seven-character entries stay; entries of another BID go; the others
    // lose their BID. FALSE without a BID.
    static BOOL StripBIDPrefix(CStockMgr* pStockMgr, const CString& strBID, CStringArray& accounts);
    static BOOL SaveAccountsAttr(CStockMgr* pStockMgr, const CStringArray& accounts, CAttrSetHelper* pSet);
    static BOOL LoadAccountsAttr(CStockMgr* pStockMgr, CString& strBID, CStringArray& accounts, CAttrSetHelper* pSet);

private:
    void CopyValues(const CMatchReportModeData& src);
    static CString CurrentBID(CStockMgr* pStockMgr, BOOL bNeedLogin);

    CString m_strName;
    int m_nShowType = 0;
    int m_nShowTitle = 1;
    CStringArray m_arAccounts;
    int m_nSpeed = 2;
    CUIntArray m_arDisType;
    CString m_strBID;
    CKeptModeAttrs m_kept;
};
