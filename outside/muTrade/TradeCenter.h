// CTradeCenter: the day's orders and fills the trade manager has learned of,
// by symbol, for the windows that mark them. Each change is sent (0x538) to
// the windows registered with it, on the calling thread.
#pragma once

#include "outside/muTrade/Order.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <vector>

class CPtrArray;
class CStockKey;

#define MUT_WM_DEAL_CHANGE 0x538

// Record kinds of the queries: an order, a fill.
#define MUT_DEAL_ORDER 1
#define MUT_DEAL_FILL 4

class CTradeCenter {
public:
    BOOL AddNotifyWnd(HWND hWnd);
    BOOL RemoveNotifyWnd(HWND hWnd);
    // The deal type a key's symbol trades under: 0 securities, 1 futures
    // and options.
    int GetDealType(CStockKey* pKey) const;
    // Query 0 the day's orders of the symbol, query 1 its fills: new
    // records appended to pList, which the caller deletes. FALSE for
    // another query.
    BOOL GetQueryData(CPtrArray* pList, LPCTSTR lpszText, int nDealType, int nQuery, LPCTSTR lpszSymbol) const;

    // An order the service took, or the counts it has now (matched by
    // service and order number).
    void OnOrder(const COrder& order);
    // A fill of an order; the order's filled count grows with it.
    void OnFill(const COrder& fill);
    void RemoveAll();
    // A trade notice (0x496 of kind nKind): on an order's change or fill the
    // fills of the orders kept are fetched anew from their services.
    void OnTradeNotice(int nKind);

private:
    void NotifyAll() const;
    // The order's fills as its service has them now; FALSE when they could
    // not be fetched.
    static BOOL FetchFills(const COrder& order, std::vector<COrder>& fills);

    std::vector<COrder> m_orders;
    std::vector<COrder> m_fills;
    std::vector<HWND> m_windows;
};
