/*
 * Keeps a cross line on an inspected chart point and sends the rows for that point to the
 * inspector pane. In m_recInspect the first anchor is the point being inspected and the second the
 * point where the line was last drawn; a date of -1 means none. Input handlers save the old
 * record, track into m_rec and call Inspect, which moves the line, and then UpdateInspector, which
 * fills the pane. The line is drawn by exclusive or, so drawing it twice at one place removes it,
 * and the code must know exactly where it stands. Reposition and FinishOperation work as a pair:
 * the first remembers or removes the line, the second puts it back.
 */
#include "charts/tools/ExamineTool.h"

#include "charts/ToolPoint.h"
#include "charts/tools/SavedDC.h"
#include "charts/tools/ToolArea.h"
#include "charts/tools/ToolPaneBase.h"
#include "frame/MainFrame.h"
#include "tools/ExamineRow.h"
#include "tools/TextPane.h"

#include <algorithm>
#include <vector>

namespace {

// Marks a pixel position as "no line"; being negative, it also fails the test for positive
// coordinates in MoveCrossLine.
const int kNoPixel = -32767;
const int kColorFirstPass = 20;
const int kColorValueMark = 21;
const int kColorLine = 273;
const int kRowCapacity = 172;
const UINT kMouseLeave = 0x2A3;

void DrawLines(CDC* pDC, const CRect& rc, CPoint pt, COLORREF cr)
{
    CPen pen(PS_SOLID, 1, cr);
    CPen* pOld = pDC->SelectObject(&pen);
    pDC->MoveTo(pt.x, rc.top);
    pDC->LineTo(pt.x, rc.bottom);
    pDC->MoveTo(rc.left, pt.y);
    pDC->LineTo(rc.right, pt.y);
    // The old pen goes back before the local one is destroyed, as a selected pen can't be deleted.
    pDC->SelectObject(pOld);
}

void ClearAnchors(CToolRecord* pRec)
{
    // Only the date is cleared, since -1 there is enough for MapAnchor to reject the anchor; time
    // and value keep their old contents.
    pRec->anchors[0].nDate = -1;
    pRec->anchors[1].nDate = -1;
}

} // namespace

CInspectorTool::CInspectorTool(BYTE bHostSwitch)
    : m_ptParked(kNoPixel, kNoPixel), m_bHostSwitch(bHostSwitch), m_ptCrossLine(kNoPixel, kNoPixel)
{
    m_nSubChart = 0;
    m_bShowGuides = 0;
    // With no anchors set, the first MoveCrossLine finds no old line to take away.
    ClearAnchors(&m_recInspect);
    ClearAnchors(&m_recPrev);
}

BOOL CInspectorTool::Init()
{
    m_bShowGuides = 0;
    SetInspectWnd(NULL);
    m_nInspectSubChart = 0;
    return TRUE;
}

CWnd* CInspectorTool::GetInspectWnd() const
{
    // The window is kept as a handle and looked up at each call, so a destroyed one reads as NULL.
    // FromHandlePermanent returns only an object already attached to the handle and creates no
    // temporary one.
    return m_hInspectWnd != NULL && ::IsWindow(m_hInspectWnd) ? CWnd::FromHandlePermanent(m_hInspectWnd) : NULL;
}

BOOL CInspectorTool::IsToolWnd(CWnd* pWnd)
{
    // The test for NULL comes first, or a NULL pWnd would match when no window is inspected.
    return GetInspectWnd() != NULL && GetInspectWnd() == pWnd;
}

BYTE CInspectorTool::HostSwitch(CWnd* pWnd)
{
    // A tool built with the switch off answers 0 for any window. Otherwise the host decides, and
    // the answer goes to UpdateInspector as bShow.
    if (!m_bHostSwitch)
        return 0;
    CToolPaneBase* pHost = AsHost(pWnd);
    return pHost == NULL ? m_bHostSwitch : static_cast<BYTE>(pHost->ShowFloatingInspector() ? 1 : 0);
}

// Two answers: the result says that the anchor could be mapped, *pShown that it also lies in
// range. A point scrolled out of view can give TRUE with *pShown FALSE, so callers that draw have
// to test *pShown.
BOOL CInspectorTool::MapAnchor(CWnd* pHost, CToolRecord* pRec, CToolAnchor* pAnchor, CPoint* pOut, BOOL* pShown)
{
    *pShown = FALSE;
    int nInRange = 0;
    if (pAnchor->nDate == -1 || !MapRecordPoint(pHost, pRec, pAnchor, pOut, &nInRange, TRUE))
        return FALSE;
    *pShown = nInRange != 0;
    return TRUE;
}

// Draws and erases alike, since a second call at the same point undoes the first on screen. FALSE
// means that nothing was drawn, because the point is outside the chart or there is no host.
BOOL CInspectorTool::DrawCrossLine(CWnd* pWnd, CDC* pDC, CPoint pt)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    CRect rc;
    if (pHost == NULL || pDC == NULL || !pHost->GetChartRect(&rc, -1) || !rc.PtInRect(pt))
        return FALSE;
    CSavedDC saved(pDC);
    // On the chart's background the two inverted passes leave the line's colour.
    if (!pDC->IsPrinting()) {
        // On a white background, with a first pass of 0xFFFFFF, the pixels go to 0 and then to the
        // line's colour. The same two passes again bring back 0xFFFFFF.
        pDC->SetROP2(R2_XORPEN);
        DrawLines(pDC, rc, pt, GetColor(pHost, kColorFirstPass));
    } else {
        // Paper gets one plain pass, as a printed line is not taken away again.
        pDC->SetROP2(R2_COPYPEN);
    }
    DrawLines(pDC, rc, pt, GetColor(pHost, kColorLine));
    return TRUE;
}

void CInspectorTool::ShowMark(CToolPaneBase* pHost, BOOL bShow)
{
    CToolAnchor& drawn = m_recInspect.anchors[1];
    const int nSubChart = pHost->FindSubChart(m_recInspect.strSubChart, FALSE);
    CToolPoint tp;
    BOOL bFound = FALSE;
    const BOOL bMapped = drawn.nDate != -1 && nSubChart >= 0
        && pHost->FindToolPoint(nSubChart, drawn.nDate, drawn.nTime, drawn.dValue, &tp, &bFound);
    // The mark stands at the value of the drawn anchor, whatever FindToolPoint put into tp.
    tp.dValue = drawn.dValue;
    // This call also hides the mark, and then the sub-chart may be gone; the max turns its -1 into
    // index 0.
    pHost->ShowValueMark(drawn.dValue, std::max(nSubChart, 0), tp, GetColor(pHost, kColorValueMark),
        bShow && bMapped && bFound);
}

void CInspectorTool::DrawAtInspected(CToolPaneBase* pHost, CDC* pDC, BOOL bNewShown, CPoint ptNew)
{
    // Must come before ShowMark, which reads the second anchor.
    m_recInspect.anchors[1] = m_recInspect.anchors[0];
    if (bNewShown && DrawCrossLine(pHost, pDC, ptNew)) {
        m_ptCrossLine = ptNew;
        ShowMark(pHost, TRUE);
    } else {
        // Nothing is on the screen now, and the marker keeps a later call from "erasing" a line
        // that isn't there, which would draw one.
        m_ptCrossLine = CPoint(kNoPixel, kNoPixel);
        ShowMark(pHost, FALSE);
    }
}

// Takes the line from its old place to the first anchor of m_recInspect. The old place comes from
// the second anchor of pPrev or, with pLast, from a pixel, which is needed when the chart has
// changed and the old anchor would map elsewhere. If the new point can't be shown, the old line is
// only removed.
BOOL CInspectorTool::MoveCrossLine(CWnd* pWnd, CDC* pDC, CToolRecord* pPrev, const CPoint* pLast)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL || pDC == NULL || pPrev == NULL)
        return FALSE;
    if (pPrev->strSubChart.IsEmpty())
        pPrev->strSubChart = m_recInspect.strSubChart;
    CPoint ptOld;
    CPoint ptNew;
    BOOL bOldShown = FALSE;
    BOOL bNewShown = FALSE;
    MapAnchor(pHost, &m_recInspect, &m_recInspect.anchors[0], &ptNew, &bNewShown);
    BOOL bSame = FALSE;
    if (pLast != NULL) {
        // Only a line drawn at positive coordinates counts.
        ptOld = *pLast;
        // The "no line" position of -32767 fails here, so nothing is erased for it.
        bOldShown = ptOld.x > 0 && ptOld.y > 0;
        bSame = bOldShown && bNewShown && ptOld == ptNew;
    } else {
        MapAnchor(pHost, pPrev, &pPrev->anchors[1], &ptOld, &bOldShown);
        bSame = bOldShown && bNewShown && ptOld == ptNew && pPrev->anchors[1] == m_recInspect.anchors[0];
    }
    // The line is in place already, and removing and redrawing it would only flicker. The
    // bookkeeping is still brought up to date.
    if (bSame) {
        m_recInspect.anchors[1] = m_recInspect.anchors[0];
        m_ptCrossLine = ptNew;
        return TRUE;
    }
    // The old line is drawn over itself to remove it, before the state is changed to the new
    // place.
    if (bOldShown)
        DrawCrossLine(pHost, pDC, ptOld);
    DrawAtInspected(pHost, pDC, bNewShown, ptNew);
    return TRUE;
}

// FALSE means that there is nothing to inspect, and a button press then takes no capture. TRUE
// does not promise a visible pane: a hidden pane or a missing main frame also gives TRUE.
BOOL CInspectorTool::UpdateInspector(CWnd* pWnd, BOOL bMoveAway, BOOL bShow)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL)
        return FALSE;
    const BOOL bCrossLine = IsCrossLineMode(pHost);
    int nSubChart = pHost->FindSubChart(m_recInspect.strSubChart, TRUE);
    if (nSubChart < 0) {
        // Cross-line mode goes on without a known sub-chart and uses the first; otherwise the
        // update ends here.
        if (!bCrossLine)
            return FALSE;
        nSubChart = 0;
    }
    const CToolAnchor& inspected = m_recInspect.anchors[0];
    CToolPoint tp;
    BOOL bShown = FALSE;
    const BOOL bFound = inspected.nDate != -1
        && pHost->FindToolPoint(nSubChart, inspected.nDate, inspected.nTime, inspected.dValue, &tp, &bShown);
    if (!(bFound && bShown) && !bCrossLine)
        return FALSE;
    auto* pMain = dynamic_cast<CMainFrame*>(GetMainFrame());
    CTextPane* pPane = pMain != NULL ? pMain->GetInspectPane() : NULL;
    // The host shows the rows itself and the pane is hidden: it stays so,
    // and it lays itself out anew once it may show.
    CFrameWnd* pFrame = pPane != NULL ? pPane->GetFrame() : NULL;
    if (!bShow && pFrame != NULL && !pFrame->IsWindowVisible())
        return TRUE;
    std::vector<CInspectItem> rows(kRowCapacity);
    // The count passed on is held to the size of the buffer, so a host that reports 200 rows has
    // 172 shown.
    const int nRows = std::min(pHost->GetInspectorRows(nSubChart, &tp, rows.data()), kRowCapacity);
    if (nRows <= 0)
        return FALSE;
    if (pMain == NULL)
        return TRUE;
    if (pPane != NULL && pPane->GetSafeHwnd() != NULL)
        pPane->ShowInspection(pHost, tp, m_nFreq, nSubChart, nRows, rows.data(), bMoveAway, bShow);
    return TRUE;
}

void CInspectorTool::HideInspector()
{
    // Forgets where the line was drawn without removing it from the screen, so a caller that wants
    // it gone has to erase it first, as Activate does.
    m_recInspect.anchors[1].nDate = -1;
    m_recInspect.strSubChart.Empty();
    if (GetInspectWnd() != NULL)
        if (auto* pMain = dynamic_cast<CMainFrame*>(GetMainFrame()))
            pMain->HideInspectBar();
    // Comes last, because the test above needs the window still set.
    SetInspectWnd(NULL);
}

void CInspectorTool::Inspect(CToolPaneBase* pHost, CToolRecord* pPrev, int nSubChart)
{
    // The second anchor copied here is stale, but MoveCrossLine sets it to the first. The caller
    // must have copied m_recInspect into pPrev beforehand, as this line overwrites the only note
    // of the old line.
    m_recInspect = m_rec;
    {
        CClientDC dc(pHost);
        MoveCrossLine(pHost, &dc, pPrev);
    }
    const CToolAnchor& inspected = m_recInspect.anchors[0];
    pHost->SetInspectorPoint(nSubChart, m_recInspect.nFrequency, inspected.nDate, inspected.nTime, inspected.dValue);
}

int CInspectorTool::OnMouseMessage(CWnd* pWnd, UINT nMsg, UINT, int x, int y)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL)
        return TOOL_NOTHANDLED;
    // Taken before anything changes: its second anchor is where the old line has to be removed.
    CToolRecord prev = m_recInspect;
    CPoint pt;
    const BOOL bCapturing = pHost->IsToolCapturing();
    switch (nMsg) {
    case WM_MOUSEMOVE:
        if (bCapturing) {
            TrackPoint(x, y, &pt, &m_rec.anchors[0], TRUE, FALSE, FALSE);
            // The name in m_rec was stamped when the button went down, so the drag stays with the
            // sub-chart it began in.
            Inspect(pHost, &prev, pHost->FindSubChart(m_rec.strSubChart, TRUE));
            UpdateInspector(pHost, TRUE, HostSwitch(pHost));
            return TOOL_HANDLED;
        }
        // Without a button the line follows the mouse only with Shift held or in cross-line mode.
        // The move is reported as not handled even then.
        if (TrackPoint(x, y, &pt, &m_rec.anchors[0], FALSE, FALSE, FALSE)
            && (::GetAsyncKeyState(VK_SHIFT) < 0 || IsCrossLineMode(pHost))) {
            StampRecord(pHost, m_nFreq, 0);
            SetInspectWnd(pHost);
            Inspect(pHost, &prev, m_nSubChart);
            UpdateInspector(pHost, TRUE, HostSwitch(pHost));
        }
        return TOOL_NOTHANDLED;
    case WM_LBUTTONDOWN:
        if (!TrackPoint(x, y, &pt, &m_rec.anchors[0], FALSE, FALSE, FALSE))
            return TOOL_NOTHANDLED;
        StampRecord(pHost, m_nFreq, 0);
        m_nInspectSubChart = m_nSubChart;
        SetInspectWnd(pHost);
        Inspect(pHost, &prev, pHost->FindSubChart(m_rec.strSubChart, TRUE));
        // The drag begins only if there is something to show for the point.
        return UpdateInspector(pHost, TRUE, HostSwitch(pHost)) ? TOOL_CAPTURE : TOOL_NOTHANDLED;
    case WM_LBUTTONUP:
        if (!bCapturing)
            return TOOL_NOTHANDLED;
        TrackPoint(x, y, &pt, &m_rec.anchors[0], TRUE, TRUE, FALSE);
        Inspect(pHost, &prev, pHost->FindSubChart(m_rec.strSubChart, TRUE));
        UpdateInspector(pHost, TRUE, HostSwitch(pHost));
        return TOOL_RELEASE;
    case kMouseLeave: {
        if (!IsCrossLineMode(pHost))
            return TOOL_NOTHANDLED;
        // The line goes from the inspected point to where the cursor left.
        const CPoint ptCursor = CursorIn(pHost);
        CToolPoint tp;
        if (!pHost->PixelToToolPoint(m_nSubChart, &ptCursor, &tp))
            return TOOL_NOTHANDLED;
        const CToolAnchor left{tp.nDate, tp.nTime, tp.dValue, tp.nPos};
        // The roles are swapped here: the point where the cursor left is passed as the old place,
        // while m_recInspect still holds the inspected one. As drawing and erasing are the same
        // act, the line vanishes from the inspected point and appears at the other. Assigning prev
        // afterwards records that.
        prev.anchors[0] = prev.anchors[1] = left;
        {
            CClientDC dc(pHost);
            MoveCrossLine(pHost, &dc, &prev);
        }
        m_recInspect = prev;
        UpdateInspector(pHost, TRUE, HostSwitch(pHost));
        return TOOL_NOTHANDLED;
    }
    default:
        return TOOL_NOTHANDLED;
    }
}

int CInspectorTool::OnKeyMessage(CWnd* pWnd, UINT nMsg, UINT nChar, UINT nRepCnt, UINT)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL)
        return TOOL_NOTHANDLED;
    // Escape during a drag goes through the window's own cancel handling instead of ending the
    // drag here.
    if (nMsg == WM_KEYUP && nChar == VK_ESCAPE && pHost->IsToolCapturing()) {
        pHost->SendMessage(WM_CANCELMODE);
        return TOOL_HANDLED;
    }
    if (nMsg != WM_KEYDOWN && nMsg != WM_CHAR)
        return TOOL_NOTHANDLED;
    CToolRecord prev = m_recInspect;
    StampRecord(pHost, m_nFreq, 0);
    SetInspectWnd(pHost);
    CPoint pt;
    BOOL bShown = FALSE;
    // Keys move on from where the line was last drawn, so without a visible line they do nothing.
    if (!MapAnchor(pHost, &m_recInspect, &m_recInspect.anchors[1], &pt, &bShown) || !bShown)
        return TOOL_NOTHANDLED;
    CToolPoint tp;
    if (!MapPoint(pHost, &pt, &tp, NULL, nMsg, nChar, nRepCnt, FALSE))
        return TOOL_NOTHANDLED;
    // The cursor follows the line, so that later mouse input starts from the same point.
    CPoint ptScreen = pt;
    pHost->ClientToScreen(&ptScreen);
    ::SetCursorPos(ptScreen.x, ptScreen.y);
    CPoint ptTracked;
    TrackPoint(pt.x, pt.y, &ptTracked, &m_rec.anchors[0], FALSE, FALSE, FALSE);
    // Tracking derived the anchor from a whole pixel; the value MapPoint found for the key step
    // replaces the one from that pixel.
    m_rec.anchors[0].dValue = tp.dValue;
    Inspect(pHost, &prev, pHost->FindSubChart(m_rec.strSubChart, TRUE));
    UpdateInspector(pHost, TRUE, HostSwitch(pHost));
    return TOOL_HANDLED;
}

// A cancelled drag leaves the line where it is, still inspecting.
void CInspectorTool::OnCancelMode(CWnd* pWnd)
{
    // Keeps the value mark hidden in later paints until AttachWnd clears the flag.
    m_bSuspended = 1;
    if (CToolPaneBase* pHost = AsHost(pWnd))
        ShowMark(pHost, FALSE);
}

void CInspectorTool::DrawTracking(CWnd* pWnd, CDC* pDC, BOOL bErase)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL || pDC == NULL || GetActiveWnd() != pWnd)
        return;
    CPoint pt;
    BOOL bShown = FALSE;
    // The second anchor is used, as this repeats the line already drawn and doesn't move it.
    if (MapAnchor(pHost, &m_recInspect, &m_recInspect.anchors[1], &pt, &bShown)) {
        // A paint: the chart under the line is new; an erase takes it away.
        if (bShown && DrawCrossLine(pHost, pDC, pt))
            m_ptCrossLine = bErase ? CPoint(kNoPixel, kNoPixel) : pt;
        UpdateInspector(pHost, TRUE, HostSwitch(pHost));
        ShowMark(pHost, !bErase && !m_bSuspended);
        if (bErase)
            m_bSuspended = 1;
        return;
    }
    ShowMark(pHost, FALSE);
    UpdateInspector(pHost, TRUE, HostSwitch(pHost));
}

void CInspectorTool::OnIdle(CWnd* pWnd, CPoint*)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    const CToolAnchor& drawn = m_recInspect.anchors[1];
    if (pHost == NULL || GetInspectWnd() == NULL || drawn.nDate == -1)
        return;
    const int nSubChart = pHost->FindSubChart(m_recInspect.strSubChart, TRUE);
    CToolPoint tp;
    BOOL bShown = FALSE;
    // Refreshes the rows for the drawn point while it is in view; the line itself is left alone.
    if (nSubChart >= 0 && pHost->FindToolPoint(nSubChart, drawn.nDate, drawn.nTime, drawn.dValue, &tp, &bShown)
        && bShown)
        pHost->RefreshInspectorRows(&tp, m_nFreq, nSubChart);
}

void CInspectorTool::Activate(BOOL bActive)
{
    // Read before the base's Activate runs, so that the line is removed from the window that was
    // active until now.
    CWnd* pWnd = GetActiveWnd();
    CBaseTool::Activate(bActive);
    if (!bActive && AsHost(pWnd) != NULL) {
        // Without an inspected point MoveCrossLine only erases. The copy made next still has the
        // second anchor, which says where the line is; HideInspector clears that anchor and so has
        // to come last.
        m_recInspect.anchors[0].nDate = -1;
        CToolRecord self = m_recInspect;
        CClientDC dc(pWnd);
        MoveCrossLine(pWnd, &dc, &self);
    }
    HideInspector();
}

void CInspectorTool::AttachWnd(CWnd* pWnd, BOOL bAttach)
{
    if (!bAttach)
        return;
    m_bSuspended = 0;
    // Attaching a second window ends the inspection of the first; attaching the inspected window
    // again keeps it.
    if (GetInspectWnd() != NULL && GetInspectWnd() != pWnd)
        HideInspector();
}

int CInspectorTool::GetSubChart(CWnd* pWnd)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL)
        return -1;
    // pWnd only supplies a window if none is inspected yet; the answer is otherwise about the
    // inspected one.
    if (GetInspectWnd() == NULL)
        SetInspectWnd(pWnd);
    CToolPaneBase* pInspected = AsHost(GetInspectWnd());
    if (pInspected == NULL)
        return -1;
    CToolArea area;
    int nSubChart = pInspected->FindSubChart(m_recInspect.strSubChart, TRUE);
    if (nSubChart >= 0 && !pInspected->GetSubChartScale(nSubChart, &area))
        nSubChart = -1;
    // Falls back to the first sub-chart that has a scale: if 0 has none and 1 has, the result is 1
    // and the record takes its name. The loop is skipped when the recorded sub-chart is usable.
    for (int i = 0; nSubChart < 0 && i < pInspected->GetSubChartCount(); ++i) {
        if (pInspected->GetSubChartScale(i, &area)) {
            nSubChart = i;
            pInspected->GetSubChartName(i, &m_recInspect.strSubChart);
        }
    }
    if (nSubChart >= 0)
        m_nSubChart = nSubChart;
    return nSubChart;
}

// Without bMove it remembers the line's pixel, so that the line can stay while the chart moves
// below it. With bMove it removes the line and sets the given date, index and value as the new
// inspected point. In both cases the redraw is left to FinishOperation.
void CInspectorTool::Reposition(CWnd* pWnd, BOOL bMove, double dValue, int nDate, int nIndex)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL || GetActiveWnd() != pWnd)
        return;
    if (GetInspectWnd() == NULL)
        SetInspectWnd(pWnd);
    int nSubChart = pHost->FindSubChart(m_recInspect.strSubChart, TRUE);
    if (nSubChart < 0)
        nSubChart = pHost->GetDefaultSubChart();
    m_nSubChart = nSubChart;
    if (!bMove) {
        CToolPoint tp;
        BOOL bShown = FALSE;
        POINT pt = {0, 0};
        const CToolAnchor& inspected = m_recInspect.anchors[0];
        const BOOL bFound = inspected.nDate != -1
            && pHost->FindToolPoint(nSubChart, inspected.nDate, inspected.nTime, inspected.dValue, &tp, &bShown)
            && bShown && pHost->ToolPointToPixel(nSubChart, &tp, &pt);
        m_ptParked = bFound ? CPoint(pt) : CPoint(kNoPixel, kNoPixel);
        m_bRedrawPending = TRUE;
        return;
    }
    // A drag in progress keeps its own point.
    if (pHost->IsToolCapturing()) {
        m_bRedrawPending = FALSE;
        return;
    }
    m_recPrev = m_recInspect;
    // An unset date makes the next MoveCrossLine erase only. It has to run before the new anchor
    // and sub-chart name are written, since the old line is mapped through the old ones.
    m_recInspect.anchors[0].nDate = -1;
    {
        CClientDC dc(pHost);
        MoveCrossLine(pHost, &dc, &m_recPrev);
    }
    m_recInspect.nToolID = GetToolID();
    m_recInspect.anchors[0] = CToolAnchor{nDate, nIndex, dValue, 0};
    CToolArea area;
    if (pHost->GetSubChartScale(nSubChart, &area))
        m_nFreq = area.m_nFrequency;
    m_recInspect.nFrequency = m_nFreq;
    m_recInspect.strSubChart.Empty();
    pHost->GetSubChartName(nSubChart, &m_recInspect.strSubChart);
    m_bRedrawPending = TRUE;
}

void CInspectorTool::FinishOperation(CWnd* pWnd, BOOL bMove)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL || GetActiveWnd() != pWnd)
        return;
    CClientDC dc(pHost);
    if (!bMove) {
        // The line keeps its pixel and inspects what comes under it.
        CToolPoint tp;
        const POINT ptParked = m_ptParked;
        if (m_ptParked.x != kNoPixel && pHost->PixelToToolPoint(m_nInspectSubChart, &ptParked, &tp)) {
            m_tpTrack = tp;
            m_rec.anchors[0] = CToolAnchor{tp.nDate, tp.nTime, tp.dValue, tp.nPos};
            const int nKeep = m_nSubChart;
            // StampRecord is given no sub-chart, so the member is switched to the inspected one
            // for this call and put back afterwards.
            m_nSubChart = m_nInspectSubChart;
            StampRecord(pHost, m_nFreq, 0);
            m_nSubChart = nKeep;
            SetInspectWnd(pHost);
            m_recInspect = m_rec;
            m_recInspect.anchors[1].nDate = -1;
            CToolRecord prev = m_recInspect;
            // The old line is given by its pixel. If the new point maps to that same pixel,
            // MoveCrossLine leaves the line standing and updates only the anchors.
            MoveCrossLine(pHost, &dc, &prev, &m_ptParked);
            UpdateInspector(pHost, TRUE, HostSwitch(pHost));
        } else {
            // No chart point lies under the kept pixel any more: drawing there once more removes
            // the line, and the inspection is forgotten.
            if (m_ptParked.x != kNoPixel)
                DrawCrossLine(pHost, &dc, m_ptParked);
            m_ptParked = CPoint(kNoPixel, kNoPixel);
            ClearAnchors(&m_recInspect);
        }
    } else if (m_bRedrawPending) {
        m_recPrev.anchors[1].nDate = -1;
        // Reposition's erase left the "no line" marker in m_ptCrossLine; as long as that stands
        // nothing is erased here and only the new line is drawn.
        MoveCrossLine(pHost, &dc, &m_recPrev, &m_ptCrossLine);
        UpdateInspector(pHost, TRUE, HostSwitch(pHost));
        m_recPrev.anchors[1].nDate = -1;
    }
    m_bRedrawPending = FALSE;
}

// Only the inspected window: another's refresh would take the pane over.
void CInspectorTool::RefreshInspector(CWnd* pWnd)
{
    if (pWnd != NULL && IsToolWnd(pWnd))
        UpdateInspector(pWnd, TRUE, HostSwitch(pWnd));
}
