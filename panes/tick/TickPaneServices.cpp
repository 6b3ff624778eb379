/*
 * Supplies the pane's services to its surroundings: finding and activating the child that drawing
 * tools work on, printing, and passing symbols to the page. The tool methods share
 * m_pActiveToolChild, which GetDrawToolWnd may set as well as read, and which can outlive its
 * window, so it is tested with IsWindow before use. Both print methods draw the pane's own parts
 * first and then each shown child with the origin moved to where that child lies.
 */
#include "panes/tick/TickPaneWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/MemDCCache.h"
#include "charts/tools/ToolMgr.h"
#include "charts/tools/ToolPaneBase.h"
#include "frame/MainFrame.h"
#include "frame/PrintPreview.h"
#include "pages/views/muView.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/tick/TickHKWnd.h"
#include "panes/tick/TickChartWnd.h"
#include "panes/tick/TickChildWnd.h"
#include "panes/tick/TickKWnd.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickOpenBAWnd.h"
#include "quotedata/DrawPrimitives.h"

namespace {

const int kBackColor = 20;
const int kFollowingTool = 13;
const int kChartKindIndex = 0;

BOOL IsChartLike(CWnd* pWnd)
{
    return dynamic_cast<CTickChartWnd*>(pWnd) != NULL || dynamic_cast<CTickKWnd*>(pWnd) != NULL
        || dynamic_cast<CTickOpenBAWnd*>(pWnd) != NULL;
}

// Where a child lies in the pane, scaled for the printer.
CPoint ScaledOffset(CWnd* pPane, CWnd* pChild, int nScale)
{
    // The child's screen rectangle is turned into pane coordinates before scaling: a child at (40,
    // 25) with a scale of 2 gives (80, 50).
    CRect rc;
    pChild->GetWindowRect(&rc);
    pPane->ScreenToClient(&rc);
    return CPoint(rc.left * nScale, rc.top * nScale);
}

} // namespace

// In layout 1 only slot 0 counts. In other layouts an active tool child with a live window wins;
// otherwise the first three slots are searched for a chart-like child under the cursor. If the
// cursor is over none, the last chart-like one is taken, so with charts in slots 0 and 2 the
// answer is slot 2.
CWnd* CTickPaneWnd::GetDrawToolWnd()
{
    CTickModeData* pData = GetModeData(1);
    if (pData == NULL)
        return NULL;
    if (pData->GetCurrentLayout() != 1) {
        if (m_pActiveToolChild != NULL && ::IsWindow(m_pActiveToolChild->GetSafeHwnd()))
            return m_pActiveToolChild;
        CWnd* pLast = NULL;
        for (int nSlot = 0; nSlot < 3; ++nSlot) {
            CTickChildWnd* pChild = IsShownSlot(nSlot) ? GetChild(m_nLayoutChild[nSlot]) : NULL;
            if (pChild == NULL || !IsChartLike(pChild))
                continue;
            if (pChild->IsCursorInWindow())
                return pChild;
            pLast = pChild;
        }
        return pLast;
    }
    if (!IsShownSlot(0))
        return NULL;
    CTickChildWnd* pChild = GetChild(m_nLayoutChild[0]);
    if (IsChartLike(pChild))
        return pChild;
    // A CTickHKWnd is not drawn on itself; the page it hosts is the target.
    auto* pHost = dynamic_cast<CTickHKWnd*>(pChild);
    CWnd* pPage = pHost != NULL ? pHost->GetPageWnd() : NULL;
    if (pPage == NULL || !::IsWindow(pPage->GetSafeHwnd()))
        return NULL;
    auto* pPageTool = dynamic_cast<CToolPaneBase*>(pPage);
    // This lookup changes state: a hosted page that can take tools is remembered as the active
    // tool child.
    if (pPageTool != NULL)
        m_pActiveToolChild = pPageTool;
    return pPage;
}

// NULL, a missing tool manager or the child already active leave everything as it is, so repeated
// calls do not restart a tool.
void CTickPaneWnd::SetActiveToolChild(CToolPaneBase* pChild)
{
    if (pChild == NULL || GetToolMgrOf(this) == NULL || pChild == m_pActiveToolChild)
        return;
    if (m_pActiveToolChild != NULL && ::IsWindow(m_pActiveToolChild->GetSafeHwnd())) {
        // WM_CANCELMODE makes the old child drop a drag or mouse capture in progress before it is
        // deactivated and the new one takes over.
        m_pActiveToolChild->SendMessage(WM_CANCELMODE);
        m_pActiveToolChild->ActivateForTool(FALSE);
    }
    m_pActiveToolChild = pChild;
    pChild->ActivateForTool(TRUE);
}

// The index is a child index, as stored in m_nLayoutChild, not a slot number.
BOOL CTickPaneWnd::IsToolKind(int nIndex)
{
    CTickChildWnd* pChild = GetChild(nIndex);
    return pChild != NULL && (IsChartLike(pChild) || dynamic_cast<CTickHKWnd*>(pChild) != NULL);
}

// Only an lParam of 1 turns drawing on; other values switch it off for the active child. The
// search prefers the child that is already active and falls back to the first suitable one. A
// CTickHKWnd met on the way ends the search, as its page receives the message instead.
LRESULT CTickPaneWnd::OnDrawToolMode(WPARAM wParam, LPARAM lParam)
{
    auto* pActive = dynamic_cast<CTickChildWnd*>(m_pActiveToolChild);
    if (lParam != 1) {
        if (pActive != NULL)
            pActive->EnableDrawTool(FALSE);
        return 0;
    }
    CTickChildWnd* pFirst = NULL;
    for (int nSlot = 0; nSlot < TICK_LAYOUT_SLOTS; ++nSlot) {
        if (!IsShownSlot(nSlot) || !IsToolKind(m_nLayoutChild[nSlot]))
            continue;
        CTickChildWnd* pChild = GetChild(m_nLayoutChild[nSlot]);
        if (auto* pHost = dynamic_cast<CTickHKWnd*>(pChild)) {
            if (CWnd* pPage = pHost->GetPageWnd())
                pPage->SendMessage(WM_DRAWTOOL_MODE, wParam, lParam);
            return 0;
        }
        if (pChild == m_pActiveToolChild) {
            SetActiveToolChild(pChild);
            pChild->EnableDrawTool(TRUE);
            return 0;
        }
        // With suitable children in slots 0 and 2 and the active one in slot 2, slot 0 is only
        // remembered here and the loop goes on to pick slot 2.
        if (pFirst == NULL)
            pFirst = pChild;
    }
    if (pFirst != NULL) {
        SetActiveToolChild(pFirst);
        pFirst->EnableDrawTool(TRUE);
    }
    return 0;
}

void CTickPaneWnd::OnToolChildShow(CWnd* pChild, BOOL bShow)
{
    CToolMgr* pMgr = GetToolMgrOf(this);
    auto* pHost = dynamic_cast<CToolPaneBase*>(pChild);
    // IsToolChildActive is FALSE for NULL, so pHost is known to be set from here on.
    if (pMgr == NULL || pChild == NULL || pChild != GetDrawToolWnd() || !IsToolChildActive(pHost))
        return;
    CMainFrame* pMain = GetMainFrameOf(this);
    if (!bShow)
        return;
    // The tool is carried over to the shown child only if it is the current one and the child
    // accepts it. SelectTool on the child is not called for other tools, and the manager and main
    // window then fall back to tool 0.
    const BOOL bFollows = pMgr->GetCurrentToolID() == kFollowingTool && pHost->SelectTool(kFollowingTool);
    pMgr->SelectTool(bFollows ? kFollowingTool : 0);
    if (pMain != NULL)
        pMain->SendMessage(WM_DRAWTOOL_MODE, bFollows ? kFollowingTool : 0, 1);
}

void CTickPaneWnd::EnableDrawTool(BOOL bEnable)
{
    CPaneWnd::EnableDrawTool(bEnable);
    CToolMgr* pMgr = GetToolMgrOf(this);
    if (pMgr == NULL || pMgr->GetCurrentToolID() != kFollowingTool)
        return;
    // Only kFollowingTool needs the shown children repainted when drawing is switched on or off.
    for (int nSlot = 0; nSlot < TICK_LAYOUT_SLOTS; ++nSlot) {
        if (IsShownSlot(nSlot))
            GetChild(m_nLayoutChild[nSlot])->Invalidate();
    }
}

BOOL CTickPaneWnd::IsToolChildActive(CToolPaneBase* pChild)
{
    return pChild != NULL && CToolPaneBase::IsInActivePane(pChild);
}

void CTickPaneWnd::SyncDealToChildren(int nValue)
{
    for (int nSlot = 0; nSlot < TICK_LAYOUT_SLOTS; ++nSlot) {
        // The comparison is with the child index, not the slot: if slot 0 holds child 0 and slot 1
        // holds child 3, only child 3 is told.
        if (IsShownSlot(nSlot) && m_nLayoutChild[nSlot] != kChartKindIndex)
            GetChild(m_nLayoutChild[nSlot])->SyncToDeal(nValue);
    }
}

// Draws into the shared buffer and copies the result to pDC at the end. If there is no buffer it
// draws straight to pDC.
int CTickPaneWnd::Print(CDC* pDC, int nScale)
{
    CTickModeData* pData = GetModeData(1);
    CColorSet* pColors = GetColorSetOf(this);
    if (pData == NULL || pColors == NULL || pDC == NULL)
        return 0;
    CRect rc;
    GetClientRect(&rc);
    const BOOL bPreview = IsPrintPreviewOf(this);
    CDC* pBuffer = GetBufferDC(rc.Width(), rc.Height(), !bPreview);
    CDC* pDraw = pBuffer != NULL ? pBuffer : pDC;
    // The buffer has the size of the window, so drawing into it is unscaled; nScale applies only
    // when drawing directly.
    const int nDrawScale = pBuffer != NULL ? 1 : nScale;
    pDraw->FillSolidRect(&rc, pColors->GetColor(kBackColor));
    if (pData->GetShowTitle())
        DrawTitle(pDraw, GetTitleRect(pData->GetCurrentLayout(), FALSE));
    DrawGroupTags(pDraw);
    DrawGroupFrame(pDraw);
    for (int nSlot = 0; nSlot < TICK_LAYOUT_SLOTS; ++nSlot) {
        if (!IsShownSlot(nSlot))
            continue;
        CTickChildWnd* pChild = GetChild(m_nLayoutChild[nSlot]);
        CRect rcChild;
        pChild->GetClientRect(&rcChild);
        if (rcChild.Width() <= 0 || rcChild.Height() <= 0)
            continue;
        const CPoint offset = ScaledOffset(this, pChild, nDrawScale);
        // SetViewportOrg returns the previous origin, so this call serves to read it. An old
        // origin of (10, 10) and an offset of (80, 50) then give (90, 60), and the old origin is
        // put back after the child has drawn.
        const CPoint old = pDraw->SetViewportOrg(0, 0);
        pDraw->SetViewportOrg(old.x + offset.x, old.y + offset.y);
        pChild->Print(pDraw, nDrawScale);
        pDraw->SetViewportOrg(old.x, old.y);
    }
    if (pBuffer != NULL)
        PaintFromMemDC(pDC, pBuffer, rc, bPreview);
    return 0;
}

// Unlike Print, this uses no buffer: everything goes to pDC, with child offsets and background
// multiplied by nScale. A 300 by 200 window at scale 4 fills 1200 by 800.
void CTickPaneWnd::PrintPane(CDC* pDC, int nScale)
{
    CTickModeData* pData = GetModeData(1);
    CColorSet* pColors = GetColorSetOf(this);
    if (pData == NULL || pColors == NULL || pDC == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(CRect(0, 0, rc.Width() * nScale, rc.Height() * nScale), pColors->GetColor(kBackColor));
    if (pData->GetShowTitle())
        DrawTitle(pDC, GetTitleRect(pData->GetCurrentLayout(), FALSE));
    DrawGroupTags(pDC);
    DrawGroupFrame(pDC);
    for (int nSlot = 0; nSlot < TICK_LAYOUT_SLOTS; ++nSlot) {
        if (!IsShownSlot(nSlot))
            continue;
        CTickChildWnd* pChild = GetChild(m_nLayoutChild[nSlot]);
        const CPoint offset = ScaledOffset(this, pChild, nScale);
        const CPoint old = pDC->SetViewportOrg(0, 0);
        pDC->SetViewportOrg(old.x + offset.x, old.y + offset.y);
        pChild->Print(pDC, nScale);
        pDC->SetViewportOrg(old.x, old.y);
    }
}

CDC* CTickPaneWnd::GetBufferDC(int cx, int cy, BOOL bFlag)
{
    // One buffer for every tick pane, kept until the program ends.
    static CMemDCCache s_cache;
    return s_cache.GetMemDC(cx, cy, bFlag);
}

void CTickPaneWnd::SetPageModified(int nLevel)
{
    CPaneWnd::SetPageModified(nLevel);
}

BOOL CTickPaneWnd::IsSplitterTracking()
{
    return IsPageSplitterTracking();
}

void CTickPaneWnd::SendSymbolToPage(const CString* pSymbol, BOOL bToMainWindow, BOOL bToSyncGroup)
{
    CPageViewWnd* pView = GetPageViewOf(this);
    if (pView == NULL)
        return;
    pView->BroadcastSymbol({pSymbol, this, bToMainWindow, bToSyncGroup, CString(), 0, 0});
}

void CTickPaneWnd::SelectChildSymbol(const CString& strSymbol, BOOL bDblClick, BOOL bLink)
{
    // A double click becomes the main-window flag, and a link becomes the sync-group flag.
    SendSymbolToPage(&strSymbol, bDblClick, bLink);
}

void CTickPaneWnd::ActivatePaneForMenu(CWnd* pPane)
{
    // The cast gives NULL for a NULL pointer or a window that is no pane, and then nothing is
    // activated.
    if (auto* pTick = dynamic_cast<CPaneWnd*>(pPane))
        pTick->ActivateFrame();
}
