/*
 * Turns mouse and keyboard input into chart points and carries one-click and two-click tools from
 * first press to stored record. MapPoint converts a pixel to a tool point and back, and TrackPoint
 * wraps it to move the guides, the status text and an anchor along. The Place and Key methods
 * build m_rec from those anchors, preview it through the drawer's DrawShape, and StoreRecord hands
 * it to the pane. Previews and guides are inverting draws, so each one must be erased at exactly
 * the pixels where it was drawn. All steps share m_nSubChart, m_rec and the cached track points.
 */
#include "charts/tools/BaseTool.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "charts/tools/SavedDC.h"
#include "charts/tools/ToolArea.h"
#include "charts/tools/ToolMgr.h"
#include "charts/tools/ToolPaneBase.h"
#include "pages/layout/PageLayout.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/PaneItem.h"
#include "panes/PaneWnd.h"

#include <cstdlib>

namespace {

const int kInspectorTool = 13;
const int kHorzTool = 3;
const int kColorGuides = 273;
const int kColorValueMark = 21;
// Style bit that lets a tool work outside sub-chart 0; MapPoint refuses the other sub-charts when
// it is clear.
const UINT kAnySubChart = 0x2000;

BOOL IsCursorKey(UINT nChar)
{
    // The virtual-key codes for left, up, right and down are consecutive, so one range test covers
    // all four.
    return nChar >= VK_LEFT && nChar <= VK_DOWN;
}

BOOL IsKeyDown(int nKey)
{
    // The top bit of the returned SHORT is set while the key is down, which makes the value
    // negative.
    return ::GetAsyncKeyState(nKey) < 0;
}

} // namespace

CBaseTool::CBaseTool()
{
    m_bShowGuides = 0;
}

CPoint CBaseTool::CursorIn(CWnd* pWnd)
{
    CPoint pt;
    ::GetCursorPos(&pt);
    pWnd->ScreenToClient(&pt);
    return pt;
}

BOOL CBaseTool::Init()
{
    m_bShowGuides = 0;
    ResetSnap();
    return TRUE;
}

// Gives NULL for a null pointer, a destroyed window or a window of another class, so callers need
// only one test before using the host.
CToolPaneBase* CBaseTool::AsHost(CWnd* pWnd)
{
    return pWnd != NULL && ::IsWindow(pWnd->GetSafeHwnd()) ? dynamic_cast<CToolPaneBase*>(pWnd) : NULL;
}

// Rounds to the nearest integer, halves away from zero: 7 * 1 / 2 gives 4 and -7 * 1 / 2 gives -4.
// The product is formed in 64 bits, so it can't overflow; a zero divisor gives -1.
int CBaseTool::MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const long long nProduct = static_cast<long long>(a) * b;
    const long long nHalf = std::llabs(c) / 2;
    const long long nRounded = (nProduct < 0) != (c < 0) ? nProduct - ((nProduct < 0) ? nHalf : -nHalf)
                                                         : nProduct + ((nProduct < 0) ? -nHalf : nHalf);
    return static_cast<int>(nRounded / c);
}

void CBaseTool::ResetSnap()
{
    m_bSnapped = 0;
    m_ptSnapped = CPoint(NO_PIXEL, NO_PIXEL);
}

COLORREF CBaseTool::GetColor(CWnd* pHost, int nColorID)
{
    CColorSet* pColors = pHost != NULL ? GetColorSetOf(pHost) : NULL;
    return pColors != NULL ? pColors->GetColor(nColorID) : 0;
}

// Follows the pointer but reports the message as not handled. TrackPoint works on the active
// window, and pHost is only checked here.
int CBaseTool::OnMouseMessage(CWnd* pHost, UINT nMsg, UINT, int x, int y)
{
    if (nMsg == WM_MOUSEMOVE && AsHost(pHost) != NULL) {
        CPoint pt;
        TrackPoint(x, y, &pt, NULL, FALSE, FALSE, FALSE);
    }
    return TOOL_NOTHANDLED;
}

int CBaseTool::OnKeyMessage(CWnd* pWnd, UINT nMsg, UINT nChar, UINT nRepCnt, UINT)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL || GetToolID() == 0)
        return TOOL_NOTHANDLED;
    if (nMsg == WM_KEYDOWN || nMsg == WM_CHAR) {
        // Keys act on the point under the mouse pointer. MapPoint moves that point, and the real
        // pointer is then set to the result, so mouse and keyboard go on from the same place.
        CPoint pt = CursorIn(pHost);
        CToolPoint tp;
        if (!MapPoint(pHost, &pt, &tp, NULL, nMsg, nChar, nRepCnt, FALSE))
            return TOOL_NOTHANDLED;
        pHost->ClientToScreen(&pt);
        ::SetCursorPos(pt.x, pt.y);
        return TOOL_HANDLED;
    }
    if (nMsg == WM_KEYUP && nChar == VK_ESCAPE && pHost->IsToolCapturing()) {
        pHost->SendMessage(WM_CANCELMODE);
        return TOOL_HANDLED;
    }
    return TOOL_NOTHANDLED;
}

void CBaseTool::OnCancelMode(CWnd* pWnd)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL || GetToolID() == 0)
        return;
    {
        CClientDC dc(pHost);
        // Has to come before m_bCancelled is set, because DrawTracking resets the points when it
        // finds that flag. It also suspends TrackPoint until a DrawTracking call without bErase.
        DrawTracking(pHost, &dc, TRUE);
    }
    m_bCancelled = 1;
    m_bGuidesHidden = 0;
    ResetSnap();
    // The next paint draws the tool again and lets it track.
    pHost->Invalidate(FALSE);
}

BOOL CBaseTool::OnSetCursor(CWnd* pWnd, UINT, UINT)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL)
        return TRUE;
    const int nID = GetToolID();
    const CPoint pt = CursorIn(pHost);
    CRect rcChart;
    BOOL bOk = pHost->GetChartRect(&rcChart, -1);
    // Outside a placement the pointer must be over a sub-chart to get the tool's cursor; during
    // one, the chart rectangle is enough.
    if (!pHost->IsToolCapturing()) {
        CToolArea area;
        bOk = pHost->HitTestSubChart(&pt, &area, FALSE) >= 0;
    }
    HCURSOR hCursor = NULL;
    CColorSet* pColors = GetColorSetOf(pHost);
    if (nID != 0 && bOk && rcChart.PtInRect(pt) && pColors != NULL && AfxGetApp() != NULL)
        hCursor = AfxGetApp()->LoadCursor(static_cast<UINT>(pColors->GetToolCursorBase() + nID - 1));
    else
        hCursor = ::LoadCursor(NULL, IDC_ARROW);
    if (hCursor != NULL)
        ::SetCursor(hCursor);
    return TRUE;
}

// With bErase it suspends tracking, without it tracking resumes. Either way the last pointer
// position is mapped again, so the sub-chart and the cached points fit the chart as it stands now.
void CBaseTool::DrawTracking(CWnd* pWnd, CDC*, BOOL bErase)
{
    m_bSuspended = bErase ? 1 : 0;
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL || GetActiveWnd() != pWnd || m_ptLastScreen.x == NO_PIXEL)
        return;
    CPoint pt = m_ptLastScreen;
    pHost->ScreenToClient(&pt);
    if (m_bCancelled)
        ResetPoints();
    CToolPoint tp;
    MapPoint(pHost, &pt, &tp, NULL, 0, 0, 0, FALSE);
    if (m_bCancelled)
        ResetPoints();
}

void CBaseTool::Activate(BOOL bActive)
{
    CWnd* pWnd = GetActiveWnd();
    if (GetToolID() != 0 && !bActive && pWnd != NULL) {
        // Pending painting must be finished before the guides are erased. Inverting them over an
        // area that is repainted afterwards, or was never repainted, would leave stray lines.
        pWnd->UpdateWindow();
        CPoint pt;
        TrackPoint(NO_PIXEL, NO_PIXEL, &pt, NULL, FALSE, FALSE, FALSE);
    }
    CTool::Activate(bActive);
}

void CBaseTool::AttachWnd(CWnd* pHost, BOOL bAttach)
{
    // A newly attached window has no previous position, so the first move finds no old guides to
    // erase.
    if (bAttach && pHost != NULL)
        m_ptLastScreen = CPoint(NO_PIXEL, NO_PIXEL);
}

BOOL CBaseTool::Refresh()
{
    CWnd* pWnd = GetActiveWnd();
    if (GetToolID() != 0 && pWnd != NULL) {
        pWnd->UpdateWindow();
        CPoint pt;
        // NO_PIXEL stands for no new position: the old guides are erased, none are drawn, and the
        // status bar returns to its idle text.
        TrackPoint(NO_PIXEL, NO_PIXEL, &pt, NULL, FALSE, FALSE, FALSE);
    }
    return TRUE;
}

void CBaseTool::FinishOperation(CWnd* pHost, BOOL)
{
    if (pHost == NULL)
        return;
    OnCancelMode(pHost);
    // Capture is released only when this window holds it, so another window's capture is left
    // alone.
    if (::GetCapture() == pHost->GetSafeHwnd())
        ::ReleaseCapture();
}

void CBaseTool::SetRecord(CWnd* pHost, CToolRecord* pRec)
{
    SetActiveWnd(pHost);
    if (pRec != NULL)
        m_rec = *pRec;
}

// Converts the client pixel in pPt to a tool point in pOut, applies a cursor or snap key, and
// writes the pixel of the resulting point back to pPt. On the way it updates m_nSubChart and
// m_nFreq, which the placement methods read afterwards. A failure past the argument checks calls
// ResetPoints. While the host is capturing, a point that can't be mapped is still accepted, and
// pOutside is the caller's only sign of it.
BOOL CBaseTool::MapPoint(CWnd* pWnd, CPoint* pPt, CToolPoint* pOut, int* pOutside, UINT nMsg, UINT nChar,
    UINT nRepCnt, BOOL bNoCache)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL || pPt == NULL || pOut == NULL)
        return FALSE;
    const BOOL bCapturing = pHost->IsToolCapturing();
    const CPoint ptIn = *pPt;
    const int nOld = m_nSubChart;
    auto fail = [this]() {
        ResetPoints();
        return FALSE;
    };
    CToolArea area;
    m_nSubChart = pHost->HitTestSubChart(pPt, &area, FALSE);
    if (bCapturing) {
        // A placement stays in the sub-chart where it began, even when the pointer crosses into
        // another. The inspector tool is the exception and follows the pointer's y.
        m_nSubChart = nOld < 0 ? 0 : nOld;
        if (GetToolID() == kInspectorTool) {
            const int nByY = pHost->HitTestSubChart(pPt, &area, TRUE);
            if (nByY >= 0)
                m_nSubChart = nByY;
        }
    }
    if (m_nSubChart == -1) {
        m_nSubChart = nOld;
        return fail();
    }
    if (GetToolID() == kInspectorTool)
        pHost->GetSubChartName(m_nSubChart, &m_rec.strSubChart);
    if (!pHost->GetSubChartScale(m_nSubChart, &area) || (m_nSubChart != 0 && (GetToolStyle() & kAnySubChart) == 0))
        return fail();
    m_nFreq = area.m_nFrequency;
    // The cache matters after a key press: the pointer is set to the moved pixel, and the mouse
    // move that follows finds the exact tool point here. Converting the pixel again could lose a
    // snapped value, since many values share one pixel.
    const CPoint ptCached = m_bUsePrevCache ? m_ptTrackPrev : m_ptTrack;
    if (!bNoCache && *pPt == ptCached) {
        *pOut = m_bUsePrevCache ? m_tpTrackPrev : m_tpTrack;
    } else if (!pHost->PixelToToolPoint(m_nSubChart, pPt, pOut)) {
        if (pOutside != NULL)
            *pOutside = 1;
        if (!bCapturing)
            return fail();
    }
    const BOOL bKeyMsg = nMsg == WM_KEYDOWN || nMsg == WM_CHAR;
    // A held key is applied to plain mouse moves too, but not while the old position is being
    // looked up, which must give back the point as it was.
    if (bKeyMsg || (!m_bUsePrevCache && m_nHeldKey != 0)) {
        if (!bKeyMsg)
            nChar = static_cast<UINT>(m_nHeldKey);
        BOOL bDone = FALSE;
        if (nMsg == WM_KEYDOWN && IsCursorKey(nChar)) {
            // Ctrl wins over Shift: Ctrl+Left gives dx = -20, Shift+Down gives dy = 3, and a plain
            // Up gives dy = -1.
            const int nStep = IsKeyDown(VK_CONTROL) ? 20 : IsKeyDown(VK_SHIFT) ? 3 : 1;
            const int dx = nChar == VK_LEFT ? -nStep : nChar == VK_RIGHT ? nStep : 0;
            const int dy = nChar == VK_UP ? -nStep : nChar == VK_DOWN ? nStep : 0;
            // Moving by a cursor key leaves the price the point was snapped to, so the snap ends
            // here.
            ResetSnap();
            CToolPoint moved = *pOut;
            int nNew = m_nSubChart;
            BOOL bAtTop = FALSE;
            BOOL bAtBottom = FALSE;
            pHost->MoveToolPoint(m_nSubChart, pOut, &moved, dx, dy, &nNew, &bAtTop, &bAtBottom);
            if (nNew != m_nSubChart && dy != 0) {
                CToolArea next;
                if (!pHost->GetSubChartScale(nNew, &next))
                    return fail();
                // Enters the next sub-chart just inside the edge it is reached from. With its data
                // area starting at y = 200, Shift+Down enters at 203.
                CPoint ptNew(pPt->x, pPt->y);
                if (bAtTop)
                    ptNew.y = next.m_rcData.top + dy;
                else if (bAtBottom)
                    ptNew.y = next.m_rcData.bottom + dy;
                // A step that overshoots a very low sub-chart lands somewhere else, and the key
                // press is then refused.
                if (pHost->HitTestSubChart(&ptNew, NULL, FALSE) != nNew)
                    return fail();
                // A placement under way keeps its sub-chart.
                if (!bCapturing) {
                    const int nKeep = m_nSubChart;
                    m_nSubChart = nNew;
                    CToolPoint again;
                    CPoint ptAgain = ptNew;
                    // Maps again from the entry point with the new sub-chart in force; the nested
                    // call also fills the caches, so its result is returned as it is. If it fails,
                    // the old sub-chart is put back.
                    if (MapPoint(pHost, &ptAgain, &again, pOutside, nMsg, nChar, nRepCnt, bNoCache)) {
                        *pOut = again;
                        *pPt = ptAgain;
                        return TRUE;
                    }
                    m_nSubChart = nKeep;
                }
            } else {
                *pOut = moved;
            }
            bDone = TRUE;
        } else if (m_nSubChart == 0) {
            // Snapping works only in sub-chart 0. Kinds 1, 2 and 3 take the high, low and close of
            // the bar when type bit 0x02 is set; with only bit 0x01 all three take the close.
            // Other window types don't snap.
            const UINT nKind = static_cast<UINT>(pHost->GetWndType());
            for (int k = 1; k <= 3 && !bDone; ++k) {
                if (!IsSnapKey(k, nMsg, nChar, !bCapturing))
                    continue;
                if (nKind & 0x02)
                    pOut->dValue = k == 1 ? pOut->nHigh : k == 2 ? pOut->nLow : pOut->nClose;
                else if (nKind & 0x01)
                    pOut->dValue = pOut->nClose;
                else
                    continue;
                m_bSnapped = 1;
                bDone = TRUE;
            }
        }
        // A key that neither moved nor snapped the point fails here, which is how OnKeyMessage
        // comes to report it as not handled.
        if (!bDone)
            return fail();
        MSG msg;
        // Throws away mouse moves already queued for the host. They carry positions from before
        // the key press and would pull the point back.
        while (::PeekMessage(&msg, pHost->GetSafeHwnd(), WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE)) {
        }
    }
    POINT px = {pPt->x, pPt->y};
    if (!pHost->ToolPointToPixel(m_nSubChart, pOut, &px)) {
        CToolPoint again;
        // A left or right step in sub-chart 0 is also accepted when the point has no pixel of its
        // own, provided that the pixel left in px maps back to a point.
        const BOOL bSideways = bKeyMsg && (nChar == VK_LEFT || nChar == VK_RIGHT) && m_nSubChart == 0
            && pHost->PixelToToolPoint(m_nSubChart, &px, &again);
        if (!bSideways) {
            if (pOutside != NULL)
                *pOutside = 1;
            if (!bCapturing)
                return fail();
        }
    }
    *pPt = px;
    if (m_bSnapped)
        m_ptSnapped = *pPt;
    if (!m_bUsePrevCache) {
        // After a key, only the current cache takes the new position, so the previous one still
        // describes where the last mouse guides were drawn. A mouse move sets both, under the
        // pixel that came in rather than the adjusted one, because the next lookup compares raw
        // pointer positions.
        if (bKeyMsg) {
            m_ptTrack = *pPt;
            m_tpTrack = *pOut;
        } else {
            m_ptTrack = m_ptTrackPrev = ptIn;
            m_tpTrack = m_tpTrackPrev = *pOut;
        }
    }
    return TRUE;
}

// Moves the tracked position to client point (x, y), replacing the guides and the status text, and
// copies the mapped point into pAnchor if there is one. With bFromAnchor the old position comes
// from the anchor instead of the last pointer position. bFinal draws no new guides, and bEnd hides
// them once the point has mapped. Returns whether the new point mapped.
BOOL CBaseTool::TrackPoint(int x, int y, CPoint* pOut, CToolAnchor* pAnchor, BOOL bFromAnchor, BOOL bFinal, BOOL bEnd)
{
    CToolPaneBase* pHost = AsHost(GetActiveWnd());
    if (pHost == NULL || pOut == NULL)
        return FALSE;
    CPoint ptOld = m_ptLastScreen;
    if (ptOld.x != NO_PIXEL)
        pHost->ScreenToClient(&ptOld);
    CPoint ptScreen(x, y);
    if (x != NO_PIXEL)
        pHost->ClientToScreen(&ptScreen);
    // Kept in screen coordinates and stored before the suspension test, so that DrawTracking can
    // pick up the latest position when tracking resumes.
    m_ptLastScreen = ptScreen;
    *pOut = CPoint(x, y);
    CRect rcChart;
    if (m_bSuspended || !pHost->GetChartRect(&rcChart, -1))
        return FALSE;

    BOOL bOldMapped = FALSE;
    int nOldInRange = 1;
    CToolPoint tpOld;
    if (bFromAnchor && pAnchor != NULL) {
        // Erasing starts from where the anchor maps now, which can differ from the last pointer
        // position.
        bOldMapped = MapRecordPoint(pHost, &m_rec, pAnchor, &ptOld, &nOldInRange, TRUE);
    } else if (ptOld.x != NO_PIXEL) {
        // The old point is looked up in the previous cache, and before the new one, so that
        // m_nSubChart and m_nFreq end up describing the new point when there is one.
        m_bUsePrevCache = 1;
        bOldMapped = MapPoint(pHost, &ptOld, &tpOld, NULL, 0, 0, 0, FALSE);
        m_bUsePrevCache = 0;
    }
    int nOutside = 0;
    if (bFinal)
        ResetPoints();
    CToolPoint tp;
    const BOOL bNewMapped = x != NO_PIXEL && MapPoint(pHost, pOut, &tp, bFinal ? &nOutside : NULL, 0, 0, 0, FALSE);
    auto intoAnchor = [&]() {
        // Only a point that mapped is worth keeping.
        if (pAnchor == NULL || !bNewMapped)
            return;
        pAnchor->nDate = tp.nDate;
        pAnchor->nTime = tp.nTime;
        pAnchor->dValue = tp.dValue;
        pHost->SetAnchorBarIndex(0, &tp, pAnchor, 0, TRUE);
    };
    if (bFinal) {
        if (nOutside)
            ResetPoints();
    } else {
        if (!bOldMapped && !bNewMapped) {
            intoAnchor();
            return FALSE;
        }
        // Both pixels have been through the mapping, so pointer moves that end on the same chart
        // pixel leave the guides untouched. Redrawing them would only make them flicker. The
        // anchor is still brought up to date.
        if (!(bEnd && bNewMapped) && *pOut == ptOld) {
            if (bNewMapped)
                ShowStatusValue(pHost, tp);
            intoAnchor();
            return bNewMapped;
        }
    }
    CClientDC dc(pHost);
    // The old guides go first. They are inverted, so this second drawing removes them, and
    // skipping it would leave a trail across the chart.
    if (bOldMapped && nOldInRange && !m_bGuidesHidden && ShowsGuides(pHost)) {
        CToolAnchor old = pAnchor != NULL && bFromAnchor ? *pAnchor : CToolAnchor{tp.nDate, tp.nTime, tp.dValue, 0};
        DrawGuides(&dc, rcChart, ptOld.x, ptOld.y, pHost, &m_rec, &old, TRUE);
    }
    if (bEnd && bNewMapped)
        m_bGuidesHidden = 1;
    // Comes after the bEnd step, so a call with both flags leaves the guides enabled for the next
    // placement.
    if (bFinal)
        m_bGuidesHidden = 0;
    if (!nOutside && bNewMapped && !m_bGuidesHidden) {
        if (!bFinal && ShowsGuides(pHost)) {
            CToolAnchor now{tp.nDate, tp.nTime, tp.dValue, 0};
            DrawGuides(&dc, rcChart, pOut->x, pOut->y, pHost, &m_rec, &now, FALSE);
        }
        ShowStatusValue(pHost, tp);
    } else {
        if (nOutside && bNewMapped && !m_bGuidesHidden)
            m_ptLastScreen = CPoint(NO_PIXEL, NO_PIXEL);
        ShowIdleStatus(pHost);
    }
    intoAnchor();
    return bNewMapped;
}

BOOL CBaseTool::ShowsGuides(CWnd* pWnd)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    return pHost != NULL && m_bShowGuides && pHost->IsToolCapturing();
}

// True only for the inspector tool, on a host that accepts the cross line, and while the active
// page layout has it switched on.
BOOL CBaseTool::IsCrossLineMode(CWnd* pWnd)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (GetToolID() != kInspectorTool || pHost == NULL || !pHost->AcceptsCrossLine())
        return FALSE;
    CPageViewWnd* pView = CPaneWnd::GetPageViewOf(pHost->GetOwnerPane());
    CPageLayout* pLayout = pView != NULL ? pView->GetActivePageLayout() : NULL;
    return pLayout != NULL && pLayout->GetShowCrossLine();
}

void CBaseTool::DrawGuides(CDC* pDC, CRect rcChart, int x, int y, CWnd* pHost, CToolRecord* pRec,
    CToolAnchor* pAnchor, BOOL bErase)
{
    // A point outside the chart draws nothing, both when showing and when erasing, so the two
    // calls stay paired.
    if (pDC == NULL || !rcChart.PtInRect(CPoint(x, y)))
        return;
    {
        CSavedDC saved(pDC);
        CPen pen(PS_SOLID, 1, GetColor(pHost, kColorGuides));
        pDC->SelectObject(&pen);
        // XOR makes the same call draw and erase the lines; bErase affects only the value label.
        pDC->SetROP2(R2_XORPEN);
        pDC->MoveTo(x, rcChart.top);
        pDC->LineTo(x, rcChart.bottom);
        pDC->MoveTo(rcChart.left, y);
        pDC->LineTo(rcChart.right, y);
    }
    if (pHost != NULL && pRec != NULL && pAnchor != NULL)
        ShowValueLabel(pHost, pRec, pAnchor, bErase);
}

BOOL CBaseTool::DrawGuidesAt(CWnd* pWnd, CDC* pDC, CPoint* pPt)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    CRect rcChart;
    if (pHost == NULL || pDC == NULL || pPt == NULL || !pHost->GetChartRect(&rcChart, -1))
        return FALSE;
    // Without a record and an anchor only the two lines are drawn, and the value label stays as it
    // is.
    DrawGuides(pDC, rcChart, pPt->x, pPt->y, pHost, NULL, NULL, FALSE);
    return TRUE;
}

void CBaseTool::ShowValueLabel(CWnd* pWnd, CToolRecord* pRec, CToolAnchor* pAnchor, BOOL bErase)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL || pRec == NULL || pAnchor == NULL)
        return;
    const int nSubChart = pHost->FindSubChart(pRec->strSubChart, FALSE);
    CToolPoint tp;
    BOOL bShown = FALSE;
    pHost->FindToolPoint(nSubChart, pAnchor->nDate, pAnchor->nTime, pAnchor->dValue, &tp, &bShown);
    // Puts back the anchor's exact value, whatever FindToolPoint left in the point.
    tp.dValue = pAnchor->dValue;
    pHost->ShowValueMark(pAnchor->dValue, nSubChart, tp, GetColor(pHost, kColorValueMark), !bErase);
}

BOOL CBaseTool::ShowStatusValue(CWnd* pWnd, CToolPoint tp)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL)
        return FALSE;
    CString strText;
    pHost->FormatTimeLabel(m_nSubChart, &tp, &strText);
    auto* pFrame = dynamic_cast<CFrameWnd*>(GetMainFrame());
    if (pFrame == NULL || !::IsWindow(pFrame->GetSafeHwnd()))
        return FALSE;
    pFrame->SetMessageText(strText);
    // Repaints the bar at once, because WM_PAINT has low priority and the text would lag behind
    // during a fast drag.
    if (CWnd* pBar = pFrame->GetMessageBar())
        pBar->UpdateWindow();
    return TRUE;
}

void CBaseTool::ShowIdleStatus(CWnd*)
{
    CWnd* pFrame = GetMainFrame();
    if (pFrame != NULL && ::IsWindow(pFrame->GetSafeHwnd()))
        pFrame->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
}

// Finds the pixel of a stored anchor by its sub-chart name, date, time and value, so a record
// keeps its place when the chart scrolls or scales. Returns FALSE when the sub-chart or the point
// isn't found. A TRUE result can still be out of range, so drawing code has to check pInRange as
// well.
BOOL CBaseTool::MapRecordPoint(CWnd* pWnd, CToolRecord* pRec, CToolAnchor* pAnchor, CPoint* pOut, int* pInRange,
    BOOL bTracking)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL || pRec == NULL || pAnchor == NULL || pOut == NULL)
        return FALSE;
    const int nSubChart = pHost->FindSubChart(pRec->strSubChart, TRUE);
    if (nSubChart < 0)
        return FALSE;
    CToolPoint tp;
    BOOL bShown = FALSE;
    if (!pHost->FindToolPoint(nSubChart, pAnchor->nDate, pAnchor->nTime, pAnchor->dValue, &tp, &bShown))
        return FALSE;
    int nInRange = 0;
    if (!pHost->ToolPointToPixelEx(nSubChart, pOut, &tp, bTracking, &nInRange))
        return FALSE;
    if (pInRange != NULL)
        *pInRange = nInRange;
    // Anchors out of range get a substitute position from the host; the inspector tool keeps the
    // plain result with the range flag at 0.
    if (!nInRange && pRec->nToolID != kInspectorTool)
        return pHost->MapOffscreenPoint(nSubChart, pRec, pAnchor, pOut, pInRange, TRUE);
    return TRUE;
}

// Kind 1 is the high, 2 the low and 3 the close, on Q, A and W in either case. With bNeedCtrl the
// letters count only while Ctrl is held; the other codes don't need it.
BOOL CBaseTool::IsSnapKey(int nKind, UINT nMsg, UINT nChar, BOOL bNeedCtrl)
{
    // VK_RIGHT has the value 0x27, which kind 2 accepts below, so a press of the right cursor key
    // must be turned away first.
    if (nMsg == WM_KEYDOWN && IsCursorKey(nChar))
        return FALSE;
    const BOOL bLetters = !bNeedCtrl || IsKeyDown(VK_CONTROL);
    switch (nKind) {
    case 1:
        return nChar == 0x21 || nChar == 0x5D || (bLetters && (nChar == 'Q' || nChar == 'q'));
    case 2:
        return nChar == 0x22 || nChar == 0x27 || (bLetters && (nChar == 'A' || nChar == 'a'));
    case 3:
        return nChar == 0x5B || (bLetters && (nChar == 'W' || nChar == 'w'));
    default:
        return FALSE;
    }
}

// Tells whether a key changes only the value, not the bar. KeyTwoPoints then moves both ends
// together while they still coincide, so that the start can be adjusted; left and right stretch
// the line instead.
BOOL CBaseTool::MovesBothAnchors(CWnd*, UINT nMsg, UINT nChar)
{
    if (nMsg == WM_KEYDOWN && (nChar == VK_UP || nChar == VK_DOWN))
        return TRUE;
    if (m_nSubChart != 0)
        return FALSE;
    for (int k = 1; k <= 3; ++k)
        if (IsSnapKey(k, nMsg, nChar, FALSE))
            return TRUE;
    return FALSE;
}

void CBaseTool::StampRecord(CToolPaneBase* pHost, int nFrequency, BYTE bWholeChart)
{
    m_rec.nToolID = GetToolID();
    m_rec.strSubChart.Empty();
    pHost->GetSubChartName(m_nSubChart, &m_rec.strSubChart);
    m_rec.nFrequency = nFrequency;
    m_rec.bWholeChart = bWholeChart;
}

int CBaseTool::AreaFrequency(CToolPaneBase* pHost)
{
    CToolArea area;
    // Falls back to the frequency remembered from the last mapped point when the sub-chart has no
    // scale.
    return pHost->GetSubChartScale(m_nSubChart, &area) ? area.m_nFrequency : m_nFreq;
}

// Completes the record, draws it for good over the erased preview, and adds it to the pane if the
// drawer finds it storable. The caller must have removed the inverted preview first.
void CBaseTool::StoreRecord(CToolPaneBase* pHost, CBaseTool* pDrawer, CPoint p1, CPoint p2, BYTE bWholeChart)
{
    CToolArea area;
    pHost->GetSubChartScale(m_nSubChart, &area);
    m_rec.nFrequency = AreaFrequency(pHost);
    m_rec.bWholeChart = bWholeChart;
    pHost->NormalizeSubChartName(&m_rec.strSubChart);
    {
        CClientDC dc(pHost);
        pDrawer->DrawShape(pHost, &m_rec, &dc, p1.x, p1.y, p2.x, p2.y, &area.m_rcArea, FALSE);
    }
    if (pDrawer->IsStorable(&m_rec))
        AddRecordToPane(pHost, &m_rec);
}

// Handles a press, drag and release for a tool with one anchor. The press returns TOOL_CAPTURE,
// and the later steps run only while the host reports that it is capturing. pP holds the pixel of
// the preview on screen, so it may change only between erasing and redrawing.
int CBaseTool::PlaceOnePoint(CWnd* pWnd, UINT nMsg, UINT, int x, int y, CPoint* pP, CBaseTool* pDrawer,
    BYTE bWholeChart)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL || pP == NULL || pDrawer == NULL)
        return TOOL_NOTHANDLED;
    CToolAnchor& anchor = m_rec.anchors[0];
    CRect rcChart;
    pHost->GetChartRect(&rcChart, -1);
    CPoint pt;
    switch (nMsg) {
    case WM_LBUTTONDOWN: {
        // Without a mapped point there is no anchor, so the press is passed on and no placement
        // starts.
        if (pHost->IsToolCapturing() || !TrackPoint(x, y, &pt, &anchor, FALSE, FALSE, FALSE))
            return TOOL_NOTHANDLED;
        *pP = pt;
        {
            CClientDC dc(pHost);
            pDrawer->DrawShape(pHost, &m_rec, &dc, pP->x, pP->y, 0, 0, &rcChart, TRUE);
        }
        StampRecord(pHost, m_nFreq, bWholeChart);
        pHost->InvalidateTools(m_nSubChart, m_rec.strSubChart);
        return TOOL_CAPTURE;
    }
    case WM_MOUSEMOVE:
        if (!pHost->IsToolCapturing()) {
            TrackPoint(x, y, &pt, NULL, FALSE, FALSE, FALSE);
            return TOOL_NOTHANDLED;
        }
        TrackPoint(x, y, &pt, &anchor, TRUE, FALSE, FALSE);
        {
            CClientDC dc(pHost);
            // Inverts the shape at the old pixel to erase it, then draws it at the new one.
            pDrawer->DrawShape(pHost, &m_rec, &dc, pP->x, pP->y, 0, 0, &rcChart, TRUE);
            *pP = pt;
            pDrawer->DrawShape(pHost, &m_rec, &dc, pP->x, pP->y, 0, 0, &rcChart, TRUE);
        }
        return TOOL_HANDLED;
    case WM_LBUTTONUP: {
        if (!pHost->IsToolCapturing())
            return TOOL_NOTHANDLED;
        TrackPoint(x, y, &pt, &anchor, TRUE, TRUE, FALSE);
        {
            CClientDC dc(pHost);
            if (GetToolID() == kHorzTool && ShowsGuides(pHost))
                DrawGuides(&dc, rcChart, pt.x, pt.y, pHost, &m_rec, &anchor, TRUE);
            pDrawer->DrawShape(pHost, &m_rec, &dc, pP->x, pP->y, 0, 0, &rcChart, TRUE);
        }
        // Frequency, flag and normalised name have to be set before the duplicate check, which is
        // given this record.
        m_rec.nFrequency = AreaFrequency(pHost);
        m_rec.bWholeChart = bWholeChart;
        pHost->NormalizeSubChartName(&m_rec.strSubChart);
        if (!pDrawer->IsDuplicate(pHost, &m_rec)) {
            *pP = pt;
            StoreRecord(pHost, pDrawer, *pP, CPoint(0, 0), bWholeChart);
        }
        pHost->InvalidateTools(m_nSubChart, m_rec.strSubChart);
        return TOOL_RELEASE;
    }
    default:
        return TOOL_NOTHANDLED;
    }
}

// Space or Enter places the record at the pointer in one step, without capture. The WM_CHAR after
// the key press is swallowed too, so one press doesn't place twice; other keys go to the base
// handling.
int CBaseTool::KeyOnePoint(CWnd* pWnd, UINT nMsg, UINT nChar, UINT nRepCnt, UINT nFlags, CPoint* pP,
    CBaseTool* pDrawer, BYTE bWholeChart)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    const BOOL bPlaceKey = (nChar == VK_SPACE || nChar == VK_RETURN) && (nMsg == WM_KEYDOWN || nMsg == WM_CHAR);
    if (!bPlaceKey)
        return CBaseTool::OnKeyMessage(pWnd, nMsg, nChar, nRepCnt, nFlags);
    if (pHost != NULL && pP != NULL && pDrawer != NULL && nMsg == WM_KEYDOWN && !pHost->IsToolCapturing()) {
        const CPoint ptCursor = CursorIn(pHost);
        CPoint pt;
        if (TrackPoint(ptCursor.x, ptCursor.y, &pt, &m_rec.anchors[0], FALSE, FALSE, FALSE)) {
            *pP = pt;
            StampRecord(pHost, AreaFrequency(pHost), bWholeChart);
            StoreRecord(pHost, pDrawer, *pP, CPoint(0, 0), bWholeChart);
            pHost->InvalidateTools(m_nSubChart, m_rec.strSubChart);
        }
    }
    return TOOL_HANDLED;
}

// The first press sets both anchors to one point, moves drag the second, and the next press or
// release ends the placement. Both click-click and press-drag-release therefore work, and a
// placement that ends where it began stores nothing.
int CBaseTool::PlaceTwoPoints(CWnd* pWnd, UINT nMsg, UINT, int x, int y, CPoint* pP1, CPoint* pP2,
    CBaseTool* pDrawer)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL || pDrawer == NULL || pP1 == NULL || pP2 == NULL)
        return TOOL_NOTHANDLED;
    const BOOL bCapturing = pHost->IsToolCapturing();
    CToolArea area;
    pHost->GetSubChartScale(m_nSubChart, &area);
    auto band = [&](CDC* pDC) { pDrawer->DrawShape(pHost, &m_rec, pDC, pP1->x, pP1->y, pP2->x, pP2->y, &area.m_rcArea, TRUE); };
    auto hideMark = [&]() {
        pHost->ShowValueMark(-1.0, -1, CToolPoint(), GetColor(pHost, kColorValueMark), FALSE);
    };
    CPoint pt;
    if (nMsg == WM_LBUTTONDOWN && !bCapturing) {
        if (!TrackPoint(x, y, &pt, &m_rec.anchors[0], FALSE, FALSE, FALSE))
            return TOOL_NOTHANDLED;
        m_rec.anchors[1] = m_rec.anchors[0];
        *pP1 = *pP2 = pt;
        // The area was read before TrackPoint chose the sub-chart, so it is read again to clip the
        // band to the right one.
        pHost->GetSubChartScale(m_nSubChart, &area);
        {
            CClientDC dc(pHost);
            band(&dc);
            DrawGuidesAt(pHost, &dc, pP2);
        }
        StampRecord(pHost, m_nFreq, 0);
        return TOOL_CAPTURE;
    }
    if (nMsg == WM_MOUSEMOVE && bCapturing) {
        if (!AreAnchorsVisible(pHost, TRUE)) {
            *pP1 = *pP2 = CPoint(NO_PIXEL, NO_PIXEL);
            m_rec.anchors[0].nDate = m_rec.anchors[1].nDate = -1;
            hideMark();
            return TOOL_HANDLED;
        }
        // A snap holds only while the pointer rests on the snapped pixel; any real movement
        // returns to free values.
        if (m_bSnapped && CPoint(x, y) != m_ptSnapped)
            ResetSnap();
        // Not final: the crosshair and the value mark follow the drag.
        TrackPoint(x, y, &pt, &m_rec.anchors[1], TRUE, FALSE, FALSE);
        CClientDC dc(pHost);
        band(&dc);
        *pP2 = pt;
        band(&dc);
        return TOOL_HANDLED;
    }
    if ((nMsg == WM_LBUTTONDOWN || nMsg == WM_LBUTTONUP) && bCapturing) {
        if (!AreAnchorsVisible(pHost, TRUE)) {
            hideMark();
            return TOOL_RELEASE;
        }
        // The final tracking call takes its value from the pointer. When the end is snapped, the
        // earlier anchor is put back so that the exact snapped price is stored.
        const CToolAnchor before = m_rec.anchors[1];
        TrackPoint(x, y, &pt, &m_rec.anchors[1], TRUE, TRUE, TRUE);
        if (m_bSnapped)
            m_rec.anchors[1] = before;
        {
            CClientDC dc(pHost);
            band(&dc);
        }
        *pP2 = pt;
        if (*pP2 == *pP1)
            return TOOL_RELEASE;
        StoreRecord(pHost, pDrawer, *pP1, *pP2, 0);
        pHost->InvalidateTools(m_nSubChart, m_rec.strSubChart);
        if (m_bSnapped)
            ResetSnap();
        return TOOL_RELEASE;
    }
    if (nMsg == WM_MOUSEMOVE)
        TrackPoint(x, y, &pt, NULL, FALSE, FALSE, FALSE);
    return TOOL_NOTHANDLED;
}

// The base handler runs first, because it moves the point and fills m_tpTrack, which the cursor
// and snap keys use below. Space or Enter first starts the placement and then, while capturing,
// completes it.
int CBaseTool::KeyTwoPoints(CWnd* pWnd, UINT nMsg, UINT nChar, UINT nRepCnt, UINT nFlags, CPoint* pP1,
    CPoint* pP2, CBaseTool* pDrawer)
{
    const int nResult = CBaseTool::OnKeyMessage(pWnd, nMsg, nChar, nRepCnt, nFlags);
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL || pDrawer == NULL || pP1 == NULL || pP2 == NULL)
        return nResult;
    const BOOL bCapturing = pHost->IsToolCapturing();
    CToolArea area;
    pHost->GetSubChartScale(m_nSubChart, &area);
    auto band = [&](CDC* pDC) { pDrawer->DrawShape(pHost, &m_rec, pDC, pP1->x, pP1->y, pP2->x, pP2->y, &area.m_rcArea, TRUE); };
    if (nMsg == WM_KEYDOWN && (nChar == VK_SPACE || nChar == VK_RETURN)) {
        const CPoint ptCursor = CursorIn(pHost);
        CPoint pt;
        if (!bCapturing) {
            if (!TrackPoint(ptCursor.x, ptCursor.y, &pt, &m_rec.anchors[0], FALSE, FALSE, FALSE))
                return nResult;
            m_rec.anchors[1] = m_rec.anchors[0];
            *pP1 = *pP2 = pt;
            pHost->GetSubChartScale(m_nSubChart, &area);
            CClientDC dc(pHost);
            band(&dc);
            DrawGuidesAt(pHost, &dc, pP2);
            StampRecord(pHost, m_nFreq, 0);
            return TOOL_CAPTURE;
        }
        TrackPoint(ptCursor.x, ptCursor.y, &pt, &m_rec.anchors[1], TRUE, TRUE, FALSE);
        {
            CClientDC dc(pHost);
            band(&dc);
        }
        *pP2 = pt;
        if (*pP2 == *pP1)
            return TOOL_RELEASE;
        StoreRecord(pHost, pDrawer, *pP1, *pP2, 0);
        pHost->InvalidateTools(m_nSubChart, m_rec.strSubChart);
        return TOOL_RELEASE;
    }
    if ((nMsg == WM_KEYDOWN || nMsg == WM_CHAR) && nResult == TOOL_HANDLED && bCapturing) {
        // Starts from the current end pixel as a fallback, then asks for the pixel of the point
        // the key has just reached.
        POINT px = {pP2->x, pP2->y};
        pHost->ToolPointToPixel(m_nSubChart, &m_tpTrack, &px);
        // Keeps the second anchor's bar index, since the tracked point supplies only date, time
        // and value.
        const CToolAnchor moved{m_tpTrack.nDate, m_tpTrack.nTime, m_tpTrack.dValue, m_rec.anchors[1].nBarIndex};
        CClientDC dc(pHost);
        // Guides and band are both inverted, so each branch erases them at the old pixels, changes
        // the anchors, and draws them again in that order.
        if (*pP1 == *pP2 && MovesBothAnchors(pHost, nMsg, nChar)) {
            DrawGuidesAt(pHost, &dc, pP1);
            band(&dc);
            m_rec.anchors[0] = moved;
            m_rec.anchors[1] = m_rec.anchors[0];
            *pP1 = *pP2 = CPoint(px.x, px.y);
            band(&dc);
            DrawGuidesAt(pHost, &dc, pP1);
        } else {
            DrawGuidesAt(pHost, &dc, pP2);
            band(&dc);
            m_rec.anchors[1] = moved;
            *pP2 = CPoint(px.x, px.y);
            band(&dc);
            DrawGuidesAt(pHost, &dc, pP2);
        }
        StampRecord(pHost, m_nFreq, 0);
    }
    return nResult;
}

BOOL CBaseTool::AddRecordToPane(CWnd* pWnd, CToolRecord* pRec)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    CPaneItem* pItem = pHost != NULL ? pHost->GetPaneItem() : NULL;
    if (pItem == NULL || pRec == NULL)
        return FALSE;
    // Colours go into a copy, so the tool's working record keeps its own style for the next
    // placement.
    CToolRecord rec = *pRec;
    if (rec.nToolID >= 1 && rec.nToolID <= 12) {
        // Line tools take consecutive colour IDs: tool 1 uses 261, tool 3 uses 263 and tool 12
        // uses 272. Tools not listed here keep the style they came with.
        rec.style.crLine = static_cast<int>(GetColor(pHost, 260 + rec.nToolID));
    } else if (rec.nToolID == 17) {
        rec.style.crFill = static_cast<int>(GetColor(pHost, 284));
        rec.style.crLine = static_cast<int>(GetColor(pHost, 280));
    } else if (rec.nToolID == 18) {
        rec.style.crFill = static_cast<int>(GetColor(pHost, 283));
        rec.style.crLine = static_cast<int>(GetColor(pHost, 281));
    }
    pItem->AddTool(rec);
    pHost->MarkToolsChanged();
    return TRUE;
}

// Draws one record straight to the window, clipped to its area but widened to the chart's right
// edge, or to the client's with bFullWidth. Nothing is erased first, so it suits repainting a
// record in place.
BOOL CBaseTool::RedrawRecord(CWnd* pWnd, CToolRecord* pRec, CRect* pArea, BOOL bFullWidth)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    CRect rcChart;
    if (pHost == NULL || pArea == NULL || !pHost->GetChartRect(&rcChart, -1))
        return FALSE;
    CRect rcClip = *pArea;
    if (bFullWidth) {
        CRect rcClient;
        pHost->GetClientRect(&rcClient);
        rcClip.right = rcClient.right;
    } else {
        rcClip.right = rcChart.right;
    }
    CClientDC dc(pHost);
    CRgn rgn;
    rgn.CreateRectRgnIndirect(&rcClip);
    dc.SelectClipRgn(&rgn);
    DrawRecord(pHost, &dc, pRec, &rgn);
    dc.SelectClipRgn(NULL);
    return TRUE;
}

// With bXor the pixels are inverted whatever the pen, and a second call with the same points
// removes the line. Otherwise the pen already selected by the caller is used.
void CBaseTool::DrawToolLine(CDC* pDC, int x1, int y1, int x2, int y2, BOOL bXor, CRgn* pClip)
{
    if (pDC == NULL)
        return;
    CSavedDC saved(pDC);
    if (pClip != NULL)
        pDC->SelectClipRgn(pClip);
    if (bXor)
        pDC->SetROP2(R2_NOT);
    else
        pDC->SetBkMode(TRANSPARENT);
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}

// Extends the line through (*px2, *py2) with slope dy/dx to the edges of the rectangle; the
// incoming *px1 and *py1 aren't read. Through (50, 50) with dx = 2, dy = 1 in a 0 to 100 square,
// yL is 25 and yR is 75, so the ends are (0, 25) and (100, 75).
void CBaseTool::ClipLineToRect(int* px1, int* py1, int* px2, int* py2, int dx, int dy, int left, int top, int right,
    int bottom)
{
    const int x = *px2;
    const int y = *py2;
    // Horizontal and vertical lines are settled first, since the divisions below need dx and dy to
    // be non-zero.
    if (dy == 0) {
        *px1 = left;
        *px2 = right;
        *py1 = *py2 = y;
        return;
    }
    if (dx == 0) {
        *py1 = top;
        *py2 = bottom;
        *px1 = *px2 = x;
        return;
    }
    const int yL = y + MulDiv(left - x, dy, dx);
    const int yR = y + MulDiv(right - x, dy, dx);
    const int xT = x + MulDiv(top - y, dx, dy);
    const int xB = x + MulDiv(bottom - y, dx, dy);
    // With y growing downwards, equal signs mean the line falls to the right, so its left end
    // meets the top edge and its right end the bottom.
    const BOOL bSameSign = (dx > 0) == (dy > 0);
    int x1 = bSameSign ? xT : xB;
    int x2 = bSameSign ? xB : xT;
    int y1 = yL < top ? top : yL > bottom ? bottom : yL;
    int y2 = yR < top ? top : yR > bottom ? bottom : yR;
    // An end strictly between top and bottom crosses the side edge, not the top or bottom, so its
    // x is replaced.
    if (y1 > top && y1 < bottom)
        x1 = left;
    if (y2 > top && y2 < bottom)
        x2 = right;
    *px1 = x1;
    *py1 = y1;
    *px2 = x2;
    *py2 = y2;
}

BOOL CBaseTool::FindRecordArea(CToolPaneBase* pHost, const CToolRecord* pRec, BOOL bFindFlag, CToolArea* pArea)
{
    const int nSubChart = pHost->FindSubChart(pRec->strSubChart, bFindFlag);
    return nSubChart >= 0 && pHost->GetSubChartScale(nSubChart, pArea);
}

BOOL CBaseTool::MakeLineBand(CDC*, int x1, int y1, int x2, int y2, CRgn* pRgn)
{
    // The region must be empty, because a CRgn that already owns a handle can't take a new one.
    if (pRgn == NULL || pRgn->GetSafeHandle() != NULL)
        return FALSE;
    POINT band[4];
    // Widens the line by one pixel across its main direction: from (10, 10) to (20, 12) the
    // corners are (9, 9), (9, 11), (21, 13) and (21, 11).
    if (std::abs(y2 - y1) < std::abs(x2 - x1)) {
        band[0] = {x1 - 1, y1 - 1};
        band[1] = {x1 - 1, y1 + 1};
        band[2] = {x2 + 1, y2 + 1};
        band[3] = {x2 + 1, y2 - 1};
    } else {
        band[0] = {x1 - 1, y1 + 1};
        band[1] = {x1 + 1, y1 + 1};
        band[2] = {x2 + 1, y2 - 1};
        band[3] = {x2 - 1, y2 - 1};
    }
    return pRgn->CreatePolygonRgn(band, 4, ALTERNATE);
}

BOOL CBaseTool::DrawRay(CDC* pDC, int dx, int dy, int x, int y, CRect rc)
{
    if (pDC == NULL || rc.IsRectEmpty())
        return FALSE;
    // Steps back by one slope vector, which gives another point of the same line, so the clipped
    // result is the full line across the rectangle.
    int x1 = x - dx;
    int y1 = y - dy;
    int x2 = x - dx;
    int y2 = y - dy;
    ClipLineToRect(&x1, &y1, &x2, &y2, dx, dy, rc.left, rc.top, rc.right, rc.bottom);
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
    return TRUE;
}

// Tests whether (px, py) lies within about two pixels of the endless line through (x0, y0) with
// direction (dx, dy). Tools with real end points have to check the extent themselves.
BOOL CBaseTool::IsNearLine(int dx, int dy, int x0, int y0, int px, int py)
{
    const int ex = px - x0;
    const int ey = py - y0;
    if (std::abs(ex) <= 2 && std::abs(ey) <= 2)
        return TRUE;
    if (dx == 0)
        return std::abs(ex) <= 2;
    if (dy == 0)
        return std::abs(ey) <= 2;
    long long s1 = 0;
    long long s2 = 0;
    if (std::abs(dx) <= std::abs(dy)) {
        // (2, k) is at right angles to the line, and the two products compare the point with
        // parallels through (2, k) and (-2, -k). For dx = dy = 10, k is -2: the offset (3, 0)
        // gives 10 and 70, a hit, while (5, 0) gives -10 and 90, a miss.
        const int k = MulDiv(2, -MulDiv(dx, dx, dy), dx);
        s1 = static_cast<long long>(ey - k) * dx - static_cast<long long>(ex - 2) * dy;
        s2 = static_cast<long long>(ex + 2) * dy - static_cast<long long>(ey + k) * dx;
    } else {
        const int k = MulDiv(2, -MulDiv(dy, dy, dx), dy);
        s1 = static_cast<long long>(ey - 2) * dx - static_cast<long long>(ex - k) * dy;
        s2 = static_cast<long long>(ex + k) * dy - static_cast<long long>(ey + 2) * dx;
    }
    // The second product is taken with the opposite sign, so equal signs mean the point lies
    // between the parallels; zero means it is exactly on one, which counts as near.
    return s1 == 0 || s2 == 0 || (s1 > 0) == (s2 > 0);
}
