// CViewBookStock: the depository's movements of the chosen account's shares
// between two dates, a row each, with the shares moved out, in and their
// net in a summary line below the rows.
#pragma once

#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "trade/viewbase/ViewTitleListView.h"

#include <functional>

#define VIEWBOOKSTOCK_TEMPLATE_ID 411
#define VIEWBOOK_SUMMARY_ID 1203

class CViewBookStock : public CViewTitleListView {
    DECLARE_DYNCREATE(CViewBookStock)
public:
    CViewBookStock();
    explicit CViewBookStock(UINT nIDTemplate);
    ~CViewBookStock() override;

    void OnInitialUpdate() override;
    void SetTradeType(int nTradeType) override;
    void ClearContent() override;
    // The order's row, owned by the row; -1, the order still the caller's,
    // when no row could be made.
    int AddListItem(COrder* pOrder) override;
    void LayoutList(int cx, int cy) override;

    // The query button's query; 1 when the list was filled.
    virtual int Query();
    // The shares moved out, in and their net. Each is shown as it is: a
    // net of -1 share is a real value, not an empty cell.
    void SetSummaryValues(long long nOut, long long nIn, long long nNet);
    CXTListCtrl& GetSummary() { return m_lstSummary; }
    // The rows of an answer, replacing those shown, and their totals.
    void FillTransfers(ITSResultQueryTrans& typed);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The summary list's columns and labels; FALSE without the list.
    virtual BOOL SetUpSummary();
    // Takes the chosen account, then runs the query with the button
    // disabled, enabled again however it ends.
    int RunQuery(int (CViewBookStock::*pQuery)());
    // The request MAKE builds on the active trading object, sent for the
    // chosen account and waited for; empty on any failure.
    CTSPtr<ITSResult> AskForAccount(const std::function<int(ITSObject*, ITSRequest**)>& make);
    // The main list is bound and has its columns.
    BOOL HasListColumns();

    CXTListCtrl m_lstSummary;

private:
    // The span's pickers, where the form has them.
    CDateTimeCtrl m_dtFrom;
    CDateTimeCtrl m_dtTo;

    int QueryTransfers();
};
