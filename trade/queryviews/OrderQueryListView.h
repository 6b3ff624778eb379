// COrderQueryListView: what the two order lists (委託查詢, 期權委託查詢)
// share over their virtual grids: the order-state combo (672), the
// selection menu (750) and the check column's header checking the
// cancellable rows, the action button (754) cancelling the checked orders,
// a row's 改 running the change dialog on its one order, a sent action
// querying again silently, the drawn cells' state, clicks and reply links
// handed to the list, and the account broadcasts and trade notices.
#pragma once

#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "trade/queryviews/DropDownMenuButton.h"
#include "trade/queryviews/QueryListView.h"

#include <functional>

#include <utility>
#include <vector>

class COrderQueryListView : public CQueryListView {
    DECLARE_DYNAMIC(COrderQueryListView)
public:
    // The title stays the view's own.
    void SetTradeType(int nTradeType) override;
    void OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected) override;
    BOOL HasAllAccountsEntry() override;
    // The account column gives up room first.
    BOOL RefitView() override;
    CComboBox& GetStateCombo() { return m_cbState; }
    // A selection-menu item (58230 to 58233): the cancellable rows of a
    // side, or all of them, checked or unchecked; the others keep theirs.
    virtual void RunSelection(UINT nCmd) = 0;

protected:
    // The list's columns (the check box, the buttons, the reply and the
    // detail link at the items of the stock list's row); how many of the
    // state combo's entries it offers; whether its 改量 changes a quantity;
    // the detail dialog's kind (0 stock, 1 futures and options).
    COrderQueryListView(UINT nIDTemplate, const COLUMNDESC* pColumns, int nColumns, int nStates, BOOL bQuantityChange,
        int nDetailKind);

    // The answer and the rows let go.
    virtual void DropAnswer() = 0;
    // The rows again from the held answer through the filters.
    virtual void RefillRows() = 0;
    // Row nRow's order when it can be acted on; FALSE for none, or for a
    // spread's second leg, whose row must not cancel the order again.
    virtual BOOL GetActingOrder(int nRow, COrder& order) = 0;
    // A cancellable row's check turned over; others keep theirs.
    virtual void ToggleRowCheck(int nRow) = 0;
    // The change dialog of the list's market on the order; IDOK when the
    // order carries the change.
    virtual INT_PTR RunChangeDialog(COrder& order, int nActionID);

    // The state combo filled and the menu button bound.
    void InitFilterControls();
    int GetStateFilter() const;
    // TRUE when pColumn is the check column: its header checks every
    // cancellable row, or unchecks them when it checked them last.
    BOOL OnCheckHeader(CXTPReportColumn* pColumn);
    CViewActionKey GetCommandActionKey() override;
    // The orders go as they are; none says so.
    int ConfirmAction(int nActionID, CViewOrderSet& set) override;
    // A change runs the change dialog on its one order first.
    CViewBuildResult BuildOrders(int nActionID, CViewOrderSet& set) override;
    // A sent action queries again, silently.
    int AfterSend(int nActionID, const CViewBuildResult& built, std::pair<int, int> sent) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void OnSelectionMenu();
    // The check box, buttons, detail link and reply link of the drawn row.
    void PrepareItem(XTP_NM_REPORTRECORDITEM* pItem);
    void OnItemClick(XTP_NM_REPORTRECORDITEM* pItem);
    void OnReplyLink(XTP_NM_REPORTRECORDITEM* pItem);

    const COLUMNDESC* m_pColumns;
    int m_nColumns;
    int m_nStates;
    BOOL m_bQuantityChange;
    int m_nDetailKind;
    CComboBox m_cbState;
    CDropDownMenuButton m_btnSelect;
    BOOL m_bHeaderChecked = FALSE;
};
