// CZKOrderBook: the proxy's book of the orders and fills of each logged-in
// account, as the service last answered them. The report watcher keeps it
// and learns from it what changed; the fetches of a trade notification
// answer from it. Every member may be called from any thread; the
// templates are given for the securities and the futures records.
#pragma once

#include "outside/ZKProxy2/ZKPOrderRecords.h"
#include "platform/core/String.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

class CZKOrderBook {
public:
    static CZKOrderBook& Get();

    // A whole answer of an account's orders replaces what the book held;
    // the ids of the orders that are new or differ come back, in answer order.
    // The changes are kept for the reports until a caller takes them
    // (bTake): then every order changed since the last taking comes back, so
    // a query made for a view does not hide a change from the reports.
    template <class Order>
    std::vector<CString> SetOrders(const CString& tsid, const CString& account, const std::vector<Order>& orders,
        const CString& time, bool bTake = false);
    // The fills of an answer the book did not hold are added and come back;
    // bTake as for the orders.
    template <class Match>
    std::vector<Match> AddFills(const CString& tsid, const CString& account, const std::vector<Match>& fills,
        bool bTake = false);

    // An order by its id or, when that is empty or unknown, by its number.
    template <class Order>
    BOOL FindOrder(const CString& tsid, const CString& account, const CString& oid, const CString& orderNo,
        Order* pOrder, CString* pTime);
    // The fills of an order (by id, else number), oldest first: from fill
    // nFirst (1 the first) on, nCount of them; 0 for either takes all.
    template <class Match>
    std::vector<Match> FindFills(const CString& tsid, const CString& account, const CString& oid,
        const CString& orderNo, int nFirst, int nCount);
    // How many fills the book holds of each order, by order number.
    template <class Match>
    std::map<std::string, int> CountFills(const CString& tsid, const CString& account);

    // Drops a service's accounts (logout) or everything.
    void Forget(const CString& tsid);
    void Clear();

private:
    template <class Order, class Match>
    struct Side {
        std::map<std::string, Order> orders;
        std::vector<Match> fills;
        std::map<std::string, size_t> fillIndex;
        CString strTime;
        // Changed since the reports last took them, oldest first.
        std::vector<CString> unreportedOrders;
        std::vector<Match> unreportedFills;
    };
    typedef Side<ZKP_QUERYORDER_RECORD, ZKP_QUERYMATCH_RECORD> StockSide;
    typedef Side<ZKP_TFX_QUERYORDER_RECORD, ZKP_TFX_QUERYMATCH_RECORD> FutSide;
    struct Account {
        StockSide stock;
        FutSide futures;
    };

    static std::string Key(const CString& tsid, const CString& account);
    // Under m_lock; made on first use.
    Account& AccountOf(const CString& tsid, const CString& account);
    static StockSide& SideOf(Account& account, const ZKP_QUERYORDER_RECORD*) { return account.stock; }
    static FutSide& SideOf(Account& account, const ZKP_TFX_QUERYORDER_RECORD*) { return account.futures; }
    static StockSide& SideOf(Account& account, const ZKP_QUERYMATCH_RECORD*) { return account.stock; }
    static FutSide& SideOf(Account& account, const ZKP_TFX_QUERYMATCH_RECORD*) { return account.futures; }

    std::mutex m_lock;
    std::map<std::string, Account> m_accounts;
};
