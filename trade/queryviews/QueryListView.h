// CQueryListView: the steps the virtual-mode query lists share: the query
// button's user query, an account choice querying again, the query button
// the only control a request disables, and a header click choosing the sort
// column before the grid's sort notice has the rows sorted again, and a
// request sent for the chosen accounts.
#pragma once

#include "trade/views/ViewQuery.h"

#include <utility>

class CQueryListView : public CViewQuery {
    DECLARE_DYNAMIC(CQueryListView)
public:
    int QueryStock() override;
    int QueryFutOpt() override;
    void EnableControls(BOOL bEnable) override;
    virtual void OnHeaderClicked(CXTPReportColumn* pColumn);
    virtual void SortRows();
    // The header's sort direction: 1 up, -1 down, 0 none.
    int GetSortDirection() const;
    // The request for the selected account, or every listed one under the
    // all-accounts entry, sent with its answer posted back to the view.
    BOOL SendForAccounts(ITSObject* pObject, const CTSPtr<ITSRequest>& request);

protected:
    explicit CQueryListView(UINT nIDTemplate);

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnAccountSelected();
    DECLARE_MESSAGE_MAP()
};

// The combo's entries (text id, item data) again, in order.
void FillComboEntries(CComboBox& combo, const std::pair<UINT, int>* pEntries, size_t nCount);
