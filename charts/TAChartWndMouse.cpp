/*
 * Handles the chart window's mouse input: it picks the selected area, drags the border between two
 * stacked areas, tracks hover over the stock name and passes what remains to the base class. A
 * press is offered to the name first, then to a border, then to area selection. A border drag runs
 * from StartBorderDrag through TrackBorderDrag to EndBorderDrag, sharing m_nHitBorder,
 * m_rcDragLine and m_bDragging, and losing the capture cancels it. Plain moves also set the title
 * record, which decides which bar the title line and the inspector show.
 */
#include "charts/TAChartWnd.h"

#include "charts/KChartPaneWnd.h"
#include "charts/TAObj.h"
#include "charts/settings/KChartModeData.h"
#include "charts/tools/ToolMgr.h"
#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"
#include "pages/windows/PageViewWnd.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/HalftoneBrush.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TADataSeries.h"
#include "platform/user/Cursor.h"

#include <algorithm>
#include <array>

// The chart's own mouse: area selection, the border drag between two areas,
// and whatever is left to the drawing tools.

int CTAChartWnd::HitTestBorder(int x, int y)
{
    m_nHitBorder = -1;
    for (int i = 0; i + 1 < m_nAreaCount; ++i) {
        const CRect& rc = m_rcArea[i];
        if (rc.IsRectEmpty())
            continue;
        // The border is the two pixel rows just below an area: with a bottom of 200, y = 200 and
        // 201 hit. The last area has no border, so the loop stops one short.
        if (x >= rc.left && x < rc.right && y >= rc.bottom && y < rc.bottom + 2) {
            m_nHitBorder = i;
            break;
        }
    }
    return m_nHitBorder;
}

// A point in the gap between areas or outside them leaves the selection as it is. The index goes
// to the mode data even when it has not changed.
void CTAChartWnd::SelectAreaAt(CPoint point)
{
    CKChartModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    for (int i = 0; i < m_nAreaCount; ++i) {
        if (m_rcArea[i].IsRectEmpty() || !m_rcArea[i].PtInRect(point))
            continue;
        if (i != m_nSelectedArea) {
            InvalidateRect(&m_rcArea[m_nSelectedArea], FALSE);
            m_nSelectedArea = i;
            InvalidateRect(&m_rcArea[i], FALSE);
        }
        pData->SetSelectedArea(i);
        return;
    }
}

// Inverting the same pixels twice restores them, so each call either draws or erases the line.
// Calls must come in pairs with m_rcDragLine unchanged between them; without a brush a plain
// inversion does the same.
void CTAChartWnd::InvertDragLine()
{
    CClientDC dc(this);
    HBRUSH hBrush = ::CreateHalftoneBrush();
    HGDIOBJ hOld = hBrush != NULL ? ::SelectObject(dc.m_hDC, hBrush) : NULL;
    ::PatBlt(dc.m_hDC, m_rcDragLine.left, m_rcDragLine.top, m_rcDragLine.Width(), m_rcDragLine.Height(),
        hBrush != NULL ? PATINVERT : DSTINVERT);
    if (hBrush != NULL) {
        ::SelectObject(dc.m_hDC, hOld);
        ::DeleteObject(hBrush);
    }
}

void CTAChartWnd::StartBorderDrag(int nBorder)
{
    if (nBorder < 0 || nBorder + 1 >= m_nAreaCount)
        return;
    SetCapture();
    // Pending paints are finished now, since a paint arriving after the line is drawn would cover
    // it and the erasing inversion would then leave a line behind.
    RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
    m_nHitBorder = nBorder;
    m_rcDragLimit.UnionRect(&m_rcArea[nBorder], &m_rcArea[nBorder + 1]);
    CRect rcClip = m_rcDragLimit;
    ClientToScreen(&rcClip);
    rcClip.right += 1;
    rcClip.bottom += 1;
    ::ClipCursor(&rcClip);
    const CRect& rcArea = m_rcArea[nBorder];
    m_rcDragLine.SetRect(rcArea.left, rcArea.bottom, m_rcArea[nBorder + 1].right, rcArea.bottom + 2);
    InvertDragLine();
    ::SetCursor(::LoadCursor(NULL, IDC_SIZENS));
    m_bDragging = TRUE;
}

// Positions that would leave either area no taller than one digit line are ignored, and the line
// stays at its last good place. With limits 100 to 400 and a digit height of 12, y from 113 to 387
// is accepted.
void CTAChartWnd::TrackBorderDrag(int y)
{
    CKChartModeData* pData = GetModeData();
    const int nDigit = pData != NULL ? CalcFontHeight(pData->GetSmallerFont(1)) : 0;
    if (y <= m_rcDragLimit.top + nDigit || y >= m_rcDragLimit.bottom - nDigit)
        return;
    if (y == m_rcDragLine.top + 1)
        return;
    // Erase at the old position, move, then draw: the rectangle may change only while no line is
    // on screen.
    InvertDragLine();
    m_rcDragLine.top = y - 1;
    m_rcDragLine.bottom = y + 1;
    InvertDragLine();
}

void CTAChartWnd::EndBorderDrag(BOOL bApply)
{
    if (!m_bDragging)
        return;
    // Cleared before the capture is released, because ReleaseCapture sends WM_CAPTURECHANGED at
    // once and OnCaptureChanged would otherwise end the same drag a second time.
    m_bDragging = FALSE;
    if (::GetCapture() == GetSafeHwnd())
        ::ReleaseCapture();
    ::ClipCursor(NULL);
    InvertDragLine();
    const int nBorder = m_nHitBorder;
    if (nBorder < 0 || nBorder + 1 >= m_nAreaCount) {
        UpdateWindow();
        return;
    }
    CKChartModeData* pData = GetModeData();
    const int y = m_rcDragLine.top + 1;
    // The line covers the two-pixel gap: a line top of 250 gives y = 251, an upper bottom of 250
    // and a lower top of 252. If both edges already have these values, nothing moved and nothing
    // is stored.
    if (!bApply || pData == NULL || (m_rcArea[nBorder].bottom == y - 1 && m_rcArea[nBorder + 1].top == y + 1))
        return;
    m_rcArea[nBorder].bottom = y - 1;
    m_rcArea[nBorder + 1].top = y + 1;
    // While news is shown its panel takes the last area's rectangle, so moving the border above
    // that area must move the panel's rectangle too.
    if (nBorder + 2 == m_nAreaCount && IsNewsShown())
        m_rcNews = m_rcArea[nBorder + 1];
    StoreAreaHeights(pData, m_rcArea.data());
    if (CKChartPaneWnd* pPane = GetKChartPane())
        pPane->SetPageModified(2);
    int nChanged = 0;
    CalcAreaRects(m_rcChart, m_rcArea.data(), &m_rcNews, FALSE);
    if (CalcCurrentTA(m_nFirstBar, m_nLastBar) && CalcKChartInfo(TRUE, &nChanged))
        StoreAreaHeights(pData, m_rcArea.data());
    PlaceChildren();
    Invalidate(FALSE);
}

CRect CTAChartWnd::GetNameRect()
{
    // The badge pushes the name to the right by its width plus 8; a 20-pixel badge moves the
    // rectangle 28 pixels.
    CRect rc = GetTitleRect();
    if (!m_rcBadge.IsRectEmpty())
        rc.OffsetRect(m_rcBadge.Width() + 8, 0);
    return rc;
}

void CTAChartWnd::TrackTitleHover(int x, int y)
{
    const CRect rcName = GetNameRect();
    const BOOL bHot = GetStockKey() != NULL && rcName.PtInRect(CPoint(x, y));
    // Only a change of state goes further, so moving within the name neither restarts the timer
    // nor repaints.
    if (bHot == static_cast<BOOL>(m_bNameHot))
        return;
    m_bNameHot = static_cast<BYTE>(bHot);
    if (bHot)
        SetTimer(kNameHoverTimer, 600, NULL);
    else
        KillTimer(kNameHoverTimer);
    RedrawWindow(&rcName, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CTAChartWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kNameHoverTimer || !m_bNameHot)
        return;
    // The mouse left without a move here: the name is no longer hot.
    CPoint pt;
    ::GetCursorPos(&pt);
    if (::WindowFromPoint(pt) != GetSafeHwnd())
        TrackTitleHover(-1, -1);
}

// Returns FALSE when the point is off the name or there is no symbol to send, so that the caller
// goes on handling the click.
BOOL CTAChartWnd::SendNameToPage(CPoint point, BOOL bLink)
{
    CKChartModeData* pData = GetModeData();
    CKChartPaneWnd* pPane = GetKChartPane();
    if (GetStockKey() == NULL || pData == NULL || pPane == NULL || pData->GetSymbol().IsEmpty()
        || !GetNameRect().PtInRect(point))
        return FALSE;
    const CString strSymbol = pData->GetSymbol();
    pPane->BroadcastSymbol(&strSymbol, 0, TRUE, CString(), bLink, 0);
    // On a page of several panes the double click opens the linked page too.
    CPageViewWnd* pView = CPaneWnd::GetPageViewOf(pPane);
    if (bLink && pView != NULL && pView->GetPaneFrameCount() > 1)
        pPane->PostSymbolLink(GetStockKey(), pPane->GetActiveSymbolList());
    return TRUE;
}

// TRUE means a border drag has started and the press is used up; FALSE means the area was selected
// and the base class should still see the press.
BOOL CTAChartWnd::PressAt(CPoint point)
{
    const int nBorder = HitTestBorder(point.x, point.y);
    if (nBorder >= 0) {
        StartBorderDrag(nBorder);
        return TRUE;
    }
    SelectAreaAt(point);
    return FALSE;
}

void CTAChartWnd::TakeKeyFocus()
{
    CKChartPaneWnd* pPane = GetKChartPane();
    if (pPane == NULL)
        return;
    pPane->ActivateFrame();
    if (!HoldsFocus(this))
        pPane->SetFocus();
}

void CTAChartWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    TakeKeyFocus();
    if (GetToolMgr() == NULL || GetModeData() == NULL || SendNameToPage(point, FALSE))
        return;
    if (PressAt(point))
        return;
    IKWSymbolAlertMgr* pAlerts = GetIKWSymbolAlertMgr();
    if (pAlerts != NULL && m_AlertMark.m_rect.PtInRect(point)) {
        pAlerts->OnMarkMouse(1, GetSafeHwnd(), point, 0);
        InvalidateRect(&m_AlertMark.m_rect, FALSE);
    }
    CTABaseWnd::OnLButtonDown(nFlags, point);
}

// A second quick press on a border arrives here instead of in OnLButtonDown, so it has to be able
// to start a drag as well.
void CTAChartWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (!SendNameToPage(point, TRUE) && !PressAt(point))
        CTABaseWnd::OnLButtonDblClk(nFlags, point);
}

void CTAChartWnd::OnRButtonDown(UINT nFlags, CPoint point)
{
    TakeKeyFocus();
    SelectAreaAt(point);
    CTABaseWnd::OnRButtonDown(nFlags, point);
}

void CTAChartWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (GetToolMgr() == NULL)
        return;
    if (!m_bDragging) {
        if (CKChartPaneWnd* pPane = GetKChartPane())
            pPane->SetPageModified(1);
        CTABaseWnd::OnLButtonUp(nFlags, point);
        return;
    }
    EndBorderDrag(TRUE);
    m_bOverBorder = FALSE;
}

void CTAChartWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bDragging) {
        if (::GetCapture() != GetSafeHwnd()) {
            EndBorderDrag(FALSE);
            return;
        }
        TrackBorderDrag(point.y);
        return;
    }
    m_bOverBorder = FALSE;
    // Leave tracking ends once WM_MOUSELEAVE has been sent, so each plain move asks for it again.
    TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, GetSafeHwnd(), 1};
    ::TrackMouseEvent(&track);
    if (GetModeData() == NULL || !IsFrequencyAllowed())
        return;
    if (IKWSymbolAlertMgr* pAlerts = GetIKWSymbolAlertMgr())
        pAlerts->OnMarkMouse(0, GetSafeHwnd(), point, 0);
    TrackTitleHover(point.x, point.y);
    FollowCursorBar(point);
    if (RelayMouseMove(nFlags, point.x, point.y) || HitTestBorder(point.x, point.y) < 0)
        return;
    m_bOverBorder = TRUE;
    ::SetCursor(::LoadCursor(NULL, IDC_SIZENS));
}

void CTAChartWnd::OnMouseLeave()
{
    TrackTitleHover(-1, -1);
    FollowCursorBar(CPoint(-1, -1));
    if (IKWSymbolAlertMgr* pAlerts = GetIKWSymbolAlertMgr())
        pAlerts->OnMarkMouseLeave(GetSafeHwnd());
    if (!RelayToolMouseMessage(WM_MOUSELEAVE, 0, 0, 0))
        Default();
}

BOOL CTAChartWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // Windows sends WM_SETCURSOR ahead of the move; without this the base class could replace the
    // sizing cursor set by the previous move.
    if (m_bDragging || m_bOverBorder) {
        ::SetCursor(::LoadCursor(NULL, IDC_SIZENS));
        return TRUE;
    }
    return CTABaseWnd::OnSetCursor(pWnd, nHitTest, message);
}

void CTAChartWnd::OnCaptureChanged(CWnd* pWnd)
{
    // Another window took the mouse: the drag ends where it started.
    if (m_bDragging && pWnd != this)
        EndBorderDrag(FALSE);
}

void CTAChartWnd::FollowCursorBar(CPoint point)
{
    CStockKey* pKey = GetStockKey();
    const std::shared_ptr<CTADataSeries> pMain = m_pTAObj->GetMainDataSet();
    int nRecord = -1;
    if (pKey != NULL && pMain && m_nAreaCount > 0 && m_rcChart.PtInRect(point)) {
        // Every area reads the bar of the main chart's column under the cursor.
        const CRect& rcMain = m_rcArea[0];
        // The height is fixed at the middle of the main area, so a cursor over a sub-chart still
        // finds its column.
        const CPoint ptMain(point.x, rcMain.CenterPoint().y);
        CToolPoint cursor;
        BOOL bBeyond = FALSE;
        if (m_pTAObj->GetCursorInfo(pKey, 0, rcMain, static_cast<UINT>(m_nReserveWidth), m_pTAObj->IsLogScale(),
                ptMain, &cursor, &bBeyond)
            && cursor.nPos >= 0 && !bBeyond && cursor.nPos < pMain->GetExtra())
            nRecord = m_pTAObj->GetLookBack() + cursor.nPos;
    }
    // Record -1 means no bar under the mouse. A look-back of 100 and column 7 give record 107, and
    // moves within one bar stop here.
    if (nRecord == m_pTAObj->GetTitleRecord())
        return;
    m_pTAObj->SetTitleRecord(nRecord);
    const std::array<CRect, AREA_COUNT> oldTitles = m_rcAreaTitle;
    CalcTATitleRect();
    for (int i = 0; i < m_nAreaCount && i < AREA_COUNT; ++i) {
        const auto n = static_cast<size_t>(i);
        CRect rcBoth;
        // Old and new title rectangles are both repainted, or a shorter title would leave the end
        // of the longer one on screen.
        rcBoth.UnionRect(&oldTitles[n], &m_rcAreaTitle[n]);
        InvalidateRect(&rcBoth, FALSE);
    }
    RefreshQuoteArea();
    RefreshInspector();
}
