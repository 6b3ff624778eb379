#include "quotedata/TableWndBase.h"

#include <algorithm>

namespace {

// How near a column's right edge the west-east cursor shows.
constexpr int kBorderSlack = 3;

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
END_MESSAGE_MAP()

BOOL CTableWndBase::Create(CWnd* pParent, const RECT& rect, UINT nID)
{
    return CWnd::Create(NULL, NULL, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, rect, pParent, nID);
}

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
    m_nLastClickedHeader = -1;
    return TRUE;
}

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
    m_columns[static_cast<size_t>(nCol)].nWidth = std::max(nWidth, kMinColumnWidth);
    RecalcLayout();
    if (bRedraw && m_hWnd != NULL)
        Invalidate(FALSE);
    return TRUE;
}

BOOL CTableWndBase::IsColumnVisible(int nCol) const
{
    const CTableColumn* pColumn = GetColumn(nCol);
    return pColumn != NULL && pColumn->bShown && !pColumn->rect.IsRectEmpty();
}

CRect CTableWndBase::GetColumnRect(int nCol) const
{
    const CTableColumn* pColumn = GetColumn(nCol);
    return pColumn != NULL ? pColumn->rect : CRect();
}

void CTableWndBase::SetRowHeight(int nTextHeight)
{
    m_nRowTextHeight = std::max(nTextHeight, 0);
}

int CTableWndBase::GetRowHeight() const
{
    const int nText = m_nRowTextHeight > 0 ? m_nRowTextHeight : const_cast<CTableWndBase*>(this)->GetTextHeight();
    return std::max(nText, 1) + 2 * kCellMargin + 1;
}

int CTableWndBase::GetHeaderHeight() const
{
    if (!m_bShowHeader)
        return 0;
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
    if (nCmd == TABLE_SCROLL_RIGHT)
        return m_nFirstScrolled + 1 < GetColumnCount() && ScrollToColumn(m_nFirstScrolled + 1);
    if (nCmd == TABLE_SCROLL_LEFT)
        return m_nFirstScrolled > m_nFixed && ScrollToColumn(m_nFirstScrolled - 1);
    return FALSE;
}

void CTableWndBase::RecalcLayout()
{
    RecalcColumns();
}

void CTableWndBase::ResetPressedHeader()
{
    for (CTableColumn& column : m_columns)
        column.bPressed = FALSE;
    m_nLastClickedHeader = -1;
}

int CTableWndBase::RecalcColumns()
{
    CRect rcClient;
    if (m_hWnd != NULL)
        GetClientRect(&rcClient);
    const int nCount = GetColumnCount();
    const int nFixed = std::min(m_nFixed, nCount);
    m_nFirstScrolled = std::clamp(m_nFirstScrolled, nFixed, std::max(nCount - 1, nFixed));
    for (CTableColumn& column : m_columns)
        column.rect.SetRectEmpty();
    int x = 0;
    auto place = [&](int i, int nWidth) {
        CTableColumn& column = m_columns[static_cast<size_t>(i)];
        if (!column.bShown)
            return;
        column.rect.SetRect(x, 0, x + nWidth, rcClient.bottom);
        column.bFullyVisible = column.rect.right <= rcClient.right;
        x += nWidth;
    };
    if (m_nColumnMode == 3) {
        int nTotal = 0;
        for (const CTableColumn& column : m_columns)
            nTotal += column.bShown ? column.nWidth : 0;
        for (int i = 0; i < nCount && nTotal > 0; ++i)
            place(i, m_columns[static_cast<size_t>(i)].nWidth * rcClient.Width() / nTotal);
        return nCount;
    }
    for (int i = 0; i < nFixed; ++i)
        place(i, m_columns[static_cast<size_t>(i)].nWidth);
    if (m_nColumnMode == 2) {
        // The last column ends at the right edge; the first scrolled follows.
        int nFirst = nCount;
        int nRoom = rcClient.right - x;
        while (nFirst > nFixed && m_columns[static_cast<size_t>(nFirst - 1)].nWidth <= nRoom) {
            --nFirst;
            nRoom -= m_columns[static_cast<size_t>(nFirst)].bShown ? m_columns[static_cast<size_t>(nFirst)].nWidth : 0;
        }
        m_nFirstScrolled = std::min(nFirst, std::max(nCount - 1, nFixed));
    }
    for (int i = m_nFirstScrolled; i < nCount && x < rcClient.right; ++i)
        place(i, m_columns[static_cast<size_t>(i)].nWidth);
    return nCount;
}

int CTableWndBase::RowFromY(int y) const
{
    const int nRowHeight = GetRowHeight();
    if (y == 0) {
        CRect rect;
        if (m_hWnd != NULL)
            GetClientRect(&rect);
        return std::max(0, (rect.Height() - GetHeaderHeight()) / nRowHeight);
    }
    return std::max(0, (y - GetHeaderHeight()) / nRowHeight);
}

BOOL CTableWndBase::GetRowRect(int nRow, CRect* pRect) const
{
    pRect->SetRectEmpty();
    if (nRow < 0 || nRow >= RowFromY(0))
        return FALSE;
    CRect rcClient;
    GetClientRect(&rcClient);
    const int y = GetHeaderHeight() + nRow * GetRowHeight();
    pRect->SetRect(0, y, rcClient.right, y + GetRowHeight());
    return TRUE;
}

BOOL CTableWndBase::GetCellRect(int nRow, int nCol, CRect* pRect) const
{
    CRect rcRow;
    if (!GetRowRect(nRow, &rcRow) || !IsColumnVisible(nCol)) {
        pRect->SetRectEmpty();
        return FALSE;
    }
    const CRect& rcColumn = m_columns[static_cast<size_t>(nCol)].rect;
    pRect->SetRect(rcColumn.left, rcRow.top, rcColumn.right, rcRow.bottom);
    return TRUE;
}

BOOL CTableWndBase::HitTestCell(int x, int y, int* pRow, int* pCol, CRect* pCell) const
{
    if (y < GetHeaderHeight())
        return FALSE;
    const int nRow = RowFromY(y);
    for (int nCol = 0; nCol < GetColumnCount(); ++nCol) {
        CRect rect;
        if (GetCellRect(nRow, nCol, &rect) && rect.PtInRect(CPoint(x, y))) {
            *pRow = nRow;
            *pCol = nCol;
            if (pCell != NULL)
                *pCell = rect;
            return TRUE;
        }
    }
    return FALSE;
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

void CTableWndBase::DrawHeaderCell(int, CRect*, CDC*) {}

void CTableWndBase::DrawBackground(CDC*, const RECT*) {}

int CTableWndBase::GetTextHeight()
{
    return 0;
}

void CTableWndBase::DrawCell(int, int, CRect*, CDC*) {}

void CTableWndBase::DrawRowCells(int nRow, CRect* pRowRect, CDC* pDC)
{
    for (int nCol = 0; nCol < GetColumnCount(); ++nCol) {
        CRect rect;
        if (!GetCellRect(nRow, nCol, &rect))
            continue;
        if (rect.left >= pRowRect->right)
            break;
        DrawCell(nRow, nCol, &rect, pDC);
    }
}

void CTableWndBase::DrawTable(CDC* pDC)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    auto draw = [&](CDC* pDraw) {
        DrawBackground(pDraw, &rcClient);
        for (int nCol = 0; nCol < GetColumnCount(); ++nCol) {
            CRect rect;
            if (GetHeaderCellRect(nCol, &rect))
                DrawHeaderCell(nCol, &rect, pDraw);
        }
        const int nRows = RowFromY(0);
        for (int nRow = 0; nRow < nRows; ++nRow) {
            CRect rcRow;
            if (GetRowRect(nRow, &rcRow))
                DrawRowCells(nRow, &rcRow, pDraw);
        }
    };
    if (m_bMemDC)
        PaintFromMemDC(pDC, rcClient, draw);
    else
        draw(pDC);
}

void CTableWndBase::PaintFromMemDC(CDC* pTarget, const CRect& rcArea, const std::function<void(CDC*)>& draw)
{
    CDC memDC;
    CBitmap bitmap;
    if (rcArea.IsRectEmpty() || !memDC.CreateCompatibleDC(pTarget)
        || !bitmap.CreateCompatibleBitmap(pTarget, rcArea.Width(), rcArea.Height())) {
        draw(pTarget);
        return;
    }
    CBitmap* pOld = memDC.SelectObject(&bitmap);
    memDC.SetViewportOrg(-rcArea.left, -rcArea.top);
    draw(&memDC);
    memDC.SetViewportOrg(0, 0);
    pTarget->BitBlt(rcArea.left, rcArea.top, rcArea.Width(), rcArea.Height(), &memDC, 0, 0, SRCCOPY);
    memDC.SelectObject(pOld);
}

int CTableWndBase::BorderAt(int x, int y) const
{
    if (!PtInHeader(x, y))
        return -1;
    for (int nCol = 0; nCol < GetColumnCount(); ++nCol) {
        if (IsColumnVisible(nCol) && std::abs(m_columns[static_cast<size_t>(nCol)].rect.right - x) <= kBorderSlack)
            return nCol;
    }
    return -1;
}

int CTableWndBase::HeaderCellAt(int x, int y) const
{
    for (int nCol = 0; nCol < GetColumnCount(); ++nCol) {
        CRect rect;
        if (GetHeaderCellRect(nCol, &rect) && rect.PtInRect(CPoint(x, y)))
            return nCol;
    }
    return -1;
}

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
    RecalcLayout();
}

BOOL CTableWndBase::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CTableWndBase::OnPaint()
{
    CPaintDC dc(this);
    DrawTable(&dc);
}

void CTableWndBase::OnMouseMove(UINT, CPoint point)
{
    if (m_nResizeState == 0 || m_nDragColumn < 0 || GetColumn(m_nDragColumn) == NULL)
        return;
    const int nWidth = point.x - m_columns[static_cast<size_t>(m_nDragColumn)].rect.left;
    SetColumnWidth(m_nDragColumn, nWidth, TRUE);
}

void CTableWndBase::OnLButtonDown(UINT, CPoint point)
{
    const int nBorder = BorderAt(point.x, point.y);
    if (nBorder >= 0) {
        m_nResizeState = 1;
        m_nDragColumn = nBorder;
        SetCapture();
        ::SetCursor(::LoadCursor(NULL, IDC_SIZEWE));
        return;
    }
    const int nHeader = HeaderCellAt(point.x, point.y);
    if (nHeader >= 0) {
        ResetPressedHeader();
        m_nLastClickedHeader = nHeader;
        m_columns[static_cast<size_t>(nHeader)].bPressed = TRUE;
        SetCapture();
        CRect rect;
        GetHeaderCellRect(nHeader, &rect);
        InvalidateRect(&rect, FALSE);
        return;
    }
    int nRow = -1;
    int nCol = -1;
    if (HitTestCell(point.x, point.y, &nRow, &nCol, NULL))
        Notify(TABLE_NOTIFY_CELLCLICK, nRow, nCol, 0);
    else
        Notify(TABLE_NOTIFY_CELLCLICK, -1, -1, 0);
}

void CTableWndBase::OnLButtonUp(UINT, CPoint point)
{
    if (m_nResizeState != 0) {
        m_nResizeState = 0;
        ReleaseCapture();
        if (const CTableColumn* pColumn = GetColumn(m_nDragColumn))
            Notify(TABLE_NOTIFY_COLUMNWIDTH, -1, m_nDragColumn, std::max(pColumn->nWidth, kMinColumnWidth));
        m_nDragColumn = -1;
        return;
    }
    const CTableColumn* pPressed = GetColumn(m_nLastClickedHeader);
    if (pPressed == NULL || !pPressed->bPressed)
        return;
    ReleaseCapture();
    m_columns[static_cast<size_t>(m_nLastClickedHeader)].bPressed = FALSE;
    CRect rect;
    GetHeaderCellRect(m_nLastClickedHeader, &rect);
    InvalidateRect(&rect, FALSE);
    if (rect.PtInRect(point))
        Notify(TABLE_NOTIFY_HEADERCLICK, -1, m_nLastClickedHeader, 0);
}

void CTableWndBase::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    const int nHeader = HeaderCellAt(point.x, point.y);
    if (nHeader >= 0)
        Notify(TABLE_NOTIFY_HEADERDBLCLK, -1, nHeader, 0);
    CWnd::OnLButtonDblClk(nFlags, point);
}

BOOL CTableWndBase::OnSetCursor(CWnd*, UINT, UINT)
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    const BOOL bBorder = m_nResizeState != 0 || BorderAt(point.x, point.y) >= 0;
    ::SetCursor(::LoadCursor(NULL, bBorder ? IDC_SIZEWE : IDC_ARROW));
    return TRUE;
}
