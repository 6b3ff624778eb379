#include "panes/tick/TickPaneWnd.h"

#include "app/util/ModalGuard.h"
#include "outside/muStock/StockKey.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "pages/controls/SymbolListSelectDlg.h"
#include "panes/tick/TickChartWnd.h"
#include "pages/controls/CheckSymbolList.h"
#include "panes/tick/TickModeData.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

void CTickPaneWnd::LoadBenchmark(CTickModeData* pData, CStockKey* pKey, BOOL bReload)
{
    if (pData == NULL)
        return;
    for (int nKind = CHECKSYMBOLLIST_BENCHMARK; nKind <= CHECKSYMBOLLIST_RELATED; ++nKind)
        LoadBenchmarkList(pData->GetBenchmarkList(nKind), pKey, bReload);
    if (pData->GetBenchmarkList(CHECKSYMBOLLIST_RELATED)->GetCount() == 0)
        pData->SetBenchmarkSel(0);
}

void CTickPaneWnd::LoadBenchmarkList(CCheckSymbolList* pList, CStockKey* pKey, BOOL bReload)
{
    if (pKey == NULL) {
        pList->RemoveAll();
        return;
    }
    // The hub's list of the day, with the marks the user set before: the
    // stored ones on a reload, else the shown ones.
    CCheckSymbolList defaults(pList->GetKind());
    defaults.BuildFromStockMgr(pKey);
    if (bReload || pList->GetCount() == 0) {
        if (pKey->fnStockDataGetSizeOfStringArray(CCheckSymbolList::StoreName(pList->GetKind())) > 0) {
            CCheckSymbolList stored(pList->GetKind());
            stored.LoadFromStockKey(pKey);
            stored.CopyChecksTo(&defaults);
        }
    } else {
        pList->CopyChecksTo(&defaults);
    }
    defaults.SaveToStockKey(pKey);
    *pList = defaults;
}

void CTickPaneWnd::OnBenchmarkSettings()
{
    CModalGuard guard;
    CTickModeData* pData = GetModeData(1);
    if (pData == NULL || m_pStockKey == NULL || !CModalGuard::CanShowModal(this))
        return;
    CSymbolListSelectDlg dlg(pData->GetShowBenchmark() ? 1 : 0, pData->GetBenchmarkSel(),
        *pData->GetBenchmarkList(CHECKSYMBOLLIST_BENCHMARK), *pData->GetBenchmarkList(CHECKSYMBOLLIST_RELATED), this);
    if (dlg.DoModal() != IDOK)
        return;
    pData->SetShowBenchmark(dlg.GetEnabled() != 0);
    pData->SetBenchmarkSel(dlg.GetListIndex());
    for (int nKind = CHECKSYMBOLLIST_BENCHMARK; nKind <= CHECKSYMBOLLIST_RELATED; ++nKind) {
        *pData->GetBenchmarkList(nKind) = *dlg.GetResultList(nKind);
        pData->GetBenchmarkList(nKind)->SaveToStockKey(m_pStockKey);
    }
    if (auto* pChart = dynamic_cast<CTickChartWnd*>(GetChild(GetLayoutChild(0))))
        pChart->OnChangeBenchmark();
    SetPageModified(2);
    Invalidate();
}

void CTickPaneWnd::OnUpdateBenchmarkSettings(CCmdUI* pCmdUI)
{
    CTickModeData* pData = GetModeData(1);
    const BOOL bEntries = pData != NULL
        && (pData->GetBenchmarkList(CHECKSYMBOLLIST_BENCHMARK)->GetCount() > 0
            || pData->GetBenchmarkList(CHECKSYMBOLLIST_RELATED)->GetCount() > 0);
    pCmdUI->Enable(m_pStockKey != NULL && bEntries);
    pCmdUI->SetCheck(bEntries && pData->GetShowBenchmark() ? 1 : 0);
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
