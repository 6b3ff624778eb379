#include "panes/tick/TickPaneWnd.h"

#include "app/util/ModalGuard.h"
#include "outside/muStock/StockKey.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "panes/tick/CheckSymbolList.h"
#include "panes/tick/TickModeData.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

void CTickPaneWnd::LoadBenchmark(CTickModeData* pData, CStockKey*, BOOL)
{
    // The per-symbol benchmark stores come with the chart's settings; until
    // then the lists start empty.
    if (pData == NULL)
        return;
    for (int nKind = 0; nKind < 2; ++nKind)
        pData->GetBenchmarkList(nKind)->RemoveAll();
}

void CTickPaneWnd::ValidateIndicator(CTickModeData* pData, CStockKey* pKey)
{
    if (pData != NULL && pKey == NULL)
        pData->SetInd(0);
}

void CTickPaneWnd::StepSymbol(UINT nCmd, BOOL bBroadcast)
{
    CTickModeData* pData = GetModeData(1);
    if (pData == NULL || m_pSymbolList == NULL || m_pSymbolList->GetCount() == 0)
        return;
    CString strSymbol;
    pData->GetSymbolID(&strSymbol);
    int nIndex = -1;
    m_pSymbolList->FindSymbol(strSymbol, &nIndex);
    const int nCount = m_pSymbolList->GetCount();
    // 6205 steps forward, any other command back, wrapping at the ends.
    const int nNext = nCmd == 6205 ? (nIndex + 1) % nCount : (nIndex <= 0 ? nCount - 1 : nIndex - 1);
    CString strNext;
    m_pSymbolList->GetSymbolStr(nNext, strNext, FALSE);
    if (ChangeSymbol(strNext, TRUE, TRUE) && bBroadcast)
        SendSymbolToPage(&strNext, FALSE, TRUE);
}

void CTickPaneWnd::OnAddToSymbolList()
{
    CModalGuard guard;
    if (m_strMenuSymbol.IsEmpty() || g_pStockMgr == NULL || !CModalGuard::CanShowModal(this))
        return;
    if (CMUSymbolListMgr* pLists = g_pStockMgr->GetSymbolListMgr())
        pLists->DoSymbolAddUI(pLists, g_pStockMgr->GetSymbolTableMgr(), GetSafeHwnd(), m_strMenuSymbol, "");
}
