#include "trade/viewbase/ViewTitleLabel.h"

BEGIN_MESSAGE_MAP(CViewTitleLabel, CStatic)
    ON_WM_CTLCOLOR_REFLECT()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CViewTitleLabel::CViewTitleLabel()
    : m_clrText(::GetSysColor(COLOR_BTNTEXT)), m_clrBack(::GetSysColor(COLOR_BTNFACE)),
      m_clrTextDisabled(::GetSysColor(COLOR_GRAYTEXT)), m_clrBackDisabled(::GetSysColor(COLOR_BTNFACE))
{
}

void CViewTitleLabel::SetColors(COLORREF clrText, COLORREF clrBack)
{
    m_clrText = clrText;
    m_clrBack = clrBack;
}

void CViewTitleLabel::SetDisabledColors(COLORREF clrText, COLORREF clrBack)
{
    m_clrTextDisabled = clrText;
    m_clrBackDisabled = clrBack;
}

void CViewTitleLabel::SetLabelText(LPCTSTR lpszText)
{
    if (m_hWnd == NULL)
        return;
    SetWindowText(lpszText);
    UpdateWindow();
    CWnd* pParent = GetParent();
    if (pParent == NULL)
        return;
    CRect rc;
    GetWindowRect(&rc);
    pParent->ScreenToClient(&rc);
    pParent->InvalidateRect(&rc, TRUE);
    pParent->UpdateWindow();
}

HBRUSH CViewTitleLabel::CtlColor(CDC* pDC, UINT)
{
    pDC->SetTextColor(m_clrText);
    pDC->SetBkColor(m_clrBack);
    pDC->SetBkMode(TRANSPARENT);
    return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
}

HBRUSH CViewTitleLabel::OnCtlColor(CDC* pDC, CWnd*, UINT nCtlColor)
{
    return CStatic::OnCtlColor(pDC, this, nCtlColor);
}
