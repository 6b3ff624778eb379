// CViewQueryOrderList: the query views' order list: today's orders of the
// selected account of a kind (stock, or futures and options) queried from
// the trading proxy, a row each with its check and 刪/改 cells, those of the
// state combo's filter (672) shown, the checked orders cancelled by the
// action button (754), a row's 刪/改 run on its order, 明細 its detail, a
// refused order's state cell its reply; the orders the trading server
// reports, and those of its fill reports, are fetched and merged in.
#pragma once

#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "outside/muTrade/Order.h"
#include "trade/queryviews/DropDownMenuButton.h"
#include "trade/views/ViewQuery.h"

#include <vector>

#define QUERYVIEW_ACTION_ID 754

class CViewQueryOrderList : public CViewQuery {
    DECLARE_DYNAMIC(CViewQueryOrderList)
public:
    ~CViewQueryOrderList() override;

    BOOL MakeRequest() override;
    // Both kinds run the request cycle; the view's kind chooses the request.
    int QueryStock() override;
    int QueryFutOpt() override;
    // The title stays the view's own.
    void SetTradeType(int nTradeType) override;
    BOOL HandleResult(ITSResult* pResult) override;
    BOOL AcceptAccount(const TSAccountRecord* pAccount) override;
    void OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected) override;
    // A trade server's report of orders, or of an order's fills: the orders
    // fetched and merged into the held answer, without a new query.
    BOOL OnOrderNotify(const void* pNotice) override;
    BOOL OnMatchNotify(const void* pNotice) override;
    // An order merged into the held answer: a new one first, a newer
    // version in the place of the old.
    void MergeOrder(const COrder& order);
    const std::vector<COrder>& GetAnswer() const { return m_answer; }
    // The account column only for more than one account, the order date
    // hidden, and a stock list's condition only on a real service.
    void ApplyDefaultColumns();
    void EnableControls(BOOL bEnable) override;
    void OnInitialUpdate() override;
    // The item of the check column.
    int GetCheckItem() const;
    // The order-state filter (672); no window without the form's combo.
    CComboBox& GetStateCombo() { return m_cbState; }
    // A selection-menu item (58230 to 58233): the cancellable rows of a
    // side, or all of them, checked or unchecked; the others keep theirs.
    void RunSelection(UINT nCmd);
    // A spread's or combination's second leg as a child row of pRow, the
    // futures and options row of order: its side and symbol, the other
    // nItems cells empty. Nothing for a single-leg order.
    static void AddLegRow(CXTPReportRecord* pRow, const COrder& order, int nItems);

protected:
    // nKind 0 stock, 1 futures and options.
    CViewQueryOrderList(UINT nIDTemplate, int nKind);

    CViewActionKey GetCommandActionKey() override;
    // The checked orders go as they are; none checked says so.
    int ConfirmAction(int nActionID, CViewOrderSet& set) override;
    // A change runs the change dialog on its one order first.
    CViewBuildResult BuildOrders(int nActionID, CViewOrderSet& set) override;
    int AfterSend(int nActionID, const CViewBuildResult& built, std::pair<int, int> sent) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnAccountSelected();
    afx_msg void OnStateSelected();
    DECLARE_MESSAGE_MAP()

private:
    void FillStateCombo();
    void OnSelectionMenu();
    int GetStateFilter() const;
    // The rows again from the held answer, through the state filter.
    void Refill();
    // The report's account, when it is the one shown.
    BOOL ReportAccount(const void* pNotice, CTSPtr<ITSObject>& object, ZKP_ACCOUNT_INFO& account) const;
    // The order of a fetch from the proxy's book; FALSE when it has none.
    BOOL FetchOrder(ITSObject* pObject, const ZKP_ACCOUNT_INFO& account, const ZKP_QUERYOID_INFO& fetch, COrder& order) const;
    void AddRow(COrder* pOrder);
    // The command of the row link under a click; 0 for none.
    static UINT HitLink(XTP_NM_REPORTRECORDITEM* pItem);
    void OnRowLink(XTP_NM_REPORTRECORDITEM* pItem);
    void OnCellClick(XTP_NM_REPORTRECORDITEM* pItem);

    int m_nKind;
    CComboBox m_cbState;
    CDropDownMenuButton m_btnSelect;
    // The last answer's orders, shown or not.
    std::vector<COrder> m_answer;
};
