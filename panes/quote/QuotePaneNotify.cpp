#include "panes/quote/QuotePaneWnd.h"

#include "outside/ZNProxy/ZNProxyConstants.h"
#include "panes/quote/QuoteModeData.h"
#include "quotedata/StockList.h"

#include <algorithm>

namespace {

// Tick list 1 holds the trades.
constexpr int kTradeList = 1;

} // namespace

LRESULT CQuotePaneWnd::OnZNDataNotify(WPARAM wParam, LPARAM lParam)
{
    const int nKind = static_cast<int>(wParam);
    void* pRecord = reinterpret_cast<void*>(lParam);
    if (!IsReady() || m_pStockList == NULL || GetQuoteModeData() == NULL || nKind == 0)
        return 0;
    if (nKind == ZNS_ExchChange)
        MarkOrRelayout();
    if (nKind == ZNS_BackProcStatus) {
        OnBackProcStatus(pRecord);
        return 0;
    }
    CArray<int> indices;
    const int nAccept = m_pStockList->OnDataNotify(nKind, pRecord, &indices, &m_mapShownSymbols);
    m_keyPool.DoZNSDataNotify(nKind, pRecord);
    switch (nKind) {
    case ZNS_ExchSymbolChage:
        if (nAccept != 0)
            MarkOrRelayout();
        break;
    case ZNS_SymbolDayStart:
    case ZNS_SymbolChange:
    case ZNS_SymbolTick:
    case ZNS_SymbolTickListChange:
    case ZNS_SymbolTickArray:
        if (nKind == ZNS_SymbolDayStart)
            m_bDayStartSeen = 1;
        RefreshRows(indices);
        break;
    case ZNS_GropTypeChange:
    case ZNS_GroupChange:
        if (!IsPaneActive())
            SetDirty(TRUE);
        else if (nAccept != 0)
            RelayoutAll();
        break;
    default:
        break;
    }
    return nAccept;
}

void CQuotePaneWnd::MarkOrRelayout()
{
    if (IsPaneActive())
        RelayoutAll();
    else
        SetDirty(TRUE);
}

void CQuotePaneWnd::OnBackProcStatus(const void* pRecord)
{
    if (pRecord == NULL)
        return;
    const auto* pStatus = static_cast<const ZNBackProcStatus*>(pRecord);
    if (pStatus->m_nJobID != m_nBackProcJob)
        return;
    if (pStatus->m_nTotal > 99) {
        if (pStatus->m_bFinished && s_nBackProcState == QUOTE_BACKPROC_SHOWN) {
            s_nBackProcState = QUOTE_BACKPROC_IDLE;
            s_bBackProcComplete = TRUE;
        } else if (s_nBackProcState == QUOTE_BACKPROC_IDLE && !pStatus->m_bFinished) {
            s_nBackProcState = QUOTE_BACKPROC_SHOWN;
        }
    } else if (pStatus->m_bFinished) {
        s_bBackProcComplete = TRUE;
    }
    if (s_bBackProcComplete) {
        InvalidateRows(FALSE);
        s_bBackProcComplete = FALSE;
    }
}

void CQuotePaneWnd::RefreshRows(const CArray<int>& indices)
{
    if (m_pStockList->GetCount() == 0 || m_rows.empty())
        return;
    for (int i = 0; i < static_cast<int>(indices.GetSize()); ++i) {
        const int nIndex = indices[i];
        if (nIndex < 0 || nIndex >= m_pStockList->GetCount())
            break;
        RefreshRow(nIndex);
    }
}

void CQuotePaneWnd::RefreshRow(int nIndex)
{
    CString strSymbol;
    m_pStockList->GetSymbolStr(nIndex, strSymbol, FALSE);
    int nShown = 0;
    if (!m_mapShownSymbols.Lookup(strSymbol, nShown))
        return;
    CStockKey* pKey = m_keyPool.GetPoolStockKey(strSymbol);
    if (pKey == NULL)
        return;
    pKey->UpdateQuote();
    for (auto& pGrid : m_grids) {
        const int nVisible = pGrid->RowFromY(0);
        BOOL bFound = FALSE;
        for (int j = 0; j < nVisible; ++j) {
            const int nRow = pGrid->GetTopRow() + j;
            if (nRow < 0 || nRow >= m_nRowCount || m_rows[static_cast<size_t>(nRow)].nIndex != nIndex)
                continue;
            bFound = TRUE;
            const std::vector<int>& fields = pGrid->GetFields();
            m_changedColumns.clear();
            for (size_t c = 0; c < fields.size(); ++c) {
                if (UpdateCellText(nIndex, fields[c], pKey))
                    m_changedColumns.push_back(static_cast<int>(c));
            }
            pGrid->RedrawCells(j, m_changedColumns);
        }
        if (bFound && !IsPageSplitterTracking())
            break;
    }
}

BOOL CQuotePaneWnd::UpdateCellText(int nIndex, int nField, CStockKey* pKey)
{
    CString strText;
    pKey->GetFieldString(nField, strText, 1);
    const auto [it, bAdded] = m_cellTexts.try_emplace({nIndex, nField}, strText);
    if (bAdded)
        return TRUE;
    if (it->second == strText)
        return FALSE;
    it->second = strText;
    return TRUE;
}

void CQuotePaneWnd::RelayoutAll()
{
    ReloadRows();
    ApplyGridSettings();
    CRect rect;
    GetClientRect(&rect);
    RecalcLayout(rect.Width(), rect.Height(), TRUE);
    InvalidateRows(FALSE);
}

void CQuotePaneWnd::InvalidateRows(BOOL bUpdate)
{
    for (auto& pGrid : m_grids) {
        pGrid->Invalidate(FALSE);
        if (bUpdate)
            pGrid->UpdateWindow();
    }
}

void CQuotePaneWnd::SubscribeRows(int nTopRow, BOOL bNoStartup)
{
    if (GetQuoteModeData() == NULL || m_pStockList == NULL)
        return;
    const int nPage = GetRowsPerScreen();
    const int nFirst = std::max(nTopRow - nPage, 0);
    const int nCount = std::min(m_nRowCount, 3 * nPage);
    const CString strText = BuildSymbolText(nFirst, nCount, &m_mapShownSymbols);
    if (m_dwQuoteList != 0)
        m_keyPool.UpdateQuoteListWithData(m_dwQuoteList, strText, TRUE, bNoStartup);
    else
        m_dwQuoteList = m_keyPool.AddQuoteListWithData(strText, TRUE, bNoStartup, TRUE);
    m_cellTexts.clear();
}

CString CQuotePaneWnd::BuildSymbolText(int nFirst, int nCount, CStockTable* pTable)
{
    pTable->RemoveAll();
    CString strText;
    for (int nRow = nFirst; nRow < nFirst + nCount && nRow < m_nRowCount; ++nRow) {
        const CQuoteRow& row = m_rows[static_cast<size_t>(nRow)];
        if (!row.IsSymbolRow() || row.strSymbol.IsEmpty())
            continue;
        strText += row.strSymbol + ",";
        pTable->Add(row.strSymbol, row.nIndex);
    }
    return strText;
}

void CQuotePaneWnd::SetPaneActive(BOOL bActive)
{
    CPaneWnd::SetPaneActive(bActive);
    if (!bActive) {
        StopFeed();
    } else if (IsDirty()) {
        SetDirty(FALSE);
        InitialUpdate();
    } else {
        ResumeFeed();
    }
    if (m_pStockList != NULL)
        m_pStockList->Activate(bActive);
}

void CQuotePaneWnd::StopFeed()
{
    if (m_dwQuoteList != 0)
        m_keyPool.UpdateQuoteListWithData(m_dwQuoteList, "", TRUE, FALSE);
    m_mapShownSymbols.RemoveAll();
}

void CQuotePaneWnd::ResumeFeed()
{
    CQuoteModeData* pData = GetQuoteModeData();
    if (pData == NULL)
        return;
    SubscribeRows(pData->m_nScreenStart, !m_bDayStartSeen);
    m_bDayStartSeen = 0;
}
