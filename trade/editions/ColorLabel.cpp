#include "trade/editions/ColorLabel.h"

BEGIN_MESSAGE_MAP(CColorLabel, CFontStyleStatic)
    ON_WM_CTLCOLOR_REFLECT()
    ON_WM_CTLCOLOR()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {
const int kLabelHeight = 15;
}

CColorLabel::CColorLabel()
    : CFontStyleStatic(0, 0, kLabelHeight), m_normal(::GetSysColor(COLOR_BTNTEXT), ::GetSysColor(COLOR_BTNFACE)),
      m_disabled(::GetSysColor(COLOR_GRAYTEXT), ::GetSysColor(COLOR_BTNFACE))
{
}

void CColorLabel::SetNormalColors(COLORREF clrText, COLORREF clrBack)
{
    m_normal = {clrText, clrBack};
}

void CColorLabel::SetDisabledColors(COLORREF clrText, COLORREF clrBack)
{
    m_disabled = {clrText, clrBack};
}

std::pair<COLORREF, COLORREF> CColorLabel::GetStateColors() const
{
    return m_hWnd == nullptr || IsWindowEnabled() ? m_normal : m_disabled;
}

void CColorLabel::SetLabelText(LPCTSTR lpszText)
{
    if (m_hWnd == nullptr)
        return;
    SetWindowText(lpszText);
    Invalidate(TRUE);
}

BOOL CColorLabel::OnEraseBkgnd(CDC* pDC)
{
    // The views clip their children: nothing else paints under the text,
    // which would be drawn over what was there before.
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, GetStateColors().second);
    return TRUE;
}

HBRUSH CColorLabel::CtlColor(CDC* pDC, UINT)
{
    const auto [clrText, clrBack] = GetStateColors();
    pDC->SetTextColor(clrText);
    pDC->SetBkColor(clrBack);
    pDC->SetBkMode(TRANSPARENT);
    return static_cast<HBRUSH>(::GetStockObject(HOLLOW_BRUSH));
}

HBRUSH CColorLabel::OnCtlColor(CDC* pDC, CWnd*, UINT nCtlColor)
{
    return CFontStyleStatic::OnCtlColor(pDC, this, nCtlColor);
}
