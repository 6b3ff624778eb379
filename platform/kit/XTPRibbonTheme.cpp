#include "platform/kit/XTPRibbonTheme.h"

#include "platform/kit/XTPCommandBar.h"

IMPLEMENT_DYNAMIC(CXTPRibbonTheme, CXTPOffice2007Theme)

CXTPRibbonTheme::CXTPRibbonTheme()
{
    m_themeCurrent = xtpThemeRibbon;
}

CSize CXTPRibbonTheme::DrawCommandBarGripper(CDC* pDC, CXTPCommandBar* pBar, BOOL bDraw)
{
    // Ribbon bars are stretched strips without grippers; tool bars keep theirs.
    if (pBar->GetType() == xtpBarTypeMenuBar)
        return CSize(0, 0);
    return CXTPOffice2007Theme::DrawCommandBarGripper(pDC, pBar, bDraw);
}
