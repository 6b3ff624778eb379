/*
 * Keeps one pool's account of the codes it holds, while the keys themselves live in a store shared
 * with the other pools of the same name. Single symbols and quote lists each take their own hold
 * in the store, and m_held adds these holds up per code. Each hold taken must be given back once
 * through Let, or the shared key outlives its users. Notifications of symbol records are first
 * matched against m_held and then passed to the store.
 */
#include "outside/muStock/StockkeyPoolMgr.h"

#include "outside/muStock/StockkeyStore.h"
#include "outside/muStock/muStock.h"

namespace {

std::set<std::string> SplitCodes(const CString& codes)
{
    // A set, so a repeated code takes only one hold: "A, B,,A" gives A and B, with blanks trimmed
    // and the empty piece dropped.
    std::set<std::string> result;
    int start = 0;
    while (start <= codes.GetLength()) {
        int end = codes.Find(',', start);
        CString code = end < 0 ? codes.Mid(start) : codes.Mid(start, end - start);
        code.Trim();
        if (!code.IsEmpty())
            result.insert(code.GetString());
        if (end < 0)
            break;
        start = end + 1;
    }
    return result;
}

} // namespace

CStockkeyPoolMgr::CStockkeyPoolMgr(int) {}

CStockkeyPoolMgr::~CStockkeyPoolMgr()
{
    // The codes go back while the store still exists; Release may destroy it.
    ClearPoolStockKey();
    if (m_pStore != nullptr)
        m_pStore->Release();
}

BOOL CStockkeyPoolMgr::Init(LPCTSTR pszName)
{
    // The first call settles the name, and a later one changes nothing but still returns TRUE. A
    // pool meant to share a named store must therefore be initialised before its first symbol or
    // list is added.
    if (m_pStore != nullptr)
        return TRUE;
    m_pStore = CStockkeyStore::Acquire(pszName);
    return TRUE;
}

BOOL CStockkeyPoolMgr::AddPoolStockKey(LPCTSTR pszSymbol, BOOL, BOOL, BOOL)
{
    if (pszSymbol == nullptr || *pszSymbol == '\0')
        return FALSE;
    Init("");
    std::string code = pszSymbol;
    // Adding a symbol twice takes one hold, so a single DelPoolStockKey undoes any number of adds.
    if (m_keys.count(code) != 0)
        return TRUE;
    if (m_pStore->Hold(code) == nullptr)
        return FALSE;
    m_keys.insert(code);
    ++m_held[code];
    return TRUE;
}

CStockKey* CStockkeyPoolMgr::GetPoolStockKey(LPCTSTR pszSymbol) const
{
    if (m_pStore == nullptr || pszSymbol == nullptr)
        return nullptr;
    std::string code = pszSymbol;
    // The store may have the key only for another pool, hence the test of this pool's holdings
    // first. A code held just by a quote list is found too.
    return Holds(code) ? m_pStore->Find(code) : nullptr;
}

BOOL CStockkeyPoolMgr::DelPoolStockKey(LPCTSTR pszSymbol)
{
    if (m_pStore == nullptr || pszSymbol == nullptr || m_keys.erase(pszSymbol) == 0)
        return FALSE;
    Let(pszSymbol);
    return TRUE;
}

void CStockkeyPoolMgr::ClearPoolStockKey()
{
    ReleaseCodes(m_keys);
    for (auto& list : m_lists)
        ReleaseCodes(list.second);
    m_lists.clear();
}

void CStockkeyPoolMgr::AddCodes(const CString& codes, std::set<std::string>& held)
{
    for (const std::string& code : SplitCodes(codes))
        if (held.count(code) == 0 && m_pStore->Hold(code) != nullptr) {
            // Only codes the store accepted are noted, so ReleaseCodes never drops a hold that was
            // not taken.
            held.insert(code);
            ++m_held[code];
        }
}

void CStockkeyPoolMgr::Let(const std::string& code)
{
    auto found = m_held.find(code);
    // A code added singly and in one list counts 2. Letting go of one leaves 1, and its records
    // still pass Holds.
    if (found != m_held.end() && --found->second <= 0)
        m_held.erase(found);
    m_pStore->Drop(code);
}

void CStockkeyPoolMgr::ReleaseCodes(std::set<std::string>& held)
{
    if (m_pStore != nullptr)
        for (const std::string& code : held)
            Let(code);
    held.clear();
}

DWORD CStockkeyPoolMgr::AddQuoteListWithData(LPCTSTR pszCodes, BOOL, BOOL, BOOL)
{
    Init("");
    DWORD handle = m_nNextList++;
    AddCodes(pszCodes != nullptr ? pszCodes : "", m_lists[handle]);
    return handle;
}

BOOL CStockkeyPoolMgr::UpdateQuoteListWithData(DWORD hList, LPCTSTR pszCodes, BOOL, BOOL)
{
    auto found = m_lists.find(hList);
    if (found == m_lists.end())
        return FALSE;
    // Hold the new codes before dropping the old, so shared keys keep their quotes.
    std::set<std::string> next;
    AddCodes(pszCodes != nullptr ? pszCodes : "", next);
    ReleaseCodes(found->second);
    found->second = std::move(next);
    return TRUE;
}

BOOL CStockkeyPoolMgr::RemoveQuoteListWithData(DWORD hList)
{
    auto found = m_lists.find(hList);
    if (found == m_lists.end())
        return FALSE;
    ReleaseCodes(found->second);
    m_lists.erase(found);
    return TRUE;
}

BOOL CStockkeyPoolMgr::UpdateStocksData(int nMode, LPCTSTR pszCodes)
{
    if (pszCodes == nullptr || *pszCodes == '\0')
        return FALSE;
    return muStockRequestData(pszCodes, nMode);
}

BOOL CStockkeyPoolMgr::Holds(std::string_view code) const
{
    return m_held.find(code) != m_held.end();
}

int CStockkeyPoolMgr::DoZNSDataNotify(int nKind, const void* pRecord)
{
    if (m_pStore == nullptr)
        return 0;
    if (nKind >= ZNS_SymbolDayStart && nKind <= ZNS_SymbolTickListChange) {
        // Another pool of the name may hold the code; this one answers for its own codes only.
        std::string_view code;
        if (!CStockkeyStore::RecordCode(nKind, pRecord, code))
            return 0;
        // A pool holding a continuous name gets records that carry the contract's code, so either
        // name lets the record through.
        const std::string_view alias = m_pStore->AliasOf(code);
        if (!Holds(code) && (alias.empty() || !Holds(alias)))
            return 0;
    }
    return m_pStore->Apply(nKind, pRecord);
}
