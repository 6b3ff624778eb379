/*
 * Hosts the company profile view as a child filling the window and hands the pane's events on to
 * it. OnCreate makes the view and OnDestroy takes it down; the handlers between them test its
 * window handle first, because pane events can arrive while there is no view. Symbol and font
 * changes call the view directly, while colour and refresh events are posted to it.
 */
#include "panes/tick/F10QuickWatchWnd.h"

#include "base/ColorSet.h"
#include "panes/PaneFrame.h"
#include "panes/PaneWnd.h"

IMPLEMENT_DYNCREATE(CF10QuickWatchWnd, CTickChildWnd)

namespace {
const int kColorBack = 20;
} // namespace

BEGIN_MESSAGE_MAP(CF10QuickWatchWnd, CTickChildWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

int CF10QuickWatchWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Returning -1 makes Windows abandon the creation, so the window never lives on without its
    // view.
    if (CTickChildWnd::OnCreate(lpCreateStruct) == -1
        || !m_view.Create(NULL, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(), this, F10QUICKWATCH_CHILD_ID))
        return -1;
    return 0;
}

void CF10QuickWatchWnd::OnDestroy()
{
    if (m_view.GetSafeHwnd() != NULL)
        m_view.DestroyWindow();
    CTickChildWnd::OnDestroy();
}

void CF10QuickWatchWnd::OnSize(UINT nType, int cx, int cy)
{
    CTickChildWnd::OnSize(nType, cx, cy);
    // Minimized or empty sizes are skipped, so the view keeps its last real layout.
    if (nType != SIZE_MINIMIZED && cx != 0 && cy != 0 && m_view.GetSafeHwnd() != NULL)
        m_view.MoveWindow(0, 0, cx, cy);
}

void CF10QuickWatchWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    if (m_view.GetSafeHwnd() != NULL)
        m_view.SendMessage(WM_VSCROLL, MAKEWPARAM(nSBCode, nPos), 0);
}

void CF10QuickWatchWnd::OnSymbolChange()
{
    if (m_view.GetSafeHwnd() == NULL)
        return;
    CColorSet* pColors = GetColorSet();
    // The old page is painted over before the load, so it does not stay on screen under the new
    // symbol.
    if (pColors != NULL) {
        CClientDC dc(this);
        CRect rc;
        GetClientRect(&rc);
        dc.FillSolidRect(&rc, pColors->GetColor(kColorBack));
    }
    m_view.LoadPageIfChanged();
}

void CF10QuickWatchWnd::OnChangeFontSize()
{
    if (m_view.GetSafeHwnd() == NULL)
        return;
    m_view.ApplyModeDataFont();
    m_view.Invalidate();
}

void CF10QuickWatchWnd::OnColorSetChange()
{
    if (m_view.GetSafeHwnd() != NULL)
        m_view.PostMessage(WM_COLORSET_CHANGED);
}

void CF10QuickWatchWnd::OnWindowStatus(BOOL bShown)
{
    if (bShown) {
        // Showing the window catches up with a symbol changed while it was hidden; without mode
        // data there is nothing to load for.
        if (GetModeData() != NULL)
            OnSymbolChange();
    } else if (m_view.GetSafeHwnd() != NULL) {
        m_view.SetNoFocus(TRUE);
    }
}

void CF10QuickWatchWnd::OnRefresh()
{
    if (m_view.GetSafeHwnd() != NULL)
        m_view.PostMessage(WM_MU_REFRESH);
}

void CF10QuickWatchWnd::Print(CDC* pDC, int nScale)
{
    // A scale below 1 is raised to 1, so 0 prints at single size.
    if (pDC != NULL && m_view.GetSafeHwnd() != NULL)
        m_view.PrintTo(pDC, nScale < 1 ? 1 : nScale);
}
