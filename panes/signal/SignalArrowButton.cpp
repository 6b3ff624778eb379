/*
 * Paints an owner-drawn button by stretching one cell of a glyph bitmap over it and adding a
 * two-colour edge that swaps sides when pressed. DrawItem turns the state flags of the draw
 * request into arguments for Draw, while the mouse handlers repaint only the edge through
 * DrawFrame. Without a bitmap the background and edge are still drawn.
 */
#include "panes/signal/SignalArrowButton.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "platform/gdi/Drawing.h"
#include "platform/mfc/DC.h"

BEGIN_MESSAGE_MAP(CSignalArrowButton, CButton)
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

namespace {

const UINT kGlyphBitmap = 90;
// Child, visible, clip siblings, centred, owner-drawn.
const DWORD kStyle = 0x5400030B;

COLORREF FrameColor(CWnd* pWnd, int nIndex, COLORREF crDefault)
{
    // Without a colour set the caller's default colour is used, so the button can still be
    // painted.
    CColorSet* pColors = GetColorSetOf(pWnd);
    return pColors != NULL ? pColors->GetColor(nIndex) : crDefault;
}

} // namespace

BOOL CSignalArrowButton::Create(const RECT& rect, CWnd* pParent, UINT nID)
{
    if (!CButton::Create("", kStyle, rect, pParent, nID))
        return FALSE;
    m_glyphs.LoadBitmap(kGlyphBitmap);
    return TRUE;
}

// Each style takes two 16-pixel glyphs side by side: style 1 with the right-hand id gives 2 * 16 *
// 1 + 16 = 48. The double modulo keeps negative styles in range, so -1 becomes 2. Disabled glyphs
// lie one row lower, at y = 9.
CPoint CSignalArrowButton::GlyphCell(UINT nID, int nStyle, BOOL bEnabled, UINT nRightID)
{
    const int nColumn = 2 * GLYPH_WIDTH * (((nStyle % 3) + 3) % 3) + (nID == nRightID ? GLYPH_WIDTH : 0);
    return CPoint(nColumn, bEnabled ? 0 : GLYPH_HEIGHT);
}

void CSignalArrowButton::Draw(CDC* pDC, const CRect& rc, BOOL bEnabled, BOOL bPressed)
{
    if (pDC == NULL)
        return;
    CColorSet* pColors = GetColorSetOf(this);
    pDC->FillSolidRect(&rc, FrameColor(this, 20, RGB(0, 0, 0)));
    if (m_glyphs.GetSafeHandle() != NULL) {
        CDC memory;
        if (memory.CreateCompatibleDC(pDC)) {
            CBitmap* pOld = memory.SelectObject(&m_glyphs);
            const CPoint cell = GlyphCell(GetDlgCtrlID(), pColors != NULL ? pColors->GetStyle() : 0, bEnabled, m_nRightID);
            ::StretchBlt(pDC->GetSafeHdc(), rc.left, rc.top, rc.Width(), rc.Height(), memory.GetSafeHdc(), cell.x,
                cell.y, GLYPH_WIDTH, GLYPH_HEIGHT, SRCCOPY);
            // The old bitmap is put back so that m_glyphs is not still selected when the memory DC
            // is destroyed.
            memory.SelectObject(pOld);
        }
    }
    if (!bEnabled)
        return;
    const COLORREF crLight = FrameColor(this, 52, RGB(96, 96, 96));
    const COLORREF crDark = FrameColor(this, 53, RGB(16, 16, 16));
    pDC->Draw3dRect(&rc, bPressed ? crDark : crLight, bPressed ? crLight : crDark);
}

void CSignalArrowButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (lpDrawItemStruct == NULL)
        return;
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    Draw(pDC, CRect(lpDrawItemStruct->rcItem), (lpDrawItemStruct->itemState & ODS_DISABLED) == 0,
        (lpDrawItemStruct->itemState & ODS_SELECTED) != 0);
}

BOOL CSignalArrowButton::OnEraseBkgnd(CDC*)
{
    // Draw fills the whole rectangle itself, so a separate erase would only add flicker.
    return TRUE;
}

void CSignalArrowButton::DrawFrame(BOOL bPressed)
{
    if (!IsWindowEnabled())
        return;
    CClientDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    const COLORREF crLight = FrameColor(this, 52, RGB(96, 96, 96));
    const COLORREF crDark = FrameColor(this, 53, RGB(16, 16, 16));
    dc.Draw3dRect(&rc, bPressed ? crDark : crLight, bPressed ? crLight : crDark);
}

void CSignalArrowButton::OnLButtonDown(UINT nFlags, CPoint point)
{
    CButton::OnLButtonDown(nFlags, point);
    // The edge is drawn after the base handler, which may repaint the button.
    DrawFrame(TRUE);
}

void CSignalArrowButton::OnLButtonUp(UINT nFlags, CPoint point)
{
    CButton::OnLButtonUp(nFlags, point);
    DrawFrame(FALSE);
    // Clicking gives the button the keyboard focus; this hands it to the parent.
    if (CWnd* pParent = GetParent())
        pParent->SetFocus();
}
