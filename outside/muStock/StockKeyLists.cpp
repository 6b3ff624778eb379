/*
 * Keeps the rows of a key's tick lists in m_lists and answers single fields from them. A change
 * record enters at FetchNamedLists, which refetches only lists already held: FetchList replaces a
 * list whole, while FetchPage writes one page into it, and both mark the list's bit in
 * m_nTickUpdated. New depth rows also pass through SumDepth and FillDeepLevels, which store sums
 * and deeper levels as ordinary fields of the key. GetListField is the common way back to the
 * rows, for those calculations and for the texts.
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

BOOL CStockKey::IsRowList(int nList) const
{
    // A ranking's entries come as rows in the list trades have elsewhere.
    return IsNumberedList(nList) || (nList == MU_TICKLIST_TRADES && GetSubType() == MU_SUBTYPE_RANK);
}

// The lists named here are the exceptions; another number counts as numbered from 1 to 63, which
// keeps it within the 64 bits of ListBit.
BOOL CStockKey::IsNumberedList(int nList)
{
    switch (nList) {
    case MU_TICKLIST_TRADES:
    case MU_TICKLIST_TOTALS:
    case MU_TICKLIST_MINUTES:
    case MU_TICKLIST_MINTICKS:
    case MU_TICKLIST_AVERAGE:
    case MU_TICKLIST_ODDMATCH:
    case MU_TICKLIST_ODDSIMULATE:
    case MU_TICKLIST_ODDPRICE:
    case MU_TICKLIST_ODDDIF:
        return FALSE;
    default:
        return nList > 0 && nList < 64;
    }
}

void CStockKey::FetchList(int nList)
{
    if (nList == MU_TICKLIST_SINGLEPRICE) {
        // The rows come by their pages; the held ones stay.
        FetchPage(nList, GetTickCurrentIndex(nList), 0);
        return;
    }
    CString id;
    ZNListRow* rows = nullptr;
    int count = 0;
    if (GetID(id, 0) <= 0 || !ZNGetTickList(id, nList, &rows, &count))
        return;
    // The rows are copied out before the library's buffer is freed.
    std::vector<ZNListRow> fetched(rows, rows + count);
    ZNFreeBuffer(rows);
    // The entry is made even when the answer has no rows, and from then on FetchNamedLists treats
    // the list as held.
    std::vector<ZNListRow>& held = m_lists[nList];
    // Rows are compared byte by byte, and an unchanged list leaves without setting its update bit.
    // The test for empty comes first so that memcmp is not handed the null pointers an empty
    // vector may give.
    const BOOL bSame = held.size() == fetched.size()
        && (fetched.empty() || memcmp(held.data(), fetched.data(), fetched.size() * sizeof(ZNListRow)) == 0);
    if (bSame)
        return;
    held.swap(fetched);
    m_nTickUpdated |= ListBit(nList);
    // The sums are built from the held rows, so this must follow the swap.
    if (nList == ZN_TICKLIST_DEPTH)
        SumDepth();
}

// Sizes the list to the server's total and overwrites only the page, so rows outside it survive
// and a smaller total cuts off the tail. With a total of 100, a first row of 40 and 20 rows
// received, indexes 40 to 59 are written. Unlike FetchList, it sets the update bit without
// comparing.
void CStockKey::FetchPage(int nList, int nFirst, int nCount)
{
    CString id;
    ZNListRow* rows = nullptr;
    int count = 0;
    int total = 0;
    if (GetID(id, 0) <= 0 || !ZNGetTickListPage(id, nList, nFirst, nCount, &rows, &count, &total))
        return;
    // A row not fetched yet keeps its place in the order given.
    ZNListRow place = {};
    // GetListField finds a tick position of 0 in such a row and MU_NOVALUE for other fields.
    place.m_nCount = 1;
    place.m_nFields[0] = MU_FIELD_TICKPOS;
    std::vector<ZNListRow>& held = m_lists[nList];
    held.resize(static_cast<size_t>(total), place);
    // Keeps the write index from going negative or past the end, whatever first row was asked for.
    const int from = std::clamp(nFirst, 0, total);
    for (int i = 0; i < count && from + i < total; ++i)
        held[static_cast<size_t>(from + i)] = rows[i];
    ZNFreeBuffer(rows);
    m_nTickUpdated |= ListBit(nList);
}

void CStockKey::FetchNamedLists(int nKind, const ZNSymbolNotify& record)
{
    if (nKind == ZNS_SymbolTickListChange) {
        const int nList = record.m_rebuilt.m_nList;
        // The record counts rows from 1 and FetchPage from 0, so a first row of 1 is passed as 0.
        if (m_lists.count(nList) != 0 && nList == MU_TICKLIST_SINGLEPRICE)
            FetchPage(nList, record.m_rebuilt.m_nFirst - 1, record.m_rebuilt.m_nCount);
        else if (m_lists.count(nList) != 0)
            FetchList(nList);
        return;
    }
    if (nKind != ZNS_SymbolChange && nKind != ZNS_SymbolTick)
        return;
    for (int i = 0; i < record.m_lists.m_nCount; ++i) {
        if (m_lists.count(record.m_lists.m_nLists[i]) != 0)
            FetchList(record.m_lists.m_nLists[i]);
    }
}

// Adds up the volumes of each side, from the depth rows when there are some and otherwise from the
// best levels held as fields. bAny tells a true sum of 0 from a side without a single volume,
// which gets MU_NOVALUE.
void CStockKey::SumDepth()
{
    long long sums[2] = {0, 0};
    BOOL bAny[2] = {FALSE, FALSE};
    const auto depth = m_lists.find(ZN_TICKLIST_DEPTH);
    if (depth != m_lists.end() && !depth->second.empty()) {
        for (int i = 0; i < static_cast<int>(depth->second.size()); ++i) {
            // Index 0 is the bid and 1 the ask; a row whose side is missing counts as bid.
            const int side = GetListField(ZN_TICKLIST_DEPTH, i, MU_FIELD_BOOKSIDE) == '1' ? 1 : 0;
            const int volume = GetListField(ZN_TICKLIST_DEPTH, i, MU_FIELD_TICKVOL);
            if (volume != MU_NOVALUE) {
                sums[side] += volume;
                bAny[side] = TRUE;
            }
        }
    } else {
        for (int level = 0; level < MU_BOOK_LEVELS; ++level) {
            const int volumes[2] = {GetField(MU_FIELD_BIDVOL1 + level), GetField(MU_FIELD_ASKVOL1 + level)};
            for (int side = 0; side < 2; ++side) {
                if (volumes[side] != MU_NOVALUE) {
                    sums[side] += volumes[side];
                    bAny[side] = TRUE;
                }
            }
        }
    }
    for (int side = 0; side < 2; ++side) {
        // The sum is kept in 64 bits and capped to fit an int field: 3000000000 is stored as
        // 2147483647.
        const long long sum = std::min<long long>(sums[side], 0x7fffffff);
        SetField(MU_FIELD_BIDSUM + side, bAny[side] ? static_cast<int>(sum) : MU_NOVALUE);
    }
    FillDeepLevels();
}

BOOL CStockKey::IsDeepBookSymbol() const
{
    return HasAttr() && GetSymbolType() == ZN_SYMTYPE_FOREIGN && GetSubType() == 0
        && (GetExchID() == ZN_EXCH_SSE || GetExchID() == ZN_EXCH_SZSE);
}

// Relies on each side's rows coming best price first, since a row's level is simply its position
// among the rows of its side.
void CStockKey::FillDeepLevels()
{
    const int nDeepBid = 231;
    const int nDeepAsk = 241;
    const int nExtraPrice = 251;
    const int nExtraVolume = 259;
    const int nDeep = ZN_DEPTH_LEVELS - MU_BOOK_LEVELS;
    // Everything is cleared first, so that levels of an earlier, longer book do not linger when
    // the new one is shorter or absent.
    for (int side = 0; side < 2; ++side) {
        const int nFirst = side == 0 ? nDeepBid : nDeepAsk;
        for (int i = 0; i < 2 * nDeep; ++i)
            SetField(nFirst + i, MU_NOVALUE);
        SetField(nExtraPrice + side, MU_NOVALUE);
        SetField(nExtraVolume + side, MU_NOVALUE);
    }
    const auto depth = m_lists.find(ZN_TICKLIST_DEPTH);
    if (depth == m_lists.end())
        return;
    int nLevel[2] = {0, 0};
    int nHeaviest[2] = {0, 0};
    for (int i = 0; i < static_cast<int>(depth->second.size()); ++i) {
        const int side = GetListField(ZN_TICKLIST_DEPTH, i, MU_FIELD_BOOKSIDE) == '1' ? 1 : 0;
        const int nPrice = GetListField(ZN_TICKLIST_DEPTH, i, MU_FIELD_LAST);
        const int nVolume = GetListField(ZN_TICKLIST_DEPTH, i, MU_FIELD_TICKVOL);
        // The first row past the best levels has k equal to MU_BOOK_LEVELS, so on the bid side its
        // price goes to field 231 and its volume to 236.
        const int k = nLevel[side]++;
        if (k >= MU_BOOK_LEVELS && k < ZN_DEPTH_LEVELS) {
            // 231 to 235 the bid's prices and 236 to 240 its volumes; the ask's from 241.
            const int nFirst = side == 0 ? nDeepBid : nDeepAsk;
            SetField(nFirst + k - MU_BOOK_LEVELS, nPrice);
            SetField(nFirst + nDeep + k - MU_BOOK_LEVELS, nVolume);
        }
        // The heaviest row is sought over the whole side, best levels included. The strict
        // comparison keeps the earlier of two equal volumes and passes over a volume of 0. Price
        // and volume go to 251 and 259 for the bid, 252 and 260 for the ask.
        if (nVolume != MU_NOVALUE && nVolume > nHeaviest[side]) {
            nHeaviest[side] = nVolume;
            SetField(nExtraPrice + side, nPrice);
            SetField(nExtraVolume + side, nVolume);
        }
    }
}

// A missing list, an index out of range and a field the row lacks all give MU_NOVALUE.
int CStockKey::GetListField(int nList, int nIndex, int nFieldID) const
{
    const auto list = m_lists.find(nList);
    if (list == m_lists.end() || nIndex < 0 || nIndex >= static_cast<int>(list->second.size()))
        return MU_NOVALUE;
    const ZNListRow& row = list->second[static_cast<size_t>(nIndex)];
    for (int i = 0; i < row.m_nCount && i < ZN_LISTROW_FIELDS; ++i) {
        if (row.m_nFields[i] != nFieldID)
            continue;
        const int value = row.m_nValues[i];
        // A ranking's rows hold its members' prices, not its own.
        const BOOL bOwnPrice = GetSubType() != ZN_SUBTYPE_RANK
            && (nFieldID == MU_FIELD_LAST || nFieldID == MU_FIELD_BID || nFieldID == MU_FIELD_ASK);
        // ZN_NOVALUE is returned unscaled, as multiplying it would turn the marker into an
        // ordinary number.
        return value != ZN_NOVALUE && bOwnPrice ? value * m_nFactor : value;
    }
    return MU_NOVALUE;
}

int CStockKey::GetListFieldString(int nList, int nIndex, int nFieldID, CString& strText) const
{
    const int value = GetListField(nList, nIndex, nFieldID);
    if (nFieldID == MU_FIELD_TICKMARK) {
        // Up to four characters, packed from the low byte up.
        strText.Empty();
        // The value 0x4241 gives "AB": 0x41 is taken first, then 0x42, and the zero byte after
        // them ends the text.
        for (int shift = 0; value != MU_NOVALUE && shift < 32; shift += 8) {
            const char c = static_cast<char>((static_cast<unsigned>(value) >> shift) & 0xff);
            if (c == '\0')
                break;
            strText += c;
        }
        return value;
    }
    if (value == MU_NOVALUE)
        strText = "--";
    else if (nFieldID == MU_FIELD_SIDE || nFieldID == MU_FIELD_BOOKSIDE)
        strText = value > 0 && value < 128 ? CString(static_cast<char>(value)) : CString();
    else if (nFieldID == MU_FIELD_TIME || nFieldID == MU_FIELD_ORDERTIME)
        strText = TimeText(value);
    else if (IsPriceField(nFieldID))
        strText = FormatPrice(value);
    else
        strText.Format("%d", value);
    return value;
}
