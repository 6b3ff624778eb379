// The scroll-bar values of the (min, max, pos, page) form the scrolling
// windows take: -1 leaves min and max (either end), or pos, as they are,
// and a page of 0 or -1 leaves the page. The bar stays, disabled, when
// nothing scrolls.
#pragma once

#include "platform/mfc.h"

SCROLLINFO ScrollParamsInfo(int nMin, int nMax, int nPos, int nPage);
