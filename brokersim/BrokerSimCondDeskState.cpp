/*
 * Turns the conditional desk's whole memory into XML and back: Save writes one Order row per kept
 * order, and Load rebuilds the desk from such rows. The texts of an order and of its actions go
 * through two tables of attribute name and member that both directions share, so a text added to a
 * table is written and read alike. Numbers, flags and cells are handled one by one and need a
 * matching line in each method.
 */
#include "brokersim/BrokerSimCondDesk.h"
#include "brokersim/BrokerSimState.h"

namespace {

typedef CBrokerSimCondDesk::Order Order;
typedef CBrokerSimCondDesk::Action Action;

const CBrokerSimTextField<Order> kOrderTexts[] = {{"IOID", &Order::strIOID}, {"Account", &Order::strAccount},
    {"Date", &Order::strDate}, {"Created", &Order::strCreated}, {"State", &Order::strState},
    {"OrderNo", &Order::strOrderNo}, {"LastDay", &Order::strLastDay}};
const CBrokerSimTextField<Action> kActionTexts[] = {{"State", &Action::strState},
    {"StateMsg", &Action::strStateMsg}, {"Time", &Action::strTime}, {"OrderNo", &Action::strOrderNo}};

} // namespace

void CBrokerSimCondDesk::Save(pugi::xml_node node) const
{
    node.append_attribute("Next") = m_nNext;
    for (const auto& account : m_orders) {
        for (const Order& order : account.second) {
            pugi::xml_node row = node.append_child("Order");
            // The map key is stored apart from the order's own Account; Load files the order under
            // Key.
            row.append_attribute("Key") = account.first.c_str();
            BrokerSimPutTexts(row, order, kOrderTexts);
            row.append_attribute("Futures") = order.bFutures;
            row.append_attribute("Trigger") = order.dTrigger;
            row.append_attribute("Falling") = order.bFalling;
            row.append_attribute("Seen") = static_cast<long long>(order.nSeen);
            // Empty cells are written too: a cell is known by its place, so dropping one would
            // shift those after it.
            for (const std::string& cell : order.cells)
                row.append_child("Cell").append_attribute("Text") = cell.c_str();
            for (const Action& action : order.actions)
                BrokerSimPutTexts(row.append_child("Action"), action, kActionTexts);
        }
    }
}

void CBrokerSimCondDesk::Load(pugi::xml_node node)
{
    m_orders.clear();
    // Without the attribute the numbering starts at 1, as in a new desk.
    m_nNext = node.attribute("Next").as_int(1);
    for (pugi::xml_node row : node.children("Order")) {
        Order order;
        BrokerSimGetTexts(row, order, kOrderTexts);
        order.bFutures = row.attribute("Futures").as_bool();
        order.dTrigger = row.attribute("Trigger").as_double();
        // A row without the attribute gets true, the default of Order.
        order.bFalling = row.attribute("Falling").as_bool(true);
        order.nSeen = row.attribute("Seen").as_llong();
        for (pugi::xml_node cell : row.children("Cell"))
            order.cells.push_back(cell.attribute("Text").as_string());
        for (pugi::xml_node action : row.children("Action"))
            BrokerSimGetTexts(action, order.actions.emplace_back(), kActionTexts);
        // A store kept before the last day was: its end date, else its own day.
        if (order.strLastDay.empty())
            order.strLastDay = order.cells.size() > 1 && !order.cells[1].empty() ? order.cells[1] : order.strDate;
        m_orders[row.attribute("Key").as_string()].push_back(std::move(order));
    }
}
