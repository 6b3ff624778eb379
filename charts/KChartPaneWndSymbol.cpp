#include "charts/KChartPaneWnd.h"

#include "charts/TABaseWnd.h"
#include "charts/settings/KChartModeData.h"
#include "charts/tools/ToolMgr.h"
#include "frame/MainFrame.h"
#include "panes/PaneFrame.h"
#include "panes/PaneItem.h"
#include "outside/muStock/StockKey.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

#include <new>

// The least of the pane's symbol side: one symbol subscribed in the pane's
// pool, the watch list's object and its rotation, and edited settings taken
// over.

namespace {

constexpr UINT_PTR kRotateTimer = 1;
constexpr UINT kNextSymbolCommand = 6205;
constexpr int kGroupPairListType = 3;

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
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return;
    ReattachChartTool();
    // The live bars of the old symbol must never show under the new one.
    m_pBars.reset(new (std::nothrow) MUHistData[KCHART_BAR_COUNT]());
    if (m_pBars == nullptr)
        return;
    LoadRecentHistory(pKey, pData->GetFreq(), -1);
    AddOwnQuoteData(pKey);
    if (m_pChartWnd != NULL)
        m_pChartWnd->CheckBarData(pKey);
}

// The current tool starts over on the chart it works in.
void CKChartPaneWnd::ReattachChartTool()
{
    CToolMgr* pTools = GetToolMgrOf(this);
    if (pTools == NULL || m_pChartWnd == NULL || !pTools->IsToolWnd(m_pChartWnd))
        return;
    m_pChartWnd->ReleaseTool();
    m_pChartWnd->AttachTool();
}

// The pane frame may have stored the symbol in the settings already: the
// subscribed symbol tells what the chart shows.
BOOL CKChartPaneWnd::SetPaneSymbol(const CString& strSymbol, BOOL bForce)
{
    CKChartModeData* pData = GetKChartModeData();
    if (strSymbol.IsEmpty() || pData == NULL || (pData->IsSymbolLocked() && !bForce))
        return FALSE;
    if (GetStockKey() != NULL && !bForce && strSymbol.CompareNoCase(m_strPoolSymbol) == 0)
        return FALSE;
    const BOOL bStored = pData->CheckSymbol(strSymbol, TRUE, TRUE);
    if (bStored)
        pData->SyncCompareSymbol();
    CPaneItem* pItem = GetPaneItem();
    if (pItem == NULL)
        return FALSE;
    pItem->SetToolSymbol(strSymbol);
    if (!bStored)
        return FALSE;
    ResubscribeStock();
    SetPageModified(1);
    if (m_pChartWnd != NULL)
        m_pChartWnd->ReloadChart();
    LoadRecentHistory(GetStockKey(), pData->GetFreq(), -1);
    AddOwnQuoteData(GetStockKey());
    return TRUE;
}

// A list the quote hub cannot make leaves the pane stepping through the old one.
void CKChartPaneWnd::RebuildSymbolList()
{
    CKChartModeData* pData = GetKChartModeData();
    if (pData == NULL || g_pStockMgr == NULL)
        return;
    CListID id = *pData->GetListID(0);
    CStockList* pList = NULL;
    if (!g_pStockMgr->CreateStockList(&id, &pList, 1) || pList == NULL)
        return;
    if (m_pSymbolList != NULL)
        m_pSymbolList->Release();
    m_pSymbolList = pList;
    if (IsPaneActive())
        m_pSymbolList->Activate(TRUE);
}

CString CKChartPaneWnd::GetFirstListSymbol()
{
    CString strSymbol;
    if (m_pSymbolList != NULL && m_pSymbolList->GetCount() > 0)
        m_pSymbolList->GetSymbolStr(0, strSymbol, FALSE);
    return strSymbol;
}

// A symbol the quote hub does not know is not taken over: the edited copy
// keeps the shown one.
BOOL CKChartPaneWnd::ApplyKChartSettings(CKChartModeData* pOwn, CKChartModeData* pNew)
{
    if (pOwn == NULL || pNew == NULL || m_pChartWnd == NULL)
        return FALSE;
    SetPageModified(2);
    CKChartModeData old(*pOwn);
    if (pNew->GetSymbol() != old.GetSymbol() && !CKChartModeData(old).CheckSymbol(pNew->GetSymbol(), FALSE, TRUE))
        pNew->CheckSymbol(old.GetSymbol(), TRUE, FALSE);
    if (pOwn->GetSymbolRotate() != pNew->GetSymbolRotate() || pOwn->GetSymbolCycleTime() != pNew->GetSymbolCycleTime()) {
        pOwn->SetSymbolRotate(pNew->GetSymbolRotate());
        pOwn->SetSymbolCycleTime(pNew->GetSymbolCycleTime());
        m_bRotate = pNew->GetSymbolRotate() != 0;
        RestartRotateTimer();
    }
    const BOOL bInspector = old.GetFixedShowInspectWnd() != pNew->GetFixedShowInspectWnd();
    const BOOL bList = !(*old.GetListID(1) == *pNew->GetListID(1));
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
    } else {
        const BOOL bSymbol = old.GetSymbol() != pNew->GetSymbol();
        m_pChartWnd->ApplyModeData(&old, pNew, TRUE);
        if (bSymbol) {
            ResubscribeStock();
            m_pChartWnd->ReloadChart();
        }
        m_nChartType = nType;
        SendMessage(WM_KCHART_RELAYOUT);
    }
    if (bInspector)
        ReattachChartTool();
    if (bList) {
        pOwn->BindWatchListID();
        RebuildSymbolList();
        BroadcastModeListID();
    }
    if (CPaneFrame* pFrame = GetPaneFrameOf(this))
        pFrame->NotifyActiveListID();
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

void CKChartPaneWnd::HideAlertInspector()
{
    if (CMainFrame* pMain = GetMainFrameOf(this))
        pMain->HideAlertInspector();
}

LRESULT CKChartPaneWnd::OnSymbolMessage(WPARAM wParam, LPARAM)
{
    const auto* pszSymbol = reinterpret_cast<LPCTSTR>(wParam);
    CKChartModeData* pData = GetKChartModeData();
    // A locked symbol stays, on the chart and on the pane's tab.
    if (pszSymbol == NULL || *pszSymbol == '\0' || (pData != NULL && pData->IsSymbolLocked()))
        return 0;
    SetPaneSymbol(pszSymbol, FALSE);
    HideAlertInspector();
    return CPaneWnd::OnPaneSymbol(wParam, 0);
}

LRESULT CKChartPaneWnd::OnForcedSymbolMessage(WPARAM wParam, LPARAM)
{
    const auto* pszSymbol = reinterpret_cast<LPCTSTR>(wParam);
    CKChartModeData* pData = GetKChartModeData();
    if (pszSymbol == NULL || *pszSymbol == '\0' || pData == NULL)
        return 0;
    SetPaneSymbol(pszSymbol, TRUE);
    pData->BindWatchListID();
    CPaneWnd::OnPaneSymbol(wParam, 0);
    return 0;
}

// The pane keeps its symbol; a group's pair of lists is not a watch list.
LRESULT CKChartPaneWnd::OnListMessage(WPARAM wParam, LPARAM)
{
    const auto* pID = reinterpret_cast<const CListID*>(wParam);
    CKChartModeData* pData = GetKChartModeData();
    if (pData == NULL || pID == NULL || pID->GetType() == kGroupPairListType)
        return 0;
    pData->SetListID(*pID);
    pData->BindWatchListID();
    RebuildSymbolList();
    SetPageModified(1);
    if (m_pSymbolList == NULL || m_pSymbolList->GetCount() == 0)
        return 0;
    HideAlertInspector();
    return 1;
}
