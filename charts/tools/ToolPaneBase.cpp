/*
 * Base of the chart windows that drawing tools work in: it takes the window's input, decides
 * whether the current tool may have it, and relays it through the manager. SelectTool is the gate,
 * asking for the active pane and a matching window kind, but a window that is already capturing
 * bypasses it so that a drag can finish. The tool's result code comes back through
 * HandleToolResult, which keeps the mouse capture and m_bToolCapturing in step. Changes to placed
 * drawings go to the pane item and are then broadcast, so that other windows showing the same
 * symbol repaint.
 */
#include "charts/tools/ToolPaneBase.h"

#include "charts/tools/Tool.h"
#include "charts/tools/ToolArea.h"
#include "charts/tools/ToolMgr.h"
#include "charts/tools/ToolRecord.h"
#include "frame/MainFrame.h"
#include "pages/document/muDoc.h"
#include "pages/views/muView.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/PaneFrame.h"
#include "panes/PaneItem.h"
#include "panes/PaneWnd.h"
#include "tools/TextPane.h"

#include <vector>

IMPLEMENT_DYNCREATE(CToolPaneBase, CWnd)

namespace {
const int kInspectorToolID = 13;
} // namespace

BEGIN_MESSAGE_MAP(CToolPaneBase, CWnd)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_RBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_CHAR()
    ON_WM_SETCURSOR()
    ON_WM_CANCELMODE()
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(WM_ZUL_ACTIVEPANECHANGE, OnActivePaneChanged)
    ON_MESSAGE(WM_ZUL_TOOLLISTCHANGE, OnToolListChange)
END_MESSAGE_MAP()

CToolMgr* CToolPaneBase::GetToolMgr()
{
    // The owner pane's manager comes first; the window itself is asked only when that gives none.
    if (CWnd* pOwner = GetOwnerPane())
        if (CToolMgr* pMgr = CPaneWnd::GetToolMgrOf(pOwner))
            return pMgr;
    return CPaneWnd::GetToolMgrOf(this);
}

int CToolPaneBase::GetWndType()
{
    // With no kind bits set, EnableToolWnd does nothing, and a tool that names exactly one family
    // is refused.
    return 0;
}

int CToolPaneBase::HitTestSubChart(CPoint)
{
    return -1;
}

void CToolPaneBase::SyncToDeal(int) {}

void CToolPaneBase::ActivateForTool(BOOL bActive)
{
    m_bToolActive = bActive;
}

BOOL CToolPaneBase::SelectTool(int nToolID)
{
    CToolMgr* pMgr = GetToolMgr();
    if (pMgr == NULL)
        return FALSE;
    // This only asks whether the tool could be used here; the current tool does not change. The id
    // -1 stands for the current tool.
    const std::shared_ptr<CTool> spTool = nToolID == -1 ? pMgr->GetCurrentTool() : pMgr->GetTool(nToolID);
    return spTool != NULL && IsInActivePane(this)
        && AcceptsToolStyle(spTool->GetToolStyle(), static_cast<UINT>(GetWndType()));
}

BOOL CToolPaneBase::AcceptsToolStyle(UINT nStyle, UINT nWndType)
{
    // The mask 0x3400 keeps the three family bits. A style with exactly one of them needs the same
    // bit in the window kind; with none or several, no family is required. In the low byte, every
    // bit of the window must also be in the style. Style 0x1003 accepts window 0x1001, but refuses
    // 0x0001 for the missing family and 0x1004 because bit 4 is not in 3.
    const UINT nFamily = nStyle & 0x3400;
    BOOL bOk = TRUE;
    for (const UINT nBit : {0x1000u, 0x2000u, 0x400u})
        if (bOk && nFamily == nBit)
            bOk = (nWndType & nBit) != 0;
    return bOk && ((nStyle & 0xFF) & (nWndType & 0xFF)) == (nWndType & 0xFF);
}

CPaneItem* CToolPaneBase::GetPaneItem()
{
    CWnd* pParent = GetParent();
    auto* pPane = dynamic_cast<CPaneWnd*>(pParent);
    // NULL when the direct parent is not a pane, so callers must check the result.
    return pPane != NULL ? pPane->GetPaneItem() : NULL;
}

void CToolPaneBase::AttachTool()
{
    if (CToolMgr* pMgr = GetToolMgr())
        pMgr->AttachToolWnd(this);
}

void CToolPaneBase::ReleaseTool()
{
    // The manager is told first, because DetachWnd ends the tool's drag only while this window
    // still holds the capture.
    if (CToolMgr* pMgr = GetToolMgr())
        pMgr->DetachWnd(this);
    if (GetSafeHwnd() != NULL && ::GetCapture() == GetSafeHwnd())
        ::ReleaseCapture();
    m_bToolCapturing = 0;
}

void CToolPaneBase::EnableToolWnd(BOOL bAttach)
{
    CToolMgr* pMgr = GetToolMgr();
    const std::shared_ptr<CTool> spTool = pMgr != NULL ? pMgr->GetCurrentTool() : NULL;
    // One shared bit is enough here and the pane need not be active, which is looser than the test
    // in SelectTool.
    if (spTool != NULL && (spTool->GetToolStyle() & static_cast<UINT>(GetWndType())) != 0)
        pMgr->SetToolWnd(this, bAttach);
}

void CToolPaneBase::RepositionTool(BOOL bMove, BOOL, double dValue, int nDate, int nIndex)
{
    if (CToolMgr* pMgr = GetToolMgr())
        pMgr->RepositionTool(this, bMove, dValue, nDate, nIndex);
}

void CToolPaneBase::FinishToolOperation(BOOL bMove, BOOL)
{
    if (CToolMgr* pMgr = GetToolMgr())
        pMgr->FinishToolOperation(this, bMove);
}

void CToolPaneBase::DrawCurrentTool(CDC* pDC)
{
    CToolMgr* pMgr = GetToolMgr();
    if (pMgr != NULL && pDC != NULL && !IsToolDrawingOff())
        pMgr->DrawTool(this, pDC, FALSE);
}

int CToolPaneBase::GetToolSubChart()
{
    CToolMgr* pMgr = GetToolMgr();
    if (pMgr == NULL)
        return -1;
    // The tool's own sub-chart is preferred; otherwise the first one that has a scale is used.
    const int nSubChart = pMgr->GetToolSubChart(this);
    if (nSubChart >= 0)
        return nSubChart;
    CToolArea area;
    for (int i = 0; i < GetSubChartCount(); ++i)
        if (GetSubChartScale(i, &area))
            return i;
    return -1;
}

BOOL CToolPaneBase::SetToolAnchor(BOOL bAnchor)
{
    m_bToolAnchor = bAnchor ? 1 : 0;
    return m_bToolAnchor;
}

CWnd* CToolPaneBase::GetOwnerPane()
{
    return GetParent();
}

BOOL CToolPaneBase::ShiftAnchor(int nSubChart, CToolAnchor* pIn, CToolAnchor* pOut, CPoint* pFrom, CPoint* pTo,
    int* pState)
{
    CToolPoint tpFrom;
    CToolPoint tpTo;
    CToolPoint tp;
    BOOL bExact = FALSE;
    // The anchor and both ends of the drag must all map to tool points in this sub-chart. If one
    // does not, the call fails and pOut is left untouched.
    if (pIn == NULL || pOut == NULL || pFrom == NULL || pTo == NULL || !PixelToToolPoint(nSubChart, pFrom, &tpFrom)
        || !PixelToToolPoint(nSubChart, pTo, &tpTo)
        || !FindToolPoint(nSubChart, pIn->nDate, pIn->nTime, pIn->dValue, &tp, &bExact))
        return FALSE;
    CToolPoint moved;
    int nNew = nSubChart;
    BOOL bAtTop = FALSE;
    BOOL bAtBottom = FALSE;
    // The shift is counted in positions across but in pixels down. A drag from position 10 to 14
    // and from y 100 to y 80 asks for 4 positions and -20 pixels. The new sub-chart and the edge
    // flags are not passed on to the caller.
    if (!MoveToolPoint(nSubChart, &tp, &moved, tpTo.nPos - tpFrom.nPos, pTo->y - pFrom->y, &nNew, &bAtTop,
            &bAtBottom))
        return FALSE;
    StoreShiftedAnchor(nSubChart, *pIn, &moved, pOut, pState);
    return TRUE;
}

void CToolPaneBase::StoreShiftedAnchor(int nSubChart, const CToolAnchor& in, CToolPoint* pMoved, CToolAnchor* pOut,
    int* pState)
{
    *pOut = in;
    // The whole input anchor was copied first, so fields not set here keep their values.
    pOut->nDate = pMoved->nDate;
    pOut->nTime = pMoved->nTime;
    pOut->dValue = pMoved->dValue;
    SetAnchorBarIndex(nSubChart, pMoved, pOut, 0, TRUE);
    if (pState != NULL)
        *pState = 0;
}

BOOL CToolPaneBase::GetChartRect(CRect* pRect, int)
{
    if (pRect == NULL)
        return FALSE;
    // The base gives the whole client area whatever the second argument is.
    GetClientRect(pRect);
    return TRUE;
}

BOOL CToolPaneBase::IsInActivePane(CToolPaneBase* pHost)
{
    if (pHost == NULL || !::IsWindow(pHost->GetSafeHwnd()))
        return FALSE;
    // Where the keyboard focus is has no say: a person may type in the
    // symbol box or an order bar and still draw on the active pane.
    CMainFrame* pMain = GetMainFrameOf(pHost);
    CmuDoc* pDoc = pMain != NULL ? pMain->GetActivePageDocument() : NULL;
    CmuView* pView = pDoc != NULL ? pMain->GetActivePageView() : NULL;
    auto* pPage = pView != NULL ? dynamic_cast<CPageViewWnd*>(pView->GetContentWnd()) : NULL;
    // Every link from the main frame down to the page layout must exist; while a page is being
    // built or closed, the answer is simply FALSE.
    if (pPage == NULL || !::IsWindow(pPage->GetSafeHwnd()) || pPage->GetActivePageLayout() == NULL)
        return FALSE;
    CPaneFrame* pFrame = pPage->GetActivePaneFrame();
    CWnd* pOwner = pHost->GetOwnerPane();
    // The owner pane is compared, not the host itself, so the test holds for any tool window that
    // the active pane owns.
    return pFrame != NULL && ::IsWindow(pFrame->GetSafeHwnd()) && pOwner != NULL
        && pFrame->GetActivePaneWnd() == pOwner;
}

BOOL CToolPaneBase::HoldsFocus(CWnd* pWnd)
{
    HWND hFocus = ::GetFocus();
    if (pWnd == NULL || hFocus == NULL)
        return FALSE;
    // Focus on the window, on a parent of it or on a child of it all count, so OnLButtonDown does
    // not pull the focus away from a control inside the chart.
    for (CWnd* pUp = pWnd; pUp != NULL; pUp = pUp->GetParent()) {
        if (pUp->GetSafeHwnd() == hFocus)
            return TRUE;
    }
    return ::IsChild(pWnd->GetSafeHwnd(), hFocus);
}

int CToolPaneBase::EraseTools(int nSubChart, CPoint pt)
{
    CString strName;
    CPaneItem* pItem = GetPaneItem();
    CToolMgr* pMgr = GetToolMgr();
    if (!GetSubChartName(nSubChart, &strName) || pItem == NULL || pMgr == NULL)
        return 0;
    // Records keep the normalized sub-chart name, so the comparison needs that form, while the hit
    // test below gets the chart's own name.
    CString strNormal = strName;
    NormalizeSubChartName(&strNormal);
    // Hits are collected as indices and removed in one call after the loop; removing them inside
    // it would shift the indices still to come.
    std::vector<int> marked;
    const std::vector<CToolRecord>& tools = pItem->GetToolList();
    for (int i = 0; i < static_cast<int>(tools.size()); ++i) {
        const CToolRecord& rec = tools[static_cast<size_t>(i)];
        const std::shared_ptr<CTool> spTool = pMgr->GetTool(rec.nToolID);
        // No tool can draw or hit such a record, so it is removed without a hit test, whichever
        // sub-chart it belongs to.
        if (spTool == NULL) {
            marked.push_back(i);
            continue;
        }
        const BOOL bOwn = rec.strSubChart.CompareNoCase(strNormal) == 0;
        if (!bOwn && !rec.bWholeChart)
            continue;
        // The hit test works on a copy, so the changed name never reaches the stored list. The
        // point is copied afresh for each record as well, because the tool gets a pointer it may
        // write through.
        CToolRecord probe = rec;
        if (bOwn)
            probe.strSubChart = strName;
        CPoint ptHit = pt;
        if (spTool->HitTestRecord(this, &ptHit, &probe, FALSE, TRUE)) {
            marked.push_back(i);
            // A whole-chart drawing can show outside this sub-chart, so the entire window is
            // repainted for it.
            if (rec.bWholeChart)
                Invalidate(TRUE);
        }
    }
    if (marked.empty())
        return 0;
    const int nRemoved = pItem->RemoveTools(marked.data(), static_cast<int>(marked.size()));
    MarkToolsChanged();
    InvalidateTools(nSubChart, strNormal);
    // The broadcast comes after the removal, so that windows reacting to it find the list already
    // changed.
    BroadcastToolKey(pItem->GetToolSymbol());
    return nRemoved;
}

void CToolPaneBase::MarkToolsChanged()
{
    if (auto* pPane = dynamic_cast<CPaneWnd*>(GetOwnerPane()))
        pPane->SetPageModified(1);
}

void CToolPaneBase::BroadcastToolKey(LPCSTR pszKey)
{
    CToolMgr* pMgr = GetToolMgr();
    CWnd* pFrame = pMgr != NULL ? pMgr->GetMainFrame() : NULL;
    // The message is sent, not posted, so the key text needs to live only until this call returns.
    // The sender goes along in lParam so that it can skip its own message.
    if (pFrame != NULL && ::IsWindow(pFrame->GetSafeHwnd()))
        pFrame->SendMessageToDescendants(WM_ZUL_TOOLLISTCHANGE, reinterpret_cast<WPARAM>(pszKey),
            reinterpret_cast<LPARAM>(this), TRUE, TRUE);
}

BOOL CToolPaneBase::HandleToolResult(int nResult)
{
    // The return value tells the caller whether the message is used up; an unknown code counts as
    // not handled.
    switch (nResult) {
    case TOOL_HANDLED:
        return TRUE;
    case TOOL_CAPTURE:
        // The flag keeps a tool that answers TOOL_CAPTURE on every move from capturing again each
        // time.
        if (!m_bToolCapturing) {
            SetCapture();
            m_bToolCapturing = 1;
        }
        return TRUE;
    case TOOL_RELEASE:
        // The capture may already have gone to another window, which must keep it; the flag is
        // cleared in either case.
        if (::GetCapture() == GetSafeHwnd())
            ::ReleaseCapture();
        m_bToolCapturing = 0;
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CToolPaneBase::RelayToolMouseMessage(UINT nMsg, UINT nFlags, int x, int y)
{
    CToolMgr* pMgr = GetToolMgr();
    if (pMgr == NULL)
        return FALSE;
    // A capturing window keeps relaying even if its pane is no longer active or the tool no longer
    // fits, as otherwise the button release would never reach the tool.
    if (m_bToolCapturing || SelectTool(-1))
        return HandleToolResult(pMgr->OnMouseMessage(this, nMsg, nFlags, x, y));
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
    return FALSE;
}

BOOL CToolPaneBase::RelayMouseMove(UINT nFlags, int x, int y)
{
    if (RelayToolMouseMessage(WM_MOUSEMOVE, nFlags, x, y))
        return TRUE;
    // Default processing is done here, so a caller that gets FALSE must not run it again.
    Default();
    return FALSE;
}

BOOL CToolPaneBase::RelayToolKeyMessage(UINT nMsg, UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CToolMgr* pMgr = GetToolMgr();
    // Keys go only to the window the tool is working in, not to every chart that can show it.
    if (pMgr == NULL || !pMgr->IsToolWnd(this))
        return FALSE;
    AttachTool();
    if (SelectTool(-1) || m_bToolCapturing) {
        // During a capture every key is used up, even one the tool did not handle.
        if (HandleToolResult(pMgr->OnKeyMessage(this, nMsg, nChar, nRepCnt, nFlags)) || m_bToolCapturing)
            return TRUE;
    }
    // With a tool other than 0 in use, space, return and backspace are swallowed even when the
    // tool ignored them. Their virtual key codes equal their character codes, so the test also
    // works for WM_CHAR, where nChar is a character.
    return pMgr->GetCurrentToolID() != 0 && (nChar == VK_SPACE || nChar == VK_RETURN || nChar == VK_BACK);
}

void CToolPaneBase::OnLButtonDown(UINT nFlags, CPoint point)
{
    // A tool chosen from a menu or bar leaves the focus there: the press
    // that brings it back is the first point of the drawing, not lost.
    CToolMgr* pMgr = GetToolMgr();
    if (!m_bToolCapturing && pMgr != NULL && pMgr->GetCurrentToolID() != 0 && !HoldsFocus(this))
        SetFocus();
    AttachTool();
    if (!RelayToolMouseMessage(WM_LBUTTONDOWN, nFlags, point.x, point.y))
        Default();
}

void CToolPaneBase::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    AttachTool();
    if (!RelayToolMouseMessage(WM_LBUTTONDBLCLK, nFlags, point.x, point.y))
        CWnd::OnLButtonDblClk(nFlags, point);
}

void CToolPaneBase::OnLButtonUp(UINT nFlags, CPoint point)
{
    // Unlike a left press or double click, a release does not attach the tool, so letting go of
    // the button over a chart cannot make it the working window.
    if (!RelayToolMouseMessage(WM_LBUTTONUP, nFlags, point.x, point.y))
        Default();
}

void CToolPaneBase::OnRButtonDown(UINT nFlags, CPoint point)
{
    if (!RelayToolMouseMessage(WM_RBUTTONDOWN, nFlags, point.x, point.y))
        Default();
}

void CToolPaneBase::OnRButtonUp(UINT nFlags, CPoint point)
{
    if (!RelayToolMouseMessage(WM_RBUTTONUP, nFlags, point.x, point.y))
        Default();
}

void CToolPaneBase::OnRButtonDblClk(UINT nFlags, CPoint point)
{
    if (!RelayToolMouseMessage(WM_RBUTTONDBLCLK, nFlags, point.x, point.y))
        Default();
}

void CToolPaneBase::OnMouseMove(UINT nFlags, CPoint point)
{
    RelayMouseMove(nFlags, point.x, point.y);
}

void CToolPaneBase::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CToolMgr* pMgr = GetToolMgr();
    if (pMgr == NULL)
        return;
    if (pMgr->IsToolWnd(this))
        AttachTool();
    if (!RelayToolKeyMessage(WM_KEYDOWN, nChar, nRepCnt, nFlags))
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CToolPaneBase::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!RelayToolKeyMessage(WM_KEYUP, nChar, nRepCnt, nFlags))
        CWnd::OnKeyUp(nChar, nRepCnt, nFlags);
}

void CToolPaneBase::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (RelayToolKeyMessage(WM_CHAR, nChar, nRepCnt, nFlags))
        return;
    CToolMgr* pMgr = GetToolMgr();
    // With a tool in use, a character it did not want is dropped; only with tool 0 does it get
    // default processing.
    if (pMgr == NULL || pMgr->GetCurrentToolID() == 0)
        Default();
}

BOOL CToolPaneBase::OnSetCursor(CWnd*, UINT nHitTest, UINT message)
{
    CToolMgr* pMgr = GetToolMgr();
    if (pMgr == NULL || !SelectTool(-1))
        return FALSE;
    return pMgr->OnSetCursor(this, nHitTest, message);
}

void CToolPaneBase::OnCancelMode()
{
    CToolMgr* pMgr = GetToolMgr();
    if (pMgr == NULL)
        return;
    // The tool is told while the capture and the flag are still in place, and both are dropped
    // afterwards.
    pMgr->OnCancelMode(this);
    if (::GetCapture() == GetSafeHwnd())
        ::ReleaseCapture();
    m_bToolCapturing = 0;
}

void CToolPaneBase::OnContextMenu(CWnd*, CPoint)
{
    // No context menu opens in the middle of a drag.
    if (!m_bToolCapturing)
        Default();
}

void CToolPaneBase::RefreshInspector()
{
    CToolMgr* pMgr = GetToolMgr();
    const std::shared_ptr<CTool> pTool = pMgr != NULL ? pMgr->GetCurrentTool() : nullptr;
    // The id is the one the tool reports, so the refresh is skipped unless the inspector is in
    // use.
    if (pTool == nullptr || pTool->GetToolID() != kInspectorToolID)
        return;
    auto* pMain = dynamic_cast<CMainFrame*>(pMgr->GetMainFrame());
    CTextPane* pPane = pMain != NULL ? pMain->GetInspectPane() : NULL;
    CFrameWnd* pFrame = pPane != NULL ? pPane->GetFrame() : NULL;
    // A hidden pane has nothing to repaint; it is laid out anew when it shows.
    if (pFrame == NULL || !::IsWindow(pFrame->GetSafeHwnd()) || !pFrame->IsWindowVisible())
        return;
    pFrame->Invalidate();
    // This paints the frame at once, so the tool's refresh comes after the paint and not before
    // it.
    pFrame->UpdateWindow();
    pTool->RefreshInspector(this);
}

LRESULT CToolPaneBase::OnActivePaneChanged(WPARAM, LPARAM lParam)
{
    auto* pPane = reinterpret_cast<CPaneWnd*>(lParam);
    // The message concerns this window only if the pane that became active draws its tools in it.
    if (pPane != NULL && pPane->GetDrawToolWnd() == this)
        OnActivePaneChange();
    return 1;
}

void CToolPaneBase::OnActivePaneChange()
{
    CToolMgr* pMgr = GetToolMgr();
    // A tool that cannot be used in the newly active pane is given up for tool 0. One that fits
    // stays, so the user can go on drawing from chart to chart.
    if (pMgr != NULL && pMgr->GetCurrentToolID() != 0 && !SelectTool(pMgr->GetCurrentToolID()))
        pMgr->SetCurrentTool(0);
}

LRESULT CToolPaneBase::OnToolListChange(WPARAM wParam, LPARAM lParam)
{
    // The sender has already updated itself, and without a key there is nothing to compare.
    if (lParam == reinterpret_cast<LPARAM>(this) || wParam == 0)
        return 0;
    CPaneItem* pItem = GetPaneItem();
    const CString strKey = reinterpret_cast<LPCSTR>(wParam);
    // Only windows whose item has the same symbol react, upper and lower case being equal; the
    // others ignore the broadcast.
    if (pItem != NULL && pItem->GetToolSymbol().CompareNoCase(strKey) == 0) {
        pItem->SetToolSymbol(pItem->GetToolSymbol());
        Invalidate(FALSE);
    }
    return 0;
}
