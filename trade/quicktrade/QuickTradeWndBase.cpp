/*
 * Keeps a quick-trade window's symbol, quote key and order book in step, and carries its orders to
 * the trade manager. Placing runs from prices to blank orders to PlaceOrders, where the derived
 * window completes each one before the batch goes out; cancelling picks the working orders from
 * the book. Results come back through ShowResult or UpdateLookedUp, which change the book first
 * and the ladder after it. The ladder, the account and the send flag come from the derived window,
 * and a missing ladder is tolerated throughout.
 */
#include "trade/quicktrade/QuickTradeWndBase.h"

#include "base/AppContext.h"
#include "base/FrameServices.h"
#include "outside/MULog/MULog.h"
#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "outside/muStock/StockKey.h"
#include "outside/muTrade/AccInfo.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/StockMgr2.h"
#include "quotedata/StockMgr.h"
#include "trade/quicktrade/QTLadderHost.h"
#include "trade/quicktrade/QTOrderLookup.h"
#include "trade/quicktrade/TradeAgent.h"
#include "trade/viewbase/ViewOrderUtil.h"

namespace {

const CMULog s_log;

// Price kind 4: at the market.
const int kMarketPrice = 4;

// Limits the time in force set in PlaceOrders to deal kinds 1 and 2; other orders keep their own.
BOOL IsFutOpt(const COrder& order)
{
    return order.m_nDeal == 1 || order.m_nDeal == 2;
}

} // namespace

BEGIN_MESSAGE_MAP(CQuickTradeWndBase, CWnd)
    ON_WM_PAINT()
    ON_MESSAGE(WM_ZUL_QUOTEDATA, OnQuoteNotify)
END_MESSAGE_MAP()

BOOL CQuickTradeWndBase::Create(CWnd* pParent, const RECT& rect, UINT nID)
{
    // WS_CLIPCHILDREN keeps the white fill of OnPaint off the panes.
    return CWnd::Create(NULL, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect, pParent, nID);
}

int CQuickTradeWndBase::SwitchSymbol(const CString& strSymbol)
{
    if (strSymbol.IsEmpty())
        return -1;
    if (strSymbol == m_strSymbol)
        return 0;
    // The new key first: a symbol the pool refuses leaves the current one whole.
    if (!m_keyPool.AddPoolStockKey(strSymbol, FALSE, TRUE, FALSE))
        return -1;
    // m_strSymbol still names the old symbol here, so this must run before the assignment below.
    if (!m_strSymbol.IsEmpty())
        m_keyPool.DelPoolStockKey(m_strSymbol);
    // The book is not touched, so a caller has to follow with Refresh, as
    // CQuickTradeWnd3::ChangeSymbol does, to replace the old symbol's orders.
    m_strSymbol = strSymbol;
    if (CQTLadderHost* pLadder = GetLadderHost()) {
        pLadder->SetKeyPool(&m_keyPool);
        pLadder->SetSymbol(m_strSymbol);
    }
    return 1;
}

// With the symbol empty, OnQuoteNotify ignores quotes, and SwitchSymbol accepts even the same
// symbol again as a new one.
void CQuickTradeWndBase::DropSymbol()
{
    m_strSymbol.Empty();
    m_keyPool.ClearPoolStockKey();
    m_book.Clear();
}

// Needs an existing window, since the manager is given its handle. Pair it with LeaveTradeSide
// before the handle goes.
void CQuickTradeWndBase::JoinTradeSide()
{
    if (StockMgr() != NULL)
        StockMgr()->AddNotifyWnd(GetSafeHwnd());
}

void CQuickTradeWndBase::LeaveTradeSide()
{
    if (StockMgr() != NULL)
        StockMgr()->RemoveNotifyWnd(GetSafeHwnd());
}

void CQuickTradeWndBase::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    dc.FillSolidRect(&rc, RGB(255, 255, 255));
}

// Returns 1 when the current symbol's key accepts the notice and 0 otherwise; the ladder is
// redrawn in the first case alone, so foreign notices cost no refresh.
LRESULT CQuickTradeWndBase::OnQuoteNotify(WPARAM wParam, LPARAM lParam)
{
    CStockKey* pKey = m_strSymbol.IsEmpty() ? NULL : m_keyPool.GetPoolStockKey(m_strSymbol);
    if (pKey == NULL || !pKey->OnZNSDataNotify(static_cast<int>(wParam), reinterpret_cast<const void*>(lParam)))
        return 0;
    if (CQTLadderHost* pLadder = GetLadderHost())
        pLadder->Refresh();
    return 1;
}

// Posted, not sent, so the caller goes on before the frame manager reacts. wParam is NULL when
// there is no parent.
void CQuickTradeWndBase::PostSettingsNotice()
{
    CWnd* pFrameMgr = GetFrameMgrWnd();
    CWnd* pParent = GetSafeHwnd() != NULL ? GetParent() : NULL;
    if (pFrameMgr != NULL && pFrameMgr->GetSafeHwnd() != NULL)
        pFrameMgr->PostMessage(WM_ZUL_QUICKTRADESETTINGS,
            reinterpret_cast<WPARAM>(pParent != NULL ? pParent->GetSafeHwnd() : NULL), 0);
}

BOOL CQuickTradeWndBase::FillRequestAccount(ITSObject* pObject, ZKP_ACCOUNT_INFO* pInfo)
{
    AccInfo account;
    // The && stops at a failed GetAccount, so a blank account never reaches FillAccount.
    return GetAccount(&account) && CQTOrderLookup::FillAccount(pObject, &account, pInfo);
}

// Runs the caller's look-ups on one service object and one account. Since -1 is also true as a
// condition, compare the result with a number.
int CQuickTradeWndBase::LookUp(const std::function<BOOL(const CQTOrderLookup&)>& run)
{
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject(DealMgr()->GetActServiceTSID());
    ZKP_ACCOUNT_INFO account;
    if (!object || !FillRequestAccount(object.Get(), &account))
        return -1;
    // The look-up object is a temporary that ends with this statement, so run must not keep a
    // reference to it.
    return run(CQTOrderLookup(object.Get(), account)) ? 1 : 0;
}

// Appends to shown without emptying it, so pass an empty array. Its pointers are good as long as
// the book holds those orders.
void CQuickTradeWndBase::ShowResult(std::vector<std::unique_ptr<COrder>>& orders, CPtrArray& shown)
{
    std::vector<COrder*> kept;
    m_book.Rebuild(orders, kept);
    for (COrder* pOrder : kept)
        shown.Add(pOrder);
    if (CQTLadderHost* pLadder = GetLadderHost())
        pLadder->SetWorkingOrders(&shown);
}

CMapStringToPtr* CQuickTradeWndBase::UpdateLookedUp(std::unique_ptr<COrder> pOrder)
{
    if (pOrder->GetSymbol() != m_strSymbol)
        return NULL;
    AccInfo account;
    GetAccount(&account);
    CQTOrderLookup::StampAccount(pOrder.get(), account);
    // Price and side are read now because the std::move below leaves pOrder empty.
    const double dPrice = pOrder->GetPrice();
    const int nSide = pOrder->GetSide();
    m_book.AddToOrderMap(std::move(pOrder));
    // Fetched after the order was added, so the ladder gets the level with the new order in it.
    CMapStringToPtr* pLevel = m_book.GetLevel(dPrice, nSide);
    if (CQTLadderHost* pLadder = GetLadderHost())
        pLadder->UpdatePriceOrders(dPrice, nSide, pLevel);
    return pLevel;
}

// Completes and checks the whole list before sending anything: if the third of five orders is
// refused, none goes out, though the first two have already been filled in.
BOOL CQuickTradeWndBase::PlaceOrders(CPtrArray* pOrders, AUTH_OPTION nOption)
{
    if (pOrders == NULL || pOrders->IsEmpty())
        return FALSE;
    for (INT_PTR i = 0; i < pOrders->GetSize(); ++i) {
        COrder* pOrder = static_cast<COrder*>(pOrders->GetAt(i));
        if (pOrder == NULL || !FillOrder(pOrder))
            return FALSE;
        // Follows FillOrder so that this value has the last word over the quick bar's.
        if (IsFutOpt(*pOrder) && pOrder->GetPriceType() == kMarketPrice)
            pOrder->SetTimeInForce('I');
        s_log(MULOG_LEVEL_SUMMARY).Write("QuickBarSendOrder ID = %s Name = %s", pOrder->GetSymbol().GetString(),
            pOrder->GetName().GetString());
        // A non-zero result is the ID of the message to show, and ends the batch.
        if (const UINT nRefusal = OrderSessionRefusal(*pOrder)) {
            ShowMessageID(this, nRefusal, MB_OK | MB_ICONEXCLAMATION);
            return FALSE;
        }
        if (GetOrderSource() != '\0')
            pOrder->m_chSource = GetOrderSource();
    }
    int nTaken = 0;
    // The trade manager's answer: a refused batch is not reported as sent.
    const BOOL bSent = DealMgr()->SendOrder(*pOrders, nOption, &nTaken, this, GetFrameMgrWnd(), GetSendFlag());
    // Runs whatever the answer was, so the book is queried again after a refusal too.
    Refresh();
    return bSent;
}

BOOL CQuickTradeWndBase::PlaceOrder(COrder* pOrder, AUTH_OPTION nOption)
{
    if (pOrder == NULL)
        return FALSE;
    CPtrArray orders;
    orders.Add(pOrder);
    return PlaceOrders(&orders, nOption);
}

BOOL CQuickTradeWndBase::SendPriceOrder(int nSide, int nPriceType, double dPrice)
{
    CArray<double, double> prices;
    prices.Add(dPrice);
    return SendPriceOrders(nSide, nPriceType, prices);
}

BOOL CQuickTradeWndBase::SendPriceOrders(int nSide, int nPriceType, const CArray<double, double>& prices)
{
    // An oversized batch is refused whole, not cut to the limit. An empty one passes here and gets
    // FALSE from PlaceOrders.
    if (prices.GetSize() > QT_MAX_BATCH)
        return FALSE;
    // Owns the orders while list holds plain pointers to them. Growing the vector moves the
    // unique_ptrs, not the orders, so those pointers stay good until this method returns.
    std::vector<std::unique_ptr<COrder>> orders;
    CPtrArray list;
    for (INT_PTR i = 0; i < prices.GetSize(); ++i) {
        orders.push_back(std::make_unique<COrder>());
        orders.back()->SetSide(static_cast<char>(nSide));
        orders.back()->SetPriceType(nPriceType);
        orders.back()->SetPrice(prices[i]);
        list.Add(orders.back().get());
    }
    return PlaceOrders(&list, MUT_AUTH_NEW);
}

BOOL CQuickTradeWndBase::CancelOrdersAt(double dPrice, int nSide)
{
    CPtrArray orders;
    m_book.GetWorkingAt(dPrice, nSide, orders);
    return SendCancels(orders);
}

// Passes nSide to the book as it is; CQuickTradeWnd3 splits its 'N' into 'B' and 'S' before
// calling.
BOOL CQuickTradeWndBase::CancelOrders(int nSide)
{
    CPtrArray orders;
    m_book.GetWorkingSide(nSide, orders);
    return SendCancels(orders);
}

BOOL CQuickTradeWndBase::SendCancels(const CPtrArray& orders)
{
    if (!CQTOrderBook::SendCancels(orders, GetSendFlag(), this, GetFrameMgrWnd()))
        return FALSE;
    // The ladder shows the cancel without waiting for the service's notice.
    Refresh();
    return TRUE;
}
