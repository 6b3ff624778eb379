/*
 * Measures and draws a line of text fields from left to right. The constructor takes the digit
 * widths and the printing factor once; Fits weighs a width against the room left, and Put draws
 * and then cuts that room from the left, so fields must be put in display order.
 */
#include "charts/TitleStrip.h"

namespace {

constexpr UINT DRAW_FLAGS = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

// A digit face with a Chinese name prints wider than the screen measures it.
double PrintFactor(CDC* pDC, CFont* pDigit)
{
    LOGFONT lf = {};
    if (pDC == NULL || !pDC->IsPrinting() || pDigit == NULL || pDigit->GetLogFont(&lf) == 0)
        return 1.0;
    const char c = lf.lfFaceName[0];
    // Only the first byte of the face name decides. With the factor 1.1 a text of 100 pixels needs
    // 110 pixels of room in Fits.
    const bool bLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return bLetter ? 1.0 : 1.1;
}

} // namespace

CTitleStrip::CTitleStrip(CDC* pDCIn, const CRect& rcIn, CFont* pTextIn, CFont* pDigitIn)
    : pDC(pDCIn), rc(rcIn), pText(pTextIn), pDigit(pDigitIn)
{
    d = pText != NULL ? Width(pDigit, "9") : 0;
    j = d / 2;
    k = PrintFactor(pDC, pDigit);
}

int CTitleStrip::Width(CFont* pFont, const CString& str) const
{
    if (pFont == NULL || str.IsEmpty())
        return 0;
    CFont* pOld = pDC->SelectObject(pFont);
    const int cx = pDC->GetTextExtent(str).cx;
    pDC->SelectObject(pOld);
    return cx;
}

int CTitleStrip::Height(CFont* pFont, const CString& str) const
{
    if (pFont == NULL)
        return 0;
    CFont* pOld = pDC->SelectObject(pFont);
    const int cy = pDC->GetTextExtent(str).cy;
    pDC->SelectObject(pOld);
    return cy;
}

void CTitleStrip::Put(CFont* pFont, const CString& str, COLORREF crColor, int nAfter)
{
    const int cx = Width(pFont, str);
    if (pFont != NULL && !str.IsEmpty()) {
        CFont* pOld = pDC->SelectObject(pFont);
        const COLORREF crOld = pDC->SetTextColor(crColor);
        CRect rcText(rc.left, rc.top, rc.left + cx, rc.bottom);
        pDC->DrawText(str, &rcText, DRAW_FLAGS);
        pDC->SetTextColor(crOld);
        pDC->SelectObject(pOld);
    }
    // Without a font or text the width is 0, yet nAfter still moves the edge.
    rc.left += cx + nAfter;
}
