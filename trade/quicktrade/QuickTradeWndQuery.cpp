/*
 * Keeps the window's orders and positions current by asynchronous queries. Refresh arms two
 * one-shot timers, OnTimer sends the queries, and StartQuery keeps each running request in its own
 * pending slot. The service's notice arrives in OnRequestNotify, which posts a second message, and
 * OnRequestDone then reads the result and passes it to the order or position handler. Those
 * handlers build COrder objects, stamp them with the quick bar's account and hand lists of bare
 * pointers to the ladder and the side panel.
 */
#include "trade/quicktrade/QuickTradeWnd.h"

#include "app/muApp.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "outside/muTrade/AccInfo.h"
#include "outside/muTrade/FutOptOIImport.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "trade/quicktrade/CustomTradeWnd.h"
#include "trade/quicktrade/QTLadderWnd.h"
#include "trade/quicktrade/QuickBarWnd.h"
#include "trade/quicktrade/QuickTradeWndTimers.h"

#include <cstring>
#include <ctime>

namespace {

// Futures and options, as the order queries take the trade type.
const int kFutOptTradeType = 7;
// The two kinds travel as the lParam of the request notice and of the posted done message, and
// select the pending slot, so both ends must agree on them.
const int kOrderKind = 0;
const int kPositionKind = 1;
const char kAccountKind = '5';
const int kFutureProduct = 5;
const int kOptionProduct = 6;

// A symbol longer than the field is cut to the field's size less one.
ZKP_FILTER_INFO SymbolFilter(const CString& strSymbol)
{
    ZKP_FILTER_INFO filter;
    std::strncpy(filter.szText1, strSymbol, sizeof(filter.szText1) - 1);
    return filter;
}

// The service's trade date as one decimal number, or today by the machine's clock when the lookup
// fails. With tm_year 124, tm_mon 2 and tm_mday 5 it gives 2024 * 10000 + 3 * 100 + 5 = 20240305;
// tm_mon counts from 0, hence the + 1.
int TradeDateNumber(const CString& strTSID)
{
    MUS_TDATE date {};
    time_t tDay = std::time(NULL);
    if (MUSGetTDate(strTSID, CDealMgr::ConvertTT2TDateType(kFutOptTradeType), &date, NULL))
        tDay = date.nTDate;
    struct tm local {};
    localtime_r(&tDay, &local);
    return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

} // namespace

// Setting a timer that already runs only restarts it, so several calls in a row lead to one order
// query and one position query. Without a window there is nothing to arm, and that still counts as
// success.
BOOL CQuickTradeWnd::Refresh()
{
    if (GetSafeHwnd() == NULL)
        return TRUE;
    SetTimer(QT_TIMER_ORDER_QUERY, 1, NULL);
    SetTimer(QT_TIMER_POSITION_QUERY, 1, NULL);
    return TRUE;
}

// Codes other than 1 do nothing and still give TRUE.
BOOL CQuickTradeWnd::RequestRefresh(int nWhat)
{
    if (nWhat == 1)
        Refresh();
    return TRUE;
}

// The book is told before the query is scheduled; the answer later passes through the book's
// Rebuild in ShowOrders.
BOOL CQuickTradeWnd::TrimFinished()
{
    m_book.RequestTrim();
    return Refresh();
}

// With both words back at 0, the next query of each kind carries flag 0; StartQuery sets the word
// to 1 for those after it.
BOOL CQuickTradeWnd::ResetQuery()
{
    m_book.ResetTrim();
    m_nOrderWord = 0;
    m_nPositionWord = 0;
    return Refresh();
}

void CQuickTradeWnd::OnTimer(UINT_PTR nIDEvent)
{
    switch (nIDEvent) {
    case QT_TIMER_ORDER_TIMEOUT:
    case QT_TIMER_POSITION_TIMEOUT:
        // Windows timers repeat until killed, so each case stops its own timer first and acts
        // once.
        KillTimer(nIDEvent);
        (nIDEvent == QT_TIMER_ORDER_TIMEOUT ? m_orderRequest : m_positionRequest).Cancel();
        break;
    case QT_TIMER_ORDER_QUERY:
        KillTimer(nIDEvent);
        SendOrderQuery();
        break;
    case QT_TIMER_POSITION_QUERY:
        KillTimer(nIDEvent);
        SendPositionQuery();
        break;
    default:
        CWnd::OnTimer(nIDEvent);
        break;
    }
}

BOOL CQuickTradeWnd::FillRequestAccount(ITSObject* pObject, ZKP_ACCOUNT_INFO* pInfo)
{
    AccInfo account;
    if (m_pQuickBar == NULL || !m_pQuickBar->GetAccount(&account))
        return FALSE;
    std::memset(pInfo, 0, sizeof(*pInfo));
    return DealMgr()->BuildRequestAccInfo(pObject, pInfo, account.szAccount, account.strAccount2, kAccountKind);
}

// The caller has already copied the word into the query's info, so setting it to 1 here affects
// only the next query. A request is stored as pending only after Call succeeds; on the earlier
// returns the slot keeps what it held. The request is taken by value and moved into the slot, so
// the caller must not use it afterwards.
BOOL CQuickTradeWnd::StartQuery(ITSObject* pObject, CTSPtr<ITSRequest> request, int nKind)
{
    (nKind == kOrderKind ? m_nOrderWord : m_nPositionWord) = 1;
    ZKP_ACCOUNT_INFO account;
    if (!FillRequestAccount(pObject, &account) || request->SetAccountInfo(&account) < 0)
        return FALSE;
    const ZKP_NOTIFYPARAM notify = {GetSafeHwnd(), WM_ZUL_QT_REQUESTNOTIFY, static_cast<LPARAM>(nKind)};
    if (request->SetNotify(notify.hWnd, notify.uMsg, notify.lParam) < 0 || request->Call(&notify) < 0)
        return FALSE;
    (nKind == kOrderKind ? m_orderRequest : m_positionRequest).Store(this, std::move(request));
    return TRUE;
}

void CQuickTradeWnd::SendOrderQuery()
{
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject(DealMgr()->GetActServiceTSID());
    if (!object)
        return;
    ZKP_TFX_QUERY_INFO info;
    info.nDate = 1;
    info.nTradeType = COrderUtil::Transform(kFutOptTradeType);
    info.nFlag = m_nOrderWord;
    CTSPtr<ITSRequest> request;
    // The ZKPRequest functions report failure as 0, while the request's own methods in StartQuery
    // report it as a negative number; the two tests cannot be swapped.
    if (ZKPRequest_TFXQueryAll(object.Get(), &request, &info) == 0 || !request)
        return;
    StartQuery(object.Get(), std::move(request), kOrderKind);
}

void CQuickTradeWnd::SendPositionQuery()
{
    const CString strTSID = DealMgr()->GetActServiceTSID();
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject(strTSID);
    if (!object)
        return;
    ZKP_TFX_QUERYOI_INFO info;
    info.nDate = TradeDateNumber(strTSID);
    info.nTradeType = COrderUtil::Transform(kFutOptTradeType);
    info.nFlag = m_nPositionWord;
    CTSPtr<ITSRequest> request;
    if (ZKPRequest_TFXQueryOI(object.Get(), &request, &info) == 0 || !request)
        return;
    StartQuery(object.Get(), std::move(request), kPositionKind);
}

// The timer is stopped first, so that a time-out cannot cancel the request before its result is
// read. The reading itself is left to a posted message and so happens after this notice has
// returned. A notice with nothing pending is ignored.
LRESULT CQuickTradeWnd::OnRequestNotify(WPARAM, LPARAM lParam)
{
    if (lParam != kOrderKind && lParam != kPositionKind)
        return 1;
    CQTPendingRequest& pending = lParam == kOrderKind ? m_orderRequest : m_positionRequest;
    KillTimer(pending.GetTimer());
    if (pending.IsPending())
        PostMessage(WM_ZUL_QT_REQUESTDONE, 0, lParam);
    return 1;
}

LRESULT CQuickTradeWnd::OnRequestDone(WPARAM, LPARAM lParam)
{
    if (lParam != kOrderKind && lParam != kPositionKind)
        return 1;
    CQTPendingRequest& pending = lParam == kOrderKind ? m_orderRequest : m_positionRequest;
    CTSPtr<ITSResult> result;
    if (pending.IsPending() && pending.Get()->GetResult(&result) && result) {
        if (result->GetResultCode() != 0) {
            CWnd* pFrame = GetTopLevelParent();
            // A modal dialog disables its owner frame, so an error that arrives while one is open
            // is dropped instead of putting a second box over it.
            if (pFrame != NULL && pFrame->IsWindowEnabled())
                ShowMessageStr(this, CQTPendingRequest::ErrorText(result.Get()), MB_ICONERROR);
        } else if (lParam == kOrderKind) {
            OnOrderResult(result.Get());
        } else {
            OnPositionResult(result.Get());
        }
    }
    // Reached after a good result, an error and a missing result alike, so the slot does not hold
    // on to a finished request.
    pending.Release();
    return 1;
}

void CQuickTradeWnd::StampAccount(COrder* pOrder, const AccInfo& account) const
{
    pOrder->SetTSID(DealMgr()->GetActServiceTSID());
    pOrder->SetAccount(account.szAccount);
    pOrder->m_strAccountName = account.strName;
    pOrder->m_strAccountText3 = account.strAccount2;
    // The trade manager routes a cancel by the product kind the query does
    // not carry: futures 5, options 6.
    if (pOrder->GetProductKind() == 0)
        pOrder->SetProductKind(pOrder->m_nDeal == 2 ? kOptionProduct : kFutureProduct);
}

// A result that cannot be read leaves the shown lists as they were, while a readable one with no
// records goes on to ShowOrders with an empty vector. Single records that fail to import are
// skipped. Without a quick bar the orders are stamped with an account that was never filled.
void CQuickTradeWnd::OnOrderResult(ITSResult* pResult)
{
    const ZKP_FILTER_INFO filter = SymbolFilter(m_strSymbol);
    CTSPtr<ITSResultTFXQueryOrder> typed;
    if (ZKPResult_TFXQueryAll(pResult, &typed, &filter) == 0 || !typed)
        return;
    AccInfo account;
    if (m_pQuickBar != NULL)
        m_pQuickBar->GetAccount(&account);
    std::vector<std::unique_ptr<COrder>> orders;
    for (int i = 0; i < typed->GetCount(); ++i) {
        auto pOrder = std::make_unique<COrder>();
        if (!pOrder->ImportQueryFutOptData(typed->GetRecord(i)))
            continue;
        StampAccount(pOrder.get(), account);
        orders.push_back(std::move(pOrder));
    }
    ShowOrders(orders);
}

// The book decides which orders are shown. Both lists hold bare pointers and own nothing, and the
// CPtrArray ends with this call, so a receiver must copy the pointers it needs and not keep the
// array's address.
void CQuickTradeWnd::ShowOrders(std::vector<std::unique_ptr<COrder>>& orders)
{
    std::vector<COrder*> shown;
    m_book.Rebuild(orders, shown);
    CPtrArray list;
    for (COrder* pOrder : shown)
        list.Add(pOrder);
    if (m_pLadder != NULL)
        m_pLadder->SetWorkingOrders(&list);
    if (m_pSidePanel != NULL)
        m_pSidePanel->SetOrders(&list);
}

void CQuickTradeWnd::OnPositionResult(ITSResult* pResult)
{
    const ZKP_FILTER_INFO filter = SymbolFilter(m_strSymbol);
    CTSPtr<ITSResultTFXQueryOI> typed;
    if (ZKPResult_TFXQueryOI(pResult, &typed, &filter) == 0 || !typed)
        return;
    AccInfo account;
    if (m_pQuickBar != NULL)
        m_pQuickBar->GetAccount(&account);
    // Done only once the result has proved readable, so a failed read keeps the earlier positions.
    ClearPositions();
    CPtrArray list;
    for (int i = 0; i < typed->GetCount(); ++i) {
        auto pPosition = std::make_unique<COrder>();
        if (!ImportFutOptQueryOIData(pPosition.get(), typed->GetRecord(i)))
            continue;
        StampAccount(pPosition.get(), account);
        // The pointer stays good after the move below, which hands over ownership to m_positions
        // but does not move the COrder itself.
        list.Add(pPosition.get());
        m_positions.push_back(std::move(pPosition));
    }
    if (m_pSidePanel != NULL)
        m_pSidePanel->SetPositions(&list);
}
