/*
 * Draws a row cell by cell, finds the cell under a point and passes clicks to it, and copies the
 * expanded state to the record. Draw stores the rectangles of the row and of its tree glyph, and
 * hit tests and clicks are measured against them, so they follow the last drawing. Draw and
 * GetColumnRect must lay out the columns alike, or clicks would land on other cells than those
 * seen. InitRow comes before all this, since layout, drawing and selection go through the control.
 */
#include "platform/kit/XTPReportRow.h"

#include "platform/kit/XTPReportColumn.h"
#include "platform/kit/XTPReportColumns.h"
#include "platform/kit/XTPReportControl.h"
#include "platform/kit/XTPReportPaintManager.h"
#include "platform/kit/XTPReportRecord.h"
#include "platform/kit/XTPReportRecordItem.h"
#include "platform/kit/XTPReportRows.h"
#include "platform/mfc/DC.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CXTPReportRow, CObject)

CXTPReportRow::CXTPReportRow() = default;

CXTPReportRow::~CXTPReportRow() = default;

void CXTPReportRow::InitRow(CXTPReportControl* pControl, CXTPReportRecord* pRecord)
{
    m_pControl = pControl;
    m_pRecord = pRecord;
}

CXTPReportRows* CXTPReportRow::GetChilds()
{
    // The list is made on first use. HasChildren tests the pointer instead, so asking a leaf does
    // not create one.
    if (!m_pChilds)
        m_pChilds = std::make_unique<CXTPReportRows>();
    return m_pChilds.get();
}

BOOL CXTPReportRow::HasChildren() const
{
    return m_pChilds && m_pChilds->GetCount() > 0;
}

// Falls back to the first visible column, so hiding the marked tree column moves the tree instead
// of losing it.
CXTPReportColumn* CXTPReportRow::GetTreeColumn() const
{
    CXTPReportColumns* pColumns = m_pControl->GetColumns();
    for (int i = 0; i < pColumns->GetCount(); ++i)
        if (pColumns->GetAt(i)->IsVisible() && pColumns->GetAt(i)->IsTreeColumn())
            return pColumns->GetAt(i);
    return pColumns->GetFirstVisibleColumn();
}

CRect CXTPReportRow::GetColumnRect(CXTPReportColumn* pColumn, const CRect& rcRow, int nLeftOffset) const
{
    CXTPReportColumns* pColumns = m_pControl->GetColumns();
    // Hidden columns take no width. With the row's left at 0, an offset of 30 and widths of 100
    // and 80, the second column spans 70 to 150.
    int x = rcRow.left - nLeftOffset;
    for (int i = 0; i < pColumns->GetCount(); ++i) {
        CXTPReportColumn* pCurrent = pColumns->GetAt(i);
        if (!pCurrent->IsVisible())
            continue;
        if (pCurrent == pColumn)
            return CRect(x, rcRow.top, x + pCurrent->GetWidth(), rcRow.bottom);
        x += pCurrent->GetWidth();
    }
    // A hidden or unlisted column gets an empty rectangle.
    return CRect();
}

void CXTPReportRow::Draw(CDC* pDC, CRect rcRow, int nLeftOffset)
{
    m_rcRow = rcRow;
    // Cleared on each drawing, so that a glyph no longer drawn cannot be clicked at its old place.
    m_rcCollapse.SetRectEmpty();
    CXTPReportPaintManager* pPaintManager = m_pControl->GetPaintManager();
    pPaintManager->FillRow(pDC, this, rcRow);

    CXTPReportColumns* pColumns = m_pControl->GetColumns();
    CXTPReportColumn* pTreeColumn = GetTreeColumn();
    int x = rcRow.left - nLeftOffset;
    for (int i = 0; i < pColumns->GetCount(); ++i) {
        CXTPReportColumn* pColumn = pColumns->GetAt(i);
        if (!pColumn->IsVisible())
            continue;
        CRect rcItem(x, rcRow.top, x + pColumn->GetWidth(), rcRow.bottom);
        // Moves on before the test below, so a column scrolled out of view still pushes the next
        // ones to their places.
        x = rcItem.right;
        if (rcItem.right <= rcRow.left || rcItem.left >= rcRow.right)
            continue;
        if (pColumn == pTreeColumn && m_pControl->IsTreeShown()) {
            // Each level shifts the cell by one indent and the glyph takes one more. At level 2
            // with an indent of 16, the glyph spans 32 to 48 from the column's left and the
            // content starts at 48. A row without children leaves the glyph's place blank, so the
            // contents of one level line up.
            rcItem.left += m_nRowLevel * pPaintManager->m_nTreeIndent;
            CRect rcGlyph(rcItem.left, rcItem.top, rcItem.left + pPaintManager->m_nTreeIndent, rcItem.bottom);
            if (HasChildren()) {
                pPaintManager->DrawTreeGlyph(pDC, rcGlyph, m_bExpanded);
                m_rcCollapse = rcGlyph;
            }
            rcItem.left = rcGlyph.right;
        }
        XTP_REPORTRECORDITEM_DRAWARGS drawArgs;
        drawArgs.pDC = pDC;
        drawArgs.pControl = m_pControl;
        drawArgs.pRow = this;
        drawArgs.pColumn = pColumn;
        drawArgs.pItem = m_pRecord != nullptr ? m_pRecord->GetItem(pColumn) : nullptr;
        drawArgs.rcItem = rcItem;
        drawArgs.nTextAlign = pColumn->GetAlignment();
        // Without an item only the cell's content is left out; its grid line is still drawn.
        if (drawArgs.pItem != nullptr)
            drawArgs.pItem->Draw(&drawArgs);
        pPaintManager->DrawVerticalGrid(pDC, rcItem.right - 1, rcRow.top, rcRow.bottom);
    }
    // By now x is the right edge of the last visible column, and the line ends there.
    pPaintManager->DrawHorizontalGrid(pDC, rcRow.left, rcRow.bottom - 1, x);
    if (IsFocused() && m_pControl->HasFocusRect())
        pPaintManager->DrawFocusedRow(pDC, rcRow);
}

int CXTPReportRow::GetHeight(CDC* pDC, int)
{
    return m_pControl->GetPaintManager()->GetRowHeight(pDC, this);
}

BOOL CXTPReportRow::GetClickArgs(CPoint ptClicked, XTP_REPORTRECORDITEM_CLICKARGS& clickArgs)
{
    clickArgs.pControl = m_pControl;
    clickArgs.pRow = this;
    clickArgs.ptClient = ptClicked;
    // The rectangle and column are filled in even when the column has no item, so the result tells
    // whether the arguments can be used.
    clickArgs.pItem = HitTest(ptClicked, &clickArgs.rcItem, &clickArgs.pColumn);
    return clickArgs.pItem != nullptr;
}

void CXTPReportRow::OnClick(CPoint ptClicked)
{
    // The glyph lies inside the tree column's cell, so it is tested first; otherwise the click
    // would go to the item.
    if (HasChildren() && m_rcCollapse.PtInRect(ptClicked)) {
        ToggleExpand();
        return;
    }
    XTP_REPORTRECORDITEM_CLICKARGS clickArgs;
    // The item's handler may notify the parent, after which the row and item may be gone, so
    // nothing follows the call.
    if (GetClickArgs(ptClicked, clickArgs))
        clickArgs.pItem->OnClick(&clickArgs);
}

void CXTPReportRow::OnDblClick(CPoint ptClicked)
{
    XTP_REPORTRECORDITEM_CLICKARGS clickArgs;
    // An item takes the double click; the row expands or collapses only where no item is found, as
    // in a row without a record.
    if (GetClickArgs(ptClicked, clickArgs))
        clickArgs.pItem->OnDblClick(&clickArgs);
    else if (HasChildren())
        ToggleExpand();
}

CXTPReportRecordItem* CXTPReportRow::HitTest(CPoint ptPoint, CRect* pRectItem, CXTPReportColumn** ppColumn)
{
    if (m_pRecord == nullptr || !m_rcRow.PtInRect(ptPoint))
        return nullptr;
    CXTPReportColumns* pColumns = m_pControl->GetColumns();
    int nLeftOffset = m_pControl->GetLeftOffset();
    for (int i = 0; i < pColumns->GetCount(); ++i) {
        CXTPReportColumn* pColumn = pColumns->GetAt(i);
        if (!pColumn->IsVisible())
            continue;
        // This is the column's full width: the tree indent that Draw takes off still counts as
        // part of the cell.
        CRect rcItem = GetColumnRect(pColumn, m_rcRow, nLeftOffset);
        // The left edge belongs to the column and the right edge does not, so a point on a shared
        // border hits just the right-hand column.
        if (ptPoint.x < rcItem.left || ptPoint.x >= rcItem.right)
            continue;
        if (pRectItem != nullptr)
            *pRectItem = rcItem;
        if (ppColumn != nullptr)
            *ppColumn = pColumn;
        return m_pRecord->GetItem(pColumn);
    }
    return nullptr;
}

void CXTPReportRow::GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics)
{
    CXTPReportPaintManager* pPaintManager = m_pControl->GetPaintManager();
    // The order sets who wins: the row's defaults first, then the record's changes, then the
    // parent's.
    pItemMetrics->pFont = pPaintManager->GetTextFont();
    const BOOL bHighlighted = IsSelected() && m_pControl->HasFocusOrShowsSelection();
    pItemMetrics->clrForeground = bHighlighted ? static_cast<COLORREF>(pPaintManager->m_clrHighlightText)
                                               : static_cast<COLORREF>(pPaintManager->m_clrWindowText);
    if (m_pRecord != nullptr)
        m_pRecord->GetItemMetrics(pDrawArgs, pItemMetrics);
    // A record's own background would hide the highlight its text is coloured for.
    if (bHighlighted)
        pItemMetrics->clrBackground = XTP_REPORT_COLOR_DEFAULT;
    // Comes after the background was reset, so a background set by the parent holds even on a
    // highlighted row.
    m_pControl->SendItemMetricsToParent(pDrawArgs, pItemMetrics);
}

INT_PTR CXTPReportRow::OnToolHitTest(CPoint point, TOOLINFO* pTI)
{
    CRect rcItem;
    CXTPReportRecordItem* pItem = HitTest(point, &rcItem);
    if (pItem == nullptr || pItem->GetTooltip().IsEmpty() || pTI == nullptr)
        return -1;
    pTI->hwnd = m_pControl->GetSafeHwnd();
    pTI->rect = rcItem;
    // The item's address serves as the id, which tells the cells apart when the mouse moves from
    // one to the next.
    pTI->uId = reinterpret_cast<UINT_PTR>(pItem);
    // The tool tip frees the text.
    pTI->lpszText = strdup(pItem->GetTooltip());
    return static_cast<INT_PTR>(pTI->uId);
}

void CXTPReportRow::SetExpanded(BOOL bExpanded)
{
    // An unchanged state ends here, so the control is not notified for nothing.
    if (m_bExpanded == bExpanded)
        return;
    m_bExpanded = bExpanded;
    // A group row keeps its state to itself, even when it has a record.
    if (m_pRecord != nullptr && !IsGroupRow())
        m_pRecord->SetExpanded(bExpanded);
    // Told last, when row and record already agree.
    m_pControl->OnRowExpandChanged(this);
}

BOOL CXTPReportRow::IsSelected() const
{
    return m_pControl->IsRowSelected(this);
}

void CXTPReportRow::SetSelected(BOOL bSelected)
{
    m_pControl->SelectRow(this, bSelected);
}

BOOL CXTPReportRow::IsFocused() const
{
    // A row with a negative index is never focused, even if the control's focused index is the
    // same negative number.
    return m_nIndex >= 0 && m_pControl->GetFocusedRowIndex() == m_nIndex;
}

CRect CXTPReportRow::GetItemRect(CXTPReportRecordItem* pItem)
{
    if (m_pRecord == nullptr || pItem == nullptr)
        return CRect();
    CXTPReportColumns* pColumns = m_pControl->GetColumns();
    // Finds the column by asking the record for the item of each. An item in a hidden column
    // matches too, but its rectangle is empty, as for an item of another record.
    for (int i = 0; i < pColumns->GetCount(); ++i)
        if (m_pRecord->GetItem(pColumns->GetAt(i)) == pItem)
            return GetColumnRect(pColumns->GetAt(i), m_rcRow, m_pControl->GetLeftOffset());
    return CRect();
}
