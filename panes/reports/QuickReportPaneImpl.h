// CQuickReportPaneImpl: the object behind the quick report dialog. It lists
// the active trade service's accounts, shows the kind of the one selected
// (stock, futures and options, Hong Kong) with that kind's columns and
// providers, runs the query cycle, marks the rows that came last for three
// seconds, and queues notices of other accounts' reports behind a blinking
// icon. The dialog forwards every message to it.
#pragma once

#include "outside/ZKProxy2/TSRequest.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/TradeServiceMut.h"
#include "panes/reports/DropMenuButton.h"
#include "panes/reports/QuickReportLayoutStyle.h"
#include "platform/kit.h"
#include "platform/kit/XTButton.h"
#include "platform/kit/XTResizeDialog.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CQuickReportModeData;
class CQuickReportProvider;

#define QUICKREPORT_ID_QUERY 6677
#define QUICKREPORT_ID_CHECKMENU 742
#define QUICKREPORT_ID_BATCH 740
#define QUICKREPORT_ID_NOTICE 652
#define QUICKREPORT_ID_STOCK 1161
#define QUICKREPORT_ID_FUTOPT 1162
#define QUICKREPORT_ID_HK 1163
#define QUICKREPORT_ID_ACCOUNT 1242
#define QUICKREPORT_ID_ORDERS 6947
#define QUICKREPORT_ID_MATCHES 6948
#define QUICKREPORT_ID_ROWFRAME 655
#define QUICKREPORT_WM_REQUEST_DONE 0x539
#define QUICKREPORT_TIMER_NOTICE 9239
#define QUICKREPORT_TIMER_ORDERMARK 9240
#define QUICKREPORT_TIMER_MATCHMARK 9241

class CQuickReportPaneImpl {
public:
    enum Kind { KIND_STOCK = 0, KIND_FUTOPT = 1, KIND_HK = 2 };
    enum Action { ACTION_NONE = 0, ACTION_QUERY = 1, ACTION_ORDER = 2, ACTION_MATCH = 3 };
    // What a trade notification asks for.
    struct NotifyAction {
        int nAction = ACTION_NONE;
        int nFlags = 0;
        BOOL bNotice = FALSE;
    };
    struct Notice {
        std::string strAccount;
        int nType;
    };
    // Where an order command's run ended.
    enum CommandStatus {
        CMD_NO_ORDER_STEP = 0,
        CMD_DONE = 1,
        CMD_NOTHING_WORKING = 2,
        CMD_CANCELLED = 3,
        CMD_NO_MAINFRAME = 4,
        CMD_NO_ORDER = 5,
        CMD_UNHANDLED = 6,
        CMD_HAS_ORDERS = 7,
        CMD_CONFIRMED = 8,
        CMD_NOT_APPLICABLE = 9,
        CMD_NOTHING_CHECKED = 10
    };
    // The orders a command acts on, each remembering its row.
    struct OrderList {
        std::vector<COrder> orders;
        BOOL bFound = FALSE;
    };
    struct OrderResult {
        std::vector<COrder> orders;
        int nStatus = CMD_NOT_APPLICABLE;
    };
    // What the trade manager answered, and whether it asks for the trade link.
    struct SendResult {
        int nResult = 0;
        int nLink = 0;
    };

    explicit CQuickReportPaneImpl(CXTResizeDialog* pDialog);
    virtual ~CQuickReportPaneImpl();

    // The action of a 0x496 record of kind nKind for the service's own
    // accounts: bSelected its account is the one shown, nReportFlags the
    // service's report flags of the record (kind 1).
    static NotifyAction ParseTradeNotify(int nKind, const BYTE* pRecord, BOOL bSelected, int nReportFlags);
    // The first kind that takes an account of type nType; -1 for none.
    static int KindOfType(int nType);
    static BOOL KindAcceptsType(int nKind, int nType);
    // The code other panes are told a query of kind nKind by.
    static int KindCode(int nKind) { return nKind + 1; }
    // Login text "n id" of code 3: n and the service id; FALSE when it does not parse.
    static BOOL ParseLoginText(const char* pszText, int& nState, CString& strTSID);

    virtual void CreateLayoutStyles();
    BOOL Initialize();
    void Shutdown();
    void InitKindButtonImages();
    void InitNoticeIcon();
    void BindControls(CDataExchange* pDX);

    void OnServiceChanged(const CString& strTSID, BOOL bConnected);
    // The active service's accounts, as far as that service is logged in.
    void RefreshActiveService();
    void LoadAccounts(const CString& strTSID, BOOL bConnected);
    BOOL SelectAccount(const CString& strAccount, int nType);
    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnTimer(UINT_PTR nID);
    void OnQuery();
    void OnNoticeIcon();
    void OnKindChosen();
    void OnAccountChanged();
    void Relayout();
    void CancelRequests();
    LRESULT OnTradeNotify(WPARAM nKind, const BYTE* pRecord);
    LRESULT OnLoginNotify(WPARAM nCode, const BYTE* pRecord);
    LRESULT OnRequestDone(LPARAM nList);
    LRESULT OnItemHitTest(WPARAM nItem, LPARAM lParam);
    LRESULT OnHeaderCommand(WPARAM wParam, LPARAM lParam);
    LRESULT OnOrderItemClick(NMHDR* pNotify, LRESULT* pResult);
    LRESULT OnOrderListNotify(NMHDR* pNotify, LRESULT* pResult);
    LRESULT OnSortChanged(NMHDR* pNotify, LRESULT* pResult);
    virtual void OnMatchListClick(NMHDR* pNotify);
    void OnBatchCommand();
    // A row button: 1 when a list with its own records ran its command.
    LRESULT OnRowCommand(NMHDR* pNotify);
    // A click on a refused order's reply cell shows why it failed.
    void OnOrderListClick(NMHDR* pNotify);
    // The order a row of the order list shows.
    COrder OrderOfRow(CXTPReportRow* pRow) const;
    // A check box of the order list clicked: a virtual list keeps the check
    // in its provider.
    void OnOrderCheck(NMHDR* pNotify);
    BOOL RunCheckMenu(UINT nID);
    void CheckAllOrders();
    void UncheckAllOrders();
    void CheckBuyOrders();
    void CheckSellOrders();
    void CheckBySide(BOOL bBuy, BOOL bAll);

    // The logged runs of a row's command and of the batch command on the
    // checked rows; each gives the status its run ended with.
    int RunRowCommand(NMHDR* pNotify, LRESULT* pResult);
    int RunListCommand(int nCheckItem);
    OrderList CollectRowOrder(NMHDR* pNotify);
    OrderList CollectCheckedOrders(int nCheckItem);
    OrderList CollectCheckedRows(int nCheckItem);
    virtual OrderList CollectCheckedRowsVirtual();
    // The order of the notification's row, remembering its record; an
    // empty one for none.
    COrder GetRowOrder(NMHDR* pNotify);
    // The command and whether the pipeline takes it.
    static std::pair<UINT, BOOL> GetRowCommand(NMHDR* pNotify);
    static std::pair<UINT, BOOL> GetListCommand();
    int CheckOrderCount(UINT nCmd, const OrderList& list);
    OrderResult ConfirmOrders(UINT nCmd, const OrderList& list);
    SendResult SendOrders(UINT nCmd, const std::vector<COrder>& orders);
    // The trade manager's option for sending the orders of a command.
    static int GetAuthOption(UINT nCmd, const std::vector<COrder>& orders);
    static BOOL CopyOrdersToArray(const std::vector<COrder>& orders, CPtrArray& copies);
    static void FreeOrderArray(CPtrArray& copies);
    int AfterSend(UINT nCmd, const std::vector<COrder>& orders, SendResult result);
    // The link text the main window opens the trade view of an order by.
    static CString TradeLinkText(const COrder& order);
    // By the layout: the order list's, the match list's or both queries.
    void Query(BOOL bAuto);
    void ResetAndQuery();
    int GetKindCode() const { return KindCode(m_nKindShown); }
    void UpdateKindButtons();
    // The kind buttons enabled by the listed accounts; recorded in the
    // control row and shown or hidden as recorded. FALSE when a button has no window.
    virtual BOOL UpdateKindButtonStates();
    // The kind button's entry of the control row as last recorded.
    const CQuickReportLayoutStyle::Entry& GetKindButtonEntry(int nKind) const { return m_kindEntries[nKind]; }
    // Whether some listed account fits the kind.
    BOOL HasAccountOfKind(int nKind) const;
    void UpdateNoticeIconState();
    void LayoutControls(CRect rect);

    // For the providers and the layout styles.
    CWnd* GetDialog() const;
    // The active trade service of the dialog's main window; the trade
    // manager's for a dialog outside one.
    CString GetActiveTSID() const;
    CQuickReportModeData* GetModeData() const;
    // The pane's layout number; 0 without settings.
    virtual int GetLayout() const;
    CQuickReportLayoutStyle* GetLayoutStyle() const;
    BOOL GetSelectedAccount(TSAccountRecord& account) const;
    BOOL IsSelectedAccount(const CString& strAccount, int nType) const;
    BOOL HasAccount(const CString& strAccount, int nType) const;
    const TSAccountRecord* FindAccount(const CString& strAccount, int nType) const;
    BOOL BuildAccInfo(ITSObject* pObject, ZKP_ACCOUNT_INFO* pInfo) const;
    BOOL BuildAccInfoFor(ITSObject* pObject, ZKP_ACCOUNT_INFO* pInfo, const CString& strAccount, int nType) const;
    BOOL SendRequest(ITSRequest* pRequest, int nList);
    // The finished request's result; FALSE, after telling why, when it failed.
    BOOL CheckResult(ITSRequest* pRequest, CTSPtr<ITSResult>& result);
    void ClearReport(CXTPReportControl* pReport);
    // The row of pList showing the order of the keys: the symbol, the
    // second leg's (for the spread kinds), the second order type, the
    // order's sequence and its number; -1 for none.
    virtual int FindOrderRow(CXTPReportControl* pList, const CString& strSymbol, const CString& strSymbol2, int nType,
        const CString& strSeq, const CString& strOrderNo) const;
    // The same for a fill, whose last key is its fill id.
    int FindMatchRow(CXTPReportControl* pList, const CString& strSymbol, const CString& strSymbol2, int nType,
        const CString& strSeq, const CString& strMatchID) const;
    BOOL FillServiceTSID(COrder* pOrder) const;
    BOOL ApplyServiceInfo(COrder* pOrder) const;
    BOOL FillAccountName(COrder* pOrder) const;
    BOOL BroadcastDataChanged(HWND hSender, int nKindCode) const;
    static BOOL IsStockAccount(const TSAccountRecord& account) { return KindAcceptsType(KIND_STOCK, account.m_nType); }
    static BOOL IsFutOptAccount(const TSAccountRecord& account) { return KindAcceptsType(KIND_FUTOPT, account.m_nType); }
    static BOOL IsHKAccount(const TSAccountRecord& account) { return KindAcceptsType(KIND_HK, account.m_nType); }
    BOOL SetupStockKind();
    BOOL SetupFutOptKind();
    BOOL SetupHKKind();
    BOOL SetupKind(int nKind);
    // The order and match providers of a kind, the pane's own classes.
    virtual void CreateProviders(int nKind);
    // The rows above nLastSeq marked, only the newest kept; the new highest.
    int MarkNewRows(CXTPReportControl* pReport, int nLastSeq, CQuickReportProvider* pProvider, BOOL bSecond);
    void UnmarkOldRows(CXTPReportControl* pReport, int nSeq, CQuickReportProvider* pProvider, BOOL bSecond);
    // The list refilled after a provider took a pushed report.
    void RefreshList(int nList);
    // Whether a row of a list shows as new.
    BOOL IsRowMarked(CXTPReportControl* pReport, CXTPReportRow* pRow) const;
    BOOL QueueNotice(const CString& strAccount, int nType);
    void RemoveNotices(const TSAccountRecord& account);
    void StopNoticeBlink();

    CMutReportCtrl& GetOrderList() { return m_wndOrders; }
    CMutReportCtrl& GetMatchList() { return m_wndMatches; }
    CComboBox& GetAccountBox() { return m_wndAccounts; }
    CXTButton& GetQueryButton() { return m_wndQuery; }
    CDropMenuButton& GetCheckMenuButton() { return m_wndCheckMenu; }
    CQuickReportProvider* GetOrderProvider() const { return m_pOrderProvider.get(); }
    CQuickReportProvider* GetMatchProvider() const { return m_pMatchProvider.get(); }
    CTSPtr<ITSRequest>& OrderRequest() { return m_orderRequest; }
    CTSPtr<ITSRequest>& MatchRequest() { return m_matchRequest; }
    const std::vector<TSAccountRecord>& GetAccounts() const { return m_accounts; }
    const std::deque<Notice>& GetNotices() const { return m_notices; }
    int GetKindShown() const { return m_nKindShown; }
    int GetKindChosen() const { return m_nKindChosen; }
    void SetKindChosen(int nKind) { m_nKindChosen = nKind; }
    int GetLastOrderSeq() const { return m_nLastOrderSeq; }
    int GetLastMatchSeq() const { return m_nLastMatchSeq; }
    BYTE IsAutoQuery() const { return m_bAutoQuery; }
    BYTE GetCheckAll() const { return m_bCheckAll; }

protected:
    // Whether the pane queries now: the quick report only while shown.
    virtual BOOL CanQuery() const { return IsDialogVisible(); }
    // Which lists a layout queries and keeps current.
    virtual BOOL ServesOrders(int nLayout) const { return nLayout == 0 || nLayout == 2; }
    virtual BOOL ServesMatches(int nLayout) const { return nLayout == 1 || nLayout == 2; }
    // A finished query shows its list alone in the single-list layouts.
    virtual BOOL ShowsOneList() const { return TRUE; }
    virtual void EnableQueryButton(BOOL bEnable);
    BOOL IsDialogVisible() const;
    // The order search; bBySeq: an order is known by its sequence alone,
    // which must not be empty, else by its sequence and its number. Either
    // way a row whose order has the type and the number matches too.
    static int SearchOrderRows(CXTPReportControl* pList, const CString& strSymbol, const CString& strSymbol2, int nType,
        const CString& strSeq, const CString& strOrderNo, BOOL bBySeq);

    std::map<int, std::shared_ptr<CQuickReportLayoutStyle>> m_styles;

    // Records the button's entry and shows, enables and repaints it as recorded.
    BOOL ApplyKindButtonEntry(int nKind, bool bVisible, bool bEnabled);

private:
    BOOL ApplySelectedAccount();
    void ApplyKindChange();
    void FitComboDropWidth();
    void FitColumns(CMutReportCtrl& list);
    BOOL IsAccountChanged(const TSAccountRecord& account) const;
    void SelectFirstAccountOfKind(int nKind);
    CXTButton* KindButton(int nKind);
    int ReportFlagsOf(const BYTE* pRecord) const;
    void TakeReport(int nAction, int nFlags, const BYTE* pRecord);
    void BuildCheckMenu();
    // The steps from the count check on, the run logged under nCmd's label.
    int RunCommandSteps(UINT nCmd, const OrderList& list);
    void ShowOrderDetail(NMHDR* pNotify);

    CXTResizeDialog* m_pDialog;
    CMutReportCtrl m_wndOrders;
    CMutReportCtrl m_wndMatches;
    CComboBox m_wndAccounts;
    CXTButton m_wndQuery;
    CDropMenuButton m_wndCheckMenu;
    CXTButton m_wndBatch;
    CXTButton m_wndKinds[3];
    CQuickReportLayoutStyle::Entry m_kindEntries[3] = {
        {QUICKREPORT_ID_STOCK, false, false}, {QUICKREPORT_ID_FUTOPT, false, false}, {QUICKREPORT_ID_HK, false, false}};
    CStatic m_wndNotice;
    BOOL m_bQueryOnSelect = TRUE;
    std::vector<TSAccountRecord> m_accounts;
    TSAccountRecord m_current;
    std::deque<Notice> m_notices;
    HICON m_hNormalIcon = NULL;
    HICON m_hAlertIcon = NULL;
    CImageList m_kindImages;
    int m_nLastOrderSeq = 0;
    int m_nLastMatchSeq = 0;
    int m_nKindShown = KIND_STOCK;
    int m_nKindChosen = KIND_STOCK;
    CTSPtr<ITSRequest> m_orderRequest;
    CTSPtr<ITSRequest> m_matchRequest;

protected:
    std::shared_ptr<CQuickReportProvider> m_pOrderProvider;
    std::shared_ptr<CQuickReportProvider> m_pMatchProvider;

private:
    BYTE m_bAutoQuery = 0;
    BYTE m_bCheckAll = 0;
    // The rows of each list shown as new until its mark timer ends.
    std::vector<int> m_markedOrders;
    std::vector<int> m_markedMatches;
};
