// CQueryListView: the steps the virtual-mode query lists share: the query
// button's user query, an account choice querying again, the query button
// the only control a request disables, and a header click choosing the sort
// column before the grid's sort notice has the rows sorted again, and a
// request sent for the chosen accounts, and a report's account found among
// them.
#pragma once

#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "panes/reports/QuickReportProviders.h"
#include "trade/queryviews/ReportFetches.h"
#include "trade/views/ViewQuery.h"

#include <functional>
#include <utility>
#include <vector>

// The order lists' button that cancels the checked orders.
#define QUERYVIEW_ACTION_ID 754
// The broadcast kinds of the views' user queries.
#define QUERYLIST_STOCK_DATA 1
#define QUERYLIST_FUTOPT_DATA 2
// The secondary sort key of an order-kind column: the order type.
#define QUERYLIST_ORDERTYPE_KEY 999

class CQueryListView : public CViewQuery {
    DECLARE_DYNAMIC(CQueryListView)
public:
    int QueryStock() override;
    int QueryFutOpt() override;
    void EnableControls(BOOL bEnable) override;
    // The last good answer kept under the view's class in its host, with
    // the account it was for ("" for all accounts), so that the list made
    // anew shows it again at once.
    BOOL SaveResultCache(ITSResult* pResult) override;
    // The kept answer shown again for its account; TRUE when there is none.
    BOOL RestoreResultCache() override;
    virtual void OnHeaderClicked(CXTPReportColumn* pColumn);
    virtual void SortRows();
    // The header's sort direction: 1 up, -1 down, 0 none.
    int GetSortDirection() const;
    // The request for the selected account, or every listed one under the
    // all-accounts entry, sent with its answer posted back to the view.
    BOOL SendForAccounts(ITSObject* pObject, const CTSPtr<ITSRequest>& request);
    // The request sent as it stands, its answer posted back to the view.
    BOOL SendPending(const CTSPtr<ITSRequest>& request);
    // After the user's own query, the other views are told to query
    // again (nKind 1 securities, 2 futures and options).
    void TellOtherViews(int nKind);
    // The account of a trade server's report, when the view lists it.
    BOOL ReportAccount(const void* pNotice, CTSPtr<ITSObject>& object, ZKP_ACCOUNT_INFO& account) const;

protected:
    explicit CQueryListView(UINT nIDTemplate);

    // {key, shown row} in the order the rows show; empty: unsorted.
    typedef std::vector<std::pair<CQuickReportSortKey, int>> CSortIndex;
    // The index over nShown shown rows rebuilt by the sort columns, in the
    // header's direction: read(i, order) reads shown row i (FALSE ends the
    // index there), key(order, column) gives a row's key. The grid redraws.
    void RebuildSortIndex(CSortIndex& index, size_t nShown, const std::function<BOOL(size_t, COrder&)>& read,
        const std::function<CQuickReportSortValue(const COrder&, int)>& key);
    // The shown row that grid row nRow shows; FALSE for a negative row.
    static BOOL ShownRowOf(const CSortIndex& index, int nRow, size_t& nShown);
    // A sortable header's item below nItems becomes the sort column (-1 at
    // or past them); nKindItem also sorts by order type after it.
    void ChooseSortColumns(CXTPReportColumn* pColumn, int nItems, int nKindItem);
    // The virtual grid without its template row and rows.
    void ClearVirtualRows();
    // The answer kept under the view's class for strAccount ("" for all or
    // none).
    BOOL KeepResultState(ITSResult* pResult, const CString& strAccount);
    // The kept answer rebuilt; FALSE, with pState NULL, when none is kept.
    BOOL RebuildResultState(const CViewState*& pState, CTSPtr<ITSResult>& result);
    // Securities accounts: cash, margin and the sub-brokerage kind.
    static BOOL IsSecuritiesAccount(const TSAccountRecord* pAccount);
    // A query of the view's own that tells no one.
    void PostSilentQuery();
    // The orders a trade server's report names fetched (fetch) and merged
    // (merge); one that cannot be fetched is passed over, one that merge
    // turns away asks for a silent query; the title takes the last fetch's
    // time. FALSE when the report is of no account the view lists.
    template <class Fetched, class Record>
    BOOL MergeReportedOrders(const void* pNotice,
        int (*fetch)(ITSObject*, const ZKP_ACCOUNT_INFO*, const ZKP_QUERYOID_INFO*, Fetched**),
        const std::function<BOOL(const Record*)>& merge)
    {
        CTSPtr<ITSObject> object;
        ZKP_ACCOUNT_INFO account {};
        if (pNotice == nullptr || !ReportAccount(pNotice, object, account))
            return FALSE;
        CString strTime;
        BOOL bRequery = FALSE;
        for (const ZKP_QUERYOID_INFO& info : ReportOrderFetches(static_cast<const BYTE*>(pNotice), ZKP_FETCH_ORDER)) {
            CTSPtr<Fetched> fetched;
            if (fetch(object.Get(), &account, &info, &fetched) == 0 || !fetched)
                continue;
            strTime = fetched->GetTime();
            if (!merge(fetched->GetOrderRecord()))
                bRequery = TRUE;
        }
        if (bRequery)
            PostSilentQuery();
        if (!strTime.IsEmpty())
            SetTitleWithTime(strTime);
        return TRUE;
    }
    // The order of a fill report fetched and merged the same way; FALSE
    // when it is not fetched or merge turns it away.
    template <class Fetched, class Record>
    BOOL MergeReportedFill(const void* pNotice,
        int (*fetch)(ITSObject*, const ZKP_ACCOUNT_INFO*, const ZKP_QUERYOID_INFO*, Fetched**),
        const std::function<BOOL(const Record*)>& merge)
    {
        CTSPtr<ITSObject> object;
        ZKP_ACCOUNT_INFO account {};
        if (pNotice == nullptr || !ReportAccount(pNotice, object, account))
            return FALSE;
        const ZKP_QUERYOID_INFO info = ReportFillOrderFetch(static_cast<const BYTE*>(pNotice), ZKP_FETCH_ORDER);
        CTSPtr<Fetched> fetched;
        if (fetch(object.Get(), &account, &info, &fetched) == 0 || !fetched)
            return FALSE;
        SetTitleWithTime(fetched->GetTime());
        if (merge(fetched->GetOrderRecord()))
            return TRUE;
        PostSilentQuery();
        return FALSE;
    }


    int m_nSortColumn = 0;
    int m_nSecondSortColumn = 0;

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnAccountSelected();
    DECLARE_MESSAGE_MAP()
};

// The combo's entries (text id, item data) again, in order.
void FillComboEntries(CComboBox& combo, const std::pair<UINT, int>* pEntries, size_t nCount);
