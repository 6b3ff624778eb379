/*
 * Lays out, draws and handles the mouse for the column headers of a report control. Drawing and
 * hit testing both take their geometry from PlaceColumns, so they agree on where a column lies. A
 * press starts either a sizing or a possible drag, moves update it, and the release ends it as a
 * reorder or a click. Clicks change the sort or group order and repopulate the control, while
 * reordering and sizing only redraw it.
 */
#include "platform/kit/XTPReportHeader.h"

#include "platform/kit/XTPReportColumn.h"
#include "platform/kit/XTPReportColumns.h"
#include "platform/kit/XTPReportControl.h"
#include "platform/kit/XTPReportPaintManager.h"
#include "platform/mfc/DC.h"
#include "platform/win32.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CXTPReportHeader, CObject)

namespace {

// How near a border the pointer sizes, and how far a press moves before it drags.
constexpr int kResizeSlop = 3;
// Five pixels sideways start a drag; four still count as a click.
constexpr int kDragSlop = 4;

} // namespace

CXTPReportHeader::CXTPReportHeader(CXTPReportControl* pControl, CXTPReportColumns* pColumns)
    : m_pControl(pControl), m_pColumns(pColumns)
{
}

CXTPReportHeader::~CXTPReportHeader() = default;

// With the band starting at 0, a left offset of 30 and widths of 100 and 50, the cells run from
// -30 to 70 and from 70 to 120. Hidden columns get no entry and take no space.
std::vector<CXTPReportHeader::CColumnPlace> CXTPReportHeader::PlaceColumns(const CRect& rcBand, int nLeftOffset) const
{
    std::vector<CColumnPlace> places;
    int x = rcBand.left - nLeftOffset;
    for (int i = 0; i < m_pColumns->GetCount(); ++i) {
        CXTPReportColumn* pColumn = m_pColumns->GetAt(i);
        if (!pColumn->IsVisible())
            continue;
        places.push_back({pColumn, CRect(x, rcBand.top, x + pColumn->GetWidth(), rcBand.bottom)});
        x += pColumn->GetWidth();
    }
    return places;
}

void CXTPReportHeader::Draw(CDC* pDC, CRect rcHeader, int nLeftOffset)
{
    CXTPReportPaintManager* pPaintManager = m_pControl->GetPaintManager();
    pPaintManager->FillHeaderControl(pDC, rcHeader);
    // PlaceColumns skips hidden columns, so all rectangles are emptied first; otherwise a column
    // that was just hidden would keep its old one.
    for (int i = 0; i < m_pColumns->GetCount(); ++i)
        m_pColumns->GetAt(i)->SetRect(CRect());
    for (const CColumnPlace& place : PlaceColumns(rcHeader, nLeftOffset)) {
        place.pColumn->SetRect(place.rc);
        // A column scrolled out of the band still gets its rectangle; only its painting is
        // skipped.
        if (place.rc.right > rcHeader.left && place.rc.left < rcHeader.right)
            pPaintManager->DrawColumn(pDC, place.pColumn, this, place.rc);
    }
}

void CXTPReportHeader::DrawGroupByControl(CDC* pDC, CRect rcGroupBy)
{
    if (rcGroupBy.IsRectEmpty())
        return;
    m_pControl->GetPaintManager()->FillGroupByControl(pDC, rcGroupBy);
}

void CXTPReportHeader::DrawFooter(CDC* pDC, CRect rcFooter, int nLeftOffset)
{
    CXTPReportPaintManager* pPaintManager = m_pControl->GetPaintManager();
    pPaintManager->FillFooter(pDC, rcFooter);
    for (const CColumnPlace& place : PlaceColumns(rcFooter, nLeftOffset))
        pPaintManager->DrawColumnFooter(pDC, place.pColumn, this, place.rc);
}

CXTPReportColumn* CXTPReportHeader::HitTest(CPoint ptPoint) const
{
    CRect rcHeader = m_pControl->GetHeaderRect();
    if (ptPoint.y < rcHeader.top || ptPoint.y >= rcHeader.bottom)
        return nullptr;
    for (const CColumnPlace& place : PlaceColumns(rcHeader, m_pControl->GetLeftOffset()))
        if (ptPoint.x >= place.rc.left && ptPoint.x < place.rc.right)
            return place.pColumn;
    return nullptr;
}

// A border at 100 answers from 97 to 103, so a press at 102, already inside the next column, sizes
// the left one. The first border in reach decides: if its column can't be sized, the result is
// null and no further border is tried.
CXTPReportColumn* CXTPReportHeader::HitTestResize(CPoint ptPoint) const
{
    CRect rcHeader = m_pControl->GetHeaderRect();
    if (!m_bAllowColumnResize || ptPoint.y < rcHeader.top || ptPoint.y >= rcHeader.bottom)
        return nullptr;
    for (const CColumnPlace& place : PlaceColumns(rcHeader, m_pControl->GetLeftOffset()))
        if (std::abs(ptPoint.x - place.rc.right) <= kResizeSlop)
            return place.pColumn->IsResizable() ? place.pColumn : nullptr;
    return nullptr;
}

void CXTPReportHeader::OnLButtonDown(CPoint ptClick)
{
    m_ptStart = ptClick;
    m_bDragMoved = FALSE;
    // Sizing is tested first because the strip around a border overlaps the cells on both sides,
    // where HitTest would find a column to drag.
    m_pResizeColumn = HitTestResize(ptClick);
    if (m_pResizeColumn != nullptr) {
        m_nResizeStartWidth = m_pResizeColumn->GetWidth();
        return;
    }
    m_pDragColumn = HitTest(ptClick);
}

void CXTPReportHeader::OnMouseMove(UINT, CPoint point)
{
    if (m_pResizeColumn != nullptr) {
        // The width is worked out from the start of the press, not from the previous move, so
        // steps don't add up: width 80, pressed at 200, pointer at 215 gives 95.
        m_pResizeColumn->SetWidth(m_nResizeStartWidth + point.x - m_ptStart.x);
        if (m_bAutoColumnSizing)
            AdjustColumnsWidth(m_pControl->GetReportRectangle().Width());
        m_pControl->RedrawControl();
        return;
    }
    // Where reordering isn't allowed the flag stays false, so a release over the same column still
    // counts as a click.
    if (m_pDragColumn != nullptr && !m_bDragMoved && std::abs(point.x - m_ptStart.x) > kDragSlop)
        m_bDragMoved = m_bAllowColumnReorder && m_pDragColumn->IsAllowDragging();
}

// The gesture is copied to locals and cleared before anything acts on it, so the redraw or
// repopulation that follows no longer sees a column being dragged.
void CXTPReportHeader::OnLButtonUp(UINT nFlags, CPoint ptClick)
{
    CXTPReportColumn* pPressed = m_pDragColumn;
    BOOL bMoved = m_bDragMoved;
    BOOL bResized = m_pResizeColumn != nullptr;
    m_pDragColumn = nullptr;
    m_pResizeColumn = nullptr;
    m_bDragMoved = FALSE;
    if (bResized || pPressed == nullptr)
        return;
    if (bMoved) {
        // Only the horizontal position picks the target: the header's top stands in for y, so a
        // drop above or below the header works too.
        CXTPReportColumn* pTarget = HitTest(CPoint(ptClick.x, m_pControl->GetHeaderRect().top));
        if (pTarget != nullptr && pTarget != pPressed && pTarget->IsAllowDragging()) {
            m_pColumns->ChangeColumnOrder(pTarget->GetIndex(), pPressed->GetItemIndex());
            m_pControl->RedrawControl();
        }
        return;
    }
    if (HitTest(ptClick) == pPressed)
        OnColumnClick(pPressed, (nFlags & MK_SHIFT) != 0);
}

void CXTPReportHeader::OnColumnClick(CXTPReportColumn* pColumn, BOOL bShiftKey)
{
    if (pColumn == nullptr || !pColumn->IsSortable() || !m_bAllowColumnSort)
        return;
    CXTPReportColumnOrder* pOrder = m_bShowItemsInGroups ? m_pColumns->GetGroupsOrder() : m_pColumns->GetSortOrder();
    BOOL bFirst = pOrder->GetAt(0) == pColumn;
    // With the order A, B: a click on A reverses A and drops B; Shift on B reverses B and keeps
    // both; a plain click on B starts a new order with B alone. Shift on a column outside the
    // order appends it.
    if (pOrder->IndexOf(pColumn) >= 0 && (bShiftKey || bFirst)) {
        pColumn->SetSortIncreasing(!pColumn->IsSortedIncreasing());
        if (!bShiftKey) {
            pOrder->Clear();
            pOrder->Add(pColumn);
        }
    } else {
        if (!bShiftKey)
            pOrder->Clear();
        pOrder->Add(pColumn, TRUE);
    }
    m_pControl->Populate();
}

void CXTPReportHeader::OnContextMenu(CPoint ptClick)
{
    CXTPReportColumn* pColumn = HitTest(ptClick);
    // HitTest needs the client point, so the conversion to screen coordinates is made on a copy.
    CPoint ptScreen = ptClick;
    m_pControl->ClientToScreen(&ptScreen);
    m_pControl->SendMessageToParent(
        nullptr, nullptr, pColumn, static_cast<UINT>(XTP_NM_REPORT_HEADER_RCLICK), &ptScreen);
}

int CXTPReportHeader::GetWidth() const
{
    int nWidth = 0;
    for (int i = 0; i < m_pColumns->GetCount(); ++i)
        if (m_pColumns->GetAt(i)->IsVisible())
            nWidth += m_pColumns->GetAt(i)->GetWidth();
    return nWidth;
}

void CXTPReportHeader::SetAutoColumnSizing(BOOL bAutoColumnSizing)
{
    m_bAutoColumnSizing = bAutoColumnSizing;
    m_pControl->AdjustLayout();
}

// Columns with a fixed width keep it, and the automatic ones divide the rest in proportion to
// m_nAutoWidth. As that weight isn't changed here, repeated calls with the same total give the
// same widths. Minimum widths win, so the sum may exceed nTotalWidth.
void CXTPReportHeader::AdjustColumnsWidth(int nTotalWidth)
{
    int nFixed = 0;
    int nAuto = 0;
    for (int i = 0; i < m_pColumns->GetCount(); ++i) {
        CXTPReportColumn* pColumn = m_pColumns->GetAt(i);
        if (!pColumn->IsVisible())
            continue;
        if (pColumn->IsAutoSize())
            nAuto += pColumn->m_nAutoWidth;
        else
            nFixed += pColumn->m_nWidth;
    }
    // Without a visible automatic column there is nothing to share out, and the division below
    // would be by zero.
    if (nAuto <= 0)
        return;
    int nShare = std::max(nTotalWidth - nFixed, 0);
    CXTPReportColumn* pLast = nullptr;
    int nGiven = 0;
    for (int i = 0; i < m_pColumns->GetCount(); ++i) {
        CXTPReportColumn* pColumn = m_pColumns->GetAt(i);
        if (!pColumn->IsVisible() || !pColumn->IsAutoSize())
            continue;
        // Multiplying before dividing keeps the precision. For a share of 200 and three weights of
        // 50, each gets 50 * 200 / 150 = 66, together 198, and the last one ends at 68.
        pColumn->m_nWidth = std::max(pColumn->m_nAutoWidth * nShare / nAuto, pColumn->m_nMinWidth);
        nGiven += pColumn->m_nWidth;
        pLast = pColumn;
    }
    // The last automatic column takes what rounding left.
    if (pLast != nullptr)
        pLast->m_nWidth = std::max(pLast->m_nWidth + nShare - nGiven, pLast->m_nMinWidth);
}
