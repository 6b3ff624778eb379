#include "platform/mfc/DockContext.h"

#include "platform/gdi/Drawing.h"
#include "platform/mfc/ControlBar.h"
#include "platform/mfc/DockBar.h"
#include "platform/mfc/FrameWnd.h"
#include "platform/mfc/MiniDockFrameWnd.h"
#include "platform/user/DragLoop.h"
#include "platform/user/Input.h"

#include <algorithm>

namespace {

// How far into the frame an edge takes a dragged bar, when its dock bar is empty.
constexpr int kDockZone = 16;
// The tracker's border.
constexpr int kTrackerWidth = 3;

const UINT kDockBarIds[] = {AFX_IDW_DOCKBAR_TOP, AFX_IDW_DOCKBAR_BOTTOM, AFX_IDW_DOCKBAR_LEFT, AFX_IDW_DOCKBAR_RIGHT};

} // namespace

CDockContext::CDockContext(CControlBar* pBar)
    : m_pBar(pBar), m_uMRUDockID(0), m_rectMRUDockPos(0, 0, 0, 0), m_ptMRUFloatPos(0, 0),
      m_dwMRUFloatStyle(CBRS_ALIGN_TOP), m_rectLast(0, 0, 0, 0)
{
}

CDockBar* CDockContext::DockBarUnder(const CRect& rect) const
{
    CFrameWnd* pSite = m_pBar->m_pDockSite;
    if (pSite == nullptr || m_pBar->m_dwDockStyle == 0)
        return nullptr;
    for (UINT nID : kDockBarIds) {
        auto* pDockBar = DYNAMIC_DOWNCAST(CDockBar, pSite->GetDlgItem(static_cast<int>(nID)));
        if (pDockBar == nullptr || (pDockBar->GetBarStyle() & m_pBar->m_dwDockStyle & CBRS_ALIGN_ANY) == 0)
            continue;
        CRect rectZone;
        pDockBar->GetWindowRect(&rectZone);
        // A thin strip still catches a bar dragged near its edge.
        switch (nID) {
        case AFX_IDW_DOCKBAR_TOP:
            rectZone.bottom = std::max(rectZone.bottom, rectZone.top + kDockZone);
            break;
        case AFX_IDW_DOCKBAR_BOTTOM:
            rectZone.top = std::min(rectZone.top, rectZone.bottom - kDockZone);
            break;
        case AFX_IDW_DOCKBAR_LEFT:
            rectZone.right = std::max(rectZone.right, rectZone.left + kDockZone);
            break;
        default:
            rectZone.left = std::min(rectZone.left, rectZone.right - kDockZone);
            break;
        }
        CRect rectHit;
        if (rectHit.IntersectRect(&rectZone, &rect))
            return pDockBar;
    }
    return nullptr;
}

void CDockContext::DrawTracker(const CRect& rect)
{
    CFrameWnd* pSite = m_pBar->m_pDockSite;
    if (pSite == nullptr || rect.IsRectEmpty())
        return;
    ZulInvertFrame(pSite->m_hWnd, rect, kTrackerWidth);
}

void CDockContext::StartDrag(CPoint pt)
{
    if (m_pBar->m_pDockSite == nullptr || m_pBar->m_hWnd == nullptr)
        return;
    HWND hBar = m_pBar->m_hWnd;
    // A floating bar is dragged with its frame.
    CRect rectStart;
    if (m_pBar->IsFloating())
        m_pBar->GetDockingFrame()->GetWindowRect(&rectStart);
    else
        m_pBar->GetWindowRect(&rectStart);
    CRect rectTrack = rectStart;
    m_rectLast.SetRectEmpty();

    ::SetCapture(hBar);
    auto follow = [&](POINT ptNow) {
        rectTrack = rectStart;
        rectTrack.OffsetRect(ptNow.x - pt.x, ptNow.y - pt.y);
        DrawTracker(m_rectLast);
        DrawTracker(rectTrack);
        m_rectLast = rectTrack;
    };
    const bool bDropped = ZulRunDragLoop(hBar, ZUL_MODAL_DOCKDRAG, follow);
    DrawTracker(m_rectLast);
    m_rectLast.SetRectEmpty();
    if (::GetCapture() == hBar)
        ::ReleaseCapture();
    if (!::IsWindow(hBar) || !bDropped || rectTrack == rectStart)
        return;
    Drop(rectTrack, (::GetKeyState(VK_CONTROL) & 0x8000) != 0);
}

void CDockContext::Drop(const CRect& rect, BOOL bNoDock)
{
    CFrameWnd* pSite = m_pBar->m_pDockSite;
    CDockBar* pDockBar = bNoDock ? nullptr : DockBarUnder(rect);
    if (pDockBar != nullptr) {
        pSite->DockControlBar(m_pBar, pDockBar, &rect);
        pSite->RecalcLayout();
        return;
    }
    pSite->FloatControlBar(m_pBar, rect.TopLeft(), m_dwMRUFloatStyle);
}

void CDockContext::ToggleDocking()
{
    CFrameWnd* pSite = m_pBar->m_pDockSite;
    if (pSite == nullptr)
        return;
    if (m_pBar->IsFloating()) {
        if (m_pBar->m_dwDockStyle == 0)
            return;
        CRect rectFrame;
        m_pBar->GetDockingFrame()->GetWindowRect(&rectFrame);
        m_ptMRUFloatPos = rectFrame.TopLeft();
        UINT nID = m_uMRUDockID;
        auto* pDockBar = nID != 0 ? DYNAMIC_DOWNCAST(CDockBar, pSite->GetDlgItem(static_cast<int>(nID))) : nullptr;
        if (pDockBar != nullptr && (pDockBar->GetBarStyle() & m_pBar->m_dwDockStyle & CBRS_ALIGN_ANY) != 0)
            pSite->DockControlBar(m_pBar, pDockBar, m_rectMRUDockPos.IsRectEmpty() ? nullptr : &m_rectMRUDockPos);
        else
            pSite->DockControlBar(m_pBar, 0U, nullptr);
        pSite->RecalcLayout();
        return;
    }
    if (m_pBar->m_pDockBar != nullptr) {
        m_uMRUDockID = static_cast<UINT>(m_pBar->m_pDockBar->GetDlgCtrlID());
        m_pBar->GetWindowRect(&m_rectMRUDockPos);
    }
    CPoint pt = m_ptMRUFloatPos;
    if (pt == CPoint(0, 0)) {
        CRect rectBar;
        m_pBar->GetWindowRect(&rectBar);
        pt = rectBar.TopLeft();
    }
    pSite->FloatControlBar(m_pBar, pt, m_dwMRUFloatStyle);
}
