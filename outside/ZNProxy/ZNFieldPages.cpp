/*
 * Builds a stock's field page on demand from its listing, the day's quote and its year's range; no
 * page is stored. A page number is ZN_FIELDPAGE_FIRST plus the stock's index in the market, so the
 * number alone leads back to the stock. ZNReadFieldPage packs the fields into fixed records,
 * ZNFieldPageTemplate lays out the cells they belong in, and ZNPostFieldPageChanges tells the
 * window which fields to read again. All three rely on the same field order.
 */
#include "outside/ZNProxy/ZNFieldPages.h"

#include "outside/ZNProxy/ZNFixPages.h"
#include "outside/ZNProxy/ZNNotifier.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNServer.h"
#include "outside/ZNProxy/ZNYearRange.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// The order is fixed by the indexes MakeFields fills, and the ranges in ZNPostFieldPageChanges
// count the same positions from 0.
const char* const kCaptions[ZN_FIELDPAGE_FIELDS] = {"名稱", "代碼", "產業", "股本(億)", "成交", "漲跌", "昨收", "開盤",
    "最高", "最低", "年高", "年低"};

// Before the first trade a price is 0 or not there at all.
bool Missing(int nValue)
{
    return nValue == 0 || nValue == ZN_NOVALUE;
}

std::string Price(int nValue, int nDecimals)
{
    return Missing(nValue) ? std::string("--") : CZNHtmlData::FormatPrice(nValue, nDecimals);
}

// Colours a price against the reference: 5050 over 5000 gives 1, 4950 gives 2. An equal or missing
// price, or a missing reference, gives 0.
short StateOf(int nValue, int nRef)
{
    if (Missing(nValue) || Missing(nRef) || nValue == nRef)
        return 0;
    return nValue > nRef ? 1 : 2;
}

struct Field {
    std::string text;
    // Fields given a text alone keep this 0 and show without colour.
    short state = 0;
};

// The fields of one stock: its listing, the day's quote and the year's range.
BOOL MakeFields(int nSymbol, std::vector<Field>& fields)
{
    CZNServer& server = CZNServer::Get();
    int values[ZNF_COUNT] = {};
    int nDate = 0;
    std::string code;
    {
        auto lock = server.Lock();
        // The index comes from a page number the caller chose, so it is checked against the market
        // before use.
        if (!server.Feed().IsOpen() || nSymbol < 0 || nSymbol >= server.Feed().Market().GetCount())
            return FALSE;
        const CSimInstrument& stock = server.Feed().Market().GetInstrument(nSymbol);
        if (!ZNHasFieldPage(stock))
            return FALSE;
        // Quote values and code are copied out here, so the formatting below needs no lock.
        server.Book().GetQuoteValues(nSymbol, values, &nDate);
        code = stock.m_strCode.GetString();
        char capital[32];
        std::snprintf(capital, sizeof capital, "%.1f", stock.m_dShares / 10);
        fields.assign(ZN_FIELDPAGE_FIELDS, Field());
        fields[0].text = stock.m_strName.GetString();
        fields[1].text = code;
        // The industry the profile page names, from the listing or its industry index.
        const CString strIndustry = server.Feed().Market().IndustryOf(nSymbol);
        fields[2].text = strIndustry.IsEmpty() ? std::string("--") : strIndustry.GetString();
        fields[3].text = capital;
    }
    const int nDecimals = values[ZNF_DECIMALS];
    const int nRef = values[ZNF_REF];
    const int nPrice = values[ZNF_PRICE];
    fields[4] = {Price(nPrice, nDecimals), StateOf(nPrice, nRef)};
    // Price 5050 on reference 5000 leaves 50, formatted with the price's own decimals; the colour
    // still comes from comparing the two prices.
    fields[5] = {Missing(nPrice) || Missing(nRef) ? std::string("--") : CZNHtmlData::FormatPrice(nPrice - nRef, nDecimals),
        StateOf(nPrice, nRef)};
    fields[6].text = Price(nRef, nDecimals);
    fields[7] = {Price(values[ZNF_OPEN], nDecimals), StateOf(values[ZNF_OPEN], nRef)};
    fields[8] = {Price(values[ZNF_HIGH], nDecimals), StateOf(values[ZNF_HIGH], nRef)};
    fields[9] = {Price(values[ZNF_LOW], nDecimals), StateOf(values[ZNF_LOW], nRef)};
    int nHigh = 0;
    int nLow = 0;
    // Runs after the lock's scope has ended. High and low start at 0, so a range that is not
    // filled in shows as "--".
    ZNGetYearRange(code.c_str(), &nHigh, &nLow);
    fields[10].text = Price(nHigh, nDecimals);
    fields[11].text = Price(nLow, nDecimals);
    return TRUE;
}

} // namespace

BOOL ZNHasFieldPage(const CSimInstrument& instrument)
{
    return instrument.m_nKind == SIM_KIND_STOCK && instrument.m_nSubType == 0 && instrument.m_strExchange == "TWSE";
}

int ZNFieldPageID(const char* pszSymbol)
{
    if (pszSymbol == nullptr)
        return -1;
    CZNServer& server = CZNServer::Get();
    auto lock = server.Lock();
    if (!server.Feed().IsOpen())
        return -1;
    const int nSymbol = server.Symbols().FindSymbol(pszSymbol);
    // The stock at index 12 has page 5012.
    return nSymbol >= 0 && ZNHasFieldPage(server.Feed().Market().GetInstrument(nSymbol)) ? ZN_FIELDPAGE_FIRST + nSymbol
                                                                                         : -1;
}

BOOL ZNIsFieldPage(int nPageID)
{
    // There is no upper bound here; MakeFields turns down a number past the market's last
    // instrument or one that is not a field page stock.
    return nPageID >= ZN_FIELDPAGE_FIRST;
}

int ZNReadFieldPage(int nPageID, int nFirst, int nCount, char* pBuffer)
{
    std::vector<Field> fields;
    // MakeFields stands last, so a request with bad arguments is turned away before any quote is
    // read.
    if (pBuffer == nullptr || nFirst < 0 || nCount < 1 || nFirst >= ZN_FIELDPAGE_FIELDS || !ZNIsFieldPage(nPageID)
        || !MakeFields(nPageID - ZN_FIELDPAGE_FIRST, fields))
        return 0;
    // Fields are clipped at the page's end: 5 fields from field 10 give two records, 64 bytes.
    const int nLast = std::min(nFirst + nCount, ZN_FIELDPAGE_FIELDS);
    char* pOut = pBuffer;
    for (int i = nFirst; i < nLast; ++i, pOut += ZN_FIELDPAGE_RECORD) {
        memset(pOut, 0, ZN_FIELDPAGE_RECORD);
        // At most 29 bytes of text are copied, so byte 29 stays 0 and ends the text; the state
        // fills bytes 30 and 31.
        memcpy(pOut, fields[i].text.data(), std::min<size_t>(fields[i].text.size(), ZN_FIELDPAGE_RECORD - 3));
        memcpy(pOut + ZN_FIELDPAGE_RECORD - 2, &fields[i].state, sizeof(short));
    }
    return static_cast<int>(pOut - pBuffer);
}

CString ZNFieldPageDescriptor(int nSymbol)
{
    CString strText;
    strText.Format("Type=\"1\" V1=\"%d\" V2=\"%d\"", ZN_FIELDPAGE_FIRST + nSymbol, ZN_INFO_FIELDPAGE_TEMPLATE);
    return strText;
}

std::string ZNFieldPageTemplate()
{
    std::string table = "<style>.tr { color: #e00000; } .tg { color: #00a000; }</style><h3>基本資料表</h3><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">";
    // Each row takes two fields, so the field count must stay even or the second caption would be
    // read past the table. Cell names count from 1: fields 0 and 1 become sp001 and sp002.
    for (int i = 0; i < ZN_FIELDPAGE_FIELDS; i += 2) {
        char row[256];
        std::snprintf(row, sizeof row, "<tr><td>%s</td><td id=\"sp%03d\"></td><td>%s</td><td id=\"sp%03d\"></td></tr>",
            kCaptions[i], i + 1, kCaptions[i + 1], i + 2);
        table += row;
    }
    return "<t><![CDATA[" + table + "</table>]]></t>";
}

void ZNPostFieldPageChanges(const CSimMarket& market, CZNNotifier& notifier)
{
    if (!notifier.HasWindow())
        return;
    for (int nSymbol = 0; nSymbol < market.GetCount(); ++nSymbol) {
        const CSimInstrument& stock = market.GetInstrument(nSymbol);
        if (!ZNHasFieldPage(stock))
            continue;
        ZNFixPageNotify record = {};
        snprintf(record.m_szCode, sizeof(record.m_szCode), "%s", stock.m_strCode.GetString());
        record.m_nPageID = static_cast<short>(ZN_FIELDPAGE_FIRST + nSymbol);
        // Pairs of first field and count: price, change, high and low.
        snprintf(record.m_szRanges, sizeof(record.m_szRanges), "4,1;5,1;8,1;9,1");
        notifier.Post(ZNS_SymbolFixPageChange, &record, sizeof(record));
    }
}
