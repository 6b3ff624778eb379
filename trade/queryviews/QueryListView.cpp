/*
 * Carries a query list from request to answer to sorted display. A derived list builds a request,
 * SendForAccounts puts the chosen accounts in it, and SendPending registers it and asks for its
 * answer. A good answer is kept as raw text under the view's runtime class name, and
 * RestoreResultCache rebuilds it from there and dispatches it as if it had just arrived. Sorting
 * leaves the rows where they are: RebuildSortIndex orders a separate index, and ShownRowOf
 * translates grid rows through it.
 */
#include "trade/queryviews/QueryListView.h"

#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/viewbase/CustomReportHeader.h"
#include "trade/ViewStateStore.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <vector>

IMPLEMENT_DYNAMIC(CQueryListView, CViewQuery)

BEGIN_MESSAGE_MAP(CQueryListView, CViewQuery)
    ON_CBN_SELCHANGE(VIEWTITLE_COMBO_ID, OnAccountSelected)
END_MESSAGE_MAP()

CQueryListView::CQueryListView(UINT nIDTemplate) : CViewQuery(nIDTemplate) { }

int CQueryListView::QueryStock()
{
    // The qualified call bypasses virtual dispatch, so an override of Query in a class below is
    // not entered from here.
    CViewTitleBase::Query();
    return 1;
}

int CQueryListView::QueryFutOpt()
{
    return QueryStock();
}

void CQueryListView::EnableControls(BOOL bEnable)
{
    if (CWnd* pQuery = GetDlgItem(VIEWTITLE_QUERY_ID))
        pQuery->EnableWindow(bEnable);
}

void CQueryListView::OnHeaderClicked(CXTPReportColumn*) {}

void CQueryListView::SortRows() {}

int CQueryListView::GetSortDirection() const
{
    // A missing grid or a header of another class counts as direction 0, which RebuildSortIndex
    // takes as unsorted.
    auto* pHeader = m_pReport != nullptr ? dynamic_cast<CCustomReportHeader*>(m_pReport->GetReportHeader()) : nullptr;
    return pHeader != nullptr ? pHeader->GetSortDirection() : 0;
}

BOOL CQueryListView::SendForAccounts(ITSObject* pObject, const CTSPtr<ITSRequest>& request)
{
    std::vector<ZKP_ACCOUNT_INFO> accounts;
    if (!request || !CollectRequestAccounts(pObject, accounts))
        return FALSE;
    // The first account is set and the later ones are added: three accounts make one
    // SetAccountInfo and two AddAccount calls. A negative result gives up before the request is
    // registered as pending, so nothing has to be undone.
    for (size_t i = 0; i < accounts.size(); ++i)
        if ((i == 0 ? request->SetAccountInfo(&accounts[i]) : request->AddAccount(&accounts[i])) < 0)
            return FALSE;
    return SendPending(request);
}

BOOL CQueryListView::SendPending(const CTSPtr<ITSRequest>& request)
{
    // Registered first, so the request is already listed when its answer can first arrive; a
    // failed notify setup takes it off again.
    AddPendingRequest(request);
    if (!SetRequestNotify(request)) {
        RemovePendingRequest(request);
        return FALSE;
    }
    return TRUE;
}

BOOL CQueryListView::ReportAccount(const void* pNotice, CTSPtr<ITSObject>& object, ZKP_ACCOUNT_INFO& account) const
{
    const auto* pRecord = static_cast<const BYTE*>(pNotice);
    object = DealMgr()->GetTSObject();
    const CString strAccount = ZKPGetText(pRecord, ZK_NOTIFY_ACCOUNT_OFFSET, ZK_NOTIFY_ACCOUNT_SIZE);
    CComboBox* pAccounts = GetAccountCombo();
    for (int i = 0; object && pAccounts != nullptr && i < pAccounts->GetCount(); ++i) {
        const auto* pEntry = static_cast<const TSAccountRecord*>(pAccounts->GetItemDataPtr(i));
        // The first entry with the report's account id decides: if its account info cannot be
        // built, the result is FALSE and no later entry is tried. Entries without a record are
        // passed over.
        if (pEntry != nullptr && pEntry->m_strID == strAccount)
            return DealMgr()->BuildRequestAccInfo(object.Get(), &account, pEntry->m_strID, pEntry->m_strKey, '\0');
    }
    return FALSE;
}

// Each entry pairs a row's two sort keys with its shown row number, so only these pairs move in
// the sort. A direction of 0 empties the index, which puts the rows back in their own order.
void CQueryListView::RebuildSortIndex(CSortIndex& index, size_t nShown, const std::function<BOOL(size_t, COrder&)>& read,
    const std::function<CQuickReportSortValue(const COrder&, int)>& key)
{
    index.clear();
    index.reserve(nShown);
    // One scratch order takes every row in turn: the keys are read once a
    // sort, not once a comparison.
    COrder scratch;
    // A read that fails ends the index early: with nShown 5 and row 3 unreadable it holds rows 0
    // to 2, and ShownRowOf maps rows 3 and 4 to themselves.
    for (size_t i = 0; i < nShown && read(i, scratch); ++i)
        index.emplace_back(CQuickReportSortKey(key(scratch, m_nSortColumn), key(scratch, m_nSecondSortColumn)),
            static_cast<int>(i));
    const int nDirection = GetSortDirection();
    if (nDirection == 0)
        index.clear();
    else
        SortQuickReportEntries(index, nDirection);
    if (m_pReport != nullptr && m_pReport->GetSafeHwnd() != NULL)
        m_pReport->RedrawControl();
}

BOOL CQueryListView::ShownRowOf(const CSortIndex& index, int nRow, size_t& nShown)
{
    if (nRow < 0)
        return FALSE;
    const auto nAt = static_cast<size_t>(nRow);
    // With index rows {2, 0, 1}, grid row 0 shows row 2, while grid row 3 lies past the index and
    // stays 3. Only negative rows are refused, so the caller still has to check the result against
    // its row count.
    nShown = nAt < index.size() ? static_cast<size_t>(index[nAt].second) : nAt;
    return TRUE;
}

void CQueryListView::ChooseSortColumns(CXTPReportColumn* pColumn, int nItems, int nKindItem)
{
    if (pColumn == nullptr || !pColumn->IsSortable())
        return;
    const int nItem = pColumn->GetItemIndex();
    // With nItems 10, item 4 becomes the sort column and item 10 gives -1. A column that is not
    // sortable has returned above, leaving the earlier choice in place.
    m_nSortColumn = nItem >= 0 && nItem < nItems ? nItem : -1;
    m_nSecondSortColumn = nItem == nKindItem ? QUERYLIST_ORDERTYPE_KEY : -1;
}

void CQueryListView::ClearVirtualRows()
{
    if (m_pReport != nullptr && m_pReport->GetSafeHwnd() != NULL) {
        // The grid lets go of its virtual rows before ClearContent runs; ClearContent runs even
        // when there is no grid window.
        m_pReport->SetVirtualMode(nullptr, 0);
        m_pReport->Populate();
    }
    ClearContent();
}

BOOL CQueryListView::IsSecuritiesAccount(const TSAccountRecord* pAccount)
{
    return pAccount != nullptr && (pAccount->m_nType == 0 || pAccount->m_nType == 1 || pAccount->m_nType == 4);
}

BOOL CQueryListView::SaveResultCache(ITSResult* pResult)
{
    CComboBox* pAccounts = GetAccountCombo();
    // Without a selected entry nothing is written, so an answer kept earlier stays.
    if (pResult == nullptr || pAccounts == nullptr || pAccounts->GetCurSel() == CB_ERR)
        return FALSE;
    const TSAccountRecord* pAccount = GetCurAccountData();
    // A selected entry without an account record is kept under the empty id, which
    // RestoreResultCache reads as the all-accounts entry.
    return KeepResultState(pResult, pAccount != nullptr ? pAccount->m_strID : CString());
}

BOOL CQueryListView::KeepResultState(ITSResult* pResult, const CString& strAccount)
{
    // GetRuntimeClass is virtual, so each class with its own DECLARE_DYNAMIC has its own state; a
    // subclass without one shares its parent's.
    CViewState* pState = pResult != nullptr ? FindViewState(GetRuntimeClass()->m_lpszClassName, FALSE) : nullptr;
    if (pState == nullptr)
        return FALSE;
    pResult->GetKind(&pState->m_nTypeCode1, &pState->m_nTypeCode2);
    pState->m_strData = pResult->GetRawText();
    pState->m_strAccount = strAccount;
    return TRUE;
}

BOOL CQueryListView::RebuildResultState(const CViewState*& pState, CTSPtr<ITSResult>& result)
{
    pState = FindViewState(GetRuntimeClass()->m_lpszClassName, TRUE);
    // A state without text counts as none. Setting pState to NULL lets the caller tell "nothing
    // kept" from "kept but not rebuilt".
    if (pState != nullptr && pState->m_strData.IsEmpty())
        pState = nullptr;
    return pState != nullptr && ZKPCreateResult(pState->m_nTypeCode1, pState->m_nTypeCode2, pState->m_strData, &result) != 0
        && result;
}

BOOL CQueryListView::RestoreResultCache()
{
    const CViewState* pState = nullptr;
    CTSPtr<ITSResult> result;
    if (!RebuildResultState(pState, result))
        return pState == nullptr;
    CComboBox* pAccounts = GetAccountCombo();
    // An empty id selects entry 0, but only where the combo has an all-accounts entry; otherwise
    // the account is looked up by id. If neither works, the answer is not shown.
    const BOOL bAccount = pState->m_strAccount.IsEmpty()
        ? pAccounts != nullptr && HasAllAccountsEntry() && pAccounts->GetCount() > 0 && pAccounts->SetCurSel(0) == 0
            && SetAccountIndex(0, FALSE)
        : SelectAccountByID(pState->m_strAccount, FALSE);
    if (!bAccount)
        return FALSE;
    // Cleared before the dispatch, so that TellOtherViews stays silent for an answer the user did
    // not just ask for.
    SetUserQuery(FALSE);
    return DispatchResult(result.Get());
}

void CQueryListView::TellOtherViews(int nKind)
{
    if (IsUserQuery())
        PostAccountDataChanged(nKind);
}

void CQueryListView::OnAccountSelected()
{
    OnAccountChange();
    // Posted, not called, so the new query starts after the combo's own notification has been
    // handled.
    PostMessage(VIEWTITLE_WM_ACCOUNT_CHANGED, 0, 0);
}

BOOL CQueryListView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    if (pHeader != nullptr && pHeader->idFrom == VIEWREPORT_GRID_ID
        && pHeader->code == static_cast<UINT>(XTP_NM_REPORT_SORTORDERCHANGED)) {
        SortRows();
        return TRUE;
    }
    return CViewQuery::OnNotify(wParam, lParam, pResult);
}

BOOL CQueryListView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == VIEWTITLE_QUERY_ID) {
        CViewTitleReport::OnCommand(wParam, lParam);
        // The flag has to be set before Query, since TellOtherViews reads it to decide whether to
        // broadcast.
        SetUserQuery(TRUE);
        Query();
        return TRUE;
    }
    return CViewTitleReport::OnCommand(wParam, lParam);
}

LRESULT CQueryListView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == MUT_WM_HEADERCLICKED) {
        // The column pointer travels in wParam. The choice must be made here before SortRows runs
        // on the grid's later notice, or the rows would be sorted by the previous column.
        OnHeaderClicked(reinterpret_cast<CXTPReportColumn*>(wParam));
        return 1;
    }
    return CViewQuery::WindowProc(message, wParam, lParam);
}

void CQueryListView::PostSilentQuery()
{
    PostMessage(VIEWTITLE_WM_ACCOUNT_CHANGED, 0, 0);
}

void FillComboEntries(CComboBox& combo, const std::pair<UINT, int>* pEntries, size_t nCount)
{
    combo.ResetContent();
    // The data goes to the index AddString returns, not to i, so text and data stay paired even in
    // a combo that sorts its strings.
    for (size_t i = 0; i < nCount; ++i)
        combo.SetItemData(combo.AddString(CStrUtil::LoadResourceString(pEntries[i].first)),
            static_cast<DWORD_PTR>(pEntries[i].second));
}
