// The O/X chart's box unit as the settings pages edit it: unit 0 sizes the
// box in price points to four decimals, unit 1 in percent to two, and the
// spin box holds the size times ten to the decimals.
#pragma once

#include "platform/mfc.h"

struct OXBoxRange {
    int nMin;
    int nMax;
    int nDecimals;
    // The percent label beside the size shows.
    BOOL bPercent;
};

// FALSE for a unit other than 0 and 1: the controls stay as they are.
BOOL GetOXBoxRange(int nUnit, OXBoxRange& range);
