// What the tick statistics read of a key beyond its tick fields: a field as
// a double, the fund flow beside list 51, a future's inner-value ticks and
// its inner value from the previous close, and the volume per order.
#pragma once

#include "outside/muStock/muStockConstants.h"

class CStockAttr;
class CStockKey;

// The inner-value ticks (fields 47 the time, 48 the value), a list the quote
// server keeps for the index futures, and the field of list 51 that holds
// the fund flow (the day's volume sold at the bid; 517 that bought at the ask).
const int MU_TICKLIST_INNERVALUE = 24;
const int MU_FIELD_FUNDFLOW = 518;

class CStockKeyTickStats {
public:
    // A tick field as a double; the no-value double when missing.
    static double GetDoubleTickField(const CStockKey* pKey, int nList, int nIndex, int nFieldID);
    // The fund flow of a tick of list 51, indexed as that list.
    static int GetFundFlowTickField(const CStockKey* pKey, int nIndex);
    static int GetInnerValueCurrentIndex(const CStockKey* pKey);
    static int GetInnerValueTickField(const CStockKey* pKey, int nIndex, int nFieldID);
    // The spot's reference price, else the key's own.
    static double GetInnerValueByPreClose(const CStockKey* pKey);
    // A volume per order on the scale of fields 117 to 119 (x 100); 0 without orders.
    static double CalcVolumeAverage(const CStockAttr* pAttr, double dVolume, double dCount);
};
