/*
 * Turns trade notices into look-ups of single orders and brings the answers into the window.
 * OnTradeNotify filters a notice against the quick bar's account and either refreshes everything
 * or looks up the orders it names. Each answer passes through UpdateOneFutopt, which updates the
 * book first, then the ladder and the side panel. A failed look-up or update starts the order
 * query timer, while quote notices take a separate path to the ladder.
 */
#include "trade/quicktrade/QuickTradeWnd.h"

#include "app/TradeNotifyFilter.h"
#include "outside/MULog/MULog.h"
#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muStock/StockKey.h"
#include "outside/muTrade/AccInfo.h"
#include "outside/muTrade/Order.h"
#include "trade/quicktrade/CustomTradeWnd.h"
#include "trade/quicktrade/QTLadderWnd.h"
#include "trade/quicktrade/QuickBarWnd.h"
#include "trade/quicktrade/QuickTradeWndTimers.h"

#include <algorithm>

namespace {

const CMULog s_log;

// Futures, options and their combinations.
const int kFutOptMarkets = 7;
// The account kind whose orders are looked up singly; for other kinds the order and match notices
// are dropped.
const int kFutOptAccount = 2;

} // namespace

LRESULT CQuickTradeWnd::OnTradeNotify(WPARAM wParam, LPARAM lParam)
{
    // Without a quick bar or an account there is nothing to compare the notice with, so it is
    // ignored.
    AccInfo account;
    if (m_pQuickBar == NULL || !m_pQuickBar->GetAccount(&account))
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
        if (account.nKind == kFutOptAccount)
            QueryOneFutopt(pRecord);
        break;
    default:
        break;
    }
    return 0;
}

// Looks up every order an order notice lists. TRUE means that the look-ups were made, not that all
// succeeded; FALSE means that service, record or account was missing.
BOOL CQuickTradeWnd::QueryMultiFutopt(const BYTE* pRecord)
{
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject(DealMgr()->GetActServiceTSID());
    ZKP_ACCOUNT_INFO account;
    if (!object || pRecord == NULL || !FillRequestAccount(object.Get(), &account))
        return FALSE;
    BOOL bFailed = FALSE;
    // The count comes from the record itself, so it is capped to keep the reads below inside its
    // order lists. A count of zero or less skips the loop.
    const int nCount = std::min(ZKPGetInt(pRecord, ZK_NOTIFY_ORDER_COUNT_OFFSET), ZK_NOTIFY_ORDER_MAX);
    for (int i = 0; i < nCount; ++i) {
        ZKP_TFX_QUERYOID_INFO info;
        // Markets and order IDs lie in two parallel lists: for i = 2 the market is read 8 bytes
        // into its list and the ID two ID sizes into the other.
        info.nCode = ZKPGetInt(pRecord, ZK_NOTIFY_ORDER_MARKETS_OFFSET + 4 * i);
        const CString strOID = ZKPGetText(pRecord, ZK_NOTIFY_ORDER_IDS_OFFSET + ZK_NOTIFY_ORDER_ID_SIZE * i, ZK_NOTIFY_ORDER_ID_SIZE);
        ZKPPutText(info.szOID, sizeof(info.szOID), strOID);
        // Declared inside the loop so that each look-up starts with an empty result and cannot
        // pick up the previous order's.
        CTSPtr<ITSResultTFXQueryOrderMatch> result;
        // A call that reports success but delivers no result counts as failed too. The loop goes
        // on, so one bad order does not hold up the rest.
        if (ZKPGet_TFXQueryOrderMatch(object.Get(), &account, &info, &result) == 0 || !result) {
            s_log(MULOG_LEVEL_ERROR).Write("CQuickTradeWnd::QueryMultiFutopt() ZKPGet_TFXQueryOrderMatch fail\n");
            s_log(MULOG_LEVEL_ERROR).Write("ZKPGet_TFXQueryOrderMatch2: OID:%s \n", strOID.GetString());
            bFailed = TRUE;
        } else if (!UpdateOneFutopt(result->GetOrderRecord())) {
            s_log(MULOG_LEVEL_ERROR).Write("CQuickTradeWnd::QueryMultiFutopt UpdateOneFutopt fail");
            bFailed = TRUE;
        }
    }
    // Set once after the loop, so several failures lead to one timer.
    if (bFailed)
        SetTimer(QT_TIMER_ORDER_QUERY, 1, NULL);
    return TRUE;
}

// Looks up the order behind a match notice by two IDs and the order number, where QueryMultiFutopt
// uses a single order ID. A failure sets the timer at once, as there is one order to try.
BOOL CQuickTradeWnd::QueryOneFutopt(const BYTE* pRecord)
{
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject(DealMgr()->GetActServiceTSID());
    ZKP_ACCOUNT_INFO account;
    if (!object || pRecord == NULL || !FillRequestAccount(object.Get(), &account))
        return FALSE;
    ZKP_TFX_QUERYORDERNO_INFO info;
    info.nCode = ZKPGetInt(pRecord, ZK_NOTIFY_MATCH_MARKET_OFFSET);
    const CString strID1 = ZKPGetText(pRecord, ZK_NOTIFY_MATCH_ID1_OFFSET, ZK_NOTIFY_MATCH_ID_SIZE);
    const CString strID2 = ZKPGetText(pRecord, ZK_NOTIFY_MATCH_ID2_OFFSET, ZK_NOTIFY_MATCH_ID_SIZE);
    const CString strOrderNo = ZKPGetText(pRecord, ZK_NOTIFY_MATCH_ORDERNO_OFFSET, ZK_NOTIFY_MATCH_ORDERNO_SIZE);
    ZKPPutText(info.szID1, sizeof(info.szID1), strID1);
    ZKPPutText(info.szID2, sizeof(info.szID2), strID2);
    ZKPPutText(info.szOrderNo, sizeof(info.szOrderNo), strOrderNo);
    CTSPtr<ITSResultTFXQueryOrderMatch> result;
    if (ZKPGet_TFXQueryOrderMatch2(object.Get(), &account, &info, &result) == 0 || !result) {
        s_log(MULOG_LEVEL_ERROR).Write("CQuickTradeWnd::QueryOneFutopt() ZKPGet_TFXQueryOrderMatch2 fail\n");
        s_log(MULOG_LEVEL_ERROR).Write("ZKPGet_TFXQueryOrderMatch2: ID1:%s ID2:%s OrderNo:%s \n", strID1.GetString(),
            strID2.GetString(), strOrderNo.GetString());
        SetTimer(QT_TIMER_ORDER_QUERY, 1, NULL);
        return FALSE;
    }
    if (UpdateOneFutopt(result->GetOrderRecord()))
        return TRUE;
    s_log(MULOG_LEVEL_ERROR).Write("CQuickTradeWnd::QueryOneFutopt() UpdateOneFutopt fail\n");
    SetTimer(QT_TIMER_ORDER_QUERY, 1, NULL);
    return FALSE;
}

// Takes one looked-up record into the window. FALSE is kept for a record that cannot be imported,
// and makes the callers start the timer.
BOOL CQuickTradeWnd::UpdateOneFutopt(const ZKP_TFX_QUERYORDER_RECORD* pRecord)
{
    auto pOrder = std::make_unique<COrder>();
    if (!pOrder->ImportQueryFutOptData(pRecord))
        return FALSE;
    // Another symbol's order is no failure: TRUE keeps the callers from querying again for it.
    if (pOrder->GetSymbol() != m_strSymbol)
        return TRUE;
    AccInfo account;
    if (m_pQuickBar != NULL)
        m_pQuickBar->GetAccount(&account);
    StampAccount(pOrder.get(), account);
    // These three values are taken before the std::move below gives the order to the book.
    const double dPrice = pOrder->GetPrice();
    const int nSide = pOrder->GetSide();
    const BOOL bMatched = pOrder->m_nMatchQty != 0;
    m_book.Add(std::move(pOrder));
    // The level is read after the order went in, so the ladder receives it complete.
    if (m_pLadder != NULL)
        m_pLadder->UpdatePriceOrders(dPrice, nSide, m_book.GetLevel(dPrice, nSide));
    ShowSummary();
    if (bMatched && m_pSidePanel != NULL)
        m_pSidePanel->ShowMatchAlert();
    return TRUE;
}

// Hands the side panel the whole book, not just the changed order. The array is local and the
// orders remain the book's.
void CQuickTradeWnd::ShowSummary()
{
    if (m_pSidePanel == NULL)
        return;
    CPtrArray all;
    m_book.GetAll(all);
    m_pSidePanel->SetOrders(&all);
}

// Returns 0 and leaves the ladder alone when there is no symbol, no key in the pool, or the key
// does not accept the notice.
LRESULT CQuickTradeWnd::OnQuoteNotify(WPARAM wParam, LPARAM lParam)
{
    CStockKey* pKey = m_strSymbol.IsEmpty() ? NULL : m_keyPool.GetPoolStockKey(m_strSymbol);
    if (pKey == NULL || !pKey->OnZNSDataNotify(static_cast<int>(wParam), reinterpret_cast<const void*>(lParam)))
        return 0;
    if (m_pLadder != NULL)
        m_pLadder->Refresh();
    return 1;
}
