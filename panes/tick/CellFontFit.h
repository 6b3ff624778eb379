// The step down a tick-pane list or board takes for a figure wider than its
// cell: the largest size of the font table below the one it is drawn in that
// holds the text whole, decided from the cell width, the font and the text.
#pragma once

#include "platform/mfc.h"

class CFontRef;
class CTickModeData;

class CCellFontFit {
public:
    // The font of type nFontType nSteps sizes below the mode's; NULL past
    // the table's smallest size or without mode data.
    static CFontRef* SmallerFontOf(CTickModeData* pData, int nSteps, int nFontType);
    // The largest font more than nFromSteps sizes below the mode's in which
    // the text is at most nWidth wide, else the smallest; NULL without a
    // smaller size.
    static CFontRef* FitFont(CDC* pDC, CTickModeData* pData, const CString& strText, int nWidth, int nFontType,
        int nFromSteps = 0);
};
