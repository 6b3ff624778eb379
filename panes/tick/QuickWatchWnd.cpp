#include "panes/tick/QuickWatchWnd.h"

#include "outside/ZNProxy/ZNProxyConstants.h"

IMPLEMENT_DYNCREATE(CQuickWatchWnd, CTickChildWnd)

BEGIN_MESSAGE_MAP(CQuickWatchWnd, CTickChildWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

int CQuickWatchWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTickChildWnd::OnCreate(lpCreateStruct) == -1
        || !m_wndPage.Create(NULL, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(), this, QUICKWATCH_CHILD_ID))
        return -1;
    return 0;
}

void CQuickWatchWnd::OnSize(UINT nType, int cx, int cy)
{
    CTickChildWnd::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED && cx != 0 && cy != 0 && m_wndPage.GetSafeHwnd() != NULL)
        m_wndPage.MoveWindow(0, 0, cx, cy);
}

void CQuickWatchWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_PRIOR || nChar == VK_NEXT || nChar == VK_UP || nChar == VK_DOWN)
        m_wndPage.OnKeyDown(nChar);
    else
        CTickChildWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CQuickWatchWnd::OnSymbolChange()
{
    if (m_wndPage.GetSafeHwnd() != NULL)
        m_wndPage.Reload();
}

void CQuickWatchWnd::OnZNDataNotify(int nKind, void*, BOOL bForSymbol)
{
    if (bForSymbol && (nKind == ZNS_ExchChange || nKind == ZNS_ExchSymbolChage || nKind == ZNS_DBDataChange))
        OnSymbolChange();
}

void CQuickWatchWnd::OnChangeFontSize()
{
    if (m_wndPage.GetSafeHwnd() == NULL)
        return;
    m_wndPage.RefreshPage();
    m_wndPage.Invalidate();
}

void CQuickWatchWnd::OnColorSetChange()
{
    if (m_wndPage.GetSafeHwnd() != NULL)
        m_wndPage.OnColorSetChange();
}

void CQuickWatchWnd::OnWindowStatus(BOOL bShown)
{
    if (bShown && GetModeData() != NULL)
        OnSymbolChange();
}

void CQuickWatchWnd::OnRefresh()
{
    if (m_wndPage.GetSafeHwnd() == NULL)
        return;
    m_wndPage.ReleaseData();
    m_wndPage.RebuildPage();
}

// The page fills the window: it prints at the window's own origin.
void CQuickWatchWnd::Print(CDC* pDC, int nScale)
{
    if (pDC != NULL && m_wndPage.GetSafeHwnd() != NULL)
        m_wndPage.PrintTo(pDC, nScale);
}
