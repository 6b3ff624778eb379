// The window proxy, events, subscriptions and symbol queries: the ZNProxy side.
#include "outside/ZNProxy/ZNBlock.h"
#include "outside/ZNProxy/ZNExchanges.h"
#include "outside/ZNProxy/ZNOptionCatalogue.h"
#include "outside/ZNProxy/ZNRecord.h"
#include "outside/ZNProxy/ZNServer.h"
#include "outside/ZNProxy/ZNSignalSource.h"
#include "outside/ZNProxy/ZNSignals.h"
#include "outside/ZNProxy/ZNYearRange.h"
#include "outside/MULog/MULog.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <strings.h>

// The server must be initialised before a window can register: with no window, or before IsInit
// holds, nothing is stored. A second successful call hands SetWindow the new window in place of
// the one before.
BOOL ZNSInit(HWND hWnd, int, LPCSTR, LPCSTR, int)
{
    CZNServer& server = CZNServer::Get();
    if (hWnd == nullptr || !server.IsInit())
        return FALSE;
    auto lock = server.Lock();
    server.Notifier().SetWindow(hWnd);
    return TRUE;
}

// Only the window is taken away. The event handlers and quote subscriptions are not touched here,
// so callers remove those through their own calls.
void ZNSFini()
{
    CZNServer& server = CZNServer::Get();
    auto lock = server.Lock();
    server.Notifier().SetWindow(nullptr);
}

// The buffer must hold at least ZN_NOTIFY_SIZE bytes whatever the kind, because a failed fetch
// zeroes that many. pnKind may be null on both paths. A caller that ignores the result still finds
// a zeroed record and, if it asked for the kind, ZNS_Invalid.
BOOL ZNGetNotify(LPARAM hNotify, void* pRecord, int* pnKind)
{
    if (pRecord == nullptr)
        return FALSE;
    if (CZNServer::Get().Notifier().Fetch(hNotify, pRecord, pnKind))
        return TRUE;
    // Expired, already fetched or never posted.
    memset(pRecord, 0, ZN_NOTIFY_SIZE);
    if (pnKind != nullptr)
        *pnKind = ZNS_Invalid;
    return FALSE;
}

BOOL ZNAddMsgEvent(ZNMSGEVENTPROC pfn)
{
    CZNServer& server = CZNServer::Get();
    auto lock = server.Lock();
    return server.Events().AddMsgEvent(pfn);
}

BOOL ZNRemoveMsgEvent(ZNMSGEVENTPROC pfn)
{
    CZNServer& server = CZNServer::Get();
    auto lock = server.Lock();
    return server.Events().RemoveMsgEvent(pfn);
}

// The registration goes first and decides the result. The answer is asked for only once it is
// accepted, under the same lock, so a refused pair leaves MsgDataAnswers untouched.
BOOL ZNAddMsgDataNotify(int nKind, int nValue)
{
    CZNServer& server = CZNServer::Get();
    auto lock = server.Lock();
    if (!server.Events().AddMsgDataNotify(nKind, nValue))
        return FALSE;
    server.MsgDataAnswers().Ask(nKind, nValue, server.Notifier(), CZNMsgDataAnswers::Clock::now(), server.IsInit());
    return TRUE;
}

BOOL ZNIsMsgDataNotified(int nKind, int nValue)
{
    CZNServer& server = CZNServer::Get();
    auto lock = server.Lock();
    return server.Events().IsMsgDataNotified(nKind, nValue);
}

BOOL ZNAddTimerEvent(ZNTIMEREVENTPROC pfn)
{
    CZNServer& server = CZNServer::Get();
    auto lock = server.Lock();
    return server.Events().AddTimerEvent(pfn);
}

BOOL ZNRemoveTimerEvent(ZNTIMEREVENTPROC pfn)
{
    CZNServer& server = CZNServer::Get();
    auto lock = server.Lock();
    return server.Events().RemoveTimerEvent(pfn);
}

// Until the feed opens, the codes are kept as plain text in the pending list and are not parsed.
// Once it is open they are turned into symbols at once. With the feed closed, a null list gives
// handle 0.
ZNHANDLE ZNAddQuote(LPCSTR pszCodes, int, int)
{
    CZNServer& server = CZNServer::Get();
    auto lock = server.Lock();
    if (!server.Feed().IsOpen())
        return pszCodes != nullptr ? server.Subscriptions().AddPending(pszCodes) : 0;
    return server.Subscriptions().Add(server.Symbols().ParseCodes(pszCodes));
}

// Takes the same two paths as ZNAddQuote, chosen by the state of the feed now and not by its state
// when the handle was given out. With the feed closed, a null list is refused and the pending text
// stays as it was.
BOOL ZNUpdateQuote(ZNHANDLE hQuote, LPCSTR pszCodes, int, int)
{
    CZNServer& server = CZNServer::Get();
    auto lock = server.Lock();
    if (!server.Feed().IsOpen())
        return pszCodes != nullptr && server.Subscriptions().UpdatePending(hQuote, pszCodes);
    return server.Subscriptions().Update(hQuote, server.Symbols().ParseCodes(pszCodes));
}

BOOL ZNRemoveQuote(ZNHANDLE hQuote, int, int)
{
    CZNServer& server = CZNServer::Get();
    auto lock = server.Lock();
    return server.Subscriptions().Remove(hQuote);
}

// Nothing is cleared here. The result only tells whether a code list was given.
BOOL ZNClearBuffer(LPCSTR pszCodes, int, LPCSTR)
{
    return pszCodes != nullptr;
}

BOOL ZNUpdateData(LPCSTR pszCodes, int nMode, LPCSTR)
{
    if (pszCodes == nullptr)
        return FALSE;
    // Mode 1 serves the quote hub's codes and the signal panes' alert ids alike:
    // each side resends what of the list it holds.
    if (nMode == 1)
        CZNSignals::Get().Resend(pszCodes);
    // The lock is taken only after the signals have done their part, so CZNSignals::Resend runs
    // without it. The result is the book's alone: what the signals resent does not show in it.
    CZNServer& server = CZNServer::Get();
    auto lock = server.Lock();
    return server.Book().Resend(server.Symbols().ParseCodes(pszCodes));
}

// The exchange list is built in full first and then marked, so a caller gets the whole list even
// before there is a market; the marks are then simply as ZNGetExchangeInfos left them.
// SharedMarket is tested first because Market is used by reference.
BOOL ZNGetExch(char** ppRecords, int* pnCount, int)
{
    std::vector<ZNExchInfo> exchanges;
    ZNGetExchangeInfos(exchanges);
    {
        // Before the market is up no exchange is served yet.
        CZNServer& server = CZNServer::Get();
        auto lock = server.Lock();
        if (server.Feed().SharedMarket() != nullptr)
            ZNMarkServedExchanges(server.Feed().Market(), exchanges);
    }
    // The lock is already released here. The vector is a local copy, so handing it out needs
    // nothing from the server.
    return ZNHandOut(exchanges, ppRecords, pnCount);
}

void ZNSymbolInfoToLog(int)
{
    const CMULog log("ZN");
    std::vector<ZNExchInfo> exchanges;
    ZNGetExchangeInfos(exchanges);
    log(MULOG_LEVEL_TRACE).Write("ZNSymbolInfoToLog - %d exchanges", static_cast<int>(exchanges.size()));
    // The precisions in the format cap what is read from the two text fields at 3 and 16
    // characters, so a field that fills its array without a terminator is not read past that.
    for (const ZNExchInfo& exchange : exchanges)
        log(MULOG_LEVEL_TRACE).Write("ZNSymbolInfoToLog - %d %.3s %.16s", exchange.m_nExchID, exchange.m_szSuffix,
            exchange.m_szCode);
}

// The market's records come first and the alerts' after them, so the result need not follow the
// order of pszCodes. If neither side knows a code, ZNHandOut is not called and the caller's
// outputs keep their old values; test the result before reading them.
BOOL ZNGetSymbolInfos(LPCSTR pszCodes, char** ppRecords, int* pnCount)
{
    CZNServer& server = CZNServer::Get();
    std::vector<ZNSymbolInfo> infos;
    {
        auto lock = server.Lock();
        for (int symbol : server.Symbols().ParseCodes(pszCodes)) {
            ZNSymbolInfo info;
            if (server.Symbols().GetSymbolInfo(symbol, info))
                infos.push_back(info);
        }
    }
    // The screening alerts are named like symbols, so a list of them loads too.
    ZNAppendAlertInfos(pszCodes, infos);
    // Codes the market does not list are left out, so callers see a short count.
    return !infos.empty() && ZNHandOut(infos, ppRecords, pnCount);
}

// Answers for exactly one symbol. A comma is refused before parsing, and the parsed list must
// still have one entry that yields a record.
BOOL ZNGetTradeSymbolInfo2(LPCSTR pszSymbol, void* pBuffer, int nLength)
{
    if (pszSymbol == NULL || *pszSymbol == '\0' || strchr(pszSymbol, ',') != NULL)
        return FALSE;
    CZNServer& server = CZNServer::Get();
    ZNSymbolInfo info;
    {
        auto lock = server.Lock();
        const std::vector<int> symbols = server.Symbols().ParseCodes(pszSymbol);
        if (symbols.size() != 1 || !server.Symbols().GetSymbolInfo(symbols.front(), info))
            return FALSE;
    }
    // Copies the smaller of the buffer and the record, so a caller with a shorter structure gets
    // just its leading part. nLength is tested as positive before the cast, since a negative one
    // would turn into a huge size. Without a buffer the call still returns TRUE and serves as a
    // test that the symbol exists.
    if (pBuffer != NULL && nLength > 0)
        memcpy(pBuffer, &info, std::min(static_cast<size_t>(nLength), sizeof(info)));
    return TRUE;
}

// Gives the part of the symbol's own code before the first dot, found through
// ZNGetTradeSymbolInfo2, so its rule of a single code holds here too. Every failure after the
// buffer check leaves an empty string.
BOOL ZNGetTradeID(LPCSTR pszSymbol, char* pBuffer, int nSize)
{
    if (pBuffer == NULL || nSize <= 0)
        return FALSE;
    *pBuffer = '\0';
    ZNSymbolInfo info;
    if (!ZNGetTradeSymbolInfo2(pszSymbol, &info, sizeof(info)))
        return FALSE;
    const char* pszCode = info.m_szCode;
    // For a code "ABC.X" this is 3. The terminator needs one byte more, so nSize 3 is refused and
    // 4 is enough; a code that does not fit is never cut short. A code without a dot is taken
    // whole.
    const size_t nLength = strcspn(pszCode, ".");
    if (nLength == 0 || nLength >= static_cast<size_t>(nSize))
        return FALSE;
    memcpy(pBuffer, pszCode, nLength);
    pBuffer[nLength] = '\0';
    return TRUE;
}

// Goes the other way from ZNGetTradeID: from a trade code to the symbol's full code, suffix
// included.
BOOL ZNGetKWID(int nKind, LPCSTR pszCode, char* pBuffer, int nSize)
{
    if (pBuffer == NULL || nSize <= 0)
        return FALSE;
    // The code is copied before the buffer is emptied, so a caller may pass the same memory as
    // input and output. Swapping these two steps would search for an empty code in that case.
    const std::string code = pszCode != NULL ? pszCode : "";
    *pBuffer = '\0';
    // -1 asks for a symbol of any kind.
    if (nKind != -1 && (nKind < 1 || nKind > 3))
        return FALSE;
    CZNServer& server = CZNServer::Get();
    ZNSymbolInfo info;
    {
        auto lock = server.Lock();
        if (!server.Symbols().GetSymbolInfo(server.Symbols().FindByTradeCode(code.c_str()), info))
            return FALSE;
    }
    // strnlen stops at the end of the array, so a code that fills it without a terminator is still
    // measured correctly. As in ZNGetTradeID, a code that does not fit with its terminator is
    // refused.
    const size_t nLength = strnlen(info.m_szCode, sizeof info.m_szCode);
    if (nLength == 0 || nLength >= static_cast<size_t>(nSize))
        return FALSE;
    memcpy(pBuffer, info.m_szCode, nLength);
    pBuffer[nLength] = '\0';
    return TRUE;
}

// Symbols without attributes are left out, so the count can be below the number of codes. With
// none left, the result is FALSE and the outputs are not written.
BOOL ZNGetBaseAttrs(LPCSTR pszCodes, char** ppRecords, int* pnCount, BOOL)
{
    CZNServer& server = CZNServer::Get();
    std::vector<ZNBaseAttr> attrs;
    {
        auto lock = server.Lock();
        for (int symbol : server.Symbols().ParseCodes(pszCodes)) {
            ZNBaseAttr attr;
            if (server.Symbols().GetBaseAttr(symbol, attr))
                attrs.push_back(attr);
        }
    }
    return !attrs.empty() && ZNHandOut(attrs, ppRecords, pnCount);
}

BOOL ZNGetExtendAttr(LPCSTR pszCodes, int nKind, char** ppRecords, int* pnCount)
{
    // The year's high and low are worked out elsewhere. This branch leaves before the server lock
    // is taken, so ZNGetYearRangeAttr is entered without it.
    if (nKind == ZN_EXTATTR_YEARHIGH || nKind == ZN_EXTATTR_YEARLOW)
        return ZNGetYearRangeAttr(pszCodes, nKind, ppRecords, pnCount);
    CZNServer& server = CZNServer::Get();
    std::vector<ZNExtendAttr> attrs;
    {
        auto lock = server.Lock();
        for (int symbol : server.Symbols().ParseCodes(pszCodes)) {
            // Codes that did not resolve get no record, so records cannot be matched to the codes
            // by position alone.
            if (symbol < 0)
                continue;
            ZNExtendAttr attr;
            // The record leaves as raw bytes, so it is zeroed first; fields not set below, and the
            // text after the value, would otherwise carry stack contents.
            memset(&attr, 0, sizeof(attr));
            attr.m_nKind = static_cast<short>(nKind);
            ZNCopyText(attr.m_szValue, sizeof(attr.m_szValue), server.Symbols().GetExtendAttr(symbol, nKind));
            attrs.push_back(attr);
        }
    }
    return !attrs.empty() && ZNHandOut(attrs, ppRecords, pnCount);
}

// Fills a packed list of nCount items in place. Each has 19 bytes of code, a ZNQuoteAttr, and from
// ZN_QUOTEITEM_HEAD on as many data bytes as its m_nLength says. An unknown symbol or too small a
// data area leaves that item as it was and the call goes on. A malformed item ends it with FALSE,
// but the items before it stay filled.
BOOL ZNGetQuote(void* pRequest, int nLength, int nCount, LPCSTR)
{
    if (pRequest == nullptr || nLength < 0 || nCount < 0)
        return FALSE;
    CZNServer& server = CZNServer::Get();
    auto lock = server.Lock();
    BYTE* item = static_cast<BYTE*>(pRequest);
    BYTE* const end = item + nLength;
    for (int i = 0; i < nCount; ++i) {
        // The head must fit in what is left before any of it is read, as the length that describes
        // the rest is itself in the head.
        if (end - item < ZN_QUOTEITEM_HEAD)
            return FALSE;
        ZNQuoteAttr attr;
        // Items follow one another without alignment, so the attributes are copied out and later
        // back instead of being used through a pointer.
        memcpy(&attr, item + 19, sizeof(attr));
        // A negative length would move the walk backwards. The head is subtracted from the
        // remaining bytes, and not added to the length, so a huge length cannot overflow the sum
        // and pass.
        if (attr.m_nLength < 0 || end - item - ZN_QUOTEITEM_HEAD < attr.m_nLength)
            return FALSE;
        // One byte longer than the field and zeroed, so a code using all 19 bytes is still
        // terminated.
        char code[20] = {};
        memcpy(code, item, 19);
        const int symbol = server.Symbols().FindSymbol(code);
        int values[ZNF_COUNT];
        int date = 0;
        if (symbol >= 0 && attr.m_nLength >= ZN_QUOTEDATA_SIZE && server.Book().GetQuoteValues(symbol, values, &date)) {
            // The mask is rebuilt from the values and the caller's bits are dropped. If only
            // fields 0 and 2 have values, it is ZNFieldBit(0) | ZNFieldBit(2). All values are
            // copied, ZN_NOVALUE included, so a reader must go by the mask.
            attr.m_dwMask = 0;
            for (int field = 0; field < ZNF_COUNT; ++field) {
                if (values[field] != ZN_NOVALUE)
                    attr.m_dwMask |= ZNFieldBit(field);
            }
            attr.m_nDate = date;
            memcpy(item + 19, &attr, sizeof(attr));
            memcpy(item + ZN_QUOTEITEM_HEAD, values, sizeof(values));
        }
        // Steps by the length read from the item, whether or not it was filled. The length is
        // never changed, so the caller can walk the list the same way afterwards.
        item += ZN_QUOTEITEM_HEAD + attr.m_nLength;
    }
    return TRUE;
}

namespace {

// Clears the outputs first, so a search without a hit gives FALSE with a null block and a count of
// 0, unlike ZNGetSymbolInfos, which leaves them alone.
BOOL HandOutFound(const std::vector<ZNSymbolInfo>& found, char** ppRecords, int* pnCount)
{
    if (ppRecords != nullptr)
        *ppRecords = nullptr;
    if (pnCount != nullptr)
        *pnCount = 0;
    return !found.empty() && ZNHandOut(found, ppRecords, pnCount);
}

BOOL FindIn(LPCSTR pszText, int nExch, int nLimit, char** ppRecords, int* pnCount)
{
    CZNServer& server = CZNServer::Get();
    std::vector<ZNSymbolInfo> found;
    {
        auto lock = server.Lock();
        server.Symbols().Find(pszText, nExch, nLimit, found);
    }
    return HandOutFound(found, ppRecords, pnCount);
}

} // namespace

BOOL ZNFindSymbol(LPCSTR pszText, char** ppRecords, int* pnCount, LPCSTR, BOOL, int nLimit)
{
    return FindIn(pszText, 0, nLimit, ppRecords, pnCount);
}

BOOL ZNFindSymbol2(LPCSTR pszText, LPCSTR pszExch, char** ppRecords, int* pnCount, LPCSTR, BOOL, int nLimit)
{
    // atoi gives 0 for text that does not start with a number, and 0 is what ZNFindSymbol passes
    // when it names no exchange. Such text therefore ends as an empty result and not as that wider
    // search.
    const int exch = pszExch != nullptr ? atoi(pszExch) : 0;
    return exch > 0 ? FindIn(pszText, exch, nLimit, ppRecords, pnCount) : HandOutFound({}, ppRecords, pnCount);
}

BOOL ZNEX2KWID2(int nExch, LPCSTR pszText, char** ppRecords, int* pnCount)
{
    CZNServer& server = CZNServer::Get();
    std::vector<ZNSymbolInfo> found;
    {
        auto lock = server.Lock();
        server.Symbols().FindBySuffix(nExch, pszText, found);
    }
    return HandOutFound(found, ppRecords, pnCount);
}

BOOL ZNGetTicks(LPCSTR pszCode, int nFirst, ZNTick** ppTicks, int* pnCount)
{
    CZNServer& server = CZNServer::Get();
    std::vector<ZNTick> ticks;
    {
        auto lock = server.Lock();
        if (!server.Book().GetTicks(server.Symbols().FindSymbol(pszCode), nFirst, ticks))
            return FALSE;
    }
    // ZNHandOut works with char blocks, so the block goes through a local pointer and is cast only
    // on success. On any failure here *ppTicks keeps the caller's value.
    char* block = nullptr;
    if (!ZNHandOut(ticks, &block, pnCount))
        return FALSE;
    *ppTicks = reinterpret_cast<ZNTick*>(block);
    return TRUE;
}

// The outputs are cleared before the lookup, so an unknown code or list leaves a null block and a
// count of 0.
BOOL ZNGetTickList(LPCSTR pszCode, int nList, ZNListRow** ppRows, int* pnCount)
{
    if (ppRows == nullptr || pnCount == nullptr)
        return FALSE;
    *ppRows = nullptr;
    *pnCount = 0;
    CZNServer& server = CZNServer::Get();
    std::vector<ZNListRow> rows;
    {
        auto lock = server.Lock();
        if (!server.Book().GetList(server.Symbols().FindSymbol(pszCode), nList, rows))
            return FALSE;
    }
    char* block = nullptr;
    if (!ZNHandOut(rows, &block, pnCount))
        return FALSE;
    *ppRows = reinterpret_cast<ZNListRow*>(block);
    return TRUE;
}

BOOL ZNUpdateTickList(LPCSTR pszCode, int nList, BOOL bWhole)
{
    CZNServer& server = CZNServer::Get();
    auto lock = server.Lock();
    return server.Book().NotifyList(server.Symbols().FindSymbol(pszCode), nList, bWhole);
}

BOOL ZNGetTickListPage(LPCSTR pszCode, int nList, int nFirst, int nCount, ZNListRow** ppRows, int* pnCount,
    int* pnTotal)
{
    if (ppRows == nullptr || pnCount == nullptr || pnTotal == nullptr)
        return FALSE;
    *ppRows = nullptr;
    *pnCount = 0;
    *pnTotal = 0;
    CZNServer& server = CZNServer::Get();
    std::vector<ZNListRow> rows;
    {
        auto lock = server.Lock();
        // The two counts come from different places: GetListPage writes the total, while pnCount
        // is set by ZNHandOut from the rows of this page.
        if (!server.Book().GetListPage(server.Symbols().FindSymbol(pszCode), nList, nFirst, nCount, rows, pnTotal))
            return FALSE;
    }
    char* block = nullptr;
    if (!ZNHandOut(rows, &block, pnCount))
        return FALSE;
    *ppRows = reinterpret_cast<ZNListRow*>(block);
    return TRUE;
}

BOOL ZNUpdateTickListPage(LPCSTR pszCode, int nList, int nFirst, int nCount)
{
    CZNServer& server = CZNServer::Get();
    auto lock = server.Lock();
    return server.Book().NotifyPage(server.Symbols().FindSymbol(pszCode), nList, nFirst, nCount);
}

BOOL ZNGetHistory(LPCSTR pszCode, int nKind, int nDate, int nTime, int nSerial, int nCount, BOOL bBackward,
    BOOL bInclusive, ZNHistBar** ppBars, int* pnCount)
{
    if (ppBars == nullptr || pnCount == nullptr)
        return FALSE;
    *ppBars = nullptr;
    *pnCount = 0;
    // The history object belongs to this call and goes away with it. It is asked for and read
    // without taking the server lock here, and an empty pointer means there is no history for the
    // code.
    const std::unique_ptr<CZNHistory> history = CZNServer::Get().History(pszCode);
    std::vector<ZNHistBar> bars;
    if (!history || !history->Get(nKind, nDate, nTime, nSerial, nCount, bBackward, bInclusive, bars))
        return FALSE;
    char* block = nullptr;
    if (!ZNHandOut(bars, &block, pnCount))
        return FALSE;
    *ppBars = reinterpret_cast<ZNHistBar*>(block);
    return TRUE;
}

// Needs two sources to agree: the history must hold the day, and then the book supplies its values
// and ticks. pValues comes without a length, so the caller must give room for all that GetPastDay
// writes.
BOOL ZNGetHistDaily(LPCSTR pszCode, int nDate, int* pValues, ZNTick** ppTicks, int* pnCount)
{
    if (pValues == nullptr || ppTicks == nullptr || pnCount == nullptr)
        return FALSE;
    *ppTicks = nullptr;
    *pnCount = 0;
    const std::unique_ptr<CZNHistory> history = CZNServer::Get().History(pszCode);
    if (!history || !history->HoldsDay(nDate))
        return FALSE;
    CZNServer& server = CZNServer::Get();
    std::vector<ZNTick> ticks;
    {
        auto lock = server.Lock();
        if (!server.Book().GetPastDay(server.Symbols().FindSymbol(pszCode), nDate, pValues, ticks))
            return FALSE;
    }
    char* block = nullptr;
    if (!ZNHandOut(ticks, &block, pnCount))
        return FALSE;
    *ppTicks = reinterpret_cast<ZNTick*>(block);
    return TRUE;
}

// Applies the same HoldsDay test as ZNGetHistDaily, so no notification is asked for on a day which
// that test would make the later fetch refuse.
BOOL ZNUpdateHistDaily(LPCSTR pszCode, int nDate)
{
    const std::unique_ptr<CZNHistory> history = CZNServer::Get().History(pszCode);
    if (!history || !history->HoldsDay(nDate))
        return FALSE;
    CZNServer& server = CZNServer::Get();
    auto lock = server.Lock();
    return server.Book().NotifyPastDay(server.Symbols().FindSymbol(pszCode), nDate);
}

BOOL ZNGetHistoryInfo(LPCSTR pszCode, int nKind, int* pnCount, int* pnFirstDate, int* pnLastDate)
{
    const std::unique_ptr<CZNHistory> history = CZNServer::Get().History(pszCode);
    return history && history->GetInfo(nKind, pnCount, pnFirstDate, pnLastDate);
}

namespace {

// Catalogued option products are no symbols of the market; their handles
// stand above every symbol's.
const ZNHANDLE kProductHandles = 0x40000000;

BOOL IsProductHandle(ZNHANDLE hSymbol)
{
    // The comparison is strict because the base itself is never given out: product 0 has the
    // handle 0x40000001.
    return hSymbol > kProductHandles;
}

} // namespace

// Handles are an index plus one, which keeps 0 free for "not found": symbol 0 becomes 1, and
// product 4 becomes 0x40000005. The market is asked first, so a code known to both gives the
// symbol's handle. The lock covers only that part, not the catalogue search.
ZNHANDLE ZNGetSymbol(LPCSTR pszCode)
{
    {
        CZNServer& server = CZNServer::Get();
        auto lock = server.Lock();
        const int symbol = server.Symbols().FindSymbol(pszCode);
        if (symbol >= 0)
            return static_cast<ZNHANDLE>(symbol) + 1;
    }
    const int nProduct = ZNFindOptionProduct(pszCode);
    return nProduct < 0 ? 0 : kProductHandles + static_cast<ZNHANDLE>(nProduct) + 1;
}

// A handle is just a number computed from an index, with nothing allocated behind it, so there is
// nothing to give back.
void ZNReleaseSymbol(ZNHANDLE)
{
}

namespace {

// FALSE means the handle is no market symbol's. A symbol without relations still gives TRUE and an
// empty list. Callers choose the relation: 0 is used for the benchmarks, and the public relation
// calls let only 1 to 7 through.
BOOL RelatedInfos(ZNHANDLE hSymbol, int nRelation, std::vector<ZNSymbolInfo>& infos)
{
    infos.clear();
    if (hSymbol == 0 || IsProductHandle(hSymbol))
        return FALSE;
    CZNServer& server = CZNServer::Get();
    auto lock = server.Lock();
    std::vector<int> related;
    // Undoes the plus one of ZNGetSymbol; handle 0 was refused above, so the index cannot wrap
    // round.
    server.Symbols().GetRelated(static_cast<int>(hSymbol - 1), nRelation, related);
    for (int symbol : related) {
        ZNSymbolInfo info;
        if (server.Symbols().GetSymbolInfo(symbol, info))
            infos.push_back(info);
    }
    return TRUE;
}

} // namespace

BOOL ZNGetSymbolBenchmark(ZNHANDLE hSymbol, char** ppRecords, int* pnCount)
{
    std::vector<ZNSymbolInfo> infos;
    if (!RelatedInfos(hSymbol, 0, infos))
        return FALSE;
    std::vector<ZNBenchmark> benchmarks;
    for (const ZNSymbolInfo& info : infos) {
        ZNBenchmark benchmark;
        memset(&benchmark, 0, sizeof(benchmark));
        benchmark.m_info = info;
        // The first benchmark is the one shown unless the user chooses.
        benchmark.m_nTag = benchmarks.empty() ? 1 : 0;
        benchmarks.push_back(benchmark);
    }
    return ZNHandOut(benchmarks, ppRecords, pnCount);
}

namespace {

// A product's relation 3 is one text: a 16-bit count of the symbols it
// names, then the symbols, comma-separated and zero-terminated; its length in
// bytes with the terminator.
BOOL ProductRelation(ZNHANDLE hSymbol, int nRelation, char** ppText, int* pnLength)
{
    CString strSymbols;
    // Subtracting the base and one gives the catalogue index back: 0x40000005 becomes 4.
    if (ppText == nullptr || pnLength == nullptr || nRelation != 3
        || !ZNGetOptionProductSymbols(static_cast<int>(hSymbol - kProductHandles - 1), strSymbols))
        return FALSE;
    // For "A,B,C" there are two commas, so the count is 3, and the block takes 2 + 5 + 1 = 8
    // bytes.
    const short nCount = static_cast<short>(std::count(strSymbols.GetString(), strSymbols.GetString() + strSymbols.GetLength(), ',') + 1);
    const size_t nLength = sizeof(nCount) + static_cast<size_t>(strSymbols.GetLength()) + 1;
    char* pText = static_cast<char*>(malloc(nLength));
    if (pText == nullptr)
        return FALSE;
    memcpy(pText, &nCount, sizeof(nCount));
    memcpy(pText + sizeof(nCount), strSymbols.GetString(), static_cast<size_t>(strSymbols.GetLength()) + 1);
    *ppText = pText;
    *pnLength = static_cast<int>(nLength);
    return TRUE;
}

} // namespace

BOOL ZNGetSymbolRelation(ZNHANDLE hSymbol, int nRelation, char** ppRecords, int* pnCount)
{
    // Products must branch off first, since RelatedInfos refuses their handles. The meaning of the
    // outputs changes with them: for a product, pnCount receives the length of the text block in
    // bytes and not a number of records.
    if (IsProductHandle(hSymbol))
        return ProductRelation(hSymbol, nRelation, ppRecords, pnCount);
    std::vector<ZNSymbolInfo> infos;
    if (nRelation < 1 || nRelation > 7 || !RelatedInfos(hSymbol, nRelation, infos))
        return FALSE;
    return ZNHandOut(infos, ppRecords, pnCount);
}

// Gives the codes alone, as fixed 19-character fields padded with spaces and without a terminator.
// Product handles are refused by RelatedInfos.
BOOL ZNGetSymbolRelationID(ZNHANDLE hSymbol, int nRelation, char** ppIDs, int* pnCount)
{
    std::vector<ZNSymbolInfo> infos;
    if (nRelation < 1 || nRelation > 7 || !RelatedInfos(hSymbol, nRelation, infos))
        return FALSE;
    struct CID {
        char m_szID[19];
    };
    std::vector<CID> ids;
    for (const ZNSymbolInfo& info : infos) {
        CID id;
        // The spaces go in first and the code over them: "ABC.X" gives 5 characters and 14 spaces.
        // The struct holds only chars, so it has no padding and the fields lie exactly 19 bytes
        // apart.
        memset(id.m_szID, ' ', sizeof(id.m_szID));
        memcpy(id.m_szID, info.m_szCode, strnlen(info.m_szCode, sizeof(id.m_szID)));
        ids.push_back(id);
    }
    return ZNHandOut(ids, ppIDs, pnCount);
}

namespace {

// An article as a NUL-terminated block the caller frees with ZNFreeBuffer.
BOOL HandOutText(const std::string& text, char** ppText, int* pnLength)
{
    // The terminator is allocated but not counted: "abc" takes 4 bytes and reports 3, unlike
    // ProductRelation, whose length includes it. An empty text still gets a block of one byte,
    // which the caller must free.
    char* pText = static_cast<char*>(malloc(text.size() + 1));
    if (pText == nullptr)
        return FALSE;
    memcpy(pText, text.c_str(), text.size() + 1);
    *ppText = pText;
    *pnLength = static_cast<int>(text.size());
    return TRUE;
}

}

BOOL ZNGetNewsCategoryInfos(char** ppRecords, int* pnCount)
{
    return ZNHandOut(CZNProviderNews::Categories(), ppRecords, pnCount);
}

BOOL ZNGetNewsProviderInfos(LPCSTR pszName, char** ppRecords, int* pnCount)
{
    std::vector<ZNNewsProvider> providers;
    // Case is ignored, and a null or empty name lets every provider through. A name that matches
    // none passes an empty list on to ZNHandOut.
    for (const ZNNewsProvider& provider : CZNProviderNews::Providers())
        if (pszName == nullptr || *pszName == '\0' || strcasecmp(pszName, provider.m_szCode) == 0)
            providers.push_back(provider);
    return ZNHandOut(providers, ppRecords, pnCount);
}

// Reads the provider, date and serial from a headline record, so it needs no open day. pHeader
// must point to a whole ZNNewsHeadline; it is copied first, which also allows an unaligned
// address.
BOOL ZNGetNewsDetail(const void* pHeader, char** ppText, int* pnLength)
{
    if (pHeader == nullptr || ppText == nullptr || pnLength == nullptr)
        return FALSE;
    *ppText = nullptr;
    *pnLength = 0;
    ZNNewsHeadline headline;
    memcpy(&headline, pHeader, sizeof(headline));
    // Both copies are one byte longer than their fields and zeroed, so a field filled to its last
    // byte still ends properly.
    char szProvider[sizeof(headline.m_szProvider) + 1] = {};
    memcpy(szProvider, headline.m_szProvider, sizeof(headline.m_szProvider));
    char szDate[sizeof(headline.m_szDate) + 1] = {};
    memcpy(szDate, headline.m_szDate, sizeof(headline.m_szDate));
    // The date must have exactly eight characters before atol turns it into the number GetDetail
    // takes; a shorter or empty one is refused.
    if (strlen(szDate) != 8)
        return FALSE;
    std::string text;
    {
        CZNServer& server = CZNServer::Get();
        auto lock = server.Lock();
        if (!server.ProviderNews().GetDetail(szProvider, atol(szDate), headline.m_nSerial, text))
            return FALSE;
    }
    return HandOutText(text, ppText, pnLength);
}

// The variant for an open day: the handle stands for provider and date, and nSerial counts from 1.
BOOL ZNGetNewsDetail(ZNHANDLE hDay, int nSerial, char** ppText, int* pnLength, LPCSTR)
{
    if (ppText == nullptr || pnLength == nullptr)
        return FALSE;
    *ppText = nullptr;
    *pnLength = 0;
    std::string text;
    {
        CZNServer& server = CZNServer::Get();
        auto lock = server.Lock();
        std::string strProvider;
        LONG date = 0;
        // Both steps run under one lock, so ZNReleaseNewsSymbol on another thread cannot close the
        // day between them.
        if (!server.ProviderNews().GetDay(hDay, strProvider, date)
            || !server.ProviderNews().GetDetail(strProvider.c_str(), date, nSerial, text))
            return FALSE;
    }
    return HandOutText(text, ppText, pnLength);
}

BOOL ZNAddNews(LPCSTR pszProvider)
{
    CZNServer& server = CZNServer::Get();
    auto lock = server.Lock();
    return server.ProviderNews().Add(pszProvider);
}

BOOL ZNRemoveNews(LPCSTR pszProvider)
{
    CZNServer& server = CZNServer::Get();
    auto lock = server.Lock();
    return server.ProviderNews().Remove(pszProvider);
}

int ZNGetNewsSubscriberCount(LPCSTR pszProvider)
{
    CZNServer& server = CZNServer::Get();
    auto lock = server.Lock();
    return server.ProviderNews().GetSubscriberCount(pszProvider);
}

namespace {

// The simulated server sends news as they are asked for and caches none, so
// a refresh only counts.
std::atomic<int> g_nNewsUpdates {0};

} // namespace

BOOL ZNUpdateNews(LPCSTR pszSymbol)
{
    if (pszSymbol == nullptr)
        return FALSE;
    // The counter is atomic, so neither this nor ZNGetNewsUpdateCount needs the server lock. The
    // symbol is not looked at beyond the null test.
    ++g_nNewsUpdates;
    return TRUE;
}

int ZNGetNewsUpdateCount()
{
    return g_nNewsUpdates;
}

// Takes a ZNNewsProvider record, as ZNGetNewsProviderInfos hands out, and lists that provider's
// days. Each resulting ZNNewsDay can be passed to ZNGetNewsSymbol.
BOOL ZNGetNewsSymbolInfos(const void* pProvider, char** ppRecords, int* pnCount)
{
    if (pProvider == nullptr)
        return FALSE;
    char szCode[sizeof(ZNNewsProvider::m_szCode) + 1] = {};
    memcpy(szCode, static_cast<const ZNNewsProvider*>(pProvider)->m_szCode, sizeof(ZNNewsProvider::m_szCode));
    std::vector<ZNNewsDay> days;
    {
        CZNServer& server = CZNServer::Get();
        auto lock = server.Lock();
        if (!server.ProviderNews().GetDays(szCode, days))
            return FALSE;
    }
    return ZNHandOut(days, ppRecords, pnCount);
}

// Turns a day record into a handle for ZNGetNewsHeadline and ZNGetNewsDetail, to be given back
// with ZNReleaseNewsSymbol. Only the provider is read from the record; the day comes from pszDate.
ZNHANDLE ZNGetNewsSymbol(const void* pDay, LPCSTR pszDate)
{
    if (pDay == nullptr)
        return 0;
    char szCode[sizeof(ZNNewsDay::m_szProvider) + 1] = {};
    memcpy(szCode, static_cast<const ZNNewsDay*>(pDay)->m_szProvider, sizeof(ZNNewsDay::m_szProvider));
    CZNServer& server = CZNServer::Get();
    auto lock = server.Lock();
    return server.ProviderNews().OpenDay(szCode, pszDate);
}

void ZNReleaseNewsSymbol(ZNHANDLE hDay)
{
    CZNServer& server = CZNServer::Get();
    auto lock = server.Lock();
    server.ProviderNews().CloseDay(hDay);
}

// The caller's buffer must have room for nCount records. The return value tells how many were
// filled, and each of those needs its own ZNFreeNewsBlocks call, or its tag array stays in the
// server.
int ZNGetNewsHeadline(ZNHANDLE hDay, void* pRecords, int nStart, int nCount, LPCSTR)
{
    if (pRecords == nullptr)
        return 0;
    std::vector<ZNNewsHeadline> headlines;
    int nFilled = 0;
    {
        CZNServer& server = CZNServer::Get();
        auto lock = server.Lock();
        nFilled = server.ProviderNews().GetHeadlines(hDay, nStart, nCount, headlines);
    }
    if (nFilled > 0)
        memcpy(pRecords, headlines.data(), nFilled * sizeof(ZNNewsHeadline));
    return nFilled;
}

// The pointer leads into memory the server keeps and is used after the lock is gone. It is good
// only until ZNFreeNewsBlocks is called for the record with this handle, and the caller must not
// free it.
const char* ZNGetNewsTags(DWORD hTags)
{
    if (hTags == 0)
        return nullptr;
    CZNServer& server = CZNServer::Get();
    auto lock = server.Lock();
    return server.ProviderNews().GetTags(hTags);
}

// Frees the tags behind a headline record, not the record, which stays the caller's.
void ZNFreeNewsBlocks(void* pHeadline)
{
    if (pHeadline == nullptr)
        return;
    ZNNewsHeadline* pRecord = static_cast<ZNNewsHeadline*>(pHeadline);
    if (pRecord->m_hTags != 0) {
        CZNServer& server = CZNServer::Get();
        auto lock = server.Lock();
        server.ProviderNews().FreeTags(pRecord->m_hTags);
    }
    // Zeroing the handle makes a second call on the same record harmless, as the test above then
    // skips the server. Other copies of the record keep the old handle and must not be used for
    // tags any more.
    pRecord->m_hTags = 0;
    pRecord->m_nTagCount = 0;
    pRecord->m_hBlock = 0;
    pRecord->m_nBlockLength = 0;
}

// Counts the tag arrays not yet freed. It should fall back to its earlier value once each fetched
// headline has gone through ZNFreeNewsBlocks.
int ZNGetNewsTagArrayCount()
{
    CZNServer& server = CZNServer::Get();
    auto lock = server.Lock();
    return server.ProviderNews().GetTagArrayCount();
}

// Opens a separate kind of news from the provider days. Its handle belongs to StockNews and goes
// with the ZN...StockNews calls only, ending with ZNReleaseStockNewsSymbol.
ZNHANDLE ZNGetStockNewsSymbol(LPCSTR pszKey1, LPCSTR pszKey2, int nKey)
{
    CZNServer& server = CZNServer::Get();
    auto lock = server.Lock();
    return server.StockNews().Open(pszKey1, pszKey2, nKey);
}

void ZNReleaseStockNewsSymbol(ZNHANDLE hNews)
{
    CZNServer& server = CZNServer::Get();
    auto lock = server.Lock();
    server.StockNews().Close(hNews);
}

BOOL ZNClearStockNewsHeadline(ZNHANDLE hNews, int)
{
    CZNServer& server = CZNServer::Get();
    auto lock = server.Lock();
    return server.StockNews().Clear(hNews);
}

BOOL ZNGetStockNewsHeadline(ZNHANDLE hNews, char** ppRecords, int* pnCount, LPCSTR)
{
    if (ppRecords == nullptr || pnCount == nullptr)
        return FALSE;
    std::vector<ZNStockNewsHeadline> headlines;
    {
        CZNServer& server = CZNServer::Get();
        auto lock = server.Lock();
        // When the headlines cannot be had, the outputs are left as the caller set them, unlike in
        // ZNGetStockNewsDetail, which clears them first.
        if (!server.StockNews().GetHeadlines(hNews, headlines))
            return FALSE;
    }
    return ZNHandOut(headlines, ppRecords, pnCount);
}

BOOL ZNGetStockNewsDetail(ZNHANDLE hNews, LPCSTR pszText1, LPCSTR pszText2, int nNumber, char** ppText,
    int* pnLength, LPCSTR)
{
    if (ppText == nullptr || pnLength == nullptr)
        return FALSE;
    *ppText = nullptr;
    *pnLength = 0;
    std::string text;
    {
        CZNServer& server = CZNServer::Get();
        auto lock = server.Lock();
        if (!server.StockNews().GetDetail(hNews, pszText1, pszText2, nNumber, text))
            return FALSE;
    }
    // The text was copied under the lock, so the block is allocated after its release. The caller
    // frees it as with the provider articles.
    return HandOutText(text, ppText, pnLength);
}
