#include "charts/KChartPaneWnd.h"

#include "charts/TABaseWnd.h"
#include "charts/settings/KChartModeData.h"
#include "charts/tools/ToolMgr.h"
#include "outside/muStock/StockKey.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

// The least of the pane's symbol side: one symbol subscribed in the pane's
// pool, the watch list's object and its rotation, and edited settings taken
// over.

namespace {

constexpr UINT_PTR kRotateTimer = 1;
constexpr UINT kNextSymbolCommand = 6205;

} // namespace

void CKChartPaneWnd::ResubscribeStock()
{
    CKChartModeData* pData = GetKChartModeData();
    if (pData == NULL)
        return;
    const CString strSymbol = pData->GetSymbol();
    if (!m_strPoolSymbol.IsEmpty() && m_strPoolSymbol != strSymbol)
        m_keyPool.DelPoolStockKey(m_strPoolSymbol);
    m_strPoolSymbol.Empty();
    if (strSymbol.IsEmpty() || !m_keyPool.AddPoolStockKey(strSymbol, TRUE, TRUE, TRUE))
        return;
    m_strPoolSymbol = strSymbol;
    if (m_pBars == nullptr)
        m_pBars = std::make_unique<MUHistData[]>(KCHART_BAR_COUNT);
}

// The pane frame may have stored the symbol in the settings already: the
// subscribed symbol tells what the chart shows.
void CKChartPaneWnd::SetPaneSymbol(const CString& strSymbol)
{
    CKChartModeData* pData = GetKChartModeData();
    if (pData == NULL || strSymbol.IsEmpty() || strSymbol.CompareNoCase(m_strPoolSymbol) == 0
        || !pData->CheckSymbol(strSymbol, TRUE, FALSE))
        return;
    ResubscribeStock();
    LoadRecentHistory(GetStockKey(), pData->GetFreq(), -1);
    AddOwnQuoteData(GetStockKey());
    if (m_pChartWnd != NULL)
        m_pChartWnd->ReloadChart();
}

void CKChartPaneWnd::RebuildSymbolList()
{
    CKChartModeData* pData = GetKChartModeData();
    if (m_pSymbolList != NULL)
        m_pSymbolList->Release();
    m_pSymbolList = NULL;
    if (pData == NULL || g_pStockMgr == NULL)
        return;
    CListID id = *pData->GetListID(0);
    if (!g_pStockMgr->CreateStockList(&id, &m_pSymbolList, 1))
        m_pSymbolList = NULL;
}

CString CKChartPaneWnd::GetFirstListSymbol()
{
    CString strSymbol;
    if (m_pSymbolList != NULL && m_pSymbolList->GetCount() > 0)
        m_pSymbolList->GetSymbolStr(0, strSymbol, FALSE);
    return strSymbol;
}

BOOL CKChartPaneWnd::ApplyKChartSettings(CKChartModeData* pOwn, CKChartModeData* pNew)
{
    if (pOwn == NULL || pNew == NULL || m_pChartWnd == NULL)
        return FALSE;
    CKChartModeData old(*pOwn);
    if (pOwn->GetSymbolRotate() != pNew->GetSymbolRotate() || pOwn->GetSymbolCycleTime() != pNew->GetSymbolCycleTime()) {
        pOwn->SetSymbolRotate(pNew->GetSymbolRotate());
        pOwn->SetSymbolCycleTime(pNew->GetSymbolCycleTime());
        m_bRotate = pNew->GetSymbolRotate() != 0;
        RestartRotateTimer();
    }
    const int nType = pNew->GetChartTypeOf(pNew->GetFreq());
    const int nOldType = old.GetChartTypeOf(old.GetFreq());
    if (!IsKLineFamily(nType) || !IsKLineFamily(nOldType)) {
        // The point-and-figure chart splits its window its own way.
        if ((nType == 3) != (nOldType == 3))
            ResetChartHeights(pNew);
        CWnd* pOldChart = m_pChartWnd;
        // The type is compared with the settings still in use.
        if (!CreateChartWnd(nType))
            return FALSE;
        *pOwn = *pNew;
        ResubscribeStock();
        m_pChartWnd->InitChart();
        SendMessage(WM_KCHART_RELAYOUT);
        CToolMgr* pTools = GetToolMgrOf(this);
        if (pTools != NULL && m_pChartWnd != pOldChart)
            pTools->SetToolWnd(m_pChartWnd, TRUE);
        return TRUE;
    }
    const BOOL bSymbol = old.GetSymbol() != pNew->GetSymbol();
    m_pChartWnd->ApplyModeData(&old, pNew, TRUE);
    if (bSymbol) {
        ResubscribeStock();
        m_pChartWnd->ReloadChart();
    }
    m_nChartType = nType;
    SendMessage(WM_KCHART_RELAYOUT);
    return TRUE;
}

void CKChartPaneWnd::ResetChartHeights(CKChartModeData* pData)
{
    if (pData == NULL)
        pData = GetKChartModeData();
    if (pData == NULL)
        return;
    const int nFreq = pData->GetFreq();
    pData->SetMainChartY(nFreq, 0);
    for (int nSlot = 0; nSlot < CKChartModeData::SUB_CHART_COUNT; ++nSlot)
        pData->SetSubChartY(nFreq, nSlot, 0);
}

void CKChartPaneWnd::RestartRotateTimer()
{
    CKChartModeData* pData = GetKChartModeData();
    if (pData == NULL)
        return;
    // A cycle under a second would step faster than anyone reads.
    if (m_bRotate && pData->GetSymbolCycleTime() > 0)
        SetTimer(kRotateTimer, static_cast<UINT>(pData->GetSymbolCycleTime()) * 1000, NULL);
    else
        KillTimer(kRotateTimer);
}

void CKChartPaneWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (IsTimerPaused())
        return;
    if (nIDEvent == kRotateTimer)
        SendMessage(WM_COMMAND, kNextSymbolCommand);
    CPaneWnd::OnTimer(nIDEvent);
}

LRESULT CKChartPaneWnd::OnSymbolMessage(WPARAM wParam, LPARAM)
{
    const auto* pszSymbol = reinterpret_cast<LPCTSTR>(wParam);
    CKChartModeData* pData = GetKChartModeData();
    // A locked symbol stays, on the chart and on the pane's tab.
    if (pszSymbol == NULL || *pszSymbol == '\0' || (pData != NULL && pData->IsSymbolLocked()))
        return 0;
    SetPaneSymbol(pszSymbol);
    return CPaneWnd::OnPaneSymbol(wParam, 0);
}
