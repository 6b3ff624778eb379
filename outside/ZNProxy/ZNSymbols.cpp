/*
 * Finds the open market's instruments by code, name, exchange suffix or relation, and describes
 * them in fixed-size records and "V1=..." texts. A symbol is an index into the market's instrument
 * list: the lookups turn text into that index, and the other methods take it and check it against
 * the list. While the feed is closed, lookups give -1 and lists come back empty. Static data comes
 * from the instrument, quote values from the quote book. Lists are rebuilt by walking the
 * instruments on each call, and no lock is taken here; ZNFindSymbolGroup, for one, calls in under
 * the server's lock.
 */
#include "outside/ZNProxy/ZNSymbols.h"

#include "outside/ZNProxy/ZNExchanges.h"
#include "outside/ZNProxy/ZNExtendedAttr.h"
#include "outside/ZNProxy/ZNFieldPages.h"
#include "outside/ZNProxy/ZNRecord.h"

#include <algorithm>
#include <cmath>
#include <cstring>

CZNSymbols::CZNSymbols(const CZNMarketFeed& feed, CZNQuoteBook& book)
    : m_feed(feed)
    , m_book(book)
{
}

// Blanks around the code are ignored. A closed feed, null or blank text gives -1.
int CZNSymbols::FindSymbol(LPCSTR pszCode) const
{
    if (!m_feed.IsOpen() || pszCode == nullptr)
        return -1;
    CString code(pszCode);
    code.Trim();
    return code.IsEmpty() ? -1 : m_feed.Market().Find(code);
}

// Matches a code given without its suffix: "2330" finds "2330.TW" but not "23301.TW", as the
// character after the match must be a dot or the end. The first match in market order wins. Unlike
// FindSymbol, blanks are not trimmed.
int CZNSymbols::FindByTradeCode(LPCSTR pszCode) const
{
    if (!m_feed.IsOpen() || pszCode == nullptr || *pszCode == '\0')
        return -1;
    const size_t length = strlen(pszCode);
    const CSimMarket& market = m_feed.Market();
    for (int i = 0; i < market.GetCount(); ++i) {
        const CString& code = market.GetInstrument(i).m_strCode;
        // The length check comes first: it keeps the index below from going past the code's
        // terminator.
        if (static_cast<size_t>(code.GetLength()) >= length && strncmp(code, pszCode, length) == 0
            && (code[static_cast<int>(length)] == '.' || code[static_cast<int>(length)] == '\0'))
            return i;
    }
    return -1;
}

// Order and duplicates are kept, and an unlisted code yields -1, so that CZNSubscriptions can tell
// that one was missing. Empty items are skipped: "A,,B" gives two entries. While the feed is
// closed each code gives -1.
std::vector<int> CZNSymbols::ParseCodes(LPCSTR pszCodes) const
{
    std::vector<int> symbols;
    if (pszCodes == nullptr)
        return symbols;
    const char* p = pszCodes;
    while (*p != '\0') {
        const char* end = strchr(p, ',');
        const size_t length = end ? static_cast<size_t>(end - p) : strlen(p);
        CString code(p, static_cast<int>(length));
        code.Trim();
        if (!code.IsEmpty())
            symbols.push_back(m_feed.IsOpen() ? m_feed.Market().Find(code) : -1);
        p += length;
        // Only a comma is stepped over; at the end of the text p stays on the terminator and ends
        // the loop.
        if (*p == ',')
            ++p;
    }
    return symbols;
}

BOOL CZNSymbols::GetSymbolInfo(int nSymbol, ZNSymbolInfo& info) const
{
    // Zeroed first, so the record is blank on failure and the name copied below without a
    // terminator still ends in one.
    memset(&info, 0, sizeof(info));
    if (!m_feed.IsOpen() || nSymbol < 0 || nSymbol >= m_feed.Market().GetCount())
        return FALSE;
    const CSimInstrument& instrument = m_feed.Market().GetInstrument(nSymbol);
    info.m_nExchID = static_cast<short>(ZNExchangeNumber(instrument.m_strExchange));
    ZNCopyText(info.m_szCode, sizeof(info.m_szCode), instrument.m_strCode);
    ZNCopyText(info.m_szCode2, sizeof(info.m_szCode2), instrument.m_strProduct);
    CString name = instrument.m_strName;
    // Whole characters only: a cut UTF-8 sequence would show as garbage.
    int length = std::min(name.GetLength(), static_cast<int>(sizeof(info.m_szName)) - 1);
    // The loop steps back while the first byte left out continues a character. With room for 10
    // bytes and three-byte characters, byte 10 is a continuation and byte 9 starts a character, so
    // 9 bytes, three characters, are kept. A name that fits skips the loop.
    while (length > 0 && length < name.GetLength() && (static_cast<BYTE>(name[length]) & 0xC0) == 0x80)
        --length;
    memcpy(info.m_szName, static_cast<LPCSTR>(name), length);
    info.m_nType = static_cast<short>(ZNSymbolTypeOf(instrument));
    return TRUE;
}

// Finds the rule by comparing tick tables, as the instrument holds no rule number. It gives 0 when
// none matches, as for an instrument with more bands than a rule can hold. The rule list is
// rebuilt on each call, which costs a walk over the market.
int CZNSymbols::SpreadRuleOf(const CSimInstrument& instrument) const
{
    std::vector<ZNSpreadRule> rules;
    GetSpreadRules(rules);
    for (const ZNSpreadRule& rule : rules) {
        if (rule.m_nBands != static_cast<int>(instrument.m_ticks.size()) || rule.m_nDecimals != instrument.m_nDecimals)
            continue;
        BOOL bSame = TRUE;
        for (int i = 0; i < rule.m_nBands && bSame; ++i) {
            // An open-ended band has upper bound 0 in the instrument and -1 in the rule, so it is
            // converted before comparing.
            const LONGLONG upper = instrument.m_ticks[i].m_nUpper == 0 ? -1 : instrument.m_ticks[i].m_nUpper;
            bSame = rule.m_bands[i].m_nUpper == upper && rule.m_bands[i].m_nTick == instrument.m_ticks[i].m_nTick;
        }
        if (bSame)
            return rule.m_nRule;
    }
    return 0;
}

// Collects the distinct tick tables and numbers them from 1 in order of first appearance. The
// numbers hold as long as the market's instruments and their order do, and SpreadRuleOf relies on
// getting the same ones.
void CZNSymbols::GetSpreadRules(std::vector<ZNSpreadRule>& rules) const
{
    rules.clear();
    if (!m_feed.IsOpen())
        return;
    const CSimMarket& market = m_feed.Market();
    for (int i = 0; i < market.GetCount(); ++i) {
        const CSimInstrument& instrument = market.GetInstrument(i);
        ZNSpreadRule rule;
        // The comparison below covers the whole band array, so bands that are not used must be
        // zero, or equal tables would look different.
        memset(&rule, 0, sizeof(rule));
        rule.m_nBands = static_cast<int>(std::min<size_t>(instrument.m_ticks.size(), ZN_SPREAD_BANDS));
        rule.m_nDecimals = instrument.m_nDecimals;
        for (int band = 0; band < rule.m_nBands; ++band) {
            const CSimTickBand& tick = instrument.m_ticks[band];
            rule.m_bands[band].m_nUpper = tick.m_nUpper == 0 ? -1 : ZNClamp(tick.m_nUpper);
            rule.m_bands[band].m_nTick = ZNClamp(tick.m_nTick);
        }
        BOOL bKnown = FALSE;
        for (const ZNSpreadRule& known : rules) {
            if (known.m_nBands == rule.m_nBands && known.m_nDecimals == rule.m_nDecimals
                && memcmp(known.m_bands, rule.m_bands, sizeof(rule.m_bands)) == 0)
                bKnown = TRUE;
        }
        if (!bKnown) {
            // Numbered only after the search, since the number is not part of what makes two rules
            // equal.
            rule.m_nRule = static_cast<int>(rules.size()) + 1;
            rules.push_back(rule);
        }
    }
}

// Joins the instrument's fixed data with the day's reference and limits from the quote book. On
// FALSE the record may already hold the symbol info, so callers must go by the result.
BOOL CZNSymbols::GetBaseAttr(int nSymbol, ZNBaseAttr& attr)
{
    memset(&attr, 0, sizeof(attr));
    int values[ZNF_COUNT];
    int date = 0;
    // GetSymbolInfo goes first because it also checks the feed and the index, which the instrument
    // lookup below relies on.
    if (!GetSymbolInfo(nSymbol, attr.m_info) || !m_book.GetQuoteValues(nSymbol, values, &date))
        return FALSE;
    const CSimMarket& market = m_feed.Market();
    const CSimInstrument& instrument = market.GetInstrument(nSymbol);
    attr.m_nSymbolType = ZNSymbolTypeOf(instrument);
    attr.m_nSubType = ZNSubTypeOf(instrument);
    attr.m_nDecimals = instrument.m_nDecimals;
    attr.m_nLotSize = instrument.m_nLotSize;
    attr.m_nSpreadRule = SpreadRuleOf(instrument);
    attr.m_nRef = values[ZNF_REF];
    attr.m_nLimitUp = values[ZNF_LIMITUP];
    attr.m_nLimitDown = values[ZNF_LIMITDOWN];
    attr.m_nMultiplier = instrument.m_nMultiplier;
    attr.m_nStrike = ZNClamp(instrument.m_nStrike);
    // 1 for a call, 2 for a put, 0 for what is not an option.
    attr.m_nCallPut = instrument.m_nKind == SIM_KIND_OPTION ? (instrument.m_bCall ? 1 : 2) : 0;
    attr.m_nExpiry = instrument.m_nExpiry;
    // Kept as an integer in ten-thousandths; adding a half rounds to the nearest: 0.2 becomes
    // 2000.
    attr.m_nVolatility = static_cast<int>(instrument.m_dVolatility * 10000 + 0.5);
    ZNCopyText(attr.m_szExchange, sizeof(attr.m_szExchange), instrument.m_strExchange);
    ZNCopyText(attr.m_szCurrency, sizeof(attr.m_szCurrency), ZNExchangeCurrency(instrument.m_strExchange));
    if (instrument.m_nKind == SIM_KIND_OPTION)
        ZNCopyText(attr.m_szProductCode, sizeof(attr.m_szProductCode), instrument.m_strProduct);
    else if (instrument.m_nKind == SIM_KIND_FUTURE)
        ZNCopyText(attr.m_szProductCode, sizeof(attr.m_szProductCode), instrument.m_strProduct + "N");
    // A negative index means nothing underlies it, and the field stays blank.
    if (instrument.m_nUnderlying >= 0)
        ZNCopyText(attr.m_szUnderlying, sizeof(attr.m_szUnderlying), market.GetInstrument(instrument.m_nUnderlying).m_strCode);
    return TRUE;
}

namespace {

// Folds A to Z alone and does not depend on the locale.
char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// ASCII letters alone fold: bytes of multibyte characters never match a letter.
BOOL StartsWithNoCase(const char* pszText, const char* pszPrefix, size_t nPrefix)
{
    for (size_t i = 0; i < nPrefix; ++i) {
        // The terminator check stops at a text shorter than the prefix, before reading past its
        // end.
        if (pszText[i] == '\0' || LowerAscii(pszText[i]) != LowerAscii(pszPrefix[i]))
            return FALSE;
    }
    return TRUE;
}

// The part must end in a terminator right after nPart bytes, as strstr goes by the terminator and
// the loop by the count.
BOOL HoldsNoCase(const char* pszText, const char* pszPart, size_t nPart)
{
    // Without letters nothing folds: the library's search is faster.
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (std::none_of(pszPart, pszPart + nPart, letter))
        return strstr(pszText, pszPart) != nullptr;
    // Tries the part at each byte in turn, so the cost grows with both lengths.
    for (; *pszText != '\0'; ++pszText) {
        if (StartsWithNoCase(pszText, pszPart, nPart))
            return TRUE;
    }
    return FALSE;
}

} // namespace

// Shared start of both searches: TEXT receives the trimmed input, and FALSE means there is nothing
// to search, because the feed is closed or the text is blank.
BOOL CZNSymbols::SearchText(LPCSTR pszText, CString& text) const
{
    text = pszText != nullptr ? pszText : "";
    text.Trim();
    return m_feed.IsOpen() && !text.IsEmpty();
}

// The index comes from a loop over the open market, so the result of GetSymbolInfo is not checked.
void CZNSymbols::Add(int nSymbol, std::vector<ZNSymbolInfo>& found) const
{
    ZNSymbolInfo info;
    GetSymbolInfo(nSymbol, info);
    found.push_back(info);
}

// Symbols whose code starts with the text come first, then those whose name holds it, each group
// in market order. A limit of 0 or less means no limit. The limit cuts the end of this order, so
// code matches take precedence.
void CZNSymbols::Find(LPCSTR pszText, int nExch, int nLimit, std::vector<ZNSymbolInfo>& found) const
{
    found.clear();
    CString text;
    if (!SearchText(pszText, text))
        return;
    // The exchange by its code, so that each symbol costs one comparison.
    CString exchange;
    std::vector<ZNExchInfo> exchanges;
    ZNGetExchangeInfos(exchanges);
    for (const ZNExchInfo& info : exchanges) {
        if (info.m_nExchID == nExch)
            exchange = info.m_szCode;
    }
    // A positive exchange number that is not known finds nothing. Without this the empty code
    // would switch the filter off and search all exchanges.
    if (nExch > 0 && exchange.IsEmpty())
        return;
    const size_t length = static_cast<size_t>(text.GetLength());
    const CSimMarket& market = m_feed.Market();
    // Remembers what the first pass took, so a symbol that matches by both code and name is listed
    // once.
    std::vector<BOOL> byCode(static_cast<size_t>(market.GetCount()), FALSE);
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < market.GetCount(); ++i) {
            // Checked before each symbol, so the list stops at exactly the limit.
            if (nLimit > 0 && static_cast<int>(found.size()) >= nLimit)
                return;
            const CSimInstrument& instrument = market.GetInstrument(i);
            if (!exchange.IsEmpty() && instrument.m_strExchange != exchange)
                continue;
            BOOL& bByCode = byCode[static_cast<size_t>(i)];
            if (pass == 0 && StartsWithNoCase(instrument.m_strCode, text, length)) {
                bByCode = TRUE;
                Add(i, found);
            } else if (pass == 1 && !bByCode && HoldsNoCase(instrument.m_strName, text, length)) {
                Add(i, found);
            }
        }
    }
}

// If the text equals an exchange suffix, ignoring case, the symbols of the exchanges with that
// suffix are taken; otherwise it is a code prefix. There is no name search and no limit.
void CZNSymbols::FindBySuffix(int nExch, LPCSTR pszText, std::vector<ZNSymbolInfo>& found) const
{
    found.clear();
    CString text;
    if (!SearchText(pszText, text))
        return;
    std::vector<ZNExchInfo> exchanges;
    ZNGetExchangeInfos(exchanges);
    // A list, because several exchanges may share one suffix.
    std::vector<int> suffixed;
    for (const ZNExchInfo& exchange : exchanges) {
        if (text.CompareNoCase(exchange.m_szSuffix) == 0)
            suffixed.push_back(exchange.m_nExchID);
    }
    const size_t length = static_cast<size_t>(text.GetLength());
    const CSimMarket& market = m_feed.Market();
    for (int i = 0; i < market.GetCount(); ++i) {
        const CSimInstrument& instrument = market.GetInstrument(i);
        const int exch = ZNExchangeNumber(instrument.m_strExchange);
        // A negative number means all exchanges. Zero filters here like any other number, whereas
        // Find does not reject a zero it cannot resolve.
        if (nExch >= 0 && exch != nExch)
            continue;
        const BOOL bTaken = suffixed.empty() ? StartsWithNoCase(instrument.m_strCode, text, length)
                                             : std::find(suffixed.begin(), suffixed.end(), exch) != suffixed.end();
        if (bTaken)
            Add(i, found);
    }
}

// One attribute as text, empty when the symbol does not have it. The order of the tests matters:
// kinds open to all instruments come first, then an option leaves through SeriesAttr, so the
// industry classes are reached by other instruments only.
CString CZNSymbols::GetExtendAttr(int nSymbol, int nKind) const
{
    if (!m_feed.IsOpen() || nSymbol < 0 || nSymbol >= m_feed.Market().GetCount())
        return CString();
    const CSimMarket& market = m_feed.Market();
    const CSimInstrument& instrument = market.GetInstrument(nSymbol);
    if (nKind == ZN_EXTATTR_UNDERLYING) {
        const int underlying = market.UnderlyingOf(nSymbol);
        return underlying < 0 ? CString() : "V1=" + market.GetInstrument(underlying).m_strCode;
    }
    // The symbol lists group an exchange's symbols by tag: "exchange,tag".
    if (nKind == ZN_EXTATTR_MEMBERGROUP && !instrument.m_strMemberTag.IsEmpty())
        return "V1=" + instrument.m_strExchange + "," + instrument.m_strMemberTag;
    if (nKind == ZN_EXTATTR_SIMPERIODS)
        return SimPeriodsAttr(instrument);
    if (nKind == ZN_EXTATTR_FIELDPAGE && ZNHasFieldPage(instrument))
        return ZNFieldPageDescriptor(nSymbol);
    if (instrument.m_nKind == SIM_KIND_OPTION)
        return SeriesAttr(instrument, nKind);
    // The first class is the industry, the second the subindustry. An instrument with a single
    // class has no subindustry, and the size check leaves that empty.
    const size_t nClass = nKind == ZN_EXTATTR_SUBINDUSTRY ? 1 : 0;
    if ((nKind == ZN_EXTATTR_INDUSTRY || nKind == ZN_EXTATTR_SUBINDUSTRY) && nClass < instrument.m_classes.size())
        return "V1=" + instrument.m_classes[nClass];
    return CString();
}

// Times are minutes of the day. The outputs are written only on TRUE. An instrument without
// sessions is refused first, because the open is taken from the first session.
BOOL CZNSymbols::GetSimPeriods(const CSimInstrument& instrument, int* pnFirst, int* pnSplit, int* pnOpen)
{
    if ((instrument.m_nKind != SIM_KIND_FUTURE && instrument.m_nKind != SIM_KIND_OPTION)
        || instrument.m_strExchange != "TAIFEX" || instrument.m_sessions.empty())
        return FALSE;
    // Ten minutes of matching from a quarter hour before the open, then the
    // last five minutes.
    *pnOpen = instrument.m_sessions.front().m_nStart;
    *pnFirst = *pnOpen - 15;
    *pnSplit = *pnOpen - 5;
    return TRUE;
}

// For a session opening at minute 525 (08:45) the periods start at 510 and split at 520, which
// gives "V1=08300840;V2=08400845". The first period's end is the second one's start.
CString CZNSymbols::SimPeriodsAttr(const CSimInstrument& instrument)
{
    int nFirst = 0;
    int nSplit = 0;
    int nOpen = 0;
    if (!GetSimPeriods(instrument, &nFirst, &nSplit, &nOpen))
        return CString();
    // Minutes to clock digits: 525 is 8 hours and 45 minutes, 845, padded to "0845" by the format.
    auto hhmm = [](int nMinutes) { return nMinutes / 60 * 100 + nMinutes % 60; };
    CString text;
    text.Format("V1=%04d%04d;V2=%04d%04d", hhmm(nFirst), hhmm(nSplit), hhmm(nSplit), hhmm(nOpen));
    return text;
}

// The month is a yyyymm number. A call of 202503 at strike 22000 gives
// "V1=202503;V2=C5;V3=22000;V4=C". The side and month kinds return just their own part, under the
// same label as in the full text.
CString CZNSymbols::SeriesAttr(const CSimInstrument& series, int nKind)
{
    CString month;
    month.Format("V1=%ld", static_cast<long>(series.m_nMonth));
    const CString side = series.m_bCall ? "V4=C" : "V4=P";
    if (nKind == ZN_EXTATTR_SERIES_SIDE)
        return side;
    if (nKind == ZN_EXTATTR_SERIES_MONTH)
        return month;
    if (nKind != ZN_EXTATTR_SERIES)
        return CString();
    CString text;
    // The letter counts months from A for January, and the digit is the last of the year: 202503
    // gives C and 5. The month part must be 1 to 12 to give a letter from A to L.
    text.Format("%s;V2=%c%ld;V3=%lld;%s", month.GetString(), static_cast<char>('A' + series.m_nMonth % 100 - 1),
        static_cast<long>(series.m_nMonth / 100 % 10), static_cast<long long>(series.m_nStrike), side.GetString());
    return text;
}

// Asks GetExtendAttr for each kind in this fixed order and keeps the answers that are not empty.
// The field page is not in the list and must be asked for by its kind. A bad index simply yields
// an empty list.
void CZNSymbols::GetExtendAttrs(int nSymbol, std::vector<ZNExtendAttr>& attrs) const
{
    attrs.clear();
    for (int nKind : {ZN_EXTATTR_SERIES, ZN_EXTATTR_MEMBERGROUP, ZN_EXTATTR_UNDERLYING, ZN_EXTATTR_SIMPERIODS,
             ZN_EXTATTR_SERIES_SIDE, ZN_EXTATTR_SERIES_MONTH, ZN_EXTATTR_SUBINDUSTRY, ZN_EXTATTR_INDUSTRY}) {
        const CString text = GetExtendAttr(nSymbol, nKind);
        if (text.IsEmpty())
            continue;
        ZNExtendAttr attr;
        memset(&attr, 0, sizeof(attr));
        attr.m_nKind = static_cast<short>(nKind);
        ZNCopyText(attr.m_szValue, sizeof(attr.m_szValue), text);
        attrs.push_back(attr);
    }
}

// The relation number picks the rule. A number without a branch, such as 5, leaves the list empty,
// as does a closed feed or an index out of range.
void CZNSymbols::GetRelated(int nSymbol, int nRelation, std::vector<int>& related) const
{
    related.clear();
    if (!m_feed.IsOpen() || nSymbol < 0 || nSymbol >= m_feed.Market().GetCount())
        return;
    const CSimMarket& market = m_feed.Market();
    const CSimInstrument& instrument = market.GetInstrument(nSymbol);
    if (nRelation == 0) {
        // The benchmark: what a contract follows, or the first index a stock belongs to.
        if (instrument.m_nUnderlying >= 0) {
            related.push_back(instrument.m_nUnderlying);
        } else {
            for (int i = 0; i < market.GetCount(); ++i) {
                const std::vector<int>& members = market.GetInstrument(i).m_members;
                if (market.GetInstrument(i).m_nKind == SIM_KIND_INDEX
                    && std::find(members.begin(), members.end(), nSymbol) != members.end()) {
                    related.push_back(i);
                    // One benchmark is enough: the first index in market order wins, where
                    // relation 6 collects them all.
                    break;
                }
            }
        }
    } else if (nRelation == 1) {
        // Copies the instrument's own member list, which relation 0 and 6 search from the other
        // side.
        related = instrument.m_members;
    } else if (nRelation == 2) {
        // The reverse of the underlying link: each contract that names this symbol directly.
        for (int i = 0; i < market.GetCount(); ++i) {
            if (market.GetInstrument(i).m_nUnderlying == nSymbol)
                related.push_back(i);
        }
    } else if (nRelation == 3) {
        GetComparison(nSymbol, related);
    } else if (nRelation == 4) {
        GetDerivatives(nSymbol, related);
    } else if (nRelation == 6) {
        // Related symbols: every index that holds it.
        for (int i = 0; i < market.GetCount(); ++i) {
            const std::vector<int>& members = market.GetInstrument(i).m_members;
            if (market.GetInstrument(i).m_nKind == SIM_KIND_INDEX
                && std::find(members.begin(), members.end(), nSymbol) != members.end())
                related.push_back(i);
        }
    }
}

// An index is compared with the other indexes of its exchange, a stock with the stocks that share
// its first tag. Other kinds, and stocks without tags, get nothing.
void CZNSymbols::GetComparison(int nSymbol, std::vector<int>& related) const
{
    const CSimMarket& market = m_feed.Market();
    const CSimInstrument& instrument = market.GetInstrument(nSymbol);
    for (int i = 0; i < market.GetCount(); ++i) {
        const CSimInstrument& other = market.GetInstrument(i);
        if (i == nSymbol)
            continue;
        if (instrument.m_nKind == SIM_KIND_INDEX) {
            if (other.m_nKind == SIM_KIND_INDEX && other.m_strExchange == instrument.m_strExchange)
                related.push_back(i);
        } else if (instrument.m_nKind == SIM_KIND_STOCK && !instrument.m_tags.empty()) {
            // Only this stock's first tag counts, but it may stand anywhere among the other's, so
            // the relation can be one-sided. With A tagged x and B tagged y, x, A lists B, but B
            // looks for y and does not list A.
            if (other.m_nKind == SIM_KIND_STOCK
                && std::find(other.m_tags.begin(), other.m_tags.end(), instrument.m_tags[0]) != other.m_tags.end())
                related.push_back(i);
        }
    }
}

// For an index only. Takes three walks over the market: the first adds the futures and finds the
// nearest option month, the second finds the smallest distance to a strike, the third adds the
// options at that distance.
void CZNSymbols::GetDerivatives(int nSymbol, std::vector<int>& related) const
{
    const CSimMarket& market = m_feed.Market();
    const CSimInstrument& index = market.GetInstrument(nSymbol);
    if (index.m_nKind != SIM_KIND_INDEX)
        return;
    int values[ZNF_COUNT];
    int date = 0;
    // The level falls back in steps: the last price, else the reference, else the instrument's
    // base. A missing or non-positive value is passed over.
    LONGLONG level = index.m_nBase;
    if (m_book.GetQuoteValues(nSymbol, values, &date)) {
        if (values[ZNF_PRICE] != ZN_NOVALUE && values[ZNF_PRICE] > 0)
            level = values[ZNF_PRICE];
        else if (values[ZNF_REF] != ZN_NOVALUE && values[ZNF_REF] > 0)
            level = values[ZNF_REF];
    }
    // The level is an integer with the index's decimals, while strikes are whole points: 2215050
    // with 2 decimals is 22150.5.
    double scale = 1;
    for (int d = 0; d < index.m_nDecimals; ++d)
        scale *= 10;
    // Its futures, then the nearest month's options at the strike nearest the index.
    LONG nearestMonth = 0;
    for (int i = 0; i < market.GetCount(); ++i) {
        const CSimInstrument& contract = market.GetInstrument(i);
        if (contract.m_nUnderlying != nSymbol)
            continue;
        // Futures of all months are taken at once. For options the smallest month must be known
        // first, so they wait for the later walks; 0 means no option seen yet.
        if (contract.m_nKind == SIM_KIND_FUTURE)
            related.push_back(i);
        else if (contract.m_nKind == SIM_KIND_OPTION && (nearestMonth == 0 || contract.m_nMonth < nearestMonth))
            nearestMonth = contract.m_nMonth;
    }
    // Negative means no distance yet, as a real one is 0 or more.
    double bestGap = -1;
    for (int i = 0; i < market.GetCount(); ++i) {
        const CSimInstrument& option = market.GetInstrument(i);
        if (option.m_nUnderlying == nSymbol && option.m_nKind == SIM_KIND_OPTION && option.m_nMonth == nearestMonth) {
            const double gap = std::fabs(static_cast<double>(option.m_nStrike) - static_cast<double>(level) / scale);
            if (bestGap < 0 || gap < bestGap)
                bestGap = gap;
        }
    }
    // A separate walk, because a strike can only be taken once the smallest gap is known. At
    // 22150.5 the strike 22200 (gap 49.5) beats 22100 (gap 50.5), and both its call and its put
    // are added. At exactly 22150 the two strikes tie and both are taken.
    for (int i = 0; i < market.GetCount(); ++i) {
        const CSimInstrument& option = market.GetInstrument(i);
        // Comparing doubles for equality works because the gap is computed by the same expression
        // from the same values as in the walk before; change both together.
        if (option.m_nUnderlying == nSymbol && option.m_nKind == SIM_KIND_OPTION && option.m_nMonth == nearestMonth
            && std::fabs(static_cast<double>(option.m_nStrike) - static_cast<double>(level) / scale) == bestGap)
            related.push_back(i);
    }
}
