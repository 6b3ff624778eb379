// The multi-order view: a grid of orders sent together.
#pragma once

#include "outside/muTrade/Order.h"
#include "trade/viewbase/ViewBase.h"

#include <vector>

class CXTPPropExchange;

#define BASKET_FILE_ROOT "QvxOrdersFile"

class CViewTradeM : public CViewBase {
    DECLARE_DYNCREATE(CViewTradeM)
public:
    CViewTradeM() = default;

    // Appends copies of the list's orders; the caller keeps the list.
    BOOL AddOrders(const CPtrArray* pOrders);
    int GetOrderCount() const { return static_cast<int>(m_orders.size()); }
    const COrder& GetOrderAt(int nIndex) const { return m_orders[static_cast<size_t>(nIndex)]; }

    // Shares for trade type 1 or market kind 4, else lots of 1000.
    static int GetQuantityUnit(const COrder& order);
    // The number the quantity cell shows.
    int GetShownQuantity(int nIndex) const;
    // A row's new trade type: the shown number keeps its value in the new
    // unit, at most 499 when shares become lots. FALSE for no such row.
    BOOL ChangeOrderTradeType(int nIndex, int nTradeType);
    // The typed quantity of a row. A number that is not whole, or above the
    // order's largest volume, is refused with the text of error -12 and the
    // volume kept.
    BOOL EditOrderQuantity(int nIndex, const CString& strText);

    // The rows' orders in section "Orders", one "Order" each.
    BOOL ExchangeOrders(CXTPPropExchange* pPX);
    // "User\OrderBucket\" of the program folder, made when missing; empty
    // when it cannot be made.
    static CString GetBasketFolder();
    // The file is read and its root checked before any row goes: a file
    // that cannot be read, or is no basket file, keeps the rows (FALSE).
    BOOL LoadBasketFile(LPCTSTR lpszPath);
    // UTF-8 with a UTF-8 declaration.
    BOOL SaveBasketFile(LPCTSTR lpszPath);

private:
    std::vector<COrder> m_orders;
};
