/*
 * Selects, drags, restyles and deletes the drawings stored in a pane, and draws the selection
 * handles. A button press runs FindToolAt, which sets m_nSelected and m_nHit, and the stored
 * record is then copied to m_rec. While the mouse is captured, moves change that copy alone; Drop
 * or a key message writes it back through StoreSelection. m_nHit decides whether DragSelection
 * shifts the whole record or single coordinates. Drag pictures are drawn by inverting pixels, so
 * the old one must be drawn again at its old points before m_rec or its cached pixels change.
 */
#include "charts/tools/ModifyTool.h"

#include "charts/tools/CommentTool.h"
#include "charts/tools/FibSectionTool.h"
#include "charts/tools/SavedDC.h"
#include "charts/tools/ToolArea.h"
#include "charts/tools/ToolMgr.h"
#include "charts/tools/ToolPaneBase.h"
#include "panes/PaneItem.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {
// Half the side of a selection handle.
const int kHandle = 4;
const int kHandleColor = 21;
const int kCommentFrameColor = 282;
const int kSectionTool = 9;
const int kCircleTool = 18;
const int kCommentTool = 19;

// A right click still selects a drawing of the excluded tools; it just opens no popup.
BOOL HasMenu(int nToolID)
{
    return nToolID != 15 && nToolID != 16 && nToolID != kCommentTool;
}

// The right and bottom edges are excluded, as in the square HandleRect gives: a centre at x = 100
// takes 96 to 103 and misses 104.
BOOL InHandle(CPoint centre, CPoint pt)
{
    return pt.x >= centre.x - kHandle && pt.x < centre.x + kHandle && pt.y >= centre.y - kHandle
        && pt.y < centre.y + kHandle;
}

CRect HandleRect(CPoint centre)
{
    return CRect(centre.x - kHandle, centre.y - kHandle, centre.x + kHandle, centre.y + kHandle);
}

// The box's centre, then its corners and edge midpoints from the top left
// row by row.
void BoxHandles(CPoint p0, CPoint p1, CPoint* pPts)
{
    // Minimum and absolute difference make the result independent of which anchor is which corner:
    // (10,40) and (30,20) give l = 10, t = 20, w = h = 20 and the centre (20,30).
    const int l = std::min(p0.x, p1.x);
    const int t = std::min(p0.y, p1.y);
    const int w = std::abs(p0.x - p1.x);
    const int h = std::abs(p0.y - p1.y);
    pPts[0] = CPoint(l + w / 2, t + h / 2);
    pPts[1] = CPoint(l, t);
    pPts[2] = CPoint(l + w / 2, t);
    pPts[3] = CPoint(l + w, t);
    pPts[4] = CPoint(l, t + h / 2);
    pPts[5] = CPoint(l + w, t + h / 2);
    pPts[6] = CPoint(l, t + h);
    pPts[7] = CPoint(l + w / 2, t + h);
    pPts[8] = CPoint(l + w, t + h);
}

// The codes of the eight box squares by how the anchors lie.
const int kBoxCodes[4][8] = {
    {2, 3, 4, 5, 9, 8, 7, 6},
    {4, 3, 2, 9, 5, 6, 7, 8},
    {8, 7, 6, 5, 9, 2, 3, 4},
    {6, 7, 8, 9, 5, 4, 3, 2},
};

} // namespace

// The guides flag is set after the base call, so it holds whatever that call does.
BOOL CModifyTool::Init()
{
    CBaseTool::Init();
    m_bShowGuides = 1;
    return TRUE;
}

// Kind 1 has a handle at the first anchor, kind 2 one at each of two anchors, and kind 3 nine on
// the box the anchors span. Kind 0 has no handles, so such a drawing can be hit only on its body
// and cannot be moved.
int CModifyTool::GetHandleKind(int nToolID)
{
    switch (nToolID) {
    case 2:
    case 3:
    case 9:
    case 15:
    case 16:
        return 1;
    case 1:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 10:
    case 11:
    case 12:
        return 2;
    case 17:
    case 18:
    case 19:
        return 3;
    default:
        return 0;
    }
}

// The result doubles as the number of anchors that move: a box has nine handles but two anchors,
// so kind 3 becomes 2. OffsetRecord and DrawRecord rely on this.
int CModifyTool::GetMoveKind(int nToolID)
{
    const int nKind = GetHandleKind(nToolID);
    return nKind == 3 ? 2 : nKind;
}

LPCTSTR CModifyTool::GetHitCursor(int nCode, int nToolID, CPoint p0, CPoint p1)
{
    const BOOL bBox = GetHandleKind(nToolID) == 3;
    // Screen y grows downwards, so this is true when the anchors lie on the diagonal from bottom
    // left to top right. With p0 (10,40) and p1 (30,20) the anchor corners get the NESW arrow and
    // the other two corners NWSE.
    const BOOL bFlipped = (p1.y < p0.y && p1.x >= p0.x) || (p1.y >= p0.y && p1.x < p0.x);
    switch (nCode) {
    case HIT_BODY:
        return IDC_SIZEALL;
    case HIT_ANCHOR0:
    case HIT_ANCHOR1:
        if (!bBox)
            return IDC_CROSS;
        return bFlipped ? IDC_SIZENESW : IDC_SIZENWSE;
    case HIT_CORNER10:
    case HIT_CORNER01:
        return bFlipped ? IDC_SIZENWSE : IDC_SIZENESW;
    case HIT_TOP0:
    case HIT_TOP1:
        return IDC_SIZENS;
    case HIT_SIDE0:
    case HIT_SIDE1:
        return IDC_SIZEWE;
    default:
        return IDC_ARROW;
    }
}

// Returns the pane item only while m_nSelected is a valid index into its tool list, else NULL. The
// list can shrink while an index is held, so callers test this before they read or replace the
// entry.
CPaneItem* CModifyTool::SelectedItem(CWnd* pWnd)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    CPaneItem* pItem = pHost != NULL ? pHost->GetPaneItem() : NULL;
    return pItem != NULL && m_nSelected >= 0 && m_nSelected < pItem->GetToolCount() ? pItem : NULL;
}

// Overwrites the stored entry with m_rec. The caller must have got pItem from SelectedItem, since
// the index is not checked here, and m_rec must already belong to the selected drawing.
void CModifyTool::StoreSelection(CToolPaneBase* pHost, CPaneItem* pItem)
{
    pItem->ReplaceTool(m_nSelected, m_rec);
    pHost->MarkToolsChanged();
}

void CModifyTool::ClearSelection()
{
    m_nSelected = -1;
}

int CModifyTool::HitTestHandles(CWnd* pWnd, CToolRecord* pRec, CPoint pt)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    const int nKind = pRec != NULL ? GetHandleKind(pRec->nToolID) : 0;
    CPoint p0;
    CPoint p1;
    // An anchor that cannot be mapped to a pixel ends the test without a hit. The second anchor is
    // mapped later, as kind 1 has no use for it.
    if (pHost == NULL || nKind == 0 || !MapRecordPoint(pHost, pRec, &pRec->anchors[0], &p0, NULL, FALSE))
        return HIT_NONE;
    if (nKind == 1)
        return InHandle(p0, pt) ? HIT_ANCHOR0 : HIT_NONE;
    if (!MapRecordPoint(pHost, pRec, &pRec->anchors[1], &p1, NULL, FALSE))
        return HIT_NONE;
    // The second anchor is tested first, so when both handles overlap it is the one that gets
    // dragged.
    if (nKind == 2)
        return InHandle(p1, pt) ? HIT_ANCHOR1 : InHandle(p0, pt) ? HIT_ANCHOR0 : HIT_NONE;
    CPoint pts[9];
    BoxHandles(p0, p1, pts);
    // The centre goes before the border squares. On a box so small that they overlap, a grab
    // therefore moves the box instead of resizing it.
    if (InHandle(pts[0], pt))
        return HIT_BODY;
    // Picks the table row by where anchor 0 lies, so that code 2 falls on its corner and 6 on
    // anchor 1's in each row. With p0 (30,10) and p1 (10,40) the row is 1 + 0 = 1, and the top
    // left square gives code 4, the corner with anchor 1's x and anchor 0's y. Equal coordinates
    // count as not less.
    const int nRow = (p0.x < p1.x ? 0 : 1) + (p0.y < p1.y ? 0 : 2);
    for (int i = 0; i < 8; ++i)
        if (InHandle(pts[i + 1], pt))
            return kBoxCodes[nRow][i];
    return HIT_NONE;
}

int CModifyTool::FindToolAt(CWnd* pWnd, CPoint pt)
{
    // Clearing first means that a click on empty space also deselects.
    ClearSelection();
    CToolPaneBase* pHost = AsHost(pWnd);
    CPaneItem* pItem = pHost != NULL ? pHost->GetPaneItem() : NULL;
    if (pItem == NULL || m_pMgr == NULL)
        return -1;
    m_nSubChart = pHost->HitTestSubChart(&pt, NULL, FALSE);
    m_nHit = HIT_NONE;
    CString strName;
    if (m_nSubChart < 0 || !pHost->GetSubChartName(m_nSubChart, &strName))
        return -1;
    pHost->NormalizeSubChartName(&strName);
    const std::vector<CToolRecord>& tools = pItem->GetToolList();
    // Runs from the end of the list, so where drawings overlap the later entry wins.
    for (int i = static_cast<int>(tools.size()) - 1; i >= 0; --i) {
        // The hit test takes a pointer to a modifiable record, so it works on a copy and the
        // stored list stays as it is.
        CToolRecord rec = tools[static_cast<size_t>(i)];
        std::shared_ptr<CTool> spTool = m_pMgr->GetTool(rec.nToolID);
        CString strSub = rec.strSubChart;
        pHost->NormalizeSubChartName(&strSub);
        // A drawing counts only in the sub-chart under the pointer. Both names are normalized
        // before the comparison, which ignores case.
        if (spTool == NULL || strSub.CompareNoCase(strName) != 0)
            continue;
        CPoint ptHit = pt;
        if (spTool->HitTestRecord(pHost, &ptHit, &rec, FALSE, TRUE)) {
            m_nHit = HIT_BODY;
            m_nSelected = i;
        }
        // Runs even after a body hit, because a handle has priority over the body: a grab on the
        // end of a line moves that end, not the line. A handle also selects where the body test
        // missed.
        const int nCode = HitTestHandles(pHost, &rec, pt);
        if (nCode != HIT_NONE) {
            m_nHit = nCode;
            m_nSelected = i;
        }
        if (m_nSelected >= 0)
            return i;
    }
    return -1;
}

// Turns a pixel into an anchor with date, time, value and bar index. If the point cannot be
// mapped, pOut keeps its former contents, which the callers that ignore the result depend on.
BOOL CModifyTool::AnchorAt(CToolPaneBase* pHost, CPoint pt, CToolAnchor* pOut)
{
    CToolPoint tp;
    if (!MapPoint(pHost, &pt, &tp, NULL, 0, 0, 0, FALSE))
        return FALSE;
    pOut->nDate = tp.nDate;
    pOut->nTime = tp.nTime;
    pOut->dValue = tp.dValue;
    pHost->SetAnchorBarIndex(m_nSubChart, &tp, pOut, 0, TRUE);
    return TRUE;
}

// Caches the pixels of m_rec's anchors. The next erase draws at these points, so they must be
// refreshed only between an erase and the following draw.
void CModifyTool::MapAnchorPixels(CToolPaneBase* pHost)
{
    MapRecordPoint(pHost, &m_rec, &m_rec.anchors[0], &m_ptAnchor0, NULL, FALSE);
    MapRecordPoint(pHost, &m_rec, &m_rec.anchors[1], &m_ptAnchor1, NULL, FALSE);
}

int CModifyTool::OnMouseMessage(CWnd* pWnd, UINT nMsg, UINT, int x, int y)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    CPaneItem* pItem = pHost != NULL ? pHost->GetPaneItem() : NULL;
    if (pItem == NULL || m_pMgr == NULL)
        return TOOL_NOTHANDLED;
    const BOOL bCapturing = pHost->IsToolCapturing();
    const CPoint pt(x, y);
    switch (nMsg) {
    case WM_MOUSEMOVE: {
        // Without a drag the move only tracks the pointer and picks a cursor, and the message is
        // left to others.
        if (!bCapturing) {
            CPoint ptTracked;
            TrackPoint(x, y, &ptTracked, NULL, FALSE, FALSE, FALSE);
            if (SelectedItem(pHost) == NULL) {
                CBaseTool::OnSetCursor(pHost, HTCLIENT, nMsg);
            } else {
                CToolRecord rec = pItem->GetToolList()[static_cast<size_t>(m_nSelected)];
                CPoint p0;
                CPoint p1;
                MapRecordPoint(pHost, &rec, &rec.anchors[0], &p0, NULL, FALSE);
                MapRecordPoint(pHost, &rec, &rec.anchors[1], &p1, NULL, FALSE);
                ::SetCursor(::LoadCursor(NULL, GetHitCursor(HitTestHandles(pHost, &rec, pt), rec.nToolID, p0, p1)));
            }
            return TOOL_NOTHANDLED;
        }
        // The selected entry can disappear during a drag; the capture is then given up without
        // storing anything.
        if (SelectedItem(pHost) == NULL)
            return TOOL_RELEASE;
        CPoint ptIn = pt;
        // Keeps the drag inside the chart: with left 0 and right 200, x = 250 becomes 199. An
        // empty rectangle means that no chart area was found, and then nothing is clamped.
        if (!m_rcDrag.IsRectEmpty()) {
            ptIn.x = std::clamp<int>(ptIn.x, m_rcDrag.left, m_rcDrag.right - 1);
            ptIn.y = std::clamp<int>(ptIn.y, m_rcDrag.top, m_rcDrag.bottom - 1);
        }
        CClientDC dc(pHost);
        // Inverts the picture at the old points, which erases it. This must come before
        // DragSelection changes m_rec and the cached pixels, or a ghost would remain.
        DrawDragPicture(pHost, &dc, &m_rec, m_ptAnchor0, m_ptAnchor1, TRUE);
        DragSelection(pHost, ptIn);
        const int nCode = HitTestHandles(pHost, &m_rec, ptIn);
        LPCTSTR pszCursor = GetHandleKind(m_rec.nToolID) == 3 && nCode == HIT_NONE
            ? IDC_SIZEALL
            : GetHitCursor(nCode, m_rec.nToolID, m_ptAnchor0, m_ptAnchor1);
        ::SetCursor(::LoadCursor(NULL, pszCursor));
        DrawDragPicture(pHost, &dc, &m_rec, m_ptAnchor0, m_ptAnchor1, TRUE);
        // The first anchor of m_recGrab follows the pointer; DrawTracking puts the guides and the
        // value label there.
        AnchorAt(pHost, ptIn, &m_recGrab.anchors[0]);
        return TOOL_HANDLED;
    }
    case WM_LBUTTONDOWN: {
        if (bCapturing)
            return TOOL_NOTHANDLED;
        m_ptLast = pt;
        // Read before FindToolAt, which clears the selection. A miss needs a repaint only if
        // handles were showing.
        const BOOL bHad = m_nSelected >= 0;
        const int nFound = FindToolAt(pHost, pt);
        if (nFound < 0 || nFound >= pItem->GetToolCount()) {
            if (bHad)
                pHost->Invalidate(FALSE);
            return TOOL_NOTHANDLED;
        }
        m_bFrame = 1;
        m_rec = pItem->GetToolList()[static_cast<size_t>(nFound)];
        m_recGrab = m_rec;
        MapAnchorPixels(pHost);
        // The empty rectangle switches off the clamping in the mouse move.
        if (!pHost->GetChartRect(&m_rcDrag, m_nSubChart))
            m_rcDrag.SetRectEmpty();
        AnchorAt(pHost, pt, &m_recGrab.anchors[0]);
        if (m_nHit == HIT_BODY) {
            CPoint ptMapped = pt;
            CToolPoint tp;
            MapPoint(pHost, &ptMapped, &tp, NULL, 0, 0, 0, FALSE);
        } else {
            CPoint ptTracked;
            TrackPoint(x, y, &ptTracked, NULL, FALSE, FALSE, FALSE);
            // The pointer may be a few pixels off inside the square, so the guides start from the
            // grabbed anchor itself.
            if (m_nHit == HIT_ANCHOR0 || m_nHit == HIT_ANCHOR1)
                m_recGrab.anchors[0] = m_rec.anchors[m_nHit == HIT_ANCHOR0 ? 0 : 1];
        }
        m_ptLast = pt;
        pHost->Invalidate(FALSE);
        return TOOL_CAPTURE;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP: {
        CBaseTool::OnSetCursor(pHost, HTCLIENT, nMsg);
        // During a drag any of the three messages ends it, a right button press included.
        // Otherwise only the release of the right button goes on, to select and open the menu.
        if (bCapturing)
            return Drop(pHost, x, y);
        if (nMsg != WM_RBUTTONUP)
            return TOOL_NOTHANDLED;
        const int nFound = FindToolAt(pHost, pt);
        pHost->Invalidate(FALSE);
        if (nFound < 0)
            return TOOL_NOTHANDLED;
        m_rec = pItem->GetToolList()[static_cast<size_t>(nFound)];
        CMenu menu;
        CMenu* pPopup = HasMenu(m_rec.nToolID) && menu.LoadMenu(MENU_ID) ? menu.GetSubMenu(0) : NULL;
        if (pPopup != NULL) {
            CPoint ptScreen = pt;
            // TrackPopupMenu expects screen coordinates, while mouse messages bring client ones.
            pHost->ClientToScreen(&ptScreen);
            pPopup->TrackPopupMenu(TPM_RIGHTBUTTON, ptScreen.x, ptScreen.y, pHost);
        }
        return TOOL_HANDLED;
    }
    case WM_LBUTTONDBLCLK: {
        const int nFound = FindToolAt(pHost, pt);
        if (nFound < 0)
            return TOOL_NOTHANDLED;
        pHost->Invalidate(FALSE);
        m_rec = pItem->GetToolList()[static_cast<size_t>(nFound)];
        auto* pComment = dynamic_cast<CCommentTool*>(m_pMgr->GetTool(kCommentTool).get());
        if (m_rec.nToolID != kCommentTool || pComment == NULL)
            return TOOL_NOTHANDLED;
        // A zero result skips the store below. Any other result writes m_rec, which the call
        // received by pointer, over the selected entry.
        if (pComment->EditComment(pHost, &m_rec, nFound) == 0)
            return TOOL_HANDLED;
        if (CPaneItem* pSelected = SelectedItem(pHost))
            StoreSelection(pHost, pSelected);
        return TOOL_NOTHANDLED;
    }
    default:
        return TOOL_NOTHANDLED;
    }
}

int CModifyTool::Drop(CToolPaneBase* pHost, int x, int y)
{
    if (m_nHit != HIT_BODY) {
        CPoint ptTracked;
        TrackPoint(x, y, &ptTracked, &m_recGrab.anchors[0], FALSE, TRUE, FALSE);
    }
    // Stores m_rec as the last mouse move left it; the release point is not applied to it. The
    // selection stays, so the handles can be drawn again after the repaint.
    if (CPaneItem* pItem = SelectedItem(pHost))
        StoreSelection(pHost, pItem);
    m_nHit = HIT_NONE;
    m_ptLast = CPoint(0, 0);
    m_rcDrag.SetRectEmpty();
    pHost->Invalidate(FALSE);
    return TOOL_RELEASE;
}

void CModifyTool::DragSelection(CToolPaneBase* pHost, CPoint pt)
{
    switch (m_nHit) {
    case HIT_BODY: {
        CPoint ptMapped = pt;
        CToolPoint tp;
        MapPoint(pHost, &ptMapped, &tp, NULL, 0, 0, 0, FALSE);
        // Shifts by the step since the last call, not by the distance from the first click.
        OffsetRecord(pHost, m_ptLast, pt);
        MapAnchorPixels(pHost);
        break;
    }
    case HIT_ANCHOR0:
        TrackPoint(pt.x, pt.y, &m_ptAnchor0, &m_rec.anchors[0], TRUE, FALSE, FALSE);
        break;
    case HIT_ANCHOR1:
        TrackPoint(pt.x, pt.y, &m_ptAnchor1, &m_rec.anchors[1], TRUE, FALSE, FALSE);
        break;
    case HIT_NONE:
        break;
    default: {
        CPoint ptTracked;
        TrackPoint(pt.x, pt.y, &ptTracked, NULL, FALSE, FALSE, FALSE);
        CToolAnchor a;
        if (AnchorAt(pHost, pt, &a)) {
            // Copies just the horizontal part of an anchor; its value stays.
            auto takeBar = [&a](CToolAnchor& to) {
                to.nDate = a.nDate;
                to.nTime = a.nTime;
                to.nBarIndex = a.nBarIndex;
            };
            // A corner takes its bar from one anchor and its value from the other. With anchors at
            // bar 5, value 100 and bar 9, value 80, dragging HIT_CORNER10 to bar 12, value 110
            // leaves bar 5, value 110 and bar 12, value 80. Sides change only the bar, top and
            // bottom only the value.
            switch (m_nHit) {
            case HIT_CORNER10:
                takeBar(m_rec.anchors[1]);
                m_rec.anchors[0].dValue = a.dValue;
                break;
            case HIT_CORNER01:
                takeBar(m_rec.anchors[0]);
                m_rec.anchors[1].dValue = a.dValue;
                break;
            case HIT_SIDE0:
                takeBar(m_rec.anchors[0]);
                break;
            case HIT_TOP0:
                m_rec.anchors[0].dValue = a.dValue;
                break;
            case HIT_SIDE1:
                takeBar(m_rec.anchors[1]);
                break;
            // HIT_TOP1 is the one code left for this branch.
            default:
                m_rec.anchors[1].dValue = a.dValue;
                break;
            }
        }
        MapAnchorPixels(pHost);
        break;
    }
    }
    // The next body step is measured from here; without this, each step would add the earlier
    // distance again.
    m_ptLast = pt;
}

BOOL CModifyTool::OffsetRecord(CToolPaneBase* pHost, CPoint ptFrom, CPoint ptTo)
{
    const int nKind = GetMoveKind(m_rec.nToolID);
    if (nKind == 0)
        return FALSE;
    std::vector<int> order = {0};
    if (nKind == 2) {
        const BOOL bLeft = ptTo.x < ptFrom.x;
        const BOOL bBelow = m_rec.anchors[0].nBarIndex < m_rec.anchors[1].nBarIndex;
        // Puts the anchor that leads in the direction of the move first, as it is the first to
        // reach an edge. With bars 5 and 9 and a move to the right, bLeft is false and bBelow
        // true, so the order is 1, 0.
        order = bLeft == bBelow ? std::vector<int>{0, 1} : std::vector<int>{1, 0};
    }
    // The whole tool moves or none of it, so its shape holds at the edges.
    std::vector<CToolAnchor> moved = m_rec.anchors;
    for (const int i : order) {
        int nState = 0;
        // Both points are passed by pointer, so each anchor gets fresh copies and both shift by
        // the same step.
        CPoint from = ptFrom;
        CPoint to = ptTo;
        CToolAnchor shifted;
        if (!pHost->ShiftAnchor(m_nSubChart, &m_rec.anchors[static_cast<size_t>(i)], &shifted, &from, &to, &nState)
            || !pHost->CompleteShiftedAnchor(&shifted, nState))
            return FALSE;
        // Results gather in the copy while m_rec is still the source, so a return halfway leaves
        // the record untouched.
        moved[static_cast<size_t>(i)] = shifted;
    }
    m_rec.anchors = moved;
    return TRUE;
}

int CModifyTool::OnKeyMessage(CWnd* pWnd, UINT nMsg, UINT nChar, UINT, UINT)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL)
        return TOOL_NOTHANDLED;
    // Key down removes the drawing and clears the selection, so the key up that follows finds
    // nothing selected and cannot remove a second one.
    if (nChar == VK_DELETE && (nMsg == WM_KEYDOWN || nMsg == WM_KEYUP)) {
        if (CPaneItem* pItem = SelectedItem(pHost)) {
            const int nIndex = m_nSelected;
            pItem->RemoveTools(&nIndex, 1);
            pHost->MarkToolsChanged();
            // The old index would now point at the entry that moved up into the gap.
            ClearSelection();
        }
        pHost->InvalidateTools(m_nSubChart, m_rec.strSubChart);
    }
    if (!pHost->IsToolCapturing())
        return TOOL_NOTHANDLED;
    // Any key message during a drag ends it and keeps the position reached. After a delete
    // SelectedItem gives NULL, so the removed drawing is not written back.
    if (CPaneItem* pItem = SelectedItem(pHost))
        StoreSelection(pHost, pItem);
    m_nHit = HIT_NONE;
    m_rcDrag.SetRectEmpty();
    pHost->Invalidate(FALSE);
    return TOOL_RELEASE;
}

void CModifyTool::OnCancelMode(CWnd* pHost)
{
    // Drops the selection without storing m_rec, so the list keeps the drawing as it was before
    // the drag.
    ClearSelection();
    CBaseTool::OnCancelMode(pHost);
}

void CModifyTool::Activate(BOOL bActive)
{
    // Done when switching on as well as off; the repaint then removes the handles from the screen.
    ClearSelection();
    if (CWnd* pWnd = GetActiveWnd())
        pWnd->Invalidate(FALSE);
    CBaseTool::Activate(bActive);
}

void CModifyTool::EndDrag()
{
    // Comes before the release, because ReleaseCapture sends WM_CAPTURECHANGED at once and its
    // handlers should find no selection.
    ClearSelection();
    ::ReleaseCapture();
}

// Draws the figure and its handles by inversion, so a second call with the same record and points
// takes them off again. With bShape FALSE, or when no drawing tool is found, only the handles are
// drawn.
void CModifyTool::DrawDragPicture(CToolPaneBase* pHost, CDC* pDC, CToolRecord* pRec, CPoint p0, CPoint p1,
    BOOL bShape)
{
    CToolArea area;
    if (!pHost->GetSubChartScale(m_nSubChart, &area))
        return;
    std::shared_ptr<CTool> spTool = m_pMgr != NULL ? m_pMgr->GetTool(pRec->nToolID) : NULL;
    auto* pTool = dynamic_cast<CBaseTool*>(spTool.get());
    if (bShape && pTool != NULL)
        pTool->DrawShape(pHost, pRec, pDC, p0.x, p0.y, p1.x, p1.y, &area.m_rcArea, TRUE);
    DrawHandles(pHost, pDC, pRec, p0, p1, area.m_rcArea, TRUE);
}

void CModifyTool::DrawTracking(CWnd* pWnd, CDC* pDC, BOOL bErase)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL || pDC == NULL || !pHost->IsToolCapturing()) {
        CBaseTool::DrawTracking(pWnd, pDC, bErase);
        return;
    }
    CPaneItem* pItem = SelectedItem(pHost);
    if (pItem == NULL)
        return;
    CToolRecord stored = pItem->GetToolList()[static_cast<size_t>(m_nSelected)];
    CPoint s0;
    CPoint s1;
    MapRecordPoint(pHost, &stored, &stored.anchors[0], &s0, NULL, FALSE);
    MapRecordPoint(pHost, &stored, &stored.anchors[1], &s1, NULL, FALSE);
    // For the circle tool just the handles of the stored record are inverted, not its shape.
    DrawDragPicture(pHost, pDC, &stored, s0, s1, stored.nToolID != kCircleTool);
    // The scale may have changed since the last move. The pixels are refreshed before m_rec is
    // drawn, so the next mouse move erases exactly what is drawn here.
    MapAnchorPixels(pHost);
    if (m_nHit != HIT_BODY && ShowsGuides(pHost)) {
        CPoint ptGrab;
        if (MapRecordPoint(pHost, &m_recGrab, &m_recGrab.anchors[0], &ptGrab, NULL, FALSE)) {
            DrawGuidesAt(pHost, pDC, &ptGrab);
            ShowValueLabel(pHost, &m_recGrab, &m_recGrab.anchors[0], bErase);
        }
    }
    DrawDragPicture(pHost, pDC, &m_rec, m_ptAnchor0, m_ptAnchor1, TRUE);
}

// Ignores the record it is given and draws the handles of the selected one, provided this object
// is the manager's tool 0.
void CModifyTool::DrawRecord(CWnd* pWnd, CDC* pDC, CToolRecord*, CRgn*)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    CPaneItem* pItem = SelectedItem(pWnd);
    if (pItem == NULL || pDC == NULL || m_pMgr == NULL || m_pMgr->GetTool(0).get() != this)
        return;
    CToolRecord rec = pItem->GetToolList()[static_cast<size_t>(m_nSelected)];
    CToolArea area;
    const int nSubChart = pHost->FindSubChart(rec.strSubChart, TRUE);
    if (nSubChart < 0 || !pHost->GetSubChartScale(nSubChart, &area))
        return;
    const int nAnchors = GetMoveKind(rec.nToolID);
    CPoint pts[2];
    for (int i = 0; i < 2; ++i) {
        int nShown = 0;
        const BOOL bMapped = MapRecordPoint(pHost, &rec, &rec.anchors[static_cast<size_t>(i)], &pts[i], &nShown, FALSE);
        // Each anchor the tool uses must be mapped and shown, or no handle is drawn. For a
        // one-anchor tool a failure on the second is ignored.
        if (i < nAnchors && (!bMapped || !nShown))
            return;
    }
    // DrawHandles clears this flag once it has drawn the frame of a comment, so it is set again
    // for each paint.
    m_bFrame = 1;
    DrawHandles(pHost, pDC, &rec, pts[0], pts[1], area.m_rcArea, FALSE);
}

BOOL CModifyTool::DrawShape(CWnd* pWnd, CToolRecord* pRec, CDC* pDC, int x1, int y1, int x2, int y2, CRect* pClip,
    BOOL bXor)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL || pRec == NULL || pDC == NULL || pClip == NULL)
        return FALSE;
    DrawHandles(pHost, pDC, pRec, CPoint(x1, y1), CPoint(x2, y2), *pClip, bXor);
    return TRUE;
}

void CModifyTool::DrawHandles(CToolPaneBase* pHost, CDC* pDC, CToolRecord* pRec, CPoint p0, CPoint p1,
    const CRect& rcClip, BOOL bXor)
{
    const int nKind = GetHandleKind(pRec->nToolID);
    if (nKind == 0)
        return;
    // Declared before saved, so it is destroyed after it and is still valid while saved is cleaned
    // up.
    CPen pen(PS_SOLID, 1, GetColor(pHost, kHandleColor));
    CSavedDC saved(pDC);
    pDC->IntersectClipRect(&rcClip);
    // Without a brush, Rectangle draws the outline and leaves the chart inside it visible.
    pDC->SelectStockObject(NULL_BRUSH);
    if (bXor) {
        // Inverting ignores the pen's colour, so the handle pen is not selected here.
        pDC->SetROP2(R2_NOT);
    } else {
        pDC->SetROP2(R2_COPYPEN);
        if (pRec->nToolID == kCommentTool && m_bFrame) {
            CPen frame(PS_SOLID, 1, GetColor(pHost, kCommentFrameColor));
            CPen* pOld = pDC->SelectObject(&frame);
            pDC->Rectangle(std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::max(p0.x, p1.x), std::max(p0.y, p1.y));
            // The frame pen ends with this block and must be out of the device context before
            // that.
            pDC->SelectObject(pOld);
            m_bFrame = 0;
        }
        pDC->SelectObject(&pen);
    }
    std::vector<CPoint> squares;
    if (nKind == 1 && pRec->nToolID == kSectionTool) {
        std::vector<CLine> lines;
        CRect rcChart;
        std::shared_ptr<CTool> spSection = m_pMgr != NULL ? m_pMgr->GetTool(kSectionTool) : NULL;
        auto* pSection = dynamic_cast<CFibSectionTool*>(spSection.get());
        // Each line of the figure gets a square at the height of the anchor. If the lines cannot
        // be calculated, no squares are drawn.
        if (pSection != NULL && pHost->GetChartRect(&rcChart, -1)
            && pSection->CalcSectionLines(pHost, pDC, p0.x, p0.y, rcChart, &lines))
            for (const CLine& line : lines)
                squares.push_back(CPoint(line.pt1().x, p0.y));
    } else if (nKind == 1) {
        squares.push_back(p0);
    } else if (nKind == 2) {
        squares = {p0, p1};
    } else {
        CPoint pts[9];
        BoxHandles(p0, p1, pts);
        // Draws the diagonal from the top left to the bottom right corner, whichever corners the
        // anchors occupy.
        pDC->MoveTo(pts[1]);
        pDC->LineTo(pts[8]);
        // Takes the eight border points, indexes 1 to 8; the centre follows as the ninth.
        squares.assign(pts + 1, pts + 9);
        squares.push_back(pts[0]);
    }
    for (const CPoint& c : squares) {
        const CRect rc = HandleRect(c);
        pDC->Rectangle(&rc);
    }
}

BOOL CModifyTool::GetSelectedStyle(CWnd* pHost, CToolLineStyle* pStyle, int* pToolID)
{
    CPaneItem* pItem = SelectedItem(pHost);
    if (pItem == NULL)
        return FALSE;
    // Also reloads m_rec from the list, so the working copy matches the selection afterwards.
    // Either output pointer may be NULL.
    m_rec = pItem->GetToolList()[static_cast<size_t>(m_nSelected)];
    if (pStyle != NULL)
        *pStyle = m_rec.style;
    if (pToolID != NULL)
        *pToolID = m_rec.nToolID;
    return TRUE;
}

BOOL CModifyTool::SetSelectedStyle(CWnd* pHost, const CToolLineStyle& style)
{
    CPaneItem* pItem = SelectedItem(pHost);
    if (pItem == NULL)
        return FALSE;
    // Starts from the stored record, so nothing but the style changes, though that is replaced
    // whole, colours included.
    CToolRecord rec = pItem->GetToolList()[static_cast<size_t>(m_nSelected)];
    rec.style = style;
    // StoreSelection writes m_rec, so the changed record has to go there first.
    m_rec = rec;
    StoreSelection(AsHost(pHost), pItem);
    pHost->Invalidate(FALSE);
    return TRUE;
}

COLORREF CModifyTool::GetDefaultLineColor(CWnd* pHost, int nToolID)
{
    // Tools 1 to 12 use the colour numbers 261 to 272, so tool 11 gets 271. A tool without a
    // default colour gets -1.
    if (nToolID >= 1 && nToolID <= 12)
        return GetColor(pHost, 260 + nToolID);
    if (nToolID == 17 || nToolID == kCircleTool)
        return GetColor(pHost, nToolID == 17 ? 280 : 281);
    return static_cast<COLORREF>(-1);
}

COLORREF CModifyTool::GetDefaultFillColor(CWnd* pHost, int nToolID)
{
    if (nToolID == 17 || nToolID == kCircleTool)
        return GetColor(pHost, nToolID == 17 ? 284 : 283);
    return static_cast<COLORREF>(-1);
}
