// The value test the indicator calculations use on a bar's date.
#pragma once

#include "platform/core/Types.h"

// TRUE for a real value: above 0 and not the integer no-value mark.
BOOL IsPositiveValue(LONG nValue);
