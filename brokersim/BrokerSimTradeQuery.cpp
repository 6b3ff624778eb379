// The combined order-and-trade pages: the order desk's orders and fills of
// one account with the book's positions.
#include "brokersim/BrokerSimMarket.h"
#include "brokersim/BrokerSimOrderDesk.h"
#include "brokersim/BrokerSimText.h"

// Joins three pages under one head, told apart by Type: 0 the orders, 1 the stock fills, 2 the
// positions. The head leaves Result open, so the closing tag at the end belongs to it.
std::string CBrokerSimOrderDesk::TradeQueryPage(const std::string& account)
{
    return BrokerSimResultHead(m_market.LocalTime(kBrokerSimServerTime)) + "<Data Type='0'>"
        + OrdersPage(account, false, std::string(), std::string()) + "</Data><Data Type='1'>"
        + StockFillsPage(account) + "</Data><Data Type='2'>" + m_book.PositionsPage(account) + "</Data></Result>";
}

std::string CBrokerSimOrderDesk::FutTradeQueryPage(const std::string& account)
{
    // Built once and sent as both Type 2 and Type 3, so the two sections cannot differ within an
    // answer.
    const std::string positions = m_book.ContractsPage(account);
    return BrokerSimResultHead(m_market.LocalTime(kBrokerSimServerTime)) + "<Data Type='0'>"
        + OrdersPage(account, true, std::string(), std::string()) + "</Data><Data Type='1'>" + TodaysFillsPage(account)
        + "</Data><Data Type='2'>" + positions + "</Data><Data Type='3'>" + positions + "</Data></Result>";
}
