#include "panes/quote/QuotePaneWnd.h"

#include "panes/quote/QuoteModeData.h"
#include "panes/signal/QuotePaneSignalDataMgr.h"

LRESULT CQuotePaneWnd::OnRefresh(WPARAM, LPARAM)
{
    CQuoteModeData* pData = GetQuoteModeData();
    if (!IsReady() || pData == NULL || m_pStockList == NULL)
        return 0;
    m_cells.Clear();
    m_cells.GetTextCache()->Reset();
    m_mapBkCues.clear();
    m_mapSignalCues.clear();
    m_mapLastValues.clear();
    if (ShowsMessageField() && m_spSignalData != NULL)
        m_spSignalData->Reload();
    InvalidateRows(FALSE);
    UpdateWindow();
    CStockTable scratch;
    m_keyPool.UpdateStocksData(1, BuildSymbolText(pData->m_nScreenStart, GetRowsPerScreen(), &scratch));
    if (!m_strUnderlyingSymbols.IsEmpty())
        m_underlyingPool.UpdateStocksData(1, m_strUnderlyingSymbols);
    if (!m_strRelatedSymbols.IsEmpty())
        m_relatedPool.UpdateStocksData(1, m_strRelatedSymbols);
    m_bDayStartSeen = 1;
    return 0;
}
