// What the small account dialogs of the quote pane share: one account of a
// trade service chosen in a combo box, a query button, a report grid of the
// account's holdings or positions with their quotes kept in a key pool, and
// the query cycle with its notices. A query the user asks for is told to the
// other account windows (0x563 with the dialog's kind); a dialog that is
// hidden never queries.
#pragma once

#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/TradeServiceMut.h"
#include "platform/kit.h"
#include "platform/kit/XTResizeDialog.h"
#include "trade/workspace/ParentKeyForwarder.h"

#include <memory>
#include <vector>

class CMutReportCtrl;
class CStockKey;
class CStockTradeRec;

#define MINIACC_ACCOUNT_ID 670
#define MINIACC_QUERY_ID 743
#define MINIACC_KIND_ID 741
#define MINIACC_GRID_ID 6947
// A trade notice and a refresh: the account is asked for again.
#define MINIACC_WM_TRADE_NOTICE 0x496
#define MINIACC_WM_REFRESH 0x605
// wParam the sending window (0 for none), lParam the kind of account data:
// 1 securities, 2 futures and options, 3 Hong Kong securities.
#define MINIACC_WM_ACCOUNT_CHANGED 0x563
#define MINIACC_WM_REQUEST_DONE 0x539
// Login-server notices: wParam 3 a server message, 8 a connection change.
#define MINIACC_WM_CONN_NOTICE 0x46E
#define MINIACC_WM_COLORSET 0x604
// The trade pane's command for an order it is handed.
#define MINIACC_CMD_ORDER 7125

class CMiniAccountDlg : public CXTResizeDialog {
public:
    ~CMiniAccountDlg() override;

    // Logged in: the accounts anew and a query; else the requests, the
    // accounts and the rows go.
    void OnTradeConnChanged();
    void RefreshByConnection() { OnTradeConnChanged(); }
    // The service's accounts of the dialog's kinds, the first chosen; FALSE without any.
    BOOL FillAccounts();
    // The one account the dialog then lists, queried at once.
    BOOL SetSingleAccount(const TSAccountRecord* pAccount);
    // A query of the chosen account when the dialog shows; nothing else.
    void AutoQuery();

    CMutReportCtrl* GetReport() const { return m_pReport.get(); }
    CComboBox* GetAccountCombo() { return m_wndAccounts.GetSafeHwnd() != NULL ? &m_wndAccounts : nullptr; }
    const TSAccountRecord* GetAccount() const { return m_pAccount; }
    BOOL IsQueryPending() const { return m_pending && m_pending->IsPending(); }
    // The kept quote of a listed symbol, brought up to date; NULL for others.
    CStockKey* GetQuoteKey(const CString& strSymbol);
    // The kind of account data its notices carry.
    LPARAM GetNoticeKind() const { return m_nNoticeKind; }

    // The server message of a login-server notice of kind 3: its code when
    // the block is a trade message (18) with a text that starts with one.
    static BOOL ReadServerCode(const void* pBlock, int* pCode);

protected:
    CMiniAccountDlg(UINT nTemplate, LPARAM nNoticeKind);

    BOOL CreateDlg(CWnd* pParent, BOOL bColorSet);
    // The service whose accounts the dialog lists.
    virtual CString GetServiceTSID();
    virtual BOOL AcceptAccount(const TSAccountRecord& account) const = 0;
    // The typed request of the dialog's kind; FALSE when it cannot be made.
    virtual BOOL MakeRequest(ITSObject* pObject, CTSPtr<ITSRequest>& request) = 0;
    // The answer read into the grid's rows; FALSE when it is not of the kind.
    virtual BOOL ReadResult(ITSResult* pResult) = 0;
    // The columns of the grid once its window is there.
    virtual void InitColumns() = 0;
    // The order a click on cell nItem of a row's order hands the trade pane.
    virtual COrder MakeClickOrder(const COrder& row, int nItem) = 0;
    // Whether the button's message moves the focus to the account box.
    virtual BOOL FocusAccountsOnMessage() const { return FALSE; }
    virtual void OnKindButton() {}

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnOK() override {}
    void OnCancel() override {}
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    // The last answer read again, with no request sent and nothing told.
    BOOL ShowLastResult();
    void ClearRows();
    // The symbols' quotes kept from now on, the list before given back.
    void KeepQuotes(const CString& strSymbols);
    // The rows shown and the columns fitted; FALSE without a grid window.
    BOOL ShowRows(BOOL bExpand = FALSE);
    void ApplyColorSet();

    std::unique_ptr<CMutReportCtrl> m_pReport;
    CComboBox m_wndAccounts;
    std::vector<TSAccountRecord> m_accounts;
    const TSAccountRecord* m_pAccount = nullptr;
    CTSPtr<ITSRequest> m_pending;
    CStockkeyPoolMgr m_keys;
    DWORD m_nQuoteList = 0;
    // FALSE while a query the user asked for runs.
    BOOL m_bAutoRefresh = TRUE;
    BOOL m_bColorSet = FALSE;

private:
    void SelectAccount();
    BOOL CanQuery();
    void OnQueryButton();
    void StartQuery(BOOL bAuto);
    BOOL SendQuery();
    void CancelPendingRequest();
    LRESULT OnRequestDone();
    BOOL ProcessResult();
    LRESULT OnAccountChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnConnectionNotice(WPARAM wParam, LPARAM lParam);
    void OnLinkClick(CXTPReportRecord* pRecord, int nItem);
    void PlaceReport();
    void EnableQuery(BOOL bEnable);

    LPARAM m_nNoticeKind;
    UINT m_nTemplate;
    CParentKeyForwarder m_forwarder;
};
