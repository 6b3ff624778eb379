// CQTOrderLookup: what the quick-trade windows share of the trade service
// around their orders: the account a request is made for, the account an
// order from a query carries, and the single-order look-ups a trade notice
// leads to, whose failures are logged and answered by one full query.
#pragma once

#include "outside/ZKProxy2/TSObject.h"
#include "outside/ZKProxy2/ZKPOrderRecords.h"
#include "platform/afx.h"

#include <ctime>
#include <functional>
#include <memory>
#include <vector>

class COrder;
class ITSResult;
struct AccInfo;
struct ZKP_ACCOUNT_INFO;

class CQTOrderLookup {
public:
    template <class Record>
    using CUpdate = std::function<BOOL(const Record*)>;

    CQTOrderLookup(ITSObject* pObject, const ZKP_ACCOUNT_INFO& account)
        : m_pObject(pObject)
        , m_account(account)
    {
    }

    // FALSE without an account or when the trade manager cannot build it.
    static BOOL FillAccount(ITSObject* pObject, const AccInfo* pAccount, ZKP_ACCOUNT_INFO* pInfo);
    // A day as the queries date it: yyyymmdd, local time.
    static int DateNumber(time_t tDay);
    // Only the orders of the symbol (its first 19 characters).
    static ZKP_FILTER_INFO SymbolFilter(const CString& strSymbol);
    // The active service and the account; a futures or options order also
    // gets the product kind that routes its cancel (the query has none).
    static void StampAccount(COrder* pOrder, const AccInfo& account);

    // The orders of an order result for the symbol, stamped with the
    // account; records that cannot be read are left out. FALSE when the
    // result holds no such list.
    static BOOL ReadStockOrders(ITSResult* pResult, const CString& strSymbol, const AccInfo& account,
        std::vector<std::unique_ptr<COrder>>& orders);
    static BOOL ReadFutOptOrders(ITSResult* pResult, const CString& strSymbol, const AccInfo& account,
        std::vector<std::unique_ptr<COrder>>& orders);

    // Each order an order-change notice names, looked up and handed on;
    // FALSE when a look-up or an update failed (the rest still run).
    BOOL StockOrders(const BYTE* pRecord, const CUpdate<ZKP_QUERYORDER_RECORD>& update) const;
    BOOL FutOptOrders(const BYTE* pRecord, const CUpdate<ZKP_TFX_QUERYORDER_RECORD>& update) const;
    // The one order a match notice names.
    BOOL StockMatch(const BYTE* pRecord, const CUpdate<ZKP_QUERYORDER_RECORD>& update) const;
    BOOL FutOptMatch(const BYTE* pRecord, const CUpdate<ZKP_TFX_QUERYORDER_RECORD>& update) const;

private:
    ITSObject* m_pObject;
    const ZKP_ACCOUNT_INFO& m_account;
};
