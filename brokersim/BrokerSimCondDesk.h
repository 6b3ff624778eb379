// CBrokerSimCondDesk: the test service's conditional orders, answering
// eIOrderSet.aspx and eIQuery.aspx for securities, efIOrderSet.aspx and
// efIQuery.aspx for futures and options, and eIExecute.aspx,
// eIOrderCancel.aspx and eIOrderMultiCancel.aspx for both, when no reply is
// scripted. A set-up is kept, waiting (state 0), until the market trades at
// or through its trigger price from the side it stood on when it came; the
// desk then sends it to the order desk (state 1), once, or keeps the desk's
// refusal (state 3). An execute sends it at once; a cancel withdraws a
// waiting one (state 2). A set-up is taken at any hour and waits over its
// days, from its from date to its end date. It keeps the order desk's day
// (CBrokerSimDayRule): with it on, a trigger is looked for and an execute
// sent only while the symbol's session takes orders (else E36, and it waits
// on), and one whose last day, its end date or without one its own day, has
// gone by has ended (state 4).
// The securities set-up row's cells: from and end date, trade type, order
// type, side letters, symbol, quantity, price type, price, two further
// cells, pay type, then the trigger: time, kind, price, quantity, total
// quantity, seconds and exchange. The futures row's: from and end date,
// product type, contract, side letters, price type, price, quantity,
// offset, time-in-force letter, a further cell, then the trigger (time,
// kind, price, quantity, total quantity, seconds, exchange), and a
// spread's second contract and side letters. Execute rows carry the date,
// mode and id in cells 1 to 3, cancel rows in cells 0 to 2.
#pragma once

#include "platform/core/Types.h"

#include <pugixml.hpp>

#include <map>
#include <string>
#include <vector>

class CBrokerSimMarket;
class CBrokerSimOrderDesk;
struct CBrokerSimRequest;

class CBrokerSimCondDesk {
public:
    CBrokerSimCondDesk(CBrokerSimMarket& market, CBrokerSimOrderDesk& desk);

    static bool Serves(const std::string& page);
    std::string Answer(const CBrokerSimRequest& request);

    // Sends the waiting orders whose trigger the market has reached since
    // they were last looked at.
    void TriggerWaiting();

    struct Action {
        std::string strState;
        std::string strStateMsg; // Big5
        std::string strTime; // yyyymmdd hhmmss
        std::string strOrderNo; // of the order sent
    };
    struct Order {
        std::string strIOID;
        std::string strAccount;
        std::string strDate;
        std::string strCreated; // yyyymmdd hhmmss
        // The last day it waits (yyyymmdd): its end date, without one the
        // day of the session it was set up for.
        std::string strLastDay;
        std::vector<std::string> cells;
        bool bFutures = false;
        std::string strState = "0";
        std::string strOrderNo;
        double dTrigger = 0;
        bool bFalling = true; // waits for a trade at or below the trigger
        LONGLONG nSeen = 0;
        std::vector<Action> actions;
    };
    std::vector<Order> GetOrders(const std::string& account) const;

    // What the desk keeps, for the service's store; Load takes back what
    // Save wrote, in place of what the desk held.
    void Save(pugi::xml_node node) const;
    void Load(pugi::xml_node node);

private:
    std::string SetUp(const std::string& account, const std::vector<std::string>& cells, bool bFutures);
    // The reply row of an execute or cancel of IOID; an error row when the
    // desk holds no waiting order of it.
    std::string Execute(const std::string& account, const std::string& ioid);
    std::string Cancel(const std::string& account, const std::string& ioid);
    Order* Find(const std::string& account, const std::string& ioid);
    void Send(Order& order, const char* pszStateMsg);
    void AddAction(Order& order, const char* pszStateMsg);
    std::string QueryRow(const Order& order) const;
    std::string FutQueryRow(const Order& order) const;

    CBrokerSimMarket& m_market;
    CBrokerSimOrderDesk& m_desk;
    std::map<std::string, std::vector<Order>> m_orders;
    int m_nNext = 1;
};
