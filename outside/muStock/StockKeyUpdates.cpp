/*
 * Keeps a key current from the quote server's records and asks the server for what the key lacks.
 * OnZNSDataNotify checks that a record is for this code, clears the update flags, drops what a new
 * day or changed trades make stale, applies the values and then fetches lists and trades.
 * LoadSnapshot reads quote, trades and held lists again when a record cannot name every change.
 * UpdateTick marks a list as subscribed and sends a request only if the records do not already
 * keep it; the subscription bits, m_lists and m_bTradesHeld decide that.
 */
#include "outside/muStock/StockKey.h"

#include "outside/muStock/StockCatalog.h"
#include "outside/muStock/StockDataStore.h"
#include "outside/muStock/StockKeyBrokers.h"
#include "outside/muStock/StockKeyInfoLists.h"
#include "outside/muStock/StockKeyMoneyFlow.h"
#include "outside/muStock/StockKeyPrivate.h"
#include "outside/muStock/StockKeyProducts.h"
#include "outside/muStock/StockKeyRecord.h"
#include "outside/muStock/StockKeyTickStats.h"
#include "outside/muStock/muStock.h"
#include "outside/muStock/muStockTickTables.h"
#include "outside/ZNProxy/ZNFieldPages.h"
#include "outside/ZNProxy/ZNFixPages.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/simmarket/SimCalendar.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

namespace {

// Nothing but trailing blanks up to the end of a code field.
BOOL IsCodeEnd(const char* pszRest, int nLength)
{
    // A length of 0 counts as an end, so codes that fill all 19 bytes can still match.
    for (int i = 0; i < nLength && pszRest[i] != '\0'; ++i) {
        if (pszRest[i] != ' ')
            return FALSE;
    }
    return TRUE;
}

} // namespace

// Without a reference price nothing is derived; without a last price only the change and its
// percentage are left out.
void CStockKey::Derive()
{
    int ref = GetField(MU_FIELD_REF);
    if (ref == MU_NOVALUE)
        return;
    // A limit that is already set wins; the worked-out one only fills a gap.
    if (GetField(MU_FIELD_LIMITUP) == MU_NOVALUE)
        SetField(MU_FIELD_LIMITUP, GetLimitUp(ref));
    if (GetField(MU_FIELD_LIMITDOWN) == MU_NOVALUE)
        SetField(MU_FIELD_LIMITDOWN, GetLimitDown(ref));
    const int bid2 = GetField(MU_FIELD_BID1 + 1);
    const int ask2 = GetField(MU_FIELD_ASK1 + 1);
    const int bidVol2 = GetField(MU_FIELD_BIDVOL1 + 1);
    const int askVol2 = GetField(MU_FIELD_ASKVOL1 + 1);
    SetField(MU_FIELD_DERIVEDBID, bid2);
    // Half of the second level's volume, rounded down: 7 gives 3. The marker is tested first, as
    // half of it would look like a volume.
    SetField(MU_FIELD_DERIVEDBIDVOL, bidVol2 == MU_NOVALUE ? MU_NOVALUE : bidVol2 / 2);
    SetField(MU_FIELD_DERIVEDASK, ask2);
    SetField(MU_FIELD_DERIVEDASKVOL, askVol2 == MU_NOVALUE ? MU_NOVALUE : askVol2 / 2);
    int last = GetField(MU_FIELD_LAST);
    if (last == MU_NOVALUE)
        return;
    SetField(MU_FIELD_CHANGE, last - ref);
    // A last price of 98 on a reference of 100 gives -200, or -2.00 percent; the product is 64-bit
    // so that it cannot overflow.
    if (ref != 0)
        SetField(MU_FIELD_CHANGEPCT, static_cast<int>(static_cast<long long>(last - ref) * 10000 / ref));
}

BOOL CStockKey::SetQuoteData(void* pData, const QuoteAttr* pAttr, int nLength, BOOL bMerge)
{
    // Takes over pData and frees it with delete[] on every return, the refusals too. The buffer
    // must come from new BYTE[], and the caller must not touch it afterwards.
    std::unique_ptr<BYTE[]> data(static_cast<BYTE*>(pData));
    if (data == nullptr || nLength < ZN_QUOTEDATA_SIZE)
        return FALSE;
    // Has to come before the date and the values, which a later reset would wipe.
    if (!bMerge)
        Reset();
    if (pAttr != nullptr && pAttr->m_nDate != 0)
        SetDate(pAttr->m_nDate);
    int values[ZNF_COUNT];
    memcpy(values, data.get(), sizeof(values));
    DWORD mask = 0;
    // The buffer brings no mask, so one is built from the values present; when merging, a missing
    // value is thus not announced as a new one.
    for (int value = 0; value < ZNF_COUNT; value++)
        if (values[value] != ZN_NOVALUE)
            mask |= ZNFieldBit(value);
    ApplyValues(values, mask);
    return TRUE;
}

BOOL CStockKey::GetQuoteData(void* pBuffer, int nLength) const
{
    if (pBuffer == nullptr || nLength < ZN_QUOTEDATA_SIZE)
        return FALSE;
    int values[ZNF_COUNT];
    for (int value = 0; value < ZNF_COUNT; value++) {
        int field = FieldOf(value);
        int raw = field == 0 ? ZN_NOVALUE : GetField(field);
        // Undoes the conversion of incoming values: prices lose the key's factor, and seconds
        // become HHMMSS again, 32590 giving 90000 + 300 + 10 = 90310.
        if (raw != MU_NOVALUE && IsServerPrice(value))
            raw /= m_nFactor;
        else if (raw != MU_NOVALUE && value == ZNF_TIME)
            raw = raw / 3600 * 10000 + raw / 60 % 60 * 100 + raw % 60;
        values[value] = raw;
    }
    // Written after the loop, so the count of trades held replaces whatever the loop put there.
    values[ZNF_TICKCOUNT] = static_cast<int>(m_ticks.size());
    values[ZNF_DECIMALS] = GetDecimals();
    memcpy(pBuffer, values, sizeof(values));
    return TRUE;
}

BOOL CStockKey::IsMyRecord(const void* pRecord) const
{
    if (pRecord == nullptr || !HasAttr())
        return FALSE;
    // Codes are read as at most 19 bytes with trailing blanks cut; most
    // records are another code's, told apart at the first differing byte.
    const char* code = static_cast<const ZNSymbolNotify*>(pRecord)->m_szCode;
    const char* id = m_attr.m_info.m_szCode;
    int i = 0;
    while (i < 19 && code[i] == id[i] && code[i] != '\0')
        ++i;
    // Both rests must be blank: "AB  " matches "AB", while "ABC" does not, because a C is left
    // over.
    return IsCodeEnd(code + i, 19 - i) && IsCodeEnd(id + i, 19 - i);
}

// Returns 1 when the record was taken and 0 when it was not for this key or was refused.
int CStockKey::OnZNSDataNotify(int nKind, const void* pRecord)
{
    if (nKind == ZNS_SymbolFixPageChange) {
        if (!m_bFixPage || !IsMyRecord(pRecord))
            return 0;
        // Assigned rather than only set, so a notice for another page clears the flag.
        m_bFixPageUpdated = static_cast<const ZNFixPageNotify*>(pRecord)->m_nPageID == m_nFixPageID;
        return 1;
    }
    if (nKind == ZNS_HistDailyChange) {
        if (!IsMyRecord(pRecord))
            return 0;
        const ZNHistDailyDay& day = static_cast<const ZNSymbolNotify*>(pRecord)->m_histDay;
        // Loaded only if this is the day last asked for and not the one already held, so a
        // repeated notice does not load it again.
        if (day.m_nType == 1 && day.m_nDate == m_nHistRequest && GetHistDailyDate() != day.m_nDate)
            LoadHistDaily(day.m_nDate);
        return 1;
    }
    if (nKind == ZNS_HistDataChange && IsMyRecord(pRecord)) {
        OnHistDataChange(static_cast<const ZNSymbolNotify*>(pRecord)->m_nFrequency);
        return 1;
    }
    // Relies on the kinds from day start to tick list change being consecutive numbers; a kind
    // inserted between them would be handled here as well.
    if (nKind < ZNS_SymbolDayStart || nKind > ZNS_SymbolTickListChange || !IsMyRecord(pRecord))
        return 0;
    const ZNSymbolNotify* record = static_cast<const ZNSymbolNotify*>(pRecord);
    const BOOL bLists = nKind == ZNS_SymbolChange || nKind == ZNS_SymbolTick;
    // Tested before the flags are cleared, so a refused record changes nothing in the key.
    if (bLists && !ZNIsListCountValid(*record))
        return 0;
    // The flags describe this one record, so they are cleared before the steps below set them.
    m_nTickUpdated = 0;
    m_bQuoteUpdated = FALSE;
    if (nKind == ZNS_SymbolDayStart) {
        // A new day: yesterday's quote and trades go.
        Reset();
        m_bQuoteUpdated = TRUE;
        m_nTickUpdated = ~uint64_t(0);
    } else if (nKind == ZNS_SymbolTickListChange && record->m_rebuilt.m_nList == MU_TICKLIST_TRADES) {
        // The trades from the first changed one on are read again, and the minutes folded anew.
        const int keep = std::max(0, record->m_rebuilt.m_nFirst);
        // With 10 trades held and the first change at 3, trades 0 to 2 stay and FetchTicks below
        // asks from serial 3 on.
        if (keep < static_cast<int>(m_ticks.size())) {
            m_ticks.resize(static_cast<size_t>(keep));
            RebuildMinutes();
        }
        MarkTicksUpdated();
    }
    if (record->m_nDate != 0 && record->m_nDate != m_nDate)
        SetDate(record->m_nDate);
    ApplyValues(record->m_nValues, record->m_dwMask);
    // Every quote record brings the trades it counts.
    m_bTradesHeld = TRUE;
    OnIndexStatsNotice(nKind, *record);
    if (bLists && ZNAreListsFull(*record)) {
        // Lists beyond the record's may have changed too.
        LoadSnapshot();
        return 1;
    }
    FetchNamedLists(nKind, *record);
    // The count means something only when its mask bit is set. With 10 trades held a count of 12
    // leads to a fetch and one of 10 does not; a rebuilt list is fetched regardless, as its count
    // need not have grown.
    const BOOL moreTicks = (record->m_dwMask & ZNFieldBit(ZNF_TICKCOUNT)) != 0 &&
        record->m_nValues[ZNF_TICKCOUNT] > static_cast<int>(m_ticks.size());
    if (nKind == ZNS_SymbolTickListChange || moreTicks)
        FetchTicks();
    return 1;
}

BOOL CStockKey::LoadSnapshot()
{
    CString id;
    if (GetID(id, 0) == 0)
        return FALSE;
    // One buffer serves as request and reply: the code in bytes 0 to 18, the QuoteAttr from byte
    // 19, the values after the head. The zero fill ends a shorter code.
    std::vector<BYTE> request(ZN_QUOTEITEM_HEAD + ZN_QUOTEDATA_SIZE, 0);
    memcpy(request.data(), id.GetString(), static_cast<size_t>(std::min(id.GetLength(), 19)));
    QuoteAttr attr;
    memset(&attr, 0, sizeof(attr));
    attr.m_nLength = ZN_QUOTEDATA_SIZE;
    memcpy(request.data() + 19, &attr, sizeof(attr));
    if (!ZNGetQuote(request.data(), static_cast<int>(request.size()), 1, ""))
        return FALSE;
    memcpy(&attr, request.data() + 19, sizeof(attr));
    // An empty mask means that no value came; the key is left as it was.
    if (attr.m_dwMask == 0)
        return FALSE;
    int values[ZNF_COUNT];
    memcpy(values, request.data() + ZN_QUOTEITEM_HEAD, sizeof(values));
    if (attr.m_nDate != 0)
        SetDate(attr.m_nDate);
    ApplyValues(values, attr.m_dwMask);
    FetchTicks();
    m_bTradesHeld = TRUE;
    m_bIndexStatsStale = TRUE;
    for (auto& list : m_lists)
        FetchList(list.first);
    return TRUE;
}

int CStockKey::OnOtherKeyZNSDataNotify(int, int)
{
    return 0;
}

BOOL CStockKey::UpdateQuote()
{
    m_bQuoteUpdated = FALSE;
    // A key holding a quote is kept current by its records; asking again
    // would only bring the same quote back as one more record, whose
    // handlers ask again.
    if (m_bQuoteValid)
        return TRUE;
    CString id;
    return GetID(id, 0) > 0 && muStockRequestData(id, 0);
}

BOOL CStockKey::UpdateTick(int nList, int, int)
{
    // A list held and current is kept so by its records: asking again would
    // only bring one more record, whose handlers ask again. Trades a quote
    // record brought are current even on a day without one yet.
    const BOOL bTradesKept = nList == MU_TICKLIST_TRADES && !IsRowList(nList) && m_bTradesHeld;
    if (m_bQuoteValid && IsTickSubscribed(nList) && (bTradesKept || GetTickCurrentIndex(nList) > 0))
        return TRUE;
    // A paged list, once asked for, is kept by its page notices; its
    // readers ask again at every one.
    if (nList == MU_TICKLIST_SINGLEPRICE && IsTickSubscribed(nList) && m_lists.count(nList) != 0)
        return TRUE;
    // Cleared before asking, so IsTickUpdated stays quiet until the reply arrives. The list counts
    // as subscribed even if the key has no ID yet.
    m_nTickUpdated &= ~ListBit(nList);
    m_nTickSubscribed |= ListBit(nList);
    CString id;
    if (GetID(id, 0) <= 0)
        return FALSE;
    if (IsRowList(nList)) {
        // emplace adds an empty entry but leaves rows already held in place. LoadSnapshot
        // refreshes the lists that have an entry here.
        m_lists.emplace(nList, std::vector<ZNListRow>());
        return ZNUpdateTickList(id, nList, FALSE);
    }
    return muStockRequestData(id, nList);
}

// Asks at every call, without UpdateTick's test for a list that is already current, and only for
// numbered lists.
BOOL CStockKey::UpdateNotsequenceTick(int nList)
{
    m_nTickUpdated &= ~ListBit(nList);
    m_nTickSubscribed |= ListBit(nList);
    CString id;
    if (GetID(id, 0) <= 0 || !IsNumberedList(nList))
        return FALSE;
    m_lists.emplace(nList, std::vector<ZNListRow>());
    return ZNUpdateTickList(id, nList, TRUE);
}

BOOL CStockKey::UpdatePageupTickData(int nList, int nStart, int nCount)
{
    CString id;
    // Checked before the subscription changes, so a refused call leaves no trace.
    if (nList != MU_TICKLIST_SINGLEPRICE || GetID(id, 0) <= 0)
        return FALSE;
    m_nTickSubscribed |= ListBit(nList);
    m_lists.emplace(nList, std::vector<ZNListRow>());
    return ZNUpdateTickListPage(id, nList, nStart, nCount);
}

// Only marks the list as wanted; no request is sent.
void CStockKey::AddTickID(int nList)
{
    m_nTickSubscribed |= ListBit(nList);
    if (IsRowList(nList))
        m_lists.emplace(nList, std::vector<ZNListRow>());
}

BOOL CStockKey::RemoveTickID(int nList)
{
    const BOOL bHeld = IsTickSubscribed(nList);
    m_nTickSubscribed &= ~ListBit(nList);
    // With the entry gone LoadSnapshot no longer fetches the list. Trades and minute bars live in
    // their own members and stay.
    m_lists.erase(nList);
    return bHeld;
}

BOOL CStockKey::IsTickSubscribed(int nList) const
{
    return (m_nTickSubscribed & ListBit(nList)) != 0;
}

int CStockKey::ModifyHKTickID(int nList) const
{
    return nList == 9 && GetExchID() == ZN_EXCH_HKEX ? 29 : nList;
}

BOOL CStockKey::UpdateData(int nKind)
{
    CString id;
    return GetID(id, 0) > 0 && muStockRequestData(id, nKind);
}

// Trades and what is worked out from them go together: FetchTicks starts from the count held, now
// 0, and side totals left standing would be counted twice. The quote fields and m_lists stay.
BOOL CStockKey::ClearBuffer(int)
{
    m_ticks.clear();
    // Otherwise UpdateTick would take the emptied trades for current and not ask again.
    m_bTradesHeld = FALSE;
    m_minutes.clear();
    m_odd = SimOddTrading();
    m_nBidSide = 0;
    m_nAskSide = 0;
    m_nTickUpdated = 0;
    return TRUE;
}

BOOL CStockKey::SetUpInnerValueStockKey(int, LPCSTR)
{
    CString spot;
    if (GetSpotID(spot, 0) <= 0) {
        m_pInnerKey.reset();
        return FALSE;
    }
    CString held;
    // A key already set up for the same spot is kept, along with the data it holds.
    if (m_pInnerKey != nullptr && m_pInnerKey->GetID(held, 0) > 0 && held == spot)
        return TRUE;
    // Built aside and moved in only once Setup succeeds. On failure the old key is dropped too, as
    // it belongs to another spot.
    auto key = std::make_unique<CStockKey>();
    if (!key->Setup(spot, 0, nullptr, "", 1, FALSE)) {
        m_pInnerKey.reset();
        return FALSE;
    }
    m_pInnerKey = std::move(key);
    return TRUE;
}

BOOL CStockKey::UpdateOtherQuote()
{
    return m_pInnerKey != nullptr && m_pInnerKey->LoadSnapshot();
}

BOOL CStockKey::fnDupCopy(const CStockKey* pSrc)
{
    if (pSrc == nullptr || pSrc == this)
        return FALSE;
    // The members are copied by hand after the base part, so a new one has to be added here to
    // reach the copy. Subscriptions and the inner key stay the target's own.
    static_cast<CStockAttr&>(*this) = *pSrc;
    m_fields = pSrc->m_fields;
    m_ticks = pSrc->m_ticks;
    m_minutes = pSrc->m_minutes;
    m_odd = pSrc->m_odd;
    m_lists = pSrc->m_lists;
    m_nDate = pSrc->m_nDate;
    m_nBidSide = pSrc->m_nBidSide;
    m_nAskSide = pSrc->m_nAskSide;
    m_bQuoteValid = pSrc->m_bQuoteValid;
    m_bQuoteUpdated = pSrc->m_bQuoteUpdated;
    m_nTickUpdated = pSrc->m_nTickUpdated;
    m_bFixPage = pSrc->m_bFixPage;
    m_nFixPageID = pSrc->m_nFixPageID;
    return TRUE;
}
