/*
 * Paints a list header in trade colours: flat fills for the face, a thin line between captions,
 * and the caption text left to the base theme with a chosen font.
 */
#include "outside/muTrade/QuoteHeaderTheme.h"

#include "outside/muTrade/TradeColor.h"

namespace {
const int kFace = 21;
const int kText = 19;
const int kLine = 34;
}

CQuoteHeaderTheme::CQuoteHeaderTheme(int nStyle) : m_nStyle(nStyle)
{
    m_crText = GetColor(kText);
}

void CQuoteHeaderTheme::RefreshMetrics()
{
    CXTHeaderTheme::RefreshMetrics();
    // Set after the base's refresh, so that the trade colour is the one that stands.
    m_crText = GetColor(kText);
}

void CQuoteHeaderTheme::OnDrawBackground(LPDRAWITEMSTRUCT lpDIS)
{
    CDC::FromHandle(lpDIS->hDC)->FillSolidRect(&lpDIS->rcItem, GetColor(kFace));
}

void CQuoteHeaderTheme::OnDrawItemBackground(LPDRAWITEMSTRUCT lpDIS)
{
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    CRect rc(lpDIS->rcItem);
    pDC->FillSolidRect(&rc, GetColor(kFace));
    // The line is one pixel wide and stops two pixels short at top and bottom: a 24-pixel item
    // gets a 20-pixel line.
    pDC->FillSolidRect(rc.right - 1, rc.top + 2, 1, rc.Height() - 4, GetColor(kLine));
}

void CQuoteHeaderTheme::OnDrawItemText(LPDRAWITEMSTRUCT lpDIS, CXTHeaderCtrl* pHeaderCtrl)
{
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    CFont* pOldFont = pDC->SelectObject(
        m_nStyle == MUT_HEADER_STYLE_BOLD ? XTPPaintManager()->GetRegularBoldFont() : XTPPaintManager()->GetRegularFont());
    CXTHeaderTheme::OnDrawItemText(lpDIS, pHeaderCtrl);
    // The device context belongs to the caller, so its font is put back.
    pDC->SelectObject(pOldFont);
}
