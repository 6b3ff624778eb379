/*
 * Handles scrolling, automatic page cycling, selection, hover and mouse or keyboard input for the
 * sector stock grid. The selection is held in three forms that must agree: m_nSelListIndex
 * identifies the entry, m_nSelRow is its row in the current order, and m_nSelVisibleRow is its
 * distance from m_nTopRow. The scroll position is likewise kept in m_nTopRow, m_scrollInfo and the
 * scroll bar, so code that moves one has to update the others. User actions change this state
 * first and then tell the pane, which receives the selected symbol.
 */
#include "panes/sector/SectorStockGrid.h"

#include "outside/muStock/StockKey.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/ModeData.h"
#include "panes/sector/SectorFontMetrics.h"
#include "panes/sector/SectorModeData.h"
#include "panes/sector/SectorPaneWnd.h"
#include "quotedata/SymbolTextUtil.h"

#include <algorithm>

namespace {

const int kScrollWidth = 16;
const int kButtonSize = 16;
const UINT_PTR kFlashTimer = 1;
const UINT_PTR kCycleTimer = 2;
const UINT_PTR kHoverTimer = 3;
const int kBarColumn = 9;

} // namespace

BEGIN_MESSAGE_MAP(CSectorStockGrid, CTableWndBase)
    ON_WM_PAINT()
    ON_WM_DESTROY()
    ON_WM_TIMER()
    ON_WM_SIZE()
    ON_WM_VSCROLL()
    ON_WM_KEYDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

int CSectorStockGrid::RowsThatFit() const
{
    return RowFromY(0);
}

int CSectorStockGrid::RowsThatFitIn(int nHeight) const
{
    // With a height of 300, a header of 20 and rows of 18 this gives 280 / 18 = 15 whole rows. The
    // limits guard against a zero row height and a window shorter than the header.
    return std::max(0, (nHeight - GetHeaderHeight()) / std::max(1, GetRowHeight()));
}

BOOL CSectorStockGrid::NeedsScrolling() const
{
    return m_nRowCount > RowsThatFit();
}

// Records the position here and in the mode data, from where RestoreSelection reads it back. It
// neither repaints nor moves the scroll bar; callers do that.
void CSectorStockGrid::SetTopRow(int nRow)
{
    m_nTopRow = nRow;
    if (CSectorModeData* pData = GetModeData())
        pData->SetScreenStart(0, static_cast<UINT>(std::max(0, nRow)));
}

void CSectorStockGrid::UpdateScrollInfo()
{
    const int nFit = RowsThatFit();
    // Exact opposite of NeedsScrolling: with 20 rows, a fit of 20 already hides the controls.
    const BOOL bAllFit = nFit > m_nRowCount - 1;
    if (bAllFit && m_scrollBar.GetSafeHwnd() != NULL) {
        m_scrollBar.ShowWindow(SW_HIDE);
        m_btnCycle.ShowWindow(SW_HIDE);
    }
    m_scrollInfo.cbSize = sizeof(m_scrollInfo);
    m_scrollInfo.fMask = SIF_ALL;
    m_scrollInfo.nMin = 0;
    m_scrollInfo.nMax = std::max(0, m_nRowCount - 1);
    m_scrollInfo.nPage = static_cast<UINT>(nFit);
    m_scrollInfo.nPos = m_nTopRow;
    // Pulls the position back when rows have gone or the window has grown, so no blank space is
    // left below the last row. With 100 rows, a page of 20 and position 90, 110 exceeds 100 and
    // the position becomes 99 - 20 + 1 = 80.
    if (static_cast<int>(m_scrollInfo.nPage) <= m_scrollInfo.nMax
        && m_scrollInfo.nPos + static_cast<int>(m_scrollInfo.nPage) > m_scrollInfo.nMax + 1) {
        m_scrollInfo.nPos = m_scrollInfo.nMax - static_cast<int>(m_scrollInfo.nPage) + 1;
        SetTopRow(m_scrollInfo.nPos);
    }
    if (m_scrollBar.GetSafeHwnd() != NULL)
        m_scrollBar.SetScrollInfo(&m_scrollInfo, TRUE);
}

// Returns TRUE if the grid scrolls. When all rows fit, the controls are hidden and the top row
// goes back to 0, since no bar is left to return with.
BOOL CSectorStockGrid::LayoutScrollBar()
{
    if (GetSafeHwnd() == NULL)
        return FALSE;
    CRect rcClient;
    GetClientRect(rcClient);
    const int w = rcClient.Width();
    const int h = rcClient.Height();
    if (!NeedsScrolling()) {
        m_scrollBar.ShowWindow(SW_HIDE);
        m_btnCycle.ShowWindow(SW_HIDE);
        m_btnCycle.MoveWindow(CRect(), FALSE);
        SetTopRow(0);
        return FALSE;
    }
    const int cx = w < kButtonSize ? 0 : kButtonSize;
    const int cy = h < kButtonSize ? 0 : kButtonSize;
    // In full screen the controls are placed just beyond the right edge rather than hidden. They
    // still count as visible windows, which OnPageCycle requires before it turns a page.
    const int x = IsFullScreen() ? w : w - kScrollWidth;
    m_scrollBar.MoveWindow(x, 0, kScrollWidth, std::max(0, h - kButtonSize), TRUE);
    m_btnCycle.MoveWindow(x, h - kButtonSize, cx, cy, TRUE);
    m_scrollBar.ShowWindow(SW_SHOW);
    m_btnCycle.ShowWindow(SW_SHOW);
    // Runs last, once the controls are shown, because it may hide them again or correct the top
    // row.
    UpdateScrollInfo();
    return TRUE;
}

// Largest allowed top row that still fills the window: with 100 rows and room for 20, a request
// for 90 gives 80. Fewer rows than fit would give a negative result, which becomes 0.
int CSectorStockGrid::ClampTopRow(int nRow, int nHeight) const
{
    const int k = RowsThatFitIn(nHeight);
    if (nRow + k > m_nRowCount - 1)
        nRow = m_nRowCount - k;
    return std::max(0, nRow);
}

void CSectorStockGrid::InvalidateRowsArea()
{
    CRect rcRows;
    GetClientRect(rcRows);
    rcRows.top = GetHeaderHeight();
    // The strip under the scroll bar is left out, except in full screen, where the rows use the
    // whole width.
    if (!IsFullScreen())
        rcRows.right -= kScrollWidth;
    InvalidateRect(rcRows, TRUE);
}

// Changes the top row while the selection stays on the same data row. m_nSelVisibleRow may
// therefore turn negative or pass the last visible row when the selection scrolls out of view. The
// argument is not range-checked, so callers clamp it.
void CSectorStockGrid::ScrollToRow(int nRow)
{
    if (RowsThatFit() == 0 || m_nRowCount <= 0)
        return;
    if (nRow != m_nTopRow) {
        SetTopRow(nRow);
        InvalidateRowsArea();
    }
    // The list may have become shorter since the selection was made.
    if (m_nSelRow > m_nRowCount - 1)
        m_nSelRow = m_nRowCount - 1;
    if (m_nSelVisibleRow != m_nSelRow - m_nTopRow)
        SetCurVisibleRow(m_nSelRow - m_nTopRow);
}

void CSectorStockGrid::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    int nPosition = m_scrollInfo.nPos;
    const int nPage = static_cast<int>(m_scrollInfo.nPage);
    BOOL bMove = TRUE;
    switch (nSBCode) {
    case SB_LINEUP: nPosition = std::max(0, nPosition - 1); break;
    case SB_LINEDOWN:
        if (nPosition + nPage < m_nRowCount)
            ++nPosition;
        break;
    case SB_PAGEUP: nPosition = std::max(0, nPosition - nPage); break;
    case SB_PAGEDOWN:
        // Stops at the last full page: with 100 rows and a page of 20, position 70 becomes 90 and
        // is then pulled back to 80.
        nPosition = std::min(nPosition + nPage, m_nRowCount - 1);
        if (nPosition + nPage > m_nRowCount - 1)
            nPosition = m_nRowCount - nPage;
        break;
    case SB_THUMBPOSITION: nPosition = static_cast<int>(nPos); break;
    // Codes such as SB_THUMBTRACK and SB_ENDSCROLL end up here and move nothing.
    default: bMove = FALSE; break;
    }
    nPosition = std::max(0, nPosition);
    if (bMove && nPosition < m_nRowCount) {
        // The stored scroll state and the bar are updated before the rows, so all of them agree by
        // the time the grid repaints.
        m_scrollInfo.nPos = nPosition;
        if (m_scrollBar.GetSafeHwnd() != NULL)
            m_scrollBar.SetScrollInfo(&m_scrollInfo, TRUE);
        ScrollToRow(nPosition);
    }
    // ScrollToRow returns early when no row fits the window; this brings the top row into line
    // with the scroll position in that case.
    if (m_nTopRow != m_scrollInfo.nPos && bMove) {
        SetTopRow(m_scrollInfo.nPos);
        InvalidateRowsArea();
    }
}

void CSectorStockGrid::OnSize(UINT nType, int cx, int cy)
{
    CTableWndBase::OnSize(nType, cx, cy);
    // A minimized or empty window would make it look as if no row fits and disturb the scroll
    // position.
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0)
        return;
    LayoutScrollBar();
    // The top row is already in place after the layout; this call serves to recompute the
    // selection's visible row, as the layout may have moved the top.
    ScrollToRow(m_nTopRow);
}

void CSectorStockGrid::SetCycle(BOOL bOn, int nSeconds)
{
    m_bCycling = bOn != 0;
    if (m_btnCycle.GetSafeHwnd() != NULL)
        m_btnCycle.SetCheck(m_bCycling ? 1 : 0);
    if (GetSafeHwnd() != NULL) {
        KillTimer(kCycleTimer);
        // The timer runs even with cycling switched off, and OnPageCycle checks the flag at each
        // tick. That is why OnCycleButton can toggle the flag without touching the timer. An
        // interval of 0 seconds is raised to 1.
        SetTimer(kCycleTimer, static_cast<UINT>(std::max(1, nSeconds)) * 1000, NULL);
    }
}

void CSectorStockGrid::ApplyCycleSettings()
{
    if (CSectorModeData* pData = GetModeData())
        SetCycle(pData->GetCycleMode(), pData->GetCycleSec());
}

void CSectorStockGrid::OnCycleButton()
{
    m_bCycling = !m_bCycling;
    m_btnCycle.SetCheck(m_bCycling ? 1 : 0);
    if (CSectorModeData* pData = GetModeData())
        pData->SetCycleMode(m_bCycling ? 1 : 0);
    // Focus goes to the pane whichever way the toggle was triggered, by the button or by the
    // Scroll Lock key.
    if (CSectorPaneWnd* pPane = GetPane())
        pPane->SetFocus();
}

BOOL CSectorStockGrid::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == SECTOR_GRID_CYCLE_ID) {
        OnCycleButton();
        return TRUE;
    }
    return CTableWndBase::OnCommand(wParam, lParam);
}

void CSectorStockGrid::OnPageCycle()
{
    if (!m_bCycling || !m_scrollBar.IsWindowVisible())
        return;
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    m_scrollBar.GetScrollInfo(&info, SIF_ALL);
    const int nPage = static_cast<int>(info.nPage);
    // Steps one page, shows a full last page, then wraps. With 50 rows and a page of 20 the
    // positions run 0, 20, 30 and back to 0: from 20 the step to 40 is pulled back to 30, and from
    // 30 the step to 50 passes the end.
    int p = m_scrollBar.GetScrollPos() + nPage;
    if (p > m_nRowCount - 1)
        p = info.nMin;
    if (p + nPage > m_nRowCount - 1)
        p = m_nRowCount - nPage;
    p = std::max(0, p);
    m_scrollBar.SetScrollPos(p, TRUE);
    m_scrollInfo.nPos = p;
    SetTopRow(p);
    // The top row has just been set, so ScrollToRow sees no movement and only realigns the
    // selection; the repaint comes from Invalidate.
    ScrollToRow(p);
    Invalidate(TRUE);
}

void CSectorStockGrid::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kFlashTimer) {
        ExpireMarks();
    } else if (nIDEvent == kCycleTimer) {
        OnPageCycle();
    } else if (nIDEvent == kHoverTimer && m_bHovering) {
        CPoint pt;
        ::GetCursorPos(&pt);
        ScreenToClient(&pt);
        CRect rcCell;
        if (!GetCellRect(m_nHoverRow, 0, &rcCell) || !rcCell.PtInRect(pt))
            EndHover();
    }
    CTableWndBase::OnTimer(nIDEvent);
}

void CSectorStockGrid::OnDestroy()
{
    KillTimer(kFlashTimer);
    KillTimer(kCycleTimer);
    CTableWndBase::OnDestroy();
}

// Selects by visible row, which may lie outside the window. The other two forms of the selection
// change only if the row exists, and both the old and the new row are repainted.
BOOL CSectorStockGrid::SetCurVisibleRow(int n)
{
    const int nOld = m_nSelVisibleRow;
    m_nSelVisibleRow = n;
    if (!m_rows.empty() && m_nTopRow + n >= 0 && m_nTopRow + n < m_nRowCount) {
        m_nSelListIndex = GetRowListIndex(m_nTopRow + n);
        SyncSelectedRow();
    }
    InvalidateRow(nOld, FALSE);
    InvalidateRow(n, FALSE);
    return TRUE;
}

void CSectorStockGrid::SelectVisibleRow(int n)
{
    if (m_nRowCount >= 1 && n != -1 && n + m_nTopRow < m_nRowCount) {
        SetCurVisibleRow(n);
        InvalidateRow(n, FALSE);
    }
}

// Finds the row that currently holds the selected list index by searching all rows, as the order
// of rows can differ from the list. Row 0 is the fallback when the index is out of range or not
// found.
void CSectorStockGrid::SyncSelectedRow()
{
    m_nSelRow = 0;
    if (m_rows.empty() || m_nSelListIndex < 0 || m_nSelListIndex >= m_nRowCount)
        return;
    for (int nRow = 0; nRow < m_nRowCount; ++nRow) {
        if (GetRowListIndex(nRow) == m_nSelListIndex) {
            m_nSelRow = nRow;
            return;
        }
    }
}

BOOL CSectorStockGrid::IsSelectionVisible() const
{
    return m_nTopRow <= m_nSelRow && m_nSelRow <= m_nTopRow + RowsThatFit() - 1;
}

// Looks up the selected entry's row again, then either refreshes its visible position or scrolls
// it into view.
void CSectorStockGrid::RelocateSelection()
{
    if (m_rows.empty() || m_nSelListIndex < 0 || m_nSelListIndex >= m_nRowCount)
        return;
    SyncSelectedRow();
    if (IsSelectionVisible())
        m_nSelVisibleRow = std::clamp(m_nSelRow - m_nTopRow, 0, std::max(0, RowsThatFit() - 1));
    else
        EnsureSelectionVisible();
}

// Scrolls by the smallest amount. With 20 visible rows and the selection on row 35 below the
// window, the top becomes 16 and the selection the last visible row, 19. A selection above the
// window becomes the top row.
void CSectorStockGrid::EnsureSelectionVisible()
{
    const int nFit = RowsThatFit();
    int nTop = m_nTopRow;
    if (m_nSelRow > m_nTopRow + nFit - 1) {
        m_nSelVisibleRow = std::max(0, nFit - 1);
        nTop = std::max(m_nTopRow, m_nSelRow + 1 - nFit);
    } else if (m_nSelRow < m_nTopRow) {
        m_nSelVisibleRow = 0;
        nTop = std::max(0, m_nSelRow);
    } else {
        return;
    }
    if (GetParent() != NULL && m_scrollBar.IsWindowVisible())
        SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, nTop), reinterpret_cast<LPARAM>(m_scrollBar.m_hWnd));
}

// Selects the row with the given symbol, ignoring case, and then returns to the saved scroll
// position.
void CSectorStockGrid::RestoreSelection(const CString& strSymbol)
{
    BOOL bFound = FALSE;
    if (!strSymbol.IsEmpty()) {
        for (int nRow = 0; nRow < m_nRowCount; ++nRow) {
            CString strRow;
            if (GetRowSymbol(nRow, strRow) && strRow.CompareNoCase(strSymbol) == 0) {
                m_nSelRow = nRow;
                m_nSelListIndex = GetRowListIndex(nRow);
                bFound = TRUE;
                break;
            }
        }
    }
    // With no match the selection falls back to list index 0, and that entry's symbol replaces the
    // saved one.
    if (!bFound) {
        m_nSelListIndex = 0;
        SyncSelectedRow();
        CString strFirst;
        GetRowSymbol(m_nSelRow, strFirst);
        SaveActiveSymbol(strFirst);
    }
    // Set before scrolling, because ScrollToRow corrects it only if the scroll changes the
    // distance to the top row.
    m_nSelVisibleRow = m_nSelRow - m_nTopRow;
    if (CSectorModeData* pData = GetModeData())
        ScrollToRow(static_cast<int>(pData->GetScreenStart(0)));
}

void CSectorStockGrid::SaveActiveSymbol(const CString& strSymbol)
{
    if (CSectorModeData* pData = GetModeData())
        pData->SetActiveSymbolID(0, strSymbol);
}

// Returns FALSE when the selection is already on the first visible row, which tells OnKeyDown that
// a scroll is needed. It changes the list index and visible row but not m_nSelRow; the caller
// follows with SyncSelectedRow.
BOOL CSectorStockGrid::MoveSelectionUp()
{
    const int n = m_nSelVisibleRow - 1;
    if (n < 0) {
        if (m_nTopRow + n >= 0 && m_nTopRow + n < m_nRowCount)
            m_nSelListIndex = GetRowListIndex(m_nTopRow + n);
        return FALSE;
    }
    m_nSelListIndex = GetRowListIndex(m_nTopRow + n);
    InvalidateRow(m_nSelVisibleRow, FALSE);
    InvalidateRow(n, FALSE);
    m_nSelVisibleRow = n;
    return TRUE;
}

// Counterpart for moving down: FALSE means the selection sits on the last visible row and the grid
// has to scroll by a line.
BOOL CSectorStockGrid::MoveSelectionDown()
{
    const int n = m_nSelVisibleRow + 1;
    if (n < RowsThatFit()) {
        if (m_nTopRow + n < m_nRowCount)
            m_nSelListIndex = GetRowListIndex(m_nTopRow + n);
        InvalidateRow(m_nSelVisibleRow, FALSE);
        InvalidateRow(n, FALSE);
        m_nSelVisibleRow = n;
        return TRUE;
    }
    InvalidateRow(m_nSelVisibleRow, FALSE);
    if (m_nTopRow + n < m_nRowCount)
        m_nSelListIndex = GetRowListIndex(m_nTopRow + n);
    return FALSE;
}

// Sends the current symbol out after every key, moved or not; the pane's row and the saved symbol
// are updated only if the selection really changed.
void CSectorStockGrid::AfterKey(int nListIndexBefore)
{
    CSectorPaneWnd* pPane = GetPane();
    CString strSymbol;
    GetRowSymbol(m_nSelRow, strSymbol);
    if (pPane == NULL)
        return;
    pPane->BroadcastSectorSymbol(strSymbol, 0);
    if (m_nSelListIndex != nListIndexBefore) {
        pPane->SelectSectorRow(m_nSelRow);
        SaveActiveSymbol(strSymbol);
    }
}

void CSectorStockGrid::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Taken before any key is handled so that AfterKey can tell whether the selection moved.
    const int nBefore = m_nSelListIndex;
    CRect rcClient;
    GetClientRect(rcClient);
    const int k = RowsThatFit();
    const BOOL bBar = m_scrollBar.GetSafeHwnd() != NULL && m_scrollBar.IsWindowVisible();
    switch (nChar) {
    case VK_BACK:
    case VK_SPACE:
        if (CSectorPaneWnd* pPane = GetPane())
            pPane->PostMessage(WM_KEYDOWN, nChar, MAKELPARAM(nRepCnt, nFlags));
        break;
    case VK_PRIOR:
        if (m_nSelRow >= 0) {
            // Moves the selection up one page and puts it at the top: with 20 visible rows, row 50
            // becomes 30 and row 30 the top row. Near the start it stops at row 0.
            m_nSelRow = std::max(0, m_nSelRow - k);
            m_nSelListIndex = GetRowListIndex(m_nSelRow);
            int t = ClampTopRow(m_nSelRow, rcClient.Height());
            if (bBar) {
                m_scrollInfo.nPos = t;
                m_scrollBar.SetScrollInfo(&m_scrollInfo, TRUE);
            } else {
                t = 0;
            }
            ScrollToRow(t);
            SetCurVisibleRow(m_nSelRow - m_nTopRow);
        }
        break;
    case VK_NEXT:
        if (m_nSelRow < m_nRowCount) {
            // From row 50 with a page of 20, the selection and the top row both become 70. From
            // row 90 of 100 the selection stops at 99 and the top row at 80, which puts it on the
            // last visible row.
            m_nSelRow = std::min(m_nRowCount - 1, m_nSelRow + k);
            m_nSelListIndex = GetRowListIndex(m_nSelRow);
            const int t = ClampTopRow(m_nSelRow, rcClient.Height());
            if (bBar) {
                m_scrollInfo.nPos = t;
                m_scrollBar.SetScrollInfo(&m_scrollInfo, TRUE);
            }
            ScrollToRow(t);
            SetCurVisibleRow(m_nSelRow - m_nTopRow);
        }
        break;
    case VK_UP:
        if (m_nSelRow >= 1 && !MoveSelectionUp() && m_nTopRow != 0 && m_nSelRow >= 0)
            SendMessage(WM_VSCROLL, SB_LINEUP, reinterpret_cast<LPARAM>(m_scrollBar.m_hWnd));
        SyncSelectedRow();
        break;
    case VK_DOWN:
        if (m_nSelRow + 1 < m_nRowCount) {
            // Advanced before the scroll so that ScrollToRow already works with the new row.
            // Moving from row 19 to 20 in a window of 20 sets the top row to 1, and the visible
            // position 20 - 1 = 19 stays the same.
            ++m_nSelRow;
            if (!MoveSelectionDown() && bBar)
                SendMessage(WM_VSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(m_scrollBar.m_hWnd));
            SyncSelectedRow();
        }
        break;
    case VK_SCROLL:
        OnCycleButton();
        break;
    default:
        break;
    }
    AfterKey(nBefore);
}

// Tests only the horizontal position; the caller has already found the row. The name starts after
// the space reserved for the selection marker, and its width is estimated from character units
// rather than measured, so the empty part of the cell does not count.
BOOL CSectorStockGrid::HitTestName(int nVisibleRow, const CRect& rcCell, int x) const
{
    CSectorModeData* pData = GetModeData();
    CStockKey* pKey = GetRowStockKey(m_nTopRow + nVisibleRow);
    if (pData == NULL || pKey == NULL)
        return FALSE;
    CFont* pFont = pData->GetFont(0);
    const int nLeft = rcCell.left + SectorFont::TextSize(NULL, pFont, GetRowMarkText(const_cast<CSectorStockGrid*>(this))).cx;
    const int nWidth = SectorFont::WidthUnits(pKey->GetName()) * SectorFont::CjkUnitWidth(NULL, pFont);
    return x >= nLeft && x < nLeft + nWidth;
}

// On success pRow receives the visible row, not the data row; it may be NULL when only the test
// matters.
BOOL CSectorStockGrid::HitTestBarColumn(int x, int y, int* pRow) const
{
    int nRow = -1;
    int nCol = -1;
    CRect rcCell;
    if (!HitTestCell(x, y, &nRow, &nCol, &rcCell) || nCol != kBarColumn || m_nTopRow + nRow >= m_nRowCount)
        return FALSE;
    if (pRow != NULL)
        *pRow = nRow;
    return TRUE;
}

void CSectorStockGrid::RepaintNameCell(int nVisibleRow)
{
    CRect rcCell;
    if (GetCellRect(nVisibleRow, 0, &rcCell)) {
        InvalidateRect(rcCell, TRUE);
        // Paints immediately, so the hover fields must already hold their new values when this is
        // called.
        UpdateWindow();
    }
}

void CSectorStockGrid::EndHover()
{
    if (!m_bHovering)
        return;
    KillTimer(kHoverTimer);
    // The flag is cleared before the repaint, since DrawCell reads it to decide on the underline.
    // The row number is still needed for the repaint and is reset afterwards.
    m_bHovering = FALSE;
    RepaintNameCell(m_nHoverRow);
    m_nHoverRow = -1;
}

void CSectorStockGrid::UpdateHover(int x, int y)
{
    int nRow = -1;
    int nCol = -1;
    CRect rcCell;
    const CTableColumn* pFirst = GetColumn(0);
    // The cheap column check comes first; the later tests rely on the row and rectangle that
    // HitTestCell fills in.
    const BOOL bOnName = pFirst != NULL && x > pFirst->rect.left && x < pFirst->rect.right
        && HitTestCell(x, y, &nRow, &nCol, &rcCell) && m_nTopRow + nRow < m_nRowCount
        && HitTestName(nRow, rcCell, x);
    // Staying on the same name changes nothing, which avoids a repaint at every mouse move.
    if (bOnName && m_bHovering && nRow == m_nHoverRow)
        return;
    EndHover();
    if (!bOnName)
        return;
    m_bHovering = TRUE;
    m_nHoverRow = nRow;
    SetTimer(kHoverTimer, 500, NULL);
    RepaintNameCell(nRow);
}

void CSectorStockGrid::OnMouseMove(UINT nFlags, CPoint point)
{
    UpdateHover(point.x, point.y);
    CTableWndBase::OnMouseMove(nFlags, point);
}

BOOL CSectorStockGrid::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    CPoint pt;
    ::GetCursorPos(&pt);
    ScreenToClient(&pt);
    UpdateHover(pt.x, pt.y);
    HCURSOR hCursor = NULL;
    CPageViewWnd* pView = CPaneWnd::GetPageViewOf(this);
    // A cursor supplied by the page view takes precedence over the grid's own cursors.
    if (pView != NULL && pView->GetSyncAssignCursor(&hCursor) && hCursor != NULL) {
        ::SetCursor(hCursor);
        return TRUE;
    }
    if (HitTestBarColumn(pt.x, pt.y, NULL)) {
        ::SetCursor(::LoadCursor(NULL, IDC_HAND));
        return TRUE;
    }
    // The columns fit themselves: no border is dragged.
    if (HitTestColumnBorder(pt.x, pt.y, NULL))
        return CWnd::OnSetCursor(pWnd, nHitTest, message);
    return CTableWndBase::OnSetCursor(pWnd, nHitTest, message);
}

void CSectorStockGrid::OnLButtonDown(UINT nFlags, CPoint point)
{
    // Brings the hover state up to date with the click position, as the test below depends on it.
    UpdateHover(point.x, point.y);
    int nRow = -1;
    int nCol = -1;
    CRect rcCell;
    if (!HitTestCell(point.x, point.y, &nRow, &nCol, &rcCell)) {
        // Clicks outside the cells go to the base class, but presses on a column border are
        // swallowed so that no drag can begin.
        if (!HitTestColumnBorder(point.x, point.y, NULL))
            CTableWndBase::OnLButtonDown(nFlags, point);
        return;
    }
    // Only the stock name and the bar column respond to a click; the rest of a row does not select
    // it.
    if (!m_bHovering && nCol != kBarColumn)
        return;
    const int nBefore = m_nSelListIndex;
    const int nAbsRow = m_nTopRow + nRow;
    if (!m_rows.empty() && nAbsRow < m_nRowCount) {
        m_nSelListIndex = GetRowListIndex(nAbsRow);
        SyncSelectedRow();
    }
    GetRowSymbol(m_nSelRow, m_strSelSymbol);
    CSectorPaneWnd* pPane = GetPane();
    if (pPane == NULL)
        return;
    // Sent even when the row was already selected, whereas the steps below run only for a change.
    pPane->BroadcastSectorSymbol(m_strSelSymbol, 0);
    if (m_nSelListIndex != nBefore) {
        pPane->SelectSectorRow(m_nSelRow);
        SaveActiveSymbol(m_strSelSymbol);
        Notify(TABLE_NOTIFY_CELLCLICK, nRow, nCol, 0);
    }
}

void CSectorStockGrid::OnLButtonUp(UINT nFlags, CPoint point)
{
    CTableWndBase::OnLButtonUp(nFlags, point);
}

void CSectorStockGrid::OnLButtonDblClk(UINT, CPoint point)
{
    UpdateHover(point.x, point.y);
    if (!m_bHovering)
        return;
    int nRow = -1;
    int nCol = -1;
    CRect rcCell;
    CSectorPaneWnd* pPane = GetPane();
    if (pPane == NULL || !HitTestCell(point.x, point.y, &nRow, &nCol, &rcCell)
        || GetRowStockKey(m_nTopRow + nRow) == NULL)
        return;
    GetRowSymbol(m_nTopRow + nRow, m_strSelSymbol);
    // The second argument is 1 for a double-click and 0 for single clicks and keys.
    pPane->BroadcastSectorSymbol(m_strSelSymbol, 1);
}

void CSectorStockGrid::OnContextMenu(CWnd* pWnd, CPoint point)
{
    CSectorPaneWnd* pPane = GetPane();
    if (pPane == NULL)
        return;
    CPoint ptClient = point;
    ScreenToClient(&ptClient);
    int nRow = -1;
    int nCol = -1;
    CRect rcCell;
    const BOOL bCell = HitTestCell(ptClient.x, ptClient.y, &nRow, &nCol, &rcCell);
    // The menu gets a column only when the click hit the name itself; otherwise nCol is -1, and
    // nAbsRow is -1 when no data row was hit.
    if (!bCell || !HitTestName(nRow, rcCell, ptClient.x))
        nCol = -1;
    const int nAbsRow = bCell && m_nTopRow + nRow < m_nRowCount ? m_nTopRow + nRow : -1;
    const BOOL bWasCycling = m_bCycling;
    // Timer messages still arrive while a menu is open, so cycling is paused to keep the rows from
    // moving underneath it.
    m_bCycling = FALSE;
    const HWND hSelf = m_hWnd;
    pPane->ShowGridContextMenu(pWnd, point, nAbsRow, nCol, rcCell);
    // A menu command may destroy this grid. The handle was copied to a local variable beforehand
    // so that this test touches no member.
    if (!::IsWindow(hSelf))
        return;
    CSectorModeData* pData = GetModeData();
    // Read back from the mode data rather than from the earlier flag, so a cycle setting changed
    // during the menu takes effect.
    m_bCycling = pData != NULL ? pData->GetCycleMode() != 0 : bWasCycling;
}
