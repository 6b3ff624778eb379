/*
 * Writes the desk's state into an XML node and reads it back, so that orders, fills, withdrawals
 * and open balance polls can outlast the running service. Three tables pair attribute names with
 * text members and serve both directions; numbers and flags are spelled out once in Save and once
 * in Load, and the two lists have to agree. Both methods hold m_mutex from start to end, so
 * neither sees or leaves a half-changed desk.
 */
#include "brokersim/BrokerSimHKDesk.h"
#include "brokersim/BrokerSimState.h"

namespace {

typedef CBrokerSimHKDesk::Order Order;
typedef CBrokerSimHKDesk::Fill Fill;
typedef CBrokerSimHKDesk::Withdrawal Withdrawal;

// One row per text member, used by Save and Load alike, so a new text member of an order needs a
// row here and nothing in either method. A new number or flag needs a line in both.
const CBrokerSimTextField<Order> kOrderTexts[] = { { "OID", &Order::strOID }, { "OrderNo", &Order::strOrderNo },
    { "Date", &Order::strDate }, { "Created", &Order::strCreated }, { "Symbol", &Order::strSymbol },
    { "Side", &Order::strSide }, { "PriceType", &Order::strPriceType } };
const CBrokerSimTextField<Fill> kFillTexts[] = { { "OID", &Fill::strOID }, { "OrderNo", &Fill::strOrderNo },
    { "Date", &Fill::strDate }, { "Time", &Fill::strTime }, { "Symbol", &Fill::strSymbol },
    { "Side", &Fill::strSide }, { "OMID", &Fill::strOMID } };
const CBrokerSimTextField<Withdrawal> kWithdrawalTexts[] = { { "OID", &Withdrawal::strOID },
    { "Date", &Withdrawal::strDate }, { "Time", &Withdrawal::strTime }, { "Currency", &Withdrawal::strCurrency } };

} // namespace

void CBrokerSimHKDesk::Save(pugi::xml_node node)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    node.append_attribute("Next") = m_nNext;
    node.append_attribute("BalancePolls") = m_nBalancePolls;
    // The pair holds the account first and the polls still to wait second. Saving it lets a cookie
    // handed out before the save still be polled after a load.
    for (const auto& [cookie, poll] : m_balancePolls) {
        pugi::xml_node row = node.append_child("BalancePoll");
        row.append_attribute("Cookie") = cookie.c_str();
        row.append_attribute("Account") = poll.first.c_str();
        row.append_attribute("Left") = poll.second;
    }
    for (const auto& [key, account] : m_accounts) {
        pugi::xml_node entry = node.append_child("Account");
        entry.append_attribute("ID") = key.c_str();
        for (const Order& order : account.orders) {
            pugi::xml_node row = entry.append_child("Order");
            BrokerSimPutTexts(row, order, kOrderTexts);
            // pugixml writes a double with 17 significant digits, which is enough to read the same
            // value back.
            row.append_attribute("Price") = order.dPrice;
            row.append_attribute("Original") = order.nOriginal;
            row.append_attribute("Working") = order.nWorking;
            row.append_attribute("Matched") = order.nMatched;
            row.append_attribute("MatchedValue") = order.dMatchedValue;
            row.append_attribute("PreOrder") = order.bPreOrder;
            row.append_attribute("Cancelled") = order.bCancelled;
            // The cast picks pugixml's long long overload whatever type stands behind LONGLONG.
            // The end of the order's day, nDayEnd, is not written; a loaded order starts with 0
            // there, the value for "not looked up yet".
            row.append_attribute("Seen") = static_cast<long long>(order.nSeen);
        }
        for (const Fill& fill : account.fills) {
            pugi::xml_node row = entry.append_child("Fill");
            BrokerSimPutTexts(row, fill, kFillTexts);
            row.append_attribute("Shares") = fill.nShares;
            row.append_attribute("Price") = fill.dPrice;
        }
        for (const Withdrawal& withdrawal : account.withdrawals) {
            pugi::xml_node row = entry.append_child("Withdrawal");
            BrokerSimPutTexts(row, withdrawal, kWithdrawalTexts);
            row.append_attribute("Amount") = withdrawal.nAmount;
            row.append_attribute("Cancelled") = withdrawal.bCancelled;
        }
    }
}

void CBrokerSimHKDesk::Load(pugi::xml_node node)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The accounts are cleared first because the loops below append: without it, a load into a
    // desk in use would add the stored rows to those it holds.
    m_accounts.clear();
    // The defaults 1 and 2 are the members' own initial values, so an empty or null node leaves
    // the desk as a newly made one.
    m_nNext = node.attribute("Next").as_int(1);
    m_nBalancePolls = node.attribute("BalancePolls").as_int(2);
    m_balancePolls.clear();
    for (pugi::xml_node row : node.children("BalancePoll"))
        m_balancePolls[row.attribute("Cookie").as_string()]
            = { row.attribute("Account").as_string(), row.attribute("Left").as_int() };
    for (pugi::xml_node entry : node.children("Account")) {
        // The entry is made even when it has no rows. Two entries with the same ID would end up in
        // one account, the second's rows after the first's.
        Account& account = m_accounts[entry.attribute("ID").as_string()];
        for (pugi::xml_node row : entry.children("Order")) {
            Order order;
            BrokerSimGetTexts(row, order, kOrderTexts);
            order.dPrice = row.attribute("Price").as_double();
            order.nOriginal = row.attribute("Original").as_llong();
            order.nWorking = row.attribute("Working").as_llong();
            order.nMatched = row.attribute("Matched").as_llong();
            order.dMatchedValue = row.attribute("MatchedValue").as_double();
            order.bPreOrder = row.attribute("PreOrder").as_bool();
            order.bCancelled = row.attribute("Cancelled").as_bool();
            // With the time it was last looked at restored, FillWorking goes on from that moment
            // and not from the start of the market's time.
            order.nSeen = row.attribute("Seen").as_llong();
            account.orders.push_back(std::move(order));
        }
        for (pugi::xml_node row : entry.children("Fill")) {
            Fill fill;
            BrokerSimGetTexts(row, fill, kFillTexts);
            fill.nShares = row.attribute("Shares").as_llong();
            fill.dPrice = row.attribute("Price").as_double();
            account.fills.push_back(std::move(fill));
        }
        for (pugi::xml_node row : entry.children("Withdrawal")) {
            Withdrawal withdrawal;
            BrokerSimGetTexts(row, withdrawal, kWithdrawalTexts);
            withdrawal.nAmount = row.attribute("Amount").as_llong();
            withdrawal.bCancelled = row.attribute("Cancelled").as_bool();
            account.withdrawals.push_back(std::move(withdrawal));
        }
    }
}
