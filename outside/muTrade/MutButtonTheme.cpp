/*
 * Paints flat button faces from four shared static colours. DrawButtonBackground turns the
 * owner-draw state bits and the button's hot and checked states into flags, and DrawMutButton
 * picks one face from them.
 */
#include "outside/muTrade/MutButtonTheme.h"

COLORREF CMutButtonTheme::clrBack2 = RGB(0xEC, 0xEE, 0xF2);
COLORREF CMutButtonTheme::clrBackPushed2 = RGB(0xB8, 0xCA, 0xE6);
COLORREF CMutButtonTheme::clrBackHilite2 = RGB(0xD8, 0xE4, 0xF6);
COLORREF CMutButtonTheme::clrChecked2 = RGB(0xFF, 0xFF, 0xFF);

namespace {

const COLORREF kEdge = RGB(0x8A, 0x96, 0xA8);
const COLORREF kEdgeDisabled = RGB(0xC0, 0xC4, 0xCA);

} // namespace

void CMutButtonTheme::DrawMutButton(CDC* pDC, CRect rc, BOOL bSelected, BOOL bPressed, BOOL bEnabled,
                                    BOOL bChecked)
{
    COLORREF face = clrBack2;
    // Each branch tests bEnabled, so a disabled button keeps clrBack2 even when checked.
    if (bEnabled && bPressed)
        face = clrBackPushed2;
    else if (bEnabled && bChecked)
        face = clrChecked2;
    else if (bEnabled && bSelected)
        face = clrBackHilite2;
    pDC->FillSolidRect(&rc, face);
    CBrush edge(bEnabled ? kEdge : kEdgeDisabled);
    pDC->FrameRect(&rc, edge);
}

void CMutButtonTheme::DrawButtonBackground(CDC* pDC, UINT nState, CRect rcItem, CXTButton* pButton)
{
    const BOOL bEnabled = (nState & ODS_DISABLED) == 0;
    // Hot goes in as bSelected; ODS_SELECTED means pressed here.
    DrawMutButton(pDC, rcItem, pButton->IsHot(), (nState & ODS_SELECTED) != 0, bEnabled, pButton->GetStateX());
}
