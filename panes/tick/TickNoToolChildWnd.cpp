/*
 * Ends the enclosing tick pane's drawing tool on a left click in a sub-window, and paints the tab
 * frame and strips for windows built on this class. A click runs through ReleasePaneTool to
 * ToolTargetOf and GetOuterPane, which climb from a nested Hong Kong page to the pane around it.
 * Both timer hooks are empty here, so a derived class overrides just the one it needs.
 */
#include "panes/tick/TickNoToolChildWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/PenSelectGuard.h"
#include "panes/tick/TickHKWnd.h"
#include "panes/tick/TickPaneWnd.h"

IMPLEMENT_DYNCREATE(CTickNoToolChildWnd, CTickChildWnd)

BEGIN_MESSAGE_MAP(CTickNoToolChildWnd, CTickChildWnd)
    ON_WM_LBUTTONDOWN()
    ON_MESSAGE(WM_ZUL_TOOLLISTCHANGE, OnToolDataChanged)
END_MESSAGE_MAP()

namespace {

constexpr int kFrameColor = 70;
constexpr int kBackColor = 20;

// A Hong Kong page nested in a tick pane answers for the outer pane.
CWnd* ToolTargetOf(CTickPaneWnd* pPane)
{
    CTickPaneWnd* pOuter = CTickNoToolChildWnd::GetOuterPane(pPane);
    if (pOuter != NULL && ::IsWindow(pOuter->GetSafeHwnd()))
        return pOuter;
    return pPane;
}

} // namespace

void CTickNoToolChildWnd::OnCycleTimer() {}

void CTickNoToolChildWnd::OnTickTimer() {}

CTickPaneWnd* CTickNoToolChildWnd::GetOuterPane(CWnd* pPage)
{
    // Each host is stepped over only when it is present, so a page directly under a tick pane
    // finds that pane too. A parent of another type gives NULL.
    CWnd* pWnd = pPage->GetParent();
    if (dynamic_cast<CHKModuleView*>(pWnd) != NULL)
        pWnd = pWnd->GetParent();
    if (dynamic_cast<CTickHKWnd*>(pWnd) != NULL)
        pWnd = pWnd->GetParent();
    return dynamic_cast<CTickPaneWnd*>(pWnd);
}

CTickPaneWnd* CTickNoToolChildWnd::GetParentTickPane()
{
    return GetTickPaneOf(NULL);
}

void CTickNoToolChildWnd::OnLButtonDown(UINT, CPoint)
{
    ReleasePaneTool(this);
    // Default passes the click to the window procedure without running the base class's own click
    // handler.
    Default();
}

void CTickNoToolChildWnd::ReleasePaneTool(CTickChildWnd* pWnd)
{
    if (CTickPaneWnd* pPane = pWnd->GetTickPaneOf(NULL)) {
        auto* pTarget = static_cast<CPaneWnd*>(ToolTargetOf(pPane));
        if (auto* pTool = dynamic_cast<CToolPaneBase*>(pTarget->GetDrawToolWnd())) {
            pTool->ReleaseTool();
            pTool->Invalidate(FALSE);
            pTool->UpdateWindow();
        }
    }
}

LRESULT CTickNoToolChildWnd::OnToolDataChanged(WPARAM, LPARAM)
{
    return 0;
}

void CTickNoToolChildWnd::DrawTabFrame(CDC* pDC, const CRect* pRect)
{
    DrawTabFrame(pDC, pRect, GetColorSetOf(this));
}

void CTickNoToolChildWnd::DrawTabFrame(CDC* pDC, const CRect* pRect, CColorSet* pColors)
{
    if (pDC == NULL || pRect == NULL || pColors == NULL)
        return;
    const COLORREF crFrame = pColors->GetColor(kFrameColor);
    CPen penWide(PS_SOLID, 2, crFrame);
    CPen penThin(PS_SOLID, 1, crFrame);
    // The guard is declared after the pens, so it is destroyed before them. LineTo continues from
    // the last point, so the edges must stay in the order left, top, right.
    CPenSelectGuard pen(pDC, &penWide);
    pDC->MoveTo(pRect->left, pRect->bottom);
    pDC->LineTo(pRect->left, pRect->top);
    pen.Select(&penThin);
    pDC->LineTo(pRect->right, pRect->top);
    pen.Select(&penWide);
    pDC->LineTo(pRect->right, pRect->bottom);
}

BOOL CTickNoToolChildWnd::PaintStrip(CDC* pDC, const std::function<void(CDC*)>& fDraw)
{
    if (GetColorSetOf(this) == NULL || dynamic_cast<CPaintDC*>(pDC) == NULL)
        return FALSE;
    CRect rcClip;
    {
        // A client DC's clip box spans the visible client area, while the paint DC's would cover
        // just the invalid part.
        CClientDC dc(this);
        ::GetClipBox(dc.GetSafeHdc(), &rcClip);
    }
    CDC* pBuffer = NULL;
    CDC* pDraw = GetPaintTarget(pDC, &pBuffer);
    pDraw->FillSolidRect(&rcClip, GetSetColor(kBackColor));
    if (!IsPaneReady())
        return FALSE;
    fDraw(pDraw);
    CopyFromBuffer(pDC, pBuffer, rcClip);
    return TRUE;
}
