// The base of the account views that query the trading server: a title
// line, a query button and the request cycle. A derived view starts its
// requests in MakeRequest; their completion notices come back as window
// messages, each result is checked, errors are shown and logged, and good
// results go to HandleResult. Each notice record stays the view's own: a
// notice acts only on a record the view holds, and the view frees what is
// left when it goes.
#pragma once

#include "outside/ZKProxy2/TSRequest.h"
#include "outside/muTrade/MutQueryOwner.h"
#include "outside/muTrade/TradeServiceMut.h"
#include "platform/mfc/ComboBox.h"
#include "trade/viewbase/ListCellFormat.h"
#include "trade/viewbase/ViewAccountLabel.h"
#include "trade/viewbase/ViewBase.h"
#include "trade/viewbase/ViewTitleLabel.h"

#include <map>
#include <utility>
#include <vector>

class COrder;
class CXTListCtrl;

// The title line, the account choice and the query button.
#define VIEWTITLE_TEMPLATE_ID 401
#define VIEWTITLE_TITLE_ID 666
#define VIEWTITLE_ACCOUNT_ID 667
#define VIEWTITLE_TIME_ID 668
#define VIEWTITLE_COMBO_ID 670
#define VIEWTITLE_QUERY_ID 743
#define VIEWTITLE_START_DATE_ID 1271
#define VIEWTITLE_END_DATE_ID 1272
// Posted by the proxy when a request is done; lParam names its notice record.
#define VIEWTITLE_WM_NOTICE 0x539
// Posted to itself for a finished request: wParam and lParam its type codes.
#define VIEWTITLE_WM_REQUEST_DONE 0x590
// Query again (0, 0), or another view's account data changed (sender, 2).
#define VIEWTITLE_WM_ACCOUNT_CHANGED 0x563
#define VIEWTITLE_TIMER_QUERY 1
#define VIEWTITLE_QUERY_TIMEOUT 60000
// The account kind the views' requests name.
#define VIEWTITLE_REQUEST_KIND '5'

class CViewTitleBase : public CViewBase, private IMutQueryOwner {
    DECLARE_DYNCREATE(CViewTitleBase)
public:
    CViewTitleBase();
    explicit CViewTitleBase(UINT nIDTemplate);
    ~CViewTitleBase() override;

    // bRun posts a click of the query button; without a window nothing runs.
    void SetQuerySymbol(LPCSTR pszSymbol, BOOL bRun);
    const CString& GetQuerySymbol() const { return m_strQuerySymbol; }
    // The symbol of the last query that ran; empty before the first.
    const CString& GetQueriedSymbol() const { return m_strQueriedSymbol; }

    // Selects the account (no label text) and, with bQuery, clicks the
    // query button.
    virtual BOOL SelectAccountAndQuery(LPCTSTR pszAccount, BOOL bQuery);
    // The order's symbol and account, queried at once; FALSE for NULL.
    virtual BOOL SelectOrderAccount(COrder* pOrder);
    // The first entry whose account id matches, ignoring case.
    virtual BOOL SelectAccountByID(CString strAccount, BOOL bShowText);
    // Takes entry nIndex as the account to use; the selection stays. During
    // a user query a refusal tells why.
    virtual BOOL SetAccountIndex(int nIndex, BOOL bShowText);
    virtual BOOL HasAllAccountsEntry();
    virtual BOOL RestoreLastAccount();
    virtual BOOL AcceptAccount(const TSAccountRecord* pAccount);
    virtual void EnableControls(BOOL bEnable);
    virtual BOOL MakeRequest();
    virtual BOOL HandleResult(ITSResult* pResult);
    virtual void CancelRequest();
    virtual BOOL UpdateLayout();
    virtual BOOL SaveResultCache(ITSResult* pResult);
    virtual BOOL RestoreResultCache();
    virtual void Requery();
    // What a trade notice asks of the view; each posts a silent query again.
    virtual BOOL OnAccountNotify();
    virtual BOOL OnOrderNotify(const void* pNotice);
    virtual BOOL OnMatchNotify(const void* pNotice);
    // Tells every view registered with the trade side's stock manager that
    // the accounts' data changed (0x563, the view's window and nKind: 1
    // securities, 2 futures and options), after the user's own query.
    BOOL PostAccountDataChanged(int nKind);

    void OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected) override;
    void OnInitialUpdate() override;
    // A notice for the view that came while its tab was hidden queries now.
    void OnTabActivated(int nValue) override;

    // The names the query views' steps are known by.
    void ClearView() { ClearContent(); }
    BOOL AfterResult() { return UpdateLayout(); }
    BOOL CanReselectLastAccount() { return RestoreLastAccount(); }
    BOOL AcceptAccountType(const TSAccountRecord* pAccount) { return AcceptAccount(pAccount); }
    BOOL SaveQueryState(ITSResult* pResult) { return SaveResultCache(pResult); }
    BOOL RestoreQueryState() { return RestoreResultCache(); }
    void SetViewMode(int nMode) { SetTradeType(nMode); }
    // Every account the request is for: the selected one, or each listed
    // account under the all-accounts entry. FALSE when none is.
    BOOL CollectRequestAccounts(ITSObject* pObject, std::vector<ZKP_ACCOUNT_INFO>& accounts) const;

    // NULL without a selection and for the all-accounts entry.
    const TSAccountRecord* GetCurAccountData() const;
    // Exact matches only.
    const TSAccountRecord* FindAccountByID(const CString& strAccount) const;
    CString GetAccountDisplayName(const CString& strAccount) const;
    static CString GetLastAccountID(int nAccountType);
    // A new choice drops the requests still out; the chosen account then
    // becomes the last one of the securities (or the futures and options)
    // views, which they select again at a login.
    void RememberStockAccount();
    void RememberFutOptAccount();
    void ShowAccountError();
    const CString& GetAccountText() const { return m_strAccountText; }
    // The chosen account (or the one of that id) into a request's account
    // record; FALSE without one.
    BOOL FillRequestAccount(ITSObject* pObject, ZKP_ACCOUNT_INFO& account) const;
    BOOL FillRequestAccountByID(ITSObject* pObject, ZKP_ACCOUNT_INFO& account, const CString& strAccount) const;
    // A record for the chosen account, or for every entry under the
    // all-accounts entry; FALSE at the first entry without an account.
    BOOL FillRequestAccounts(ITSObject* pObject, std::vector<ZKP_ACCOUNT_INFO>& accounts) const;
    // The chosen account's id and texts into the order; FALSE without one.
    virtual BOOL FillOrderAccount(COrder* pOrder);
    // An order without a service takes the active one; FALSE otherwise.
    static BOOL SetOrderServiceID(COrder* pOrder);
    // Hiding moves every child up by the title's height, showing moves them
    // back; asking for the state the line is in moves nothing. A time label
    // of the hidden line goes to the end of the row of the query button.
    void ShowTitleBar(BOOL bShow);
    int GetTitleShift() const { return m_nTitleShift; }
    // The template's account choice (670); NULL without one.
    CComboBox* GetAccountCombo() const;

    // A query for the chosen account now, or once the one running is done.
    void Query();
    BOOL SendQuery();
    void AddPendingRequest(const CTSPtr<ITSRequest>& request);
    void RemovePendingRequest(const CTSPtr<ITSRequest>& request);
    // The requests are released, not cancelled.
    void ClearPendingRequests() { m_mapPending.clear(); }
    int GetPendingCount() const { return static_cast<int>(m_mapPending.size()); }
    // Starts the request with a completion notice to this view; FALSE for
    // NULL or when the request refuses, its record then freed at once.
    BOOL SetRequestNotify(const CTSPtr<ITSRequest>& request);
    int GetNoticeRecordCount() const { return static_cast<int>(m_notices.size()); }
    BOOL DispatchResult(ITSResult* pResult);
    void StopQuery();
    void SetUserQuery(BOOL bUser) { m_bUserQuery = bUser; }
    BOOL IsUserQuery() const { return m_bUserQuery; }
    void SetRequeryPending(BOOL bPending) { m_bRequeryPending = bPending != FALSE; }
    BOOL IsRequeryPending() const { return m_bRequeryPending; }

    // The query-time label's text: a result's time of the form
    // "yyyymmdd hhmmss" with slashes and colons, any other text as given,
    // and the current local time for an empty one.
    void SetTitleWithTime(LPCTSTR pszTime);

    // A trade notice (0x496: kind, its record) for this view: ignored unless
    // the view is in a trade view, the notice is of the active service and,
    // by kind, of one of the view's accounts and of the view's interest
    // (nMask); then OnAccountNotify, OnOrderNotify or OnMatchNotify, or,
    // while the view's tab is not the current one, kept for its showing.
    // Always 0.
    LRESULT OnTradeNotify(int nKind, const void* pNotice, int nMask);
    // Without an account choice every account is the view's.
    BOOL IsViewAccount(int nType, const CString& strAccount) const;
    const CString& GetTimeText() const { return m_strTimeText; }
    static CString FormatQueryTime(LPCTSTR pszTime);

    // The start (1271) or end (1272) picker's date as yyyymmdd; 0 without it.
    int GetQueryDate(BOOL bStart) const;
    void GetQueryTime(BOOL bStart, SYSTEMTIME* pTime) const;
    SYSTEMTIME GetQuerySystemTime(BOOL bStart) const;
    BOOL SetQueryDate(BOOL bStart, const SYSTEMTIME* pTime);
    // Both pickers reach back no further than the service lets this view.
    virtual void InitDateRange();
    // The check before a query: start not after end (to the second), not
    // before the earliest start, the range no longer than allowed.
    BOOL ValidateQueryDateRange(BOOL bCheckEarliest, BOOL bCheckSpan);
    // The same on whole days, without the span.
    BOOL ValidateQueryStart();
    BOOL CheckEarliestDate(const COleDateTime& start);
    // A month of the limit counts as 30 days.
    BOOL CheckMaxSpan(const COleDateTime& start, const COleDateTime& end);
    // -1 without a limit.
    int GetRefreshInterval() const;
    CString GetViewSettingText4() const;

    // Widens the columns of list nList (0 or 1) to their header and cells,
    // in the bold font, numbers as they are formatted; never narrower than
    // before. The sum of the widths is the list's width.
    BOOL AutoSizeListColumns(CXTListCtrl* pList, int nList);
    int GetListWidth(int nList) const { return nList == 0 || nList == 1 ? m_nListWidth[nList] : 0; }
    // The width each column needed at the last fit.
    const std::vector<double>& GetNeededColumnWidths() const { return m_arrColWidth; }
    // One row of an owner-drawn list; an empty cell is left undrawn.
    // Without formats the columns alternate between the trade colours and
    // the list's background.
    virtual BOOL DrawListItem(LPDRAWITEMSTRUCT lpDIS, CListCtrl* pList, const CListCellFormats& formats, BOOL bPerRow);
    // The first column's alignment when no formats are given: centred.
    virtual int GetFirstColumnFormat(int nItem);
    // Order types 0 to 11; empty for another.
    static CString GetOrderTypeText(int nOrderType);
    // The destination holds a new copy of each order, in order.
    static BOOL CopyOrdersFromVector(const std::vector<COrder>& orders, CPtrArray& destination);
    // An owner-drawn list row: 1.6 reference characters high.
    int GetListItemHeight();
    // Makes a list owner drawn; its font set again has its row measured.
    static void MakeOwnerDrawn(CListCtrl& list);
    // Draws and measures the rows of the owner-drawn list nID, columns in
    // the default formats; FALSE for any other message.
    BOOL HandleOwnerDrawnList(UINT message, WPARAM wParam, LPARAM lParam, UINT nID, CListCtrl* pList);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnRequestNotice(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRequestDone(WPARAM wParam, LPARAM lParam);
    afx_msg void OnDateDropDown(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnAccountChange();
    DECLARE_MESSAGE_MAP()

    CString m_strTitle;
    CString m_strTimeCaption;
    BOOL m_bUserQuery = FALSE;

private:
    typedef std::pair<int, int> RequestKey;
    // Another view takes over: the query stops as the user's cancel stops it.
    void DropQuery() override;
    static RequestKey KeyOf(const CTSPtr<ITSRequest>& request);
    // Messages only while the frame takes input: none over a modal dialog.
    BOOL CanShowMessage() const;
    void ShowResultError(ITSResult* pResult);
    // Value nValue of this view's limits in the active service; -1 for none.
    int GetViewLimit(int nValue) const;
    CDateTimeCtrl* DatePicker(BOOL bStart) const;
    // The accepted accounts of the service, the all-accounts entry first
    // when the view has one and there are two or more; the type of the last
    // account added, -1 with none.
    int FillAccounts(LPCTSTR pszTSID, BOOL bAllWasSelected);
    void SetLabelText(UINT nID, const CString& strText);
    // The title (666), account (667) or time (668) label; NULL when the
    // form has none.
    CViewTitleLabel* Label(UINT nID) const;
    // The time label beside the controls of the query button's row, or back
    // in the title line; nothing when it does not lie in the title line.
    void PlaceTimeLabel(BOOL bInTitle, const CRect& rcTitle);

    int m_nTitleShift = 0;
    // Where the time label stood in the title line while it is in the row.
    CRect m_rcTimeInTitle;
    int m_nListWidth[2] = {0, 0};
    std::vector<double> m_arrColWidth;
    std::map<RequestKey, CTSPtr<ITSRequest>> m_mapPending;
    // The notice records handed to the proxy, by the number it posts back.
    std::map<LPARAM, CTSPtr<ITSRequest>> m_notices;
    LPARAM m_nNextNotice = 1;
    bool m_bRequeryPending = false;
    bool m_bMissedNotice = false;
    CString m_strQuerySymbol;
    CString m_strQueriedSymbol;
    CString m_strTimeText;
    CString m_strAccountText;
    mutable CComboBox m_cbAccount;
    mutable CViewTitleLabel m_wndTitle;
    mutable CViewAccountLabel m_wndAccount;
    mutable CViewTitleLabel m_wndTime;
    // The combo box's item data points into this copy.
    std::vector<TSAccountRecord> m_accounts;
};
