/*
 * Keeps a list of columns, lays them out in client coordinates, and paints and hit-tests a table
 * of equally high rows from that layout. RecalcColumns stores the rectangles and visibility flags
 * that painting and mouse handling read, so a change of width, fixed count or first scrolled
 * column has to go through RecalcLayout. Cell contents come from drawing hooks that are empty
 * here. Mouse input becomes WM_NOTIFY messages to the parent, with the drag state held in
 * m_bResizing, m_nDragColumn and the track line's fields from button down until release, lost
 * capture or cancel.
 */
#include "quotedata/TableWndBase.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/MemDCCache.h"

#include <algorithm>

namespace {

// A border is hit strictly within this of a column's right edge.
constexpr int kBorderSlack = 2;
// An index for CColorSet::GetColor, not a colour value.
constexpr int kHeaderBack = 50;

// One off-screen DC for every table: they paint in turn on the main thread.
CMemDCCache& SharedMemDC()
{
    static CMemDCCache cache;
    return cache;
}

} // namespace

BEGIN_MESSAGE_MAP(CTableWndBase, CWnd)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_SETCURSOR()
    ON_WM_CAPTURECHANGED()
    ON_WM_CANCELMODE()
END_MESSAGE_MAP()

BOOL CTableWndBase::Create(CWnd* pParent, const RECT& rect, UINT nID)
{
    return CWnd::Create(NULL, NULL, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, rect, pParent, nID);
}

// Gives the new number of columns, not an index: the first column returns 1, a full table -1. The
// layout is not run, so the caller has to do that before the column can show.
int CTableWndBase::AddColumn(const CString& strTitle, int nWidth, BOOL bShown)
{
    if (m_columns.size() >= TABLE_MAX_COLUMNS)
        return -1;
    CTableColumn column;
    column.strTitle = strTitle;
    column.nWidth = std::max(nWidth, 0);
    column.bShown = bShown;
    m_columns.push_back(column);
    return static_cast<int>(m_columns.size());
}

BOOL CTableWndBase::RemoveAllColumns()
{
    m_columns.clear();
    // The pressed header is remembered by index, which would point at a missing or a different
    // column after this.
    m_nLastClickedHeader = -1;
    m_bHeaderPressed = FALSE;
    return TRUE;
}

// Fills in the title, width, rectangle and part-visible flag; the other members of pOut stay as
// the caller had them.
BOOL CTableWndBase::GetColumnInfo(int nCol, CTableColumn* pOut) const
{
    const CTableColumn* pColumn = GetColumn(nCol);
    if (pColumn == NULL || pOut == NULL)
        return FALSE;
    pOut->nWidth = pColumn->nWidth;
    pOut->strTitle = pColumn->strTitle;
    pOut->bPartVisible = pColumn->bPartVisible;
    pOut->rect = pColumn->rect;
    return TRUE;
}

// The pointer leads into m_columns and no longer holds once a column is added or the columns are
// removed.
const CTableColumn* CTableWndBase::GetColumn(int nCol) const
{
    return nCol >= 0 && nCol < GetColumnCount() ? &m_columns[static_cast<size_t>(nCol)] : NULL;
}

BOOL CTableWndBase::SetColumnTitle(int nCol, const CString& strTitle)
{
    if (GetColumn(nCol) == NULL)
        return FALSE;
    m_columns[static_cast<size_t>(nCol)].strTitle = strTitle;
    return TRUE;
}

BOOL CTableWndBase::SetColumnWidth(int nCol, int nWidth, BOOL bRedraw)
{
    if (nCol < 0 || nCol >= TABLE_MAX_COLUMNS || GetColumn(nCol) == NULL)
        return FALSE;
    // Raised to the minimum here, whereas AddColumn also accepts 0.
    m_columns[static_cast<size_t>(nCol)].nWidth = std::max(nWidth, kMinColumnWidth);
    RecalcLayout();
    if (bRedraw && m_hWnd != NULL)
        Invalidate(FALSE);
    return TRUE;
}

BOOL CTableWndBase::IsColumnVisible(int nCol) const
{
    const CTableColumn* pColumn = GetColumn(nCol);
    // The rectangle counts too: a column of width 0, or one that starts exactly at the right
    // limit, has its flag set but nothing to show.
    return pColumn != NULL && pColumn->bShown && pColumn->bPartVisible && !pColumn->rect.IsRectEmpty();
}

CRect CTableWndBase::GetColumnRect(int nCol) const
{
    const CTableColumn* pColumn = GetColumn(nCol);
    return pColumn != NULL ? pColumn->rect : CRect();
}

// 0 or less goes back to the height that GetTextHeight gives.
void CTableWndBase::SetRowHeight(int nTextHeight)
{
    m_nRowTextHeight = std::max(nTextHeight, 0);
}

int CTableWndBase::GetRowHeight() const
{
    const int nText = m_nRowTextHeight > 0 ? m_nRowTextHeight : const_cast<CTableWndBase*>(this)->GetTextHeight();
    // At least one pixel of text is counted, which keeps the divisor in RowFromY above zero even
    // while GetTextHeight returns 0.
    return std::max(nText, 1) + 2 * kCellMargin + 1;
}

int CTableWndBase::GetHeaderHeight() const
{
    if (!m_bShowHeader)
        return 0;
    // A text height of 14 gives a header of 20.
    return std::max(const_cast<CTableWndBase*>(this)->GetTextHeight(), 1) + 6;
}

void CTableWndBase::ShowHeader(BOOL bShow)
{
    m_bShowHeader = bShow;
    RecalcLayout();
}

BOOL CTableWndBase::SetFixedColumnCount(int nCount)
{
    if (nCount < 0)
        return FALSE;
    // May exceed the number of columns, for instance when set before they are added; the layout
    // takes the smaller of the two.
    m_nFixed = nCount;
    m_nFirstScrolled = std::max(m_nFirstScrolled, m_nFixed);
    RecalcLayout();
    return TRUE;
}

BOOL CTableWndBase::ScrollToColumn(int nCol)
{
    if (nCol < m_nFixed || nCol >= GetColumnCount())
        return FALSE;
    m_nFirstScrolled = nCol;
    RecalcLayout();
    if (m_hWnd != NULL)
        Invalidate(FALSE);
    return TRUE;
}

BOOL CTableWndBase::ScrollColumns(int nCmd)
{
    if (nCmd == TABLE_SCROLL_RIGHT) {
        if (m_nFirstScrolled + 1 >= GetColumnCount())
            return FALSE;
        // The call also stores the page's last column, which the right-anchored layout starts
        // from. TRUE is returned even when the first column stays the same.
        ScrollToColumn(CalcPageRightFirstColumn());
        return TRUE;
    }
    if (nCmd != TABLE_SCROLL_LEFT || m_nFirstScrolled < m_nFixed)
        return FALSE;
    const int nOld = m_nFirstScrolled;
    int nCol = m_nFirstScrolled;
    if (nCol > m_nFixed) {
        const CTableColumn& column = m_columns[static_cast<size_t>(nCol)];
        CRect rcClient;
        GetClientRect(&rcClient);
        // A column cut at the fixed edge is first shown whole where it is.
        if (column.rect.Width() == column.nWidth || column.nWidth > rcClient.right - FixedEdge())
            --nCol;
    }
    ScrollToColumn(nCol);
    // Tells whether the first column changed; uncovering a cut one gives FALSE although the layout
    // was run again.
    return nCol != nOld;
}

void CTableWndBase::RecalcLayout()
{
    RecalcColumns();
}

void CTableWndBase::ClearHeaderPress()
{
    for (CTableColumn& column : m_columns)
        column.bPressed = FALSE;
    m_nLastClickedHeader = -1;
    m_bHeaderPressed = FALSE;
}

// The x at which the scrolled columns begin. It reads the last fixed column's rectangle, so the
// fixed columns must be laid out before it is asked.
int CTableWndBase::FixedEdge() const
{
    const int nFixed = std::min(m_nFixed, GetColumnCount());
    if (nFixed == 0) {
        CRect rcHeader;
        GetHeaderRect(&rcHeader);
        return rcHeader.left;
    }
    const CTableColumn& last = m_columns[static_cast<size_t>(nFixed - 1)];
    return last.bShown ? last.rect.right : 0;
}

// Places the fixed columns from the left, then the scrolled ones by m_nLayoutMode: 2 runs
// leftwards from the right edge, 3 goes on from the rectangles of the earlier layout, and any
// other mode runs rightwards from the fixed columns.
int CTableWndBase::RecalcColumns()
{
    CRect rcHeader;
    if (m_hWnd != NULL)
        GetHeaderRect(&rcHeader);
    CRect rcClient;
    if (m_hWnd != NULL)
        GetClientRect(&rcClient);
    const int nCount = GetColumnCount();
    const int nFixed = std::min(m_nFixed, nCount);
    // Five columns with two fixed allow 2 to 4. The upper bound is raised to nFixed because
    // std::clamp needs bounds in order, which nCount - 1 would break when every column is fixed.
    m_nFirstScrolled = std::clamp(m_nFirstScrolled, nFixed, std::max(nCount - 1, nFixed));
    auto store = [&](int i, int nLeft, int nRight, BOOL bVisible) {
        CTableColumn& column = m_columns[static_cast<size_t>(i)];
        column.rect.SetRect(nLeft, 0, nRight, rcClient.bottom);
        column.bPartVisible = bVisible;
        column.bFullyVisible = bVisible;
    };
    auto hide = [&](int i) {
        CTableColumn& column = m_columns[static_cast<size_t>(i)];
        column.rect.SetRectEmpty();
        column.bPartVisible = FALSE;
        column.bFullyVisible = FALSE;
    };
    int x = rcHeader.left;
    for (int i = 0; i < nFixed; ++i) {
        CTableColumn& column = m_columns[static_cast<size_t>(i)];
        if (!column.bShown) {
            hide(i);
            continue;
        }
        int nRight = x + std::max(column.nWidth, 0);
        // With the header ending at 300, a column from 250 of width 80 would end at 330: it is
        // partly but not fully visible, and is cut to 300. The next one then starts at 300 and is
        // not visible.
        column.bFullyVisible = nRight <= rcHeader.right;
        column.bPartVisible = x < rcHeader.right;
        nRight = std::min(nRight, static_cast<int>(rcHeader.right));
        column.rect.SetRect(x, 0, nRight, rcClient.bottom);
        x = nRight;
    }
    // The loops below stop at the first column that does not fit. Columns after it keep old
    // rectangles, and these cleared flags are what makes IsColumnVisible ignore them.
    for (int i = nFixed; i < nCount; ++i) {
        m_columns[static_cast<size_t>(i)].bPartVisible = FALSE;
        m_columns[static_cast<size_t>(i)].bFullyVisible = FALSE;
    }
    // One pixel of overhang is allowed: with the header ending at 300, a column ending at 301
    // still counts as whole.
    const int nLimit = rcHeader.right + 1;
    const int xFixed = FixedEdge();
    auto width = [&](int i) { return m_columns[static_cast<size_t>(i)].nWidth; };
    if (m_nLayoutMode == 3 && m_nFirstScrolled < nCount) {
        // Continued: the columns keep running from where the last page cut.
        int k = m_nFirstScrolled;
        m_columns[static_cast<size_t>(k)].bPartVisible = TRUE;
        m_columns[static_cast<size_t>(k)].bFullyVisible = TRUE;
        // When the last page reached past its first column, that column keeps the rectangle it
        // had, possibly cut on the left, and the run starts at the next one from its right edge.
        if (k + 1 < nCount - 1 && m_nLastColumn > m_nFirstScrolled)
            ++k;
        for (int i = k; i < nCount; ++i) {
            const int nLeft = i == m_nFirstScrolled ? xFixed : m_columns[static_cast<size_t>(i - 1)].rect.right;
            const int nRight = nLeft + width(i);
            if (nRight <= nLimit) {
                store(i, nLeft, nRight, TRUE);
                continue;
            }
            store(i, nLeft, nLimit, FALSE);
            // The cut column is drawn but stays not fully visible, so HitTestColumnBorder finds it
            // by the window's right edge instead of its own. Its index is kept as the page's last
            // column.
            m_columns[static_cast<size_t>(i)].bPartVisible = nLeft <= nLimit;
            m_nLastColumn = i;
            break;
        }
    } else if (m_nLayoutMode == 2) {
        // Right-anchored: from the last column leftwards to the fixed edge.
        int xCursor = rcHeader.right;
        // The remembered last column is used while it lies in the scrolled range, else the table's
        // last.
        const int nLast = m_nLastColumn >= m_nFirstScrolled && m_nLastColumn < nCount ? m_nLastColumn : nCount - 1;
        for (int i = nLast; i >= m_nFirstScrolled && i >= nFixed; --i) {
            if (!m_columns[static_cast<size_t>(i)].bShown) {
                hide(i);
                continue;
            }
            const int nRight = xCursor;
            const int nLeft = nRight - width(i);
            // With the header ending at 300, the fixed edge at 100 and widths of 150 and 120 at
            // the end, the last column takes 180 to 300. The one before would start at 30 and is
            // cut on its left to 100 to 180.
            if (nLeft >= xFixed) {
                store(i, nLeft, nRight, TRUE);
                xCursor = nLeft;
            } else if (xFixed <= nRight) {
                store(i, xFixed, nRight, TRUE);
                break;
            } else {
                store(i, nLeft, nRight, FALSE);
                break;
            }
        }
    } else if (nCount >= 2) {
        int xCursor = x;
        for (int i = m_nFirstScrolled; i < nCount; ++i) {
            if (!m_columns[static_cast<size_t>(i)].bShown) {
                hide(i);
                continue;
            }
            const int nLeft = xCursor;
            const int nRight = nLeft + width(i);
            // With a limit of 301, a column from 250 of width 100 is cut to 250 to 301 and ends
            // the run.
            if (nRight <= nLimit) {
                store(i, nLeft, nRight, TRUE);
                xCursor = nRight;
            } else if (nLeft <= nLimit) {
                store(i, nLeft, nLimit, TRUE);
                break;
            } else {
                store(i, nLeft, nRight, FALSE);
                break;
            }
        }
    }
    return nCount;
}

// Finds the first column that does not fit right of the current page, stores it as the last of the
// new page, and walks back from it until the room is used up. Take a header of 300, no fixed
// columns, widths of 120 and first column 0 showing 60 pixels: the sums 60, 180, 300, 420 make
// column 3 the last. Walking back, 120 and 240 fit and 360 does not, so column 1 becomes the
// first, cut on its left.
int CTableWndBase::CalcPageRightFirstColumn()
{
    const int nFirst = m_nFirstScrolled;
    const int nCount = GetColumnCount();
    if (nFirst >= nCount)
        return nFirst;
    CRect rcHeader;
    GetHeaderRect(&rcHeader);
    const int xFixed = FixedEdge();
    int nSum = xFixed + m_columns[static_cast<size_t>(nFirst)].rect.Width();
    int nCut = -1;
    if (nSum > rcHeader.Width()) {
        nCut = nFirst + 1;
    } else {
        for (int i = nFirst + 1; i < nCount; ++i) {
            nSum += m_columns[static_cast<size_t>(i)].nWidth;
            if (nSum > rcHeader.Width()) {
                nCut = i;
                break;
            }
        }
    }
    // Nothing is cut, so the page stays and m_nLastColumn is left alone.
    if (nCut < 0 || nCut >= nCount)
        return nFirst;
    int nNewFirst = nFirst;
    int nBack = 0;
    for (int j = nCut; j > nFirst; --j) {
        nBack += m_columns[static_cast<size_t>(j)].nWidth;
        if (rcHeader.right - nBack < xFixed) {
            nNewFirst = j;
            break;
        }
    }
    m_nLastColumn = nCut;
    return nNewFirst;
}

BOOL CTableWndBase::IsBorderlessFullScreen() const
{
    if (m_hWnd == NULL)
        return FALSE;
    return IsBorderlessFullScreenOf(const_cast<CTableWndBase*>(this));
}

// Freezes the row count and the full-screen state while one paint runs, so the many RowFromY(0)
// calls do not measure again. A pass opened inside another changes nothing, and the outer one ends
// it.
CTableWndBase::CDrawPass::CDrawPass(const CTableWndBase& table)
    : m_table(table), m_bOuter(table.m_nPassExtra < 0)
{
    if (!m_bOuter)
        return;
    // Has to be computed before m_nPassExtra is set: from then on RowFromY(0) returns m_nPassRows,
    // which still holds the count of an earlier pass.
    const int nRows = table.RowFromY(0);
    table.m_nPassExtra = table.IsBorderlessFullScreen() ? 1 : 0;
    table.m_nPassRows = nRows;
}

CTableWndBase::CDrawPass::~CDrawPass()
{
    if (m_bOuter)
        m_table.m_nPassExtra = -1;
}

// A y of 0 asks for the number of rows that fit, any other y for the row it lies in. With a header
// and rows of 20, a client height of 219 gives 199 / 20 = 9 rows, and 10 with the extra
// full-screen pixel. A y inside the header gives row 0.
int CTableWndBase::RowFromY(int y) const
{
    if (y == 0 && m_nPassExtra >= 0)
        return m_nPassRows;
    const int nRowHeight = GetRowHeight();
    // Borderless full screen shows the row its last pixel would cut.
    const int nExtra = m_nPassExtra >= 0 ? m_nPassExtra : IsBorderlessFullScreen() ? 1 : 0;
    if (y == 0) {
        CRect rect;
        if (m_hWnd != NULL)
            GetClientRect(&rect);
        return std::max(0, (rect.Height() - GetHeaderHeight() + nExtra) / nRowHeight);
    }
    return std::max(0, (y - GetHeaderHeight() + nExtra) / nRowHeight);
}

// Refuses rows beyond those RowFromY(0) counts, and leaves pTop untouched then.
BOOL CTableWndBase::RowTop(int nRow, int* pTop) const
{
    if (nRow < 0 || nRow >= RowFromY(0))
        return FALSE;
    *pTop = GetHeaderHeight() + nRow * GetRowHeight();
    return TRUE;
}

BOOL CTableWndBase::GetRowRect(int nRow, CRect* pRect) const
{
    pRect->SetRectEmpty();
    int y = 0;
    if (!RowTop(nRow, &y))
        return FALSE;
    CRect rcClient;
    GetClientRect(&rcClient);
    pRect->SetRect(0, y, rcClient.right, y + GetRowHeight());
    return TRUE;
}

// The column's own rectangle gives the sides, so the client's is not asked for.
BOOL CTableWndBase::GetCellRect(int nRow, int nCol, CRect* pRect) const
{
    int y = 0;
    if (!RowTop(nRow, &y) || !IsColumnVisible(nCol)) {
        pRect->SetRectEmpty();
        return FALSE;
    }
    const CRect& rcColumn = m_columns[static_cast<size_t>(nCol)].rect;
    pRect->SetRect(rcColumn.left, y, rcColumn.right, y + GetRowHeight());
    return TRUE;
}

BOOL CTableWndBase::HitTestCell(int x, int y, int* pRow, int* pCol, CRect* pCell) const
{
    *pRow = -1;
    *pCol = -1;
    if (pCell != NULL)
        pCell->SetRectEmpty();
    const int nHeader = GetHeaderHeight();
    const int nRowHeight = GetRowHeight();
    // Tested before the division, which would round a point just above the first row to row 0.
    if (y < nHeader || m_hWnd == NULL)
        return FALSE;
    const int nRow = (y - nHeader) / nRowHeight;
    const int nTop = nHeader + nRow * nRowHeight;
    const int nBottom = nTop + nRowHeight;
    CRect rcClient;
    GetClientRect(&rcClient);
    // Only a row past the client's bottom needs the full-screen count.
    if (nBottom > rcClient.bottom && nRow >= RowFromY(0))
        return FALSE;
    // The columns shown run left to right, so the row is asked for once and
    // the scan ends at the first column right of the point.
    for (int nCol = 0; nCol < GetColumnCount(); ++nCol) {
        if (!IsColumnVisible(nCol))
            continue;
        const CRect& rcColumn = m_columns[static_cast<size_t>(nCol)].rect;
        if (x < rcColumn.left)
            break;
        if (x >= rcColumn.right)
            continue;
        *pRow = nRow;
        *pCol = nCol;
        if (pCell != NULL)
            pCell->SetRect(rcColumn.left, nTop, rcColumn.right, nBottom);
        return TRUE;
    }
    return FALSE;
}

BOOL CTableWndBase::HitTestHeader(int x, int y, int* pCol, CRect* pRect) const
{
    for (int nCol = 0; nCol < GetColumnCount(); ++nCol) {
        CRect rect;
        if (GetHeaderCellRect(nCol, &rect) && rect.PtInRect(CPoint(x, y))) {
            if (pCol != NULL)
                *pCol = nCol;
            if (pRect != NULL)
                *pRect = rect;
            return TRUE;
        }
    }
    return FALSE;
}

// A hit also stores the column in m_nResizeColumn, even when pCol is NULL.
BOOL CTableWndBase::HitTestColumnBorder(int x, int y, int* pCol)
{
    if (GetColumnCount() == 0 || !PtInHeader(x, y))
        return FALSE;
    int nFound = -1;
    for (int nCol = 0; nCol < GetColumnCount() && nFound < 0; ++nCol) {
        const CTableColumn& column = m_columns[static_cast<size_t>(nCol)];
        // For a right edge at 100 the hits are 99, 100 and 101. Of two borders that close
        // together, the left column wins.
        if (column.bPartVisible && column.bFullyVisible && x > column.rect.right - kBorderSlack
            && x < column.rect.right + kBorderSlack)
            nFound = nCol;
    }
    CRect rcClient;
    GetClientRect(&rcClient);
    // The column the right edge cuts can still be widened from that edge.
    if (nFound < 0 && x == rcClient.right - kBorderSlack) {
        // Adds up the full widths of the columns in view: with a client width of 300 and three
        // columns of 120, the sums 120, 240 and 360 pick the third, hit at x 298.
        int nSum = 0;
        for (int nCol = 0; nCol < GetColumnCount() && nFound < 0; ++nCol) {
            const CTableColumn& column = m_columns[static_cast<size_t>(nCol)];
            if (!column.bPartVisible)
                continue;
            nSum += column.nWidth;
            if (nSum > rcClient.right)
                nFound = nCol;
        }
    }
    if (nFound < 0)
        return FALSE;
    m_nResizeColumn = nFound;
    if (pCol != NULL)
        *pCol = nFound;
    return TRUE;
}

BOOL CTableWndBase::PtInHeader(int x, int y) const
{
    CRect rect;
    GetHeaderRect(&rect);
    return rect.PtInRect(CPoint(x, y));
}

void CTableWndBase::GetHeaderRect(CRect* pRect) const
{
    CRect rcClient;
    if (m_hWnd != NULL)
        GetClientRect(&rcClient);
    // Without a header the height is 0, so PtInHeader fails and no column border can be hit.
    pRect->SetRect(0, 0, rcClient.right, GetHeaderHeight());
}

BOOL CTableWndBase::GetHeaderCellRect(int nCol, CRect* pRect) const
{
    if (!m_bShowHeader || !IsColumnVisible(nCol)) {
        pRect->SetRectEmpty();
        return FALSE;
    }
    const CRect& rcColumn = m_columns[static_cast<size_t>(nCol)].rect;
    pRect->SetRect(rcColumn.left, 0, rcColumn.right, GetHeaderHeight());
    return TRUE;
}

void CTableWndBase::InvalidateRow(int nRow, BOOL)
{
    CRect rect;
    if (m_hWnd != NULL && GetRowRect(nRow, &rect))
        InvalidateRect(&rect, FALSE);
}

void CTableWndBase::InvalidateCell(int nRow, int nCol)
{
    CRect rect;
    if (m_hWnd != NULL && GetCellRect(nRow, nCol, &rect))
        InvalidateRect(&rect, TRUE);
}

void CTableWndBase::InvalidateColumn(int nCol)
{
    const CTableColumn* pColumn = GetColumn(nCol);
    if (m_hWnd == NULL || pColumn == NULL)
        return;
    CRect rect = pColumn->rect;
    rect.top = 0;
    // Ends at the last counted row; InvalidateColumnStrip goes on to the bottom of the client
    // area.
    rect.bottom = GetHeaderHeight() + RowFromY(0) * GetRowHeight();
    InvalidateRect(&rect, TRUE);
}

void CTableWndBase::InvalidateColumnStrip(int nCol)
{
    const CTableColumn* pColumn = GetColumn(nCol);
    if (m_hWnd == NULL || pColumn == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    CRect rect(pColumn->rect.left, 0, pColumn->rect.right, rcClient.bottom);
    InvalidateRect(&rect, TRUE);
}

void CTableWndBase::InvalidateHeader(BOOL bErase)
{
    if (m_hWnd == NULL)
        return;
    CRect rect;
    GetHeaderRect(&rect);
    InvalidateRect(&rect, bErase);
}

// DrawHeader has filled the header's background and tested the cell against the clip before it
// calls this.
void CTableWndBase::DrawHeaderCell(int, CRect*, CDC*) {}

void CTableWndBase::DrawHeader(CRect* pHeaderRect, CDC* pDC, CRect rcClip)
{
    if (CColorSet* pColors = GetColorSetOf(this))
        pDC->FillSolidRect(pHeaderRect, pColors->GetColor(kHeaderBack));
    for (int nCol = 0; nCol < GetColumnCount(); ++nCol) {
        CRect rect;
        CRect rcMeet;
        if (GetHeaderCellRect(nCol, &rect) && rcMeet.IntersectRect(&rect, &rcClip))
            DrawHeaderCell(nCol, &rect, pDC);
    }
}

void CTableWndBase::DrawBackground(CDC*, const RECT*) {}

int CTableWndBase::GetTextHeight()
{
    return 0;
}

void CTableWndBase::DrawCell(int, int, CRect*, CDC*) {}

void CTableWndBase::DrawRowCells(int nRow, CRect* pRowRect, CDC* pDC)
{
    // The row's rectangle gives every cell's top and bottom.
    for (int nCol = 0; nCol < GetColumnCount(); ++nCol) {
        if (!IsColumnVisible(nCol))
            continue;
        const CRect& rcColumn = m_columns[static_cast<size_t>(nCol)].rect;
        CRect rect(rcColumn.left, pRowRect->top, rcColumn.right, pRowRect->bottom);
        // Visible columns run left to right, so the ones after this lie outside the row as well.
        if (rect.left >= pRowRect->right)
            break;
        DrawCell(nRow, nCol, &rect, pDC);
    }
}

// Paints the whole client area on a DC the caller supplies, without regard to an update region. A
// first column of width 0 counts as a table not set up yet, and nothing is drawn.
void CTableWndBase::DrawTable(CDC* pDC)
{
    if (GetColumnCount() == 0 || m_columns[0].nWidth <= 0)
        return;
    const CDrawPass pass(*this);
    CRect rcClient;
    GetClientRect(&rcClient);
    DrawBackground(pDC, &rcClient);
    PaintTable(pDC, &rcClient);
}

void CTableWndBase::PaintTable(CDC* pDC, const CRect* pClip)
{
    CRect rcHeader;
    GetHeaderRect(&rcHeader);
    CRect rcMeet;
    if (m_bShowHeader && rcMeet.IntersectRect(&rcHeader, pClip))
        DrawHeader(&rcHeader, pDC, *pClip);
    // The rows lie one row height apart from the first.
    CRect rcFirst;
    // When not even one row fits, GetRowRect fails and the loop does not run.
    const int nRows = GetRowRect(0, &rcFirst) ? RowFromY(0) : 0;
    for (int nRow = 0; nRow < nRows; ++nRow) {
        CRect rcRow = rcFirst;
        rcRow.OffsetRect(0, nRow * GetRowHeight());
        if (rcMeet.IntersectRect(&rcRow, pClip))
            DrawRowCells(nRow, &rcRow, pDC);
    }
}

void CTableWndBase::DrawBuffered(CDC* pTarget, const CRect& rcArea, const std::function<void(CDC*)>& draw)
{
    // The memory DC reaches from the origin to the area's far corner, so draw can use window
    // coordinates unchanged: an area from (10, 20) to (110, 60) asks for 110 by 60 and copies 100
    // by 40. Negative coordinates have no place there and are drawn directly.
    CDC* pMemDC = rcArea.IsRectEmpty() || rcArea.left < 0 || rcArea.top < 0
        ? NULL
        : SharedMemDC().GetMemDC(rcArea.right, rcArea.bottom, FALSE);
    if (pMemDC == NULL) {
        draw(pTarget);
        return;
    }
    draw(pMemDC);
    pTarget->BitBlt(rcArea.left, rcArea.top, rcArea.Width(), rcArea.Height(), pMemDC, rcArea.left, rcArea.top, SRCCOPY);
}

// The parent handles the message before this returns and may change the columns meanwhile, so a
// caller has to look its column up again afterwards. nWidth is a width in pixels for
// TABLE_NOTIFY_COLUMNWIDTH, and 1 or 0 for the start and end of a drag.
void CTableWndBase::Notify(UINT nCode, int nRow, int nCol, int nWidth)
{
    CWnd* pParent = GetParent();
    if (pParent == NULL)
        return;
    NMTABLECELL info = {};
    info.hdr.hwndFrom = m_hWnd;
    info.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    info.hdr.code = nCode;
    info.nRow = nRow;
    info.nCol = nCol;
    info.nWidth = nWidth;
    pParent->SendMessage(WM_NOTIFY, info.hdr.idFrom, reinterpret_cast<LPARAM>(&info));
}

void CTableWndBase::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // Minimising keeps the layout, which would otherwise be worked out for an empty client area.
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0)
        return;
    // A resize keeps the page the right-anchored layout showed.
    if (m_nLayoutMode == 2)
        m_nLayoutMode = 3;
    RecalcLayout();
    Invalidate(TRUE);
}

BOOL CTableWndBase::OnEraseBkgnd(CDC*)
{
    // Reporting the background as erased avoids flicker, and leaves it to DrawBackground in
    // OnPaint to cover the clip area.
    return TRUE;
}

void CTableWndBase::OnPaint()
{
    // Made before any return, since its constructor validates the update region; without that
    // WM_PAINT would keep coming.
    CPaintDC dc(this);
    CRect rcClient;
    GetClientRect(&rcClient);
    CRect rcClip(dc.m_ps.rcPaint);
    // The buffer covers the whole client area, so the drawing code uses the same coordinates with
    // and without it.
    CDC* pMemDC = m_bDoubleBuffered ? SharedMemDC().GetMemDC(rcClient.Width(), rcClient.Height(), FALSE) : NULL;
    if (rcClip.IsRectEmpty()) {
        if (pMemDC == NULL)
            return;
        rcClip = rcClient;
    }
    CDC* pDraw = pMemDC != NULL ? pMemDC : &dc;
    const CDrawPass pass(*this);
    DrawBackground(pDraw, &rcClip);
    if (GetColumnCount() > 0 && m_columns[0].nWidth > 0 && IsWindowVisible())
        PaintTable(pDraw, &rcClip);
    if (pMemDC != NULL)
        dc.BitBlt(rcClip.left, rcClip.top, rcClip.Width(), rcClip.Height(), pMemDC, rcClip.left, rcClip.top, SRCCOPY);
}

void CTableWndBase::DrawTrackLine(CPoint pt)
{
    // The old line is taken away first by drawing it again at its own x.
    if (m_bTrackDrawn)
        XorTrackLine(m_nTrackX);
    XorTrackLine(pt.x);
    m_nTrackX = pt.x;
    m_bTrackDrawn = TRUE;
}

// Drawn twice at one x, the line leaves the screen as it was.
void CTableWndBase::XorTrackLine(int x)
{
    if (m_hWnd == NULL)
        return;
    CClientDC dc(this);
    CRect rcClient;
    GetClientRect(&rcClient);
    CPen pen(PS_SOLID, 1, RGB(255, 255, 255));
    CPen* pOldPen = dc.SelectObject(&pen);
    const int nOldRop = dc.SetROP2(R2_XORPEN);
    dc.MoveTo(x, 0);
    dc.LineTo(x, rcClient.bottom);
    // The old pen has to be back before the local one is destroyed, as a pen still selected into a
    // DC cannot be deleted.
    dc.SetROP2(nOldRop);
    dc.SelectObject(pOldPen);
}

void CTableWndBase::OnBeginColumnResize(int nCol)
{
    Notify(TABLE_NOTIFY_COLUMNDRAG, -1, nCol, 1);
}

void CTableWndBase::OnEndColumnResize(int nCol)
{
    Notify(TABLE_NOTIFY_COLUMNDRAG, -1, nCol, 0);
}

void CTableWndBase::OnMouseMove(UINT nFlags, CPoint point)
{
    // The line follows the mouse; the width changes only when it is dropped.
    if (nFlags == MK_LBUTTON && m_bResizing && GetColumn(m_nDragColumn) != NULL) {
        const int xMin = m_columns[static_cast<size_t>(m_nDragColumn)].rect.left + kMinColumnWidth;
        DrawTrackLine(CPoint(std::max(static_cast<int>(point.x), xMin), point.y));
    }
    CWnd::OnMouseMove(nFlags, point);
}

void CTableWndBase::OnLButtonDown(UINT, CPoint point)
{
    int nBorder = -1;
    // A border goes before the header cell it lies in. With resizing switched off, the click falls
    // through and presses that header.
    if (HitTestColumnBorder(point.x, point.y, &nBorder) && m_bResizeEnabled) {
        m_bResizing = TRUE;
        m_nDragColumn = nBorder;
        m_bTrackDrawn = FALSE;
        // Captured so that the drag goes on, and its release is seen, outside the window.
        SetCapture();
        ::SetCursor(::LoadCursor(NULL, IDC_SIZEWE));
        OnBeginColumnResize(nBorder);
        return;
    }
    int nHeader = -1;
    if (HitTestHeader(point.x, point.y, &nHeader, NULL)) {
        ClearHeaderPress();
        m_nLastClickedHeader = nHeader;
        m_bHeaderPressed = TRUE;
        m_columns[static_cast<size_t>(nHeader)].bPressed = TRUE;
        SetCapture();
        CRect rect;
        GetHeaderCellRect(nHeader, &rect);
        InvalidateRect(&rect, FALSE);
        return;
    }
    int nRow = -1;
    int nCol = -1;
    // A click on no cell is also reported, as row -1 and column -1, so the parent can tell it from
    // a hit.
    if (HitTestCell(point.x, point.y, &nRow, &nCol, NULL))
        Notify(TABLE_NOTIFY_CELLCLICK, nRow, nCol, 0);
    else
        Notify(TABLE_NOTIFY_CELLCLICK, -1, -1, 0);
}

void CTableWndBase::OnLButtonUp(UINT, CPoint point)
{
    if (m_bResizing) {
        // Cleared before the capture is released, because ReleaseCapture sends WM_CAPTURECHANGED
        // at once and OnCaptureChanged would otherwise cancel the drag that is being finished.
        m_bResizing = FALSE;
        const int nCol = m_nDragColumn;
        m_nDragColumn = -1;
        if (::GetCapture() == m_hWnd)
            ReleaseCapture();
        OnEndColumnResize(nCol);
        if (m_bTrackDrawn)
            XorTrackLine(m_nTrackX);
        m_bTrackDrawn = FALSE;
        m_nTrackX = point.x;
        if (const CTableColumn* pColumn = GetColumn(nCol)) {
            // A column starting at 100 and dropped at 260 becomes 160 wide; a drop left of the
            // minimum gives kMinColumnWidth.
            const int nWidth = std::max(static_cast<int>(point.x - pColumn->rect.left), kMinColumnWidth);
            const int nOld = pColumn->nWidth;
            // The old width is saved before this call, and the column is looked up again after it,
            // since pColumn may no longer be valid.
            Notify(TABLE_NOTIFY_COLUMNWIDTH, -1, nCol, nWidth);
            // A parent that keeps no widths of its own leaves the drop to the table.
            if (GetColumn(nCol) != NULL && m_columns[static_cast<size_t>(nCol)].nWidth == nOld)
                SetColumnWidth(nCol, nWidth, TRUE);
        }
        CRect rcHeader;
        GetHeaderRect(&rcHeader);
        InvalidateRect(&rcHeader, FALSE);
        return;
    }
    // A press already ended by OnCancelMode has its flag cleared and gives no click here.
    const CTableColumn* pPressed = GetColumn(m_nLastClickedHeader);
    if (pPressed == NULL || !pPressed->bPressed)
        return;
    ReleaseCapture();
    m_columns[static_cast<size_t>(m_nLastClickedHeader)].bPressed = FALSE;
    CRect rect;
    GetHeaderCellRect(m_nLastClickedHeader, &rect);
    InvalidateRect(&rect, FALSE);
    // The click counts only when the button is released over the header cell where it went down.
    if (rect.PtInRect(point))
        Notify(TABLE_NOTIFY_HEADERCLICK, -1, m_nLastClickedHeader, 0);
}

void CTableWndBase::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // On a border whether or not borders may be dragged.
    int nBorder = -1;
    if (HitTestColumnBorder(point.x, point.y, &nBorder))
        Notify(TABLE_NOTIFY_HEADERDBLCLK, -1, nBorder, 0);
    CWnd::OnLButtonDblClk(nFlags, point);
}

BOOL CTableWndBase::OnSetCursor(CWnd*, UINT, UINT)
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    // The size cursor stays during a drag even when the mouse has left the border.
    const BOOL bBorder = m_bResizing || HitTestColumnBorder(point.x, point.y, NULL);
    ::SetCursor(::LoadCursor(NULL, bBorder ? IDC_SIZEWE : IDC_ARROW));
    return TRUE;
}

void CTableWndBase::OnCaptureChanged(CWnd* pWnd)
{
    // Releases by OnLButtonUp and CancelColumnDrag arrive with m_bResizing already cleared and end
    // here.
    if (!m_bResizing || pWnd == this)
        return;
    CancelColumnDrag();
}

void CTableWndBase::CancelColumnDrag()
{
    const int nCol = m_nDragColumn;
    // The drag state is reset before the release below, which would otherwise lead through
    // OnCaptureChanged back into this method.
    m_bResizing = FALSE;
    m_nDragColumn = -1;
    if (::GetCapture() == m_hWnd)
        ReleaseCapture();
    // Before any move there is no line, and no width to keep.
    if (m_bTrackDrawn) {
        XorTrackLine(m_nTrackX);
        // The line's last place decides: a column starting at 100 with the line at 180 becomes 80
        // wide. SetColumnWidth applies the minimum, and the parent gets no
        // TABLE_NOTIFY_COLUMNWIDTH on this path.
        if (const CTableColumn* pColumn = GetColumn(nCol))
            SetColumnWidth(nCol, std::abs(m_nTrackX - pColumn->rect.left), TRUE);
    }
    m_bTrackDrawn = FALSE;
    OnEndColumnResize(nCol);
}

void CTableWndBase::OnCancelMode()
{
    // A box or a menu that opens mid-drag ends the drag at the line's width
    // and a header press without a click.
    if (m_bResizing) {
        CancelColumnDrag();
    } else if (const CTableColumn* pPressed = GetColumn(m_nLastClickedHeader); pPressed != NULL && pPressed->bPressed) {
        // With the flag cleared, the button release that may follow finds nothing pressed and
        // sends no header click.
        m_columns[static_cast<size_t>(m_nLastClickedHeader)].bPressed = FALSE;
        if (::GetCapture() == m_hWnd)
            ReleaseCapture();
        CRect rect;
        GetHeaderCellRect(m_nLastClickedHeader, &rect);
        InvalidateRect(&rect, FALSE);
    }
    // Passes the message on to the standard handling of WM_CANCELMODE.
    Default();
}
