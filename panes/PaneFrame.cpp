#include "panes/PaneFrame.h"

#include "pages/windows/PageViewWnd.h"
#include "panes/PaneItem.h"

IMPLEMENT_DYNCREATE(CPaneFrame, CWnd)

BEGIN_MESSAGE_MAP(CPaneFrame, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_DESTROY()
    ON_WM_LBUTTONDOWN()
    ON_MESSAGE(WM_PANE_SYMBOL, OnPaneSymbol)
END_MESSAGE_MAP()

CPaneItem* CPaneFrame::GetItem(int nTab) const
{
    return nTab >= 0 && nTab < GetTabCount() ? m_pItems->GetAt(nTab) : NULL;
}

void CPaneFrame::SetActiveTab(int nTab)
{
    if (nTab >= 0 && nTab < GetTabCount())
        m_nActiveTab = nTab;
}

CString CPaneFrame::GetTabSymbol(int nTab) const
{
    return nTab >= 0 && nTab < static_cast<int>(m_tabSymbols.size()) ? m_tabSymbols[nTab] : CString();
}

void CPaneFrame::SetTabSymbol(int nTab, const CString& strSymbol)
{
    if (nTab < 0 || nTab >= GetTabCount())
        return;
    m_tabSymbols.resize(GetTabCount());
    m_tabSymbols[nTab] = strSymbol;
    if (m_hWnd != NULL)
        Invalidate();
}

void CPaneFrame::SetFrameActive(BOOL bActive)
{
    m_bActive = bActive;
    if (m_hWnd != NULL)
        Invalidate();
}

int CPaneFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_pItems = static_cast<CPaneItemArray*>(lpCreateStruct->lpCreateParams);
    m_tabSymbols.resize(GetTabCount());
    return 0;
}

void CPaneFrame::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    dc.FillSolidRect(&rc, m_bActive ? RGB(32, 32, 64) : RGB(0, 0, 0));
    CPaneItem* pItem = GetActiveItem();
    CString strText;
    if (pItem != NULL)
        strText.Format("%d %s", pItem->GetMode(), static_cast<LPCTSTR>(GetTabSymbol(m_nActiveTab)));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(192, 192, 192));
    dc.DrawText(strText, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

LRESULT CPaneFrame::OnPaneSymbol(WPARAM wParam, LPARAM)
{
    const auto* pszSymbol = reinterpret_cast<LPCTSTR>(wParam);
    SetTabSymbol(m_nActiveTab, pszSymbol != NULL ? CString(pszSymbol) : CString());
    return 1;
}

CPageViewWnd* CPaneFrame::GetPageView() const
{
    CWnd* pSplit = m_hWnd != NULL ? GetParent() : NULL;
    return pSplit != NULL ? dynamic_cast<CPageViewWnd*>(pSplit->GetParent()) : NULL;
}

void CPaneFrame::OnDestroy()
{
    if (CPageViewWnd* pView = GetPageView())
        pView->OnPaneFrameDestroyed(this);
    CWnd::OnDestroy();
}

void CPaneFrame::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (CPageViewWnd* pView = GetPageView())
        pView->ActivatePaneFrame(this);
    CWnd::OnLButtonDown(nFlags, point);
}
