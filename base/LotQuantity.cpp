/*
 * With a unit of 1000, 2500 shares give 2 lots and 500 odd; -2500 give -2 and -500, since % keeps
 * the dividend's sign.
 */
#include "base/LotQuantity.h"

int GetOddLotQuantity(int nShares, int nUnit)
{
    return nUnit > 0 ? nShares % nUnit : nShares;
}

int GetLotQuantity(int nShares, int nUnit)
{
    return nUnit > 0 ? (nShares - GetOddLotQuantity(nShares, nUnit)) / nUnit : 0;
}
