/*
 * Serves index figures taken from the last row of each of five statistics lists.
 * OnIndexStatsNotice marks them stale when a notification touches one of those lists, and the next
 * GetIndexStatField has ReadIndexStats read them all again into m_indexStats before it looks the
 * field up.
 */
#include "outside/muStock/StockKey.h"

#include "outside/ZNProxy/ZNProxy.h"

#include <algorithm>
#include <climits>
#include <initializer_list>

namespace {

// An index's breadth, deal and book figures, which its quote does not carry:
// the market statistics' lists that hold them, each with its fields.
struct CIndexStatList {
    int nList;
    std::initializer_list<int> fields;
};
const CIndexStatList kIndexStatLists[] = {{2, {40, 41, 42, 43, 97, 98, 117, 118}}, {4, {54, 55}},
    {6, {56, 57, 58, 59, 60}}, {7, {61, 62, 63, 64, 65}}, {8, {72, 73, 74, 75}}};
const int kBidAmountField = 40;
const int kAskAmountField = 42;
// Carried by none of the lists above: ReadIndexStats works it out as field 40 less field 42.
const int kNetBidField = 115;

BOOL IsListField(const CIndexStatList& list, int nFieldID)
{
    return std::find(list.fields.begin(), list.fields.end(), nFieldID) != list.fields.end();
}

} // namespace

BOOL CStockKey::IsIndexStatField(int nFieldID)
{
    if (nFieldID == kNetBidField)
        return TRUE;
    return std::any_of(std::begin(kIndexStatLists), std::end(kIndexStatLists),
        [nFieldID](const CIndexStatList& list) { return IsListField(list, nFieldID); });
}

int CStockKey::GetIndexStatField(int nFieldID) const
{
    if (m_bIndexStatsStale)
        ReadIndexStats();
    const auto it = m_indexStats.find(nFieldID);
    return it == m_indexStats.end() ? MU_NOVALUE : it->second;
}

void CStockKey::ReadIndexStats() const
{
    m_indexStats.clear();
    // The mark is cleared before reading, so a list that fails leaves its fields at MU_NOVALUE
    // until the next notice, rather than being read again for each field asked.
    m_bIndexStatsStale = FALSE;
    CString id;
    if (GetID(id, 0) <= 0)
        return;
    // Read from the server rather than asked for: a window's own request
    // for these lists, and what it counts of them, stay its own.
    for (const CIndexStatList& list : kIndexStatLists) {
        ZNListRow* pRows = nullptr;
        int nCount = 0;
        if (!ZNGetTickList(id, list.nList, &pRows, &nCount))
            continue;
        if (nCount > 0) {
            const ZNListRow& last = pRows[nCount - 1];
            // Bounded by the row's own count and by the size of its arrays.
            for (int i = 0; i < last.m_nCount && i < ZN_LISTROW_FIELDS; ++i) {
                if (IsListField(list, last.m_nFields[i]))
                    m_indexStats[last.m_nFields[i]] = last.m_nValues[i];
            }
        }
        ZNFreeBuffer(pRows);
    }
    const auto bid = m_indexStats.find(kBidAmountField);
    const auto ask = m_indexStats.find(kAskAmountField);
    // Both amounts are needed. The difference is taken in 64 bits and clamped: 2000000000 less
    // -2000000000 would be 4000000000 and is stored as INT_MAX.
    if (bid != m_indexStats.end() && ask != m_indexStats.end())
        m_indexStats[kNetBidField] = static_cast<int>(
            std::clamp<long long>(1LL * bid->second - ask->second, INT_MIN + 1, INT_MAX));
}

void CStockKey::OnIndexStatsNotice(int nKind, const ZNSymbolNotify& record)
{
    if (nKind != ZNS_SymbolChange && nKind != ZNS_SymbolTick)
        return;
    if (ZNAreListsFull(record))
        m_bIndexStatsStale = TRUE;
    for (const CIndexStatList& list : kIndexStatLists) {
        if (ZNNamesList(record, list.nList))
            m_bIndexStatsStale = TRUE;
    }
}
