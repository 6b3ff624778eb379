// The quote subscriptions: handles on sets of symbols, and how many of them
// hold each symbol. Only subscribed symbols' changes are posted.
#pragma once

#include "outside/ZNProxy/ZNProxy.h"

#include <map>
#include <vector>

class CZNSubscriptions {
public:
    // When the market opens: its symbols, none subscribed.
    void Reset(int nSymbols) { m_subscribers.assign(nSymbols, 0); }
    void RemoveAll();

    // SYMBOLS as parsed from the codes, -1 for a code the market does not
    // list. 0 when none is listed.
    ZNHANDLE Add(const std::vector<int>& symbols);
    // FALSE for an unknown handle, or when a code is not listed (the listed
    // ones are held all the same).
    BOOL Update(ZNHANDLE hQuote, const std::vector<int>& symbols);
    BOOL Remove(ZNHANDLE hQuote);
    BOOL IsSubscribed(int nSymbol) const;

private:
    // The listed symbols, each once.
    static std::vector<int> Listed(std::vector<int> symbols);

    std::vector<int> m_subscribers;
    std::map<ZNHANDLE, std::vector<int>> m_subscriptions;
    ZNHANDLE m_nLastQuote = 0;
};
