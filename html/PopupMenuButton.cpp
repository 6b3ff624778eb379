#include "html/PopupMenuButton.h"

#include "platform/kit/XTPCommandBars.h"

namespace {

const int kArrowZone = 10;

} // namespace

BOOL CPopupMenuButton::AppendMenu(UINT nFlags, UINT nID, LPCTSTR pszText)
{
    if (m_menu.GetSafeHmenu() == NULL && !m_menu.CreatePopupMenu())
        return FALSE;
    return m_menu.AppendMenu(nFlags, nID, pszText);
}

UINT CPopupMenuButton::CheckMenuItem(UINT nID, UINT nCheck)
{
    return m_menu.GetSafeHmenu() != NULL ? m_menu.CheckMenuItem(nID, nCheck) : static_cast<UINT>(-1);
}

void CPopupMenuButton::SetMenuCallback(UINT nID, MenuCallback pfn)
{
    m_callbacks[nID] = pfn;
}

void CPopupMenuButton::ClearMenu()
{
    if (m_menu.GetSafeHmenu() != NULL)
        while (m_menu.GetMenuItemCount() > 0)
            m_menu.DeleteMenu(0, MF_BYPOSITION);
    m_callbacks.clear();
}

int CPopupMenuButton::GetMenuItemCount() const
{
    return m_menu.GetSafeHmenu() != NULL ? m_menu.GetMenuItemCount() : 0;
}

UINT CPopupMenuButton::TrackMenu(CWnd* pTarget, UINT nFlags, int x, int y, CWnd* pWnd)
{
    if (GetMenuItemCount() == 0)
        return 0;
    const UINT nChosen = CXTPCommandBars::TrackPopupMenu(&m_menu, nFlags, x, y, pWnd);
    auto it = m_callbacks.find(nChosen);
    if (it != m_callbacks.end() && pTarget != NULL && it->second != nullptr)
        (pTarget->*(it->second))();
    return nChosen;
}

void CPopupMenuButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CXTButton::DrawItem(lpDrawItemStruct);
    CRect rcZone = lpDrawItemStruct->rcItem;
    rcZone.DeflateRect(GetBorderGap(), GetBorderGap());
    rcZone.left = rcZone.right - kArrowZone;
    if (rcZone.Width() < kArrowZone)
        return;
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* pOldPen = pDC->SelectObject(&pen);
    const CPoint p(rcZone.left + 5, rcZone.CenterPoint().y);
    const struct {
        CPoint from;
        CSize by;
    } strokes[] = {
        {p + CSize(0, 3), CSize(3, -6)},
        {p + CSize(0, 4), CSize(3, -6)},
        {p + CSize(-4, -2), CSize(3, 6)},
        {p + CSize(-1, 4), CSize(-4, -7)},
        {p + CSize(-4, -2), CSize(8, 0)},
    };
    for (const auto& stroke : strokes) {
        pDC->MoveTo(stroke.from);
        pDC->LineTo(stroke.from + stroke.by);
    }
    pDC->SelectObject(pOldPen);
}
