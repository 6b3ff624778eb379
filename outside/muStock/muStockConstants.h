// Numbers and records of the key library, shared with the quote library and the
// system: quote field ids, tick lists, information tables, symbol types and the
// records a key is set up and updated from.
#pragma once

#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muSymbol/muSymbolConstants.h"

// A field that has no value.
const int MU_NOVALUE = static_cast<int>(0x80000000);

// Quote fields with a fixed role. Prices are integers scaled by field 13.
const int MU_FIELD_STATE = 5;
const int MU_FIELD_REF = 6;
const int MU_FIELD_OPEN = 7;
const int MU_FIELD_HIGH = 8;
const int MU_FIELD_LOW = 9;
const int MU_FIELD_LIMITUP = 10;
const int MU_FIELD_LIMITDOWN = 11;
const int MU_FIELD_FLAG = 12;
const int MU_FIELD_SCALE = 13;
const int MU_FIELD_BID = 14;
const int MU_FIELD_ASK = 15;
const int MU_FIELD_BIDVOL = 16;
const int MU_FIELD_ASKVOL = 17;
const int MU_FIELD_TOTALVOL = 18;
const int MU_FIELD_TIME = 47;
const int MU_FIELD_LAST = 48;
const int MU_FIELD_TICKVOL = 51;
const int MU_FIELD_SIDE = 53;
const int MU_FIELD_CHANGE = 78;
const int MU_FIELD_CHANGEPCT = 80;
const int MU_FIELD_PREVLAST = 82;
const int MU_FIELD_REFPRICE = 128;
const int MU_FIELD_EMGREF = 176;
// Five levels a side: bids from 301, their volumes from 311, asks from 321,
// their volumes from 331.
const int MU_FIELD_BID1 = 301;
const int MU_FIELD_BIDVOL1 = 311;
const int MU_FIELD_ASK1 = 321;
const int MU_FIELD_ASKVOL1 = 331;
const int MU_BOOK_LEVELS = 5;
// Fields are numbered 1 .. MU_FIELD_MAX.
const int MU_FIELD_MAX = 900;

// Tick fields: 47 time (seconds after midnight), 48 price, 51 volume, 53 side
// (1 at the bid or below, 2 at the ask or above), 18 the day's volume after it.
// Tick lists; list 1 holds the day's trades.
const int MU_TICKLIST_TRADES = 1;

// Symbol types (CStockAttr::GetSymbolType).
const int MU_TYPE_STOCK = 1;
const int MU_TYPE_INDEX = 2;
const int MU_TYPE_FX = 4;
const int MU_TYPE_FUTURE = 6;
const int MU_TYPE_EMG = 12;
const int MU_TYPE_HKSTOCK = 16;
// Sub types: an ETF among stocks, an option among futures.
const int MU_SUBTYPE_ETF = 1;
const int MU_SUBTYPE_OPTION = 1;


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
