#include "panes/quote/QuotePaneWnd.h"

#include "base/ScrollParams.h"
#include "panes/quote/QuoteModeData.h"
#include "quotedata/StockList.h"

#include <algorithm>

namespace {

// The gap the tile separators are drawn in.
constexpr int kTileGap = 2;

} // namespace

int CQuotePaneWnd::GetGridCount()
{
    CQuoteModeData* pData = GetModeData();
    return pData != NULL ? pData->m_nRow * pData->m_nColumn : 0;
}

CQuoteGridWnd* CQuotePaneWnd::GetGrid(int nIndex) const
{
    return nIndex >= 0 && nIndex < static_cast<int>(m_grids.size()) ? m_grids[static_cast<size_t>(nIndex)].get()
                                                                      : NULL;
}

int CQuotePaneWnd::GetTableHeight()
{
    CRect rect;
    GetClientRect(&rect);
    return rect.Height() - GetTopBarHeight();
}

int CQuotePaneWnd::GetRowsPerTile()
{
    return RowsFitting(GetTableHeight());
}

int CQuotePaneWnd::RowsFitting(int nHeight)
{
    CQuoteModeData* pData = GetModeData();
    CQuoteGridWnd* pGrid = GetGrid(0);
    if (pData == NULL || pGrid == NULL)
        return 0;
    return pGrid->RowFromY(nHeight / pData->m_nRow - kTileGap);
}

int CQuotePaneWnd::GetRowsPerScreen()
{
    return GetRowsPerTile() * static_cast<int>(m_grids.size());
}

int CQuotePaneWnd::GetLastRowIndex() const
{
    const int nRows = m_bShowSubTitle ? m_nRowCount : m_nRowCount - m_nSubTitleRows;
    return std::max(nRows - 1, 0);
}

BOOL CQuotePaneWnd::NeedsScrolling()
{
    const int nRows = m_bShowSubTitle ? m_nRowCount : m_nRowCount - m_nSubTitleRows;
    return GetRowsPerScreen() < nRows;
}

int CQuotePaneWnd::ClampScreenStart(int nStart)
{
    const int nLast = GetLastRowIndex();
    const int nPage = GetRowsPerScreen();
    if (nStart > nLast - nPage + 1)
        nStart = nLast - nPage + 1;
    return std::max(nStart, 0);
}

int CQuotePaneWnd::GetFocusGridForRow(int nHeight)
{
    CQuoteModeData* pData = GetModeData();
    const int nPerTile = RowsFitting(nHeight);
    if (pData == NULL || nPerTile <= 0)
        return -1;
    const int nOffset = m_nCurRow - pData->m_nScreenStart;
    if (nOffset < 0 || nOffset >= nPerTile * static_cast<int>(m_grids.size()))
        return -1;
    return nOffset / nPerTile;
}

int CQuotePaneWnd::GetPageOfRow(int nRow)
{
    if (GetModeData() == NULL || m_pStockList == NULL)
        return 0;
    const int nPage = GetRowsPerScreen();
    if (nPage <= 0)
        return -1;
    for (int i = 0; i < (nPage + m_nRowCount) / nPage; ++i) {
        if (nPage * (i + 1) - 1 >= nRow)
            return i;
    }
    return 0;
}

int CQuotePaneWnd::ScrollTarget(UINT nCode, int nStart, int nPage, int nLast, BOOL bCycle, int nPos)
{
    switch (nCode) {
    case SB_LINEUP:
        return std::max(nStart - 1, 0);
    case SB_LINEDOWN:
        return nLast >= nPage + nStart ? nStart + 1 : nStart;
    case SB_PAGEUP:
        return std::max(nStart - nPage, 0);
    case SB_PAGEDOWN:
        if (bCycle && nPage + nStart == nLast + 1)
            return 0;
        return nStart + 2 * nPage - 1 < nLast ? nStart + nPage : nLast - nPage + 1;
    case SB_THUMBPOSITION:
        return nPos;
    default:
        return nStart;
    }
}

void CQuotePaneWnd::RecalcLayout(int cx, int cy, BOOL bRefresh)
{
    CQuoteModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    PlaceTopBar(CRect(0, 0, cx, cy), GetTopBarHeight());
    LayoutTiles(cx, cy, bRefresh, TRUE);
}

void CQuotePaneWnd::RecalcGridLayout(int cx, int cy)
{
    if (GetModeData() != NULL)
        LayoutTiles(cx, cy, FALSE, FALSE);
}

void CQuotePaneWnd::LayoutTiles(int cx, int cy, BOOL bRefresh, BOOL bCheckWidths)
{
    CQuoteModeData* pData = GetModeData();
    CRect rcTable(0, GetTopBarHeight(), cx, cy);
    const int nPerTile = GetRowsPerTile();
    const BOOL bScroll = NeedsScrolling();
    if (nPerTile > 0 && !bScroll)
        pData->m_nScreenStart = 0;
    pData->m_nScreenStart = ClampScreenStart(pData->m_nScreenStart);
    m_nFocusGrid = GetFocusGridForRow(GetTableHeight());
    if (m_pStockList != NULL && bScroll)
        SetScrollState(0, GetLastRowIndex(), pData->m_nScreenStart, GetRowsPerScreen());
    if (bRefresh)
        SubscribeRows(pData->m_nScreenStart, FALSE);
    if (bCheckWidths)
        CheckColumnWidths();
    const BOOL bColButtons = NeedsColumnButtons(cx);
    PlaceColumnButtons(bColButtons, rcTable);
    int cxTable = rcTable.right;
    PlaceSideControls(pData, bScroll, bColButtons, rcTable, &cxTable);
    rcTable.right = cxTable;
    PlaceGrids(rcTable);
    for (int i = 0; i < static_cast<int>(m_grids.size()); ++i)
        UpdateGrid(i, TRUE);
    // The widths and the tiles' width decide which column buttons scroll.
    UpdateColumnButtons();
}

void CQuotePaneWnd::PlaceGrids(const CRect& rcTable)
{
    CQuoteModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    const int cxTile = rcTable.Width() / pData->m_nColumn;
    const int cyTile = rcTable.Height() / pData->m_nRow;
    for (int r = 0; r < pData->m_nRow; ++r) {
        for (int c = 0; c < pData->m_nColumn; ++c) {
            const int nGrid = pData->m_nPaneOption != 0 ? c + r * pData->m_nColumn : r + c * pData->m_nRow;
            CQuoteGridWnd* pGrid = GetGrid(nGrid);
            if (pGrid == NULL)
                continue;
            const int x = rcTable.left + c * cxTile;
            const int y = rcTable.top + r * cyTile;
            pGrid->MoveWindow(x, y, std::max(cxTile - kTileGap, 0), std::max(cyTile - kTileGap, 0));
        }
    }
}

void CQuotePaneWnd::UpdateGrid(int nGrid, BOOL bRedraw)
{
    CQuoteModeData* pData = GetModeData();
    CQuoteGridWnd* pGrid = GetGrid(nGrid);
    const int nPerTile = GetRowsPerTile();
    if (pData == NULL || pGrid == NULL || nPerTile <= 0)
        return;
    const int nTopRow = pData->m_nScreenStart + nGrid * nPerTile;
    if (pGrid->GetTopRow() != nTopRow)
        pGrid->SetTopRow(nTopRow);
    pGrid->ShowSelection(nGrid == m_nFocusGrid ? 1 : 0);
    if (nGrid == m_nFocusGrid)
        pGrid->SelectRow(std::max(m_nCurRow - nGrid * nPerTile - pData->m_nScreenStart, 0));
    if (bRedraw)
        pGrid->Invalidate(FALSE);
}

void CQuotePaneWnd::EnsureCursorPage()
{
    CQuoteModeData* pData = GetModeData();
    const int nPage = GetPageOfRow(m_nCurRow);
    if (pData == NULL || nPage < 0)
        return;
    const int nOld = pData->m_nScreenStart;
    const int nStart = m_nCurRow == nOld ? m_nCurRow : GetRowsPerTile() * nPage * GetGridCount();
    pData->m_nScreenStart = ClampScreenStart(nStart);
    m_nFocusGrid = GetFocusGridForRow(GetTableHeight());
    if (pData->m_nScreenStart != nOld)
        SubscribeRows(pData->m_nScreenStart, FALSE);
    for (int i = 0; i < static_cast<int>(m_grids.size()); ++i)
        UpdateGrid(i, TRUE);
    SetScrollState(0, GetLastRowIndex(), pData->m_nScreenStart, GetRowsPerScreen());
}

void CQuotePaneWnd::SetScrollState(int nMin, int nMax, int nPos, int nPage)
{
    SCROLLINFO info = ScrollParamsInfo(nMin, nMax, nPos, nPage);
    if (m_scrollBar.m_hWnd != NULL)
        m_scrollBar.SetScrollInfo(&info, TRUE);
}

void CQuotePaneWnd::CreateGrids()
{
    DestroyGrids();
    const int nCount = GetGridCount();
    for (int i = 0; i < nCount; ++i) {
        auto pGrid = std::make_unique<CQuoteGridWnd>();
        if (!pGrid->Create(this, CRect(), static_cast<UINT>(QUOTE_GRID_ID_BASE + i), this))
            break;
        m_grids.push_back(std::move(pGrid));
    }
    // New tiles belong to a page on screen; the page view's show and hide follow.
    OnShowView(TRUE);
}

void CQuotePaneWnd::DestroyGrids()
{
    for (auto& pGrid : m_grids) {
        if (pGrid->m_hWnd != NULL)
            pGrid->DestroyWindow();
    }
    m_grids.clear();
}

void CQuotePaneWnd::ApplyTitleColumns()
{
    CQuoteModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    const size_t nCount = static_cast<size_t>(m_pTitle->GetColumnCount() + (pData->m_nShowMessageField != 0 ? 1 : 0));
    std::vector<UINT>& widths = pData->m_arrColumnWidth;
    if (m_pTitle->GetColumnCount() > 0 && widths.size() != nCount)
        widths.assign(nCount, 0);
    for (auto& pGrid : m_grids) {
        pGrid->SetColumns(&widths, pData->m_nShowMessageField != 0);
        pGrid->SetTitleRow(m_nTitleGroup);
        pGrid->SetFixedColumns(m_nFixedCols);
        pGrid->SetLayoutMode(pData->m_nGridAlign);
        pGrid->ScrollToColumn(pData->m_nFirstCol);
    }
    UpdateGridRows(pData);
}

int CQuotePaneWnd::UpdateGridRows(CQuoteModeData* pData)
{
    if (pData == NULL)
        return 0;
    for (auto& pGrid : m_grids) {
        pGrid->SetRowMap(m_rows, m_nRowCount);
        pGrid->SetRowCount(m_nRowCount);
        pGrid->ShowGroupRows(m_bShowSubTitle);
        pGrid->SetSortState(m_nSortField >= 0 ? (m_nSortOrder != 0 ? 2 : 1) : 0);
    }
    return m_nRowCount;
}

void CQuotePaneWnd::OnSize(UINT nType, int cx, int cy)
{
    CPaneWnd::OnSize(nType, cx, cy);
    if (GetModeData() == NULL || nType == SIZE_MINIMIZED || cx == 0 || cy == 0)
        return;
    if (IsReady())
        RecalcLayout(cx, cy, TRUE);
}

void CQuotePaneWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    CQuoteModeData* pData = GetModeData();
    m_nPrevRow = m_nCurRow;
    if (pData == NULL || m_pStockList == NULL) {
        m_bKeyScroll = 0;
        return;
    }
    const int nLast = GetLastRowIndex();
    const int nStart = ScrollTarget(nSBCode, pData->m_nScreenStart, GetRowsPerScreen(), nLast, pData->m_nCycleMode,
        static_cast<int>(nPos));
    const BOOL bMoves = nSBCode == SB_LINEUP || nSBCode == SB_LINEDOWN || nSBCode == SB_PAGEUP
        || nSBCode == SB_PAGEDOWN || nSBCode == SB_THUMBPOSITION;
    if (bMoves && nStart <= nLast) {
        pData->m_nScreenStart = nStart;
        m_nFocusGrid = GetFocusGridForRow(GetTableHeight());
        for (int i = 0; i < static_cast<int>(m_grids.size()); ++i)
            UpdateGrid(i, FALSE);
        m_scrollBar.SetScrollPos(nStart, TRUE);
        InvalidateRows(TRUE);
        SubscribeRows(nStart, FALSE);
        InvalidateRows(TRUE);
    }
    m_bKeyScroll = 0;
}

void CQuotePaneWnd::DrawPane(CDC* pDC)
{
    FillBackground(pDC);
    if (m_pStockList == NULL || m_pStockList->GetListID().GetType() != 1)
        m_rcListLabel.SetRectEmpty();
    CRect rcCombo;
    if (m_cboList.GetSafeHwnd() != NULL && m_cboList.IsWindowVisible()) {
        m_cboList.GetWindowRect(&rcCombo);
        ScreenToClient(&rcCombo);
    }
    CRect rcOverlap;
    if (!rcOverlap.IntersectRect(&m_rcListLabel, &rcCombo))
        DrawListLabel(pDC);
    if (!rcOverlap.IntersectRect(&m_rcTitleLabel, &rcCombo))
        DrawTitleLabel(pDC);
    DrawListCaption(pDC);
    DrawTileSeparators(pDC);
}

void CQuotePaneWnd::FillBackground(CDC* pDC)
{
    CRect rect;
    GetClientRect(&rect);
    pDC->FillSolidRect(&rect, GetGridColor(20));
}

void CQuotePaneWnd::DrawTileSeparators(CDC* pDC)
{
    CQuoteModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    CPen pen(PS_SOLID, 1, GetGridColor(0));
    CPen* pOld = pDC->SelectObject(&pen);
    for (auto& pGrid : m_grids) {
        CRect rect;
        pGrid->GetWindowRect(&rect);
        ScreenToClient(&rect);
        if (rect.IsRectEmpty())
            continue;
        // The gap right of and below each tile.
        pDC->MoveTo(rect.right, rect.top);
        pDC->LineTo(rect.right, rect.bottom + 1);
        pDC->MoveTo(rect.left, rect.bottom);
        pDC->LineTo(rect.right + 1, rect.bottom);
    }
    pDC->SelectObject(pOld);
}
