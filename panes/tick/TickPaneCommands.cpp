#include "panes/tick/TickPaneWnd.h"

#include "app/MucMgr.h"
#include "app/util/ModalGuard.h"
#include "outside/muStock/StockKey.h"
#include "pages/controls/SymbolListSelectDlg.h"
#include "panes/tick/TickChartWnd.h"
#include "pages/controls/CheckSymbolList.h"
#include "panes/tick/TickModeData.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

namespace {
// The name of the symbol's stored benchmark selection.
const UINT kBenchmarkSelName = 39124;
}

void CTickPaneWnd::LoadBenchmark(CTickModeData* pData, CStockKey* pKey, BOOL bReload)
{
    if (pData == NULL)
        return;
    int nSel = 0;
    if (!LoadBenchmarkSel(pKey, &nSel))
        nSel = 0;
    BOOL bAll = TRUE;
    for (int nKind = CHECKSYMBOLLIST_BENCHMARK; nKind <= CHECKSYMBOLLIST_RELATED; ++nKind) {
        if (!LoadBenchmarkList(pData->GetBenchmarkList(nKind), pKey, bReload))
            bAll = FALSE;
    }
    // Before the quote connection the hub has no lists yet: the data to
    // come asks again.
    m_bBenchmarkPending = pKey != NULL && !bAll;
    if (pData->GetBenchmarkList(CHECKSYMBOLLIST_RELATED)->GetCount() == 0)
        nSel = 0;
    pData->SetBenchmarkSel(nSel);
}

BOOL CTickPaneWnd::SaveBenchmarkSel(CStockKey* pKey, int nSel)
{
    if (pKey == NULL)
        return FALSE;
    const CString strName = LoadResString(kBenchmarkSelName);
    pKey->fnStockDataRemoveInt(strName);
    if (!pKey->fnStockDataSetInt(strName, nSel))
        return FALSE;
    return pKey->fnUpdateStockFile();
}

BOOL CTickPaneWnd::LoadBenchmarkSel(CStockKey* pKey, int* pSel)
{
    return pKey != NULL && pSel != NULL && pKey->fnStockDataGetInt(LoadResString(kBenchmarkSelName), *pSel);
}

void CTickPaneWnd::RetryBenchmark(CTickModeData* pData)
{
    if (!m_bBenchmarkPending || pData == NULL || m_pStockKey == NULL)
        return;
    auto count = [pData] {
        return pData->GetBenchmarkList(CHECKSYMBOLLIST_BENCHMARK)->GetCount()
            + pData->GetBenchmarkList(CHECKSYMBOLLIST_RELATED)->GetCount();
    };
    const int nBefore = count();
    LoadBenchmark(pData, m_pStockKey, FALSE);
    if (count() != nBefore)
        RedrawBenchmark();
}

void CTickPaneWnd::RedrawBenchmark()
{
    if (auto* pChart = dynamic_cast<CTickChartWnd*>(GetChild(GetLayoutChild(0))))
        pChart->OnChangeBenchmark();
    Invalidate();
}

BOOL CTickPaneWnd::LoadBenchmarkList(CCheckSymbolList* pList, CStockKey* pKey, BOOL bReload)
{
    if (pKey == NULL) {
        pList->RemoveAll();
        return FALSE;
    }
    // The hub's list of the day, with the marks the user set before: the
    // stored ones on a reload, else the shown ones. An empty list stores
    // nothing, so the marks stay for the day the hub has one.
    CCheckSymbolList defaults(pList->GetKind());
    defaults.BuildFromStockMgr(pKey);
    if (defaults.GetCount() == 0) {
        pList->RemoveAll();
        return FALSE;
    }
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
    return TRUE;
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
    SaveBenchmarkSel(m_pStockKey, pData->GetBenchmarkSel());
    for (int nKind = CHECKSYMBOLLIST_BENCHMARK; nKind <= CHECKSYMBOLLIST_RELATED; ++nKind) {
        *pData->GetBenchmarkList(nKind) = *dlg.GetResultList(nKind);
        pData->GetBenchmarkList(nKind)->SaveToStockKey(m_pStockKey);
    }
    SetPageModified(2);
    RedrawBenchmark();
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
    // 6205 steps forward, any other command back.
    const CString strNext = GetNeighbourSymbol(m_pSymbolList, strSymbol, nCmd == 6205);
    if (ChangeSymbol(strNext, TRUE, TRUE) && bBroadcast)
        SendSymbolToPage(&strNext, FALSE, TRUE);
}
