// The HTML data calls and the information pages of the market's symbols.
#include "outside/ZNProxy/ZNBlock.h"
#include "outside/ZNProxy/ZNFieldPages.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNServer.h"

#include <cstring>
#include <string>

namespace {

// The texts at most as long as the record holds; NULL is refused.
BOOL MakeKey(LPCSTR pszKind, LPCSTR pszItem, LPCSTR pszName, CZNHtmlData::Key& key)
{
    // The >= tests leave room for the closing zero in the notification's fields. An empty kind is
    // refused, an empty item or name is not.
    if (pszKind == nullptr || pszItem == nullptr || pszName == nullptr || *pszKind == '\0'
        || strlen(pszKind) >= ZN_HTMLDATA_KIND_SIZE || strlen(pszItem) >= ZN_HTMLDATA_ITEM_SIZE
        || strlen(pszName) >= ZN_HTMLDATA_NAME_SIZE)
        return FALSE;
    key = CZNHtmlData::Key(pszKind, pszItem, pszName);
    return TRUE;
}

// Runs ACTION on the server's items under its lock.
template <class Action>
BOOL WithItem(LPCSTR pszKind, LPCSTR pszItem, LPCSTR pszName, Action action)
{
    // The key is checked and built before the lock is taken. TRUE means that the texts were
    // accepted, not that ACTION found the item.
    CZNHtmlData::Key key;
    if (!MakeKey(pszKind, pszItem, pszName, key))
        return FALSE;
    CZNServer& server = CZNServer::Get();
    auto lock = server.Lock();
    action(server.HtmlData(), key);
    return TRUE;
}

BOOL HandOutText(const std::string& text, char** ppData, int* pnLength)
{
    // The text goes out as plain bytes without a closing zero added here, so its end is told by
    // the length.
    std::vector<char> bytes(text.begin(), text.end());
    return ZNHandOut(bytes, ppData, pnLength);
}

std::string Escaped(const char* pszText)
{
    // Quotation marks pass unchanged, so the result suits text between tags, as in the title and
    // heading below, and not attribute values.
    std::string out;
    for (const char* p = pszText; *p != '\0'; ++p) {
        switch (*p) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        default: out += *p;
        }
    }
    return out;
}

std::string Price(int nValue, int nDecimals)
{
    return CZNHtmlData::FormatPrice(nValue, nDecimals);
}

} // namespace

BOOL ZNAddHtmlData(LPCSTR pszKind, LPCSTR pszItem, LPCSTR pszName, int)
{
    // Subscriptions are counted per key: two adds of the same three texts need two removes.
    return WithItem(pszKind, pszItem, pszName, [](CZNHtmlData& data, const CZNHtmlData::Key& key) { data.Add(key); });
}

BOOL ZNRemoveHtmlData(LPCSTR pszKind, LPCSTR pszItem, LPCSTR pszName)
{
    // Removing an item that is not subscribed changes nothing and still answers TRUE.
    return WithItem(
        pszKind, pszItem, pszName, [](CZNHtmlData& data, const CZNHtmlData::Key& key) { data.Remove(key); });
}

BOOL ZNClearHtmlData(LPCSTR pszKind, LPCSTR pszItem, LPCSTR pszName)
{
    // The subscription stays. The item counts as unsent again, so the next posting of changes
    // announces it.
    return WithItem(pszKind, pszItem, pszName, [](CZNHtmlData& data, const CZNHtmlData::Key& key) { data.Clear(key); });
}

BOOL ZNGetHtmlData(LPCSTR pszKind, LPCSTR pszItem, LPCSTR pszName, char** ppData, int* pnLength, LPCSTR)
{
    if (ppData == nullptr || pnLength == nullptr)
        return FALSE;
    *ppData = nullptr;
    *pnLength = 0;
    // No subscription is needed to read an item, and reading leaves its sent state alone, so a
    // pending change is still announced.
    CZNHtmlData::Key key;
    if (!MakeKey(pszKind, pszItem, pszName, key))
        return FALSE;
    CZNServer& server = CZNServer::Get();
    std::string content;
    {
        // The inner block ends the lock once the text is made; copying it for the caller needs no
        // server state.
        auto lock = server.Lock();
        if (!CZNHtmlData::Content(key, server.Symbols(), server.Book(), content))
            return FALSE;
    }
    return HandOutText(content, ppData, pnLength);
}

BOOL ZNGetInfoData(int nPage, char** ppData, int* pnLength)
{
    if (ppData == nullptr || pnLength == nullptr)
        return FALSE;
    *ppData = nullptr;
    *pnLength = 0;
    CZNServer& server = CZNServer::Get();
    // One page number stands for the field page template. Any other is a symbol's index plus one,
    // so page 1 is symbol 0.
    if (nPage == ZN_INFO_FIELDPAGE_TEMPLATE) {
        {
            auto lock = server.Lock();
            // Before the market opens the call succeeds with a null block and length 0, unlike an
            // unknown symbol further down, which answers FALSE.
            if (!server.Feed().IsOpen())
                return TRUE;
        }
        return HandOutText(ZNFieldPageTemplate(), ppData, pnLength);
    }
    ZNSymbolInfo info;
    int values[ZNF_COUNT] = {};
    int nDate = 0;
    {
        // The symbol's info and quote are copied into locals under the lock, so the page below is
        // built, and the history asked for, without holding it.
        auto lock = server.Lock();
        if (!server.Symbols().GetSymbolInfo(nPage - 1, info))
            return FALSE;
        if (!server.Feed().IsOpen())
            return TRUE;
        server.Book().GetQuoteValues(nPage - 1, values, &nDate);
    }
    const int nDecimals = values[ZNF_DECIMALS];
    // strnlen stops at the end of the array, so a code or name that fills its field is read no
    // further.
    std::string code(info.m_szCode, strnlen(info.m_szCode, sizeof info.m_szCode));
    std::string name(info.m_szName, strnlen(info.m_szName, sizeof info.m_szName));
    // Code and name are escaped because they are free text; the other cells are formatted numbers.
    std::string page = "<html><head><meta charset=\"utf-8\"><title>" + Escaped(code.c_str()) + " "
        + Escaped(name.c_str()) + "</title></head><body><h2>" + Escaped(name.c_str()) + " " + Escaped(code.c_str())
        + "</h2><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr><th>參考</th><th>開盤</th><th>最高</th>"
        + "<th>最低</th><th>成交</th><th>總量</th></tr><tr><td>" + Price(values[ZNF_REF], nDecimals) + "</td><td>"
        + Price(values[ZNF_OPEN], nDecimals) + "</td><td>" + Price(values[ZNF_HIGH], nDecimals) + "</td><td>"
        + Price(values[ZNF_LOW], nDecimals) + "</td><td>" + Price(values[ZNF_PRICE], nDecimals) + "</td><td>"
        + std::to_string(values[ZNF_TOTALVOLUME]) + "</td></tr></table>";
    // Set to null so that ZNFreeBuffer below gets a defined pointer even when no history was
    // handed out.
    ZNHistBar* pBars = nullptr;
    int nBars = 0;
    // Date -1 asks for the newest bars, here up to 20 days. Without any, the page simply ends
    // after the quote table.
    if (ZNGetHistory(code.c_str(), ZN_HIST_DAYS, -1, 0, 0, 20, TRUE, TRUE, &pBars, &nBars) && nBars > 0) {
        page += "<h3>近20日</h3><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr><th>日期</th><th>開盤</th>"
                "<th>最高</th><th>最低</th><th>收盤</th><th>成交量</th></tr>";
        // The bars come oldest first; counting down puts the latest day in the top row.
        for (int i = nBars - 1; i >= 0; --i) {
            const ZNHistBar& bar = pBars[i];
            page += "<tr><td>" + std::to_string(bar.m_nDate) + "</td><td>" + Price(bar.m_nOpen, nDecimals) + "</td><td>"
                + Price(bar.m_nHigh, nDecimals) + "</td><td>" + Price(bar.m_nLow, nDecimals) + "</td><td>"
                + Price(bar.m_nClose, nDecimals) + "</td><td>" + std::to_string(bar.m_nVolume) + "</td></tr>";
        }
        page += "</table>";
    }
    ZNFreeBuffer(pBars);
    page += "</body></html>";
    return HandOutText(page, ppData, pnLength);
}

BOOL ZNGetNewsProviderInfos(char** ppRecords, int* pnCount)
{
    // Forwards to the overload with a leading text argument, passing null for it.
    return ZNGetNewsProviderInfos(static_cast<LPCSTR>(nullptr), ppRecords, pnCount);
}
