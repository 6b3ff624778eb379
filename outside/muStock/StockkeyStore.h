// The keys shared by the pools of one name, with their one subscription.
#pragma once

#include "outside/muStock/StockKey.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

class CStockkeyStore {
public:
    // The store of a name, made on first use; released with Release.
    static CStockkeyStore* Acquire(LPCTSTR pszName);
    void Release();
    // Every store that exists.
    static void ForEach(void (*pfn)(CStockkeyStore&, void*), void* pContext);

    CStockKey* Hold(const std::string& code);
    void Drop(const std::string& code);
    CStockKey* Find(std::string_view code) const;
    // The continuous name a contract's key is held by; empty for none.
    std::string_view AliasOf(std::string_view code) const;

    // The code of a symbol record of kinds 3 to 6 and 10; FALSE for other kinds and
    // for a kind-4 or kind-5 record naming more lists than it holds.
    static BOOL RecordCode(int nKind, const void* pRecord, std::string_view& code);
    // Applies a notification once, however many pools hand it over.
    int Apply(int nKind, const void* pRecord);
    void EndNotification();

private:
    struct CEntry {
        std::unique_ptr<CStockKey> m_pKey;
        int m_nRefs = 0;
    };

    void Resubscribe();

    std::string m_strName;
    int m_nRefs = 0;
    std::map<std::string, CEntry, std::less<>> m_entries;
    // A key held by a continuous name ("FITX*1.TF") is the contract it names:
    // the contract's code, which its records carry, to the name it is held by.
    std::map<std::string, std::string, std::less<>> m_aliases;
    DWORD_PTR m_hQuote = 0;
    BOOL m_bApplied = FALSE;
    int m_nLastKind = -1;
    const void* m_pLastRecord = nullptr;
    int m_nLastResult = 0;
};
