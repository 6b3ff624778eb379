/*
 * Counts how many handles hold each symbol, so that IsSubscribed answers with one lookup. A handle
 * owns a sorted list without duplicates; adding, changing or removing it moves the counts by one
 * for each symbol listed. Reset must have sized the counts before Add or Update is given listed
 * symbols. Requests made earlier wait as text under their handle until ResolvePending parses them
 * into subscriptions.
 */
#include "outside/ZNProxy/ZNSubscriptions.h"

#include <algorithm>

// The last handle number is kept, so a handle from before is not given out again for a new
// subscription.
void CZNSubscriptions::RemoveAll()
{
    m_subscribers.clear();
    m_subscriptions.clear();
    m_pending.clear();
}

// Each handle may count a symbol once, so duplicates go: 5, -1, 3, 5 becomes 3, 5. The sort is
// needed because unique drops only neighbouring duplicates.
std::vector<int> CZNSubscriptions::Listed(std::vector<int> symbols)
{
    symbols.erase(std::remove(symbols.begin(), symbols.end(), -1), symbols.end());
    std::sort(symbols.begin(), symbols.end());
    symbols.erase(std::unique(symbols.begin(), symbols.end()), symbols.end());
    return symbols;
}

ZNHANDLE CZNSubscriptions::Add(const std::vector<int>& symbols)
{
    std::vector<int> listed = Listed(symbols);
    if (listed.empty())
        return 0;
    for (int symbol : listed)
        ++m_subscribers[symbol];
    // Add and AddPending draw from this one counter, so a waiting handle cannot clash with a
    // subscribed one. Counting up before use keeps 0 free to mean failure.
    const ZNHANDLE handle = ++m_nLastQuote;
    m_subscriptions[handle] = std::move(listed);
    return handle;
}

BOOL CZNSubscriptions::Update(ZNHANDLE hQuote, const std::vector<int>& symbols)
{
    auto it = m_subscriptions.find(hQuote);
    if (it == m_subscriptions.end())
        return FALSE;
    // A code the market does not list cannot be covered.
    const BOOL bAll = std::find(symbols.begin(), symbols.end(), -1) == symbols.end();
    std::vector<int> listed = Listed(symbols);
    // The new list is counted before the old one is released, so a symbol in both goes from 1 to 2
    // and back to 1 without passing 0. An empty new list leaves the handle valid but holding
    // nothing.
    for (int symbol : listed)
        ++m_subscribers[symbol];
    for (int symbol : it->second)
        --m_subscribers[symbol];
    it->second = std::move(listed);
    return bAll;
}

BOOL CZNSubscriptions::Remove(ZNHANDLE hQuote)
{
    // A handle is either waiting or subscribed. Waiting codes were not counted yet, so there is
    // nothing to subtract.
    if (m_pending.erase(hQuote) > 0)
        return TRUE;
    auto it = m_subscriptions.find(hQuote);
    if (it == m_subscriptions.end())
        return FALSE;
    for (int symbol : it->second)
        --m_subscribers[symbol];
    m_subscriptions.erase(it);
    return TRUE;
}

BOOL CZNSubscriptions::IsSubscribed(int nSymbol) const
{
    return nSymbol >= 0 && nSymbol < static_cast<int>(m_subscribers.size()) && m_subscribers[nSymbol] > 0;
}

ZNHANDLE CZNSubscriptions::AddPending(const std::string& codes)
{
    // Blanks and commas alone name no code, so no handle is spent on them.
    if (codes.find_first_not_of(" ,") == std::string::npos)
        return 0;
    const ZNHANDLE handle = ++m_nLastQuote;
    m_pending[handle] = codes;
    return handle;
}

BOOL CZNSubscriptions::UpdatePending(ZNHANDLE hQuote, const std::string& codes)
{
    auto it = m_pending.find(hQuote);
    if (it == m_pending.end())
        return FALSE;
    // The text is replaced whole and not checked: blank codes are accepted here and later resolve
    // to an empty subscription.
    it->second = codes;
    return TRUE;
}

std::vector<int> CZNSubscriptions::ResolvePending(const std::function<std::vector<int>(const std::string&)>& parse)
{
    std::vector<int> resolved;
    for (const auto& [handle, codes] : m_pending) {
        std::vector<int> listed = Listed(parse(codes));
        for (int symbol : listed) {
            if (symbol < static_cast<int>(m_subscribers.size()))
                ++m_subscribers[symbol];
        }
        resolved.insert(resolved.end(), listed.begin(), listed.end());
        // The handle the client already has stays the same, even when none of its codes turned out
        // to be listed; Update can fill it later.
        m_subscriptions[handle] = std::move(listed);
    }
    m_pending.clear();
    // Two handles may list the same symbol, so the joined list is sorted and stripped of
    // duplicates again.
    return Listed(resolved);
}
