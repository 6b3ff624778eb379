// The symbol table: every symbol the quote side lists, looked up by code,
// id and name, with the exchanges the user is entitled to. Searches look up
// from worker threads: look-ups share the table, rebuilds and edits hold it
// alone.
#pragma once

#include "outside/muSymbol/muSymbolConstants.h"
#include "platform/core/String.h"
#include "platform/core/StringArray.h"

#include <atomic>
#include <mutex>
#include <set>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class CMUSymbolListMgr;

class CSymbolTableMgr {
public:
    explicit CSymbolTableMgr(CMUSymbolListMgr* pLists = nullptr);

    // Rebuilds one exchange's symbols (-1: all) from the symbol directory.
    BOOL RebuildSymbolTable(LPCTSTR pszExtra, int nExchID);
    // The whole table, with the entitlements it gives, built by the first
    // look-up or edit or by BuildPending, whichever comes first.
    void RebuildLater();
    BOOL BuildPending();
    BOOL UpdateSymbols(int nExchID, LPCTSTR pszCodes, int nCount);
    BOOL AddSymbols(int nExchID, LPCTSTR pszCodes, int nCount);
    BOOL RemoveSymbols(int nExchID, LPCTSTR pszCodes, int nCount);
    int GetCount() const;

    // Texts by look-up kind (1 id, 2 name, 109 board, 112 exchange name, 186 trade unit).
    BOOL LookUpSymbolGetString(int nKind, CString strSymbol, CString strExtra, CString& strValue) const;
    // Numbers by look-up kind (110, 111, 112, 169, 170, 171, 172, 186, 1005,
    // 1006); a day's limit the quote server does not give reads as MU_NOVALUE.
    BOOL LookUpSymbolGetValue(int nKind, CString strSymbol, CString strExtra, long& lValue) const;
    // Extra attributes by kind (178).
    BOOL LookUpSymbolGetExAttr(int nKind, CString strSymbol, CString strExtra, long& lValue) const;
    BOOL LookUpSymbolGetInt(int nKind, CString strSymbol, CString strExtra, int& nValue) const;
    BOOL LookUpNameGetSymbolID(CString strName, CString& strID) const;
    // Names of whole symbols ("2330.TW") under one hold of the table, in
    // order; an unknown symbol's name is empty.
    void LookUpNames(const CStringArray& symbols, std::vector<CString>& names) const;
    BOOL GetSymbolInfo(LPCTSTR pszSymbol, SymbolInfo* pInfo) const;
    // All symbols in table order.
    void GetAllSymbols(std::vector<SymbolInfo>& infos) const;

    // The code without its exchange and the exchange id; an unknown symbol
    // gives its text cut at the last '.' and 0.
    std::pair<CString, int> GetSymbolAndExchID(const CString& strSymbol) const;
    // The code as shown for the user's default exchanges: without its suffix there.
    CString HandleDefaultExchangeSymbol(CString strSymbol) const;
    void SetDefaultExchanges(const CStringArray& names);
    BOOL IsDefaultExchange(int nExchID) const;

    // "1,2,3" to "TWSE,TPEx,TAIFEX"; FALSE when no id is known.
    BOOL MapExchIDsToExchName(LPCTSTR pszIDs, CString& strNames) const;
    // Entitlements: the exchange ids given, or all when never given.
    void SetAuthorizedExchIDs(LPCTSTR pszIDs);
    BOOL InitAuthorizedExch();
    BOOL IsAuthorizedExch(LPCTSTR pszExchName) const;
    // The code suffix of an exchange's symbols ("TW"); empty for none listed.
    CString FindExchID(int nExchID) const;

private:
    struct CSymbol {
        SymbolInfo m_info;
        int m_nType;
        int m_nSubType;
        int m_nLotSize;
        int m_nDecimals;
        int m_nSpreadID;
        CString m_strBoard;
    };

    // Codes hashed as views, so that a look-up makes no string.
    struct CCodeHash {
        using is_transparent = void;
        size_t operator()(std::string_view code) const { return std::hash<std::string_view>{}(code); }
    };

    const CSymbol* Find(const CString& symbol, const CString& extra) const;
    // The whole code ("2330.TW") of a symbol the table lists.
    BOOL FindCode(const CString& strSymbol, const CString& strExtra, CString& strCode) const;
    BOOL LookUpDayLimit(int nKind, const CString& strSymbol, const CString& strExtra, long& lValue) const;
    BOOL IsDefault(int nExchID) const;
    void InitAuthorized();
    void Put(const CSymbol& symbol);
    void Remove(const std::string& code);
    BOOL Load(int nExchID, const std::set<std::string>* pCodes);
    BOOL Rebuild(int nExchID);
    // The table's locks, each taken once a table put off is built.
    std::shared_lock<std::shared_mutex> ReadLock() const;
    std::unique_lock<std::shared_mutex> WriteLock();

    CMUSymbolListMgr* m_pLists;
    mutable std::shared_mutex m_lock;
    std::vector<CSymbol> m_symbols;
    std::unordered_map<std::string, size_t, CCodeHash, std::equal_to<>> m_byCode;
    std::vector<int> m_defaultExch;
    CString m_strAuthIDs;
    BOOL m_bAuthGiven = FALSE;
    std::set<int> m_authorized;
    std::atomic<bool> m_bPending{false};
};
