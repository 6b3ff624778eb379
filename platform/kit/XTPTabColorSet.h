// The colours a tab paint manager draws with. Each is a themed colour: the
// style and the Luna setting give its standard value, the program may set a
// custom one over it.
#pragma once

#include "platform/kit/XTPPaintManagerColor.h"

class CXTPTabColorSet {
public:
    CXTPTabColorSet();

    // Standard values for a colour style; custom values stay.
    void RefreshMetrics(int nColorStyle, BOOL bLunaColors);
    // The four button faces of the custom colour style.
    void SetCustomColors(COLORREF clrNormal, COLORREF clrPressed, COLORREF clrHighlighted, COLORREF clrSelected);

    CXTPPaintManagerColor m_clrControlFace;
    CXTPPaintManagerColor m_clrHeaderFace;
    CXTPPaintManagerColor m_clrFrameBorder;
    CXTPPaintManagerColor m_clrButtonNormal;
    CXTPPaintManagerColor m_clrButtonPressed;
    CXTPPaintManagerColor m_clrButtonHighlighted;
    CXTPPaintManagerColor m_clrButtonSelected;
    CXTPPaintManagerColor m_clrTextNormal;
    CXTPPaintManagerColor m_clrTextHighlight;
    CXTPPaintManagerColor m_clrTextSelected;
    CXTPPaintManagerColor m_clrTextDisabled;
};
