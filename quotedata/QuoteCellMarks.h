// The small marks a price cell carries at its right: the data's kind (end of
// day, delayed, closed), the trading state's mark, or the tick arrow of the
// last price against the one before.
#pragma once

#include "platform/mfc.h"

struct CPriceMarkArgs {
    CDC* pDC = NULL;
    CFont* pFont = NULL;
    CRect rect;
    // Fields 5 and 12 as characters.
    int nState = 0;
    int nFlag = 0;
    int nPrice = 0;
    int nComparePrice = 0;
    COLORREF crNormal = 0;
    COLORREF crUp = 0;
    COLORREF crDown = 0;
    // Colours 546, 545, 547, 474 and 470 of the colour set.
    COLORREF crEndOfDay = 0;
    COLORREF crDelayed = 0;
    COLORREF crClosed = 0;
    COLORREF crStar = 0;
    COLORREF crWarning = 0;
    int nExchID = 0;
    // Field 714, the exchange entitlement.
    int nAuth = 0;
    BOOL bMarkFlag = TRUE;
    // 228 for the trade-side price, -1 otherwise.
    int nFieldKind = -1;
};

// Draws the mark and returns the rectangle left for the text; unchanged,
// with nothing drawn, when the mark does not fit.
CRect DrawPriceMark(const CPriceMarkArgs& args);
