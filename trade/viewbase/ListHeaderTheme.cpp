#include "trade/viewbase/ListHeaderTheme.h"

#include "outside/muTrade/TradeColor.h"

namespace {
const int kTop = 21;
const int kBottom = 31;
const int kBottomLine = 34;
const int kTextWiden = 12;
}

CListHeaderTheme::CListHeaderTheme(CWnd* pTextWnd) : m_pTextWnd(pTextWnd) {}

void CListHeaderTheme::OnDrawBackground(LPDRAWITEMSTRUCT lpDIS)
{
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    const CRect rc(lpDIS->rcItem);
    CXTPDrawHelpers::GradientFill(pDC, rc, GetColor(kTop), GetColor(kBottom), FALSE);
    pDC->FillSolidRect(rc.left, rc.top, rc.Width(), 1, ::GetSysColor(COLOR_WINDOWFRAME));
    pDC->FillSolidRect(rc.left, rc.bottom - 1, rc.Width(), 1, GetColor(kBottomLine));
}

void CListHeaderTheme::OnDrawItemBackground(LPDRAWITEMSTRUCT) {}

void CListHeaderTheme::OnDrawItemText(LPDRAWITEMSTRUCT lpDIS, CXTHeaderCtrl*)
{
    if (lpDIS->itemID != 0 || m_pTextWnd == nullptr || m_pTextWnd->GetSafeHwnd() == nullptr)
        return;
    CString strText;
    m_pTextWnd->GetWindowText(strText);
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    CFont* pOldFont = pDC->SelectObject(XTPPaintManager()->GetRegularBoldFont());
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(m_crText);
    CRect rc(lpDIS->rcItem);
    rc.InflateRect(kTextWiden, 0);
    pDC->DrawText(strText, &rc, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    pDC->SelectObject(pOldFont);
}

void CListHeaderTheme::OnDrawItemDivider(LPDRAWITEMSTRUCT) {}
