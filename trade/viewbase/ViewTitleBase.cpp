/*
 * Runs the account, date and query controls that account views share, from picking an account to
 * handing an answer to the derived view. Query checks the account, SendQuery locks the controls
 * and lets MakeRequest start the requests; a request's notice reaches OnRequestNotice, which posts
 * on to OnRequestDone. m_mapPending holds the current request of a key and m_notices the requests
 * whose notice is awaited, so an answer to a replaced request can be told apart and dropped. Combo
 * items point into m_accounts, so both have to be emptied and refilled together.
 */
#include "trade/viewbase/ViewTitleBase.h"

#include "base/OrderTradeUtil.h"
#include "base/AppContext.h"
#include "outside/MULog/MULog.h"
#include "outside/MULog/MULogText.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muUtil/MuLogMgr.h"
#include "platform/kit.h"
#include "trade/workspace/MutView.h"
#include "trade/RUVServiceInfo.h"

#include <algorithm>
#include <cctype>
#include "trade/viewbase/MarketClock.h"

IMPLEMENT_DYNCREATE(CViewTitleBase, CViewBase)

BEGIN_MESSAGE_MAP(CViewTitleBase, CViewBase)
    ON_WM_CREATE()
    ON_WM_TIMER()
    ON_WM_SHOWWINDOW()
    ON_WM_DESTROY()
    ON_MESSAGE(VIEWTITLE_WM_NOTICE, OnRequestNotice)
    ON_MESSAGE(VIEWTITLE_WM_REQUEST_DONE, OnRequestDone)
    ON_NOTIFY(DTN_DROPDOWN, VIEWTITLE_START_DATE_ID, OnDateDropDown)
    ON_NOTIFY(DTN_DROPDOWN, VIEWTITLE_END_DATE_ID, OnDateDropDown)
    ON_CBN_SELCHANGE(VIEWTITLE_COMBO_ID, OnAccountChange)
END_MESSAGE_MAP()

namespace {
const CMULog s_log;
const int kLogInfo = 64;
const char kModule[] = "CViewTitleBase";
const char kQuerySection[] = "Query";
const UINT kTimeCaption = 37459;
// Between the time label and the control before it in the query row.
const int kTimeGap = 6;
const UINT kNoResult = 37490;
const UINT kCodeLabel = 37438;
const UINT kMessageLabel = 37439;
const UINT kTimedOut = 60081;
const UINT kStartAfterEnd = 37458;
const UINT kStartTooEarly = 37489;
const UINT kRangeTooLong = 38967;
// Numbers of view settings handed to GetViewLimit, not limits themselves: 1 asks how many months
// back a query may start, 3 the refresh interval, 5 the longest range in months.
const int kEarliestMonths = 1;
const int kRefreshSeconds = 3;
const int kLongestMonths = 5;
// CheckMaxSpan counts a month as a flat 30 days, while the earliest start comes from
// GetDateMonthsBack.
const double kDaysPerMonth = 30.0;
const double kSecondsPerDay = 86400.0;
const UINT kAllAccounts = 47265;
const UINT kNotConnected = 37449;
const UINT kNoAccounts = 37450;
const UINT kChooseAccount = 37451;
// The account type whose last account is kept in strViewAccLastTradeIDFutOpt; the other types
// share strViewAccLastTradeID.
const int kFutOptAccount = 2;
// "yyyymmdd hhmmss".
const int kResultTimeLength = 15;

// Tests length and digits, not ranges: 99999999 999999 passes. Index 8, the gap between day and
// time, may hold any character.
BOOL IsResultTime(const CString& strTime)
{
    if (strTime.GetLength() != kResultTimeLength)
        return FALSE;
    // isdigit is undefined for a negative char, which a byte above 127 can be, hence the cast to
    // unsigned char.
    for (int i = 0; i < kResultTimeLength; ++i)
        if (i != 8 && !isdigit(static_cast<unsigned char>(strTime[i])))
            return FALSE;
    return TRUE;
}

// Client coordinates of the view, which SetWindowPos and MoveWindow expect when they place one of
// its children.
CRect RectInView(const CWnd* pView, const CWnd* pChild)
{
    CRect rc;
    pChild->GetWindowRect(&rc);
    pView->ScreenToClient(&rc);
    return rc;
}

CString LoadText(UINT nID)
{
    CString strText;
    strText.LoadString(nID);
    return strText;
}
}

CViewTitleBase::CViewTitleBase() : CViewBase(VIEWTITLE_TEMPLATE_ID) {}

CViewTitleBase::CViewTitleBase(UINT nIDTemplate) : CViewBase(nIDTemplate) {}

// SendQuery hands the trade manager this view's plain pointer, so the manager has to be told
// before the object is gone.
CViewTitleBase::~CViewTitleBase()
{
    DealMgr()->ForgetQuery(this);
}

int CViewTitleBase::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CViewBase::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_strTimeCaption = LoadText(kTimeCaption);
    return 0;
}

void CViewTitleBase::OnInitialUpdate()
{
    CViewBase::OnInitialUpdate();
    SetLabelText(VIEWTITLE_TITLE_ID, m_strTitle);
    ShowTitleBar(m_bShowTitle);
    InitDateRange();
    // The pickers start on the market's day, whatever day the machine has;
    // a view may not have bound them to its own members yet.
    SYSTEMTIME today {};
    MarketToday().GetAsSystemTime(today);
    for (UINT nID : { VIEWTITLE_START_DATE_ID, VIEWTITLE_END_DATE_ID })
        if (HWND hPicker = ::GetDlgItem(m_hWnd, nID))
            ::SendMessage(hPicker, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&today));
}

// A null symbol becomes an empty one. The click is posted, not sent, so the query starts after the
// caller has returned, and OnCommand then takes over the symbol set here.
void CViewTitleBase::SetQuerySymbol(LPCSTR pszSymbol, BOOL bRun)
{
    m_strQuerySymbol = pszSymbol != nullptr ? pszSymbol : "";
    if (bRun && m_hWnd != nullptr)
        PostMessage(WM_COMMAND, MAKEWPARAM(VIEWTITLE_QUERY_ID, BN_CLICKED), 0);
}

// TRUE does not say that the account was found: for an unknown one the combo keeps its selection
// and the click is posted all the same.
BOOL CViewTitleBase::SelectAccountAndQuery(LPCTSTR pszAccount, BOOL bQuery)
{
    SelectAccountByID(pszAccount != nullptr ? pszAccount : "", FALSE);
    if (bQuery && m_hWnd != nullptr && GetDlgItem(VIEWTITLE_QUERY_ID) != nullptr)
        PostMessage(WM_COMMAND, MAKEWPARAM(VIEWTITLE_QUERY_ID, BN_CLICKED), 0);
    return TRUE;
}

BOOL CViewTitleBase::SelectOrderAccount(COrder* pOrder)
{
    if (pOrder == nullptr)
        return FALSE;
    // Set before the click is posted, since OnCommand copies it when the click arrives.
    m_strQuerySymbol = pOrder->GetSymbol();
    return SelectAccountAndQuery(pOrder->GetAccount(), TRUE);
}

// Picks out the clicks this class posts, which carry lParam 0; a click on the button itself brings
// the button's window handle there and goes on to CViewBase. The symbol is frozen in
// m_strQueriedSymbol, so a later SetQuerySymbol does not alter what the running query was asked
// for.
BOOL CViewTitleBase::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (lParam != 0 || LOWORD(wParam) != VIEWTITLE_QUERY_ID || HIWORD(wParam) != BN_CLICKED)
        return CViewBase::OnCommand(wParam, lParam);
    m_strQueriedSymbol = m_strQuerySymbol;
    s_log(kLogInfo).Write("CViewTitleBase::OnCommand() - query %s", MULogTyped(m_strQueriedSymbol));
    return TRUE;
}

// Does nothing here. Query takes a disabled query button as the sign of a running query, so
// deferring a second query depends on an override that disables that button.
void CViewTitleBase::EnableControls(BOOL) {}

// FALSE sends SendQuery down its failure branch; an override returns TRUE once its requests are on
// their way.
BOOL CViewTitleBase::MakeRequest()
{
    return FALSE;
}

// Reached through DispatchResult, from OnRequestDone only for a result code of 0; OnRequestDone
// does not look at the returned value.
BOOL CViewTitleBase::HandleResult(ITSResult*)
{
    return FALSE;
}

BOOL CViewTitleBase::UpdateLayout()
{
    return FALSE;
}

BOOL CViewTitleBase::SaveResultCache(ITSResult*)
{
    return TRUE;
}

BOOL CViewTitleBase::RestoreResultCache()
{
    return TRUE;
}

// The follow-up OnRequestDone calls for a deferred query when m_bAutoQuery is off.
void CViewTitleBase::Requery() {}

// The second half is 0 here, so two requests of one kind share a key and the later takes the
// earlier one's place in m_mapPending. The request must not be null. Both halves must fit an int,
// as they travel through a window message.
CViewTitleBase::RequestKey CViewTitleBase::KeyOf(const CTSPtr<ITSRequest>& request)
{
    return RequestKey(request->GetKind(), 0);
}

// A request replaced under its key is not cancelled; its answer is discarded later, when
// OnRequestNotice finds another request there.
void CViewTitleBase::AddPendingRequest(const CTSPtr<ITSRequest>& request)
{
    if (request)
        m_mapPending[KeyOf(request)] = request;
}

// Erases by key, whichever request holds it at that moment.
void CViewTitleBase::RemovePendingRequest(const CTSPtr<ITSRequest>& request)
{
    if (request)
        m_mapPending.erase(KeyOf(request));
}

// Asks for a window message when the request is answered. The request must also be in m_mapPending
// by the time that message is handled, or OnRequestNotice ignores it. FALSE without a request or a
// window, or when either call returns a negative value.
BOOL CViewTitleBase::SetRequestNotify(const CTSPtr<ITSRequest>& request)
{
    if (!request || m_hWnd == NULL)
        return FALSE;
    // Each request gets a number of its own, so a late notice cannot be taken for that of a newer
    // request.
    const LPARAM nNotice = m_nNextNotice++;
    // Entered before Call, so that the notice finds its request however soon it comes; the failure
    // branch takes the entry out again.
    m_notices[nNotice] = request;
    const ZKP_NOTIFYPARAM notify = {m_hWnd, VIEWTITLE_WM_NOTICE, nNotice};
    if (request->SetNotify(notify.hWnd, notify.uMsg, notify.lParam) < 0 || request->Call(&notify) < 0) {
        m_notices.erase(nNotice);
        return FALSE;
    }
    return TRUE;
}

void CViewTitleBase::Query()
{
    CWnd* pQuery = GetDlgItem(VIEWTITLE_QUERY_ID);
    if (pQuery != nullptr && !pQuery->IsWindowEnabled()) {
        // The query is not lost: OnRequestDone picks the flag up once the running one has
        // finished.
        SetRequeryPending(TRUE);
        return;
    }
    CComboBox* pCombo = GetAccountCombo();
    // Without a combo or a selection the index is -1, which SetAccountIndex refuses, telling the
    // user if the user asked for the query.
    if (SetAccountIndex(pCombo != nullptr ? pCombo->GetCurSel() : -1, TRUE))
        SendQuery();
}

// Starts a query without checking the account; Query does that first. For a user query the log
// section opened here is closed on failure below, and otherwise when the query is done or
// cancelled.
BOOL CViewTitleBase::SendQuery()
{
    if (m_bUserQuery)
        CMuLogMgr::WriteProcStart(kQuerySection);
    EnableControls(FALSE);
    // Has to come before MakeRequest, or the requests that one registers would be cleared with the
    // old ones.
    ClearPendingRequests();
    if (MakeRequest()) {
        // Setting the timer again under the same number restarts it, so the new query gets the
        // full waiting time.
        SetTimer(VIEWTITLE_TIMER_QUERY, VIEWTITLE_QUERY_TIMEOUT, nullptr);
        DealMgr()->SetOutstandingQuery(this);
        return TRUE;
    }
    EnableControls(TRUE);
    if (m_bUserQuery) {
        CMuLogMgr::WriteLog(kModule, "CHECK_REQUSET", "Make Request Fail");
        CMuLogMgr::WriteProcEnd(kQuerySection);
    }
    return FALSE;
}

// First step of an answer: finds the request by its notice number and checks that it is still the
// current one of its key. The result itself is fetched in OnRequestDone.
LRESULT CViewTitleBase::OnRequestNotice(WPARAM, LPARAM lParam)
{
    auto notice = m_notices.find(lParam);
    if (notice == m_notices.end())
        return 1;
    // A copy, not a reference: erasing the entry destroys the map's own pointer, and the request
    // is still needed below.
    const CTSPtr<ITSRequest> answered = notice->second;
    m_notices.erase(notice);
    const RequestKey key = KeyOf(answered);
    // A query of the same kind sent since holds the key: the answer of the
    // one it replaced is not its own.
    auto pending = m_mapPending.find(key);
    // Compares the objects, not just the keys. An outdated answer stops here, so the timer goes on
    // running for the newer request.
    if (pending == m_mapPending.end() || pending->second.Get() != answered.Get())
        return 1;
    KillTimer(VIEWTITLE_TIMER_QUERY);
    // Posted so that this notice can return before the result is handled, which may open a message
    // box.
    PostMessage(VIEWTITLE_WM_REQUEST_DONE, static_cast<WPARAM>(key.first), static_cast<LPARAM>(key.second));
    return 1;
}

// A disabled top-level window usually means that a modal dialog is open over it; a second box is
// then held back.
BOOL CViewTitleBase::CanShowMessage() const
{
    CWnd* pFrame = GetTopLevelParent();
    return pFrame != nullptr && pFrame->IsWindowEnabled();
}

// Prefers the text the trade manager has for the code; without one, the code and the service's
// message are shown under their labels. The log gets the raw pair even when no box may be shown.
void CViewTitleBase::ShowResultError(ITSResult* pResult)
{
    const CString strCode = pResult->GetErrorCode();
    const CString strMessage = pResult->GetErrorText();
    CString strText;
    if (!DealMgr()->XferErrorCode(strCode, strText))
        strText.Format("%s:%s\n%s:%s", (LPCTSTR)LoadText(kCodeLabel), (LPCTSTR)strCode,
            (LPCTSTR)LoadText(kMessageLabel), (LPCTSTR)strMessage);
    if (CanShowMessage())
        ShowMessageStr(this, strText, MB_ICONHAND);
    CString strLog;
    strLog.Format("Code:%s CodeMsg:%s", (LPCTSTR)strCode, (LPCTSTR)strMessage);
    CMuLogMgr::WriteLog(kModule, "CHECK_RESULT", strLog);
}

// Second step of an answer. The request is looked up afresh, as it may have been cancelled or
// replaced while the message was queued. With none left there is no result to handle, but the
// closing steps below still run, so the controls do not stay locked.
LRESULT CViewTitleBase::OnRequestDone(WPARAM wParam, LPARAM lParam)
{
    const RequestKey key(static_cast<int>(wParam), static_cast<int>(lParam));
    CTSPtr<ITSRequest> request;
    auto pending = m_mapPending.find(key);
    if (pending != m_mapPending.end())
        request = pending->second;
    // The answer that posted this notice was replaced before it came round:
    // the key now holds a newer query of the kind, whose own notice follows.
    if (request && request->IsPending())
        return 1;
    if (request) {
        CTSPtr<ITSResult> result;
        if (!request->GetResult(&result) || !result) {
            const CString strText = LoadText(kNoResult);
            if (CanShowMessage())
                ShowMessageStr(this, strText, MB_ICONHAND);
            CMuLogMgr::WriteLog(kModule, "CHECK_RESULT", strText);
        } else if (result->GetResultCode() == 0) {
            DispatchResult(result.Get());
            SaveResultCache(result.Get());
        } else {
            ShowResultError(result.Get());
        }
    }
    if (m_bUserQuery)
        CMuLogMgr::WriteProcEnd(kQuerySection);
    SetUserQuery(FALSE);
    RemovePendingRequest(request);
    // With requests of several kinds under way, the manager keeps this view until the last has
    // gone.
    if (GetPendingCount() == 0)
        DealMgr()->ForgetQuery(this);
    EnableControls(TRUE);
    // Comes after EnableControls(TRUE), since a Query started while the button is disabled would
    // only be deferred again. The flag is cleared first, so that the follow-up can itself be
    // deferred anew.
    if (m_bRequeryPending) {
        m_bRequeryPending = false;
        if (m_bAutoQuery)
            PostMessage(VIEWTITLE_WM_ACCOUNT_CHANGED, 0, 0);
        else
            Requery();
    }
    return 1;
}

// The layout is updated whether or not HandleResult accepted the result.
BOOL CViewTitleBase::DispatchResult(ITSResult* pResult)
{
    const BOOL bHandled = HandleResult(pResult);
    UpdateLayout();
    return bHandled;
}

// The requests are cancelled before the list is cleared, as the list is what leads to them. A
// notice that still arrives is judged against m_mapPending in OnRequestNotice.
void CViewTitleBase::CancelRequest()
{
    for (auto& entry : m_mapPending)
        if (entry.second)
            entry.second->Cancel();
    ClearPendingRequests();
    if (m_bUserQuery) {
        CMuLogMgr::WriteLog(kModule, "CANCEL_REQUEST", "User Cancel Request");
        CMuLogMgr::WriteProcEnd(kQuerySection);
    }
}

// Common end for a query that times out, loses its connection, or whose view is hidden or
// destroyed. May be called with no query running, and without a window, where KillTimer must not
// be called.
void CViewTitleBase::StopQuery()
{
    DealMgr()->ForgetQuery(this);
    SetUserQuery(FALSE);
    CancelRequest();
    if (m_hWnd != NULL)
        KillTimer(VIEWTITLE_TIMER_QUERY);
    EnableControls(TRUE);
}

void CViewTitleBase::DropQuery()
{
    StopQuery();
}

void CViewTitleBase::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != VIEWTITLE_TIMER_QUERY) {
        CViewBase::OnTimer(nIDEvent);
        return;
    }
    ShowMessageID(this, kTimedOut, MB_OK);
    StopQuery();
}

void CViewTitleBase::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CViewBase::OnShowWindow(bShow, nStatus);
    // Status 0 means ShowWindow hid the view. Other values tell that its parent was minimized or
    // covered, and the query goes on then.
    if (!bShow && nStatus == 0)
        StopQuery();
}

void CViewTitleBase::OnDestroy()
{
    // Done while the window still exists, so that the timer can be stopped and the controls
    // reached.
    StopQuery();
    m_notices.clear();
    CViewBase::OnDestroy();
}

// On a lost connection stops the query and empties the view; on a new one refills the accounts
// and, with automatic queries on, starts one. The manager's own requests are cancelled before the
// view's.
void CViewTitleBase::OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected)
{
    if (!bConnected) {
        DealMgr()->CancelRequest();
        StopQuery();
        m_bInitialized = false;
    }
    CComboBox* pCombo = GetAccountCombo();
    if (pCombo == nullptr)
        return;
    const int nSel = pCombo->GetCurSel();
    // A null item pointer marks the entry for all accounts. It has to be read before ResetContent
    // drops the selection.
    const BOOL bAllWasSelected = nSel >= 0 && pCombo->GetItemDataPtr(nSel) == nullptr;
    // The combo goes first, because its items point to records in m_accounts.
    pCombo->ResetContent();
    m_accounts.clear();
    if (!bConnected) {
        pCombo->SetCurSel(-1);
        SetLabelText(VIEWTITLE_ACCOUNT_ID, "");
        SetLabelText(VIEWTITLE_TIME_ID, "");
        ClearContent();
        return;
    }
    const int nLastType = FillAccounts(pszTSID, bAllWasSelected);
    auto* pMutView = dynamic_cast<CMutView*>(GetOwner());
    // No automatic query without a query button, without an account (type -1), or while the owning
    // CMutView blocks it.
    if (!m_bAutoQuery || GetDlgItem(VIEWTITLE_QUERY_ID) == nullptr || nLastType < 0
        || (pMutView != nullptr && pMutView->GetAutoQueryBlock() != 0))
        return;
    // Types 1 to 4 are announced as an account change; another type, such as 0 or 5, gets a posted
    // query click instead.
    if (nLastType >= 1 && nLastType <= 4)
        PostMessage(VIEWTITLE_WM_ACCOUNT_CHANGED, 0, 0);
    else
        PostMessage(WM_COMMAND, MAKEWPARAM(VIEWTITLE_QUERY_ID, BN_CLICKED), 0);
}

// Attaches m_cbAccount to the control on first use, so the combo works from whichever method asks
// first. Null as long as the control does not exist.
CComboBox* CViewTitleBase::GetAccountCombo() const
{
    if (m_cbAccount.m_hWnd == NULL && m_hWnd != NULL && ::GetDlgItem(m_hWnd, VIEWTITLE_COMBO_ID) != NULL)
        m_cbAccount.SubclassDlgItem(VIEWTITLE_COMBO_ID, const_cast<CViewTitleBase*>(this));
    return m_cbAccount.m_hWnd != NULL ? &m_cbAccount : nullptr;
}

// Returns the type of the last accepted account, or -1 without a service or an accepted account.
// The combo must exist and be empty, as OnTradeConnChanged sees to.
int CViewTitleBase::FillAccounts(LPCTSTR pszTSID, BOOL bAllWasSelected)
{
    CComboBox* pCombo = GetAccountCombo();
    CTradeServiceMut* pService = DealMgr()->GetTradeService(pszTSID);
    if (pService == nullptr)
        return -1;
    for (const TSAccountRecord& account : pService->GetAccounts())
        if (AcceptAccount(&account))
            m_accounts.push_back(account);
    if (m_accounts.empty())
        return -1;
    // A loop of its own, after the last push_back: a growing vector moves its records, and
    // addresses stored earlier would no longer be valid.
    for (TSAccountRecord& account : m_accounts)
        pCombo->SetItemDataPtr(pCombo->AddString(account.GetDisplayName()), &account);
    // Offered from two accounts up: three accounts give four entries, with this one at index 0.
    if (HasAllAccountsEntry() && pCombo->GetCount() > 1)
        pCombo->SetItemDataPtr(pCombo->InsertString(0, LoadText(kAllAccounts)), nullptr);
    pCombo->SetCurSel(0);
    SetAccountIndex(0, FALSE);
    const int nLastType = m_accounts.back().m_nType;
    const CString strLast = GetLastAccountID(nLastType);
    // If all accounts were chosen before, index 0 stays selected; otherwise the remembered account
    // is chosen when the list has it.
    if (!bAllWasSelected && !strLast.IsEmpty() && RestoreLastAccount())
        SelectAccountByID(strLast, FALSE);
    return nLastType;
}

// Attaches a label on first use, like GetAccountCombo. An ID other than the title's or the
// account's yields the time label.
CViewTitleLabel* CViewTitleBase::Label(UINT nID) const
{
    CViewTitleLabel* pLabel = nID == VIEWTITLE_TITLE_ID ? &m_wndTitle
        : nID == VIEWTITLE_ACCOUNT_ID                   ? &m_wndAccount
                                                        : &m_wndTime;
    if (pLabel->m_hWnd == NULL && m_hWnd != NULL && ::GetDlgItem(m_hWnd, static_cast<int>(nID)) != NULL)
        pLabel->SubclassDlgItem(nID, const_cast<CViewTitleBase*>(this));
    return pLabel->m_hWnd != NULL ? pLabel : nullptr;
}

void CViewTitleBase::SetLabelText(UINT nID, const CString& strText)
{
    // Kept even when the view has no account label to show it.
    if (nID == VIEWTITLE_ACCOUNT_ID)
        m_strAccountText = strText;
    if (CViewTitleLabel* pLabel = Label(nID))
        pLabel->SetLabelText(strText);
}

// An override returning TRUE adds an entry with a null item pointer, which SetAccountIndex then
// accepts at index 0 and CollectRequestAccounts reads as every account in the combo.
BOOL CViewTitleBase::HasAllAccountsEntry()
{
    return FALSE;
}

BOOL CViewTitleBase::RestoreLastAccount()
{
    return TRUE;
}

BOOL CViewTitleBase::AcceptAccount(const TSAccountRecord* pAccount)
{
    return pAccount != nullptr;
}

// Checks an index and may update the labels; it does not move the combo's selection. A null item
// pointer is valid only at index 0 and only for a view that has the all-accounts entry.
BOOL CViewTitleBase::SetAccountIndex(int nIndex, BOOL bShowText)
{
    CComboBox* pCombo = GetAccountCombo();
    const BOOL bValid = pCombo != nullptr && nIndex >= 0 && nIndex < pCombo->GetCount()
        && (pCombo->GetItemDataPtr(nIndex) != nullptr || (nIndex == 0 && HasAllAccountsEntry()));
    if (!bValid) {
        if (m_bUserQuery)
            ShowAccountError();
        return FALSE;
    }
    if (bShowText) {
        if (const auto* pAccount = static_cast<const TSAccountRecord*>(pCombo->GetItemDataPtr(nIndex)))
            SetLabelText(VIEWTITLE_ACCOUNT_ID, pAccount->GetDisplayName());
        // The shown time belongs to an earlier result and stays blank until SetTitleWithTime sets
        // a new one.
        SetLabelText(VIEWTITLE_TIME_ID, "");
    }
    return TRUE;
}

// Ignores case, unlike FindAccountByID. SetCurSel sends no CBN_SELCHANGE, so OnAccountChange does
// not run and strAccLastTradeID keeps its value.
BOOL CViewTitleBase::SelectAccountByID(CString strAccount, BOOL bShowText)
{
    CComboBox* pCombo = GetAccountCombo();
    if (pCombo == nullptr || strAccount.IsEmpty())
        return FALSE;
    for (int i = 0; i < pCombo->GetCount(); ++i) {
        const auto* pAccount = static_cast<const TSAccountRecord*>(pCombo->GetItemDataPtr(i));
        if (pAccount != nullptr && pAccount->m_strID.CompareNoCase(strAccount) == 0) {
            pCombo->SetCurSel(i);
            return SetAccountIndex(i, bShowText);
        }
    }
    return FALSE;
}

void CViewTitleBase::OnAccountChange()
{
    CComboBox* pCombo = GetAccountCombo();
    // No null check is needed on the combo, as this runs on the combo's own notification.
    const int nSel = pCombo->GetCurSel();
    SetAccountIndex(nSel, FALSE);
    if (const auto* pAccount = nSel >= 0 ? static_cast<const TSAccountRecord*>(pCombo->GetItemDataPtr(nSel)) : nullptr)
        CDealMgr::strAccLastTradeID = pAccount->m_strID;
}

// Null without a selection and also for the all-accounts entry. The record belongs to m_accounts,
// so the pointer must not be kept past the next OnTradeConnChanged.
const TSAccountRecord* CViewTitleBase::GetCurAccountData() const
{
    CComboBox* pCombo = GetAccountCombo();
    const int nSel = pCombo != nullptr ? pCombo->GetCurSel() : -1;
    return nSel >= 0 ? static_cast<const TSAccountRecord*>(pCombo->GetItemDataPtr(nSel)) : nullptr;
}

const TSAccountRecord* CViewTitleBase::FindAccountByID(const CString& strAccount) const
{
    CComboBox* pCombo = GetAccountCombo();
    for (int i = 0; pCombo != nullptr && i < pCombo->GetCount(); ++i) {
        const auto* pAccount = static_cast<const TSAccountRecord*>(pCombo->GetItemDataPtr(i));
        if (pAccount != nullptr && pAccount->m_strID == strAccount)
            return pAccount;
    }
    return nullptr;
}

CString CViewTitleBase::GetAccountDisplayName(const CString& strAccount) const
{
    const TSAccountRecord* pAccount = FindAccountByID(strAccount);
    return pAccount != nullptr ? pAccount->GetDisplayName() : CString();
}

CString CViewTitleBase::GetLastAccountID(int nAccountType)
{
    return nAccountType == kFutOptAccount ? CDealMgr::strViewAccLastTradeIDFutOpt : CDealMgr::strViewAccLastTradeID;
}

// With the all-accounts entry chosen the remembered account stays as it was, but the pending
// requests are cleared in either case.
void CViewTitleBase::RememberStockAccount()
{
    ClearPendingRequests();
    if (const TSAccountRecord* pAccount = GetCurAccountData())
        CDealMgr::strViewAccLastTradeID = pAccount->m_strID;
}

void CViewTitleBase::RememberFutOptAccount()
{
    ClearPendingRequests();
    if (const TSAccountRecord* pAccount = GetCurAccountData())
        CDealMgr::strViewAccLastTradeIDFutOpt = pAccount->m_strID;
}

// FALSE for the all-accounts entry, which has no single record; CollectRequestAccounts covers that
// choice.
BOOL CViewTitleBase::FillRequestAccount(ITSObject* pObject, ZKP_ACCOUNT_INFO& account) const
{
    const TSAccountRecord* pAccount = GetCurAccountData();
    return pAccount != nullptr
        && DealMgr()->BuildRequestAccInfo(pObject, &account, pAccount->m_strID, pAccount->m_strKey, VIEWTITLE_REQUEST_KIND);
}

// The account need not be the selected one, but it must be in the combo.
BOOL CViewTitleBase::FillRequestAccountByID(ITSObject* pObject, ZKP_ACCOUNT_INFO& account, const CString& strAccount) const
{
    const TSAccountRecord* pAccount = FindAccountByID(strAccount);
    return pAccount != nullptr
        && DealMgr()->BuildRequestAccInfo(pObject, &account, pAccount->m_strID, pAccount->m_strKey, VIEWTITLE_REQUEST_KIND);
}

BOOL CViewTitleBase::FillOrderAccount(COrder* pOrder)
{
    const TSAccountRecord* pAccount = GetCurAccountData();
    if (pOrder == nullptr || pAccount == nullptr)
        return FALSE;
    pOrder->SetAccount(pAccount->m_strID);
    pOrder->m_strAccountName = pAccount->GetDisplayName();
    pOrder->m_strAccountText3 = pAccount->m_strKey;
    return TRUE;
}

// An order that already has a service keeps it, and the answer is then FALSE as well.
BOOL CViewTitleBase::SetOrderServiceID(COrder* pOrder)
{
    if (pOrder == nullptr || !pOrder->GetTSID().IsEmpty())
        return FALSE;
    pOrder->SetTSID(DealMgr()->GetActServiceTSID());
    return TRUE;
}

// Shows or hides the title line and moves every child window by its height. The title's enabled
// state remembers which of the two holds, so a repeated call returns early and does not shift the
// controls twice.
void CViewTitleBase::ShowTitleBar(BOOL bShow)
{
    CViewTitleLabel* pTitle = Label(VIEWTITLE_TITLE_ID);
    if (pTitle == nullptr || (pTitle->IsWindowEnabled() != FALSE) == (bShow != FALSE))
        return;
    CViewTitleLabel* pAccount = Label(VIEWTITLE_ACCOUNT_ID);
    for (CWnd* pLabel : {static_cast<CWnd*>(pTitle), static_cast<CWnd*>(pAccount)}) {
        if (pLabel == nullptr)
            continue;
        pLabel->EnableWindow(bShow);
        pLabel->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    }
    const CRect rcTitle = RectInView(this, pTitle);
    // With a title 20 high, hiding gives -20 and a control at top 48 goes to 28; showing gives +20
    // and brings it back to 48.
    m_nTitleShift = bShow ? rcTitle.Height() : -rcTitle.Height();
    for (CWnd* pChild = GetWindow(GW_CHILD); pChild != nullptr; pChild = pChild->GetWindow(GW_HWNDNEXT)) {
        const CRect rc = RectInView(this, pChild);
        pChild->SetWindowPos(nullptr, rc.left, rc.top + m_nTitleShift, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // The title was measured before the loop moved it, so the shift is added to give its present
    // place.
    PlaceTimeLabel(bShow, rcTitle + CPoint(0, m_nTitleShift));
}

// Keeps the time label visible while the title line is hidden by moving it to the end of the query
// row, and puts it back later. An empty m_rcTimeInTitle means that the label was not moved.
void CViewTitleBase::PlaceTimeLabel(BOOL bInTitle, const CRect& rcTitle)
{
    CViewTitleLabel* pTime = Label(VIEWTITLE_TIME_ID);
    if (pTime == nullptr)
        return;
    const CRect rcTime = RectInView(this, pTime);
    if (bInTitle) {
        // The saved place already includes the upward shift, so the new shift is added: a label at
        // top 4 was saved at -16 under a title 20 high, and -16 + 20 gives 4 again.
        if (!m_rcTimeInTitle.IsRectEmpty())
            pTime->SetWindowPos(nullptr, m_rcTimeInTitle.left, m_rcTimeInTitle.top + m_nTitleShift, 0, 0,
                SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        m_rcTimeInTitle.SetRectEmpty();
        return;
    }
    // Moved up with the hidden line, it would stand over the window above.
    CWnd* pRow = GetDlgItem(VIEWTITLE_QUERY_ID);
    if (pRow == nullptr)
        pRow = GetAccountCombo();
    // A label that does not overlap the title's line is not part of it and stays where the shift
    // put it.
    if (pRow == nullptr || rcTime.top >= rcTitle.bottom || rcTime.bottom <= rcTitle.top)
        return;
    const CRect rcRow = RectInView(this, pRow);
    int nRight = rcRow.right;
    for (CWnd* pChild = GetWindow(GW_CHILD); pChild != nullptr; pChild = pChild->GetWindow(GW_HWNDNEXT)) {
        const CRect rc = RectInView(this, pChild);
        const int nMiddle = rc.CenterPoint().y;
        // A control counts as in the row when its middle is: for a row from 28 to 48, one from 30
        // to 46 has its middle at 38. The style bit is read because IsWindowVisible would deny
        // every child while the view itself is hidden.
        if (pChild != pTime && (pChild->GetStyle() & WS_VISIBLE) != 0 && nMiddle >= rcRow.top && nMiddle < rcRow.bottom)
            nRight = std::max(nRight, static_cast<int>(rc.right));
    }
    m_rcTimeInTitle = rcTime;
    pTime->SetWindowPos(nullptr, nRight + kTimeGap, rcRow.CenterPoint().y - rcTime.Height() / 2, 0, 0,
        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// States 2 and 3 count as connected. A missing connection is reported before an empty list, since
// the list is emptied when the connection is lost.
void CViewTitleBase::ShowAccountError()
{
    CDealMgr* pMgr = DealMgr();
    const int nState = pMgr->TradeConnState(pMgr->GetActService());
    CComboBox* pCombo = GetAccountCombo();
    UINT nID = kChooseAccount;
    if (nState != 2 && nState != 3)
        nID = kNotConnected;
    else if (pCombo == nullptr || pCombo->GetCount() == 0)
        nID = kNoAccounts;
    ShowMessageID(this, nID, MB_OK);
    if (pCombo != nullptr)
        pCombo->SetFocus();
}

// An empty or null time gives the market's current one; text that is not in the result form comes
// back unchanged.
CString CViewTitleBase::FormatQueryTime(LPCTSTR pszTime)
{
    CString strTime = pszTime != nullptr ? pszTime : "";
    if (strTime.IsEmpty())
        return MarketNow().Format("%Y/%m/%d %H:%M:%S");
    if (!IsResultTime(strTime))
        return strTime;
    // Each position allows for the marks already inserted: yyyy/mmdd hhmmss, yyyy/mm/dd hhmmss,
    // yyyy/mm/dd hh:mmss, yyyy/mm/dd hh:mm:ss.
    strTime.Insert(4, '/');
    strTime.Insert(7, '/');
    strTime.Insert(13, ':');
    strTime.Insert(16, ':');
    return strTime;
}

void CViewTitleBase::SetTitleWithTime(LPCTSTR pszTime)
{
    m_strTimeText.Format("%s [%s]", (LPCTSTR)m_strTimeCaption, (LPCTSTR)FormatQueryTime(pszTime));
    CViewTitleLabel* pLabel = Label(VIEWTITLE_TIME_ID);
    if (pLabel == nullptr)
        return;
    pLabel->SetLabelText(m_strTimeText);
    CClientDC dc(this);
    const CSize size = dc.GetTextExtent(m_strTimeText);
    const CRect rc = RectInView(this, pLabel);
    // Widens or narrows the label to its text; its corner and height stay.
    pLabel->MoveWindow(rc.left, rc.top, size.cx, rc.Height());
}

// Gives -1 without information on the active service, which the date checks read as no limit.
int CViewTitleBase::GetViewLimit(int nValue) const
{
    const RUVServiceInfo* pInfo = GetTSServiceInfo(DealMgr()->GetActServiceTSID());
    return pInfo != nullptr ? pInfo->GetViewSettingValue(m_nViewID, nValue) : -1;
}

int CViewTitleBase::GetRefreshInterval() const
{
    return GetViewLimit(kRefreshSeconds);
}

CString CViewTitleBase::GetViewSettingText4() const
{
    const RUVServiceInfo* pInfo = GetTSServiceInfo(DealMgr()->GetActServiceTSID());
    return pInfo != nullptr ? pInfo->GetViewSettingText(m_nViewID, 4) : CString();
}

// GetDlgItem yields a CDateTimeCtrl only after the view has bound one to the control; until then
// the cast gives null, even though the picker is on screen.
CDateTimeCtrl* CViewTitleBase::DatePicker(BOOL bStart) const
{
    if (m_hWnd == NULL)
        return nullptr;
    return dynamic_cast<CDateTimeCtrl*>(GetDlgItem(bStart ? VIEWTITLE_START_DATE_ID : VIEWTITLE_END_DATE_ID));
}

// Without a picker the caller's structure is left untouched, so GetQuerySystemTime clears its own
// first.
void CViewTitleBase::GetQueryTime(BOOL bStart, SYSTEMTIME* pTime) const
{
    if (CDateTimeCtrl* pPicker = DatePicker(bStart))
        pPicker->GetTime(pTime);
}

SYSTEMTIME CViewTitleBase::GetQuerySystemTime(BOOL bStart) const
{
    SYSTEMTIME time {};
    GetQueryTime(bStart, &time);
    return time;
}

// The date as one number, 9 April 2030 being 20300409, which sorts by day and ignores the time; 0
// without a picker.
int CViewTitleBase::GetQueryDate(BOOL bStart) const
{
    if (DatePicker(bStart) == nullptr)
        return 0;
    const SYSTEMTIME time = GetQuerySystemTime(bStart);
    return time.wYear * 10000 + time.wMonth * 100 + time.wDay;
}

BOOL CViewTitleBase::SetQueryDate(BOOL bStart, const SYSTEMTIME* pTime)
{
    CDateTimeCtrl* pPicker = DatePicker(bStart);
    if (pPicker == nullptr || pTime == nullptr)
        return FALSE;
    // A copy, because SetTime takes a pointer to a structure that is not const.
    SYSTEMTIME time = *pTime;
    return pPicker->SetTime(&time);
}

// Lets the pickers offer the days from the earliest allowed one to the market's present moment;
// without a limit their range is left alone.
void CViewTitleBase::InitDateRange()
{
    const int nMonths = GetViewLimit(kEarliestMonths);
    COleDateTime earliest;
    if (nMonths == -1 || !GetDateMonthsBack(nMonths, earliest))
        return;
    const COleDateTime now = MarketNow();
    for (BOOL bStart : {TRUE, FALSE})
        if (CDateTimeCtrl* pPicker = DatePicker(bStart))
            pPicker->SetRange(&earliest, &now);
}

void CViewTitleBase::OnDateDropDown(NMHDR*, LRESULT* pResult)
{
    // Set again at each opening, so that the upper end keeps up with the market clock.
    InitDateRange();
    *pResult = 0;
}

BOOL CViewTitleBase::CheckEarliestDate(const COleDateTime& start)
{
    const int nMonths = GetViewLimit(kEarliestMonths);
    COleDateTime earliest;
    if (nMonths == -1 || !GetDateMonthsBack(nMonths, earliest))
        return TRUE;
    // A start exactly at the earliest moment passes.
    if (start >= earliest)
        return TRUE;
    CString strText;
    strText.Format(kStartTooEarly, nMonths);
    ShowMessageStr(this, strText, MB_ICONHAND);
    return FALSE;
}

BOOL CViewTitleBase::CheckMaxSpan(const COleDateTime& start, const COleDateTime& end)
{
    const int nMonths = GetViewLimit(kLongestMonths);
    // Whole days would let a range of 30 days and some hours pass.
    if (nMonths == -1 || (end - start).GetTotalSeconds() / kSecondsPerDay <= nMonths * kDaysPerMonth)
        return TRUE;
    CString strText;
    strText.Format(kRangeTooLong, nMonths);
    ShowMessageStr(this, strText, MB_ICONHAND);
    return FALSE;
}

// Compares full moments, time of day included. The checks go from order to earliest start to span
// and end at the first that fails, so one message is shown at most.
BOOL CViewTitleBase::ValidateQueryDateRange(BOOL bCheckEarliest, BOOL bCheckSpan)
{
    if (DatePicker(TRUE) == nullptr || DatePicker(FALSE) == nullptr)
        return FALSE;
    const COleDateTime start(GetQuerySystemTime(TRUE));
    const COleDateTime end(GetQuerySystemTime(FALSE));
    if (start > end) {
        ShowMessageID(this, kStartAfterEnd, MB_ICONHAND);
        return FALSE;
    }
    if (bCheckEarliest && !CheckEarliestDate(start))
        return FALSE;
    return !bCheckSpan || CheckMaxSpan(start, end);
}

// Compares whole days, so a start later in the day than the end passes when both fall on the same
// date. The span is not checked.
BOOL CViewTitleBase::ValidateQueryStart()
{
    if (DatePicker(TRUE) == nullptr || DatePicker(FALSE) == nullptr)
        return FALSE;
    if (GetQueryDate(FALSE) < GetQueryDate(TRUE)) {
        ShowMessageID(this, kStartAfterEnd, MB_ICONHAND);
        return FALSE;
    }
    return CheckEarliestDate(COleDateTime(GetQuerySystemTime(TRUE)));
}

// Builds one entry for the selected account, or one for each when the all-accounts entry is
// chosen. When an account fails, the list may already hold those before it, so use it only after
// TRUE.
BOOL CViewTitleBase::CollectRequestAccounts(ITSObject* pObject, std::vector<ZKP_ACCOUNT_INFO>& accounts) const
{
    accounts.clear();
    CComboBox* pCombo = GetAccountCombo();
    const int nSelected = pCombo != nullptr ? pCombo->GetCurSel() : CB_ERR;
    if (pObject == nullptr || nSelected == CB_ERR)
        return FALSE;
    const BOOL bAll = pCombo->GetItemDataPtr(nSelected) == nullptr;
    // With the all-accounts entry and two accounts, choosing index 0 visits 0 to 2 and skips the
    // null item at 0; choosing index 2 visits only 2.
    for (int i = bAll ? 0 : nSelected; i < (bAll ? pCombo->GetCount() : nSelected + 1); ++i) {
        const auto* pAccount = static_cast<const TSAccountRecord*>(pCombo->GetItemDataPtr(i));
        ZKP_ACCOUNT_INFO account {};
        if (pAccount == nullptr)
            continue;
        if (!DealMgr()->BuildRequestAccInfo(pObject, &account, pAccount->m_strID, pAccount->m_strKey, '\0'))
            return FALSE;
        accounts.push_back(account);
    }
    return !accounts.empty();
}
