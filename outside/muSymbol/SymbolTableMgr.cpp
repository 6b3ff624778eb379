/*
 * Holds the symbols in a vector with an index from whole code to position, fills both from the
 * stock catalogue and answers look-ups by code, bare code or name. Public methods that read or
 * change the table take the shared or exclusive lock; private helpers such as Find, Put, Load and
 * Rebuild expect it to be held, because the mutex is not recursive. A rebuild can be put off:
 * RebuildLater raises a flag, and ReadLock or WriteLock builds the table before locking it. The
 * entitled exchanges come from the ids given or, without them, from the table itself.
 */
#include "outside/muSymbol/SymbolTableMgr.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muStock/StockAttr.h"
#include "outside/muStock/StockCatalog.h"
#include "outside/muSymbol/MUSymbolListMgr.h"

#include <cstring>
#include <string_view>

namespace {

// Reads at most 19 characters and drops trailing blanks. The index keys are made here, so any code
// compared with them must have the same form.
CString CodeOf(const SymbolInfo& info)
{
    CString code(info.m_szCode, static_cast<int>(strnlen(info.m_szCode, 19)));
    code.TrimRight();
    return code;
}

CString NameOf(const SymbolInfo& info)
{
    CString name(info.m_szName, static_cast<int>(strnlen(info.m_szName, 48)));
    name.TrimRight();
    return name;
}

// Blank parts are dropped and the rest trimmed: "1, ,2," gives "1" and "2". A null text gives no
// parts.
std::vector<CString> Split(LPCTSTR text)
{
    std::vector<CString> parts;
    CString all = text != nullptr ? text : "";
    int start = 0;
    while (start <= all.GetLength()) {
        int end = all.Find(',', start);
        CString part = end < 0 ? all.Mid(start) : all.Mid(start, end - start);
        part.Trim();
        if (!part.IsEmpty())
            parts.push_back(part);
        if (end < 0)
            break;
        start = end + 1;
    }
    return parts;
}

// The exchange given as a name ("TWSE"), a suffix ("TW") or an id ("1"); 0 for none.
int ExchOf(const CString& text)
{
    if (text.IsEmpty())
        return 0;
    int id = CStockCatalog::GetExchID(text);
    if (id != 0)
        return id;
    // The leading digits equal the text only when it is all digits, so "12" is read as an id while
    // "12a" falls through to -1. Find keeps the two failures apart: 0 lets a bare code match on
    // any exchange, -1 ends that search.
    if (text.SpanIncluding("0123456789") == text)
        return atoi(text);
    return -1;
}

} // namespace

CSymbolTableMgr::CSymbolTableMgr(CMUSymbolListMgr* pLists) : m_pLists(pLists)
{
    m_defaultExch = {ZN_EXCH_TWSE, ZN_EXCH_TPEX};
}

int CSymbolTableMgr::GetCount() const
{
    auto lock = ReadLock();
    return static_cast<int>(m_symbols.size());
}

// Adds or replaces entries and removes none. A negative exchange and a null code set each mean no
// filter; an empty set, by contrast, lets nothing through.
BOOL CSymbolTableMgr::Load(int nExchID, const std::set<std::string>* pCodes)
{
    CStockCatalog& catalog = CStockCatalog::Instance();
    if (!catalog.Load())
        return FALSE;
    for (int i = 0; i < catalog.GetCount(); i++) {
        const CStockCatalog::CEntry& entry = catalog.GetAt(i);
        if (nExchID >= 0 && entry.m_attr.m_info.m_nExchID != nExchID)
            continue;
        if (pCodes != nullptr && pCodes->count(CodeOf(entry.m_attr.m_info).GetString()) == 0)
            continue;
        CStockAttr attr;
        attr.SetAttr(entry.m_attr);
        CSymbol symbol;
        memcpy(&symbol.m_info, &entry.m_attr.m_info, sizeof(SymbolInfo));
        symbol.m_nType = attr.GetSymbolType();
        symbol.m_nSubType = attr.GetSubType();
        symbol.m_nLotSize = attr.GetLotSize();
        symbol.m_nDecimals = attr.GetDecimals();
        symbol.m_nSpreadID = attr.GetSpreadID();
        symbol.m_strBoard = entry.m_attr.m_info.m_nExchID == ZN_EXCH_TPEX ? "O" : "T";
        Put(symbol);
    }
    return TRUE;
}

// Replacing in place keeps the symbol's position, so the index stays right and the table order
// does not change.
void CSymbolTableMgr::Put(const CSymbol& symbol)
{
    std::string code = CodeOf(symbol.m_info).GetString();
    auto found = m_byCode.find(code);
    if (found != m_byCode.end()) {
        m_symbols[found->second] = symbol;
        return;
    }
    // The size before the push is the position the new symbol will get, so the index entry has to
    // come first.
    m_byCode.emplace(code, m_symbols.size());
    m_symbols.push_back(symbol);
}

void CSymbolTableMgr::Remove(const std::string& code)
{
    auto found = m_byCode.find(code);
    if (found == m_byCode.end())
        return;
    m_symbols.erase(m_symbols.begin() + static_cast<std::ptrdiff_t>(found->second));
    // Erasing shifts every later symbol down by one: with position 2 of 5 gone, 3 and 4 become 2
    // and 3. The index is therefore built again from the vector.
    m_byCode.clear();
    for (size_t i = 0; i < m_symbols.size(); i++)
        m_byCode.emplace(CodeOf(m_symbols[i].m_info).GetString(), i);
}

BOOL CSymbolTableMgr::RebuildSymbolTable(LPCTSTR, int nExchID)
{
    auto lock = WriteLock();
    return Rebuild(nExchID);
}

// Takes no lock, so the caller does not wait for look-ups under way or for the build.
void CSymbolTableMgr::RebuildLater()
{
    m_bPending.store(true, std::memory_order_release);
}

// Must be called without the table's lock held, as it takes the lock exclusively itself. TRUE also
// means that nothing was pending.
BOOL CSymbolTableMgr::BuildPending()
{
    if (!m_bPending.load(std::memory_order_acquire))
        return TRUE;
    std::unique_lock<std::shared_mutex> lock(m_lock);
    // Another thread may have built the table while this one waited for the lock, so the flag is
    // tested again.
    if (!m_bPending.load(std::memory_order_relaxed))
        return TRUE;
    // Cleared before the build, so that a RebuildLater arriving during it stays pending. Threads
    // that now see the flag down still wait at the lock until the table is whole.
    m_bPending.store(false, std::memory_order_release);
    const BOOL bBuilt = Rebuild(-1);
    // Comes after the rebuild because, without given ids, the entitlements are read from the new
    // table.
    InitAuthorized();
    return bBuilt;
}

std::shared_lock<std::shared_mutex> CSymbolTableMgr::ReadLock() const
{
    // A look-up from a const member still finds the table whole.
    if (m_bPending.load(std::memory_order_acquire))
        const_cast<CSymbolTableMgr*>(this)->BuildPending();
    return std::shared_lock<std::shared_mutex>(m_lock);
}

std::unique_lock<std::shared_mutex> CSymbolTableMgr::WriteLock()
{
    // Has to run before the lock is taken, since it locks the same mutex.
    BuildPending();
    return std::unique_lock<std::shared_mutex>(m_lock);
}

BOOL CSymbolTableMgr::Rebuild(int nExchID)
{
    // Refreshing first means that a failed refresh leaves the old symbols in place.
    if (!CStockCatalog::Instance().Refresh())
        return FALSE;
    // The codes are gathered first because Remove erases from the vector this loop walks.
    std::vector<std::string> stale;
    for (const CSymbol& symbol : m_symbols)
        if (nExchID < 0 || symbol.m_info.m_nExchID == nExchID)
            stale.push_back(CodeOf(symbol.m_info).GetString());
    for (const std::string& code : stale)
        Remove(code);
    return Load(nExchID, nullptr);
}

// Copies the named symbols from the catalogue as it stands, without refreshing it. Codes it does
// not list are passed over and the result is still TRUE; an empty list of codes loads nothing.
BOOL CSymbolTableMgr::UpdateSymbols(int nExchID, LPCTSTR pszCodes, int)
{
    auto lock = WriteLock();
    std::set<std::string> codes;
    for (const CString& code : Split(pszCodes))
        codes.insert(code.GetString());
    return Load(nExchID, &codes);
}

BOOL CSymbolTableMgr::AddSymbols(int nExchID, LPCTSTR pszCodes, int nCount)
{
    // Put inserts or replaces as needed, so adding and updating are the same operation.
    return UpdateSymbols(nExchID, pszCodes, nCount);
}

// Goes by the whole code alone, in its exact case, and ignores the exchange. Codes not in the
// table are skipped.
BOOL CSymbolTableMgr::RemoveSymbols(int, LPCTSTR pszCodes, int)
{
    auto lock = WriteLock();
    for (const CString& code : Split(pszCodes))
        Remove(code.GetString());
    return TRUE;
}

// The pointer leads into the vector, so it holds only while the caller keeps the lock. Callers
// copy what they need before releasing it.
const CSymbolTableMgr::CSymbol* CSymbolTableMgr::Find(const CString& symbol, const CString& extra) const
{
    CString code = symbol;
    code.Trim();
    if (code.IsEmpty())
        return nullptr;
    int exch = ExchOf(extra);
    auto exact = m_byCode.find(code.GetString());
    if (exact != m_byCode.end()) {
        const CSymbol& found = m_symbols[exact->second];
        // An exact code on another exchange than the one asked for ends the search; it does not
        // fall back to the bare code.
        return exch <= 0 || found.m_info.m_nExchID == exch ? &found : nullptr;
    }
    // A code with a dot is already whole, so only the exact match above could find it.
    if (code.Find('.') >= 0 || exch < 0)
        return nullptr;
    // A bare code: the given exchange's, else the default exchanges' first, else any.
    const CSymbol* other = nullptr;
    // Each suffix is cut off for the comparison, so "2330" meets "2330.TW", here without regard to
    // case. Among several default exchanges the table order decides, not the order of the default
    // list. With an exchange given, "other" stays null and no other exchange's symbol is returned.
    for (const CSymbol& candidate : m_symbols) {
        CString bare = CodeOf(candidate.m_info);
        int dot = bare.ReverseFind('.');
        if (dot >= 0)
            bare = bare.Left(dot);
        if (bare.CompareNoCase(code) != 0)
            continue;
        if (exch > 0) {
            if (candidate.m_info.m_nExchID == exch)
                return &candidate;
        } else if (IsDefault(candidate.m_info.m_nExchID)) {
            return &candidate;
        } else if (other == nullptr) {
            other = &candidate;
        }
    }
    return other;
}

// The value is left untouched when the symbol or the kind is unknown.
BOOL CSymbolTableMgr::LookUpSymbolGetString(int nKind, CString strSymbol, CString strExtra, CString& strValue) const
{
    auto lock = ReadLock();
    const CSymbol* symbol = Find(strSymbol, strExtra);
    if (symbol == nullptr)
        return FALSE;
    switch (nKind) {
    case MU_LOOKUP_SYMBOLID:
        strValue = CodeOf(symbol->m_info);
        return TRUE;
    case MU_LOOKUP_NAME:
        strValue = NameOf(symbol->m_info);
        return TRUE;
    case MU_LOOKUP_BOARD:
        strValue = symbol->m_strBoard;
        return TRUE;
    case MU_LOOKUP_EXCH:
        strValue = CStockCatalog::GetExchName(symbol->m_info.m_nExchID);
        return TRUE;
    case MU_LOOKUP_TRADEUNIT:
        strValue.Format("%d", symbol->m_nLotSize);
        return TRUE;
    default:
        return FALSE;
    }
}

void CSymbolTableMgr::LookUpNames(const CStringArray& symbols, std::vector<CString>& names) const
{
    names.assign(static_cast<size_t>(symbols.GetSize()), CString());
    auto lock = ReadLock();
    for (INT_PTR i = 0; i < symbols.GetSize(); ++i) {
        // Goes straight to the index and not through Find, so a bare "2330" gets an empty name
        // here.
        auto found = m_byCode.find(std::string_view(symbols[i].GetString(), static_cast<size_t>(symbols[i].GetLength())));
        if (found != m_byCode.end())
            names[static_cast<size_t>(i)] = NameOf(m_symbols[found->second].m_info);
    }
}

BOOL CSymbolTableMgr::LookUpSymbolGetValue(int nKind, CString strSymbol, CString strExtra, long& lValue) const
{
    // Passed on before locking, because LookUpDayLimit takes the lock itself and a thread must not
    // take it twice.
    if (nKind == MU_LOOKUP_LIMITDATE || nKind == MU_LOOKUP_LIMITUP || nKind == MU_LOOKUP_LIMITDOWN)
        return LookUpDayLimit(nKind, strSymbol, strExtra, lValue);
    auto lock = ReadLock();
    const CSymbol* symbol = Find(strSymbol, strExtra);
    if (symbol == nullptr)
        return FALSE;
    switch (nKind) {
    case MU_LOOKUP_SYMBOLTYPE:
        lValue = symbol->m_nType;
        return TRUE;
    case MU_LOOKUP_SUBTYPE:
        lValue = symbol->m_nSubType;
        return TRUE;
    case MU_LOOKUP_EXCH:
        lValue = symbol->m_info.m_nExchID;
        return TRUE;
    case MU_LOOKUP_LISTGROUP:
        // The list manager is called with the shared lock held, so it must not come back into a
        // locking method of this table on the same thread.
        lValue = m_pLists != nullptr ? m_pLists->GetUserListGroup(CodeOf(symbol->m_info)) : 0;
        return TRUE;
    case MU_LOOKUP_TRADEUNIT:
        lValue = symbol->m_nLotSize;
        return TRUE;
    case MU_LOOKUP_PRICESCALE:
        lValue = symbol->m_nDecimals;
        return TRUE;
    case MU_LOOKUP_SPREADID:
        lValue = symbol->m_nSpreadID;
        return TRUE;
    default:
        return FALSE;
    }
}

// Hands out a copy of the code and releases the lock on return, so callers can go on to slower
// sources without holding the table.
BOOL CSymbolTableMgr::FindCode(const CString& strSymbol, const CString& strExtra, CString& strCode) const
{
    auto lock = ReadLock();
    const CSymbol* symbol = Find(strSymbol, strExtra);
    if (symbol == nullptr)
        return FALSE;
    strCode = CodeOf(symbol->m_info);
    return TRUE;
}

// The quote server's day: its date and the limits of its base attributes.
BOOL CSymbolTableMgr::LookUpDayLimit(int nKind, const CString& strSymbol, const CString& strExtra, long& lValue) const
{
    CString code;
    if (!FindCode(strSymbol, strExtra, code))
        return FALSE;
    char* pRecords = nullptr;
    int nCount = 0;
    if (!ZNGetBaseAttrs(code, &pRecords, &nCount, FALSE) || pRecords == nullptr || nCount < 1) {
        ZNFreeBuffer(pRecords);
        return FALSE;
    }
    ZNBaseAttr attr;
    // The record is copied out so that the server's buffer can be released before the values are
    // read.
    memcpy(&attr, pRecords, sizeof(attr));
    ZNFreeBuffer(pRecords);
    if (nKind == MU_LOOKUP_LIMITDATE)
        lValue = ZNGetServerDate();
    else
        lValue = nKind == MU_LOOKUP_LIMITUP ? attr.m_nLimitUp : attr.m_nLimitDown;
    return TRUE;
}

BOOL CSymbolTableMgr::LookUpSymbolGetExAttr(int nKind, CString strSymbol, CString strExtra, long& lValue) const
{
    CString code;
    if (nKind != MU_EXATTR_AVGVOLUME || !FindCode(strSymbol, strExtra, code))
        return FALSE;
    const CStockCatalog::CEntry* pEntry = CStockCatalog::Instance().Find(code);
    // A volume of zero or less counts as not known and gives FALSE.
    if (pEntry == nullptr || pEntry->m_nDailyVolume <= 0)
        return FALSE;
    lValue = static_cast<long>(pEntry->m_nDailyVolume);
    return TRUE;
}

BOOL CSymbolTableMgr::LookUpSymbolGetInt(int nKind, CString strSymbol, CString strExtra, int& nValue) const
{
    long value = 0;
    if (!LookUpSymbolGetValue(nKind, strSymbol, strExtra, value))
        return FALSE;
    nValue = static_cast<int>(value);
    return TRUE;
}

// Compares the trimmed name exactly, case included, and the first match in table order wins. The
// test for an empty name keeps it from matching a symbol whose own name is blank.
BOOL CSymbolTableMgr::LookUpNameGetSymbolID(CString strName, CString& strID) const
{
    auto lock = ReadLock();
    strName.Trim();
    for (const CSymbol& symbol : m_symbols)
        if (!strName.IsEmpty() && NameOf(symbol.m_info) == strName) {
            strID = CodeOf(symbol.m_info);
            return TRUE;
        }
    return FALSE;
}

BOOL CSymbolTableMgr::GetSymbolInfo(LPCTSTR pszSymbol, SymbolInfo* pInfo) const
{
    auto lock = ReadLock();
    const CSymbol* symbol = Find(pszSymbol != nullptr ? pszSymbol : "", "");
    if (symbol == nullptr)
        return FALSE;
    // A null pInfo makes this a plain test of whether the symbol exists.
    if (pInfo != nullptr)
        *pInfo = symbol->m_info;
    return TRUE;
}

void CSymbolTableMgr::GetAllSymbols(std::vector<SymbolInfo>& infos) const
{
    auto lock = ReadLock();
    infos.clear();
    for (const CSymbol& symbol : m_symbols)
        infos.push_back(symbol.m_info);
}

std::pair<CString, int> CSymbolTableMgr::GetSymbolAndExchID(const CString& strSymbol) const
{
    auto lock = ReadLock();
    CString code = strSymbol;
    code.Trim();
    int dot = code.ReverseFind('.');
    // Cuts at the last dot: "2330.TW" gives "2330", and a text that starts with its only dot gives
    // an empty code. The id comes from Find, so a bare code gets one too.
    CString bare = dot > 0 ? code.Left(dot) : (dot == 0 ? CString() : code);
    const CSymbol* symbol = Find(code, "");
    return {bare, symbol != nullptr ? symbol->m_info.m_nExchID : 0};
}

// "2330.TW" becomes "2330" while its exchange is a default one; a symbol that is unknown or listed
// elsewhere comes back as passed in. The two calls lock one after the other, so this method must
// not hold the lock itself.
CString CSymbolTableMgr::HandleDefaultExchangeSymbol(CString strSymbol) const
{
    std::pair<CString, int> split = GetSymbolAndExchID(strSymbol);
    return split.second != 0 && IsDefaultExchange(split.second) ? split.first : strSymbol;
}

void CSymbolTableMgr::SetDefaultExchanges(const CStringArray& names)
{
    // Locks directly, without building a pending table, because the default exchanges do not
    // depend on the symbols.
    std::unique_lock<std::shared_mutex> lock(m_lock);
    m_defaultExch.clear();
    for (INT_PTR i = 0; i < names.GetSize(); i++) {
        int id = ExchOf(names[i]);
        // Blank and unknown names give 0 or -1 and are dropped, so the list can end up empty.
        if (id > 0)
            m_defaultExch.push_back(id);
    }
}

BOOL CSymbolTableMgr::IsDefaultExchange(int nExchID) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return IsDefault(nExchID);
}

// The form for callers that already hold the lock, such as Find; IsDefaultExchange would lock a
// second time.
BOOL CSymbolTableMgr::IsDefault(int nExchID) const
{
    for (int id : m_defaultExch)
        if (id == nExchID)
            return TRUE;
    return FALSE;
}

BOOL CSymbolTableMgr::MapExchIDsToExchName(LPCTSTR pszIDs, CString& strNames) const
{
    strNames.Empty();
    for (const CString& id : Split(pszIDs)) {
        CString name = CStockCatalog::GetExchName(atoi(id));
        // Ids without a name are skipped before the comma is added, so no empty places appear in
        // the result.
        if (name.IsEmpty())
            continue;
        if (!strNames.IsEmpty())
            strNames += ",";
        strNames += name;
    }
    return !strNames.IsEmpty();
}

void CSymbolTableMgr::SetAuthorizedExchIDs(LPCTSTR pszIDs)
{
    auto lock = WriteLock();
    m_strAuthIDs = pszIDs != nullptr ? pszIDs : "";
    // A null or empty text also counts as given: it entitles the user to no exchange, whereas
    // never calling this entitles them to all those listed.
    m_bAuthGiven = TRUE;
    InitAuthorized();
}

BOOL CSymbolTableMgr::InitAuthorizedExch()
{
    auto lock = WriteLock();
    InitAuthorized();
    return TRUE;
}

// Needs the exclusive lock held by the caller. The given ids are kept as text, so a later pending
// build arrives at the same set.
void CSymbolTableMgr::InitAuthorized()
{
    m_authorized.clear();
    if (m_bAuthGiven) {
        for (const CString& id : Split(m_strAuthIDs))
            if (atoi(id) > 0)
                m_authorized.insert(atoi(id));
        return;
    }
    // The simulated market entitles every user to every exchange it lists.
    for (const CSymbol& symbol : m_symbols)
        m_authorized.insert(symbol.m_info.m_nExchID);
}

BOOL CSymbolTableMgr::IsAuthorizedExch(LPCTSTR pszExchName) const
{
    auto lock = ReadLock();
    int id = ExchOf(pszExchName != nullptr ? pszExchName : "");
    return id > 0 && m_authorized.count(id) != 0;
}

CString CSymbolTableMgr::FindExchID(int nExchID) const
{
    auto lock = ReadLock();
    for (const CSymbol& symbol : m_symbols) {
        if (symbol.m_info.m_nExchID != nExchID)
            continue;
        const CString code = CodeOf(symbol.m_info);
        const int dot = code.ReverseFind('.');
        // Symbols without a suffix are passed over until one of this exchange has it: "2330.TW"
        // gives "TW".
        if (dot > 0)
            return code.Mid(dot + 1);
    }
    return CString();
}
