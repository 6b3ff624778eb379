// The quote subscriptions: handles on sets of symbols, and how many of them
// hold each symbol. Only subscribed symbols' changes are posted.
#pragma once

#include "outside/ZNProxy/ZNProxy.h"

#include <functional>
#include <map>
#include <string>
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

    // Before the market opens no code is listed yet: the codes wait under
    // their handle, as a client keeps its requests until it is connected.
    ZNHANDLE AddPending(const std::string& codes);
    BOOL UpdatePending(ZNHANDLE hQuote, const std::string& codes);
    // When the market opens: the waiting codes become subscriptions; the
    // symbols they list.
    std::vector<int> ResolvePending(const std::function<std::vector<int>(const std::string&)>& parse);

private:
    // The listed symbols, each once.
    static std::vector<int> Listed(std::vector<int> symbols);

    std::vector<int> m_subscribers;
    std::map<ZNHANDLE, std::vector<int>> m_subscriptions;
    std::map<ZNHANDLE, std::string> m_pending;
    ZNHANDLE m_nLastQuote = 0;
};
