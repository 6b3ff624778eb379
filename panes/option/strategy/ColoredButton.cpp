/*
 * Handles the reflected WM_CTLCOLOR message, so the button itself supplies its caption colours;
 * they start as the system's button colours.
 */
#include "panes/option/strategy/ColoredButton.h"

BEGIN_MESSAGE_MAP(CColoredButton, CWnd)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

CColoredButton::CColoredButton()
    : m_crText(::GetSysColor(COLOR_BTNTEXT)), m_crBack(::GetSysColor(COLOR_BTNFACE)),
      m_crDisabledText(::GetSysColor(COLOR_GRAYTEXT)), m_crDisabledBack(::GetSysColor(COLOR_BTNFACE))
{
}

void CColoredButton::SetColors(COLORREF crText, COLORREF crBack)
{
    m_crText = crText;
    m_crBack = crBack;
}

void CColoredButton::SetDisabledColors(COLORREF crText, COLORREF crBack)
{
    m_crDisabledText = crText;
    m_crDisabledBack = crBack;
}

HBRUSH CColoredButton::CtlColor(CDC* pDC, UINT)
{
    pDC->SetTextColor(m_crText);
    pDC->SetBkColor(m_crBack);
    pDC->SetBkMode(TRANSPARENT);
    // The hollow brush paints nothing, so the window behind shows through; as a stock object it
    // needs no deletion.
    return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
}
