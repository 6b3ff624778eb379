// Loading with the growing history: each load asks for 200 more source bars
// until the blocks fill three screens or the symbol has no more history;
// scrolling near the oldest block asks again.
#include "charts/TLBChartWnd.h"

#include "charts/TATLBObj.h"
#include "charts/settings/KChartModeData.h"
#include "outside/muStock/StockKey.h"

#include <algorithm>

// Puts the load back to its start, so the next LoadSourceBars asks for 0 + 200 bars. The first and
// last visible slots are left as they are; callers set them afterwards.
void CTLBChartWnd::ResetHistory()
{
    m_nTotalSlots = 0;
    m_bHistoryFixed = FALSE;
    m_nRequestBars = 0;
    m_arrRequestHistory.clear();
}

// TRUE only the first time a count is seen. LoadMoreHistory passes this on, and ScrollBarWindow
// takes it as the sign that the view must be moved.
BOOL CTLBChartWnd::RememberRequest(int nCount)
{
    if (std::find(m_arrRequestHistory.begin(), m_arrRequestHistory.end(), nCount) != m_arrRequestHistory.end())
        return FALSE;
    m_arrRequestHistory.push_back(nCount);
    return TRUE;
}

BOOL CTLBChartWnd::LoadChartData(CStockKey* pKey, int nFreq, BOOL bRefresh)
{
    CKChartModeData* pData = GetModeData();
    if (pKey == NULL || pData == NULL)
        return FALSE;
    ResetHistory();
    m_pTLBObj->SetColorSet(GetChartColorSet());
    CRect rcClient;
    GetClientRect(&rcClient);
    // Without a client area there is no width to measure, so a capacity of 200 stands in.
    m_nVisibleBars = rcClient.Width() > 0 && rcClient.Height() > 0 ? CalcVisibleBars(m_rcChart.Width(), GetBarStep())
                                                                   : 200;
    // The reserve follows from the capacity and must reach the block object before its reset and
    // the load.
    m_nReserveBars = CalcReserveBars(nFreq, m_nVisibleBars);
    m_pTLBObj->SetReservedBars(m_nReserveBars);
    if (!ResetChartObject(pKey, m_nVisibleBars, bRefresh) || !LoadSourceBars(pKey, pData, nFreq))
        return FALSE;
    // Only the count the load ended with is kept: one that grew through 200 and 400 to 600
    // remembers 600.
    RememberRequest(m_nRequestBars);
    ShowNewest();
    int nChanged = 0;
    if (!ShowWindowBlocks() || !CalcKChartInfo(TRUE, &nChanged)) {
        ResetHistory();
        return FALSE;
    }
    ReanchorTools(FALSE);
    CalcLastBarRect();
    return FinishLoad();
}

// Works in turns with EnsureBlocks, which calls back here while blocks are lacking. A source count
// of zero or less ends the load before anything is requested.
BOOL CTLBChartWnd::LoadSourceBars(CStockKey* pKey, CKChartModeData* pData, int nFreq)
{
    if (m_pTLBObj->GetSourceBarCount() <= 0 || pData == NULL)
        return FALSE;
    // A fixed history is read again at the same size; only an open one grows.
    if (!m_bHistoryFixed)
        m_nRequestBars += HISTORY_STEP;
    if (!LoadBars(pKey, m_nVisibleBars, 0, 0, 0, TRUE)) {
        ResetHistory();
        return FALSE;
    }
    return EnsureBlocks(pKey, pData, nFreq);
}

// Rebuilds the lines and decides whether to go on. With room for 60 blocks it wants 180; with 500
// source bars the requests run 200, 400, 600, and 600 > 500 ends the growth.
BOOL CTLBChartWnd::EnsureBlocks(CStockKey* pKey, CKChartModeData* pData, int nFreq)
{
    if (pKey == NULL || pData == NULL)
        return FALSE;
    const int nBlocks = m_pTLBObj->BuildLines();
    if (m_bHistoryFixed)
        return TRUE;
    const int nSource = m_pTLBObj->GetSourceBarCount();
    if (nBlocks <= 0 || m_nRequestBars > nSource) {
        if (nSource > 0) {
            // Set before the call: the last load then keeps its count and returns at the fixed
            // test above, where otherwise each round would add 200 again.
            m_bHistoryFixed = TRUE;
            LoadSourceBars(pKey, pData, nFreq);
        }
        return TRUE;
    }
    if (nBlocks < 3 * CalcVisibleBars(m_rcChart.Width(), GetBarStep()))
        return LoadSourceBars(pKey, pData, nFreq);
    // A chart without width leaves the history open, so a later load can still grow it.
    m_bHistoryFixed = m_rcChart.Width() > 0;
    return TRUE;
}

BOOL CTLBChartWnd::LoadMoreHistory(CStockKey* pKey, CKChartModeData* pData, int nFreq)
{
    m_bHistoryFixed = FALSE;
    // The old line count has to be taken before the load rebuilds the lines.
    m_pTLBObj->SetPreviousBarCount(m_pTLBObj->GetLineCount());
    LoadSourceBars(pKey, pData, nFreq);
    return RememberRequest(m_nRequestBars);
}

BOOL CTLBChartWnd::ScrollBarWindow(int nDelta)
{
    CKChartModeData* pData = GetModeData();
    CStockKey* pKey = GetStockKey();
    int nFirst = 0;
    int nLast = 0;
    int nPage = 0;
    if (!CalcScrollTarget(&nDelta, &nFirst, &nLast, &nPage))
        return FALSE;
    const int nBlocks = m_pTLBObj->GetLineCount();
    BOOL bMore = FALSE;
    // Loads only on a move towards older blocks that lands on slots 0 to 18, while the request is
    // still below the source count.
    if (m_nRequestBars < m_pTLBObj->GetSourceBarCount() && nDelta < 0 && nFirst >= 0 && nFirst <= HISTORY_EDGE
        && nFirst < nBlocks)
        bMore = LoadMoreHistory(pKey, pData, GetEffectiveFrequency(pKey, pData));
    m_nTotalSlots = SlotsFor(m_pTLBObj->GetLineCount());
    if (bMore) {
        // The blocks added before the view push it right: the view stays on the blocks it showed.
        nFirst = HISTORY_EDGE;
        // With room for 60 blocks the view becomes 18 to 77, cut at the last slot.
        nLast = std::min(HISTORY_EDGE + m_nVisibleBars - 1, m_nTotalSlots - 1);
    }
    m_nFirstBar = std::max(0, nFirst);
    m_nLastBar = std::max(0, nLast);
    int nChanged = 0;
    if (!ShowWindowBlocks() || !CalcKChartInfo(TRUE, &nChanged))
        return FALSE;
    if (bMore)
        ReanchorTools(TRUE);
    if (m_nLastBar >= m_pTLBObj->GetLineCount() - 1)
        CalcLastBarRect();
    CalcTimeAxis(m_rcChart, FALSE);
    SyncScrollBar(m_nTotalSlots, nPage, m_nFirstBar);
    return TRUE;
}

void CTLBChartWnd::RefitAfterSize(CStockKey* pKey, CKChartModeData* pData, int cx)
{
    const int nVisible = CalcVisibleBars(m_rcChart.Width(), GetBarStep());
    // A change of height alone keeps the block window and redoes only the value range, axis and
    // title.
    if (cx != GetLastSize().cx || nVisible != m_nVisibleBars) {
        m_nVisibleBars = nVisible;
        m_nReserveBars = CalcReserveBars(GetEffectiveFrequency(pKey, pData), nVisible);
        m_pTLBObj->SetReservedBars(m_nReserveBars);
        const int nBlocks = m_pTLBObj->GetLineCount();
        m_nTotalSlots = SlotsFor(nBlocks);
        // The right edge holds: last slot 99 with room for 40 gives 60 to 99. Near the start, last
        // slot 20 gives 0 to 39.
        m_nFirstBar = nVisible < 1 ? m_nLastBar : std::max(0, m_nLastBar - nVisible + 1);
        m_nLastBar = m_nFirstBar + nVisible - 1;
        AdjustBarWindow(m_nVisibleBars, nBlocks, m_nReserveBars, &m_nFirstBar, &m_nLastBar);
        if (!ShowWindowBlocks())
            return;
    }
    int nChanged = 0;
    if (!CalcKChartInfo(TRUE, &nChanged))
        return;
    CalcTimeAxis(m_rcChart, TRUE);
    CalcTATitleRect();
}

void CTLBChartWnd::OnChangeFontSize()
{
    CStockKey* pKey = GetStockKey();
    CKChartModeData* pData = GetModeData();
    if (pKey == NULL || pData == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    // The layout comes first because LoadChartData takes its capacity from the chart's width.
    CalcLayout(rcClient);
    CalcAreaRects(m_rcChart, m_rcArea.data(), &m_rcNews, TRUE);
    LoadChartData(pKey, GetEffectiveFrequency(pKey, pData), FALSE);
    SyncScrollBar(m_nTotalSlots, m_nVisibleBars, m_nFirstBar);
    Invalidate(FALSE);
}

void CTLBChartWnd::ApplyModeData(CKChartModeData* pOld, CKChartModeData* pNew, BOOL bChanged)
{
    int nOld = 0;
    int nNew = 0;
    // Done before the base class applies the settings, so it already finds the new count at every
    // frequency.
    if (pOld != NULL && pNew != NULL && pOld->GetTLBLineCount(&nOld) && pNew->GetTLBLineCount(&nNew) && nOld != nNew)
        pNew->SetTLBLineCountAll(nNew);
    CTAChartWnd::ApplyModeData(pOld, pNew, bChanged);
}
