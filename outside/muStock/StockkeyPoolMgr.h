// A window's stock keys and quote lists. Pools initialised with one name share
// their keys: a symbol two panes show has one key, subscribed once.
#pragma once

#include "outside/muStock/StockKey.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

class CStockkeyStore;

class CStockkeyPoolMgr {
public:
    explicit CStockkeyPoolMgr(int nFlag = 0);
    ~CStockkeyPoolMgr();
    CStockkeyPoolMgr(const CStockkeyPoolMgr&) = delete;
    CStockkeyPoolMgr& operator=(const CStockkeyPoolMgr&) = delete;

    BOOL Init(LPCTSTR pszName);

    // Adds and subscribes a symbol; FALSE for a symbol the library does not know.
    BOOL AddPoolStockKey(LPCTSTR pszSymbol, BOOL bWithData, BOOL bSubscribe, BOOL bWait);
    // The symbol's key; NULL when the symbol is not in this pool.
    CStockKey* GetPoolStockKey(LPCTSTR pszSymbol) const;
    BOOL DelPoolStockKey(LPCTSTR pszSymbol);
    void ClearPoolStockKey();

    // A list of comma-separated codes kept and subscribed as one; 0 on failure.
    DWORD AddQuoteListWithData(LPCTSTR pszCodes, BOOL bWithData, BOOL bNoStartup, BOOL bSubscribe);
    BOOL UpdateQuoteListWithData(DWORD hList, LPCTSTR pszCodes, BOOL bWithData, BOOL bNoStartup);
    BOOL RemoveQuoteListWithData(DWORD hList);
    BOOL UpdateStocksData(int nMode, LPCTSTR pszCodes);

    // Passes a quote notification to the pool's keys; non-zero when one took it.
    // A symbol record of another code, or a kind-4 or kind-5 record naming
    // more lists than it holds, is refused. Pools sharing keys apply one
    // record once, until muStockZNSDataNotify ends that notification's round.
    int DoZNSDataNotify(int nKind, const void* pRecord);

private:
    BOOL Holds(std::string_view code) const;
    // Lets go of one holding of the code, here and in the store.
    void Let(const std::string& code);
    void AddCodes(const CString& codes, std::set<std::string>& held);
    void ReleaseCodes(std::set<std::string>& held);

    CStockkeyStore* m_pStore = nullptr;
    std::set<std::string> m_keys;
    std::map<DWORD, std::set<std::string>> m_lists;
    // Looked up by a record's code, not copied into a string.
    struct CCodeHash {
        using is_transparent = void;
        size_t operator()(std::string_view code) const { return std::hash<std::string_view>()(code); }
    };
    // How many times the keys and the lists hold each code; every record of
    // every pane asks it.
    std::unordered_map<std::string, int, CCodeHash, std::equal_to<>> m_held;
    DWORD m_nNextList = 1;
};
