#include "trade/editions/FutOptHistoryView.h"

#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "trade/viewbase/MutReportCtrl.h"

IMPLEMENT_DYNAMIC(CFutOptHistoryView, CStockHistoryListView)

CFutOptHistoryView::CFutOptHistoryView(
    UINT nIDTemplate, UINT nTitle, const COLUMNDESC* pColumns, int nColumns, int nFitColumn)
    : CStockHistoryListView(nIDTemplate, nTitle, pColumns, nColumns, nFitColumn)
{
    m_bTradeTypes = FALSE;
    m_nDataKind = QUERYLIST_FUTOPT_DATA;
}

BOOL CFutOptHistoryView::AcceptAccount(const TSAccountRecord* pAccount)
{
    return pAccount != nullptr && (pAccount->m_nType == 0 || pAccount->m_nType == 2);
}

BOOL CFutOptHistoryView::HandleResult(ITSResult* pResult)
{
    DropAnswer();
    if (pResult == nullptr || !ReadAnswer(pResult))
        return FALSE;
    SetTitleWithTime(pResult->GetTime());
    return RebuildRows();
}

BOOL CFutOptHistoryView::RebuildRows()
{
    if (!HoldsAnswer())
        return FALSE;
    ClearVirtualRows();
    ShowNoDataMessage(AddRows(IsRequestedAccountShown()));
    m_pReport->Populate();
    m_pReport->ExpandAll();
    RefitView();
    return TRUE;
}

void CFutOptHistoryView::CompleteRowOrder(COrder& order) const
{
    order.SetTSID(DealMgr()->GetActServiceTSID());
    if (const TSAccountRecord* pAccount = GetCurAccountData()) {
        order.SetAccount(pAccount->m_strID);
        order.m_strAccountName = pAccount->GetDisplayName();
    }
}

void CFutOptHistoryView::DropAnswer()
{
    ReleaseAnswer();
    ClearVirtualRows();
}
