#include "panes/quote/QuotePaneWnd.h"

#include "base/ModalGuard.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/quote/QuoteModeData.h"
#include "quotedata/StockList.h"

BOOL CQuotePaneWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pInfo = reinterpret_cast<const NMTABLECELL*>(lParam);
    CQuoteModeData* pData = GetModeData();
    const int nGrid = static_cast<int>(wParam) - QUOTE_GRID_ID_BASE;
    if (pInfo == NULL || pData == NULL || nGrid < 0 || nGrid >= static_cast<int>(m_grids.size()))
        return CPaneWnd::OnNotify(wParam, lParam, pResult);
    switch (pInfo->hdr.code) {
    case TABLE_NOTIFY_HEADERCLICK: {
        const int nField = HeaderField(pInfo->nCol);
        if (nField <= 0)
            break;
        // A sort while another dialog is modal would change the rows under it.
        CModalGuard guard;
        if (!CModalGuard::CanShowModal(this))
            return TRUE;
        SortByField(nField, TRUE);
        break;
    }
    case TABLE_NOTIFY_COLUMNDRAG:
        m_bColumnDrag = pInfo->nWidth != 0 ? 1 : 0;
        // The row search and the hot headers read the state on every tile.
        for (auto& pTile : m_grids)
            pTile->SetResizing(m_bColumnDrag);
        pData->m_bAutoColumnWidth = 0;
        break;
    case TABLE_NOTIFY_CELLCLICK:
        OnCellClick(nGrid, pInfo->nRow);
        break;
    case TABLE_NOTIFY_COLUMNWIDTH:
        OnColumnResized(pInfo->nCol, pInfo->nWidth);
        break;
    case TABLE_NOTIFY_HEADERDBLCLK:
        AutoFitColumn(pInfo->nCol);
        pData->m_bAutoColumnWidth = 0;
        break;
    default:
        break;
    }
    return CPaneWnd::OnNotify(wParam, lParam, pResult);
}

int CQuotePaneWnd::HeaderField(int nCol)
{
    if (nCol < 0)
        return -1;
    if (nCol < m_pTitle->GetColumnCount())
        return m_pTitle->GetFieldID(m_nTitleGroup, nCol);
    return nCol == m_pTitle->GetColumnCount() ? QUOTE_SIGNAL_FIELD : -1;
}

void CQuotePaneWnd::OnCellClick(int nGrid, int nRow)
{
    if (m_pStockList == NULL || m_pStockList->GetCount() == 0 || nRow < 0)
        return;
    SelectCell(nRow, QUOTE_GRID_ID_BASE + static_cast<UINT>(nGrid));
    SyncSelection(TRUE, TRUE);
    if (CPageViewWnd* pView = GetPageViewOf(this))
        pView->SyncActiveFrame();
}

void CQuotePaneWnd::OnColumnResized(int nCol, int nWidth)
{
    CQuoteModeData* pData = GetModeData();
    if (nCol < 0 || nWidth <= 0)
        return;
    for (auto& pGrid : m_grids)
        pGrid->SetColumnWidth(nCol, nWidth, TRUE);
    if (pData->m_arrColumnWidth.size() <= static_cast<size_t>(nCol))
        pData->m_arrColumnWidth.resize(static_cast<size_t>(nCol) + 1, 0);
    pData->m_arrColumnWidth[static_cast<size_t>(nCol)] = static_cast<UINT>(nWidth);
    pData->m_nGridAlign = 1;
    CRect rect;
    GetClientRect(&rect);
    RecalcLayout(rect.Width(), rect.Height(), FALSE);
    // A width set by hand is kept, so the pane stops sizing its columns.
    pData->m_bAutoColumnWidth = 0;
    m_bAutoFitColumns = 0;
    SetPageModified(2);
}
