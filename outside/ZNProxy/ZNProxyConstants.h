// Constants and fixed records of the quote and news data server libraries
// (ZNObj, ZNProxy, ZNUtil), shared by the stand-in and the terminal.
// Records are packed and little-endian; texts are UTF-8, zero-padded.
#pragma once

#include "platform/core/Types.h"

#include <cstddef>

// The window message the proxy posts: wParam the kind, lParam the handle
// that ZNGetNotify takes.
const UINT ZN_WM_NOTIFY = 0x464;

// Size of the buffer ZNGetNotify fills.
const int ZN_NOTIFY_SIZE = 380;

// Notification kinds (wParam of 0x464).
enum ZNS_KIND {
    ZNS_SystemStatus = 0,
    ZNS_ExchChange = 1,
    ZNS_ExchSymbolChage = 2,
    ZNS_SymbolDayStart = 3,
    ZNS_SymbolChange = 4,
    ZNS_SymbolTick = 5,
    ZNS_SymbolTickListChange = 6,
    ZNS_DBSystemStatus = 7,
    ZNS_DBDataChange = 8,
    ZNS_TADataChange = 9,
    ZNS_HistDataChange = 10,
    ZNS_InfoDataChange = 11,
    ZNS_DirectoryChange = 12,
    ZNS_GropTypeChange = 13,
    ZNS_GroupChange = 14,
    ZNS_SpreadTableChange = 15,
    ZNS_NewsProviderChange = 16,
    ZNS_NewsDayStart = 17,
    ZNS_NewsTick = 18,
    ZNS_NewsTickList = 19,
    ZNS_NewsDetail = 20,
    ZNS_StockNewsHeadline = 21,
    ZNS_StockNewsDetail = 22,
    ZNS_NewsCategoryChange = 23,
    ZNS_SymbolFixPageChange = 24,
    ZNS_SymbolTickArray = 25,
    ZNS_BackProcStatus = 26,
    ZNS_BackProcTAData = 27,
    ZNS_BackProcTADataDirect = 28,
    ZNS_IDChange = 29,
    ZNS_Relogin = 30,
    ZNS_TradeInfoChange = 31,
    ZNS_KWTradeInfoChange = 32,
    ZNS_ExtendDataChange = 33,
    ZNS_KWExtendDataChange = 34,
    ZNS_ExchChangeStart = 35,
    ZNS_ExchChangeEnd = 36,
    ZNS_TradeListChange = 37,
    ZNS_ServerTime = 38,
    ZNS_HtmlDataChange = 39,
    ZNS_DiffSession = 40,
    ZNS_HistDailyChange = 42,
    ZNS_WarningMsg = 47,
    ZNS_Invalid = 48,
    ZNS_ExchAlert = 49,
};

// Connection status codes (kind 0, int at offset 0).
enum ZNS_STATUS {
    ZNS_STATUS_CONNECTED = 100,
    ZNS_STATUS_CONNECTING = 101,
    ZNS_STATUS_SILENCE = 102,
    ZNS_STATUS_SWAPGROUP = 104,
    ZNS_STATUS_NOTICE = 105,
    ZNS_STATUS_DISCONNECTED = 201,
    ZNS_STATUS_BADVERSION = 202,
    ZNS_STATUS_ALIVEERROR = 203,
    ZNS_STATUS_UNKNOWN = 299,
};

// Message event types given to ZNAddMsgEvent callbacks.
enum ZN_MSGEVENT {
    ZN_MSGEVENT_TEXT = 0,
    ZN_MSGEVENT_ALERTMSG = 1,
    ZN_MSGEVENT_ALERTREC = 2,
};

// Exchange numbers of the simulated market.
enum ZN_EXCH {
    ZN_EXCH_TWSE = 1,
    ZN_EXCH_TPEX = 2,
    ZN_EXCH_TAIFEX = 3,
    ZN_EXCH_FX = 4,
    ZN_EXCH_HKEX = 7,
    ZN_EXCH_SSE = 8,
    ZN_EXCH_SZSE = 9,
    ZN_EXCH_MAX = 35,
};

// Symbol types (SymbolInfo m_nType, BaseAttr m_nSymbolType), numbered as the
// key library's CStockAttr::GetSymbolType gives them; the sub type
// (BaseAttr m_nSubType) tells an ETF among stocks and a breadth series
// among indices.
enum ZN_SYMTYPE {
    ZN_SYMTYPE_STOCK = 1,
    ZN_SYMTYPE_INDEX = 2,
    ZN_SYMTYPE_FX = 4,
    ZN_SYMTYPE_FUTURE = 6,
    ZN_SYMTYPE_OPTION = 9,
    ZN_SYMTYPE_EMG = 12,
    ZN_SYMTYPE_HKSTOCK = 16,
    ZN_SYMTYPE_MONEY = 32,
    // Type 16 also carries the futures of the mainland exchanges, sub type 0.
    ZN_SYMTYPE_FOREIGN = 16,
};
const int ZN_SUBTYPE_ETF = 1;
const int ZN_SUBTYPE_BREADTH = 2;
// A ranking the server publishes: its entries are rows of tick list 1.
const int ZN_SUBTYPE_RANK = 3;

// A 32-bit field value that holds nothing.
const int ZN_NOVALUE = static_cast<int>(0x80000000u);

// Quote fields of a symbol record (kinds 3 to 6); bit n of m_dwMask says
// that field n changed. Prices are integers: price x 10^decimals.
enum ZN_FIELD {
    ZNF_REF = 0,
    ZNF_OPEN = 1,
    ZNF_HIGH = 2,
    ZNF_LOW = 3,
    ZNF_PRICE = 4,
    ZNF_VOLUME = 5,
    ZNF_TOTALVOLUME = 6,
    ZNF_LIMITUP = 7,
    ZNF_LIMITDOWN = 8,
    ZNF_TICKCOUNT = 9,
    ZNF_BID1 = 10,
    ZNF_BIDVOL1 = 15,
    ZNF_ASK1 = 20,
    ZNF_ASKVOL1 = 25,
    ZNF_TIME = 30,
    ZNF_DECIMALS = 31,
    ZNF_COUNT = 32,
};
const int ZN_BOOK_LEVELS = 5;

inline DWORD ZNFieldBit(int nField) { return 1u << nField; }

#pragma pack(push, 1)

// Kind 0.
struct ZNSystemStatus {
    int m_nStatus;
};

// Kinds 1, 11, 13: one 16-bit value at 0.
struct ZNShortValue {
    short m_nValue;
};

// The message kind a signal window asks for (ZNAddMsgDataNotify).
const int ZN_MSGDATA_SIGNAL = 7;
// The kind the alert board asks for after each alert trade it queued.
const int ZN_MSGDATA_ALERTTS = 6;

// Kind 49: a message of the exchange, its kind at 0 and its text from 2.
struct ZNMsgData {
    short m_nKind;
    char m_szText[ZN_NOTIFY_SIZE - 2];
};
static_assert(sizeof(ZNMsgData) == ZN_NOTIFY_SIZE);

// Kind 2: symbols of an exchange changed.
const int ZN_EXCHSYMBOL_MAX = 10;
struct ZNExchSymbolChange {
    int m_nCount;
    char m_szCodes[ZN_EXCHSYMBOL_MAX][19];
    char m_reserved[2];
    short m_nExchID;
    char m_reserved2[2];
    int m_nChangeType;
};
static_assert(offsetof(ZNExchSymbolChange, m_nExchID) == 196);
static_assert(offsetof(ZNExchSymbolChange, m_nChangeType) == 200);

// Kind 14.
struct ZNGroupChange {
    short m_nGroupType;
    char m_szName[64];
};

// Tick lists a kind-4 or kind-5 record can name: 1 the trades, 5 the minute
// totals of index-like symbols, 50 the board-lot minutes, 51 the one-minute
// records the minute charts follow.
const int ZN_TICKLIST_MAX = 25;
const int ZN_TICKLIST_TRADES = 1;
const int ZN_TICKLIST_TOTALS = 5;
const int ZN_TICKLIST_MINUTES = 50;
const int ZN_TICKLIST_MINTICKS = 51;
// The order book in depth: ZN_DEPTH_LEVELS rows a side, the bids first.
const int ZN_TICKLIST_DEPTH = 3;
// The single-price orders of a Taiwan share (each trade's time 47, price 48,
// volume 51 and sort key 198, 0 for the order given), handed out by pages:
// a kind-6 record names the page by its first row counted from 1 and its
// row count, and ZNGetTickListPage gives its rows.
const int ZN_TICKLIST_SINGLEPRICE = 32;
const int ZN_DEPTH_LEVELS = 10;

// A row of a numbered tick list other than the trades: its fields and their
// values, a text field's up to four characters packed from the low byte up.
const int ZN_LISTROW_FIELDS = 16;
struct ZNListRow {
    int m_nCount;
    short m_nFields[ZN_LISTROW_FIELDS];
    int m_nValues[ZN_LISTROW_FIELDS];
};

// Kinds 4 (quote change) and 5 (ticks), from byte 20: the tick lists that
// changed. No list named is a change of the quote alone.
struct ZNChangedLists {
    int m_nCount;
    short m_nLists[ZN_TICKLIST_MAX];
};

// Kind 6, from byte 20: the rebuilt list, from which tick index on it
// changed and how many ticks it holds now.
struct ZNRebuiltList {
    short m_nList;
    char m_reserved[2];
    int m_nFirst;
    int m_nCount;
};

// Kind 42, from byte 20: the past day whose data the server now holds, by
// its kind of data (1 the deals) and its date.
struct ZNHistDailyDay {
    short m_nType;
    char m_reserved[2];
    int m_nDate;
};

// Kinds 3 (day start), 4, 5, 6 (tick list rebuilt), 10 (history data) and 42 (a past day):
// the code, what the kind says from byte 20, and from byte 76 this
// library's own fields, which hold the latest state of every field whose
// bit is set. A record that gathered several updates before it was fetched
// carries the union of their bits and of their lists. Kind 5: the ticks
// with serials m_nFirstTick to values[ZNF_TICKCOUNT]-1 are new (ZNGetTicks
// gives them).
struct ZNSymbolNotify {
    char m_szCode[20];
    union {
        ZNChangedLists m_lists;
        ZNRebuiltList m_rebuilt;
        // Kind 10: the frequency whose history changed.
        short m_nFrequency;
        ZNHistDailyDay m_histDay;
        char m_kindData[56];
    };
    short m_nExchID;
    char m_reserved[2];
    DWORD m_dwMask;
    int m_nDate;
    int m_nFirstTick;
    int m_nValues[ZNF_COUNT];
    char m_pad[160];
};
static_assert(offsetof(ZNSymbolNotify, m_lists) + offsetof(ZNChangedLists, m_nCount) == 20);
static_assert(offsetof(ZNSymbolNotify, m_lists) + offsetof(ZNChangedLists, m_nLists) == 24);
static_assert(offsetof(ZNSymbolNotify, m_rebuilt) + offsetof(ZNRebuiltList, m_nFirst) == 24);
static_assert(offsetof(ZNSymbolNotify, m_rebuilt) + offsetof(ZNRebuiltList, m_nCount) == 28);
static_assert(offsetof(ZNSymbolNotify, m_histDay) + offsetof(ZNHistDailyDay, m_nDate) == 24);
static_assert(offsetof(ZNSymbolNotify, m_nExchID) == 76);
static_assert(sizeof(ZNSymbolNotify) == ZN_NOTIFY_SIZE);

// Kind 26: the progress of a server-side back-processing job.
struct ZNBackProcStatus {
    int m_nTotal;
    int m_nDone;
    int m_nJobID;
    int m_bFinished;
};

// Readers refuse a kind-4 or kind-5 record whose count is outside 0 to 25.
inline BOOL ZNIsListCountValid(const ZNSymbolNotify& record)
{
    return record.m_lists.m_nCount >= 0 && record.m_lists.m_nCount <= ZN_TICKLIST_MAX;
}

inline BOOL ZNNamesList(const ZNSymbolNotify& record, int nList)
{
    for (int i = 0; i < record.m_lists.m_nCount && i < ZN_TICKLIST_MAX; ++i) {
        if (record.m_lists.m_nLists[i] == nList)
            return TRUE;
    }
    return FALSE;
}

// A full record may have lost lists to a merge: its reader fetches the
// whole quote instead of the lists it names.
inline BOOL ZNAreListsFull(const ZNSymbolNotify& record)
{
    return record.m_lists.m_nCount >= ZN_TICKLIST_MAX;
}

// Adds a list unless the record names it already, is full or is refused.
inline void ZNAddList(ZNSymbolNotify& record, int nList)
{
    if (!ZNIsListCountValid(record) || ZNAreListsFull(record) || ZNNamesList(record, nList))
        return;
    record.m_lists.m_nLists[record.m_lists.m_nCount++] = static_cast<short>(nList);
}

// Kinds 21 and 22: which stock-news key changed, and the new headline's number.
struct ZNStockNewsNotify {
    char m_szKey1[20];
    char m_szKey2[12];
    int m_nKey;
    char m_reserved[12];
    int m_nHeadline;
};
static_assert(offsetof(ZNStockNewsNotify, m_nKey) == 32);
static_assert(offsetof(ZNStockNewsNotify, m_nHeadline) == 48);

// 126 bytes: one headline of ZNGetStockNewsHeadline: the symbol code (the
// first key), the provider, the date yyyymmdd (the second key), the time
// hhmmss, the headline's number in the symbol's day (from 1) and its title.
struct ZNStockNewsHeadline {
    char m_szKey[20];
    char m_szText1[5];
    char m_szText2[9];
    char m_szText3[8];
    short m_nNumber;
    char m_szTitle[82];
};
static_assert(sizeof(ZNStockNewsHeadline) == 126);

// 54 bytes: one provider of ZNGetNewsProviderInfos.
struct ZNNewsProvider {
    char m_szCode[5];
    char m_szName[49];
};
static_assert(sizeof(ZNNewsProvider) == 54);

// 80 bytes: one category of ZNGetNewsCategoryInfos; a top category has an
// empty parent.
struct ZNNewsCategory {
    char m_szParent[13];
    char m_szCode[13];
    char m_szName[54];
};
static_assert(sizeof(ZNNewsCategory) == 80);

// 20 bytes: one news day of a provider (ZNGetNewsSymbolInfos): the
// provider, the date yyyymmdd, the highest headline serial so far and a tag
// copied into the day's headlines.
struct ZNNewsDay {
    char m_szProvider[5];
    char m_szDate[9];
    short m_nCount;
    DWORD m_dwTag;
};
static_assert(sizeof(ZNNewsDay) == 20);

// 156 bytes: one headline of a provider's day (ZNGetNewsHeadline); serials
// count from 1 within the day. The tag array and the second block hold
// 32-bit handles where the Windows record held pointers; the simulated
// market's headlines carry neither (count and handles 0), their symbol is
// in the text.
const int ZN_NEWSHEADLINE_SIZE = 156;
struct ZNNewsHeadline {
    char m_szProvider[5];
    char m_szDate[9];
    char m_szTime[7];
    char m_cCode;
    char m_szText[34];
    short m_nSerial;
    short m_nTagCount;
    DWORD m_hTags;
    short m_nBlockLength;
    char m_pad[2];
    DWORD m_hBlock;
    char m_szTitle[84];
};
static_assert(offsetof(ZNNewsHeadline, m_nSerial) == 56);
static_assert(offsetof(ZNNewsHeadline, m_hBlock) == 68);
static_assert(sizeof(ZNNewsHeadline) == ZN_NEWSHEADLINE_SIZE);

// Kinds 17 to 19: the provider's day that changed, the serial of the first
// new headline and (kind 19) their count.
struct ZNNewsNotify {
    char m_szProvider[5];
    char m_szDate[9];
    char m_pad[2];
    int m_nStart;
    int m_nCount;
};
static_assert(offsetof(ZNNewsNotify, m_nStart) == 16);

// The simulated market's first news provider (the stock news's too) and its
// first top category.
#define ZN_NEWS_PROVIDER "SIM"
#define ZN_NEWS_CATEGORY "TWS"

// Kind 30.
struct ZNRelogin {
    char m_szDate[9];
    char m_szTime[7];
};

// Kind 38: the server's local date (yyyymmdd) and time (hhmmss).
struct ZNServerTime {
    int m_nDate;
    int m_nTime;
};

// Kind 47.
struct ZNWarning {
    short m_nType;
    char m_reserved[2];
    int m_nParam;
    BYTE m_bRaised;
};

// 93 bytes, the muSymbol SymbolInfo.
const int ZN_SYMBOLINFO_SIZE = 93;
struct ZNSymbolInfo {
    short m_nExchID;
    char m_szCode[20];
    char m_szCode2[20];
    char m_szName[49];
    short m_nType;
};
static_assert(sizeof(ZNSymbolInfo) == ZN_SYMBOLINFO_SIZE);

// 1120 bytes, starting with its SymbolInfo.
const int ZN_BASEATTR_SIZE = 1120;
struct ZNBaseAttr {
    ZNSymbolInfo m_info;
    char m_reserved[3];
    int m_nSymbolType;
    int m_nDecimals;
    int m_nLotSize;
    int m_nSpreadRule;
    int m_nRef;
    int m_nLimitUp;
    int m_nLimitDown;
    int m_nMultiplier;
    int m_nStrike;
    int m_nCallPut;
    int m_nExpiry;
    char m_szExchange[16];
    char m_szUnderlying[20];
    int m_nSubType;
    // The annual volatility the market moves the symbol with, in hundredths
    // of a percent.
    int m_nVolatility;
    // The code of the currency prices are quoted in ("TWD", "HKD", "CNY").
    char m_szCurrency[4];
    char m_pad[458 - 188];
    // The exchange's code of a futures or option product as the trade side
    // names it: an option product's own ("TXO"), a futures product's with
    // the regular session's letter N ("FITXN"); empty for other symbols.
    char m_szProductCode[16];
    char m_pad2[ZN_BASEATTR_SIZE - 458 - 16];
};
static_assert(offsetof(ZNBaseAttr, m_nSymbolType) == 96);
static_assert(offsetof(ZNBaseAttr, m_nSubType) == 176);
static_assert(offsetof(ZNBaseAttr, m_szCurrency) == 184);
static_assert(offsetof(ZNBaseAttr, m_szProductCode) == 458);
static_assert(sizeof(ZNBaseAttr) == ZN_BASEATTR_SIZE);

// 184 bytes: one exchange of ZNGetExch.
const int ZN_EXCH_SIZE = 184;
struct ZNExchInfo {
    short m_nExchID;
    char m_szSuffix[3];
    char m_szName[51];
    // Non-zero for an exchange the server quotes.
    int m_nActive;
    char m_szCode[16];
    char m_pad[ZN_EXCH_SIZE - 76];
};
static_assert(offsetof(ZNExchInfo, m_szName) == 5);
static_assert(offsetof(ZNExchInfo, m_nActive) == 56);
static_assert(offsetof(ZNExchInfo, m_szCode) == 60);
static_assert(sizeof(ZNExchInfo) == ZN_EXCH_SIZE);

// 200 bytes: one spread rule of ZNGetSpreadRule. A band's tick applies
// below its upper limit; -1 means no upper limit.
const int ZN_SPREAD_BANDS = 16;
struct ZNSpreadBand {
    int m_nUpper;
    int m_nTick;
};
struct ZNSpreadRule {
    int m_nRule;
    int m_nBands;
    ZNSpreadBand m_bands[ZN_SPREAD_BANDS];
    int m_nDecimals;
    char m_pad[200 - 12 - 8 * ZN_SPREAD_BANDS];
};
static_assert(sizeof(ZNSpreadRule) == 200);

// Extended attribute kinds the simulated market fills ("V1=..." texts): an
// index's member group, and what a contract or fund follows. Kinds 9 and 11
// (and any other) come back with an empty text.
const int ZN_EXTATTR_MEMBERGROUP = 10;
const int ZN_EXTATTR_UNDERLYING = 12;

// 130 bytes of ZNGetExtendAttr: a value text at 2.
struct ZNExtendAttr {
    short m_nKind;
    char m_szValue[128];
};
static_assert(sizeof(ZNExtendAttr) == 130);

// 100 bytes of ZNGetSymbolBenchmark: a SymbolInfo and a tag at 96.
struct ZNBenchmark {
    ZNSymbolInfo m_info;
    char m_reserved[3];
    int m_nTag;
};
static_assert(sizeof(ZNBenchmark) == 100);

// One tick of ZNGetTicks.
struct ZNTick {
    int m_nSerial;
    int m_nTime;
    int m_nMillis;
    int m_nPrice;
    int m_nVolume;
    int m_nTotalVolume;
    int m_nBid;
    int m_nAsk;
    // A money-market deal: its id, category 1-5, kind 1-2, term in days and
    // status (1 a revision of the id, 2 its cancellation); ZN_NOVALUE for
    // other symbols.
    int m_nDealID;
    int m_nCategory;
    int m_nDealKind;
    int m_nTerm;
    int m_nStatus;
};

// One request item of ZNGetQuote: the code, the 108-byte QuoteAttr the
// caller's key keeps (m_nLength the room for data after it), then the data.
const int ZN_QUOTEATTR_SIZE = 108;
struct ZNQuoteAttr {
    int m_nLength;
    DWORD m_dwMask;
    int m_nDate;
    char m_pad[ZN_QUOTEATTR_SIZE - 12];
};
static_assert(sizeof(ZNQuoteAttr) == ZN_QUOTEATTR_SIZE);
const int ZN_QUOTEITEM_HEAD = 19 + ZN_QUOTEATTR_SIZE;
// The quote data ZNGetQuote writes: every field, as in ZNSymbolNotify.
const int ZN_QUOTEDATA_SIZE = ZNF_COUNT * 4;

// 93 bytes of ZNFindSymbol: the id at 2 and the name at 42, as SymbolInfo.
const int ZN_FINDSYMBOL_SIZE = ZN_SYMBOLINFO_SIZE;

// A trade alert of the time-and-sales alert stream (ZNAddAlertTSEvent):
// prices are scaled by the symbol's price scale, volumes in whole lots.
struct AlertTickData {
    int m_nRef;
    int m_nDeal;
    // Also the deal price of symbol type 17.
    int m_nBid;
    int m_nAsk;
    int m_nVolume;
    int m_nVolume2;
    int m_nCompareVolume;
    char m_cSide;
    char m_pad[3];
    int m_nLimitUp;
    int m_nLimitDown;
    // Seconds of the day.
    int m_nTime;
    // Odd shares of the two volumes (symbol type 12).
    int m_nOddShares;
    int m_nOddShares2;
};
static_assert(sizeof(AlertTickData) == 52);

// The exchange's number, the symbol's code padded with NULs, then the trade.
struct ZNAlertTSRecord {
    short m_nExchID;
    char m_szSymbol[25];
    AlertTickData m_tick;
};
static_assert(offsetof(ZNAlertTSRecord, m_tick) == 27);

#pragma pack(pop)

// History kinds of ZNGetHistory, as kind-10 records name them in their
// frequency: the day's trades, one-minute bars and daily bars.
const int ZN_HIST_TICKS = 1;
const int ZN_HIST_MINUTES = 2;
const int ZN_HIST_DAYS = 8;
// Trading days of minute and tick history before the market's current day;
// days go back to the market's anchor.
const int ZN_HIST_MINUTE_DAYS = 60;
const int ZN_HIST_TICK_DAYS = 2;

// One bar of ZNGetHistory, prices as in quotes: a day (time 0, serial 0), a
// one-minute bar (time hhmmss of its minute, serial its index in the day) or a
// tick (open to close its price, serial its index in the day).
struct ZNHistBar {
    int m_nDate;
    int m_nTime;
    int m_nSerial;
    int m_nOpen;
    int m_nHigh;
    int m_nLow;
    int m_nClose;
    int m_nReserved;
    LONGLONG m_nVolume;
};

// The record ZNRTConnect takes.
struct ZNConnectionInfo {
    LPCSTR m_pszPushHost;
    LPCSTR m_pszPullAddress;
    int m_nPort;
    int m_nDataMode;
    int m_nRTVersion;
    int m_nDetectTime;
    LPCSTR m_pszVersion;
    int m_nReserved;
    LPCSTR m_pszExtra;
};

// Pending records nobody fetched expire after this many milliseconds.
const DWORD ZN_NOTIFY_EXPIRY_MS = 10000;

// Kind 39: an HTML data item changed; its three key texts.
const int ZN_HTMLDATA_KIND_SIZE = 20;
const int ZN_HTMLDATA_ITEM_SIZE = 17;
const int ZN_HTMLDATA_NAME_SIZE = 257;
struct ZNHtmlDataNotify {
    char m_szKind[ZN_HTMLDATA_KIND_SIZE];
    char m_szItem[ZN_HTMLDATA_ITEM_SIZE];
    char m_szName[ZN_HTMLDATA_NAME_SIZE];
};
static_assert(offsetof(ZNHtmlDataNotify, m_szItem) == 20);
static_assert(offsetof(ZNHtmlDataNotify, m_szName) == 37);
static_assert(sizeof(ZNHtmlDataNotify) <= ZN_NOTIFY_SIZE);
