#include "trade/viewbase/MenuDropButton.h"

#include "platform/kit/XTPCommandBars.h"

namespace {
const int kArrowStrip = 10;
}

CMenuDropButton::~CMenuDropButton()
{
    if (m_menu.GetSafeHmenu() != NULL)
        m_menu.DestroyMenu();
}

void CMenuDropButton::Reset()
{
    if (m_menu.GetSafeHmenu() == NULL) {
        m_menu.CreatePopupMenu();
        return;
    }
    while (m_menu.GetMenuItemCount() > 0)
        m_menu.DeleteMenu(0, MF_BYPOSITION);
}

BOOL CMenuDropButton::AppendItem(UINT nFlags, UINT_PTR nID, LPCTSTR lpszText)
{
    if (m_menu.GetSafeHmenu() == NULL && !m_menu.CreatePopupMenu())
        return FALSE;
    return m_menu.AppendMenu(nFlags, nID, lpszText);
}

int CMenuDropButton::GetItemCount() const
{
    return m_menu.GetSafeHmenu() != NULL ? static_cast<int>(m_menu.GetMenuItemCount()) : 0;
}

void CMenuDropButton::EnableItem(UINT nID, BOOL bEnable)
{
    if (m_menu.GetSafeHmenu() != NULL)
        m_menu.EnableMenuItem(nID, MF_BYCOMMAND | (bEnable ? MF_ENABLED : MF_GRAYED));
}

BOOL CMenuDropButton::IsItemEnabled(UINT nID) const
{
    if (m_menu.GetSafeHmenu() == NULL)
        return FALSE;
    const UINT nState = m_menu.GetMenuState(nID, MF_BYCOMMAND);
    return nState != static_cast<UINT>(-1) && (nState & (MF_GRAYED | MF_DISABLED)) == 0;
}

UINT CMenuDropButton::TrackMenu(CWnd* pOwner, UINT nFlags, int x, int y)
{
    if (GetItemCount() == 0)
        return 0;
    return CXTPCommandBars::TrackPopupMenu(&m_menu, nFlags, x, y, pOwner);
}

void CMenuDropButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CXTButton::DrawItem(lpDrawItemStruct);
    CRect rc(lpDrawItemStruct->rcItem);
    if (rc.Width() < 2 * kArrowStrip)
        return;
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* pOld = pDC->SelectObject(&pen);
    const int xMid = rc.right - kArrowStrip / 2 - 1;
    const int yTop = rc.CenterPoint().y - 1;
    for (int i = 0; i < 3; ++i) {
        pDC->MoveTo(xMid - 2 + i, yTop + i);
        pDC->LineTo(xMid + 3 - i, yTop + i);
    }
    pDC->SelectObject(pOld);
}
