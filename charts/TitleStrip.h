// What the fields of a chart's title line share while it is drawn left to
// right: the rectangle whose left edge each field moves past itself, the
// fonts and the digit widths, and the symbol and bars the line is about.
#pragma once

#include "platform/mfc.h"

struct MUHistData;
class CStockKey;

class CTitleStrip {
public:
    static constexpr int NO_VALUE = static_cast<int>(0x80000000);

    // d is the width of "9" in the digit font (0 without a text font), j
    // half of it; k the printing factor every width test uses.
    CTitleStrip(CDC* pDC, const CRect& rc, CFont* pText, CFont* pDigit);

    int Width(CFont* pFont, const CString& str) const;
    int Height(CFont* pFont, const CString& str) const;
    // Whether cx pixels fit in what is left of the rectangle.
    BOOL Fits(int cx) const { return cx * k <= rc.Width(); }
    // Draws at the left edge and moves it by the text's width and nAfter.
    void Put(CFont* pFont, const CString& str, COLORREF crText, int nAfter);

    CDC* pDC;
    CRect rc;
    CFont* pText;
    CFont* pDigit;
    int d = 0;
    int j = 0;
    double k = 1.0;

    CStockKey* pKey = NULL;
    // The three records the window passes, the one shown and its predecessor.
    const MUHistData* pBars = NULL;
    const MUHistData* pShown = NULL;
    const MUHistData* pPrev = NULL;
    int nFreq = 0;
    COLORREF crText = 0;
    BOOL bUnderline = FALSE;
    BOOL bWideGap = FALSE;
    double dVolumeHigh = 0.0;
    int nLotSize = 1;
    // The price limits and the reference the price boxes are coloured by.
    int nUpLimit = 0;
    int nDownLimit = 0;
    int nReference = 0;
    // How the chart writes its prices: the close's label, and whether
    // exchange 12's trailing zeros are trimmed.
    UINT nCloseLabel = 41054;
    BOOL bTrimZeros = TRUE;
};
