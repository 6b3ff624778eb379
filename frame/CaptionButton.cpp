#include "frame/CaptionButton.h"

IMPLEMENT_DYNCREATE(CCaptionButton, CXTPControlButton)

CCaptionButton::CCaptionButton()
{
    m_dwFlags |= xtpFlagRightAlign | xtpFlagSkipFocus | xtpFlagManualUpdate | xtpFlagNoMovable;
}

CSize CCaptionButton::GetSize(CDC* pDC)
{
    (void)pDC;
    return CSize(16, 15);
}

void CCaptionButton::SetBeginGroup(BOOL bBeginGroup)
{
    (void)bBeginGroup;
}

// Without the Marlett font the glyphs are drawn as its shapes.
void CCaptionButton::Draw(CDC* pDC)
{
    CXTPPaintManager* pPaintManager = GetPaintManager();
    CRect rc = GetRect();
    pPaintManager->DrawRectangle(pDC, rc, GetSelected(), GetPressed(), GetEnabled(), GetChecked(), FALSE,
        xtpBarTypeNormal, xtpBarTop);
    COLORREF clr = pPaintManager->GetXtremeColor(XPCOLOR_TOOLBAR_TEXT);
    CPoint c = rc.CenterPoint();
    CString strGlyph = GetParameter();
    if (strGlyph == "0") {
        pDC->FillSolidRect(c.x - 4, c.y + 2, 8, 2, clr);
    } else if (strGlyph == "2") {
        CRect rcBack(c.x - 2, c.y - 5, c.x + 5, c.y + 2);
        CRect rcFront(c.x - 5, c.y - 2, c.x + 2, c.y + 5);
        pDC->FillSolidRect(rcBack.left, rcBack.top, rcBack.Width(), 2, clr);
        pDC->FillSolidRect(rcBack.right - 1, rcBack.top, 1, rcBack.Height(), clr);
        pDC->FillSolidRect(rcFront.left, rcFront.top, rcFront.Width(), 2, clr);
        pDC->FillSolidRect(rcFront.left, rcFront.top, 1, rcFront.Height(), clr);
        pDC->FillSolidRect(rcFront.right - 1, rcFront.top, 1, rcFront.Height(), clr);
        pDC->FillSolidRect(rcFront.left, rcFront.bottom - 1, rcFront.Width(), 1, clr);
    } else if (strGlyph == "r") {
        for (int i = -4; i <= 3; ++i) {
            pDC->FillSolidRect(c.x + i, c.y + i, 2, 1, clr);
            pDC->FillSolidRect(c.x - i - 1, c.y + i, 2, 1, clr);
        }
    }
}

void CCaptionButton::OnExecute()
{
    CXTPCommandBar* pBar = GetParent();
    CWnd* pSite = pBar != NULL ? pBar->GetSite() : NULL;
    if (pSite != NULL && pSite->GetSafeHwnd() != NULL)
        pSite->SendMessage(WM_COMMAND, static_cast<WPARAM>(GetID()));
}
