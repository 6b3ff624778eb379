// CBrokerSimHKDesk: the Hong Kong securities account's orders and money at
// the test service, answering when no reply is scripted. Orders of the .HK
// symbols in board lots of the simulated catalogue (eHKOrder.aspx, several at
// once eHKMultiOrder.aspx) fill at the first trade of the symbol's sessions
// that reaches them, on their own day; one taken before a session of its day
// waits as a pre-order, which eHKCancelPreDelete.aspx withdraws. Changes and
// cancellations (eHKModifyOrder.aspx, eHKMultiCancelOrder.aspx) cut what
// still works. The desk keeps the brokerage's day (CBrokerSimDayRule): with
// it on, no order is taken after the day's last session, on a day without
// trading or while the market replays, nor a change outside a session (E36),
// and an order of a day whose sessions are over has ended. The day's and past orders, fills and the settled-trade
// statement are read from what it keeps; the bank accounts come from a
// fixture and withdrawals are kept per account. A bank balance
// (eHKBankBalance.aspx) answers with a cookie, and its polls
// (eHKBankBalance2.aspx) with the balance rows once the cookie has been
// polled the settable number of times.
//
// An order's cells: trade type, symbol, order type, side, price type ("0"
// limit, "1" market), price, shares, and for several orders the side in
// cell 4 and the price type in cell 3. A change's cells: the order's OID, its
// order number, date and symbol, the new price, what is left working (0
// cancels it) and the side. A cancellation of several takes each row's OID.
// A withdrawal's cells: currency and amount; its cancellation: its OID. The
// past pages take their date range in p1 and p2.
#pragma once

#include "brokersim/BrokerSimRequest.h"
#include "platform/core/Types.h"

#include <pugixml.hpp>

#include <map>
#include <mutex>
#include <string>
#include <vector>

class CBrokerSimBook;
class CBrokerSimDayRule;
class CBrokerSimMarket;

class CBrokerSimHKDesk {
public:
    CBrokerSimHKDesk(CBrokerSimMarket& market, CBrokerSimBook& book, const CBrokerSimDayRule& dayRule);

    static bool Serves(const std::string& page);
    std::string Answer(const CBrokerSimRequest& request);
    // Working orders fill at the first trade since they were last looked at
    // that reaches their limit, a market order at the first trade; an order
    // whose day is over has ended, with the day rule on.
    void FillWorking();

    struct Order {
        std::string strOID;
        std::string strOrderNo;
        std::string strDate; // yyyymmdd
        std::string strCreated; // yyyymmdd hhmmss
        std::string strSymbol;
        std::string strSide; // "B", "S"
        std::string strPriceType; // "0" limit, "1" market
        double dPrice = 0;
        long long nOriginal = 0;
        long long nWorking = 0;
        long long nMatched = 0;
        double dMatchedValue = 0;
        bool bPreOrder = false;
        bool bCancelled = false; // also an order that has ended
        LONGLONG nSeen = 0; // the market's time it was last looked at
        LONGLONG nDayEnd = 0; // the end of its day's sessions; 0 until looked up
    };
    struct Fill {
        std::string strOID;
        std::string strOrderNo;
        std::string strDate;
        std::string strTime; // hhmmss
        std::string strSymbol;
        std::string strSide;
        std::string strOMID;
        long long nShares = 0;
        double dPrice = 0;
    };
    struct Withdrawal {
        std::string strOID;
        std::string strDate;
        std::string strTime;
        std::string strCurrency;
        long long nAmount = 0;
        bool bCancelled = false;
    };
    std::vector<Order> GetOrders(const std::string& account);
    // How many polls a bank balance takes before its rows come back.
    void SetBalancePolls(int nPolls);

    // What the desk keeps, for the service's store; Load takes back what
    // Save wrote, in place of what the desk held.
    void Save(pugi::xml_node node);
    void Load(pugi::xml_node node);

private:
    struct Account {
        std::vector<Order> orders;
        std::vector<Fill> fills;
        std::vector<Withdrawal> withdrawals;
    };

    // Under m_mutex. The new or changed order, or nullptr with *pError the
    // refusal's code (its text: BrokerSimRefusals).
    Order* Place(const std::string& account, const std::vector<std::string>& cells, int nSideCell,
        int nPriceTypeCell, std::string* pError);
    Order* Change(const std::string& account, const std::string& oid, long long nLeft, bool bPreOrderOnly,
        std::string* pError);
    // Under m_mutex: what still works of the order fills at DPRICE, traded at AT.
    void FillOrder(const std::string& account, Order& order, double dPrice, LONGLONG nAt);
    std::string OrderRow(const std::string& account, const Order& order) const;
    std::string FillRow(const std::string& account, const Fill& fill) const;
    std::string Withdraw(const std::string& account, const CBrokerSimRequest& request);
    std::string WithdrawalRow(const std::string& account, const Withdrawal& withdrawal) const;
    std::string Now(const char* format) const;
    // Under m_mutex: the cookie row while the poll is early, else the balance.
    std::string BalanceRows(std::string account, std::string cookie);

    CBrokerSimMarket& m_market;
    CBrokerSimBook& m_book;
    const CBrokerSimDayRule& m_dayRule;
    std::mutex m_mutex;
    std::map<std::string, Account> m_accounts;
    // The polls each cookie still waits for, and the account it is for.
    std::map<std::string, std::pair<std::string, int>> m_balancePolls;
    int m_nBalancePolls = 2;
    int m_nNext = 1;
};
