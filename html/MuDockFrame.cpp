#include "html/MuDockFrame.h"

#include "base/FrameServices.h"
#include "base/MainWindow.h"
#include "pages/controls/DockDialogBar.h"

IMPLEMENT_DYNCREATE(CMuDockFrame, CMiniDockFrameWnd)

BEGIN_MESSAGE_MAP(CMuDockFrame, CMiniDockFrameWnd)
    ON_WM_NCLBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_CAPTURECHANGED()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

namespace {

const DWORD kFloatStyle = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;

// The edges a border hit code moves: left, top, right, bottom.
struct CResizeEdges {
    bool bLeft;
    bool bTop;
    bool bRight;
    bool bBottom;
};

CResizeEdges EdgesOf(UINT nHitTest)
{
    switch (nHitTest) {
    case HTLEFT:
        return {true, false, false, false};
    case HTRIGHT:
        return {false, false, true, false};
    case HTTOP:
        return {false, true, false, false};
    case HTTOPLEFT:
        return {true, true, false, false};
    case HTTOPRIGHT:
        return {false, true, true, false};
    case HTBOTTOM:
        return {false, false, false, true};
    case HTBOTTOMLEFT:
        return {true, false, false, true};
    case HTBOTTOMRIGHT:
        return {false, false, true, true};
    default:
        return {false, false, false, false};
    }
}

void MoveEdges(CRect& rect, const CResizeEdges& edges, int dx, int dy)
{
    if (edges.bLeft)
        rect.left += dx;
    if (edges.bRight)
        rect.right += dx;
    if (edges.bTop)
        rect.top += dy;
    if (edges.bBottom)
        rect.bottom += dy;
}

} // namespace

CMuDockFrame::CMuDockFrame()
    : m_bTracking(FALSE), m_nHitTest(0), m_rcContent(0, 0, 0, 0), m_rcFrame(0, 0, 0, 0), m_ptLast(0, 0),
      m_rcLastDrawn(0, 0, 0, 0), m_sizeLastDrawn(0, 0), m_pBar(NULL)
{
}

CMuDockFrame::~CMuDockFrame() {}

CMuDockFrame* CMuDockFrame::FloatBar(CFrameWnd* pFrame, CControlBar* pBar)
{
    pBar->EnableDocking(0);
    // Hidden before it floats, its frame is made without being shown and drawn.
    pBar->ShowWindow(SW_HIDE);
    CRuntimeClass* pOldClass = pFrame->m_pFloatingFrameClass;
    pFrame->m_pFloatingFrameClass = RUNTIME_CLASS(CMuDockFrame);
    pFrame->FloatControlBar(pBar, CPoint(3000, 3000), kFloatStyle);
    pFrame->m_pFloatingFrameClass = pOldClass;
    CMuDockFrame* pDockFrame = DYNAMIC_DOWNCAST(CMuDockFrame, pBar->GetDockingFrame());
    if (pDockFrame == NULL)
        return NULL;
    pDockFrame->SetBar(pBar);
    CRect rcMain;
    pFrame->GetWindowRect(&rcMain);
    pDockFrame->SetWindowPos(NULL, rcMain.left + rcMain.Width() / 10, rcMain.top + rcMain.Height() / 4, 0, 0,
        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return pDockFrame;
}

void CMuDockFrame::SetBar(CControlBar* pBar)
{
    m_pBar = pBar;
}

CDockDialogBar* CMuDockFrame::GetDockBar() const
{
    return DYNAMIC_DOWNCAST(CDockDialogBar, m_pBar);
}

void CMuDockFrame::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    if (nHitTest >= HTLEFT && nHitTest <= HTBOTTOMRIGHT) {
        BeginResize(nHitTest, point);
        return;
    }
    CMiniDockFrameWnd::OnNcLButtonDown(nHitTest, point);
}

void CMuDockFrame::BeginResize(UINT nHitTest, CPoint point)
{
    SetCapture();
    m_rcLastDrawn.SetRectEmpty();
    m_sizeLastDrawn = CSize(0, 0);
    m_bTracking = TRUE;
    m_ptLast = point;
    m_nHitTest = nHitTest;
    GetWindowRect(&m_rcFrame);
    m_rcContent = m_rcFrame;
    if (CDockDialogBar* pBar = GetDockBar()) {
        const CSize size = pBar->GetFloatSize();
        m_rcContent = CRect(m_rcFrame.TopLeft(), size);
    }
    DrawResizeRect(m_rcFrame, FALSE);
}

void CMuDockFrame::TrackResize(CPoint point)
{
    int dx = point.x - m_ptLast.x;
    int dy = point.y - m_ptLast.y;
    const CResizeEdges edges = EdgesOf(m_nHitTest);
    CRect rcTry = m_rcContent;
    MoveEdges(rcTry, edges, dx, dy);
    if (rcTry.Width() < MUDOCKFRAME_MIN_CX)
        dx += edges.bLeft ? rcTry.Width() - MUDOCKFRAME_MIN_CX : MUDOCKFRAME_MIN_CX - rcTry.Width();
    if (rcTry.Height() < MUDOCKFRAME_MIN_CY)
        dy += edges.bTop ? rcTry.Height() - MUDOCKFRAME_MIN_CY : MUDOCKFRAME_MIN_CY - rcTry.Height();
    MoveEdges(m_rcContent, edges, dx, dy);
    MoveEdges(m_rcFrame, edges, dx, dy);
    m_ptLast.Offset(dx, dy);
    DrawResizeRect(m_rcFrame, FALSE);
}

void CMuDockFrame::EndResize()
{
    DrawResizeRect(m_rcFrame, TRUE);
    m_bTracking = FALSE;
    if (CDockDialogBar* pBar = GetDockBar())
        pBar->SetFloatSize(m_rcContent.Size());
    SetWindowPos(NULL, m_rcFrame.left, m_rcFrame.top, 0, 0,
        SWP_NOZORDER | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    RecalcLayout();
    UpdateWindow();
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}

// Windows here are surfaces of their own, so the frame is inverted on the
// window the bar floats for rather than on a screen DC; drawn twice the
// pixels are as they were, which is how the last frame is erased.
void CMuDockFrame::DrawResizeRect(const CRect& rect, BOOL bErase)
{
    CWnd* pSite = m_wndDockBar.m_pDockSite;
    HWND hSite = pSite != NULL ? pSite->GetSafeHwnd() : NULL;
    if (hSite == NULL)
        return;
    CRect rcSite;
    ::GetWindowRect(hSite, &rcSite);
    HDC hDC = ::GetWindowDC(hSite);
    if (hDC == NULL)
        return;
    auto invert = [&](const CRect& rc, CSize size) {
        if (rc.IsRectEmpty() || size.cx <= 0 || size.cy <= 0)
            return;
        CRect r = rc;
        r.OffsetRect(-rcSite.left, -rcSite.top);
        ::PatBlt(hDC, r.left, r.top, r.Width(), size.cy, DSTINVERT);
        ::PatBlt(hDC, r.left, r.bottom - size.cy, r.Width(), size.cy, DSTINVERT);
        ::PatBlt(hDC, r.left, r.top + size.cy, size.cx, r.Height() - 2 * size.cy, DSTINVERT);
        ::PatBlt(hDC, r.right - size.cx, r.top + size.cy, size.cx, r.Height() - 2 * size.cy, DSTINVERT);
    };
    invert(m_rcLastDrawn, m_sizeLastDrawn);
    const CSize size = bErase ? CSize(0, 0)
                              : CSize(::GetSystemMetrics(SM_CXFRAME) - 1, ::GetSystemMetrics(SM_CYFRAME) - 1);
    invert(rect, size);
    ::ReleaseDC(hSite, hDC);
    m_rcLastDrawn = rect;
    m_sizeLastDrawn = size;
}

void CMuDockFrame::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!m_bTracking) {
        CMiniDockFrameWnd::OnMouseMove(nFlags, point);
        return;
    }
    ClientToScreen(&point);
    TrackResize(point);
}

void CMuDockFrame::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (!m_bTracking) {
        CMiniDockFrameWnd::OnLButtonUp(nFlags, point);
        return;
    }
    EndResize();
}

// A capture taken away mid-drag ends the drag where it stands, so the
// frame never stays tracking without the mouse.
void CMuDockFrame::OnCaptureChanged(CWnd* pWnd)
{
    if (m_bTracking && (pWnd == NULL || pWnd->GetSafeHwnd() != m_hWnd)) {
        DrawResizeRect(m_rcFrame, TRUE);
        m_bTracking = FALSE;
    }
    Default();
}

void CMuDockFrame::OnClose()
{
    if (m_pBar != NULL) {
        if (CDockDialogBar* pBar = GetDockBar())
            pBar->OnCloseFloat();
        CFrameWnd* pOwner = m_pBar->m_pDockSite;
        if (pOwner == NULL)
            pOwner = DYNAMIC_DOWNCAST(CFrameWnd, m_pBar->GetOwner());
        if (pOwner != NULL) {
            if (IMainWindow* pMain = dynamic_cast<IMainWindow*>(pOwner))
                pMain->ShowBar(m_pBar, FALSE);
            else if (dynamic_cast<IFrameServices*>(pOwner) != NULL && m_pBar->GetSafeHwnd() != NULL)
                pOwner->ShowControlBar(m_pBar, FALSE, FALSE);
            return;
        }
    }
    if (IMainWindow* pMain = GetMainWindowOf(this))
        pMain->ShowBar(m_pBar, FALSE);
}
