/*
 * Fills a set of tab colours from the colour manager, with fixed blue tones for the Luna look, and
 * lets the program override the button faces. Standard and custom values are set separately, so
 * the two methods do not depend on being called in a certain order.
 */
#include "platform/kit/XTPTabColorSet.h"

#include "platform/gdi/SysColors.h"
#include "platform/kit/XTPColorManager.h"

CXTPTabColorSet::CXTPTabColorSet() = default;

// The colours are read at the time of the call, so run it again when the system colours or the
// style change.
void CXTPTabColorSet::RefreshMetrics(int nColorStyle, BOOL bLunaColors)
{
    const CXTPColorManager* pColors = XTPColorManager();
    m_clrControlFace.SetStandardValue(pColors->GetColor(COLOR_3DFACE));
    m_clrTextNormal.SetStandardValue(pColors->GetColor(XPCOLOR_TAB_INACTIVE_TEXT));
    m_clrTextHighlight.SetStandardValue(pColors->GetColor(COLOR_BTNTEXT));
    m_clrTextSelected.SetStandardValue(pColors->GetColor(COLOR_BTNTEXT));
    m_clrTextDisabled.SetStandardValue(pColors->GetColor(COLOR_GRAYTEXT));
    m_clrButtonPressed.SetStandardValue(pColors->GetColor(XPCOLOR_HIGHLIGHT_PUSHED));
    m_clrButtonHighlighted.SetStandardValue(pColors->GetColor(XPCOLOR_HIGHLIGHT));
    m_clrButtonSelected.SetStandardValue(pColors->GetColor(COLOR_WINDOW));
    // The Luna look tints the header blue; without it the header is the system's face.
    const BOOL bLuna = bLunaColors && nColorStyle != xtpTabColorWinNative;
    // Only these three depend on bLuna. With bLunaColors TRUE and xtpTabColorWinNative, bLuna is
    // FALSE and the header gets COLOR_3DFACE.
    m_clrHeaderFace.SetStandardValue(bLuna ? RGB(216, 228, 248) : pColors->GetColor(COLOR_3DFACE));
    m_clrFrameBorder.SetStandardValue(bLuna ? RGB(127, 157, 185) : pColors->GetColor(COLOR_3DSHADOW));
    m_clrButtonNormal.SetStandardValue(bLuna ? RGB(234, 240, 250) : pColors->GetColor(XPCOLOR_TAB_INACTIVE_BACK));
}

void CXTPTabColorSet::SetCustomColors(
    COLORREF clrNormal, COLORREF clrPressed, COLORREF clrHighlighted, COLORREF clrSelected)
{
    m_clrButtonNormal.SetCustomValue(clrNormal);
    m_clrButtonPressed.SetCustomValue(clrPressed);
    m_clrButtonHighlighted.SetCustomValue(clrHighlighted);
    m_clrButtonSelected.SetCustomValue(clrSelected);
}
