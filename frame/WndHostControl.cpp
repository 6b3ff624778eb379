#include "frame/WndHostControl.h"

IMPLEMENT_DYNCREATE(CWndHostControl, CXTPControlCustom)

void CWndHostControl::OnClick(BOOL, CPoint)
{
    if (m_pWnd != NULL && ::IsWindow(m_pWnd->GetSafeHwnd()))
        m_pWnd->SendMessage(WM_LBUTTONDOWN, 0, 0);
}

void CWndHostControl::OnSetSelected(int bSelected)
{
    HWND hWnd = m_pWnd != NULL ? m_pWnd->GetSafeHwnd() : NULL;
    if (!::IsWindow(hWnd))
        return;
    ::SendMessage(hWnd, bSelected != 0 ? WM_MOUSEHOVER : WM_MOUSELEAVE, 0, 0);
}
