#include "frame/GroupBarTheme.h"

#include "frame/GroupThemeButton.h"
#include "outside/muTrade/MutButtonTheme.h"
#include "outside/muTrade/TradeColor.h"

IMPLEMENT_DYNAMIC(CGroupBarTheme, CXTPRibbonTheme)

namespace {

// The kit colour of a caption in its button's states; the first match wins.
// The trade library's faces are light in every state, so a chosen or pressed
// caption takes the kit's dark checked-text colour, not its highlight-text
// white, which would vanish on them.
int TextColorIndex(BOOL bEnabled, BOOL bSelected, BOOL bPressed, BOOL bChecked, BOOL bPopuped, int nBarPosition)
{
    if (!bEnabled)
        return XPCOLOR_DISABLED;
    if (bPopuped)
        return XPCOLOR_TOOLBAR_TEXT;
    if (bChecked || bSelected || bPressed)
        return XPCOLOR_CHECKED_TEXT;
    return nBarPosition == xtpBarPopup ? XPCOLOR_MENUBAR_TEXT : XPCOLOR_TOOLBAR_TEXT;
}

COLORREF Blend(COLORREF clrA, COLORREF clrB, double fA)
{
    auto mix = [fA](int a, int b) { return static_cast<int>(a * fA + b * (1.0 - fA) + 0.5); };
    return RGB(mix(GetRValue(clrA), GetRValue(clrB)), mix(GetGValue(clrA), GetGValue(clrB)),
        mix(GetBValue(clrA), GetBValue(clrB)));
}

} // namespace

CGroupBarTheme::CGroupBarTheme()
    : m_clrGradientTop(GetColor(4)), m_clrGradientBottom(GetColor(6)), m_clrLineLight(RGB(122, 149, 187)),
      m_clrLineDark(RGB(74, 111, 165))
{
}

CSize CGroupBarTheme::DrawControlToolBarParent(CDC* pDC, CXTPControl* pControl, BOOL bDraw)
{
    if (pControl->GetType() != xtpControlButton)
        return CXTPRibbonTheme::DrawControlToolBarParent(pDC, pControl, bDraw);
    return DrawGroupThemeButton(this, pDC, pControl, bDraw, TRUE);
}

void CGroupBarTheme::FillCommandBarEntry(CDC* pDC, CXTPCommandBar* pBar)
{
    if (pBar->GetType() != xtpBarTypeNormal)
        return;
    CRect rc;
    pBar->GetClientRect(&rc);
    CXTPDrawHelpers::GradientFill(pDC, &rc, m_clrGradientTop, m_clrGradientBottom, FALSE);
    const int nHeight = rc.Height();
    if (nHeight <= 0)
        return;
    for (int y = rc.top + 1; y < rc.bottom; y += 3) {
        const double f = 1.0 - static_cast<double>(y - rc.top) / nHeight;
        pDC->FillSolidRect(rc.left, y, rc.Width(), 1, Blend(m_clrLineDark, m_clrLineLight, f));
    }
}

void CGroupBarTheme::DrawControlEntry(CDC* pDC, CXTPControl* pControl)
{
    CRect rc = pControl->GetRect();
    CXTPCommandBar* pBar = pControl->GetParent();
    const XTPButtonStyle style = pControl->GetStyle();
    if (pBar != NULL && (style == xtpButtonCaption || style == xtpButtonIconAndCaption)) {
        const CSize szIcon = pBar->GetIconSize();
        rc.DeflateRect((rc.Width() - szIcon.cx) / 2, (rc.Height() - szIcon.cy) / 2);
    }
    DrawControlRectangle(pDC, rc, pControl->GetEnabled(), pControl->GetSelected(), pControl->GetPressed(),
        pControl->GetChecked(), pControl->GetPopuped(), pBar != NULL ? pBar->GetPosition() : xtpBarTop);
}

void CGroupBarTheme::DrawControlRectangle(CDC* pDC, CRect rc, BOOL bEnabled, BOOL bSelected, BOOL bPressed,
    BOOL bChecked, BOOL bPopuped, int nBarPosition)
{
    DrawRectangle(pDC, rc, bSelected, bPressed, bEnabled, bChecked, bPopuped, xtpBarTypeRibbon,
        static_cast<XTPBarPosition>(nBarPosition));
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(
        GetXtremeColor(TextColorIndex(bEnabled, bSelected, bPressed, bChecked, bPopuped, nBarPosition)));
}

void CGroupBarTheme::DrawRectangle(CDC* pDC, CRect rc, BOOL bSelected, BOOL bPressed, BOOL bEnabled, BOOL bChecked,
    BOOL, XTPBarType, XTPBarPosition)
{
    CMutButtonTheme::DrawMutButton(pDC, rc, bSelected, bPressed, bEnabled, bChecked);
}

COLORREF CGroupBarTheme::GetRectangleTextColor(BOOL bSelected, BOOL bPressed, BOOL bEnabled, BOOL bChecked,
    BOOL bPopuped, XTPBarType, XTPBarPosition barPosition)
{
    return GetXtremeColor(TextColorIndex(bEnabled, bSelected, bPressed, bChecked, bPopuped, barPosition));
}

CSize CGroupBarTheme::DrawCommandBarGripper(CDC*, CXTPCommandBar*, BOOL)
{
    return CSize(0, 0);
}

CRect CGroupBarTheme::GetCommandBarBorders(CXTPCommandBar* pBar)
{
    if (pBar->GetType() == xtpBarTypePopup)
        return CRect(1, 1, 1, 1);
    if (pBar->GetType() == xtpBarTypeNormal)
        return CRect(0, 5, 0, 5);
    return CRect(0, 0, 0, 0);
}
