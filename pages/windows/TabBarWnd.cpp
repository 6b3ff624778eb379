#include "pages/windows/TabBarWnd.h"

#include "app/util/ColorSet.h"

BEGIN_MESSAGE_MAP(CTabBarWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace {
const int kTabExtent = 80;
}

BOOL CTabBarWnd::Create(CWnd* pParent, const CRect& rect, UINT nID)
{
    return CWnd::Create(NULL, NULL, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect, pParent, nID);
}

void CTabBarWnd::InsertTab(int nAt, const CString& strText)
{
    nAt = std::max(0, std::min(nAt, GetTabCount()));
    m_texts.insert(m_texts.begin() + nAt, strText);
    if (m_nActive >= nAt)
        ++m_nActive;
}

BOOL CTabBarWnd::RemoveTab(int nTab)
{
    if (nTab < 0 || nTab >= GetTabCount())
        return FALSE;
    m_texts.erase(m_texts.begin() + nTab);
    return TRUE;
}

void CTabBarWnd::SetColorSet(CColorSet* pColors)
{
    if (pColors == NULL)
        return;
    m_crBack = pColors->GetColor(20);
    m_crActiveBack = pColors->GetColor(20);
    m_crActiveText = pColors->GetColor(m_bVertical ? 396 : 42);
    m_crText = pColors->GetColor(m_bVertical ? 397 : 43);
    if (m_hWnd != NULL)
        Invalidate();
}

CString CTabBarWnd::GetTabText(int nTab) const
{
    return nTab >= 0 && nTab < GetTabCount() ? m_texts[nTab] : CString();
}

void CTabBarWnd::SetTabText(int nTab, const CString& strText)
{
    if (nTab >= 0 && nTab < GetTabCount())
        m_texts[nTab] = strText;
}

void CTabBarWnd::SelectTab(int nTab, BOOL bNotify)
{
    if (nTab < 0 || nTab >= GetTabCount())
        return;
    m_nActive = nTab;
    if (m_hWnd == NULL)
        return;
    Invalidate();
    if (bNotify && GetParent() != NULL)
        GetParent()->SendMessage(m_bVertical ? WM_TABBAR_PAGE_SELECTED : WM_TABBAR_PANE_SELECTED,
            static_cast<WPARAM>(nTab), reinterpret_cast<LPARAM>(this));
}

void CTabBarWnd::RecalcLayout()
{
    if (m_hWnd != NULL)
        Invalidate();
}

CRect CTabBarWnd::GetTabRect(int nTab) const
{
    CRect rc;
    GetClientRect(&rc);
    if (m_bVertical)
        return CRect(0, nTab * kTabExtent, rc.Width(), (nTab + 1) * kTabExtent);
    return CRect(nTab * kTabExtent, 0, (nTab + 1) * kTabExtent, rc.Height());
}

int CTabBarWnd::HitTest(CPoint pt) const
{
    for (int i = 0; i < GetTabCount(); ++i) {
        if (GetTabRect(i).PtInRect(pt))
            return i;
    }
    return -1;
}

void CTabBarWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    dc.FillSolidRect(&rc, m_crBack);
    dc.SetBkMode(TRANSPARENT);
    for (int i = 0; i < GetTabCount(); ++i) {
        CRect rcTab = GetTabRect(i);
        if (i == m_nActive)
            dc.FillSolidRect(&rcTab, m_crActiveBack);
        dc.SetTextColor(i == m_nActive ? m_crActiveText : m_crText);
        dc.DrawText(m_texts[i], &rcTab, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}

void CTabBarWnd::OnLButtonDown(UINT, CPoint point)
{
    const int nTab = HitTest(point);
    if (nTab >= 0)
        SelectTab(nTab, TRUE);
}
