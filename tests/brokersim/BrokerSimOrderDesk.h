// CBrokerSimOrderDesk: what the test service's futures and securities order
// pages answer when no reply is scripted. New orders are numbered and kept
// per account; one no brokerage takes (a bad quantity, price or symbol, a
// cell holding a separator) is refused with the service's own code, as an
// Error of a single order's result or a row error of a batch. A change or
// cancellation of a kept order answers its row, one of an order the desk
// does not hold is a row error. Nothing fills.
#pragma once

#include "tests/brokersim/BrokerSimRequest.h"

#include <map>
#include <string>
#include <vector>

// Where an order page's cells stand.
struct BrokerSimOrderLayout;

class CBrokerSimOrderDesk {
public:
    static bool Serves(const std::string& page);
    // The Result XML (Big5) for a request to one of the pages it serves.
    std::string Answer(const CBrokerSimRequest& request);

    // The orders kept for an account, in the order they came.
    struct Order {
        std::string strOrderNo;
        std::string strOID;
        std::string strTDate;
        std::string strCreated;
        std::string strUpdated;
        std::string strSymbol;
        std::string strSide;
        std::string strPrice;
        std::string strOriginal;
        std::string strCurrent;
        std::string strState;
    };
    std::vector<Order> GetOrders(const std::string& account) const;

private:
    std::string NewOrder(const BrokerSimOrderLayout& layout, const std::string& account, const std::vector<std::string>& cells);
    std::string ChangeOrder(const BrokerSimOrderLayout& layout, const std::string& account, const std::vector<std::string>& cells);
    Order* Find(const std::string& account, const std::string& orderNo, const std::string& oid);

    std::map<std::string, std::vector<Order>> m_orders;
    int m_nNext = 1;
};
