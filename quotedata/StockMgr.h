// The quote hub: a hidden child window of the frame manager that the server
// managers send their notifications to, and that passes each on to every
// window registered with it; and the interface through which windows make
// stock keys, symbol lists and title sets.
#pragma once

#include "base/SymbolLookup.h"
#include "quotedata/IStockMgr.h"

#include "platform/mfc.h"

#include <functional>
#include <map>
#include <utility>
#include <vector>

// Notifications the hub takes and passes on: the kind in wParam, the address
// of the sender's record, valid during the send only, in lParam.
#define WM_ZUL_QUOTEDATA 0x464
#define WM_ZUL_LOGINNOTIFY 0x46E
#define WM_ZUL_MESSAGEDATA 0x478
#define WM_ZUL_QUERYNOTIFY 0x482
#define WM_ZUL_TRADEMESSAGE 0x48C

// The hub's window id under the frame manager.
const UINT ZUL_IDW_STOCKMGR = 1001;

class AutoPlayMgr;
class CStockAttr;
class CMsgSymbol;
class CNewsCage;
class CNewsItemList;
class CStockNewsHeadlines;
struct ZNNewsHeadline;

class CStockMgr : public CWnd, public IStockMgr, public ISymbolLookup {
public:
    CStockMgr();
    ~CStockMgr() override;

    using CWnd::Create;
    BOOL Create(CWnd* pParent, UINT nID);
    BOOL Init();
    // Safe to repeat: the destructor runs it again.
    void Term();
    BOOL InitListsAndTitles();

    virtual BOOL CreateListByNumber(int nNumber, CStockList** ppList, int nFlag);

    // A new headline list bound to the news cage; FALSE without a cage.
    BOOL CreateNewsTitleListObj(CNewsList** ppList) override;
    CNewsProviderList* CreateNewsProviderList() override;
    // A new empty item list bound to the news cage; FALSE without a cage.
    BOOL CreateNewsItemList(CNewsItemList** ppList);
    // A new headline cache of one stock-news key, set up; the caller owns it.
    BOOL CreateStockNewsHeadlines(LPCSTR pszKey1, LPCSTR pszKey2, int nKey, CStockNewsHeadlines** ppOut);
    CColorSet* GetColorSet() override { return m_pColorSet; }
    BOOL AddNotifyWnd(HWND hWnd) override;
    BOOL RemoveNotifyWnd(HWND hWnd) override;
    BOOL LookUpSymbolValue(int nField, CString strSymbol, CString strExtra, long& lValue) override;
    BOOL LookUpSymbolString(int nField, CString strSymbol, CString strExtra, CString& strValue) override;
    BOOL LookUpAuthorizedSymbolString(CString strSymbol, BOOL* pbAuthorized) override;
    // The symbol table's symbol of that whole name; strID untouched when
    // there is none.
    BOOL LookUpNameGetSymbolID(CString strName, CString& strID);
    BOOL CreateStockKey(LPCSTR pszSymbol, CStockKey** ppKey, int nFlag) override;
    CString HandleDefaultExchangeSymbol(CString strSymbol) override;
    CMUSymbolListMgr* GetSymbolListMgr() override { return m_pSymbolListMgr; }
    CSymbolTableMgr* GetSymbolTableMgr() override;
    CMUTitleMgr* GetTitleMgr() override { return m_pTitleMgr; }
    // The symbol-list editor of the lists, modal over hParent.
    BOOL DoSymbolListUI(HWND hParent);
    // The title-list editor, modal over hParent; a save is announced so
    // that every pane reloads its title.
    BOOL DoTitleListUI(HWND hParent);
    BOOL CheckSymbolList(CMUSymbolListMgr* pMgr, CListID* pID, int nFlag) override;
    BOOL AddSymbolList(CListID* pID) override;
    BOOL CreateStockList(CListID* pID, CStockList** ppList, int nFlag) override;
    BOOL HasTitle(CString& strTitleID) override;
    BOOL GetDefaultTitleID(CString& strTitleID) override;
    BOOL GetDefaultListID(CMUSymbolListMgr* pMgr, CListID* pID, int nFlag) override;
    BOOL GetDefaultGroupID(CMUSymbolListMgr* pMgr, CListID* pID, int nFlag) override;
    BOOL LookUpSymbolInt(int nField, CString strSymbol, CString strExtra, int& nValue) override;
    BOOL CreateTitleSetByID(CString& strTitleID, CTitleColumnSet** ppSet) override;
    BOOL CreateTitleSetByIndex(int nIndex, CTitleColumnSet** ppSet) override;
    BOOL GetListFirstSymbol(CString& strSymbol, CListID* pID) override;
    void ClearNewsHeadlines() override;
    void RemoveNewsProviderHeadlines(LPCSTR pszProvider) override;
    // The news cage's entitled providers and categories, articles and news days.
    BOOL GetNewsProviders(CNewsProviderList* pList);
    BOOL GetNewsDetail(const ZNNewsHeadline* pHeadline, char** ppText, int* pnLength);
    BOOL GetLatestNewsDate(CString& str);
    BOOL GetEarliestNewsDate(CString& str);
    // One more or one fewer news subscription of the provider, of every
    // provider for NULL or empty; nothing without a news cage.
    void AddNewsRef(LPCSTR pszProvider);
    void RemoveNewsRef(LPCSTR pszProvider);
    // The code of the symbol's first benchmark on the quote server; FALSE
    // leaves strBench as it was.
    BOOL GetBenchmarkSymbol(CString strCode, CString& strBench);
    // A new list of the symbol's benchmarks on the quote server, each with
    // its flag as the entry's tag; released by the caller.
    BOOL CreateBenchmarkList(CStockAttr* pAttr, CStockList** ppList);

    CString GetHtmlHost() const { return m_strHtmlHost; }
    CString GetUserID() const { return m_strUserID; }
    void SetHtmlHost(const CString& strHost) { m_strHtmlHost = strHost; }
    void SetUserID(const CString& strUserID) { m_strUserID = strUserID; }
    // Key-value calls on the data layer (110 and 111 before a symbol page look-up).
    BOOL SetKeyValue(int nKey, LPCTSTR lpszValue);
    void SetColorSet(CColorSet* pSet) { m_pColorSet = pSet; }
    CNewsCage* GetNewsCage() const { return m_pNewsCage; }
    AutoPlayMgr* GetAutoPlayMgr() const { return m_pAutoPlayMgr; }
    BOOL CreateFixPageStockKey(LPCSTR pszSymbol, CStockKey** ppKey);

    // Sends the message to every registered window, in registration order.
    BOOL SendNotifyWndMsg(UINT nMsg, WPARAM wParam, LPARAM lParam);
    int GetNotifyWndCount() const { return static_cast<int>(m_arNotifyWnd.GetSize()); }
    HWND GetNotifyWnd(int nIndex) const { return static_cast<HWND>(m_arNotifyWnd.GetAt(nIndex)); }

    // Services of the login sequence.
    BOOL LoadTradeNames();
    BOOL GetTradeName(int nMarket, CString strTradeID, CString& strName);
    // Appends every (ID, name) pair of market 0 (stocks) or 1 (futures).
    BOOL CopyTradeNames(int nMarket, std::vector<std::pair<CString, CString>>* pPairs);
    BOOL UpdateTradeType();
    BOOL RefreshTradeWorkspace(int nStep);
    BOOL ReloadSalesAIDs(BOOL bSalesAuth);
    BOOL IsSalesAuth() const { return m_bSalesAuth; }
    BOOL IsAIDAllowed(CString strAID);
    BOOL GetAIDText(CString& strAIDs);
    void LogTradeMode(int nType);
    BOOL GetVexInfo(CString& strBranch, CString& strName, int nType, BOOL bNeedLogin);
    // An account the login named as the user's: a stock or futures trade
    // account, or one a trade service the user is logged in to announced.
    BOOL IsAuthorizedAccount(const CString& strAccount);
    // The match-report accounts joined by ",".
    BOOL JoinAIDs(CString& strAIDs, int nNeedLogin, BOOL bSalesAuth);
    // The message channels of the accounts added and removed, an account in
    // both lists left as it is.
    BOOL SyncAIDSubscriptions(CStringArray* pAdd, CStringArray* pRemove, int nType, BOOL bNeedLogin);
    BOOL SubscribeMsgKey(CString strMsgID, CString strMsgKey, BOOL bAdd);
    BOOL ClearMsgKey(CString strMsgID, CString strMsgKey);
    // The trade type the query server's mode gives: 0 normal, 1 sales, 2 VIP, 4 lobby.
    static int GetMatchReportMode();

    // The system-file store and the start-up rule of the user's data folder.
    void PrepareSysFileStore();
    void ApplyInitRule();
    BOOL HasInitRuleFile();
    static CString JoinPath(CString strFolder, CString strName);

    // The symbols related to a symbol by kind 1 to 7, as the quote server
    // answered them; an empty list forgets the entry.
    void SetRelatedSymbols(const CString& strSymbol, int nRelation, const std::vector<CString>& symbols);
    // A new list of the attribute's related symbols of that kind, released by
    // the caller; FALSE for another kind or a symbol the server named none for.
    BOOL CreateRelatedList(CStockAttr* pAttr, int nRelation, CStockList** ppList);
    // The quote server's IDs of the symbol's related symbols of kind 1 to 7.
    BOOL GetRelatedSymbolIDs(CString strCode, int nRelation, CStringArray* pIDs);

    // Look-ups in the option underlying catalogue, the stock library's
    // information table 17 (exchange code, group, subgroup, item name, item
    // ID); only rows of more than four columns count, compared exactly.
    BOOL FindCatalogueRow(CString strItemID, CStringArray* pRow);
    // Each exchange code once with its first group.
    BOOL GetCatalogueGroups(CStringArray* pCodes, CStringArray* pGroups);
    BOOL GetCatalogueSubgroups(CString strGroup, CStringArray* pSubgroups);
    BOOL GetCatalogueItems(CString strGroup, CString strSubgroup, CStringArray* pNames, CStringArray* pIDs);
    // Each exchange name with each of its codes once, in table order: two
    // markets of one name stay apart by their codes.
    BOOL GetOptionMarkets(CStringArray& arNames, CStringArray& arCodes);

protected:
    afx_msg LRESULT OnQuoteDataNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLoginNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMessageData(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnQueryNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTradeMessage(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void OnExchSymbolChange(const void* pRecord);
    void OnServerTime();
    void OnExchangeMessages(const void* pRecord);
    // TRUE when the query proxy took a ready notice among the texts just stored.
    BOOL PassTDFReady(const CMsgSymbol* pSymbol);
    // Hands a news notice to the cage: FALSE when there is none or it refuses.
    BOOL PassNewsNotify(int nKind, const void* pRecord);
    void RunLoginSequence();
    void OnServerNotice(const BYTE* pRecord);
    LRESULT OnTradeLoginState(WPARAM wParam, LPARAM lParam);
    BOOL GetSalesAIDs(CStringArray* pAIDs, int nNeedLogin);
    BOOL GetServerAIDs(CStringArray* pAIDs, int nNeedLogin);
    BOOL GetAIDs(CStringArray* pAIDs, int nNeedLogin, BOOL bSalesAuth);
    BOOL ReadTradeNames(LPCSTR pszPath, const void* pRoot, CMapStringToString& map);
    void CloseHoles();
    BOOL CreateTitleSet(const std::function<BOOL(CTitleColumnSet&)>& select, CTitleColumnSet** ppSet);
    static BOOL MakeStockKey(LPCSTR pszSymbol, CStockKey** ppKey, const std::function<BOOL(CStockKey&)>& setup);

    CPtrArray m_arNotifyWnd;
    CMUSymbolListMgr* m_pSymbolListMgr;
    CMUTitleMgr* m_pTitleMgr;
    CNewsCage* m_pNewsCage;
    AutoPlayMgr* m_pAutoPlayMgr;
    CString m_strHtmlHost;
    CString m_strUserID;
    CMapStringToPtr m_mapSalesAID;
    BOOL m_bSalesAuth;
    CMapStringToString m_mapTradeName[2];
    CColorSet* m_pColorSet;
    // Fan-outs in progress; a window removed meanwhile leaves a hole that the
    // outermost one closes, so no walk reads past the end or skips a window.
    int m_nWalkDepth;
    BOOL m_bHoles;
    std::map<std::pair<CString, int>, std::vector<CString>> m_mapRelated;
};

// The one hub of the process: NULL before start-up makes it and after the
// frame manager has deleted it.
extern CStockMgr* g_pStockMgr;
