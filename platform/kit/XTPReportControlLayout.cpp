/*
 * Works out which part of the report is visible and where its bands lie. AdjustLayout cuts the
 * client area into bands, then clamps the top row, sets the scroll bars and asks for a redraw, in
 * that order, because each step reads the result of the one before. Vertical scrolling counts rows
 * through m_nTopRow, horizontal scrolling counts pixels through m_nLeftOffset. While
 * m_nLockUpdateCount is above zero, layout and repainting wait for the last EndUpdate.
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
#include "platform/mfc/DC.h"
#include "platform/mfc/WndClass.h"
#include "platform/win32.h"

#include <algorithm>

// Scrolling -------------------------------------------------------------------

int CXTPReportControl::GetPageRowCount() const
{
    int nHeight = m_rcReportArea.Height();
    int nRows = 0;
    for (int i = m_nTopRow; i < m_pRows->GetCount() && nHeight > 0; ++i, ++nRows)
        nHeight -= IsVirtualMode() ? VirtualRowHeight() : m_pRows->GetAt(i)->GetHeight(nullptr, 0);
    // Reached when no row lies at or below the top index or the area has no height; the page is
    // then estimated from the default row height.
    if (nRows == 0)
        return std::max(m_rcReportArea.Height() / std::max(m_pPaintManager->m_nRowHeight, 1), 1);
    // A last row that is cut off does not count. With a height of 100 and rows of 18, the sixth
    // row brings nHeight to -8, so the page is 5.
    return nHeight < 0 ? std::max(nRows - 1, 1) : nRows;
}

int CXTPReportControl::VirtualRowHeight() const
{
    // Virtual rows are alike: the top one measures them all.
    CXTPReportRow* pRow = m_pRows->GetAt(std::min(m_nTopRow, m_pRows->GetCount() - 1));
    // The result is at least 1, since GetScrollLimit divides by it.
    return std::max(pRow != nullptr ? pRow->GetHeight(nullptr, 0) : m_pPaintManager->m_nRowHeight, 1);
}

// Finds the largest top row that still leaves the page full, by fitting rows from the end upward.
// With 20 rows of 18 in a height of 100, five fit and the limit is 15.
int CXTPReportControl::GetScrollLimit() const
{
    int nCount = m_pRows->GetCount();
    if (nCount == 0)
        return 0;
    int nHeight = m_rcReportArea.Height();
    if (IsVirtualMode())
        return std::max(nCount - std::max(nHeight / VirtualRowHeight(), 1), 0);
    int nIndex = nCount;
    while (nIndex > 0) {
        int nRowHeight = m_pRows->GetAt(nIndex - 1)->GetHeight(nullptr, 0);
        if (nHeight < nRowHeight)
            break;
        nHeight -= nRowHeight;
        --nIndex;
    }
    // If even the last row is taller than the area, nIndex is still nCount, so it is pulled back
    // to the last row.
    return std::min(nIndex, nCount - 1);
}

void CXTPReportControl::SetTopRow(int nIndex)
{
    int nTop = std::clamp(nIndex, 0, GetScrollLimit());
    if (nTop == m_nTopRow)
        return;
    m_nTopRow = nTop;
    AdjustScrollBars();
    RedrawControl();
}

void CXTPReportControl::EnsureVisible(CXTPReportRow* pRow)
{
    if (pRow == nullptr || pRow->GetIndex() < 0)
        return;
    int nIndex = pRow->GetIndex();
    if (nIndex < m_nTopRow) {
        SetTopRow(nIndex);
        return;
    }
    int nPage = GetPageRowCount();
    // Scrolls just far enough to make the row the last full one: for row 12 and a page of 5, the
    // top becomes 8 and rows 8 to 12 show.
    if (nIndex >= m_nTopRow + nPage)
        SetTopRow(nIndex - nPage + 1);
}

void CXTPReportControl::SetLeftOffset(int nOffset)
{
    // Columns 800 wide in an area of 600 allow offsets from 0 to 200; columns that fit allow only
    // 0.
    int nMax = std::max((m_pReportHeader != nullptr ? m_pReportHeader->GetWidth() : 0) - m_rcReportArea.Width(), 0);
    m_nLeftOffset = std::clamp(nOffset, 0, nMax);
    AdjustScrollBars();
    RedrawControl();
}

void CXTPReportControl::AdjustScrollBars()
{
    if (m_hWnd == nullptr || m_nLockUpdateCount > 0)
        return;
    int nCount = m_pRows->GetCount();
    int nPage = GetPageRowCount();
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_ALL;
    si.nMin = 0;
    // Windows stops the thumb at nMax - nPage + 1. For 20 rows and a page of 5 that is 19 - 5 + 1
    // = 15, the same as GetScrollLimit.
    si.nMax = std::max(nCount - 1, 0);
    si.nPage = static_cast<UINT>(nPage);
    si.nPos = m_nTopRow;
    m_bVScrollBarVisible = nCount > nPage;
    SetScrollInfo(SB_VERT, &si, TRUE);

    int nWidth = m_pReportHeader != nullptr ? m_pReportHeader->GetWidth() : 0;
    SCROLLINFO sh = {};
    sh.cbSize = sizeof(sh);
    sh.fMask = SIF_ALL;
    sh.nMax = std::max(nWidth - 1, 0);
    sh.nPage = static_cast<UINT>(std::max(m_rcReportArea.Width(), 0));
    sh.nPos = m_nLeftOffset;
    m_bHScrollBarVisible = nWidth > m_rcReportArea.Width();
    SetScrollInfo(SB_HORZ, &sh, TRUE);
}

// Layout and drawing ----------------------------------------------------------

void CXTPReportControl::AdjustLayout()
{
    if (m_hWnd == nullptr || m_nLockUpdateCount > 0)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    int y = rcClient.top;
    int nHeaderHeight = m_pPaintManager->GetHeaderHeight();
    // A hidden band keeps a rectangle of no height, so the next band starts at the same place
    // without a special case.
    m_rcGroupByArea = CRect(rcClient.left, y, rcClient.right, m_bGroupByEnabled ? y + nHeaderHeight + 14 : y);
    y = m_rcGroupByArea.bottom;
    m_rcHeaderArea = CRect(rcClient.left, y, rcClient.right, m_bHeaderVisible ? y + nHeaderHeight : y);
    y = m_rcHeaderArea.bottom;
    int nFooter = m_bFooterVisible ? m_pPaintManager->GetFooterHeight() : 0;
    // In a very low window the footer starts no higher than the header's bottom, which leaves the
    // report area empty rather than inverted.
    m_rcFooterArea = CRect(rcClient.left, std::max(rcClient.bottom - nFooter, y), rcClient.right, rcClient.bottom);
    m_rcReportArea = CRect(rcClient.left, y, rcClient.right, m_rcFooterArea.top);
    if (m_pReportHeader != nullptr && m_pReportHeader->IsAutoColumnSizing())
        m_pReportHeader->AdjustColumnsWidth(m_rcReportArea.Width());
    m_nTopRow = std::clamp(m_nTopRow, 0, GetScrollLimit());
    AdjustScrollBars();
    RedrawControl();
}

void CXTPReportControl::RedrawControl()
{
    m_bChanged = TRUE;
    // No background erase is asked for, because OnDraw fills the whole client area itself.
    if (m_hWnd != nullptr && m_nLockUpdateCount == 0)
        Invalidate(FALSE);
}

void CXTPReportControl::EndUpdate()
{
    // Nested locks count down, so only the outermost call lays out again, and a surplus call is
    // ignored.
    if (m_nLockUpdateCount > 0 && --m_nLockUpdateCount == 0)
        AdjustLayout();
}

CXTPReportRow* CXTPReportControl::HitTest(CPoint pt) const
{
    if (!m_rcReportArea.PtInRect(pt))
        return nullptr;
    int y = m_rcReportArea.top;
    for (int i = m_nTopRow; i < m_pRows->GetCount() && y < m_rcReportArea.bottom; ++i) {
        CXTPReportRow* pRow = m_pRows->GetAt(i);
        int nHeight = pRow->GetHeight(nullptr, m_rcReportArea.Width());
        // The bottom edge belongs to the next row, so neighbouring rows never both claim a point.
        // The walk from the top row must match the one in DrawRows.
        if (pt.y >= y && pt.y < y + nHeight)
            return pRow;
        y += nHeight;
    }
    return nullptr;
}

BOOL CXTPReportControl::HasFocusOrShowsSelection() const
{
    return !m_pPaintManager->m_bHideSelection || ::GetFocus() == m_hWnd;
}

BOOL CXTPReportControl::IsEditMode() const
{
    return m_bEditing;
}
