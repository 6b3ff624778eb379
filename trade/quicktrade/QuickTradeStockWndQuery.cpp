/*
 * Fetches the account's orders and keeps the ladder in step with them. A full query goes from
 * SendOrderQuery through StartQuery to m_request, whose messages come back to OnRequestNotify and
 * OnRequestDone, and the result is read and shown. Trade notices take a shorter path:
 * OnTradeNotify looks up just the orders concerned and updates them one by one, falling back to a
 * full query when nothing is found. Both paths split by securities or futures and options,
 * following the kind of the quick bar's account.
 */
#include "trade/quicktrade/QuickTradeStockWnd.h"

#include "base/TradeNotifyFilter.h"
#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "outside/muTrade/AccInfo.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "trade/quicktrade/QTLadderWnd2.h"
#include "trade/quicktrade/QTOrderLookup.h"
#include "trade/quicktrade/QuickBarWnd2.h"
#include "trade/viewbase/MarketClock.h"

namespace {

const int kStockKind = 0;
const int kFutOptKind = 1;
const int kStockAccount = 1;
const int kFutOptAccount = 2;
// The order queries' trade types of securities and of futures and options.
const int kStockTradeType = 4;
const int kFutOptTradeType = 7;
// Securities, futures and options.
const int kNoticeMarkets = 7;

} // namespace

// No query is sent without a quick bar, without an account, or for an account kind other than 1 or
// 2.
void CQuickTradeStockWnd::SendOrderQuery()
{
    AccInfo account;
    if (m_pQuickBar == NULL || !m_pQuickBar->GetAccount(&account))
        return;
    if (account.nKind == kStockAccount)
        SendStockOrderQuery();
    else if (account.nKind == kFutOptAccount)
        SendFutOptOrderQuery();
}

BOOL CQuickTradeStockWnd::StartQuery(ITSObject* pObject, CTSPtr<ITSRequest> request, int nKind)
{
    // The caller has already copied the word into its query, so it can return to 1 here. A query
    // that fails before this point leaves the word as it was, and a pending 0 from ResetQuery then
    // goes out with the next attempt.
    m_nQueryWord = 1;
    ZKP_ACCOUNT_INFO account;
    // The account is filled in first, and the request is not started if that fails. nKind is the
    // value the two request handlers test for in lParam.
    return FillRequestAccount(pObject, &account) && m_request.Start(this, std::move(request), account, nKind);
}

BOOL CQuickTradeStockWnd::SendStockOrderQuery()
{
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject(DealMgr()->GetActServiceTSID());
    if (!object)
        return FALSE;
    ZKP_QUERY_INFO info;
    info.nDate = MarketTodayNumber();
    info.nTradeType = COrderUtil::Transform(kStockTradeType);
    info.nFlag = m_nQueryWord;
    CTSPtr<ITSRequest> request;
    // Both a zero return and an empty request count as failure, so StartQuery always gets a
    // request to own.
    if (ZKPRequest_QueryAll(object.Get(), &request, &info) == 0 || !request)
        return FALSE;
    return StartQuery(object.Get(), std::move(request), kStockKind);
}

BOOL CQuickTradeStockWnd::SendFutOptOrderQuery()
{
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject(DealMgr()->GetActServiceTSID());
    if (!object)
        return FALSE;
    ZKP_TFX_QUERY_INFO info;
    info.nDate = 1;
    info.nTradeType = COrderUtil::Transform(kFutOptTradeType);
    info.nFlag = m_nQueryWord;
    CTSPtr<ITSRequest> request;
    if (ZKPRequest_TFXQueryAll(object.Get(), &request, &info) == 0 || !request)
        return FALSE;
    return StartQuery(object.Get(), std::move(request), kFutOptKind);
}

LRESULT CQuickTradeStockWnd::OnRequestNotify(WPARAM, LPARAM lParam)
{
    if (lParam == kStockKind || lParam == kFutOptKind)
        m_request.Notified(this, lParam);
    return 1;
}

// The kind in lParam decides how the result is read, so other values are turned away before the
// result is taken. When there is no result, the orders on show stay as they are.
LRESULT CQuickTradeStockWnd::OnRequestDone(WPARAM, LPARAM lParam)
{
    if (lParam != kStockKind && lParam != kFutOptKind)
        return 1;
    CTSPtr<ITSResult> result = m_request.TakeResult(this);
    if (result && lParam == kStockKind)
        OnStockOrderResult(result.Get());
    else if (result)
        OnFutOptOrderResult(result.Get());
    return 1;
}

BOOL CQuickTradeStockWnd::OnStockOrderResult(ITSResult* pResult)
{
    return ShowOrderResult(pResult, kStockKind);
}

BOOL CQuickTradeStockWnd::OnFutOptOrderResult(ITSResult* pResult)
{
    return ShowOrderResult(pResult, kFutOptKind);
}

BOOL CQuickTradeStockWnd::ShowOrderResult(ITSResult* pResult, int nKind)
{
    AccInfo account;
    GetAccount(&account);
    std::vector<std::unique_ptr<COrder>> orders;
    // The reader is given the symbol and account of this moment, not those at the time the query
    // was sent. If reading fails, nothing is passed on and the ladder keeps its orders.
    const BOOL bRead = nKind == kStockKind ? CQTOrderLookup::ReadStockOrders(pResult, m_strSymbol, account, orders)
                                           : CQTOrderLookup::ReadFutOptOrders(pResult, m_strSymbol, account, orders);
    if (bRead)
        ShowOrders(nKind, orders);
    return bRead;
}

void CQuickTradeStockWnd::ShowOrders(int nKind, std::vector<std::unique_ptr<COrder>>& orders)
{
    if (nKind != kStockKind && nKind != kFutOptKind)
        return;
    // This window keeps no list of its own for the array ShowResult takes, so it lasts only for
    // the call.
    CPtrArray shown;
    ShowResult(orders, shown);
}

// The filter compares the notice with the active service and the bar's account and returns an
// action. The account's kind then picks the record format: an orders notice for kind 1 goes to
// QueryMultiStock, a match notice for kind 2 to QueryOneFutopt. Other actions are ignored.
LRESULT CQuickTradeStockWnd::OnTradeNotify(WPARAM wParam, LPARAM lParam)
{
    AccInfo account;
    if (m_pQuickBar == NULL || !m_pQuickBar->GetAccount(&account))
        return 0;
    const auto* pRecord = reinterpret_cast<const BYTE*>(lParam);
    const int nAction = TradeNotifyFilter(static_cast<int>(wParam), pRecord, kNoticeMarkets,
        DealMgr()->GetActServiceTSID(), account.szAccount, account.nKind);
    if (nAction == TRADENOTIFY_REFRESH)
        Refresh();
    else if (nAction == TRADENOTIFY_ORDERS && account.nKind == kStockAccount)
        QueryMultiStock(pRecord);
    else if (nAction == TRADENOTIFY_ORDERS && account.nKind == kFutOptAccount)
        QueryMultiFutopt(pRecord);
    else if (nAction == TRADENOTIFY_MATCH && account.nKind == kStockAccount)
        QueryOneStock(pRecord);
    else if (nAction == TRADENOTIFY_MATCH && account.nKind == kFutOptAccount)
        QueryOneFutopt(pRecord);
    return 0;
}

// A count of zero starts a full query and still returns TRUE; a negative count returns FALSE
// without one. The lambdas capture pRecord by reference, so they may run only while this call
// lasts.
BOOL CQuickTradeStockWnd::QueryMultiStock(const BYTE* pRecord)
{
    const int nFound = LookUp([&](const CQTOrderLookup& lookup) {
        return lookup.StockOrders(pRecord, [this](const ZKP_QUERYORDER_RECORD* p) { return UpdateOneStock(p); });
    });
    if (nFound == 0)
        Refresh();
    return nFound >= 0;
}

BOOL CQuickTradeStockWnd::QueryOneStock(const BYTE* pRecord)
{
    const int nFound = LookUp([&](const CQTOrderLookup& lookup) {
        return lookup.StockMatch(pRecord, [this](const ZKP_QUERYORDER_RECORD* p) { return UpdateOneStock(p); });
    });
    if (nFound == 0)
        Refresh();
    // Stricter than the multiple look-up: a count of zero also starts a full query, but returns
    // FALSE here.
    return nFound > 0;
}

BOOL CQuickTradeStockWnd::QueryMultiFutopt(const BYTE* pRecord)
{
    const int nFound = LookUp([&](const CQTOrderLookup& lookup) {
        return lookup.FutOptOrders(pRecord, [this](const ZKP_TFX_QUERYORDER_RECORD* p) { return UpdateOneFutopt(p); });
    });
    if (nFound == 0)
        Refresh();
    return nFound >= 0;
}

BOOL CQuickTradeStockWnd::QueryOneFutopt(const BYTE* pRecord)
{
    const int nFound = LookUp([&](const CQTOrderLookup& lookup) {
        return lookup.FutOptMatch(pRecord, [this](const ZKP_TFX_QUERYORDER_RECORD* p) { return UpdateOneFutopt(p); });
    });
    if (nFound == 0)
        Refresh();
    return nFound > 0;
}

// Called by the look-up for a record it found. A record that cannot be imported is dropped and
// leaves the shown orders alone; otherwise ownership of the new order passes to UpdateLookedUp.
BOOL CQuickTradeStockWnd::UpdateOneStock(const ZKP_QUERYORDER_RECORD* pRecord)
{
    auto pOrder = std::make_unique<COrder>();
    if (!pOrder->ImportQueryResData(pRecord))
        return FALSE;
    UpdateLookedUp(std::move(pOrder));
    return TRUE;
}

BOOL CQuickTradeStockWnd::UpdateOneFutopt(const ZKP_TFX_QUERYORDER_RECORD* pRecord)
{
    // Same steps as for securities, but this record layout needs its own import.
    auto pOrder = std::make_unique<COrder>();
    if (!pOrder->ImportQueryFutOptData(pRecord))
        return FALSE;
    UpdateLookedUp(std::move(pOrder));
    return TRUE;
}
