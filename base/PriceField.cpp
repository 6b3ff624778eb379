/*
 * Tests a field number against fixed ranges, both ends included; GetCompareColor uses it to pick
 * out prices.
 */
#include "base/PriceField.h"

BOOL IsPriceFieldID(int nField)
{
    return (nField >= 6 && nField <= 11) || (nField >= 17 && nField <= 21) || (nField >= 27 && nField <= 31)
        || nField == 39 || (nField >= 48 && nField <= 50) || (nField >= 77 && nField <= 79)
        || (nField >= 82 && nField <= 85) || nField == 103 || (nField >= 268 && nField <= 270);
}
