#include "panes/tick/TickPaneWnd.h"

#include "panes/tick/BenchMarkWnd.h"

#include "base/TextUtil.h"
#include "base/SymbolInput.h"
#include "base/ModalGuard.h"
#include "charts/tools/ToolMgr.h"
#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"
#include "outside/muStock/StockKey.h"
#include "outside/muSymbol/ListID.h"
#include "pages/controls/CheckSymbolList.h"
#include "pages/controls/SymbolListSelectDlg.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/PaneFrame.h"
#include "panes/SteppedSymbol.h"
#include "panes/tick/BenchMarkWnd.h"
#include "panes/tick/TickChartWnd.h"
#include "panes/tick/TickChildWnd.h"
#include "panes/tick/TickIndicatorDlg.h"
#include "panes/tick/TickModeData.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

namespace {
// The names of the symbol's stored benchmark selection and of the symbol
// type's indicator.
const UINT kBenchmarkSelName = 39124;
const UINT kIndicatorName = 39127;
} // namespace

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
    auto* pChart = dynamic_cast<CTickChartWnd*>(GetChild(GetLayoutChild(0)));
    if (pChart != NULL && pChart->GetSafeHwnd() != NULL)
        pChart->ApplyBenchmark();
    Invalidate();
}

BOOL CTickPaneWnd::LoadBenchmarkList(CCheckSymbolList* pList, CStockKey* pKey, BOOL bReload)
{
    if (pKey == NULL) {
        pList->RemoveAll();
        return FALSE;
    }
    // The hub's list of the day, with the marks the user set before: the
    // stored ones on a reload, else the shown ones. An empty list from a hub
    // that has the symbol's quote drops the stored one; before the quote the
    // hub has answered nothing, and the marks stay for the data to come.
    CCheckSymbolList defaults(pList->GetKind());
    defaults.BuildFromStockMgr(pKey);
    if (defaults.GetCount() == 0 && !pKey->IsQuoteValid()) {
        pList->RemoveAll();
        return FALSE;
    }
    const BOOL bEntries = defaults.GetCount() > 0;
    if (bEntries && (bReload || pList->GetCount() == 0)) {
        if (pKey->fnStockDataGetSizeOfStringArray(CCheckSymbolList::StoreName(pList->GetKind())) > 0) {
            CCheckSymbolList stored(pList->GetKind());
            stored.LoadFromStockKey(pKey);
            stored.CopyChecksTo(&defaults);
        }
    } else if (bEntries) {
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
    BOOL bChanged = FALSE;
    if ((dlg.GetEnabled() != 0) != (pData->GetShowBenchmark() != 0)) {
        pData->SetShowBenchmark(dlg.GetEnabled() != 0);
        bChanged = TRUE;
    }
    if (dlg.GetListIndex() != pData->GetBenchmarkSel()) {
        pData->SetBenchmarkSel(dlg.GetListIndex());
        bChanged = TRUE;
    }
    for (int nKind = CHECKSYMBOLLIST_BENCHMARK; nKind <= CHECKSYMBOLLIST_RELATED; ++nKind) {
        CCheckSymbolList* pList = pData->GetBenchmarkList(nKind);
        const CCheckSymbolList* pEdited = dlg.GetResultList(nKind);
        for (int i = 0; pEdited != NULL && i < pList->GetCount() && i < pEdited->GetCount(); ++i) {
            if (!pList->IsChecked(i) != !pEdited->IsChecked(i)) {
                pList->SetChecked(i, pEdited->IsChecked(i));
                bChanged = TRUE;
            }
        }
    }
    // An unchanged dialog leaves the symbol's store as it was.
    if (!bChanged)
        return;
    SaveBenchmarkSel(m_pStockKey, pData->GetBenchmarkSel());
    for (int nKind = CHECKSYMBOLLIST_BENCHMARK; nKind <= CHECKSYMBOLLIST_RELATED; ++nKind)
        pData->GetBenchmarkList(nKind)->SaveToStockKey(m_pStockKey);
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

BOOL CTickPaneWnd::CanShowIndicator()
{
    return m_pStockKey != NULL && CTickChartWnd::CanShowIndicator(m_pStockKey);
}

BOOL CTickPaneWnd::ValidateIndicator(CTickModeData* pData, CStockKey* pKey)
{
    if (pData == NULL || pKey == NULL)
        return FALSE;
    const int nOld = pData->GetInd();
    const int nType = pKey->GetSymbolType();
    const int nSubType = pKey->GetSubType();
    const CTickIndicatorDlg table(pData->GetShowInd(), nType, nSubType, nOld, NULL);
    const CString strName = LoadResString(kIndicatorName);
    int nInd = nOld;
    if (!table.IsIndicatorAllowed(nType, nSubType, nInd) && !pKey->fnSymbolTypeGetInt(strName, nInd))
        nInd = 0;
    // A type the table does not know keeps its -100 here; the chart shows
    // no indicator for it.
    if (!table.IsIndicatorAllowed(nType, nSubType, nInd))
        nInd = table.GetDefaultIndicator(nType, nSubType);
    StoreIndicator(pKey, nInd);
    pData->SetInd(nInd);
    if (nInd != nOld)
        SetPageModified(1);
    return TRUE;
}

void CTickPaneWnd::StoreIndicator(CStockKey* pKey, int nInd)
{
    if (pKey->fnSymbolTypeSetInt(LoadResString(kIndicatorName), nInd))
        pKey->fnUpdateSymbolFile();
}

void CTickPaneWnd::OnIndicatorSettings()
{
    CModalGuard guard;
    CTickModeData* pData = GetModeData(1);
    if (pData == NULL || m_pStockKey == NULL || !CModalGuard::CanShowModal(this))
        return;
    CTickIndicatorDlg dlg(pData->GetShowInd(), m_pStockKey->GetSymbolType(), m_pStockKey->GetSubType(),
        pData->GetInd(), this);
    if (dlg.DoModal() != IDOK)
        return;
    BOOL bChanged = pData->SetShowInd(dlg.GetShowInd());
    if (dlg.GetIndicator() != pData->GetInd()) {
        StoreIndicator(m_pStockKey, dlg.GetIndicator());
        pData->SetInd(dlg.GetIndicator());
        bChanged = TRUE;
    }
    auto* pChart = dynamic_cast<CTickChartWnd*>(GetChild(GetLayoutChild(0)));
    if (bChanged && pChart != NULL && pChart->GetSafeHwnd() != NULL)
        pChart->ApplyIndicator();
    SetPageModified(bChanged ? 2 : 0);
}

void CTickPaneWnd::OnUpdateIndicatorSettings(CCmdUI* pCmdUI)
{
    const BOOL bCan = CanShowIndicator();
    pCmdUI->Enable(bCan);
    CTickModeData* pData = GetModeData(1);
    pCmdUI->SetCheck(bCan && pData != NULL && pData->GetShowInd() != 0 ? 1 : 0);
}

void CTickPaneWnd::OnToggleTitle()
{
    CTickModeData* pData = GetModeData(1);
    if (pData == NULL)
        return;
    pData->SetShowTitle(!pData->GetShowTitle());
    CClientDC dc(this);
    DrawLayout(&dc, pData->GetCurrentLayout());
    SetPageModified(2);
    Invalidate();
}

void CTickPaneWnd::OnUpdateToggleTitle(CCmdUI* pCmdUI)
{
    CTickModeData* pData = GetModeData(1);
    pCmdUI->SetCheck(pData != NULL && pData->GetShowTitle() ? 1 : 0);
}

void CTickPaneWnd::OnSymbolInput()
{
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this))
        return;
    CString strSymbol;
    if (!LookupSymbolInput(GetSafeHwnd(), CString(), strSymbol) || strSymbol.IsEmpty())
        return;
    PublishSymbolToPage(strSymbol);
    SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(static_cast<LPCTSTR>(strSymbol)), 0);
}

void CTickPaneWnd::OnUpdateSymbolInput(CCmdUI* pCmdUI)
{
    CTickModeData* pData = GetModeData(1);
    pCmdUI->Enable(pData == NULL || !pData->IsSymbolLocked());
}

void CTickPaneWnd::OnStepSymbol(UINT nID)
{
    StepSymbol(nID, TRUE);
}

void CTickPaneWnd::OnUpdateStepSymbol(CCmdUI* pCmdUI)
{
    CTickModeData* pData = GetModeData(1);
    if (pData == NULL)
        return;
    pCmdUI->Enable(!pData->IsSymbolLocked() && m_pSymbolList != NULL && m_pSymbolList->GetCount() > 0);
}

void CTickPaneWnd::StepSymbol(UINT nCmd, BOOL bBroadcast)
{
    CTickModeData* pData = GetModeData(1);
    if (pData == NULL || pData->IsSymbolLocked() || m_pSymbolList == NULL)
        return;
    CString strSymbol;
    pData->GetSymbolID(&strSymbol);
    if (strSymbol.IsEmpty() || (nCmd != TICK_PREV_SYMBOL_ID && nCmd != TICK_NEXT_SYMBOL_ID))
        return;
    const CString strNext = GetNeighbourSymbol(m_pSymbolList, strSymbol, nCmd == TICK_NEXT_SYMBOL_ID);
    if (strNext.IsEmpty() || strNext == strSymbol)
        return;
    if (CPageViewWnd* pView = GetPageViewOf(this)) {
        const CListID list = m_pSymbolList->GetListID();
        CString strList;
        strList.Format("%d,%s", list.GetType(), static_cast<LPCTSTR>(list.GetID()));
        if (pView->HandleListStep(strNext, strList))
            return;
    }
    if (!ChangeSymbol(strNext, TRUE, TRUE))
        return;
    PublishSteppedSymbol(this);
    if (bBroadcast)
        SendSymbolToPage(&strNext, FALSE, TRUE);
}

void CTickPaneWnd::OnFontSize(UINT nID)
{
    CTickModeData* pData = GetModeData(1);
    if (!IsReady() || pData == NULL)
        return;
    const BOOL bChanged = nID == TICK_FONT_LARGER_ID ? pData->EnlargeFont()
        : nID == TICK_FONT_DEFAULT_ID                 ? pData->ResetFontSize()
                                                      : pData->ShrinkFont();
    if (!bChanged)
        return;
    {
        CClientDC dc(this);
        DrawLayout(&dc, pData->GetCurrentLayout());
    }
    for (CTickChildWnd* pChild : m_pChild)
        if (pChild != NULL && pChild->GetSafeHwnd() != NULL && pChild->IsWindowVisible())
            pChild->OnChangeFontSize();
    if (IKWSymbolAlertMgr* pAlerts = GetIKWSymbolAlertMgr())
        pAlerts->SetMarkFont(pData->GetFont(0), 0, GetSafeHwnd());
    CacheTitleRect();
    SetPageModified(2);
    Invalidate();
    InvalidateFreeSlot();
    InvalidateTabStrip();
}

void CTickPaneWnd::OnYScale(UINT nID)
{
    SetYScale(static_cast<int>(nID) - (TICK_YSCALE_FIRST - 1));
}

void CTickPaneWnd::OnUpdateYScale(CCmdUI* pCmdUI)
{
    CTickModeData* pData = GetModeData(1);
    const int nScale = static_cast<int>(pCmdUI->m_nID) - (TICK_YSCALE_FIRST - 1);
    pCmdUI->SetCheck(pData != NULL && pData->GetYScale() == nScale ? 1 : 0);
    pCmdUI->Enable(TRUE);
}

BOOL CTickPaneWnd::SetYScale(int nScale)
{
    CTickModeData* pData = GetModeData(1);
    if (pData == NULL)
        return FALSE;
    if (pData->GetYScale() == nScale)
        return TRUE;
    pData->SetYScale(nScale);
    {
        CClientDC dc(this);
        DrawLayout(&dc, pData->GetCurrentLayout());
    }
    Invalidate();
    RefreshCharts(FALSE);
    if (CPaneFrame* pFrame = GetPaneFrameOf(this))
        pFrame->NotifyActiveListID();
    Invalidate();
    SetPageModified(1);
    return TRUE;
}

void CTickPaneWnd::RefreshCharts(BOOL bBenchmark)
{
    CToolMgr* pMgr = GetToolMgrOf(this);
    for (CTickChildWnd* pChild : m_pChild) {
        if (pChild == NULL || pChild->GetSafeHwnd() == NULL || !pChild->IsWindowVisible())
            continue;
        if (auto* pBench = dynamic_cast<CBenchMarkWnd*>(pChild)) {
            pBench->OnChangeChartSetting();
            continue;
        }
        auto* pChart = dynamic_cast<CTickChartWnd*>(pChild);
        if (pChart != NULL) {
            // The tool drawn on the chart is placed again on the new scale.
            if (pMgr != NULL && pChart->IsClickable() && pMgr->IsToolWnd(pChart)) {
                pChart->ReleaseTool();
                pChart->AttachTool();
            }
            pChart->OnChangeChartSetting();
            if (bBenchmark)
                pChart->ApplyBenchmark();
        } else if (auto* pBench = dynamic_cast<CBenchMarkWnd*>(pChild)) {
            pBench->OnChangeChartSetting();
        }
    }
}
