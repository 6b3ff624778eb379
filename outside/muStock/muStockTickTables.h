// What the tick pane's price-volume, price-level and derived-orders windows
// read of a key, beside muStockConstants.h.
//
// Tick list 54 (the quote server's): today's volume at each traded price,
// one row a price, lowest first, tick fields 48 and 51.
//
// Day tables (CStockKey::UpdateDBData): types 1 and 9 hold the volume at
// each price over the last five trading days before the market's day, each
// item the price, volume, upper and lower price as texts (the volume times
// quote field 128), dated with the newest of those days. Type 2 holds a
// stock's named price levels, each item the level's code and its price as
// text; information table 2 (CStockKey::AddInfoData) names the codes, one
// row a level: "2", the name and the code.
//
// Quote fields 193 to 196, the derived orders: a price and a volume each
// side. The stand-in derives them from the book's second level, half its
// volume standing as derived.
#pragma once

#include "outside/muStock/muStockConstants.h"

const int MU_TICKLIST_PRICEVOLUME = 54;
const int MU_DB_PRICEVOLUME = 1;
const int MU_DB_PRICEVOLUME_DAYS = 9;
const int MU_DB_PRICELEVELS = 2;
// One item: the symbol's past trading days (yyyymmdd), newest first, comma-separated.
const int MU_DB_TRADEDATES = 47;
// A Hong Kong stock's margin lenders, dated: each item a lender, its ratio
// and a remark; the last trading day's items, then the day's before.
const int MU_DB_CREDITRATES = 17;
const int MU_INFO_LEVEL_NAMES = 2;
const int MU_FIELD_DERIVEDBID = 193;
const int MU_FIELD_DERIVEDBIDVOL = 194;
const int MU_FIELD_DERIVEDASK = 195;
const int MU_FIELD_DERIVEDASKVOL = 196;
