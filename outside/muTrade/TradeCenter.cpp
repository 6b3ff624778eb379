/*
 * Holds orders and fills in two lists and messages the registered windows after a change. Orders
 * arrive through OnOrder; fills arrive singly through OnFill, or as an order's whole set when
 * OnTradeNotice asks the service again. Queries hand out copies, so records a window already holds
 * do not follow later changes.
 */
#include "outside/muTrade/TradeCenter.h"

#include "outside/ZKProxy2/ZKPOrderRecords.h"
#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muStock/StockKey.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/OrderUtil.h"
#include "platform/core/PtrArray.h"
#include "platform/user/Window.h"

#include <algorithm>

namespace {

// A symbol as the keys and as the orders name it: the code with or without
// its exchange suffix.
BOOL IsSameSymbol(const CString& strOrder, LPCTSTR lpszSymbol)
{
    // Cuts at the first dot unless the text starts with it, so "0005.HK" and "0005" compare equal.
    // A null or empty symbol matches no order.
    auto code = [](const CString& strText) {
        const int nDot = strText.Find('.');
        return nDot > 0 ? strText.Left(nDot) : strText;
    };
    const CString strSymbol(lpszSymbol != NULL ? lpszSymbol : "");
    return !strSymbol.IsEmpty() && code(strOrder).CompareNoCase(code(strSymbol)) == 0;
}

// The two overloads let FetchInto choose the import by the record's type alone.
BOOL ImportFill(COrder& fill, const ZKP_QUERYMATCH_RECORD* pRecord)
{
    return fill.ImportMatchResData(pRecord);
}

BOOL ImportFill(COrder& fill, const ZKP_TFX_QUERYMATCH_RECORD* pRecord)
{
    return fill.ImportFutOptQueryMatchData(pRecord);
}

} // namespace

BOOL CTradeCenter::AddNotifyWnd(HWND hWnd)
{
    // Refusing a handle already listed keeps a window from being messaged twice for one change.
    if (hWnd == NULL || std::find(m_windows.begin(), m_windows.end(), hWnd) != m_windows.end())
        return FALSE;
    m_windows.push_back(hWnd);
    return TRUE;
}

BOOL CTradeCenter::RemoveNotifyWnd(HWND hWnd)
{
    auto it = std::find(m_windows.begin(), m_windows.end(), hWnd);
    if (it == m_windows.end())
        return FALSE;
    m_windows.erase(it);
    return TRUE;
}

int CTradeCenter::GetDealType(CStockKey* pKey) const
{
    if (pKey == NULL)
        return 0;
    const int nType = pKey->GetSymbolType();
    return nType == 2 || nType == 3 ? 1 : 0;
}

BOOL CTradeCenter::GetQueryData(CPtrArray* pList, LPCTSTR, int, int nQuery, LPCTSTR lpszSymbol) const
{
    if (pList == NULL || (nQuery != 0 && nQuery != 1))
        return FALSE;
    // Only 0 and 1 get this far, so anything but 0 means the fills. No match still returns TRUE,
    // with nothing added.
    for (const COrder& order : nQuery == 0 ? m_orders : m_fills)
        if (IsSameSymbol(order.GetSymbol(), lpszSymbol))
            pList->Add(new COrder(order));
    return TRUE;
}

void CTradeCenter::OnOrder(const COrder& order)
{
    // An order without a number matches nothing and is appended as a new record; two such orders
    // are never merged.
    auto it = std::find_if(m_orders.begin(), m_orders.end(), [&](const COrder& kept) {
        return !order.GetOrderNo().IsEmpty() && kept.GetOrderNo() == order.GetOrderNo()
            && kept.GetTSID() == order.GetTSID();
    });
    COrder record(order);
    record.m_nDeal = MUT_DEAL_ORDER;
    record.m_nResult = 1;
    // An update replaces the whole record, so a missing time becomes the time of the update, not
    // that of the first report.
    if (record.m_tOrderTime <= 0)
        record.m_tOrderTime = time(NULL);
    if (it == m_orders.end())
        m_orders.push_back(record);
    else
        *it = record;
    NotifyAll();
}

void CTradeCenter::OnFill(const COrder& fill)
{
    COrder record(fill);
    record.m_nDeal = MUT_DEAL_FILL;
    if (record.m_tOrderTime <= 0)
        record.m_tOrderTime = time(NULL);
    // The fill is kept even when no order in the list has its number.
    m_fills.push_back(record);
    for (COrder& order : m_orders)
        if (!fill.GetOrderNo().IsEmpty() && order.GetOrderNo() == fill.GetOrderNo())
            order.m_nMatchQty += fill.m_nMatchQty;
    NotifyAll();
}

void CTradeCenter::OnTradeNotice(int nKind)
{
    if (nKind != ZK_NOTIFY_ORDERS && nKind != ZK_NOTIFY_MATCH)
        return;
    BOOL bChanged = FALSE;
    for (COrder& order : m_orders) {
        std::vector<COrder> fills;
        // A failed fetch leaves the order's count and fills as they were.
        if (order.GetOrderNo().IsEmpty() || !FetchFills(order, fills))
            continue;
        int nFilled = 0;
        for (COrder& fill : fills) {
            fill.m_nDeal = MUT_DEAL_FILL;
            // The service id is copied from the order because the erase below finds an order's
            // fills by number and service id together.
            fill.SetTSID(order.GetTSID());
            nFilled += fill.m_nMatchQty;
        }
        // The totals decide whether anything is new: with 3 kept and fetched fills of 2 and 3, the
        // total 5 differs and the set is replaced. An equal total leaves the list alone and causes
        // no message.
        if (nFilled == order.m_nMatchQty)
            continue;
        order.m_nMatchQty = nFilled;
        // The old fills go before the fetched ones are added, as the fetched set includes those
        // already known and they would appear twice.
        m_fills.erase(std::remove_if(m_fills.begin(), m_fills.end(),
                          [&](const COrder& kept) {
                              return kept.GetOrderNo() == order.GetOrderNo() && kept.GetTSID() == order.GetTSID();
                          }),
            m_fills.end());
        m_fills.insert(m_fills.end(), fills.begin(), fills.end());
        bChanged = TRUE;
    }
    // Sent once, after the loop over m_orders has ended: SendMessage runs the window's handler
    // before it returns, and a handler may call back into this object.
    if (bChanged)
        NotifyAll();
}

namespace {

// Info and Result are deduced from pFetch, so one body serves the securities and the futures
// request. TRUE with no fills means that the service reported none; records that fail to import
// are left out.
template <class Info, class Result>
BOOL FetchInto(ITSObject* pObject, ZKP_ACCOUNT_INFO& account, const CString& strOrderNo,
    int (*pFetch)(ITSObject*, const ZKP_ACCOUNT_INFO*, const Info*, Result**), std::vector<COrder>& fills)
{
    Info fetch;
    ZKPPutText(fetch.szOrderNo, sizeof(fetch.szOrderNo), strOrderNo);
    fetch.nMode = ZKP_FETCH_MATCHES;
    CTSPtr<Result> fetched;
    if (pFetch(pObject, &account, &fetch, &fetched) == 0 || !fetched)
        return FALSE;
    for (int i = 0; i < fetched->GetMatchCount(); ++i) {
        COrder fill;
        if (ImportFill(fill, fetched->GetMatchRecord(i)))
            fills.push_back(fill);
    }
    return TRUE;
}

} // namespace

BOOL CTradeCenter::FetchFills(const COrder& order, std::vector<COrder>& fills)
{
    CDealMgr* pMgr = DealMgr();
    CTSPtr<ITSObject> object = pMgr->GetTSObject(order.GetTSID());
    ZKP_ACCOUNT_INFO account;
    if (!object || !pMgr->FindAccountInfo(object.Get(), order.GetAccount(), account))
        return FALSE;
    // The market picks the request, and with it the record type that ImportFill is chosen by.
    if (order.GetMarket() == MUT_MARKET_FUTOPT)
        return FetchInto(object.Get(), account, order.GetOrderNo(), &ZKPGet_TFXQueryOrderMatch2, fills);
    return FetchInto(object.Get(), account, order.GetOrderNo(), &ZKPGet_QueryOrderMatch2, fills);
}

void CTradeCenter::RemoveAll()
{
    m_orders.clear();
    m_fills.clear();
    NotifyAll();
}

void CTradeCenter::NotifyAll() const
{
    // A window may unregister while it is told.
    const std::vector<HWND> windows = m_windows;
    for (HWND hWnd : windows)
        if (::IsWindow(hWnd))
            ::SendMessage(hWnd, MUT_WM_DEAL_CHANGE, 0, 0);
}
