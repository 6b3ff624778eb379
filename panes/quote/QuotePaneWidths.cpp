#include "panes/quote/QuotePaneWnd.h"

#include "app/muApp.h"
#include "frame/MainFrame.h"
#include "outside/muStock/StockKey.h"
#include "panes/quote/QuoteModeData.h"
#include "panes/signal/QuotePaneSignalDataMgr.h"
#include "quotedata/QuoteCellDraw.h"
#include "quotedata/StockList.h"

#include <algorithm>

namespace {

// The cell's margins on both sides and a pixel of air.
constexpr int kTextPadding = 6;
// Title groups a column is fitted over.
constexpr int kFittedGroups = 3;

} // namespace

BOOL CQuotePaneWnd::CanRunTimers()
{
    if (GetQuoteModeData() == NULL || m_bColumnDrag != 0 || m_title.GetColumnCount() == 0 || IsTimerPaused())
        return FALSE;
    // Outside a main window there is no other page to be in.
    CMainFrame* pMain = GetMainFrameOf(this);
    return pMain == NULL || pMain->IsInActiveChildFrame(this);
}

void CQuotePaneWnd::OnWidthTimer()
{
    CQuoteModeData* pData = GetQuoteModeData();
    if (pData->m_bAutoColumnWidth == 0 || m_bWidthCheck == 0)
        return;
    ++m_nWidthTicks;
    if (m_nWidthTicks % 3 != 0)
        return;
    CFieldTextCache* pCache = m_cells.GetTextCache();
    const BOOL bFull = pCache->GetFullRefresh();
    pCache->SetFullRefresh(FALSE);
    const BOOL bChanged = bFull ? MeasureAllColumns(FALSE) : UpdateChangedColumnWidths();
    if (bChanged) {
        CRect rect;
        GetClientRect(&rect);
        RecalcGridLayout(rect.Width(), rect.Height());
    }
    m_bWidthCheck = 0;
}

void CQuotePaneWnd::CheckColumnWidths()
{
    CQuoteModeData* pData = GetQuoteModeData();
    const std::vector<UINT>& widths = pData->m_arrColumnWidth;
    if (widths.empty() || widths.front() == 0) {
        pData->m_bAutoColumnWidth = 1;
        SetTimer(QUOTE_TIMER_WIDTHS, QUOTE_WIDTH_CHECK_MS, NULL);
    }
    const size_t nLast = static_cast<size_t>(std::max(m_title.GetColumnCount() - 1, 0));
    const BOOL bLastMissing = nLast >= widths.size() || widths[nLast] == 0;
    if (widths.empty() || widths.front() == 0 || bLastMissing
        || (pData->m_nSortColumn > -1 && !HasTitleField(pData->m_nSortColumn, TRUE)))
        MeasureAllColumns(TRUE);
}

std::pair<int, int> CQuotePaneWnd::MeasuredRows()
{
    CQuoteModeData* pData = GetQuoteModeData();
    const int nPage = GetRowsPerScreen();
    const int nFirst = std::max(pData->m_nScreenStart - nPage, 0);
    return {nFirst, std::min(nFirst + 3 * std::max(nPage, 1), m_nRowCount)};
}

int CQuotePaneWnd::MeasureFieldText(int nField, const CString& strText)
{
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(GetGridFont(!IsTextField(nField)));
    const int nWidth = dc.GetTextExtent(strText).cx + kTextPadding;
    dc.SelectObject(pOld);
    return nWidth;
}

int CQuotePaneWnd::MeasureColumnText(int nCol, int nField)
{
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(GetGridFont(FALSE));
    int nWidth = dc.GetTextExtent(m_title.GetName(nCol, 0)).cx;
    dc.SelectObject(GetGridFont(!IsTextField(nField)));
    const auto [nFirst, nEnd] = MeasuredRows();
    for (int nRow = nFirst; nRow < nEnd; ++nRow) {
        const CQuoteRow& row = m_rows[static_cast<size_t>(nRow)];
        if (!row.IsSymbolRow())
            continue;
        CString strText = "--";
        if (const CString* pText = m_cells.GetFieldText(row.nIndex, nCol))
            strText = *pText;
        else if (CStockKey* pKey = m_keyPool.GetPoolStockKey(row.strSymbol))
            pKey->GetFieldString(nField, strText, 1);
        nWidth = std::max(nWidth, static_cast<int>(dc.GetTextExtent(strText).cx));
    }
    // The first column also shows the row marker.
    if (nCol == 0)
        nWidth += dc.GetTextExtent(GetMarkerText()).cx;
    dc.SelectObject(pOld);
    return nWidth + kTextPadding;
}

int CQuotePaneWnd::MeasureMessageColumn()
{
    const CTableColumn* pHeader = !m_grids.empty() ? m_grids.front()->GetColumn(m_title.GetColumnCount()) : NULL;
    int nWidth = pHeader != NULL ? MeasureFieldText(QUOTE_SIGNAL_FIELD, pHeader->strTitle) : 0;
    if (m_spSignalData == NULL)
        return nWidth;
    CQuoteModeData* pData = GetQuoteModeData();
    const int nEnd = std::min(pData->m_nScreenStart + GetRowsPerScreen(), m_nRowCount);
    for (int nRow = pData->m_nScreenStart; nRow < nEnd; ++nRow) {
        const CQuoteRow& row = m_rows[static_cast<size_t>(nRow)];
        CString strText;
        if (row.IsSymbolRow() && m_spSignalData->GetSignalText(row.strSymbol, strText))
            nWidth = std::max(nWidth, MeasureFieldText(QUOTE_SIGNAL_FIELD, strText));
    }
    return nWidth;
}

BOOL CQuotePaneWnd::MeasureAllColumns(BOOL bFull)
{
    CQuoteModeData* pData = GetQuoteModeData();
    const int nTitleColumns = m_title.GetColumnCount();
    if (pData == NULL || nTitleColumns == 0)
        return FALSE;
    pData->m_nGridAlign = 1;
    for (auto& pGrid : m_grids)
        pGrid->SetColumnMode(1);
    const int nColumns = nTitleColumns + (pData->m_nShowMessageField != 0 ? 1 : 0);
    std::vector<UINT>& widths = pData->m_arrColumnWidth;
    if (widths.size() < static_cast<size_t>(nColumns))
        widths.resize(static_cast<size_t>(nColumns), 0);
    BOOL bChanged = FALSE;
    for (int nCol = 0; nCol < nColumns; ++nCol) {
        int nWidth = 0;
        if (nCol == nTitleColumns) {
            nWidth = MeasureMessageColumn();
        } else {
            for (int nGroup = 0; nGroup < std::max(m_title.GetLineCount(), 1); ++nGroup)
                nWidth = std::max(nWidth, MeasureColumnText(nCol, m_title.GetField(nCol, nGroup)));
        }
        UINT& nStored = widths[static_cast<size_t>(nCol)];
        const UINT nNew = bFull ? static_cast<UINT>(nWidth) : std::max(nStored, static_cast<UINT>(nWidth));
        if (nNew != nStored) {
            nStored = nNew;
            bChanged = TRUE;
        }
    }
    if (bChanged)
        SetGridColumnWidths(TRUE);
    return bChanged;
}

BOOL CQuotePaneWnd::UpdateChangedColumnWidths()
{
    CQuoteModeData* pData = GetQuoteModeData();
    const int nTitleColumns = m_title.GetColumnCount();
    if (pData == NULL || nTitleColumns == 0 || m_pStockList == NULL || m_bTextGrew == 0)
        return FALSE;
    std::vector<UINT> widths = pData->m_arrColumnWidth;
    const BOOL bMessages = pData->m_nShowMessageField != 0;
    if (widths.size() < static_cast<size_t>(nTitleColumns))
        widths.resize(static_cast<size_t>(nTitleColumns), 0);
    CFieldTextCache* pCache = m_cells.GetTextCache();
    CString strText;
    for (int nGroup = 0; nGroup < std::max(m_title.GetLineCount(), 1); ++nGroup) {
        for (int nCol = 0; nCol < nTitleColumns; ++nCol) {
            const int nField = m_title.GetField(nCol, nGroup);
            if (!pCache->LookupText(nField, strText))
                continue;
            UINT& nWidth = widths[static_cast<size_t>(nCol)];
            if (nGroup == 0) {
                const int nNeeded = MeasureFieldText(nField, strText);
                if (nNeeded > static_cast<int>(nWidth)) {
                    nWidth = static_cast<UINT>(nNeeded);
                    m_mapFieldWidths[nField] = nNeeded;
                }
            } else if (auto it = m_mapFieldWidths.find(nField);
                       it != m_mapFieldWidths.end() && it->second > static_cast<int>(nWidth)) {
                nWidth = static_cast<UINT>(it->second);
            }
        }
    }
    if (bMessages) {
        if (widths.size() <= static_cast<size_t>(nTitleColumns))
            widths.resize(static_cast<size_t>(nTitleColumns) + 1, 0);
        widths[static_cast<size_t>(nTitleColumns)] = static_cast<UINT>(MeasureMessageColumn());
    }
    pData->m_arrColumnWidth = widths;
    SetGridColumnWidths(TRUE);
    m_bTextGrew = 0;
    pCache->SetTextGrown(FALSE);
    return TRUE;
}

void CQuotePaneWnd::AutoFitColumn(int nCol)
{
    CQuoteModeData* pData = GetQuoteModeData();
    const int nTitleColumns = m_title.GetColumnCount();
    if (pData == NULL || nCol < 0 || nCol > nTitleColumns
        || (nCol == nTitleColumns && pData->m_nShowMessageField == 0))
        return;
    int nWidth = 0;
    if (nCol == nTitleColumns) {
        nWidth = MeasureMessageColumn();
    } else {
        int nPrevField = -1;
        for (int nGroup = 0; nGroup < kFittedGroups; ++nGroup) {
            const int nField = m_title.GetField(nCol, nGroup);
            if (nField == nPrevField)
                continue;
            nWidth = std::max(nWidth, MeasureColumnText(nCol, nField));
            nPrevField = nField;
        }
    }
    std::vector<UINT>& widths = pData->m_arrColumnWidth;
    if (widths.size() <= static_cast<size_t>(nCol))
        widths.resize(static_cast<size_t>(nCol) + 1, 0);
    widths[static_cast<size_t>(nCol)] = static_cast<UINT>(nWidth);
    for (auto& pGrid : m_grids) {
        pGrid->SetColumnWidth(nCol, nWidth, FALSE);
        pGrid->Invalidate(FALSE);
    }
}

void CQuotePaneWnd::SetGridColumnWidths(BOOL bRedraw)
{
    const std::vector<UINT>& widths = GetQuoteModeData()->m_arrColumnWidth;
    for (auto& pGrid : m_grids) {
        const int nCount = std::min(pGrid->GetColumnCount(), static_cast<int>(widths.size()));
        for (int nCol = 0; nCol < nCount; ++nCol)
            pGrid->SetColumnWidth(nCol, static_cast<int>(widths[static_cast<size_t>(nCol)]), FALSE);
        if (bRedraw)
            pGrid->Invalidate(FALSE);
    }
}
