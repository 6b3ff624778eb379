// Numbers and records of the key library, shared with the quote library and the
// system: quote field ids, tick lists, information tables, symbol types and the
// records a key is set up and updated from.
#pragma once

#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muSymbol/muSymbolConstants.h"

#include <cstddef>

// A field that has no value.
const int MU_NOVALUE = static_cast<int>(0x80000000);
constexpr double MU_NOVALUE_DOUBLE = -2147483648.0;

// The computed fields of an option or warrant (CStockKey::GetOptFieldString).
#define OPTFIELD_INTRINSIC 114
#define OPTFIELD_DELTA 137
#define OPTFIELD_GAMMA 138
#define OPTFIELD_THETA 139
#define OPTFIELD_VEGA 140
#define OPTFIELD_WARRANT 141
#define OPTFIELD_IMPLIED_VOL 142
#define OPTFIELD_THEORY_PRICE 143
#define OPTFIELD_RHO 144
#define OPTFIELD_TIME_VALUE 151
#define OPTFIELD_STRIKE_DISTANCE 213
#define OPTFIELD_LEVERAGE 265
#define OPTFIELD_BREAK_EVEN 266
#define OPTFIELD_PREMIUM 267
#define OPTFIELD_UNDERLYING_PRICE 268
#define OPTFIELD_UNDERLYING_CHANGE 269
#define OPTFIELD_UNDERLYING_PERCENT 270
#define OPTFIELD_DAYS_LEFT 271


// Quote fields with a fixed role. Prices are integers in units of 10 to the
// minus the symbol's decimals (CStockAttr::GetDecimalPt); field 13 is that
// divisor, field 128 the multiplier of the key's raw values.
const int MU_FIELD_ID = 1;
const int MU_FIELD_NAME = 2;
// The trade date as a time value (seconds since 1970, local midnight).
const int MU_FIELD_DATE = 3;
const int MU_FIELD_STATE = 5;
const int MU_FIELD_REF = 6;
const int MU_FIELD_OPEN = 7;
const int MU_FIELD_HIGH = 8;
const int MU_FIELD_LOW = 9;
const int MU_FIELD_LIMITUP = 10;
const int MU_FIELD_LIMITDOWN = 11;
const int MU_FIELD_FLAG = 12;
// The shares of one board lot (單位), as field 186 gives them; the quote
// formatters take it as their reference magnitude.
const int MU_FIELD_UNIT = 13;
// The day's volumes traded at side 1 (the bid or below) and side 2 (the ask or above).
const int MU_FIELD_BIDSIDEVOL = 14;
const int MU_FIELD_ASKSIDEVOL = 15;
// Five levels a side: bid prices from 17, their volumes from 22, ask prices
// from 27, their volumes from 32.
const int MU_FIELD_BID1 = 17;
const int MU_FIELD_BIDVOL1 = 22;
const int MU_FIELD_ASK1 = 27;
const int MU_FIELD_ASKVOL1 = 32;
const int MU_BOOK_LEVELS = 5;
// Seconds after midnight of the last trade.
const int MU_FIELD_TIME = 47;
const int MU_FIELD_LAST = 48;
const int MU_FIELD_BID = 49;
const int MU_FIELD_ASK = 50;
const int MU_FIELD_TICKVOL = 51;
// A money-market deal's id; 221 to 224 its category, kind, term and status.
const int MU_FIELD_DEALID = 220;
// A ranked order's time (seconds of the day) in a ranking's rows.
const int MU_FIELD_ORDERTIME = 258;
const int MU_FIELD_TOTALVOL = 52;
// The last trade's side: '1' or '2'.
const int MU_FIELD_SIDE = 53;
const int MU_FIELD_CHANGE = 78;
// Hundredths of a percent.
const int MU_FIELD_CHANGEPCT = 79;
// The ask side's share of the day's side volumes, hundredths of a percent.
const int MU_FIELD_ASKSIDESHARE = 80;
const int MU_FIELD_PREVLAST = 82;
// The book in depth (list 3): the side of a row, '0' the bids, '1' the asks;
// fields 106 and 107 the volumes of the two sides.
const int MU_FIELD_BOOKSIDE = 71;
const int MU_FIELD_BIDSUM = 106;
const int MU_FIELD_ASKSUM = 107;
// Volume per order of the bids, the asks and the deals, in hundredths.
const int MU_FIELD_BIDAVERAGE = 117;
const int MU_FIELD_ASKAVERAGE = 118;
const int MU_FIELD_DEALAVERAGE = 119;
// A numbered list's entry: a short mark text, a position in the trades and,
// in list 52, the 1-based trade it stands for.
const int MU_FIELD_TICKMARK = 197;
const int MU_FIELD_TICKPOS = 198;
const int MU_FIELD_TICKLINK = 874;
const int MU_FIELD_MULTIPLIER = 128;
// The currency prices are quoted in (a text) and the trade unit, shares per lot.
const int MU_FIELD_CURRENCY = 81;
const int MU_FIELD_TRADEUNIT = 186;
const int MU_FIELD_QUOTERIGHT = 714;
// 1 when the symbol may be bought and sold back on the same day.
const int MU_FIELD_DAYTRADE = 452;
// Fields are numbered 1 .. MU_FIELD_MAX.
const int MU_FIELD_MAX = 900;

// Tick lists. List 1 holds the day's trades (tick fields 47, 48, 51, 52 the
// day's volume after it, 53); list 5, for index-like symbol types, one entry
// a minute with the running totals (47 the minute, 48, 52, 14, 15); list 50
// the board-lot minutes (47 the minute, 7 to 9, 48, 51). Lists 9 (broker
// queues) and 36, 37, 44, 45 (the second market mode) stay empty: the
// simulated market has neither.
const int MU_TICKLIST_TRADES = ZN_TICKLIST_TRADES;
const int MU_TICKLIST_TOTALS = ZN_TICKLIST_TOTALS;
const int MU_TICKLIST_MINUTES = ZN_TICKLIST_MINUTES;
const int MU_TICKLIST_DEPTH = ZN_TICKLIST_DEPTH;
// Fetched by pages: UpdatePageupTickData.
const int MU_TICKLIST_SINGLEPRICE = ZN_TICKLIST_SINGLEPRICE;

// Symbol types (CStockAttr::GetSymbolType): the quote library's numbers.
const int MU_TYPE_STOCK = ZN_SYMTYPE_STOCK;
const int MU_TYPE_INDEX = ZN_SYMTYPE_INDEX;
const int MU_TYPE_FX = ZN_SYMTYPE_FX;
const int MU_TYPE_FUTURE = ZN_SYMTYPE_FUTURE;
const int MU_TYPE_OPTION = ZN_SYMTYPE_OPTION;
const int MU_TYPE_EMG = ZN_SYMTYPE_EMG;
const int MU_TYPE_HKSTOCK = ZN_SYMTYPE_HKSTOCK;
// Sub types: an ETF among stocks, a breadth series among indices.
const int MU_SUBTYPE_ETF = ZN_SUBTYPE_ETF;
const int MU_SUBTYPE_BREADTH = ZN_SUBTYPE_BREADTH;
const int MU_SUBTYPE_RANK = ZN_SUBTYPE_RANK;

// Information tables (CStockKey::AddInfoData, GetInfoArray); table 6 holds the
// symbol lists, 17 the benchmarks, 8, 10, 11 and 24 the code names.
const int MU_INFO_LISTS = 6;

// The records a key is set up and updated from are the quote library's:
// ZNBaseAttr (ZNGetBaseAttrs), ZNQuoteAttr with ZN_QUOTEDATA_SIZE bytes of
// quote data (ZNGetQuote) and ZNSymbolNotify (kinds 3 to 6).
typedef ZNBaseAttr BaseAttr;
typedef ZNQuoteAttr QuoteAttr;
const int MU_BASEATTR_SIZE = ZN_BASEATTR_SIZE;
const int MU_QUOTEATTR_SIZE = ZN_QUOTEATTR_SIZE;

// A bar of the history calls (CTAStockKey::GetNewKData, GetNewHistData): prices
// raw, the volume in display units. A trade date of 0 or less is the date.
struct MUHistData {
    int lDate;
    int lTradeDate;
    // hhmmss: a minute bar's first minute, a tick's time; 0 for days and longer.
    int lTime;
    int lReserved;
    double dVolume;
    // A tick's index in its day, a minute bar's in its day at its frequency.
    int lSeq;
    int lClose;
    int lOpen;
    int lHigh;
    int lLow;
    int lReserved2;
};
static_assert(offsetof(MUHistData, lTradeDate) == 4);
static_assert(offsetof(MUHistData, lTime) == 8);
static_assert(offsetof(MUHistData, dVolume) == 16);
static_assert(offsetof(MUHistData, lSeq) == 24);
static_assert(offsetof(MUHistData, lClose) == 28);
static_assert(offsetof(MUHistData, lOpen) == 32);
static_assert(offsetof(MUHistData, lHigh) == 36);
static_assert(offsetof(MUHistData, lLow) == 40);
static_assert(sizeof(MUHistData) == 48);

// A tick of CTAStockKey::GetNewTickData.
struct MUHistTick {
    int lDate;
    int lTradeDate;
    int lTime;
    int lReserved;
    double dVolume;
    int lSeq;
    int lPrice;
};
static_assert(offsetof(MUHistTick, dVolume) == 16);
static_assert(offsetof(MUHistTick, lSeq) == 24);
static_assert(offsetof(MUHistTick, lPrice) == 28);
static_assert(sizeof(MUHistTick) == 32);

// One of today's minute records (tick list 51, CTAStockKey::GetMinTickData):
// its time in seconds after midnight of its first minute.
struct MUMinTick {
    int lTradeDate;
    int lTime;
    int lOpen;
    int lHigh;
    int lLow;
    int lClose;
    int lVolume;
    int lSeq;
};
static_assert(offsetof(MUMinTick, lTime) == 4);
static_assert(offsetof(MUMinTick, lClose) == 20);
static_assert(offsetof(MUMinTick, lSeq) == 28);
static_assert(sizeof(MUMinTick) == 32);

// Records of the data series: 2 to 5 cells of 8 bytes, the date in the first
// four bytes; TAData is the date alone.
struct TAData {
    int lDate;
};
struct TAData_1 {
    int lDate;
    int lReserved;
    double dValue;
};
struct TAData_2 {
    int lDate;
    int lReserved;
    double dValue[2];
};
struct TAData_3 {
    int lDate;
    int lReserved;
    double dValue[3];
};
struct TAData_4 {
    int lDate;
    int lReserved;
    double dValue[4];
};
static_assert(sizeof(TAData) == 4);
static_assert(offsetof(TAData_1, dValue) == 8 && sizeof(TAData_1) == 16);
static_assert(offsetof(TAData_2, dValue) == 8 && sizeof(TAData_2) == 24);
static_assert(offsetof(TAData_3, dValue) == 8 && sizeof(TAData_3) == 32);
static_assert(offsetof(TAData_4, dValue) == 8 && sizeof(TAData_4) == 40);

// Today's one-minute records folded from the trades (CTAStockKey::GetMinTickData).
const int MU_TICKLIST_MINTICKS = ZN_TICKLIST_MINTICKS;

// Lists the charts ask for: trial matches (never filled by the simulated
// market), one entry a minute the day's average price so far, and the odd
// lots' trading (outside/simmarket/SimOddLots.h): their matches (time 47,
// price 48, volume 51, side 53, change 863 and 864), the simulated matches
// between calls (the same fields), one entry a match its bar (511 to 515,
// 517 the day's volume) and its difference from the board lot's close.
const int MU_TICKLIST_TRIAL = 28;
const int MU_TICKLIST_AVERAGE = 55;
const int MU_TICKLIST_ODDMATCH = 58;
const int MU_TICKLIST_ODDSIMULATE = 59;
const int MU_TICKLIST_ODDPRICE = 60;
const int MU_TICKLIST_ODDDIF = 62;
// Their fields, and the odd-lot reference price among the quote fields.
const int MU_FIELD_AVERAGE = 77;
const int MU_FIELD_EARNINGS = 130;
// The area a symbol is listed in (a text): its exchange part, as "TW" of "2330.TW".
const int MU_FIELD_AREA = 136;
const int MU_FIELD_ODDPRICE = 514;
const int MU_FIELD_ODDBARVOL = 515;
const int MU_FIELD_ODDDAYVOL = 517;
const int MU_FIELD_ODDDIF = 66;
const int MU_FIELD_ODDREF = 850;
// The odd lots' trades of the day, from the same minutes.
const int MU_FIELD_ODDLAST = 228;
const int MU_FIELD_ODDHIGH = 851;
const int MU_FIELD_ODDLOW = 852;
const int MU_FIELD_ODDCHANGE = 861;
const int MU_FIELD_ODDCHANGEPCT = 864;
const int MU_FIELD_ODDPREVIOUS = 867;
// The odd-lot board's book: bid prices from 827, their shares from 832, ask
// prices from 837, their shares from 842, the two sides' totals 858 and 859;
// the odd lots' bid and ask side shares of the day (855, 856), their day's
// shares (860), the last trade's shares, side and time (229, 865, 862), the
// next match's time, price and shares with its side (847 to 849, 871), the
// odd lots' limits (853, 854) and the odd-lot price less the board lot's (863).
const int MU_FIELD_ODDBID1 = 827;
const int MU_FIELD_ODDBIDVOL1 = 832;
const int MU_FIELD_ODDASK1 = 837;
const int MU_FIELD_ODDASKVOL1 = 842;
const int MU_FIELD_ODDMATCHTIME = 847;
const int MU_FIELD_ODDMATCH = 848;
const int MU_FIELD_ODDMATCHVOL = 849;
const int MU_FIELD_ODDLIMITUP = 853;
const int MU_FIELD_ODDLIMITDOWN = 854;
const int MU_FIELD_ODDBIDSIDE = 855;
const int MU_FIELD_ODDASKSIDE = 856;
const int MU_FIELD_ODDBIDSUM = 858;
const int MU_FIELD_ODDASKSUM = 859;
const int MU_FIELD_ODDTOTALVOL = 860;
const int MU_FIELD_ODDTIME = 862;
const int MU_FIELD_ODDDIFF = 863;
const int MU_FIELD_ODDSIDE = 865;
const int MU_FIELD_ODDMATCHSIDE = 871;
const int MU_FIELD_ODDTICKVOL = 229;
// The Hong Kong market rules of a stock: the closing auction (520 to 526),
// the volatility control's cooling-off period (527 to 531) and the
// pre-opening session (935 to 941). 524 and 939 are an auction's matched
// volume, 525 and 940 its order imbalance and 526 and 941 the imbalance's
// side, 'B', 'N' or 'S'; 527 and 528 the period's start and end (seconds of
// the day); the others prices.
const int MU_FIELD_CASREF = 520;
const int MU_FIELD_CASSIDE = 526;
const int MU_FIELD_VCMSTART = 527;
const int MU_FIELD_VCMEND = 528;
const int MU_FIELD_VCMREF = 529;
const int MU_FIELD_POSREF = 935;
const int MU_FIELD_POSSIDE = 941;
