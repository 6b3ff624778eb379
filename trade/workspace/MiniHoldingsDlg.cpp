/*
 * Lists the holdings of one securities account as symbol, name and shares. SetAccount drops any
 * earlier query, finds the account at the active service and starts an asynchronous request, kept
 * in m_pending. When the request is done it notifies this window, and OnRequestDone reads the
 * result into the list. Destroying the window cancels what is still pending.
 */
#include "trade/workspace/MiniHoldingsDlg.h"

#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/StockHoldingImport.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/editions/HoldingQuery.h"

#include <algorithm>
#include <vector>

namespace {

// Column titles of the list.
const UINT kColumnTexts[] = { 59550, 59558, 59559 };
// Runs parallel to kColumnTexts; OnInitDialog reads three entries from both.
const int kColumnWidths[] = { 80, 90, 70 };
// Keeps the top of the dialog free for the account's name.
const int kListTop = 18;

} // namespace

BEGIN_MESSAGE_MAP(CMiniHoldingsDlg, CXTResizeDialog)
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_MESSAGE(MINIHOLD_WM_REQUEST_DONE, OnRequestDone)
END_MESSAGE_MAP()

CMiniHoldingsDlg::CMiniHoldingsDlg()
    : CXTResizeDialog(MINIHOLD_TEMPLATE_ID)
{
}

CMiniHoldingsDlg::~CMiniHoldingsDlg() = default;

BOOL CMiniHoldingsDlg::Create(CWnd* pParent, BOOL)
{
    return CXTResizeDialog::Create(MINIHOLD_TEMPLATE_ID, pParent);
}

BOOL CMiniHoldingsDlg::OnInitDialog()
{
    CXTResizeDialog::OnInitDialog();
    // The dialog still opens if the list cannot be created, which is why later code checks the
    // list's window before using it.
    if (!m_list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SINGLESEL, CRect(0, 0, 0, 0), this,
            MINIHOLD_LIST_ID))
        return TRUE;
    for (int i = 0; i < 3; ++i)
        m_list.InsertColumn(i, CStrUtil::LoadResourceString(kColumnTexts[i]), i == 2 ? LVCFMT_RIGHT : LVCFMT_LEFT,
            kColumnWidths[i]);
    FitList();
    return TRUE;
}

void CMiniHoldingsDlg::FitList()
{
    // WM_SIZE can arrive before OnInitDialog has created the list.
    if (m_list.GetSafeHwnd() == NULL)
        return;
    CRect rect;
    GetClientRect(&rect);
    // In a client area 10 high the list gets height 0 rather than -8.
    m_list.MoveWindow(0, kListTop, rect.Width(), std::max(0, rect.Height() - kListTop));
}

void CMiniHoldingsDlg::OnSize(UINT nType, int cx, int cy)
{
    CXTResizeDialog::OnSize(nType, cx, cy);
    FitList();
}

BOOL CMiniHoldingsDlg::SetAccount(const AccInfo& account)
{
    // The old query and its rows go before any look-up, so a failure below cannot leave another
    // account's holdings on show.
    CancelQuery();
    if (m_list.GetSafeHwnd() != NULL)
        m_list.DeleteAllItems();
    const CString strTSID = DealMgr()->GetActServiceTSID();
    CTradeServiceMut* pService = DealMgr()->GetTradeService(strTSID);
    if (pService == NULL)
        return FALSE;
    const std::vector<TSAccountRecord>& accounts = pService->GetAccounts();
    // The id alone is not enough: the account must also be of the securities kind.
    const auto it = std::find_if(accounts.begin(), accounts.end(), [&](const TSAccountRecord& record) {
        return record.m_nType == ZKP_ACCKIND_STOCK && record.m_strID == account.szAccount;
    });
    if (it == accounts.end())
        return FALSE;
    // The service reads its accounts again at each look-up: a copy is kept.
    const TSAccountRecord record = *it;
    m_strAccount = record.m_strID;
    SetDlgItemText(MINIHOLD_ACCOUNT_ID, record.GetDisplayName());
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject(strTSID);
    ZKP_QUERY_INFO2 info { GetActiveTradeDate(0), 1 };
    CTSPtr<ITSRequest> request;
    ZKP_ACCOUNT_INFO accountInfo {};
    // Each step needs the one before it: the service object makes the request, then fills the
    // account information, which the request must accept before it is called.
    if (!object || ZKPRequest_QueryHolding(object.Get(), &request, &info) == 0 || !request
        || !DealMgr()->BuildRequestAccInfo(object.Get(), &accountInfo, record.m_strID, record.m_strKey, '\0')
        || request->SetAccountInfo(&accountInfo) < 0)
        return FALSE;
    // The request reports back to this window with a private message, which the message map routes
    // to OnRequestDone.
    const ZKP_NOTIFYPARAM notify = { m_hWnd, MINIHOLD_WM_REQUEST_DONE, 0 };
    if (request->SetNotify(notify.hWnd, notify.uMsg, notify.lParam) < 0 || request->Call(&notify) < 0)
        return FALSE;
    // Stored only once the call has started, so after a failure IsQuerying stays FALSE.
    m_pending = request;
    return TRUE;
}

LRESULT CMiniHoldingsDlg::OnRequestDone(WPARAM, LPARAM)
{
    // The request moves to a local first, so the dialog no longer counts as querying whether or
    // not the result can be read.
    CTSPtr<ITSRequest> request = m_pending;
    m_pending = CTSPtr<ITSRequest>();
    CTSPtr<ITSResult> result;
    CTSPtr<ITSResultHolding> holdings;
    // Without a pending request or a readable result the list keeps what it shows.
    if (!request || !request->GetResult(&result) || !result || ZKPResult_QueryHolding(result.Get(), &holdings) == 0
        || !holdings || m_list.GetSafeHwnd() == NULL)
        return 1;
    m_list.DeleteAllItems();
    for (int i = 0; i < holdings->GetCount(); ++i) {
        COrder holding;
        // Records that cannot be imported are skipped. Rows are appended at the current item
        // count, so they stay gapless and in the answer's order.
        if (!ImportStockHoldingRec(&holding, holdings->GetRecord(i)))
            continue;
        const int nRow = m_list.InsertItem(m_list.GetItemCount(), holding.GetSymbol());
        m_list.SetItemText(nRow, 1, holding.GetName());
        CString strShares;
        strShares.Format("%d", holding.GetQuantity());
        m_list.SetItemText(nRow, 2, strShares);
    }
    return 1;
}

void CMiniHoldingsDlg::CancelQuery()
{
    // Cancels before letting go of the pointer; with nothing pending this does nothing, so callers
    // need not check.
    if (m_pending)
        m_pending->Cancel();
    m_pending = CTSPtr<ITSRequest>();
}

// Enter and Escape stay in the list: the dialog is a child of its host.
void CMiniHoldingsDlg::OnOK() {}

void CMiniHoldingsDlg::OnCancel() {}

void CMiniHoldingsDlg::OnDestroy()
{
    // The request holds this window's handle for its notice, so it is cancelled while the window
    // still exists.
    CancelQuery();
    CXTResizeDialog::OnDestroy();
}
