#include "trade/SmallColorStatic.h"

BEGIN_MESSAGE_MAP(CSmallColorStatic, CFontStyleStatic)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

namespace {
const int kLabelHeight = 12;
}

CSmallColorStatic::CSmallColorStatic()
    : CFontStyleStatic(FONTSTYLE_BOLD, 0, kLabelHeight), m_clrText(::GetSysColor(COLOR_BTNTEXT)),
      m_clrBack(::GetSysColor(COLOR_BTNFACE))
{
}

void CSmallColorStatic::SetColors(COLORREF clrText, COLORREF clrBack)
{
    m_clrText = clrText;
    m_clrBack = clrBack;
    if (m_hWnd != nullptr)
        Invalidate();
}

HBRUSH CSmallColorStatic::CtlColor(CDC* pDC, UINT)
{
    pDC->SetTextColor(m_clrText);
    pDC->SetBkColor(m_clrBack);
    pDC->SetBkMode(TRANSPARENT);
    return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
}

void SetWindowTextRepaint(CWnd* pWnd, LPCTSTR lpszText)
{
    if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr)
        return;
    pWnd->SetWindowText(lpszText);
    pWnd->UpdateWindow();
    CWnd* pParent = pWnd->GetParent();
    if (pParent == nullptr)
        return;
    CRect rc;
    pWnd->GetWindowRect(&rc);
    pParent->ScreenToClient(&rc);
    pParent->InvalidateRect(&rc, TRUE);
    pParent->UpdateWindow();
}
