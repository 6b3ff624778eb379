/*
 * Owns one counted key per code for each store name and keeps a single quote subscription in step
 * with the set of codes. Acquire and Release count the pools using a store, Hold and Drop the
 * holdings of each code. Apply routes a record to the key of its code and to the key held under an
 * alias, then remembers the result for other pools handing over the same record. EndNotification
 * closes that round and must run before the next notification.
 */
#include "outside/muStock/StockkeyStore.h"

#include "outside/ZNProxy/ZNProxy.h"

#include <cstring>

namespace {

// Never destroyed: pools held by static objects (the trade side's stock
// manager) release their store at exit, after function statics made later
// than them would be gone.
std::map<std::string, std::unique_ptr<CStockkeyStore>>& Stores()
{
    static auto* stores = new std::map<std::string, std::unique_ptr<CStockkeyStore>>;
    return *stores;
}

} // namespace

CStockkeyStore* CStockkeyStore::Acquire(LPCTSTR pszName)
{
    std::string name = pszName != nullptr ? pszName : "";
    auto& stores = Stores();
    auto found = stores.find(name);
    if (found == stores.end()) {
        auto store = std::make_unique<CStockkeyStore>();
        store->m_strName = name;
        found = stores.emplace(name, std::move(store)).first;
    }
    found->second->m_nRefs++;
    return found->second.get();
}

void CStockkeyStore::Release()
{
    if (--m_nRefs > 0)
        return;
    // The handle is a plain number with no destructor behind it, so the subscription is ended
    // before the store goes.
    if (m_hQuote != 0)
        ZNRemoveQuote(m_hQuote, 1, 1);
    // The map owns the store, so this destroys the object itself; no member may be touched
    // afterwards.
    Stores().erase(m_strName);
}

void CStockkeyStore::ForEach(void (*pfn)(CStockkeyStore&, void*), void* pContext)
{
    // The callback must not release a store's last reference, as that would erase the element the
    // loop stands on.
    for (auto& store : Stores())
        pfn(*store.second, pContext);
}

CStockKey* CStockkeyStore::Hold(const std::string& code)
{
    auto found = m_entries.find(code);
    if (found != m_entries.end()) {
        found->second.m_nRefs++;
        return found->second.m_pKey.get();
    }
    auto key = std::make_unique<CStockKey>();
    // A refused code returns before an entry, an alias or the subscription has changed, so it
    // needs no Drop.
    if (!key->Setup(code.c_str(), 0, nullptr, "", 1, FALSE))
        return nullptr;
    // Without a connection the key waits for its first notification.
    key->LoadSnapshot();
    CString id;
    key->GetID(id, 0);
    // The key's own ID differs from the code when it is held by a continuous name. Records carry
    // the ID, and the alias leads them back to this entry.
    if (code != static_cast<LPCSTR>(id))
        m_aliases[static_cast<LPCSTR>(id)] = code;
    CEntry& entry = m_entries[code];
    entry.m_pKey = std::move(key);
    entry.m_nRefs = 1;
    Resubscribe();
    return entry.m_pKey.get();
}

void CStockkeyStore::Drop(const std::string& code)
{
    auto found = m_entries.find(code);
    if (found == m_entries.end() || --found->second.m_nRefs > 0)
        return;
    CString id;
    found->second.m_pKey->GetID(id, 0);
    const auto alias = m_aliases.find(static_cast<LPCSTR>(id));
    // Another name with the same ID may have taken the alias over since, so it is removed only if
    // it still points to this code.
    if (alias != m_aliases.end() && alias->second == code)
        m_aliases.erase(alias);
    m_entries.erase(found);
    Resubscribe();
}

CStockKey* CStockkeyStore::Find(std::string_view code) const
{
    auto found = m_entries.find(code);
    return found == m_entries.end() ? nullptr : found->second.m_pKey.get();
}

std::string_view CStockkeyStore::AliasOf(std::string_view code) const
{
    const auto alias = m_aliases.find(code);
    return alias == m_aliases.end() ? std::string_view() : std::string_view(alias->second);
}

void CStockkeyStore::Resubscribe()
{
    CString codes;
    // Each change sends the full list of codes, not the difference.
    for (const auto& entry : m_entries) {
        if (!codes.IsEmpty())
            codes += ",";
        codes += entry.first.c_str();
    }
    if (codes.IsEmpty()) {
        if (m_hQuote != 0)
            ZNRemoveQuote(m_hQuote, 1, 1);
        // Zero marks no subscription: the next Hold adds a new one, and Release does not remove
        // the old handle again.
        m_hQuote = 0;
    } else if (m_hQuote == 0) {
        m_hQuote = ZNAddQuote(codes, 1, 1);
    } else if (!ZNUpdateQuote(m_hQuote, codes, 1, 1)) {
        // A handle the server no longer knows: subscribe afresh.
        m_hQuote = ZNAddQuote(codes, 1, 1);
    }
}

int CStockkeyStore::Apply(int nKind, const void* pRecord)
{
    // The record is recognised by its kind and address, not its content. If a buffer were reused
    // before EndNotification, the new record would be taken for the old one and skipped.
    if (m_bApplied && nKind == m_nLastKind && pRecord == m_pLastRecord)
        return m_nLastResult;
    int result = 0;
    std::string_view code;
    if (RecordCode(nKind, pRecord, code)) {
        CStockKey* key = Find(code);
        if (key != nullptr)
            result = key->OnZNSDataNotify(nKind, pRecord);
        // When a contract is held both directly and by its continuous name, both keys get the
        // record, but the result returned is that of the directly held key.
        const std::string_view name = AliasOf(code);
        if (CStockKey* alias = name.empty() ? nullptr : Find(name); alias != nullptr) {
            const int aliasResult = alias->OnZNSDataNotify(nKind, pRecord);
            if (key == nullptr)
                result = aliasResult;
        }
    }
    m_bApplied = TRUE;
    m_nLastKind = nKind;
    m_pLastRecord = pRecord;
    m_nLastResult = result;
    return result;
}

BOOL CStockkeyStore::RecordCode(int nKind, const void* pRecord, std::string_view& code)
{
    if (pRecord == nullptr || ((nKind < ZNS_SymbolDayStart || nKind > ZNS_SymbolTickListChange) && nKind != ZNS_HistDataChange
                                  && nKind != ZNS_HistDailyChange))
        return FALSE;
    const ZNSymbolNotify* record = static_cast<const ZNSymbolNotify*>(pRecord);
    if ((nKind == ZNS_SymbolChange || nKind == ZNS_SymbolTick) && !ZNIsListCountValid(*record))
        return FALSE;
    // The view points into the record and lasts no longer than it does. At most 19 characters are
    // read, so a field without a terminator cannot run on.
    code = std::string_view(record->m_szCode, strnlen(record->m_szCode, 19));
    while (!code.empty() && code.back() == ' ')
        code.remove_suffix(1);
    return TRUE;
}

void CStockkeyStore::EndNotification()
{
    m_bApplied = FALSE;
    m_pLastRecord = nullptr;
}
