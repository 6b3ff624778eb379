// The member table's mouse: the hover underline on a name's text, clicks
// and double clicks on names, the symbol menu, the trade pane's cursor and
// the tools of the name columns.
#include "panes/sector/SectorIdxInfoGrid.h"

#include "frame/MainFrame.h"
#include "outside/muStock/StockKey.h"
#include "panes/sector/SectorIdxInfo.h"
#include "panes/sector/SectorModeData.h"
#include "panes/sector/SectorPaneWnd.h"

#include <algorithm>

namespace {

constexpr int kNameField = 2;
constexpr int kCodeField = 1;
constexpr INT_PTR kRowToolBase = 100;

} // namespace

// nRow counts from the top visible row, so GetTopRow() is added to get the list position, which
// MemberOfRow maps to a member. The hit area is the name's text, not the whole cell: with a cell
// from 10 to 90, a marker 12 wide and a name 40 wide it runs from 22 to 62, and a name 100 wide is
// cut off at 90. Without a key the name stays empty, the rectangle has no width and the result is
// FALSE.
BOOL CSectorIdxInfoGrid::HitTestSymbolText(CPoint point, const CRect& rcCell, int nRow)
{
    const int nPos = GetTopRow() + nRow;
    CSectorModeData* pData = GetModeData();
    if (m_symbols.empty() || nPos < 0 || nPos >= static_cast<int>(m_symbols.size()) || pData == NULL)
        return FALSE;
    const int nMember = MemberOfRow(nPos);
    CStockKey* pKey = GetMemberKey(nMember);
    CString strName;
    if (pKey != NULL)
        pKey->GetFieldString(kNameField, strName, 0);
    CClientDC dc(this);
    // Extents depend on the selected font, so font 0 goes in before both measurements, and the old
    // font goes back before dc is destroyed.
    CFont* pOld = dc.SelectObject(pData->GetFont(0));
    const int x0 = rcCell.left + dc.GetTextExtent(GetMarkerText()).cx;
    const int x1 = std::min(static_cast<int>(rcCell.right), x0 + static_cast<int>(dc.GetTextExtent(strName).cx));
    dc.SelectObject(pOld);
    return CRect(x0, rcCell.top, x1, rcCell.bottom).PtInRect(point);
}

// Takes a list position, not a screen row, with -1 for no hover. The new position is stored before
// the two rows are invalidated, and an unchanged position repaints nothing, so moving along one
// name costs no redraw.
void CSectorIdxInfoGrid::SetHoverPos(int nPos)
{
    const int nOld = m_nHoverPos;
    m_nHoverPos = nPos;
    if (nOld == nPos || m_hWnd == NULL)
        return;
    if (nOld >= 0)
        InvalidateRow(nOld - GetTopRow(), FALSE);
    if (nPos >= 0)
        InvalidateRow(nPos - GetTopRow(), FALSE);
}

void CSectorIdxInfoGrid::OnMouseMove(UINT nFlags, CPoint point)
{
    int nRow = -1;
    int nCol = -1;
    CRect rcCell;
    // An empty list skips the hit test; nRow and nCol then stay -1, and bOnCell keeps them from
    // being used below.
    const BOOL bOnCell = !m_symbols.empty() && HitTestCell(point.x, point.y, &nRow, &nCol, &rcCell);
    const int nPos = GetTopRow() + nRow;
    SetHoverPos(bOnCell && GetColumnFieldId(nCol) == kNameField && nPos < static_cast<int>(m_symbols.size())
                && HitTestSymbolText(point, rcCell, nRow)
            ? nPos
            : -1);
    // The quote grid asks for the leave and keeps the hovered header.
    CQuoteGridWnd::OnMouseMove(nFlags, point);
}

LRESULT CSectorIdxInfoGrid::OnMouseLeave(WPARAM wParam, LPARAM lParam)
{
    CPoint point;
    ::GetCursorPos(&point);
    // The hover is dropped when the window under the cursor is another one. GetCursorPos and
    // WindowFromPoint both use screen coordinates, so the point is not converted.
    if (m_nHoverPos >= 0 && !m_symbols.empty() && ::WindowFromPoint(point) != m_hWnd)
        SetHoverPos(-1);
    return CQuoteGridWnd::OnMouseLeave(wParam, lParam);
}

// bQuery separates the two callers: OnSetCursor passes TRUE and acts on the result, the double
// click passes FALSE and ignores it.
BOOL CSectorIdxInfoGrid::SendCellToTradePane(int nMember, int nCol, BOOL bQuery)
{
    CMainFrame* pMain = GetMainFrameOf(this);
    CStockKey* pKey = GetMemberKey(nMember);
    if (pMain == NULL || pKey == NULL)
        return FALSE;
    return pMain->SendFieldToTradePane(pKey, GetColumnFieldId(nCol), bQuery, -1);
}

BOOL CSectorIdxInfoGrid::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    int nRow = -1;
    int nCol = -1;
    // The order matters: the hit test fills nRow and nCol, and the row check keeps blank rows
    // below the last member away from MemberOfRow. TRUE ends the handling here, so the base class
    // does not set its cursor.
    if (HitTestCell(point.x, point.y, &nRow, &nCol, NULL) && GetTopRow() + nRow < static_cast<int>(m_symbols.size())
        && SendCellToTradePane(MemberOfRow(GetTopRow() + nRow), nCol, TRUE))
        return TRUE;
    return CTableWndBase::OnSetCursor(pWnd, nHitTest, message);
}

void CSectorIdxInfoGrid::OnLButtonDown(UINT nFlags, CPoint point)
{
    CSectorPaneWnd* pPane = SectorPane();
    if (pPane == NULL)
        return;
    int nRow = -1;
    int nCol = -1;
    CRect rcCell;
    if (!HitTestCell(point.x, point.y, &nRow, &nCol, &rcCell)) {
        CTableWndBase::OnLButtonDown(nFlags, point);
        return;
    }
    const int nPos = GetTopRow() + nRow;
    // A click inside a cell goes on just for column 0 with a hovered name; other cells stop here
    // and do not reach the base class.
    if (m_symbols.empty() || nCol != 0 || m_nHoverPos < 0 || nPos >= static_cast<int>(m_symbols.size()))
        return;
    CString strSymbol = m_symbols[static_cast<size_t>(MemberOfRow(nPos))];
    strSymbol.TrimRight();
    // In full screen the broadcast is left out, while the parent still takes the new active
    // symbol.
    if (!IsFullScreen())
        pPane->BroadcastSymbol(&strSymbol, 0, TRUE, "", TRUE, 0);
    if (auto* pInfo = dynamic_cast<CSectorIdxInfo*>(GetParent())) {
        pInfo->SetActiveSymbol(strSymbol);
        pInfo->OnActiveSymbolChanged(strSymbol);
    }
    CTableWndBase::OnLButtonDown(nFlags, point);
}

// Windows sends the first click of the pair as a button-down message, so OnLButtonDown has already
// run by now. A hovered name in column 0 ends here; another cell of a member goes to the trade
// pane by its column's field.
void CSectorIdxInfoGrid::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    int nRow = -1;
    int nCol = -1;
    if (!HitTestCell(point.x, point.y, &nRow, &nCol, NULL)) {
        CTableWndBase::OnLButtonDblClk(nFlags, point);
        return;
    }
    CSectorPaneWnd* pPane = SectorPane();
    const int nPos = GetTopRow() + nRow;
    const BOOL bMember = nPos < static_cast<int>(m_symbols.size());
    if (pPane == NULL)
        return;
    if (nCol == 0 && m_nHoverPos >= 0 && bMember) {
        // A double click hands the name on outside the sync group.
        CString strSymbol = m_symbols[static_cast<size_t>(MemberOfRow(nPos))];
        strSymbol.TrimRight();
        if (!IsFullScreen())
            pPane->BroadcastSymbol(&strSymbol, 1, TRUE, "", FALSE, 0);
        return;
    }
    if (bMember)
        SendCellToTradePane(MemberOfRow(nPos), nCol, FALSE);
    CTableWndBase::OnLButtonDblClk(nFlags, point);
}

void CSectorIdxInfoGrid::OnLButtonUp(UINT nFlags, CPoint point)
{
    CTableWndBase::OnLButtonUp(nFlags, point);
}

void CSectorIdxInfoGrid::OnContextMenu(CWnd*, CPoint point)
{
    CSectorPaneWnd* pPane = SectorPane();
    if (pPane == NULL)
        return;
    CPoint ptClient = point;
    ScreenToClient(&ptClient);
    int nRow = -1;
    int nCol = -1;
    CRect rcCell;
    const BOOL bCell = HitTestCell(ptClient.x, ptClient.y, &nRow, &nCol, &rcCell);
    if (!bCell && !PtInHeader(ptClient.x, ptClient.y))
        return;
    const int nPos = GetTopRow() + nRow;
    // Default() hands the message to the default window procedure, which passes WM_CONTEXTMENU of
    // a child window on to its parent. Without a hovered name the menu is therefore left to the
    // parent.
    if (nPos >= GetRowCount() || m_nHoverPos < 0) {
        Default();
        return;
    }
    if (!bCell || nPos != m_nHoverPos || nCol != 0 || GetRowCount() < 1)
        return;
    CStockKey* pKey = GetMemberKey(MemberOfRow(nPos));
    if (pKey == NULL)
        return;
    CString strID;
    pKey->GetID(strID, 0);
    pPane->SetMenuSymbol(strID);
    // The menu opens at the lower left corner of the cell, converted from client to screen
    // coordinates.
    CPoint ptMenu(rcCell.left, rcCell.bottom);
    ClientToScreen(&ptMenu);
    pPane->TrackKeyMenu(pKey, ptMenu, NULL, TPM_RIGHTBUTTON);
}

BOOL CSectorIdxInfoGrid::OnMouseWheel(UINT, short zDelta, CPoint)
{
    CWnd* pParent = GetParent();
    if (pParent == NULL)
        return FALSE;
    // One wheel message moves one page whatever its delta: 120 and 240 both give SB_PAGEUP.
    pParent->SendMessage(WM_VSCROLL, zDelta > 0 ? SB_PAGEUP : SB_PAGEDOWN, 0);
    return TRUE;
}

INT_PTR CSectorIdxInfoGrid::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    int nRow = -1;
    int nCol = -1;
    CRect rcCell;
    if (m_symbols.empty() || point.y < GetHeaderHeight() || !HitTestCell(point.x, point.y, &nRow, &nCol, &rcCell))
        return -1;
    const int nField = GetColumnFieldId(nCol);
    if ((nField != kCodeField && nField != kNameField) || GetTopRow() + nRow >= static_cast<int>(m_symbols.size()))
        return -1;
    // The id carries the visible row, so row 3 gives 103, and the code and name cells of one row
    // share it.
    const INT_PTR nID = kRowToolBase + nRow;
    if (pTI != NULL) {
        const int nTop = GetHeaderHeight() + nRow * GetRowHeight();
        pTI->hwnd = m_hWnd;
        pTI->uId = static_cast<UINT_PTR>(nID);
        pTI->rect = CRect(rcCell.left, nTop, rcCell.right, nTop + GetRowHeight());
        // The tooltip asks for its text by notification when it is about to show, so no string has
        // to be kept alive here.
        pTI->lpszText = LPSTR_TEXTCALLBACK;
    }
    return nID;
}

BOOL CSectorIdxInfoGrid::OnToolTipText(UINT, NMHDR*, LRESULT*)
{
    return TRUE;
}
