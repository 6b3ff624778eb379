// The HTML data items the server's clients subscribe: each names a symbol's
// quote fields; after every step of the feed, the items whose content
// changed since it was last sent are posted as kind 39. Used under the
// server's lock.
#pragma once

#include "platform/core/String.h"

#include <map>
#include <string>
#include <tuple>

class CZNNotifier;
class CZNQuoteBook;
class CZNSymbols;

class CZNHtmlData {
public:
    typedef std::tuple<std::string, std::string, std::string> Key;

    void Add(const Key& key);
    void Remove(const Key& key);
    void Clear(const Key& key);
    void RemoveAll() { m_items.clear(); }
    BOOL IsSubscribed(const Key& key) const { return m_items.count(key) != 0; }

    // The item's content; FALSE for a kind other than "QUOTE" or an unknown symbol.
    static BOOL Content(const Key& key, CZNSymbols& symbols, CZNQuoteBook& book, std::string& content);
    // A quote's price value as text, with the quote's decimals.
    static std::string FormatPrice(int nValue, int nDecimals);
    // Posts kind 39 for each subscribed item whose content changed.
    void PostChanges(CZNSymbols& symbols, CZNQuoteBook& book, CZNNotifier& notifier);

private:
    struct Item {
        int nCount = 0;
        std::string sent;
        bool bSent = false;
    };
    std::map<Key, Item> m_items;
};
