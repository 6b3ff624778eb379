/*
 * Runs a small window that queries one trading account and shows the answer in a grid. StartQuery
 * clears the old rows and SendQuery keeps the new request in m_pending; its completion comes back
 * as a window message, and ProcessResult reads the result. m_pAccount points into m_accounts, so a
 * refill of that vector must be followed by a new selection. m_bAutoRefresh tells a query the
 * window started itself from one the user asked for, and just the latter is announced to other
 * windows. Logins, account changes and notices lead back to AutoQuery, which does nothing while
 * the window is hidden.
 */
#include "trade/workspace/MiniAccountDlg.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/MainWindow.h"
#include "outside/muStock/StockKey.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/records/StockTradeRec.h"
#include "trade/viewbase/MutReportCtrl.h"
#include "trade/workspace/TradePaneManager.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

// The window's own messages, its commands and the grid's notifications are not mapped here;
// WindowProc, OnCommand and OnNotify handle them.
BEGIN_MESSAGE_MAP(CMiniAccountDlg, CXTResizeDialog)
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

const UINT kGridBitmap = 74;
const DWORD kGridStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | 0x115;
const UINT kNoConnection = 37449;
const UINT kNoAccounts = 37450;
const UINT kChooseAccount = 37451;
// Byte offsets into the raw blocks that come with the connection notices; they must match the
// sender's layout.
const int kConnectedFlagOffset = 32;
const int kServerRecordKind = 18;
const int kServerKindOffset = 72;
const int kServerTextOffset = 76;
// The server message's text is read no further than this.
const size_t kServerTextSize = 256;

BOOL IsLoggedIn()
{
    const int nState = DealMgr()->TradeConnState(DealMgr()->GetActService());
    return nState == 2 || nState == 3;
}

}

CMiniAccountDlg::CMiniAccountDlg(UINT nTemplate, LPARAM nNoticeKind)
    : CXTResizeDialog(nTemplate), m_pReport(std::make_unique<CMutReportCtrl>()), m_keys(0),
      m_nNoticeKind(nNoticeKind), m_nTemplate(nTemplate), m_forwarder(this)
{
    m_keys.Init("");
}

CMiniAccountDlg::~CMiniAccountDlg()
{
    if (m_nQuoteList != 0)
        m_keys.RemoveQuoteListWithData(m_nQuoteList);
}

BOOL CMiniAccountDlg::CreateDlg(CWnd* pParent, BOOL bColorSet)
{
    // Set before Create, which runs OnInitDialog and with it ApplyColorSet, where the flag is
    // read.
    m_bColorSet = bColorSet;
    return CXTResizeDialog::Create(m_nTemplate, pParent);
}

CString CMiniAccountDlg::GetServiceTSID()
{
    return DealMgr()->GetActServiceTSID();
}

BOOL CMiniAccountDlg::OnInitDialog()
{
    ShowWindow(SW_HIDE);
    // OnDestroy takes the window off this list again.
    StockMgr()->AddNotifyWnd(m_hWnd);
    // The base call runs DoDataExchange, which binds the account box, so the accounts are filled
    // after it.
    CXTResizeDialog::OnInitDialog();
    FillAccounts();
    // Created with an empty rectangle; PlaceReport gives it its size once the columns are in.
    if (!m_pReport->CreateReport(this, MINIACC_GRID_ID, CRect(0, 0, 0, 0), kGridBitmap, kGridStyle))
        return FALSE;
    ClearRows();
    InitColumns();
    ApplyColorSet();
    PlaceReport();
    m_pReport->Populate();
    return TRUE;
}

BOOL CMiniAccountDlg::PreTranslateMessage(MSG* pMsg)
{
    // -1 means that the forwarder left the message alone; any other value, 0 included, is the
    // answer.
    const int nForwarded = m_forwarder.Forward(pMsg);
    return nForwarded != -1 ? nForwarded : CXTResizeDialog::PreTranslateMessage(pMsg);
}

void CMiniAccountDlg::DoDataExchange(CDataExchange* pDX)
{
    CXTResizeDialog::DoDataExchange(pDX);
    DDX_Control(pDX, MINIACC_ACCOUNT_ID, m_wndAccounts);
}

BOOL CMiniAccountDlg::FillAccounts()
{
    CComboBox* pCombo = GetAccountCombo();
    if (pCombo != nullptr)
        pCombo->ResetContent();
    // From here until SelectAccount has run, m_pAccount may point to a record that is gone and
    // must not be used.
    m_accounts.clear();
    if (CTradeServiceMut* pService = DealMgr()->GetTradeService(GetServiceTSID()))
        for (const TSAccountRecord& account : pService->GetAccounts())
            if (AcceptAccount(account))
                m_accounts.push_back(account);
    // The item data point into the vector, which no longer grows.
    for (TSAccountRecord& account : m_accounts)
        if (pCombo != nullptr)
            pCombo->SetItemDataPtr(pCombo->AddString(account.GetDisplayName()), &account);
    if (pCombo != nullptr)
        pCombo->SetCurSel(m_accounts.empty() ? -1 : 0);
    SelectAccount();
    return !m_accounts.empty();
}

// A null account empties the window. pAccount must not point into m_accounts, which is cleared
// before the record is copied.
BOOL CMiniAccountDlg::SetSingleAccount(const TSAccountRecord* pAccount)
{
    m_accounts.clear();
    CComboBox* pCombo = GetAccountCombo();
    if (pCombo != nullptr)
        pCombo->ResetContent();
    if (pAccount != nullptr) {
        m_accounts.reserve(1);
        m_accounts.push_back(*pAccount);
        if (pCombo != nullptr)
            pCombo->SetItemDataPtr(pCombo->AddString(pAccount->GetDisplayName()), &m_accounts.front());
    }
    if (pCombo != nullptr)
        pCombo->SetCurSel(pCombo->GetCount() > 0 ? 0 : -1);
    // Without a box the one account is the dialog's all the same.
    m_pAccount = m_accounts.empty() ? nullptr : &m_accounts.front();
    if (pCombo != nullptr)
        SelectAccount();
    AutoQuery();
    return TRUE;
}

void CMiniAccountDlg::SelectAccount()
{
    CComboBox* pCombo = GetAccountCombo();
    const int nSel = pCombo != nullptr ? pCombo->GetCurSel() : -1;
    if (nSel < 0) {
        m_pAccount = nullptr;
        return;
    }
    // GetItemDataPtr answers -1 on an error; then, as with a null pointer, the account chosen
    // before is kept.
    if (void* pData = pCombo->GetItemDataPtr(nSel); pData != nullptr && pData != reinterpret_cast<void*>(-1))
        m_pAccount = static_cast<const TSAccountRecord*>(pData);
}

void CMiniAccountDlg::OnTradeConnChanged()
{
    if (IsLoggedIn()) {
        FillAccounts();
        AutoQuery();
        return;
    }
    // Logged out: requests are cancelled first, then box, account and rows are emptied. m_accounts
    // keeps its records, but with m_pAccount null no query can start from them.
    DealMgr()->CancelRequest();
    CancelPendingRequest();
    if (CComboBox* pCombo = GetAccountCombo())
        pCombo->ResetContent();
    m_pAccount = nullptr;
    ClearRows();
    if (m_pReport->GetSafeHwnd() != NULL)
        m_pReport->Populate();
}

// OnInitDialog hides the window, so no query starts before it is shown. A dialog without a query
// button never queries.
BOOL CMiniAccountDlg::CanQuery()
{
    return m_hWnd != NULL && IsWindowVisible() && GetDlgItem(MINIACC_QUERY_ID) != nullptr;
}

// Without an account this does nothing and says nothing; the button's handler is the one that
// explains.
void CMiniAccountDlg::AutoQuery()
{
    if (CanQuery() && m_pAccount != nullptr)
        StartQuery(TRUE);
}

void CMiniAccountDlg::OnQueryButton()
{
    if (!CanQuery())
        return;
    if (m_pAccount != nullptr) {
        StartQuery(FALSE);
        return;
    }
    CComboBox* pCombo = GetAccountCombo();
    // The first cause that applies is named: no login, then an empty box, then no account chosen.
    const UINT nText = !IsLoggedIn()                 ? kNoConnection
        : (pCombo == nullptr || pCombo->GetCount() == 0) ? kNoAccounts
                                                          : kChooseAccount;
    ShowMessageStr(this, CStrUtil::LoadResourceString(nText), MB_OK);
    if (FocusAccountsOnMessage() && pCombo != nullptr)
        pCombo->SetFocus();
}

void CMiniAccountDlg::StartQuery(BOOL bAuto)
{
    // Kept for ProcessResult, which runs when the answer comes and has no other way to know who
    // asked.
    m_bAutoRefresh = bAuto;
    CancelPendingRequest();
    ClearRows();
    EnableQuery(FALSE);
    if (m_nQuoteList != 0) {
        m_keys.RemoveQuoteListWithData(m_nQuoteList);
        m_nQuoteList = 0;
    }
    // Emptied before sending, so that after a failed send ProcessResult finds no request and can't
    // show the earlier answer as the new one.
    m_pending = CTSPtr<ITSRequest>();
    if (!SendQuery())
        EnableQuery(TRUE);
}

// Builds the request, fills in the account, sets the completion message and calls. Each step that
// fails returns FALSE, and StartQuery then frees the button.
BOOL CMiniAccountDlg::SendQuery()
{
    const CString strTSID = GetServiceTSID();
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject(strTSID);
    if (!object || m_pAccount == nullptr)
        return FALSE;
    CTSPtr<ITSRequest> request;
    if (!MakeRequest(object.Get(), request) || !request)
        return FALSE;
    ZKP_ACCOUNT_INFO account {};
    if (!DealMgr()->BuildRequestAccInfo(object.Get(), &account, m_pAccount->m_strID, m_pAccount->m_strKey, '5')
        || request->SetAccountInfo(&account) < 0)
        return FALSE;
    const ZKP_NOTIFYPARAM notify = {m_hWnd, MINIACC_WM_REQUEST_DONE, reinterpret_cast<LPARAM>(this)};
    if (request->SetNotify(notify.hWnd, notify.uMsg, notify.lParam) < 0 || request->Call(&notify) < 0)
        return FALSE;
    // Kept last, once the call has gone out, so that m_pending never holds a request that failed
    // to start.
    m_pending = request;
    return TRUE;
}

void CMiniAccountDlg::EnableQuery(BOOL bEnable)
{
    if (CWnd* pQuery = GetDlgItem(MINIACC_QUERY_ID))
        pQuery->EnableWindow(bEnable);
}

void CMiniAccountDlg::CancelPendingRequest()
{
    // The request stays in m_pending after being cancelled; StartQuery is what lets it go.
    if (m_pending && m_pending->IsPending())
        m_pending->Cancel();
}

LRESULT CMiniAccountDlg::OnRequestDone()
{
    // Cleared before the result is read: if reading fails, the grid is left empty and the button
    // can still be used.
    ClearRows();
    ProcessResult();
    EnableQuery(TRUE);
    return 1;
}

BOOL CMiniAccountDlg::ProcessResult()
{
    if (!m_pending)
        return FALSE;
    CTSPtr<ITSResult> result;
    if (!m_pending->GetResult(&result) || !result)
        return FALSE;
    // The other account windows follow a query the user asked for.
    const BOOL bTell = !m_bAutoRefresh && StockMgr()->GetSafeHwnd() != NULL;
    // Set back after bTell is worked out, so that one user query leads to one notice at most. The
    // request itself is kept, which lets ShowLastResult read it again.
    m_bAutoRefresh = TRUE;
    if (!ReadResult(result.Get()))
        return FALSE;
    // Sent once the result has been read, with this window's handle, by which OnAccountChanged
    // knows its own notice.
    if (bTell)
        ::PostMessage(StockMgr()->GetSafeHwnd(), MINIACC_WM_ACCOUNT_CHANGED, reinterpret_cast<WPARAM>(m_hWnd), m_nNoticeKind);
    return TRUE;
}

BOOL CMiniAccountDlg::ShowLastResult()
{
    ClearRows();
    // Set before the result is read, so that showing it again tells no other window.
    m_bAutoRefresh = TRUE;
    return ProcessResult();
}

void CMiniAccountDlg::ClearRows()
{
    // The rows own their orders: the report only lets them go.
    if (CXTPReportRecords* pRecords = m_pReport->GetRecords())
        pRecords->RemoveAll();
}

// Lets the old quote list go before asking for the new one. "A,B," is cut to "A,B"; a text of
// commas alone ends up empty and gives 0, which stands for no list throughout the class.
void CMiniAccountDlg::KeepQuotes(const CString& strSymbols)
{
    if (m_nQuoteList != 0)
        m_keys.RemoveQuoteListWithData(m_nQuoteList);
    CString strList = strSymbols;
    strList.TrimRight(',');
    m_nQuoteList = strList.IsEmpty() ? 0 : m_keys.AddQuoteListWithData(strList, TRUE, FALSE, TRUE);
}

CStockKey* CMiniAccountDlg::GetQuoteKey(const CString& strSymbol)
{
    CStockKey* pKey = strSymbol.IsEmpty() ? nullptr : m_keys.GetPoolStockKey(strSymbol);
    if (pKey != nullptr)
        pKey->UpdateQuote();
    return pKey;
}

BOOL CMiniAccountDlg::ShowRows(BOOL bExpand)
{
    if (m_pReport->GetSafeHwnd() == NULL)
        return FALSE;
    // Populate builds the visible rows from the records, so expanding and fitting the widths come
    // after it.
    m_pReport->Populate();
    if (bExpand)
        m_pReport->ExpandAll();
    m_pReport->AdjustColumnWidths(TRUE, std::make_pair(-1, 10));
    return TRUE;
}

// The text must start with a number: "2 closed" gives 2, while "closed" gives FALSE and leaves
// *pCode alone. The kind is copied out with memcpy, since the block need not be aligned for an
// int.
BOOL CMiniAccountDlg::ReadServerCode(const void* pBlock, int* pCode)
{
    if (pBlock == nullptr)
        return FALSE;
    const auto* pRecord = static_cast<const char*>(pBlock);
    int nKind = 0;
    std::memcpy(&nKind, pRecord + kServerKindOffset, sizeof(nKind));
    const char* pszText = pRecord + kServerTextOffset;
    if (nKind != kServerRecordKind || *pszText == '\0')
        return FALSE;
    const std::string text(pszText, strnlen(pszText, kServerTextSize));
    return std::sscanf(text.c_str(), "%d", pCode) == 1;
}

LRESULT CMiniAccountDlg::OnAccountChanged(WPARAM wParam, LPARAM lParam)
{
    // Without a sender or a kind the notice is for everyone and is followed at once.
    if (wParam == 0 || lParam == 0) {
        AutoQuery();
        return 1;
    }
    // A hidden window, the sender itself and windows of another kind do not follow. The query
    // started below is an automatic one and sends no notice of its own, so two windows can't keep
    // setting each other off.
    if (!IsWindowVisible() || reinterpret_cast<HWND>(wParam) == m_hWnd || lParam != m_nNoticeKind)
        return 1;
    // A main window showing another module than its pages does not follow.
    IMainWindow* pFrame = GetMainWindowOf(this);
    if (pFrame == nullptr || pFrame->GetActiveChildID() <= 1)
        AutoQuery();
    return 1;
}

LRESULT CMiniAccountDlg::OnConnectionNotice(WPARAM wParam, LPARAM lParam)
{
    if (lParam == 0)
        return 0;
    // Codes 0 and 2 count and others are ignored; 0 also cancels the request under way. What
    // happens next rests on the login state that OnTradeConnChanged asks for itself, not on the
    // code.
    if (wParam == 3) {
        int nCode = -1;
        if (!ReadServerCode(reinterpret_cast<const void*>(lParam), &nCode) || (nCode != 0 && nCode != 2))
            return 0;
        if (nCode == 0)
            CancelPendingRequest();
        OnTradeConnChanged();
        return 1;
    }
    // The other notice, 8, carries a connected flag in place of a text; a block whose first byte
    // is 0 is ignored.
    if (wParam != 8)
        return 0;
    const auto* pBlock = reinterpret_cast<const char*>(lParam);
    if (pBlock[0] == '\0')
        return 0;
    int nConnected = 0;
    std::memcpy(&nConnected, pBlock + kConnectedFlagOffset, sizeof(nConnected));
    if (nConnected == 0)
        CancelPendingRequest();
    OnTradeConnChanged();
    return 1;
}

void CMiniAccountDlg::ApplyColorSet()
{
    CColorSet* pColors = GetColorSetOf(this);
    if (m_pReport->GetSafeHwnd() == NULL || pColors == nullptr || !m_bColorSet)
        return;
    m_pReport->ApplyColorSet(pColors);
    m_pReport->SetCustomBackground(TRUE);
    m_pReport->Populate();
}

void CMiniAccountDlg::OnLinkClick(CXTPReportRecord* pRecord, int nItem)
{
    auto* pRow = dynamic_cast<CStockTradeRec*>(pRecord);
    if (pRow == nullptr || pRow->GetOrder() == nullptr)
        return;
    IMainWindow* pFrame = GetMainWindowOf(this);
    CTradePaneManager* pPanes = pFrame != nullptr ? pFrame->GetTradePaneManager() : nullptr;
    if (pPanes == nullptr)
        return;
    const COrder order = MakeClickOrder(*pRow->GetOrder(), nItem);
    // The pane manager is handed a heap copy, which is not deleted here; the row keeps its own
    // order.
    pPanes->PlaceOrder(MINIACC_CMD_ORDER, new COrder(order), -1);
}

LRESULT CMiniAccountDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case MINIACC_WM_TRADE_NOTICE:
        AutoQuery();
        return 1;
    // Does the same as the trade notice above but answers 0 where that one answers 1.
    case MINIACC_WM_REFRESH:
        AutoQuery();
        return 0;
    case MINIACC_WM_ACCOUNT_CHANGED:
        return OnAccountChanged(wParam, lParam);
    case MINIACC_WM_REQUEST_DONE:
        return OnRequestDone();
    case MINIACC_WM_CONN_NOTICE:
        return OnConnectionNotice(wParam, lParam);
    case MINIACC_WM_COLORSET:
        ApplyColorSet();
        return 0;
    default:
        return CXTResizeDialog::WindowProc(message, wParam, lParam);
    }
}

BOOL CMiniAccountDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // CBN_SELCHANGE comes when the user chooses, not after SetCurSel, which is why FillAccounts
    // and SetSingleAccount call SelectAccount themselves.
    if (LOWORD(wParam) == MINIACC_ACCOUNT_ID && HIWORD(wParam) == CBN_SELCHANGE) {
        SelectAccount();
        AutoQuery();
        return TRUE;
    }
    if (LOWORD(wParam) == MINIACC_QUERY_ID && HIWORD(wParam) == BN_CLICKED) {
        OnQueryButton();
        return TRUE;
    }
    if (LOWORD(wParam) == MINIACC_KIND_ID && HIWORD(wParam) == BN_CLICKED) {
        OnKindButton();
        return TRUE;
    }
    return CXTResizeDialog::OnCommand(wParam, lParam);
}

BOOL CMiniAccountDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* pHeader = reinterpret_cast<NMHDR*>(lParam);
    if (pHeader == nullptr || pHeader->idFrom != MINIACC_GRID_ID
        || static_cast<int>(pHeader->code) != XTP_NM_REPORT_HYPERLINK)
        return CXTResizeDialog::OnNotify(wParam, lParam, pResult);
    // The cast holds because the id and code tested above mark this as the grid's link
    // notification. A click beside a link has a negative nHyperlink: it is answered as handled but
    // opens nothing.
    auto* pItem = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(lParam);
    if (pItem->pRow != nullptr && pItem->pColumn != nullptr && pItem->nHyperlink >= 0)
        OnLinkClick(pItem->pRow->GetRecord(), pItem->pColumn->GetItemIndex());
    *pResult = 1;
    return TRUE;
}

void CMiniAccountDlg::PlaceReport()
{
    CWnd* pQuery = GetDlgItem(MINIACC_QUERY_ID);
    if (m_pReport->GetSafeHwnd() == NULL || pQuery == nullptr)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    CRect rcQuery;
    pQuery->GetWindowRect(&rcQuery);
    ScreenToClient(&rcQuery);
    // The grid takes what is left under the query button. With its bottom at 30 the grid starts at
    // 32 and is 168 high in a client area of 200; in one of 20 the height would be -12 and is held
    // at 0.
    const int nTop = rcQuery.bottom + 2;
    m_pReport->MoveWindow(0, nTop, rcClient.Width(), std::max(rcClient.Height() - nTop, 0));
    m_pReport->AdjustColumnWidths(TRUE, std::make_pair(-1, 10));
}

void CMiniAccountDlg::OnSize(UINT nType, int cx, int cy)
{
    CXTResizeDialog::OnSize(nType, cx, cy);
    // Sizes also come in before the grid exists; PlaceReport tests its handle and returns.
    if (nType != SIZE_MINIMIZED && cx > 0 && cy > 0)
        PlaceReport();
}

void CMiniAccountDlg::OnDestroy()
{
    // Notices and the request are stopped first, while m_hWnd is still valid, so that nothing new
    // arrives for a grid being taken down. Rows, columns and grid window then go before the base
    // class finishes.
    StockMgr()->RemoveNotifyWnd(m_hWnd);
    CancelPendingRequest();
    if (m_pReport->GetSafeHwnd() != NULL) {
        ClearRows();
        m_pReport->GetColumns()->Clear();
        m_pReport->DestroyWindow();
    }
    CXTResizeDialog::OnDestroy();
}
