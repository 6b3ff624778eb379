/*
 * Turns mouse, scroll and key messages into focus moves, scrolling, item clicks and edits, and
 * reports them to the parent window through WM_NOTIFY. A left click is split in two: OnLButtonDown
 * remembers the pressed row and moves the focus, and OnLButtonUp acts only if the release hits the
 * same row. Item callbacks and the parent's handlers run synchronously and may rebuild the rows,
 * so the click methods fetch the row again by index and compare its record before going on. Scroll
 * handlers pass raw targets to SetTopRow and SetLeftOffset, which clamp them.
 */
#include "platform/kit/XTPReportControl.h"

#include "platform/kit/XTPImageManager.h"
#include "platform/kit/XTPReportColumn.h"
#include "platform/kit/XTPReportColumns.h"
#include "platform/kit/XTPReportGroupRow.h"
#include "platform/kit/XTPReportHeader.h"
#include "platform/kit/XTPReportInplaceEdit.h"
#include "platform/kit/XTPReportInplaceList.h"
#include "platform/kit/XTPReportPaintManager.h"
#include "platform/kit/XTPReportRecord.h"
#include "platform/kit/XTPReportRecordItem.h"
#include "platform/kit/XTPReportRecordItemEditOptions.h"
#include "platform/kit/XTPReportRecords.h"
#include "platform/kit/XTPReportRow.h"
#include "platform/kit/XTPReportRows.h"
#include "platform/controls/DialogCodes.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/WndClass.h"
#include "platform/win32.h"

#include <algorithm>

namespace {

// The high bit of GetKeyState means the key is down; the low bit is only its toggle state and is
// masked out.
BOOL IsShiftDown()
{
    return (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
}

BOOL IsControlDown()
{
    return (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
}

} // namespace

// Notifications ---------------------------------------------------------------

LRESULT CXTPReportControl::SendNotifyMessage(UINT nMessage, NMHDR* pNMHDR)
{
    if (m_hWnd == nullptr)
        return 0;
    NMHDR header = {};
    if (pNMHDR == nullptr)
        pNMHDR = &header;
    // The header is filled here for each notification, so callers set just their own fields. They
    // pass the address of the NMHDR inside a larger structure, which the parent reaches by casting
    // lParam.
    pNMHDR->hwndFrom = m_hWnd;
    pNMHDR->idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    pNMHDR->code = nMessage;
    HWND hParent = ::GetParent(m_hWnd);
    if (hParent == nullptr)
        return 0;
    // SendMessage returns only after the parent has handled the notice, so callers can build the
    // structure on their stack. The 0 returned without a window or parent reads as "not handled".
    return ::SendMessage(hParent, WM_NOTIFY, pNMHDR->idFrom, reinterpret_cast<LPARAM>(pNMHDR));
}

// Row, item and column may be null, as for a right click below the last row; without a point,
// nm.pt stays at zero.
LRESULT CXTPReportControl::SendMessageToParent(CXTPReportRow* pRow, CXTPReportRecordItem* pItem,
    CXTPReportColumn* pColumn, UINT nMessage, CPoint* pPoint, int nHyperlink)
{
    XTP_NM_REPORTRECORDITEM nm = {};
    nm.pRow = pRow;
    nm.pItem = pItem;
    nm.pColumn = pColumn;
    nm.nHyperlink = nHyperlink;
    if (pPoint != nullptr)
        nm.pt = *pPoint;
    return SendNotifyMessage(nMessage, &nm.hdr);
}

// The parent answers by writing into pItemMetrics during the call, so the return value is not
// used.
void CXTPReportControl::SendItemMetricsToParent(
    XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics)
{
    XTP_NM_REPORTITEMMETRICS nm = {};
    nm.pDrawArgs = pDrawArgs;
    nm.pItemMetrics = pItemMetrics;
    SendNotifyMessage(static_cast<UINT>(XTP_NM_REPORT_GETITEMMETRICS), &nm.hdr);
}

// Mouse -----------------------------------------------------------------------

void CXTPReportControl::OnLButtonDown(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonDown(nFlags, point);
    // Reset first, so that a press on a button, the header or empty space leaves no row for the
    // release to click.
    m_nPressedRow = -1;
    // An open text edit survives this, because OnInplaceEditKillFocus ignores focus that goes to
    // the control. The button test below therefore still finds its buttons.
    SetFocus();
    for (CXTPReportInplaceButton* pButton : GetInplaceButtons())
        if (pButton->GetRect().PtInRect(point)) {
            OnInplaceButtonClick(pButton);
            return;
        }
    // A press outside the buttons applies the edit. The row is looked up only afterwards, since
    // the parent's handler may have changed the rows.
    if (m_bEditing)
        CloseInplaceEdit(TRUE);
    if (m_bHeaderVisible && m_rcHeaderArea.PtInRect(point) && m_pReportHeader != nullptr) {
        m_bHeaderPressed = TRUE;
        // With the capture, moves and the release reach the header even when the mouse leaves the
        // window.
        SetCapture();
        m_pReportHeader->OnLButtonDown(point);
        return;
    }
    CXTPReportRow* pRow = HitTest(point);
    if (pRow == nullptr)
        return;
    m_nPressedRow = pRow->GetIndex();
    // Must be read before MoveFocus makes the pressed row the focused one; OnLButtonUp uses it to
    // decide whether to edit.
    m_bPressedOnFocused = m_nPressedRow == m_nFocusedRow;
    // A press on the expand glyph or a check box leaves the selection.
    if (pRow->HasChildren() && pRow->GetCollapseRect().PtInRect(point))
        return;
    MoveFocus(m_nPressedRow, (nFlags & MK_SHIFT) != 0, (nFlags & MK_CONTROL) != 0);
}

void CXTPReportControl::OnLButtonUp(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonUp(nFlags, point);
    if (m_bHeaderPressed) {
        m_bHeaderPressed = FALSE;
        // Released only if still held, as another window may have taken the capture meanwhile.
        if (::GetCapture() == m_hWnd)
            ReleaseCapture();
        if (m_pReportHeader != nullptr)
            m_pReportHeader->OnLButtonUp(nFlags, point);
        return;
    }
    int nIndex = m_nPressedRow;
    m_nPressedRow = -1;
    CXTPReportRow* pRow = HitTest(point);
    // With no pressed row nIndex is -1, which matches no row found by the hit test, so such a
    // release does nothing.
    if (pRow == nullptr || pRow->GetIndex() != nIndex)
        return;
    CXTPReportRecord* pRecord = pRow->GetRecord();
    XTP_REPORTRECORDITEM_CLICKARGS clickArgs;
    BOOL bHandled = pRow->HasChildren() && pRow->GetCollapseRect().PtInRect(point);
    // The expand glyph, and points where no item takes clicks, go to the row; otherwise the item
    // gets the click and says whether it used it.
    if (bHandled || !pRow->GetClickArgs(point, clickArgs))
        pRow->OnClick(point);
    else
        bHandled = clickArgs.pItem->OnClick(&clickArgs);
    // The click's handlers may have rebuilt the rows.
    pRow = m_pRows->GetAt(nIndex);
    if (pRow == nullptr || pRow->GetRecord() != pRecord)
        return;
    CRect rcItem;
    CXTPReportColumn* pColumn = nullptr;
    CXTPReportRecordItem* pItem = pRow->HitTest(point, &rcItem, &pColumn);
    // Editing needs a click on a row that already had the focus. With row 2 focused, the first
    // click on row 5 just moves the focus there, and the next one opens the cell. An item that
    // used the click, such as for its own action, does not open.
    if (!bHandled && m_bPressedOnFocused && pItem != nullptr && m_bAllowEdit) {
        XTP_REPORTRECORDITEM_ARGS args(this, pRow, pColumn);
        args.rcItem = rcItem;
        EditItem(&args);
    }
    SendMessageToParent(pRow, pItem, pColumn, NM_CLICK, &point);
}

void CXTPReportControl::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // The second press of a double click presses as the first did.
    OnLButtonDown(nFlags, point);
    // The press hit a button, the header or empty space, so there is no row to double-click.
    if (m_nPressedRow < 0)
        return;
    CXTPReportRow* pRow = HitTest(point);
    if (pRow == nullptr)
        return;
    int nIndex = pRow->GetIndex();
    CXTPReportRecord* pRecord = pRow->GetRecord();
    pRow->OnDblClick(point);
    pRow = m_pRows->GetAt(nIndex);
    if (pRow == nullptr || pRow->GetRecord() != pRecord)
        return;
    CXTPReportColumn* pColumn = nullptr;
    CXTPReportRecordItem* pItem = pRow->HitTest(point, nullptr, &pColumn);
    SendMessageToParent(pRow, pItem, pColumn, NM_DBLCLK, &point);
}

void CXTPReportControl::OnRButtonDown(UINT nFlags, CPoint point)
{
    CWnd::OnRButtonDown(nFlags, point);
    SetFocus();
    if (m_bHeaderVisible && m_rcHeaderArea.PtInRect(point) && m_pReportHeader != nullptr) {
        m_pReportHeader->OnContextMenu(point);
        return;
    }
    CXTPReportRow* pRow = HitTest(point);
    // A right click inside the selection keeps it whole, so a command can apply to several rows;
    // elsewhere it selects the row under the mouse.
    if (pRow != nullptr && !pRow->IsSelected())
        MoveFocus(pRow->GetIndex(), FALSE, FALSE);
    CXTPReportColumn* pColumn = nullptr;
    CXTPReportRecordItem* pItem = pRow != nullptr ? pRow->HitTest(point, nullptr, &pColumn) : nullptr;
    SendMessageToParent(pRow, pItem, pColumn, NM_RCLICK, &point);
}

void CXTPReportControl::OnRButtonDblClk(UINT nFlags, CPoint point)
{
    CWnd::OnRButtonDblClk(nFlags, point);
    CXTPReportRow* pRow = HitTest(point);
    CXTPReportColumn* pColumn = nullptr;
    CXTPReportRecordItem* pItem = pRow != nullptr ? pRow->HitTest(point, nullptr, &pColumn) : nullptr;
    SendMessageToParent(pRow, pItem, pColumn, NM_RDBLCLK, &point);
}

void CXTPReportControl::OnMouseMove(UINT nFlags, CPoint point)
{
    CWnd::OnMouseMove(nFlags, point);
    if (m_bHeaderPressed && m_pReportHeader != nullptr)
        m_pReportHeader->OnMouseMove(nFlags, point);
}

BOOL CXTPReportControl::OnMouseWheel(UINT, short zDelta, CPoint)
{
    // One notch away from the user is 120, which is WHEEL_DELTA, and moves the top row up by 3.
    SetTopRow(m_nTopRow - zDelta / WHEEL_DELTA * 3);
    return TRUE;
}

void CXTPReportControl::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    int nPage = GetPageRowCount();
    switch (nSBCode) {
    case SB_LINEUP:
        SetTopRow(m_nTopRow - 1);
        break;
    case SB_LINEDOWN:
        SetTopRow(m_nTopRow + 1);
        break;
    case SB_PAGEUP:
        SetTopRow(m_nTopRow - nPage);
        break;
    case SB_PAGEDOWN:
        SetTopRow(m_nTopRow + nPage);
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        // The thumb position is a row index, because AdjustScrollBars sets the vertical range in
        // rows.
        SetTopRow(static_cast<int>(nPos));
        break;
    case SB_TOP:
        SetTopRow(0);
        break;
    case SB_BOTTOM:
        SetTopRow(GetScrollLimit());
        break;
    default:
        break;
    }
}

// Horizontal positions are pixels, unlike the vertical ones: a line is 10 and a page is the width
// of the report area.
void CXTPReportControl::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    switch (nSBCode) {
    case SB_LINELEFT:
        SetLeftOffset(m_nLeftOffset - 10);
        break;
    case SB_LINERIGHT:
        SetLeftOffset(m_nLeftOffset + 10);
        break;
    case SB_PAGELEFT:
        SetLeftOffset(m_nLeftOffset - m_rcReportArea.Width());
        break;
    case SB_PAGERIGHT:
        SetLeftOffset(m_nLeftOffset + m_rcReportArea.Width());
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        SetLeftOffset(static_cast<int>(nPos));
        break;
    default:
        break;
    }
}

// Keys ------------------------------------------------------------------------

UINT CXTPReportControl::OnGetDlgCode()
{
    // Without these codes a dialog would use the arrow keys to move between its controls. Tab is
    // not claimed and still leaves the control.
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
}

void CXTPReportControl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    NMKEY nmKey = {};
    nmKey.nVKey = nChar;
    nmKey.uFlags = nFlags;
    // The parent sees each key first, and a nonzero answer keeps the control from acting on it.
    if (SendNotifyMessage(static_cast<UINT>(NM_KEYDOWN), &nmKey.hdr) != 0)
        return;
    // The handler may have rebuilt the rows: only the index is used from here on.
    BOOL bShift = IsShiftDown();
    BOOL bControl = IsControlDown();
    int nCount = m_pRows->GetCount();
    // The focused index may lie past the end after a rebuild: with focus at 9 and 4 rows left it
    // becomes 3, and with no rows -1.
    int nFocused = std::min(m_nFocusedRow, nCount - 1);
    switch (nChar) {
    case VK_UP:
        MoveFocus(nFocused - 1, bShift, bControl);
        break;
    case VK_DOWN:
        MoveFocus(nFocused + 1, bShift, bControl);
        break;
    case VK_PRIOR:
        MoveFocus(nFocused - GetPageRowCount(), bShift, bControl);
        break;
    case VK_NEXT:
        MoveFocus(nFocused + GetPageRowCount(), bShift, bControl);
        break;
    case VK_HOME:
        MoveFocus(0, bShift, bControl);
        break;
    case VK_END:
        MoveFocus(nCount - 1, bShift, bControl);
        break;
    case VK_ADD:
    case VK_OEM_PLUS:
    case VK_RIGHT:
        if (CXTPReportRow* pRow = m_pRows->GetAt(nFocused))
            if (pRow->HasChildren())
                pRow->SetExpanded(TRUE);
        break;
    case VK_SUBTRACT:
    case VK_OEM_MINUS:
    case VK_LEFT:
        if (CXTPReportRow* pRow = m_pRows->GetAt(nFocused))
            if (pRow->HasChildren())
                pRow->SetExpanded(FALSE);
        break;
    default:
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
        break;
    }
}
