// The ladder's mouse, focus, footer and flash handlers.
#include "base/AppContext.h"
#include "trade/quicktrade/QTLadderGrid.h"
#include "trade/viewbase/CustomReportHeader.h"
#include "trade/viewbase/QTReportItemText.h"

#include <cctype>

namespace {

// Shown by OrderAtTypedPrice when ParsePrice refuses the text in the price box.
const UINT kBadPriceText = 60518;
// OnFlashTick tests for more than this age, and ticks come every 100 ms, so a cell stays lit for
// roughly 500 to 600 ms.
const DWORD kFlashMillis = 500;
// Rows the footer's two scroll buttons move.
const int kFooterScrollRows = 5;

// Cells of other kinds give NULL, and so does NULL itself, so callers may pass a hit test's result
// straight in.
CQTReportItemText* AsText(CXTPReportRecordItem* pItem)
{
    return pItem != NULL && pItem->IsKindOf(RUNTIME_CLASS(CQTReportItemText)) ? static_cast<CQTReportItemText*>(pItem)
                                                                                : NULL;
}

} // namespace

// Reads left to right and leaves *pValue untouched on failure. For "12.5" the whole part goes 1,
// 12; the point switches to fractions; the 5 adds 5 * 0.1, giving 12.5. A sign, a comma, an
// exponent, an inner space or a second point makes it fail, and so does blank text.
BOOL CQTLadderGrid::ParsePrice(CString strText, double* pValue)
{
    strText.Trim();
    if (strText.IsEmpty() || pValue == NULL)
        return FALSE;
    double dWhole = 0;
    double dFraction = 0;
    double dScale = 1;
    BOOL bPoint = FALSE;
    for (int i = 0; i < strText.GetLength(); ++i) {
        const char ch = strText[i];
        if (ch == '.') {
            if (bPoint)
                return FALSE;
            bPoint = TRUE;
        } else if (std::isdigit(static_cast<unsigned char>(ch))) {
            if (bPoint) {
                // The scale shrinks before use, so the first digit after the point counts tenths
                // and the next hundredths.
                dScale /= 10;
                dFraction += (ch - '0') * dScale;
            } else {
                dWhole = dWhole * 10 + (ch - '0');
            }
        } else {
            return FALSE;
        }
    }
    *pValue = dWhole + dFraction;
    return TRUE;
}

// Column 1 moves toward higher row indexes and other columns toward lower ones. With a step of 2
// from row 10, column 1 gives rows 10, 12, 14 and column 5 gives 10, 8, 6.
int CQTLadderGrid::LevelStep(int nColumn) const
{
    return nColumn == 1 ? m_nLevelStep : -m_nLevelStep;
}

void CQTLadderGrid::FlashCell(CXTPReportRecordItem* pItem, int nRow, int nColumn)
{
    // The entry holds a bare item pointer that OnFlashTick later uses, so the list must be emptied
    // when the records go.
    m_arrFlash.push_back({pItem, nRow, nColumn, ::GetTickCount()});
    if (CQTReportItemText* pText = AsText(pItem))
        pText->SetFlash(TRUE);
}

// Lights the clicked cell and further cells of the same column, m_nLevelCount places in all, each
// LevelStep rows from the last.
void CQTLadderGrid::FlashLevels(int nRow, int nColumn)
{
    const int nStep = LevelStep(nColumn);
    const int nCount = GetRows()->GetCount();
    for (int i = 0; i < m_nLevelCount; ++i) {
        const int r = nRow + i * nStep;
        // The walk goes in one direction, so once it is past an end no later level can come back
        // into range.
        if (r < 0 || r >= nCount)
            break;
        // A skipped row still uses up one level: with 3 levels and a middle row without a price,
        // two cells flash.
        if (!IsPriceRow(r) || IsSummaryRow(r))
            continue;
        CXTPReportRecordItem* pItem = GetRows()->GetAt(r)->GetRecord()->GetItem(nColumn);
        if (pItem != NULL)
            FlashCell(pItem, r, nColumn);
    }
}

// Rebuilds the hovered set from scratch: the old cells are told they lost the hover, then the
// cells from nRow outward are told they have it and are kept for the next clearing. Started on the
// summary row, it ends with nothing lit.
void CQTLadderGrid::HoverLevels(int nRow, int nColumn, CPoint pt)
{
    ClearHoverLevels();
    if (IsSummaryRow(nRow))
        return;
    const int nStep = LevelStep(nColumn);
    const int nCount = GetRows()->GetCount();
    for (int i = 0; i < m_nLevelCount; ++i) {
        const int r = nRow + i * nStep;
        // A row that MayHoverRow refuses ends the walk, unlike the rows skipped below, which
        // merely cost a level.
        if (r < 0 || r >= nCount || !MayHoverRow(r))
            break;
        CXTPReportRecord* pRecord = GetRows()->GetAt(r)->GetRecord();
        if (IsSummaryRow(r) || pRecord == NULL)
            continue;
        if (!IsPriceRow(r)) {
            // Without a price under the mouse itself no level lights at all; a gap further out is
            // passed over.
            if (i == 0)
                break;
            continue;
        }
        CXTPReportRecordItem* pItem = pRecord->GetItem(nColumn);
        if (pItem != NULL) {
            pItem->OnMouseMove(QT_MOUSE_HOVER, pt, this);
            m_arrHoverLevels.push_back(pItem);
        }
    }
}

// Uses the stored items, so it has to run while their records still exist. Grids that draw the
// hover at once also get the frame call here; the others show the change at their next repaint.
void CQTLadderGrid::ClearHoverLevels()
{
    for (CXTPReportRecordItem* pItem : m_arrHoverLevels) {
        pItem->OnMouseMove(QT_MOUSE_UNHOVER, CPoint(-1, -1), this);
        CQTReportItemText* pText = AsText(pItem);
        if (pText != NULL && DrawsHoverAtOnce())
            pText->DrawHoverFrame(this, CRect(), TRUE);
    }
    m_arrHoverLevels.clear();
}

LRESULT CQTLadderGrid::OnFlashTick(WPARAM, LPARAM)
{
    MSG msg;
    // Drops the ticks that piled up while the window's thread was busy, so a backlog costs one
    // pass instead of one for each tick.
    while (::PeekMessage(&msg, m_hWnd, WM_QT_FLASHTICK, WM_QT_FLASHTICK, PM_REMOVE)) {
    }
    if (m_arrFlash.empty())
        return 1;
    const DWORD dwNow = ::GetTickCount();
    BOOL bRemoved = FALSE;
    // Going backwards, an erase shifts just the entries already looked at, so none is skipped.
    for (size_t i = m_arrFlash.size(); i-- > 0;) {
        // The unsigned difference stays right when the tick counter wraps: from 0xFFFFFF00 to
        // 0x00000100 it gives 512, and the cell expires.
        if (dwNow - m_arrFlash[i].dwTick <= kFlashMillis)
            continue;
        if (CQTReportItemText* pText = AsText(m_arrFlash[i].pItem))
            pText->SetFlash(FALSE);
        m_arrFlash.erase(m_arrFlash.begin() + static_cast<std::ptrdiff_t>(i));
        bRemoved = TRUE;
    }
    if (bRemoved)
        RedrawControl();
    return 1;
}

// Mouse ---------------------------------------------------------------------------

void CQTLadderGrid::OnMouseMove(UINT nFlags, CPoint point)
{
    // Goes to CWnd and past CMutReportCtrl, so the hover is worked out here alone, from the rows
    // as drawn. The other mouse handlers of this class do the same.
    CWnd::OnMouseMove(nFlags, point);
    // A leave request serves once, so it is renewed at each move; without it OnMouseLeave would
    // not be called again.
    TRACKMOUSEEVENT track = {sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 0};
    ::TrackMouseEvent(&track);
    CXTPReportRow* pRow = HitTestDrawn(point);
    // Off the rows, both remembered cells or the whole level set lose the hover, and the hot items
    // are reset so that coming back to the same cell counts as a change.
    if (pRow == NULL) {
        if (!m_bMultiLevel) {
            for (CXTPReportRecordItem* pItem : {m_pPrevHotItem, m_pHotItem})
                if (pItem != NULL)
                    pItem->OnMouseMove(QT_MOUSE_UNHOVER, point, this);
        } else {
            ClearHoverLevels();
        }
        m_pPrevHotItem = m_pHotItem = nullptr;
        if (!DrawsHoverAtOnce())
            RedrawControl();
        return;
    }
    CRect rcItem;
    CXTPReportColumn* pColumn = NULL;
    CXTPReportRecordItem* pItem = pRow->HitTest(point, &rcItem, &pColumn);
    if (pItem == NULL || pColumn == NULL) {
        if (!DrawsHoverAtOnce())
            RedrawControl();
        return;
    }
    // Shifted at every hit, so after a second move within one cell both pointers are equal and
    // bChanged is false.
    m_pPrevHotItem = m_pHotItem;
    m_pHotItem = pItem;
    const BOOL bChanged = m_pPrevHotItem != m_pHotItem;
    const BOOL bAtOnce = DrawsHoverAtOnce();
    if (!m_bMultiLevel) {
        if (m_pPrevHotItem != NULL && bChanged) {
            m_pPrevHotItem->OnMouseMove(QT_MOUSE_UNHOVER, point, this);
            CQTReportItemText* pText = AsText(m_pPrevHotItem);
            if (pText != NULL && bAtOnce)
                pText->DrawHoverFrame(this, CRect(), TRUE);
        }
        // The cell becomes the hot item even in a row without a price or in the summary row; it
        // just gets no hover there.
        if (IsPriceRow(pRow->GetIndex()) && !IsSummaryRow(pRow->GetIndex())) {
            pItem->OnMouseMove(QT_MOUSE_HOVER, point, this);
            CQTReportItemText* pText = AsText(pItem);
            if (pText != NULL && bAtOnce)
                pText->DrawHoverFrame(this, rcItem, FALSE);
        }
    } else if (bChanged || !bAtOnce) {
        // Grids that draw at once rebuild the levels just when the cell changes; those that
        // repaint at each move rebuild them each time.
        HoverLevels(pRow->GetIndex(), pColumn->GetIndex(), point);
        for (CXTPReportRecordItem* pLevel : m_arrHoverLevels) {
            CQTReportItemText* pText = AsText(pLevel);
            if (pText != NULL && bAtOnce)
                pText->DrawHoverFrame(this, CRect(), FALSE);
        }
    }
    if (!bAtOnce)
        RedrawControl();
}

void CQTLadderGrid::OnMouseLeave()
{
    for (CXTPReportRecordItem* pItem : {m_pPrevHotItem, m_pHotItem})
        if (pItem != NULL)
            pItem->OnMouseMove(QT_MOUSE_UNHOVER, CPoint(-1, -1), this);
    m_pPrevHotItem = m_pHotItem = nullptr;
    RedrawControl();
    CWnd::OnMouseLeave();
}

void CQTLadderGrid::OnKillFocus(CWnd* pNewWnd)
{
    CMutReportCtrl::OnKillFocus(pNewWnd);
    // An lParam of -1 unpacks to the point (-1, -1), outside the client area, so OnMouseMove gets
    // a move that should find no row and drop the hover. Being posted, it runs after the focus
    // change is done.
    PostMessage(WM_MOUSEMOVE, 0, static_cast<LPARAM>(-1));
}

void CQTLadderGrid::EndInplaceEdit()
{
    if (IsEditMode())
        CloseInplaceEdit(TRUE);
}

// The release goes to the whole row because the button may come up over another cell than the one
// that got the press. A NULL row or a row without a record does nothing.
void CQTLadderGrid::HookAllItems(CXTPReportRow* pRow, UINT nFlags, CPoint pt)
{
    CXTPReportRecord* pRecord = pRow != NULL ? pRow->GetRecord() : NULL;
    for (int i = 0; pRecord != NULL && i < pRecord->GetItemCount(); ++i)
        pRecord->GetItem(i)->OnMouseMove(nFlags, pt, this);
}

// The row and column are filled in even when the result is NULL; the double-click and right-button
// handlers go on with the row in that case.
CXTPReportRecordItem* CQTLadderGrid::TextCellAt(CPoint pt, CXTPReportRow** ppRow, CXTPReportColumn** ppColumn)
{
    CXTPReportRow* pRow = HitTestDrawn(pt);
    CXTPReportColumn* pColumn = NULL;
    CXTPReportRecordItem* pItem = pRow != NULL ? pRow->HitTest(pt, NULL, &pColumn) : NULL;
    *ppRow = pRow;
    *ppColumn = pColumn;
    // AsText fails on a NULL item, so pRow is known to be set by the time its index is asked for.
    if (AsText(pItem) == NULL || pColumn == NULL || !IsPriceRow(pRow->GetIndex()))
        return NULL;
    return pItem;
}

void CQTLadderGrid::NotifyParent(UINT nCode, CXTPReportRow* pRow, CXTPReportRecordItem* pItem,
    CXTPReportColumn* pColumn, CPoint pt, BOOL bScreen)
{
    // pt is this method's own copy, so the caller's point stays in client coordinates.
    if (bScreen)
        ClientToScreen(&pt);
    SendMessageToParent(pRow, pItem, pColumn, nCode, &pt);
}

void CQTLadderGrid::OnLButtonDown(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonDown(nFlags, point);
    SetFocus();
    EndInplaceEdit();
    CXTPReportRow* pRow = HitTestDrawn(point);
    CXTPReportColumn* pColumn = NULL;
    CXTPReportRecordItem* pItem = pRow != NULL ? pRow->HitTest(point, NULL, &pColumn) : NULL;
    if (pItem != NULL && pColumn != NULL) {
        // In double-click mode the flash waits for OnLButtonDblClk, so a cell lights on the
        // gesture that the mode uses.
        if (AsText(pItem) != NULL && !m_bDblClickMode && IsPriceRow(pRow->GetIndex())) {
            if (m_bMultiLevel)
                FlashLevels(pRow->GetIndex(), pColumn->GetIndex());
            else
                FlashCell(pItem, pRow->GetIndex(), pColumn->GetIndex());
        }
        pItem->OnMouseMove(MUT_MOUSE_PRESSED, point, this);
    }
    RedrawControl();
}

void CQTLadderGrid::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (GetSafeHwnd() == NULL)
        return;
    if (auto* pHeader = dynamic_cast<CCustomReportHeader*>(GetReportHeader())) {
        CXTPReportColumnOrder* pOrder = GetColumns()->GetSortOrder();
        // Remembers the first sort column and its direction, or NULL when nothing is sorted.
        pHeader->m_pRememberedSortColumn = pOrder->GetCount() > 0 ? pOrder->GetAt(0) : nullptr;
        if (pHeader->m_pRememberedSortColumn != nullptr)
            pHeader->m_bRememberedIncreasing = pHeader->m_pRememberedSortColumn->IsSortedIncreasing() ? TRUE : FALSE;
        if (IsHeaderVisible() && GetHeaderRect().PtInRect(point) && pHeader->HitTest(point) != NULL)
            SendNotifyMessage(static_cast<UINT>(-56));
    }
    CWnd::OnLButtonUp(nFlags, point);
    CXTPReportRow* pRow = HitTestDrawn(point);
    if (pRow != NULL) {
        // Index and record are taken before OnClick because the row pointer may be dead
        // afterwards. The old record pointer is then compared, not followed.
        const int nIndex = pRow->GetIndex();
        CXTPReportRecord* pRecord = pRow->GetRecord();
        pRow->OnClick(point);
        // The click's handlers may have rebuilt the rows.
        pRow = GetRows()->GetAt(nIndex);
        if (pRow != NULL && pRow->GetRecord() == pRecord) {
            CXTPReportColumn* pColumn = NULL;
            CXTPReportRecordItem* pItem = pRow->HitTest(point, NULL, &pColumn);
            NotifyParent(NM_CLICK, pRow, pItem, pColumn, point, FALSE);
        }
        // Looked up afresh because the parent handles NM_CLICK before NotifyParent returns and may
        // change the rows as well.
        pRow = GetRows()->GetAt(nIndex);
        if (pRow != NULL && pRow->GetRecord() == pRecord)
            HookAllItems(pRow, MUT_MOUSE_RELEASED, point);
    }
    RedrawControl();
}

void CQTLadderGrid::OnLButtonDblClk(UINT, CPoint point)
{
    CXTPReportRow* pRow = NULL;
    CXTPReportColumn* pColumn = NULL;
    CXTPReportRecordItem* pItem = TextCellAt(point, &pRow, &pColumn);
    // The summary row does not flash, though its double click is still passed on below.
    if (pItem != NULL && m_bDblClickMode && !IsSummaryRow(pRow->GetIndex())) {
        if (m_bMultiLevel)
            FlashLevels(pRow->GetIndex(), pColumn->GetIndex());
        else
            FlashCell(pItem, pRow->GetIndex(), pColumn->GetIndex());
    }
    if (pRow == NULL)
        return;
    const int nIndex = pRow->GetIndex();
    CXTPReportRecord* pRecord = pRow->GetRecord();
    pRow->OnDblClick(point);
    pRow = GetRows()->GetAt(nIndex);
    // When another record now sits at this index, the parent is not told, since the notification
    // would name the wrong row.
    if (pRow == NULL || pRow->GetRecord() != pRecord)
        return;
    pItem = pRow->HitTest(point, NULL, &pColumn);
    NotifyParent(NM_DBLCLK, pRow, pItem, pColumn, point, FALSE);
    RedrawControl();
}

void CQTLadderGrid::OnRButtonDown(UINT nFlags, CPoint point)
{
    CWnd::OnRButtonDown(nFlags, point);
    SetFocus();
    EndInplaceEdit();
    CXTPReportRow* pRow = NULL;
    CXTPReportColumn* pColumn = NULL;
    CXTPReportRecordItem* pItem = TextCellAt(point, &pRow, &pColumn);
    // The right button flashes the single cell under the mouse, in multi-level mode too.
    if (pItem != NULL && !m_bDblClickMode && m_bRightClick)
        FlashCell(pItem, pRow->GetIndex(), pColumn->GetIndex());
    // Hit again because TextCellAt gives NULL in a row without a price, while the press goes to a
    // text cell in whatever row it is.
    pItem = pRow != NULL ? pRow->HitTest(point, NULL, &pColumn) : NULL;
    if (AsText(pItem) != NULL)
        pItem->OnMouseMove(MUT_MOUSE_PRESSED, point, this);
}

void CQTLadderGrid::OnRButtonUp(UINT nFlags, CPoint point)
{
    CWnd::OnRButtonUp(nFlags, point);
    if ((IsHeaderVisible() && GetHeaderRect().PtInRect(point)) || (IsGroupByVisible() && GetGroupByRect().PtInRect(point)))
        return;
    if (m_rcReportArea.PtInRect(point)) {
        CXTPReportRow* pRow = HitTestDrawn(point);
        if (pRow == NULL) {
            NotifyParent(NM_RCLICK, NULL, NULL, NULL, point, FALSE);
            return;
        }
        CXTPReportColumn* pColumn = NULL;
        CXTPReportRecordItem* pItem = pRow->HitTest(point, NULL, &pColumn);
        // Releases the cells and repaints before telling the parent, whose handler may change the
        // rows; pRow is not touched after that call.
        HookAllItems(pRow, MUT_MOUSE_RELEASED, point);
        RedrawControl();
        NotifyParent(NM_RCLICK, pRow, pItem, pColumn, point, TRUE);
        return;
    }
    // The point (-1, -1) means no mouse place. The menu point is then the focused row's lower left
    // corner or, with no focused row, the top left of the report area.
    if (point != CPoint(-1, -1))
        return;
    CXTPReportRow* pFocused = GetFocusedRow();
    if (pFocused == NULL) {
        NotifyParent(NM_RCLICK, NULL, NULL, NULL, m_rcReportArea.TopLeft(), TRUE);
        return;
    }
    CPoint pt(pFocused->GetRect().left, pFocused->GetRect().bottom);
    CXTPReportColumn* pColumn = NULL;
    CXTPReportRecordItem* pItem = pFocused->HitTest(pt, NULL, &pColumn);
    NotifyParent(NM_RCLICK, pFocused, pItem, pColumn, pt, TRUE);
}

void CQTLadderGrid::OnRButtonDblClk(UINT nFlags, CPoint point)
{
    CWnd::OnRButtonDblClk(nFlags, point);
    if (!m_rcReportArea.PtInRect(point))
        return;
    CXTPReportRow* pRow = NULL;
    CXTPReportColumn* pColumn = NULL;
    CXTPReportRecordItem* pItem = TextCellAt(point, &pRow, &pColumn);
    if (pRow == NULL) {
        NotifyParent(NM_RDBLCLK, NULL, NULL, NULL, point, FALSE);
        return;
    }
    // Needs both settings: double-click mode and right clicks turned on.
    if (pItem != NULL && m_bDblClickMode && m_bRightClick)
        FlashCell(pItem, pRow->GetIndex(), pColumn->GetIndex());
    pItem = pRow->HitTest(point, NULL, &pColumn);
    NotifyParent(NM_RDBLCLK, pRow, pItem, pColumn, point, TRUE);
}

// Footer --------------------------------------------------------------------------

void CQTLadderGrid::OnFooterCommand(UINT nID)
{
    const int t = GetTopRowIndex();
    if (nID == QT_IDC_SCROLLUP || nID == QT_IDC_SCROLLDOWN) {
        // The part of the move that does not fit is posted to the parent. Up from top row 3 wants
        // -2, stops at 0 and posts -2; down from 18 with a limit of 20 wants 23, stops at 20 and
        // posts 3. A move that fits posts 0.
        const int nWanted = nID == QT_IDC_SCROLLUP ? t - kFooterScrollRows : t + kFooterScrollRows;
        const int nLimit = GetScrollLimit();
        const int nTop = nID == QT_IDC_SCROLLUP ? std::max(nWanted, 0) : (nWanted < nLimit ? nWanted : nLimit);
        SetTopRow(nTop);
        PostToParent(WM_QT_SCROLLOVERFLOW, static_cast<WPARAM>(nWanted - nTop));
    }
    // The scroll buttons reach this too, so the parent gets their command after the overflow
    // message.
    PostToParent(WM_QT_FOOTERCMD, nID);
}

void CQTLadderGrid::OnBuyAtPrice()
{
    OrderAtTypedPrice(0);
}

void CQTLadderGrid::OnSellAtPrice()
{
    OrderAtTypedPrice(1);
}

void CQTLadderGrid::OrderAtTypedPrice(int nSide)
{
    if (m_editPrice.GetSafeHwnd() == NULL)
        return;
    const int nLine = m_editPrice.GetFirstVisibleLine();
    const int nLength = m_editPrice.LineLength(m_editPrice.LineIndex(nLine));
    CString strText;
    if (nLength > 0) {
        // GetLine does not end the text with a null, so ReleaseBuffer is given the length. An
        // empty line skips this, leaves strText empty and ends in the bad-price message.
        m_editPrice.GetLine(nLine, strText.GetBuffer(nLength + 1), nLength + 1);
        strText.ReleaseBuffer(nLength);
    }
    double dPrice = 0;
    if (!ParsePrice(strText, &dPrice)) {
        ShowMessageID(this, kBadPriceText, MB_OK);
        return;
    }
    CWnd* pParent = GetParent();
    if (pParent == NULL)
        return;
    // On the heap because the message is posted: this method has returned by the time the parent
    // reads the order, and the parent then owns it.
    auto* pOrder = new QTPRICEORDER{nSide, dPrice};
    // A block the parent never gets is freed here.
    if (!pParent->PostMessage(WM_QT_PRICEORDER, reinterpret_cast<WPARAM>(pOrder), 0))
        delete pOrder;
}
