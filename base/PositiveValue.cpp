/*
 * Accepts numbers above zero; 0 and negative numbers fail.
 */
#include "base/PositiveValue.h"

#include <climits>

BOOL IsPositiveValue(LONG nValue)
{
    return nValue > 0 && nValue != INT_MIN;
}
