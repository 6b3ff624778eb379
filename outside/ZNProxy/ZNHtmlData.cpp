/*
 * Counts the subscriptions of each key and remembers the text last announced for it. PostChanges
 * builds each item's text anew through Content and compares it with the remembered one. A
 * notification carries the key's three texts and not the content, which a client fetches
 * separately.
 */
#include "outside/ZNProxy/ZNHtmlData.h"

#include "outside/ZNProxy/ZNNotifier.h"
#include "outside/ZNProxy/ZNQuoteBook.h"
#include "outside/ZNProxy/ZNSymbols.h"

#include <strings.h>

#include <cmath>
#include <cstdio>
#include <cstring>

std::string CZNHtmlData::FormatPrice(int nValue, int nDecimals)
{
    // Value 12345 with 2 decimals gives "123.45".
    char szText[32];
    snprintf(szText, sizeof szText, "%.*f", nDecimals, nValue / std::pow(10.0, nDecimals));
    return szText;
}

void CZNHtmlData::Add(const Key& key)
{
    // A new key starts at 0 and becomes 1. A further Add only raises the count and does not cause
    // another notification.
    ++m_items[key].nCount;
}

void CZNHtmlData::Remove(const Key& key)
{
    auto found = m_items.find(key);
    // The last Remove drops the remembered text too, so a later Add starts as never sent. An
    // unknown key is ignored.
    if (found != m_items.end() && --found->second.nCount <= 0)
        m_items.erase(found);
}

void CZNHtmlData::Clear(const Key& key)
{
    auto found = m_items.find(key);
    if (found != m_items.end()) {
        // The count stays, so the item remains subscribed and the next PostChanges posts it even
        // if its content is the same.
        found->second.sent.clear();
        found->second.bSent = false;
    }
}

BOOL CZNHtmlData::Content(const Key& key, CZNSymbols& symbols, CZNQuoteBook& book, std::string& content)
{
    content.clear();
    // The kind matches in any case, while the field names below must match exactly.
    if (strcasecmp(std::get<0>(key).c_str(), "QUOTE") != 0)
        return FALSE;
    int nSymbol = symbols.FindSymbol(std::get<1>(key).c_str());
    ZNSymbolInfo info;
    int values[ZNF_COUNT] = {};
    int nDate = 0;
    if (nSymbol < 0 || !symbols.GetSymbolInfo(nSymbol, info) || !book.GetQuoteValues(nSymbol, values, &nDate))
        return FALSE;
    int nDecimals = values[ZNF_DECIMALS];
    const std::string& fields = std::get<2>(key);
    size_t nStart = 0;
    // "price,volume" has 12 characters: the comma at 5 moves nStart to 6, the second field ends at
    // 12, and nStart 13 ends the loop.
    while (nStart <= fields.size()) {
        size_t nEnd = fields.find(',', nStart);
        if (nEnd == std::string::npos)
            nEnd = fields.size();
        std::string field = fields.substr(nStart, nEnd - nStart);
        nStart = nEnd + 1;
        std::string value;
        if (field == "name")
            value.assign(info.m_szName, strnlen(info.m_szName, sizeof info.m_szName));
        else if (field == "ref")
            value = FormatPrice(values[ZNF_REF], nDecimals);
        else if (field == "open")
            value = FormatPrice(values[ZNF_OPEN], nDecimals);
        else if (field == "high")
            value = FormatPrice(values[ZNF_HIGH], nDecimals);
        else if (field == "low")
            value = FormatPrice(values[ZNF_LOW], nDecimals);
        else if (field == "price")
            value = FormatPrice(values[ZNF_PRICE], nDecimals);
        else if (field == "change")
            value = values[ZNF_PRICE] == 0 ? "0" : FormatPrice(values[ZNF_PRICE] - values[ZNF_REF], nDecimals);
        else if (field == "volume")
            value = std::to_string(values[ZNF_TOTALVOLUME]);
        else if (field == "time")
            value = std::to_string(values[ZNF_TIME]);
        else
            continue;
        content += field + "=" + value + ";";
    }
    return TRUE;
}

void CZNHtmlData::PostChanges(CZNSymbols& symbols, CZNQuoteBook& book, CZNNotifier& notifier)
{
    for (auto& [key, item] : m_items) {
        std::string content;
        // bSent is tested apart from the text, so that an item whose first content is empty is
        // still posted once.
        if (!Content(key, symbols, book, content) || (item.bSent && content == item.sent))
            continue;
        item.sent = content;
        item.bSent = true;
        ZNHtmlDataNotify record;
        // The zeroed record and the copies of one byte less than each field keep the texts
        // terminated.
        memset(&record, 0, sizeof record);
        strncpy(record.m_szKind, std::get<0>(key).c_str(), sizeof record.m_szKind - 1);
        strncpy(record.m_szItem, std::get<1>(key).c_str(), sizeof record.m_szItem - 1);
        strncpy(record.m_szName, std::get<2>(key).c_str(), sizeof record.m_szName - 1);
        notifier.Post(ZNS_HtmlDataChange, &record, sizeof record);
    }
}
