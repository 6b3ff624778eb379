#include "platform/mfc/MiniDockFrameWnd.h"

#include "platform/mfc/DockContext.h"
#include "platform/user/Messages.h"

#include <cstdio>

IMPLEMENT_DYNCREATE(CMiniDockFrameWnd, CMiniFrameWnd)

BEGIN_MESSAGE_MAP(CMiniDockFrameWnd, CMiniFrameWnd)
    ON_WM_CLOSE()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_NCLBUTTONDBLCLK()
    ON_MESSAGE(WM_FLOATEMPTY, OnFloatEmpty)
END_MESSAGE_MAP()

CMiniDockFrameWnd::CMiniDockFrameWnd() : m_wndDockBar(TRUE) {}

BOOL CMiniDockFrameWnd::Create(CWnd* pParent, DWORD dwBarStyle)
{
    DWORD dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | MFS_MOVEFRAME | MFS_4THICKFRAME | MFS_SYNCACTIVE
        | MFS_BLOCKSYSMENU | FWS_SNAPTOBARS;
    // A bar that sizes itself may be sized through its frame.
    if ((dwBarStyle & CBRS_SIZE_DYNAMIC) != 0)
        dwStyle = (dwStyle & ~static_cast<DWORD>(MFS_MOVEFRAME)) | MFS_THICKFRAME;
    if (!CMiniFrameWnd::CreateEx(0, nullptr, "", dwStyle, CRect(0, 0, 0, 0), pParent)) {
        std::fprintf(stderr, "CMiniDockFrameWnd::Create: the frame window was not created\n");
        return FALSE;
    }
    m_wndDockBar.m_pDockSite = DYNAMIC_DOWNCAST(CFrameWnd, pParent);
    if (!m_wndDockBar.Create(this, WS_CHILD | WS_VISIBLE | dwBarStyle, AFX_IDW_DOCKBAR_FLOAT)) {
        std::fprintf(stderr, "CMiniDockFrameWnd::Create: the floating dock bar was not created\n");
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

CControlBar* CMiniDockFrameWnd::GetFloatingBar() const
{
    std::vector<CControlBar*> bars = m_wndDockBar.GetDockedBars();
    return bars.empty() ? nullptr : bars.front();
}

void CMiniDockFrameWnd::RecalcLayout(BOOL)
{
    if (m_bInRecalcLayout || m_wndDockBar.m_hWnd == nullptr)
        return;
    m_bInRecalcLayout = TRUE;
    m_nIdleFlags &= ~static_cast<UINT>(idleLayout);
    CSize size = m_wndDockBar.CalcFixedLayout(FALSE, TRUE);
    m_wndDockBar.SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    CRect rect(0, 0, size.cx, size.cy);
    CalcWindowRect(&rect);
    SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The caption is the bar's title.
    if (CControlBar* pBar = GetFloatingBar()) {
        CString strBar;
        CString strFrame;
        pBar->GetWindowText(strBar);
        GetWindowText(strFrame);
        if (strBar != strFrame)
            SetWindowText(strBar);
    }
    m_bInRecalcLayout = FALSE;
}

void CMiniDockFrameWnd::OnClose()
{
    // The bars are hidden, never destroyed: showing one brings the frame back.
    for (CControlBar* pBar : m_wndDockBar.GetDockedBars()) {
        if (CFrameWnd* pSite = pBar->m_pDockSite)
            pSite->ShowControlBar(pBar, FALSE, FALSE);
        else
            pBar->ShowWindow(SW_HIDE);
    }
    if (m_wndDockBar.GetDockedVisibleCount() == 0)
        ShowWindow(SW_HIDE);
}

void CMiniDockFrameWnd::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    if (nHitTest == HTCAPTION) {
        CControlBar* pBar = GetFloatingBar();
        if (pBar != nullptr && pBar->m_pDockContext != nullptr) {
            BringWindowToTop();
            pBar->m_pDockContext->StartDrag(point);
            return;
        }
    }
    CMiniFrameWnd::OnNcLButtonDown(nHitTest, point);
}

void CMiniDockFrameWnd::OnNcLButtonDblClk(UINT nHitTest, CPoint)
{
    if (nHitTest == HTCAPTION) {
        CControlBar* pBar = GetFloatingBar();
        if (pBar != nullptr && pBar->m_pDockContext != nullptr) {
            pBar->m_pDockContext->ToggleDocking();
            return;
        }
    }
    Default();
}

LRESULT CMiniDockFrameWnd::OnFloatEmpty(WPARAM, LPARAM)
{
    if (m_wndDockBar.GetDockedCount() == 0)
        DestroyWindow();
    return 0;
}
