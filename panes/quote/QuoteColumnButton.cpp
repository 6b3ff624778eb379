/*
 * Draws an owner-drawn button from a glyph strip and a 3D frame whose colours come from the quote
 * pane that is its parent. Create loads the strip; repaints then come through DrawItem into
 * DrawButton, which asks the parent for its colour set and paints nothing without one. Mouse
 * presses take a shorter way: the handlers paint the frame straight onto the client area, and the
 * release hands the focus to the parent.
 */
#include "panes/quote/QuoteColumnButton.h"

#include "base/ColorSet.h"
#include "panes/quote/QuotePaneWnd.h"
#include "platform/gdi/Drawing.h"
#include "platform/mfc/DC.h"

namespace {

constexpr UINT kGlyphBitmap = 90;
constexpr UINT kLeftButtonID = 8068;
constexpr int kGlyphWidth = 16;
constexpr int kGlyphHeight = 9;
constexpr int kLightEdge = 52;
constexpr int kDarkEdge = 53;

} // namespace

BEGIN_MESSAGE_MAP(CQuoteColumnButton, CButton)
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

BOOL CQuoteColumnButton::Create(CWnd* pParent, UINT nID)
{
    if (!CButton::Create("", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_CENTER | BS_OWNERDRAW, CRect(), pParent, nID))
        return FALSE;
    // Without the bitmap the button draws its frame alone.
    m_glyphs.LoadBitmap(kGlyphBitmap);
    return TRUE;
}

int CQuoteColumnButton::GlyphLeft(int nStyle, UINT nID)
{
    // Styles repeat after three, so style 4 uses the glyphs of style 1: for button 8069 the edge
    // is 1 * 32 + 1 * 16 = 48.
    return (nStyle % 3) * 2 * kGlyphWidth + static_cast<int>(nID - kLeftButtonID) * kGlyphWidth;
}

CColorSet* CQuoteColumnButton::GetOwnerColorSet()
{
    auto* pPane = dynamic_cast<CQuotePaneWnd*>(m_hWnd != NULL ? GetParent() : NULL);
    return pPane != NULL ? pPane->GetGridColorSet() : NULL;
}

void CQuoteColumnButton::DrawButton(CDC* pDC, CRect rc, UINT nID)
{
    CColorSet* pColors = GetOwnerColorSet();
    if (pDC == NULL || pColors == NULL)
        return;
    const BOOL bEnabled = IsWindowEnabled();
    if (m_glyphs.m_hObject != NULL) {
        CDC strip;
        if (strip.CreateCompatibleDC(pDC)) {
            CBitmap* pOld = strip.SelectObject(&m_glyphs);
            ::StretchBlt(pDC->GetSafeHdc(), rc.left, rc.top, rc.Width(), rc.Height(), strip.GetSafeHdc(),
                GlyphLeft(pColors->GetStyle(), nID), bEnabled ? 0 : kGlyphHeight, kGlyphWidth, kGlyphHeight, SRCCOPY);
            // The bitmap has to leave the memory DC before the DC is destroyed, or it stays
            // selected there.
            strip.SelectObject(pOld);
        }
    }
    if (bEnabled)
        pDC->Draw3dRect(&rc, pColors->GetColor(kLightEdge), pColors->GetColor(kDarkEdge));
}

void CQuoteColumnButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    DrawButton(CDC::FromHandle(lpDrawItemStruct->hDC), lpDrawItemStruct->rcItem, lpDrawItemStruct->CtlID);
}

BOOL CQuoteColumnButton::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CQuoteColumnButton::DrawFrame(BOOL bSunken)
{
    CColorSet* pColors = GetOwnerColorSet();
    if (pColors == NULL)
        return;
    CClientDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    const COLORREF crLight = pColors->GetColor(kLightEdge);
    const COLORREF crDark = pColors->GetColor(kDarkEdge);
    dc.Draw3dRect(&rect, bSunken ? crDark : crLight, bSunken ? crLight : crDark);
}

void CQuoteColumnButton::OnLButtonDown(UINT nFlags, CPoint point)
{
    CButton::OnLButtonDown(nFlags, point);
    // DrawButton paints the raised frame whatever the item's state, so the sunken one goes on
    // after the base handler.
    DrawFrame(TRUE);
}

void CQuoteColumnButton::OnLButtonUp(UINT nFlags, CPoint point)
{
    CButton::OnLButtonUp(nFlags, point);
    DrawFrame(FALSE);
    if (CWnd* pParent = GetParent())
        pParent->SetFocus();
}
