#include "pages/windows/PageSplitWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/MainWindow.h"
#include "pages/layout/PageSet.h"
#include "pages/windows/PageSplitWndHost.h"

IMPLEMENT_DYNCREATE(CPageSplitWnd, CMUSplitWnd)

BEGIN_MESSAGE_MAP(CPageSplitWnd, CMUSplitWnd)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CPageSplitWnd::CPageSplitWnd() = default;

CPageSplitWndHost* CPageSplitWnd::GetHost() const
{
    return m_hWnd != NULL ? dynamic_cast<CPageSplitWndHost*>(GetParent()) : NULL;
}

BOOL CPageSplitWnd::IsUnlockedPage() const
{
    CPageSplitWndHost* pHost = GetHost();
    CPageSet* pSet = pHost != NULL ? pHost->GetSplitPageSet() : NULL;
    return pSet != NULL && !pSet->IsLock();
}

void CPageSplitWnd::OnLayoutChanged(int nKind)
{
    if (CPageSplitWndHost* pHost = GetHost())
        pHost->OnSplitLayoutChanged(nKind);
}

void CPageSplitWnd::OnSplitNotify(int nKind, int nPane, int nOther)
{
    if (CPageSplitWndHost* pHost = GetHost())
        pHost->OnSplitNotify(nKind, nPane, nOther);
}

CRect CPageSplitWnd::GetZoomRect() const
{
    CRect rect;
    GetClientRect(&rect);
    rect.DeflateRect(m_area.GetBorder(), m_area.GetBorder());
    return rect;
}

void CPageSplitWnd::Zoom(CWnd* pPane, BOOL bZoom)
{
    if (bZoom) {
        if (pPane == NULL || pPane->m_hWnd == NULL)
            return;
        m_pZoomPane = pPane;
        pPane->GetWindowRect(&m_rcZoomPane);
        ScreenToClient(&m_rcZoomPane);
        CRect rect = GetZoomRect();
        pPane->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        for (int i = 0; i < GetPaneCount(); ++i) {
            if (CWnd* pOther = GetPane(i); pOther != NULL && pOther != pPane)
                pOther->ShowWindow(SW_HIDE);
        }
        return;
    }
    if (m_pZoomPane == NULL)
        return;
    if (::IsWindow(m_pZoomPane->m_hWnd))
        m_pZoomPane->SetWindowPos(NULL, m_rcZoomPane.left, m_rcZoomPane.top, m_rcZoomPane.Width(),
            m_rcZoomPane.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    for (int i = 0; i < GetPaneCount(); ++i) {
        if (CWnd* pOther = GetPane(i); pOther != NULL && pOther != m_pZoomPane)
            pOther->ShowWindow(SW_SHOW);
    }
    m_pZoomPane = NULL;
    m_rcZoomPane.SetRectEmpty();
}

void CPageSplitWnd::PushHistory()
{
    auto pSnapshot = std::make_unique<CLayoutSnapshot>();
    for (int i = 0; i < MUUI_MAX_PANES; ++i) {
        pSnapshot->rcPanes[i] = m_area.GetPaneRect(i);
        pSnapshot->hPanes[i] = m_pPanes[i] != NULL ? m_pPanes[i]->m_hWnd : NULL;
    }
    if (m_nHistory >= PAGESPLIT_MAX_UNDO) {
        m_History.erase(m_History.begin());
        --m_nHistory;
    }
    m_History.resize(m_nHistory);
    m_History.push_back(std::move(pSnapshot));
    ++m_nHistory;
}

void CPageSplitWnd::Undo()
{
    if (m_nHistory < 1)
        return;
    const CLayoutSnapshot& snapshot = *m_History[m_nHistory - 1];
    CWnd* panes[MUUI_MAX_PANES] = {};
    for (int i = GetPaneCount(); i < MUUI_MAX_PANES; ++i) {
        // The layout had more panes than the page has now.
        if (snapshot.hPanes[i] != NULL) {
            ClearHistory();
            return;
        }
    }
    for (int i = 0; i < GetPaneCount(); ++i) {
        panes[i] = CWnd::FromHandlePermanent(snapshot.hPanes[i]);
        // A pane made or destroyed since: this layout is no longer the page's.
        if (panes[i] == NULL || !::IsWindow(snapshot.hPanes[i]) || GetPaneIndex(panes[i]) < 0) {
            ClearHistory();
            return;
        }
    }
    for (int i = 0; i < GetPaneCount(); ++i) {
        const CRect& rect = snapshot.rcPanes[i];
        m_area.SetPaneRect(i, rect);
        m_pPanes[i] = panes[i];
        panes[i]->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    --m_nHistory;
    ResortPanes();
    Invalidate(FALSE);
    OnLayoutChanged(MUUI_LAYOUT_EDGE_MOVED);
}

void CPageSplitWnd::ClearHistory()
{
    m_History.clear();
    m_nHistory = 0;
}

BOOL CPageSplitWnd::MovePaneEdge(const CRect* pTo, const CRect* pFrom, BOOL bFlag, int nArg)
{
    if (pTo == NULL || pFrom == NULL)
        return FALSE;
    std::vector<int> first;
    std::vector<int> second;
    if (!m_area.AdjustTrackingPanes(nArg, bFlag, CPoint(pFrom->right, 1), CPoint(pTo->right, 1), first, second))
        return FALSE;
    for (int i : first)
        SetPaneWindowPos(i, m_area.GetPaneRect(i));
    for (int i : second)
        SetPaneWindowPos(i, m_area.GetPaneRect(i));
    ResortPanes();
    CPageSplitWndHost* pHost = GetHost();
    if (pHost == NULL)
        return FALSE;
    pHost->OnSplitLayoutChanged(MUUI_LAYOUT_EDGE_MOVED);
    return TRUE;
}

void CPageSplitWnd::OnSize(UINT nType, int cx, int cy)
{
    if (!IsZoomed()) {
        CMUSplitWnd::OnSize(nType, cx, cy);
        return;
    }
    // The layout under the zoomed pane keeps its size, so that leaving zoom
    // puts every pane back where it was.
    CRect rect = GetZoomRect();
    m_pZoomPane->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    OnLayoutChanged(MUUI_LAYOUT_RESIZED);
}

void CPageSplitWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    IMainWindow* pMain = GetMainWindowOf(this);
    CColorSet* pColors = GetColorSetOf(this);
    int nColor = pMain != NULL && pMain->IsBorderlessFullScreen() ? 2 : 0;
    dc.FillSolidRect(&client, pColors != NULL ? pColors->GetColor(nColor) : 0);
}

void CPageSplitWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!IsZoomed() && IsUnlockedPage())
        CMUSplitWnd::OnMouseMove(nFlags, point);
}

void CPageSplitWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (IsZoomed() || !IsUnlockedPage())
        return;
    CMUSplitWnd::OnLButtonDown(nFlags, point);
    if (IsTracking())
        PushHistory();
}

void CPageSplitWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (!IsUnlockedPage())
        return;
    CMUSplitWnd::OnLButtonUp(nFlags, point);
}
