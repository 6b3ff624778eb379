/*
 * Compares each new answer of an account's orders and fills with what is held, and collects the
 * differences until a caller takes them. SetOrders replaces the orders whole, while AddFills only
 * adds, so fills stay until Forget or Clear. The finders copy records out under the same lock, so
 * no caller holds a pointer into the book. The record type given to a template picks the
 * securities or the futures side of the account.
 */
#include "outside/ZKProxy2/ZKOrderBook.h"

#include "outside/ZKProxy2/ZKPOrderRecordRead.h"

#include <algorithm>
#include <cstring>

CZKOrderBook& CZKOrderBook::Get()
{
    static CZKOrderBook s_book;
    return s_book;
}

// A newline parts service and account, and Forget relies on it to match a whole service ID.
std::string CZKOrderBook::Key(const CString& tsid, const CString& account)
{
    return std::string(tsid.GetString()) + '\n' + account.GetString();
}

// A look-up of an unknown account also makes an empty entry, which the finders then search without
// a hit.
CZKOrderBook::Account& CZKOrderBook::AccountOf(const CString& tsid, const CString& account)
{
    return m_accounts[Key(tsid, account)];
}

// An order missing from the answer leaves the book and is not reported as changed. With bTake the
// waiting changes come back too: if a view's query found A changed and the watcher's next one
// finds B, the watcher gets A and B.
template <class Order>
std::vector<CString> CZKOrderBook::SetOrders(const CString& tsid, const CString& account,
    const std::vector<Order>& orders, const CString& time, bool bTake)
{
    std::lock_guard<std::mutex> guard(m_lock);
    // The null pointer is never read; its type alone chooses the SideOf overload.
    auto& side = SideOf(AccountOf(tsid, account), static_cast<const Order*>(nullptr));
    std::map<std::string, Order> fresh;
    std::vector<CString> changed;
    for (const Order& order : orders) {
        const CString oid = ZKPRecordOID(order);
        // An order without an id has no key, so it is neither kept nor reported.
        if (oid.IsEmpty())
            continue;
        auto held = side.orders.find(oid.GetString());
        // The whole record is compared byte for byte with the one from the last answer, so a
        // difference in any field counts as a change.
        if (held == side.orders.end() || memcmp(held->second.data, order.data, sizeof order.data) != 0)
            changed.push_back(oid);
        fresh[oid.GetString()] = order;
    }
    // Only now, after the loop: the comparison above needs the old orders.
    side.orders.swap(fresh);
    side.strTime = time;
    // An id already waiting is not queued twice, and it keeps its earlier place.
    for (const CString& oid : changed)
        if (std::find(side.unreportedOrders.begin(), side.unreportedOrders.end(), oid) == side.unreportedOrders.end())
            side.unreportedOrders.push_back(oid);
    if (!bTake)
        return changed;
    std::vector<CString> taken;
    // The swap hands over the list and leaves an empty one for the next changes.
    taken.swap(side.unreportedOrders);
    return taken;
}

template <class Match>
std::vector<Match> CZKOrderBook::AddFills(const CString& tsid, const CString& account,
    const std::vector<Match>& fills, bool bTake)
{
    std::lock_guard<std::mutex> guard(m_lock);
    auto& side = SideOf(AccountOf(tsid, account), static_cast<const Match*>(nullptr));
    std::vector<Match> added;
    // The service answers newest first; the book keeps them as they came.
    for (auto fill = fills.rbegin(); fill != fills.rend(); ++fill) {
        const std::string key = ZKPRecordKey(*fill).GetString();
        // Known by its record key, a fill is added once, even when one answer holds it twice,
        // because the index grows within this loop.
        if (side.fillIndex.count(key) != 0)
            continue;
        // The size is read before the push, which makes it the new fill's position: with 3 fills
        // held, the next gets 3.
        side.fillIndex[key] = side.fills.size();
        side.fills.push_back(*fill);
        added.push_back(*fill);
    }
    side.unreportedFills.insert(side.unreportedFills.end(), added.begin(), added.end());
    if (!bTake)
        return added;
    std::vector<Match> taken;
    taken.swap(side.unreportedFills);
    return taken;
}

// On FALSE neither output is touched, and either may be NULL. The number is searched through all
// the orders, and the first match in order of id is taken.
template <class Order>
BOOL CZKOrderBook::FindOrder(const CString& tsid, const CString& account, const CString& oid,
    const CString& orderNo, Order* pOrder, CString* pTime)
{
    std::lock_guard<std::mutex> guard(m_lock);
    auto& side = SideOf(AccountOf(tsid, account), static_cast<const Order*>(nullptr));
    const Order* pFound = NULL;
    auto held = oid.IsEmpty() ? side.orders.end() : side.orders.find(oid.GetString());
    if (held != side.orders.end())
        pFound = &held->second;
    else if (!orderNo.IsEmpty())
        for (const auto& entry : side.orders)
            if (ZKPRecordOrderNo(entry.second) == orderNo) {
                pFound = &entry.second;
                break;
            }
    if (pFound == NULL)
        return FALSE;
    if (pOrder != NULL)
        *pOrder = *pFound;
    if (pTime != NULL)
        *pTime = side.strTime;
    return TRUE;
}

template <class Match>
std::vector<Match> CZKOrderBook::FindFills(const CString& tsid, const CString& account, const CString& oid,
    const CString& orderNo, int nFirst, int nCount)
{
    std::lock_guard<std::mutex> guard(m_lock);
    auto& side = SideOf(AccountOf(tsid, account), static_cast<const Match*>(nullptr));
    std::vector<Match> found;
    int nSeen = 0;
    for (const Match& fill : side.fills) {
        // Here an id that is given decides alone: the number is used only when the id is empty,
        // not when the id has no fills.
        const bool bOfOrder = !oid.IsEmpty() ? ZKPRecordOID(fill) == oid : ZKPRecordOrderNo(fill) == orderNo;
        // nSeen counts only the fills of this order. With nFirst 2 and nCount 1, the first of
        // three is passed over, the second taken, and the third ends the loop; with nFirst 0 none
        // is passed over.
        if (!bOfOrder || ++nSeen < nFirst)
            continue;
        if (nCount > 0 && static_cast<int>(found.size()) >= nCount)
            break;
        found.push_back(fill);
    }
    return found;
}

template <class Match>
std::map<std::string, int> CZKOrderBook::CountFills(const CString& tsid, const CString& account)
{
    std::lock_guard<std::mutex> guard(m_lock);
    auto& side = SideOf(AccountOf(tsid, account), static_cast<const Match*>(nullptr));
    std::map<std::string, int> counts;
    // Fills with the same order number are counted together, whatever their ids.
    for (const Match& fill : side.fills)
        ++counts[ZKPRecordOrderNo(fill).GetString()];
    return counts;
}

void CZKOrderBook::Forget(const CString& tsid)
{
    std::lock_guard<std::mutex> guard(m_lock);
    // With the newline in the prefix, forgetting "T1" leaves the accounts of "T10" alone. Changes
    // not yet taken go with their account.
    const std::string prefix = std::string(tsid.GetString()) + '\n';
    for (auto entry = m_accounts.begin(); entry != m_accounts.end();)
        entry = entry->first.compare(0, prefix.size(), prefix) == 0 ? m_accounts.erase(entry) : std::next(entry);
}

void CZKOrderBook::Clear()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_accounts.clear();
}

// The template bodies are in this source file, so other sources can link only to the types made
// here. Another pair of record types needs its own line below and its own SideOf overloads.
#define ZK_BOOK_SIDE(Order, Match)                                                                                 \
    template std::vector<CString> CZKOrderBook::SetOrders<Order>(const CString&, const CString&,                   \
        const std::vector<Order>&, const CString&, bool);                                                         \
    template std::vector<Match> CZKOrderBook::AddFills<Match>(const CString&, const CString&,                      \
        const std::vector<Match>&, bool);                                                                               \
    template BOOL CZKOrderBook::FindOrder<Order>(const CString&, const CString&, const CString&, const CString&,   \
        Order*, CString*);                                                                                        \
    template std::vector<Match> CZKOrderBook::FindFills<Match>(const CString&, const CString&, const CString&,     \
        const CString&, int, int);                                                                                \
    template std::map<std::string, int> CZKOrderBook::CountFills<Match>(const CString&, const CString&);
ZK_BOOK_SIDE(ZKP_QUERYORDER_RECORD, ZKP_QUERYMATCH_RECORD)
ZK_BOOK_SIDE(ZKP_TFX_QUERYORDER_RECORD, ZKP_TFX_QUERYMATCH_RECORD)
#undef ZK_BOOK_SIDE
