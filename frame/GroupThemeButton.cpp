/*
 * Measures one group-bar button and, with bDraw set, paints it. Icon-only styles always return a
 * size worked out from the icon. Captioned styles return the bar's button size when only measured,
 * and a size that follows the text when drawn.
 */
#include "frame/GroupThemeButton.h"

#include <algorithm>

CSize DrawGroupThemeButton(CXTPPaintManager* pTheme, CDC* pDC, CXTPControl* pControl, BOOL bDraw, BOOL bWide)
{
    CXTPCommandBar* pBar = pControl->GetParent();
    const CSize szIcon = pBar != NULL ? pBar->GetIconSize() : CSize(16, 16);
    const XTPButtonStyle style = pControl->GetStyle();
    const CRect rc = pControl->GetRect();
    if (style != xtpButtonCaption && style != xtpButtonIconAndCaption) {
        CXTPImageManager* pImages = pBar != NULL ? pBar->GetImageManager() : XTPImageManager();
        CXTPImageManagerIcon* pIcon = pImages->GetImage(static_cast<UINT>(pControl->GetIconId()), szIcon.cx);
        if (bDraw && pIcon != NULL)
            pTheme->DrawImage(pDC, CPoint(rc.CenterPoint().x - szIcon.cx / 2, rc.top + 1), szIcon, pIcon,
                pControl->GetSelected(), pControl->GetPressed(), pControl->GetEnabled(), pControl->GetChecked(),
                FALSE);
        // A 16 by 16 icon gives 18 by 18, or 21 by 18 when wide.
        return CSize(szIcon.cx + (bWide ? 5 : 2), szIcon.cy + 2);
    }
    if (!bDraw)
        return pBar != NULL ? pBar->GetButtonSize() : CSize(23, 22);
    pTheme->DrawControlEntry(pDC, pControl);
    CRect rcText = rc;
    if (pControl->GetPressed())
        rcText.OffsetRect(1, 1);
    const CSize szText = pTheme->DrawControlText(pDC, pControl, rcText, TRUE, FALSE, TRUE, FALSE);
    // The icon's height sets a minimum though no icon is drawn: with a 16 pixel icon and text of
    // 40 by 13, the height is max(18, 19) = 19 and the width 44, or 47 when wide.
    const int cy = std::max<int>(szIcon.cy + 2, szText.cy + 6);
    if (bWide)
        return CSize(szText.cx + 7, cy);
    return CSize(std::max<int>(szIcon.cx + 2, szText.cx + 4), cy);
}
