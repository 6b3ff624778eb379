#include "outside/muUI/FocusEdit.h"

IMPLEMENT_DYNAMIC(CFocusEdit, CEdit)

BEGIN_MESSAGE_MAP(CFocusEdit, CEdit)
    ON_WM_SETFOCUS()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

void CFocusEdit::OnSetFocus(CWnd* pOldWnd)
{
    CEdit::OnSetFocus(pOldWnd);
    SetSel(0, -1);
}

void CFocusEdit::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (GetFocus() != this) {
        m_bFocusClick = TRUE;
        SetFocus();
        return;
    }
    CEdit::OnLButtonDown(nFlags, point);
}

void CFocusEdit::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_bFocusClick) {
        m_bFocusClick = FALSE;
        return;
    }
    CEdit::OnLButtonUp(nFlags, point);
}
