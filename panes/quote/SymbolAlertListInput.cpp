/*
 * Handles mouse, menu and scroll input for the alert list. Mouse moves find the link or header
 * under the pointer and keep it in m_nHotRow, m_nHotCol and m_nHotHeaderCol, and a later press
 * follows a link only in the hot column. Releasing the button on a pressed header steps that
 * column's sort state. Scrolling goes through SetTopItem, which records the top row both from the
 * start and from the end, so that SyncTopItem and KeepRowsInView can hold the view steady when the
 * row count changes.
 */
#include "panes/quote/SymbolAlertListWnd.h"

#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"
#include "outside/muSymbol/SymbolTableMgr.h"
#include "panes/tick/RUVPaneWnd.h"
#include "quotedata/StockMgr.h"

#include <algorithm>

namespace {

const int kNoValue = ALERTLIST_NO_VALUE;

} // namespace

// These are the same fields that GetSymbolName caches. Field 1 is not among them, so callers that
// accept it as a link test for it separately.
BOOL CSymbolAlertListWnd::IsLinkField(int nField)
{
    return nField == 2 || nField == 155 || nField == 156 || nField == 157 || nField == 164;
}

void CSymbolAlertListWnd::InvalidateCell(int nRow, int nCol)
{
    CRect rect;
    // Negative indexes mean no cell, so callers may pass the hot cell without checking that there
    // is one.
    if (nRow >= 0 && nCol >= 0 && GetCellRect(nRow, nCol, &rect))
        InvalidateRect(&rect, FALSE);
}

// Returns TRUE only when the point is on the text itself, not just in the cell. When it misses the
// text, row, column, field and symbol are still filled in, and OnLButtonDown relies on the field
// in that case.
BOOL CSymbolAlertListWnd::HitTestLink(int x, int y, int* pRow, int* pCol, CRect* pCell, int* pField,
    CString* pSymbol)
{
    *pRow = *pCol = *pField = -1;
    pSymbol->Empty();
    RUVPaneWnd* pPane = GetPane();
    if (pPane == nullptr || !HitTestCell(x, y, pRow, pCol, pCell))
        return FALSE;
    *pField = pPane->GetColumnField(*pCol);
    if (*pField != 1 && !IsLinkField(*pField))
        return FALSE;
    const SymbolAlertRecordPtr pRecord = GetRowRecord(*pRow);
    if (pRecord == nullptr)
        return FALSE;
    CString strText;
    GetFieldText(pRecord, *pField, &strText, 0);
    // Field 1 is measured by the first part of the symbol and exchange pair, not by the raw symbol
    // that GetFieldText returned.
    if (*pField == 1 && g_pStockMgr != NULL && g_pStockMgr->GetSymbolTableMgr() != NULL)
        strText = g_pStockMgr->GetSymbolTableMgr()->GetSymbolAndExchID(pRecord->m_strSymbol).first;
    CRect rcLink(*pCell);
    // The link reaches from the cell's left edge to the width of the text plus 2 pixels, so the
    // blank rest of a wide cell is not clickable.
    rcLink.right = rcLink.left + TextWidth(GetViewFont(*pField == 1 ? 1 : 0), strText) + 2;
    *pSymbol = pRecord->m_strSymbol;
    return rcLink.PtInRect(CPoint(x, y));
}

// Like HitTestLink, but it also accepts field -1 and hands back its alert name; for the other
// fields it gives the symbol. As -1 is a real field here, kNoValue stands for no field.
BOOL CSymbolAlertListWnd::HitTestLinkText(int x, int y, int* pField, CString* pText)
{
    *pField = kNoValue;
    pText->Empty();
    RUVPaneWnd* pPane = GetPane();
    int nRow = -1;
    int nCol = -1;
    CRect rcCell;
    if (pPane == nullptr || !HitTestCell(x, y, &nRow, &nCol, &rcCell))
        return FALSE;
    *pField = pPane->GetColumnField(nCol);
    if (*pField != -1 && *pField != 1 && !IsLinkField(*pField))
        return FALSE;
    const SymbolAlertRecordPtr pRecord = GetRowRecord(nRow);
    if (pRecord == nullptr)
        return FALSE;
    CString t;
    GetFieldText(pRecord, *pField, &t, 0);
    *pText = *pField == -1 ? t : pRecord->m_strSymbol;
    rcCell.right = rcCell.left + TextWidth(GetViewFont(*pField == 1 ? 1 : 0), t) + 2;
    return rcCell.PtInRect(CPoint(x, y));
}

int CSymbolAlertListWnd::HeaderColumnFromPoint(const POINT& point)
{
    // While a column is being resized no header counts as hot, even with the pointer over one.
    if (IsResizing() || !PtInHeader(point.x, point.y))
        return -1;
    for (int nCol = 0; nCol < GetColumnCount(); ++nCol) {
        CRect rect;
        if (IsColumnVisible(nCol) && GetHeaderCellRect(nCol, &rect) && rect.PtInRect(point))
            return nCol;
    }
    return -1;
}

void CSymbolAlertListWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    // Windows drops the leave request once WM_MOUSELEAVE has been sent, so it is made again on
    // each move. Without it OnMouseLeave would not run and the last hot cell would stay lit.
    TRACKMOUSEEVENT track = {sizeof(TRACKMOUSEEVENT), TME_LEAVE, GetSafeHwnd(), 1};
    ::TrackMouseEvent(&track);
    int nRow = -1;
    int nCol = -1;
    int nField = -1;
    CRect rcCell;
    CString strSymbol;
    if (HitTestLink(point.x, point.y, &nRow, &nCol, &rcCell, &nField, &strSymbol)) {
        ::SetCursor(::LoadCursor(NULL, IDC_HAND));
        if (RUVPaneWnd* pPane = GetPane())
            pPane->SetLinkSymbol(strSymbol);
        if (nRow != m_nHotRow || nCol != m_nHotCol) {
            // The old cell is invalidated before the members are overwritten and the new one
            // after, so both get repainted.
            InvalidateCell(m_nHotRow, m_nHotCol);
            m_nHotRow = nRow;
            m_nHotCol = nCol;
            InvalidateCell(m_nHotRow, m_nHotCol);
        }
        if (m_nHotHeaderCol != -1) {
            m_nHotHeaderCol = -1;
            Invalidate(FALSE);
        }
    } else {
        if (m_nHotRow != -1 || m_nHotCol != -1) {
            InvalidateCell(m_nHotRow, m_nHotCol);
            m_nHotRow = m_nHotCol = -1;
        }
        const int nHeader = HeaderColumnFromPoint(point);
        if (nHeader != m_nHotHeaderCol) {
            m_nHotHeaderCol = nHeader;
            CRect header;
            GetHeaderRect(&header);
            InvalidateRect(&header, FALSE);
        }
    }
    int nMarkCol = -1;
    // ShowsAlertMarks needs somewhere to write the column, but the value is not used here. The
    // first argument of OnMarkMouse is 0 for a move and 1 for a press.
    if (m_pAlertMgr != nullptr && ShowsAlertMarks(&nMarkCol))
        m_pAlertMgr->OnMarkMouse(0, GetSafeHwnd(), point, 0);
    CTableWndBase::OnMouseMove(nFlags, point);
}

LRESULT CSymbolAlertListWnd::OnMouseLeave(WPARAM, LPARAM)
{
    InvalidateCell(m_nHotRow, m_nHotCol);
    m_nHotRow = m_nHotCol = -1;
    if (m_nHotHeaderCol != -1) {
        m_nHotHeaderCol = -1;
        CRect header;
        GetHeaderRect(&header);
        InvalidateRect(&header, FALSE);
    }
    if (m_pAlertMgr != nullptr)
        m_pAlertMgr->OnMarkMouseLeave(GetSafeHwnd());
    return 0;
}

void CSymbolAlertListWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    int nRow = -1;
    int nCol = -1;
    int nField = -1;
    CRect rcCell;
    CString strSymbol;
    RUVPaneWnd* pPane = GetPane();
    // The link is followed only if an earlier move or context menu made this column hot. The rows
    // are not compared.
    if (pPane != nullptr && HitTestLink(point.x, point.y, &nRow, &nCol, &rcCell, &nField, &strSymbol)
        && nCol == m_nHotCol && !strSymbol.IsEmpty()) {
        pPane->SetLinkSymbol(strSymbol);
        pPane->PublishSymbolToPage(strSymbol);
        pPane->BroadcastSymbol(&strSymbol, 0, TRUE, CString(), TRUE, 0);
    }
    int nMarkCol = -1;
    // Tests the field and not the result of HitTestLink, so a press anywhere in a name cell
    // reaches the marks, even beside the text. Field 1 does not.
    if (IsLinkField(nField) && m_pAlertMgr != nullptr && ShowsAlertMarks(&nMarkCol)) {
        m_pAlertMgr->OnMarkMouse(1, GetSafeHwnd(), point, m_nCurTab);
        if (GetPaneData() != nullptr)
            m_pAlertMgr->SetMarkFont(GetViewFont(0), 0, GetSafeHwnd());
    }
    CTableWndBase::OnLButtonDown(nFlags, point);
}

// Sorts by header when the pane's sort field is 1. The sort changes only if the button is released
// over the header that was pressed; elsewhere the header is just repainted.
void CSymbolAlertListWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    RUVPaneWnd* pPane = GetPane();
    RUVModeData* pData = GetPaneData();
    const int nPressed = GetLastClickedHeader();
    if (pPane != nullptr && pData != nullptr && pData->GetSortField() == 1 && nPressed >= 0 && !IsResizing()) {
        // The table lets go of the mouse only for a header it still holds pressed.
        ClearHeaderPress();
        if (::GetCapture() == GetSafeHwnd())
            ::ReleaseCapture();
        CRect rect;
        if (GetHeaderCellRect(nPressed, &rect) && rect.PtInRect(point)) {
            const int f = pPane->GetColumnField(nPressed);
            m_nSortField = f;
            if (f == m_nPrevSortField) {
                // Clicks on one column run through states 1, 2 and 0, and 0 removes the sort
                // column. m_nPrevSortField keeps the column through state 0, so a fourth click
                // gives (0 + 1) % 3 = 1 again.
                m_nSortState = (m_nSortState + 1) % 3;
                if (m_nSortState == 0)
                    m_nSortField = RUVModeData::NO_SORT_COLUMN;
            } else {
                m_nSortState = 1;
                m_nPrevSortField = f;
            }
            pData->SetSort(m_nSortField, m_nSortState);
            ResortTab(TRUE);
        } else {
            InvalidateRect(&rect, FALSE);
        }
    }
    CTableWndBase::OnLButtonUp(nFlags, point);
}

void CSymbolAlertListWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    int nField = kNoValue;
    CString strText;
    if (HitTestLinkText(point.x, point.y, &nField, &strText)) {
        if (RUVPaneWnd* pPane = GetPane())
            pPane->ShowTitleBar();
        // Mode 1 goes with an alert name and mode 0 with a symbol.
        m_findBar.SetModeAndText(nField == -1 ? 1 : 0, strText);
    }
    CTableWndBase::OnLButtonDblClk(nFlags, point);
}

int CSymbolAlertListWnd::GetPageRows()
{
    // The floor of 1 gives the page commands in OnVScroll a step even when no full row fits.
    return std::max(RowFromY(0), 1);
}

BOOL CSymbolAlertListWnd::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    // The pane pages the rows.
    SyncTopItem();
    RUVPaneWnd* pPane = GetPane();
    // Packs the message again as WM_MOUSEWHEEL carries it: keys in the low word, delta in the high
    // word. The WORD cast keeps the bits of a negative delta, so -120 travels as 0xFF88.
    return pPane != nullptr
        && pPane->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(nFlags, static_cast<WORD>(zDelta)), MAKELPARAM(pt.x, pt.y));
}

void CSymbolAlertListWnd::OnVScroll(UINT nSBCode, UINT, CScrollBar*)
{
    // Rows may have arrived since the last scroll, so the top row is brought up to date before the
    // step is added to it.
    SyncTopItem();
    const int nPage = GetPageRows();
    // The last top row that still fills the page: 50 rows with 20 to a page give 30. With fewer
    // rows than a page it is 0, which keeps the clamp's bounds in order.
    const int nMax = std::max(GetItemCount() - nPage, 0);
    int nTop = m_nTopItem;
    switch (nSBCode) {
    case SB_LINEUP: --nTop; break;
    case SB_LINEDOWN: ++nTop; break;
    case SB_PAGEUP: nTop -= nPage; break;
    case SB_PAGEDOWN: nTop += nPage; break;
    case SB_TOP: nTop = 0; break;
    case SB_BOTTOM: nTop = nMax; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        // The message's position has 16 bits; the bar's own holds every row.
        SCROLLINFO si = {};
        si.cbSize = sizeof(si);
        si.fMask = SIF_TRACKPOS;
        if (GetScrollInfo(SB_VERT, &si))
            nTop = si.nTrackPos;
        break;
    }
    // Other codes, such as SB_ENDSCROLL, ask for no movement.
    default: return;
    }
    nTop = std::clamp(nTop, 0, nMax);
    if (nTop != m_nTopItem) {
        SetTopItem(nTop);
        Invalidate(FALSE);
    }
}

void CSymbolAlertListWnd::OnContextMenu(CWnd* pWnd, CPoint point)
{
    RUVPaneWnd* pPane = GetPane();
    CSymbolTableMgr* pTable = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolTableMgr() : NULL;
    if (pPane == nullptr || pTable == NULL)
        return;
    // The point arrives in screen coordinates. The hit test needs client ones, while the pane menu
    // below uses the original.
    CPoint ptClient = point;
    ScreenToClient(&ptClient);
    int nRow = -1;
    int nCol = -1;
    int nField = -1;
    CRect rcCell;
    CString strSymbol;
    if (HitTestLink(ptClient.x, ptClient.y, &nRow, &nCol, &rcCell, &nField, &strSymbol) && !strSymbol.IsEmpty()) {
        pPane->SetLinkSymbol(strSymbol);
        // Makes the cell under the menu the hot one; a right click elsewhere clears it.
        m_nHotRow = nRow;
        m_nHotCol = nCol;
        CPoint ptMenu(rcCell.left, rcCell.bottom);
        ClientToScreen(&ptMenu);
        int nType = -1;
        int nMarket = 0;
        pTable->LookUpSymbolGetInt(110, strSymbol, "", nType);
        pTable->LookUpSymbolGetInt(111, strSymbol, "", nMarket);
        // The type starts at -1, so no symbol menu opens if the look-up leaves it unset.
        if (nType >= 0)
            pPane->ShowSymbolMenu(ptMenu.x, ptMenu.y, nType, nMarket, strSymbol);
        return;
    }
    m_nHotRow = m_nHotCol = -1;
    pPane->ShowPaneMenu(point.x, point.y);
}

void CSymbolAlertListWnd::SetSortField(int nMode)
{
    {
        // The lock covers the settings alone and ends before the buttons are touched, because
        // UpdateWindow paints at once and should not run under it.
        std::lock_guard<std::recursive_mutex> lock(m_settingsLock);
        m_settings.SetSortField(nMode);
    }
    m_btnSorted.SetCheck(nMode == 1 ? 1 : 0);
    m_btnTimeOrder.SetCheck(nMode == 1 ? 0 : 1);
    for (CWnd* pButton : {static_cast<CWnd*>(&m_btnTimeOrder), static_cast<CWnd*>(&m_btnSorted)})
        if (pButton->GetSafeHwnd() != NULL) {
            pButton->Invalidate(FALSE);
            pButton->UpdateWindow();
        }
}

void CSymbolAlertListWnd::SetTopItem(int nItem)
{
    HideVisibleMarks();
    m_nTopItem = std::max(nItem, 0);
    // The distance from the end lets SyncTopItem find the same row after others are added above
    // it: with 100 rows and top row 30 it is 70, so at 103 rows the top becomes 33. Only the lower
    // bound is enforced here; the callers clamp the upper one.
    m_nTopFromEnd = GetItemCount() - m_nTopItem;
    UpdateScrollBar();
}

void CSymbolAlertListWnd::SyncTopItem()
{
    RUVModeData* pData = GetPaneData();
    // Applies to sort field 0. A list at row 0 is left there, so new rows at the top come into
    // view.
    if (pData != nullptr && pData->GetSortField() == 0 && m_nTopItem > 0)
        m_nTopItem = std::clamp(GetItemCount() - m_nTopFromEnd, 0, std::max(GetItemCount() - 1, 0));
}

void CSymbolAlertListWnd::UpdateScrollBar()
{
    if (GetSafeHwnd() == NULL)
        return;
    const int nCount = GetItemCount();
    const int nPage = GetPageRows();
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMin = 0;
    // The range is inclusive and the bar stops at nMax - nPage + 1. For 50 rows and a page of 20
    // that is 49 - 20 + 1 = 30, the same limit OnVScroll uses.
    si.nMax = std::max(nCount - 1, 0);
    si.nPage = static_cast<UINT>(nPage);
    si.nPos = m_nTopItem;
    SetScrollInfo(SB_VERT, &si, TRUE);
    ShowScrollBar(SB_VERT, nCount > nPage);
}

// Call it after the rows have changed, with the count and the top row's symbol from before. At row
// 0 the list stays put and only the scroll bar is refreshed.
void CSymbolAlertListWnd::KeepRowsInView(int nOldCount, const CString& strTopSymbol)
{
    RUVModeData* pData = GetPaneData();
    if (pData == nullptr || m_nTopItem <= 0) {
        UpdateScrollBar();
        return;
    }
    if (pData->GetSortField() == 0) {
        SyncTopItem();
        UpdateScrollBar();
        return;
    }
    // By symbol, new symbols go in above and the top row's symbol may move
    // anywhere, so it is looked up again.
    int nTop = m_nTopItem + GetItemCount() - nOldCount;
    if (!strTopSymbol.IsEmpty()) {
        // Held while the rows are searched and released before SetTopItem touches the window.
        std::lock_guard<std::recursive_mutex> lock(m_itemLock);
        const int nSize = static_cast<int>(CurrentSizeLocked());
        for (int i = 0; i < nSize; ++i)
            if (const SymbolAlertRecordPtr pRow = CurrentRowLocked(i))
                if (pRow->m_strSymbol.CompareNoCase(strTopSymbol) == 0) {
                    // The first match wins, and case is ignored in the comparison.
                    nTop = i;
                    break;
                }
    }
    SetTopItem(std::clamp(nTop, 0, std::max(GetItemCount() - 1, 0)));
}
