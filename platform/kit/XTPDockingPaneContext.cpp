/*
 * Runs one drag of a pane or container from the press to the drop. Run captures the mouse, puts up
 * the edge stickers and enters a modal loop; for each move UpdateCross picks the piece under the
 * mouse, TargetAt turns sticker hits into a target, and OutlineFor gives the frame that is
 * inverted on the screen. When the loop ends the target is worked out once more, the stickers go,
 * and Drop asks the manager to move what was dragged. The manager must be set first, or Run does
 * nothing.
 */
#include "platform/kit/XTPDockingPaneContext.h"

#include "platform/kit/XTPDockingPane.h"
#include "platform/kit/XTPDockingPaneContextStickerWnd.h"
#include "platform/kit/XTPDockingPaneManager.h"
#include "platform/kit/XTPDockingPaneMiniWnd.h"
#include "platform/kit/XTPDockingPaneTabbedContainer.h"
#include "platform/user/DragLoop.h"
#include "platform/user/Input.h"

#include <algorithm>

namespace {

// The outline's border.
constexpr int kOutlineWidth = 3;
// How far the edge stickers sit inside the site's edges.
constexpr int kEdgeInset = 8;

const XTPDockingContextStickerType kSides[] = {xtpStickerLeft, xtpStickerTop, xtpStickerRight, xtpStickerBottom};

XTPDockingPaneDirection DirectionOf(XTPDockingContextStickerType sticker)
{
    switch (sticker) {
    case xtpStickerLeft:
        return xtpPaneDockLeft;
    case xtpStickerRight:
        return xtpPaneDockRight;
    case xtpStickerTop:
        return xtpPaneDockTop;
    default:
        return xtpPaneDockBottom;
    }
}

} // namespace

CXTPDockingPaneContext::CXTPDockingPaneContext()
    : m_pManager(nullptr), m_pContainer(nullptr), m_pDragged(nullptr), m_ptStart(0, 0), m_rcStart(0, 0, 0, 0), m_pCrossTarget(nullptr)
{
}

CXTPDockingPaneContext::~CXTPDockingPaneContext() = default;

BOOL CXTPDockingPaneContext::IsAllowedTarget(XTPDockingContextStickerType sticker, CXTPDockingPaneBase* pTarget) const
{
    if (sticker == xtpStickerCenter)
        return pTarget != nullptr && pTarget->GetType() == xtpPaneTypeTabbedContainer;
    return TRUE;
}

CRect CXTPDockingPaneContext::SiteRect() const
{
    CRect rect(0, 0, 0, 0);
    CWnd* pSite = m_pManager != nullptr ? m_pManager->GetSite() : nullptr;
    if (pSite == nullptr)
        return rect;
    pSite->GetClientRect(&rect);
    pSite->ClientToScreen(&rect);
    return rect;
}

CRect CXTPDockingPaneContext::ScreenRectOf(const CXTPDockingPaneBase* pPiece) const
{
    // Layout rectangles are taken to be in the site's client coordinates, so this holds only for
    // pieces docked in the site.
    CRect rect = pPiece->GetPaneWindowRect();
    if (CWnd* pSite = m_pManager->GetSite())
        pSite->ClientToScreen(&rect);
    return rect;
}

void CXTPDockingPaneContext::CreateEdgeStickers()
{
    if (!m_pManager->IsShowDockingContextStickers())
        return;
    const CRect rc = SiteRect();
    // Create takes a sticker's centre, so half its size is added to leave the full inset between
    // its outer side and the site's edge.
    const int nInset = kEdgeInset + CXTPDockingPaneContextStickerWnd::kStickerSize / 2;
    const CPoint c = rc.CenterPoint();
    for (XTPDockingContextStickerType sticker : kSides) {
        if (!IsAllowedTarget(sticker, nullptr))
            continue;
        CPoint pt = c;
        if (sticker == xtpStickerLeft)
            pt.x = rc.left + nInset;
        else if (sticker == xtpStickerRight)
            pt.x = rc.right - nInset;
        else if (sticker == xtpStickerTop)
            pt.y = rc.top + nInset;
        else
            pt.y = rc.bottom - nInset;
        auto pWnd = std::make_unique<CXTPDockingPaneContextStickerWnd>();
        if (pWnd->Create(m_pManager->GetSite(), pt, static_cast<DWORD>(sticker), FALSE))
            m_edgeStickers.push_back(std::move(pWnd));
    }
}

void CXTPDockingPaneContext::UpdateCross(CPoint ptScreen)
{
    CXTPDockingPaneBase* pHover = nullptr;
    if (m_pManager->IsShowDockingContextStickers()) {
        for (CXTPDockingPane* pPane : m_pManager->GetPaneList()) {
            CXTPDockingPaneTabbedContainer* pContainer = pPane->GetTabbedContainer();
            // Only containers that show and lie directly in a splitter can be targets, and one
            // dragged whole is no target for itself. When a single pane is dragged, m_pDragged is
            // that pane, so its own container still offers a cross.
            if (pContainer == nullptr || pContainer == m_pDragged || pContainer->IsEmpty()
                || pContainer->GetContainer() == nullptr
                || pContainer->GetContainer()->GetType() != xtpPaneTypeSplitterContainer)
                continue;
            if (ScreenRectOf(pContainer).PtInRect(ptScreen)) {
                pHover = pContainer;
                break;
            }
        }
        CXTPDockingPaneBase* pClient = m_pManager->GetClientPane();
        if (pHover == nullptr && ScreenRectOf(pClient).PtInRect(ptScreen))
            pHover = pClient;
    }
    // Over the same piece the cross stays as it is instead of being rebuilt at every move. A cross
    // that could not be made is not tried again until the piece under the mouse changes.
    if (pHover == m_pCrossTarget)
        return;
    m_pCross.reset();
    m_pCrossTarget = pHover;
    if (pHover == nullptr)
        return;
    DWORD dwStickers = 0;
    for (XTPDockingContextStickerType sticker : kSides)
        if (IsAllowedTarget(sticker, pHover))
            dwStickers |= static_cast<DWORD>(sticker);
    if (IsAllowedTarget(xtpStickerCenter, pHover))
        dwStickers |= static_cast<DWORD>(xtpStickerCenter);
    if (dwStickers == 0)
        return;
    m_pCross = std::make_unique<CXTPDockingPaneContextStickerWnd>();
    if (!m_pCross->Create(m_pManager->GetSite(), ScreenRectOf(pHover).CenterPoint(), dwStickers, TRUE))
        m_pCross.reset();
}

CXTPDockingPaneContext::CTarget CXTPDockingPaneContext::TargetAt(CPoint ptScreen) const
{
    CTarget target;
    // There is no early exit here: each edge sticker is told its own hit, which also clears the
    // highlight of the one the mouse has left.
    for (const auto& pWnd : m_edgeStickers) {
        XTPDockingContextStickerType sticker = pWnd->HitTest(ptScreen);
        pWnd->SetHot(sticker);
        if (sticker != xtpStickerNone)
            target.sticker = sticker;
    }
    // An edge sticker wins over the cross and leaves pTarget NULL, which stands for the site as a
    // whole.
    if (target.sticker != xtpStickerNone)
        return target;
    if (m_pCross != nullptr) {
        target.sticker = m_pCross->HitTest(ptScreen);
        m_pCross->SetHot(target.sticker);
        if (target.sticker != xtpStickerNone)
            target.pTarget = m_pCrossTarget;
    }
    return target;
}

CRect CXTPDockingPaneContext::OutlineFor(const CTarget& target, CPoint ptScreen) const
{
    if (target.sticker == xtpStickerNone) {
        // With no sticker hit, the starting rectangle moves as far as the mouse has: a press at
        // (100, 100) and a point at (130, 90) shift it 30 right and 10 up.
        CRect rect = m_rcStart;
        rect.OffsetRect(ptScreen.x - m_ptStart.x, ptScreen.y - m_ptStart.y);
        return rect;
    }
    CSize size = m_pContainer->GetDockingSize();
    if (target.pTarget == nullptr)
        return CXTPDockingPaneBase::SideOf(SiteRect(), DirectionOf(target.sticker), size);
    const CRect rcTarget = ScreenRectOf(target.pTarget);
    // Beside a target the outline takes at most half of it: a wanted width of 200 over a target
    // 300 wide gives 150.
    size.cx = std::min(size.cx, static_cast<LONG>(rcTarget.Width() / 2));
    size.cy = std::min(size.cy, static_cast<LONG>(rcTarget.Height() / 2));
    return target.sticker == xtpStickerCenter
        ? rcTarget
        : CXTPDockingPaneBase::SideOf(rcTarget, DirectionOf(target.sticker), size);
}

void CXTPDockingPaneContext::DrawOutline(const CRect& rect) const
{
    CWnd* pSite = m_pManager->GetSite();
    if (pSite == nullptr || rect.IsRectEmpty())
        return;
    // Inverting the same frame a second time restores the pixels, so this call both draws and
    // erases.
    ZulInvertFrame(::GetAncestor(pSite->m_hWnd, GA_ROOT), rect, kOutlineWidth);
}

void CXTPDockingPaneContext::DestroyStickers()
{
    m_edgeStickers.clear();
    m_pCross.reset();
    m_pCrossTarget = nullptr;
}

void CXTPDockingPaneContext::Drag(CXTPDockingPaneTabbedContainer* pContainer, CPoint ptScreen)
{
    Run(pContainer, pContainer, ptScreen);
}

void CXTPDockingPaneContext::DragPane(CXTPDockingPane* pPane, CPoint ptScreen)
{
    if (pPane != nullptr)
        Run(pPane, pPane->GetTabbedContainer(), ptScreen);
}

void CXTPDockingPaneContext::Run(
    CXTPDockingPaneBase* pDragged, CXTPDockingPaneTabbedContainer* pContainer, CPoint ptScreen)
{
    if (m_pManager == nullptr || pContainer == nullptr || pContainer->m_hWnd == nullptr)
        return;
    m_pContainer = pContainer;
    m_pDragged = pDragged;
    m_ptStart = ptScreen;
    if (CXTPDockingPaneMiniWnd* pMini = pContainer->GetMiniWnd())
        pMini->GetWindowRect(&m_rcStart);
    else
        pContainer->GetWindowRect(&m_rcStart);
    // The handle is kept apart from the object so that the code after the loop can ask whether the
    // window still exists.
    const HWND hContainer = pContainer->m_hWnd;
    ::SetCapture(hContainer);
    CreateEdgeStickers();

    CRect rcLast(0, 0, 0, 0);
    CPoint ptLast = ptScreen;
    auto noDock = [] { return (::GetKeyState(VK_CONTROL) & 0x8000) != 0; };
    auto follow = [&](POINT pt) {
        ptLast = pt;
        CTarget target;
        if (!noDock()) {
            UpdateCross(ptLast);
            target = TargetAt(ptLast);
        }
        CRect rc = OutlineFor(target, ptLast);
        // The old outline is erased before the new one is drawn; the first time rcLast is empty
        // and nothing happens.
        DrawOutline(rcLast);
        DrawOutline(rc);
        rcLast = rc;
    };
    // Ctrl changes the target without the mouse moving, so the outline is worked out again at the
    // last point.
    const bool bDropped = ZulRunDragLoop(hContainer, ZUL_MODAL_PANEDRAG, follow, [&](UINT, WPARAM vk) {
        if (vk == VK_CONTROL)
            follow(ptLast);
    });
    DrawOutline(rcLast);
    if (::GetCapture() == hContainer)
        ::ReleaseCapture();
    // This must come before DestroyStickers, since hits are tested against the sticker windows.
    const CTarget target = noDock() ? CTarget() : TargetAt(ptLast);
    DestroyStickers();
    // A release exactly where the press was moves nothing, and neither does a cancelled drag.
    if (bDropped && ptLast != m_ptStart && ::IsWindow(hContainer))
        Drop(target, ptLast);
    m_pContainer = nullptr;
    m_pDragged = nullptr;
}

void CXTPDockingPaneContext::Drop(const CTarget& target, CPoint ptScreen)
{
    // Notices to the manager name a pane, so a container dragged whole is represented by its
    // selected one.
    CXTPDockingPane* pPane = m_pDragged == m_pContainer ? m_pContainer->GetSelected()
                                                        : static_cast<CXTPDockingPane*>(m_pDragged);
    if (pPane == nullptr)
        return;
    const CRect rcOutline = OutlineFor(target, ptScreen);
    if (target.sticker == xtpStickerNone) {
        CXTPDockingPaneMiniWnd* pMini = m_pContainer->GetMiniWnd();
        // A container that already floats only has its window moved, without a notice. A single
        // pane pulled out of it goes on to be floated by itself.
        if (pMini != nullptr && m_pDragged == m_pContainer) {
            pMini->SetWindowPos(nullptr, rcOutline.left, rcOutline.top, rcOutline.Width(), rcOutline.Height(),
                SWP_NOZORDER | SWP_NOACTIVATE);
            return;
        }
        // A nonzero answer to the notice sent before a move cancels the move, here and for
        // attaching and docking below.
        if ((pPane->GetOptions() & xtpPaneNoFloatable) != 0 || m_pManager->NotifyAction(xtpPaneActionFloating, pPane))
            return;
        m_pManager->FloatPane(m_pDragged, rcOutline);
        m_pManager->NotifyAction(xtpPaneActionFloated, pPane);
        return;
    }
    if (target.sticker == xtpStickerCenter) {
        if (m_pManager->NotifyAction(xtpPaneActionAttaching, pPane, target.pTarget))
            return;
        m_pManager->AttachPane(m_pDragged, target.pTarget);
        m_pManager->NotifyAction(xtpPaneActionAttached, pPane, target.pTarget);
        return;
    }
    const XTPDockingPaneDirection direction = DirectionOf(target.sticker);
    if (m_pManager->NotifyAction(xtpPaneActionDocking, pPane, target.pTarget, direction))
        return;
    m_pManager->DockPane(m_pDragged, direction, target.pTarget);
    m_pManager->NotifyAction(xtpPaneActionDocked, pPane, target.pTarget, direction);
}
