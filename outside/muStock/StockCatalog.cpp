/*
 * Builds the process-wide directory of symbols that later lookups answer from. Load reads the
 * universe, works out the listing date, lets a CSimMarket list the contracts of that date and
 * passes its instruments to Add, which turns them into entries and indexes them by code. Refresh
 * compares the stored date with Today and, when it has moved, empties the catalog and loads it
 * anew. The loading, freeing and lookup methods share one recursive lock, because Refresh calls
 * Free and Load, and GetIndexName calls GetIndustryName, while already holding it.
 */
#include "outside/muStock/StockCatalog.h"

#include "outside/ZNProxy/ZNExchanges.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNRecord.h"
#include "outside/ZNProxy/ZNServerClock.h"
#include "outside/simmarket/SimMarket.h"

#include <cstring>

namespace {

struct CExchName {
    int m_nID;
    LPCTSTR m_pszName;
};

const CExchName g_exchNames[] = {
    {ZN_EXCH_TWSE, "TWSE"}, {ZN_EXCH_TPEX, "TPEx"}, {ZN_EXCH_TAIFEX, "TAIFEX"}, {ZN_EXCH_HKEX, "HKEX"},
    {ZN_EXCH_SSE, "SSE"}, {ZN_EXCH_SZSE, "SZSE"}, {ZN_EXCH_FX, "TPFX"},
};

// Zero-fills the target first, so the text ends in a zero and no old bytes stay behind it. The
// size must be at least 1 and the text not null.
void CopyText(char* target, size_t size, LPCTSTR text)
{
    memset(target, 0, size);
    // Whole UTF-8 characters only.
    size_t length = strlen(text);
    // The cut steps back while it would fall on a continuation byte (10xxxxxx). With a size of 8
    // and three characters of 3 bytes, length starts at 7, inside the third character, and drops
    // to 6, so two whole characters are copied.
    if (length > size - 1) {
        length = size - 1;
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            length--;
    }
    memcpy(target, text, length);
}

} // namespace

CStockCatalog& CStockCatalog::Instance()
{
    static CStockCatalog catalog;
    return catalog;
}

CString CStockCatalog::GetExchName(int exchID)
{
    for (const CExchName& exch : g_exchNames)
        if (exch.m_nID == exchID)
            return exch.m_pszName;
    return CString();
}

// Ignores case; a name outside the table gives 0, which Add then stores as the exchange ID.
int CStockCatalog::GetExchID(LPCTSTR exchName)
{
    for (const CExchName& exch : g_exchNames)
        if (CString(exch.m_pszName).CompareNoCase(exchName) == 0)
            return exch.m_nID;
    return 0;
}

BOOL CStockCatalog::Load()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (m_bLoaded)
        return TRUE;
    CSimUniverse universe;
    // Counts attempts, so a read that fails is included.
    ++m_nReads;
    if (!universe.LoadDefault() || universe.m_instruments.empty())
        return FALSE;
    // Has to precede Today(), which plans the date from these hours while the server has no date
    // yet.
    m_marketSessions = universe.MarketHours();
    m_nDate = Today();
    // Listing depends on the date only; the seed shapes prices, which are not kept here.
    CSimMarket market(universe, 1, m_nDate);
    m_entries.reserve(static_cast<size_t>(market.GetCount()));
    m_byCode.reserve(static_cast<size_t>(market.GetCount()));
    for (int i = 0; i < market.GetCount(); i++)
        Add(market, market.GetInstrument(i));
    for (const CSimSectorRow& row : universe.m_sectors)
        m_industryNames.emplace(std::string(row.m_strCode), row.m_strName);
    // Set last, so a load that returned early is tried again by the next call.
    m_bLoaded = TRUE;
    return TRUE;
}

BOOL CStockCatalog::Refresh()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (m_bLoaded && m_nDate == Today())
        return TRUE;
    // Clearing the entries invalidates the pointers Find and GetAt gave out, so callers must look
    // their symbols up again after a refresh. If the load then fails, the catalog stays empty.
    Free();
    return Load();
}

LONG CStockCatalog::Today() const
{
    const int serverDate = ZNGetServerDate();
    // A listing made before the server runs is for the day its clock will take.
    return serverDate > 0 ? serverDate : CZNServerClock::PlannedDate(m_marketSessions);
}

void CStockCatalog::Free()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_entries.clear();
    m_byCode.clear();
    m_industryNames.clear();
    m_bLoaded = FALSE;
    m_nDate = 0;
}

void CStockCatalog::Add(const CSimMarket& market, const CSimInstrument& instrument)
{
    CEntry entry;
    BaseAttr& attr = entry.m_attr;
    // Fields not set below, and texts that are skipped such as a missing underlying, read as zero.
    memset(&attr, 0, sizeof(attr));
    CopyText(attr.m_info.m_szCode, sizeof(attr.m_info.m_szCode), instrument.m_strCode);
    CopyText(attr.m_info.m_szCode2, sizeof(attr.m_info.m_szCode2), instrument.m_strProduct);
    CopyText(attr.m_info.m_szName, sizeof(attr.m_info.m_szName), instrument.m_strName);
    int kind = instrument.m_nKind;
    // Futures and options get the ID of TAIFEX whatever exchange the instrument names;
    // m_szExchange below still keeps the instrument's own.
    CString exchange = kind == SIM_KIND_FUTURE || kind == SIM_KIND_OPTION ? CString("TAIFEX") : instrument.m_strExchange;
    attr.m_info.m_nExchID = static_cast<short>(GetExchID(exchange));
    attr.m_info.m_nType = static_cast<short>(ZNSymbolTypeOf(instrument));
    attr.m_nSymbolType = ZNSymbolTypeOf(instrument);
    attr.m_nSubType = ZNSubTypeOf(instrument);
    attr.m_nDecimals = instrument.m_nDecimals;
    attr.m_nLotSize = instrument.m_nLotSize > 0 ? instrument.m_nLotSize : 1;
    // The catalog keeps no prices, so reference and limits are marked as having no value rather
    // than left at 0, which could pass for a price.
    attr.m_nRef = ZN_NOVALUE;
    attr.m_nLimitUp = ZN_NOVALUE;
    attr.m_nLimitDown = ZN_NOVALUE;
    attr.m_nMultiplier = instrument.m_nMultiplier;
    attr.m_nStrike = static_cast<int>(instrument.m_nStrike);
    // 1 is a call, 2 a put and 0 anything that is not an option.
    attr.m_nCallPut = kind == SIM_KIND_OPTION ? (instrument.m_bCall ? 1 : 2) : 0;
    attr.m_nExpiry = instrument.m_nExpiry;
    CopyText(attr.m_szExchange, sizeof(attr.m_szExchange), instrument.m_strExchange);
    CopyText(attr.m_szCurrency, sizeof(attr.m_szCurrency), ZNExchangeCurrency(instrument.m_strExchange));
    if (instrument.m_nUnderlying >= 0)
        CopyText(attr.m_szUnderlying, sizeof(attr.m_szUnderlying), market.GetInstrument(instrument.m_nUnderlying).m_strCode);
    entry.m_bands = instrument.m_ticks;
    entry.m_nLimitPercent = instrument.m_nLimitPercent;
    entry.m_nVolumeShares = instrument.SharesPerVolumeUnit();
    entry.m_nDailyVolume = instrument.m_nDailyVolume;
    entry.m_nEarnings = instrument.m_nEarnings;
    entry.m_sessions = instrument.m_sessions;
    entry.m_nState = instrument.m_nState;
    entry.m_nStateUntil = instrument.m_nStateUntil;
    entry.m_tags = instrument.m_tags;
    if (!instrument.m_strProduct.IsEmpty())
        entry.m_tags.push_back(instrument.m_strProduct);

    // The size before the push is the index the entry is about to get, so this must come before
    // push_back. For a repeated code emplace keeps the first index, and the later entry is reached
    // through GetAt but not through Find.
    m_byCode.emplace(std::string(instrument.m_strCode), static_cast<int>(m_entries.size()));
    m_entries.push_back(std::move(entry));
}

// The pointer leads into m_entries and outlives the lock taken here; it holds until the catalog is
// freed or refreshed.
const CStockCatalog::CEntry* CStockCatalog::Find(LPCTSTR code) const
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (code == nullptr)
        return nullptr;
    auto found = m_byCode.find(code);
    return found == m_byCode.end() ? nullptr : &m_entries[static_cast<size_t>(found->second)];
}

CString CStockCatalog::GetIndexName(LPCTSTR tag, int exchID) const
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (tag == nullptr || *tag == '\0')
        return CString();
    const size_t length = strlen(tag);
    for (const CEntry& entry : m_entries) {
        const auto& info = entry.m_attr.m_info;
        // The character after the tag must be the dot, so the tag "ABC" finds "ABC.TW" but not
        // "ABCD.TW". Reading it is within bounds, since an equal prefix proves the code has at
        // least that many characters.
        if ((exchID >= 0 && info.m_nExchID != exchID) || strncmp(info.m_szCode, tag, length) != 0
            || info.m_szCode[length] != '.')
            continue;
        const CString strIndustry = GetIndustryName(info.m_szCode);
        if (!strIndustry.IsEmpty())
            return strIndustry;
        return CString(info.m_szName, static_cast<int>(strnlen(info.m_szName, sizeof(info.m_szName))));
    }
    return CString();
}

CString CStockCatalog::GetIndustryName(LPCTSTR code) const
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (code == nullptr)
        return CString();
    auto found = m_industryNames.find(code);
    return found == m_industryNames.end() ? CString() : found->second;
}
