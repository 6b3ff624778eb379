// What a key's files share of the quote server's values and the tick lists.
#pragma once

#include "outside/muStock/muStockConstants.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "platform/core/Types.h"

#include <cstdint>

namespace {

// The key's field of each quote server value; 0 for values kept elsewhere.
inline int FieldOf(int value)
{
    static const int fields[ZNF_COUNT] = {
        MU_FIELD_REF, MU_FIELD_OPEN, MU_FIELD_HIGH, MU_FIELD_LOW, MU_FIELD_LAST, MU_FIELD_TICKVOL, MU_FIELD_TOTALVOL,
        MU_FIELD_LIMITUP, MU_FIELD_LIMITDOWN, 0,
        MU_FIELD_BID1, MU_FIELD_BID1 + 1, MU_FIELD_BID1 + 2, MU_FIELD_BID1 + 3, MU_FIELD_BID1 + 4,
        MU_FIELD_BIDVOL1, MU_FIELD_BIDVOL1 + 1, MU_FIELD_BIDVOL1 + 2, MU_FIELD_BIDVOL1 + 3, MU_FIELD_BIDVOL1 + 4,
        MU_FIELD_ASK1, MU_FIELD_ASK1 + 1, MU_FIELD_ASK1 + 2, MU_FIELD_ASK1 + 3, MU_FIELD_ASK1 + 4,
        MU_FIELD_ASKVOL1, MU_FIELD_ASKVOL1 + 1, MU_FIELD_ASKVOL1 + 2, MU_FIELD_ASKVOL1 + 3, MU_FIELD_ASKVOL1 + 4,
        MU_FIELD_TIME, 0,
    };
    return value >= 0 && value < ZNF_COUNT ? fields[value] : 0;
}

inline BOOL IsServerPrice(int value)
{
    return value == ZNF_REF || (value >= ZNF_OPEN && value <= ZNF_PRICE) || value == ZNF_LIMITUP ||
        value == ZNF_LIMITDOWN || (value >= ZNF_BID1 && value < ZNF_BID1 + ZN_BOOK_LEVELS) ||
        (value >= ZNF_ASK1 && value < ZNF_ASK1 + ZN_BOOK_LEVELS);
}

// hhmmss to seconds after midnight.
inline int SecondsOf(int hhmmss)
{
    if (hhmmss == ZN_NOVALUE || hhmmss < 0)
        return MU_NOVALUE;
    return hhmmss / 10000 * 3600 + hhmmss / 100 % 100 * 60 + hhmmss % 100;
}

inline uint64_t ListBit(int nList)
{
    return nList >= 0 && nList < 64 ? uint64_t(1) << nList : 0;
}

} // namespace
