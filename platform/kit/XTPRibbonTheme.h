// The ribbon look (base theme 6): the Office 2007 colours with the ribbon's
// flatter bars; the program's menu and group themes derive from it.
#pragma once

#include "platform/kit/XTPOffice2007Theme.h"

class CXTPRibbonTheme : public CXTPOffice2007Theme {
    DECLARE_DYNAMIC(CXTPRibbonTheme)
public:
    CXTPRibbonTheme();

    CSize DrawCommandBarGripper(CDC* pDC, CXTPCommandBar* pBar, BOOL bDraw = TRUE) override;
};
