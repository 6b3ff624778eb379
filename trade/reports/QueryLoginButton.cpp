#include "trade/reports/QueryLoginButton.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/FontMgr2.h"
#include "base/FontRef.h"

namespace {

const int kBackColor = 20;
const int kTextColor = 335;

} // namespace

BEGIN_MESSAGE_MAP(CQueryLoginButton, CButton)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

void CQueryLoginButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    CRect rect(lpDrawItemStruct->rcItem);
    CColorSet* pColors = GetColorSetOf(this);
    pDC->FillSolidRect(rect, pColors != NULL ? pColors->GetColor(kBackColor) : GetSysColor(COLOR_BTNFACE));
    CFontRef* pRef = NULL;
    CFontMgr2* pFonts = GetFontMgr2();
    CFont* pOld = NULL;
    if (pFonts != NULL && pFonts->GetDefaultFontRef(m_font.GetFontSize(), &pRef) && pRef != NULL)
        pOld = pDC->SelectObject(pRef->GetFont());
    CString strText;
    GetWindowText(strText);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(pColors != NULL ? pColors->GetColor(kTextColor) : GetSysColor(COLOR_BTNTEXT));
    pDC->DrawText(strText, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (pOld != NULL)
        pDC->SelectObject(pOld);
    const COLORREF crShadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF crHighlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    switch (m_nDrawState) {
    case Pressed:
        pDC->Draw3dRect(rect, crShadow, crHighlight);
        break;
    case Focused:
        pDC->Draw3dRect(rect, crHighlight, crShadow);
        break;
    default:
        pDC->Draw3dRect(rect, crShadow, crShadow);
        break;
    }
}

void CQueryLoginButton::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_bPressed = TRUE;
    m_nDrawState = Pressed;
    Invalidate();
    CButton::OnLButtonDown(nFlags, point);
}

void CQueryLoginButton::OnLButtonUp(UINT nFlags, CPoint point)
{
    m_bPressed = FALSE;
    m_nDrawState = m_bFocus ? Focused : Flat;
    Invalidate();
    CButton::OnLButtonUp(nFlags, point);
}

void CQueryLoginButton::OnSetFocus(CWnd* pOldWnd)
{
    m_bFocus = TRUE;
    Invalidate();
    CButton::OnSetFocus(pOldWnd);
}

void CQueryLoginButton::OnKillFocus(CWnd* pNewWnd)
{
    m_bFocus = FALSE;
    Invalidate();
    CButton::OnKillFocus(pNewWnd);
}
