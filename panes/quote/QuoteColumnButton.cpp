#include "panes/quote/QuoteColumnButton.h"

#include "platform/gdi/Drawing.h"
#include "platform/gdi/SysColors.h"
#include "platform/mfc/DC.h"

namespace {

constexpr UINT kGlyphBitmap = 90;
constexpr UINT kLeftButtonID = 8068;
constexpr int kGlyphWidth = 16;
constexpr int kGlyphHeight = 9;

} // namespace

BOOL CQuoteColumnButton::Create(CWnd* pParent, UINT nID)
{
    if (!CButton::Create("", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_CENTER | BS_OWNERDRAW, CRect(), pParent, nID))
        return FALSE;
    // Without the bitmap the button draws a plain face.
    m_glyphs.LoadBitmap(kGlyphBitmap);
    return TRUE;
}

void CQuoteColumnButton::SetStyle(int nStyle)
{
    m_nStyle = nStyle;
    if (m_hWnd != NULL)
        Invalidate(FALSE);
}

int CQuoteColumnButton::GlyphLeft(int nStyle, UINT nID)
{
    return (nStyle % 3) * 2 * kGlyphWidth + static_cast<int>(nID - kLeftButtonID) * kGlyphWidth;
}

void CQuoteColumnButton::Draw(CDC* pDC, const CRect& rect)
{
    pDC->FillSolidRect(&rect, ::GetSysColor(COLOR_BTNFACE));
    if (m_glyphs.m_hObject == NULL)
        return;
    CDC strip;
    if (!strip.CreateCompatibleDC(pDC))
        return;
    CBitmap* pOld = strip.SelectObject(&m_glyphs);
    const int y = IsWindowEnabled() ? 0 : kGlyphHeight;
    ::StretchBlt(pDC->GetSafeHdc(), rect.left, rect.top, rect.Width(), rect.Height(), strip.GetSafeHdc(),
        GlyphLeft(m_nStyle, static_cast<UINT>(GetDlgCtrlID())), y, kGlyphWidth, kGlyphHeight, SRCCOPY);
    strip.SelectObject(pOld);
}

void CQuoteColumnButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    Draw(CDC::FromHandle(lpDrawItemStruct->hDC), lpDrawItemStruct->rcItem);
}

void CQuoteColumnButton::DrawButton(CDC* pDC)
{
    if (pDC == NULL || m_hWnd == NULL)
        return;
    CRect rect;
    GetClientRect(&rect);
    Draw(pDC, rect);
}
