#include "trade/quicktrade/QuickTradeFutOptWnd.h"

#include "base/TradeNotifyFilter.h"
#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "outside/muStock/StockKey.h"
#include "outside/muTrade/AccInfo.h"
#include "outside/muTrade/Order.h"
#include "trade/quicktrade/QTOrderLookup.h"
#include "trade/quicktrade/QuickTradeWndTimers.h"

namespace {

// Futures, options and their combinations.
const int kFutOptMarkets = 7;
const int kFutOptAccount = 2;

} // namespace

LRESULT CQuickTradeFutOptWnd::OnTradeNotify(WPARAM wParam, LPARAM lParam)
{
    AccInfo account;
    if (!GetAccount(&account))
        return 0;
    const auto* pRecord = reinterpret_cast<const BYTE*>(lParam);
    switch (TradeNotifyFilter(static_cast<int>(wParam), pRecord, kFutOptMarkets, DealMgr()->GetActServiceTSID(),
        account.szAccount, account.nKind)) {
    case TRADENOTIFY_REFRESH:
        Refresh();
        break;
    case TRADENOTIFY_ORDERS:
        if (account.nKind == kFutOptAccount)
            QueryMultiFutopt(pRecord);
        break;
    case TRADENOTIFY_MATCH:
        if (account.nKind == kFutOptAccount) {
            QueryOneFutopt(pRecord);
            // A fill opens or closes a position.
            SetTimer(QT_TIMER_POSITION_QUERY, 1, NULL);
        }
        break;
    default:
        break;
    }
    return 0;
}

BOOL CQuickTradeFutOptWnd::QueryMultiFutopt(const BYTE* pRecord)
{
    const int nFound = LookUp([&](const CQTOrderLookup& lookup) {
        return lookup.FutOptOrders(pRecord, [this](const ZKP_TFX_QUERYORDER_RECORD* p) { return UpdateOneFutopt(p); });
    });
    if (nFound == 0)
        SetTimer(QT_TIMER_ORDER_QUERY, 1, NULL);
    return nFound >= 0;
}

BOOL CQuickTradeFutOptWnd::QueryOneFutopt(const BYTE* pRecord)
{
    const int nFound = LookUp([&](const CQTOrderLookup& lookup) {
        return lookup.FutOptMatch(pRecord, [this](const ZKP_TFX_QUERYORDER_RECORD* p) { return UpdateOneFutopt(p); });
    });
    if (nFound == 0)
        SetTimer(QT_TIMER_ORDER_QUERY, 1, NULL);
    return nFound > 0;
}

BOOL CQuickTradeFutOptWnd::UpdateOneFutopt(const ZKP_TFX_QUERYORDER_RECORD* pRecord)
{
    auto pOrder = std::make_unique<COrder>();
    if (!pOrder->ImportQueryFutOptData(pRecord))
        return FALSE;
    const BOOL bMatched = pOrder->m_nMatchQty != 0;
    if (UpdateLookedUp(std::move(pOrder)) == NULL)
        return TRUE;
    CPtrArray all;
    m_book.GetAll(all);
    ShowPanelOrders(all);
    if (bMatched)
        ShowPanelMatchAlert();
    return TRUE;
}
