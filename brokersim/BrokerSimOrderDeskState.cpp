/*
 * Turns the desk's orders into XML and back, so that its state outlasts a run. TakeTouched names
 * the orders to write, Save writes one of them by that name, and SaveNumbering writes the two
 * counters. On the way back ReadOrder rebuilds one order without touching the desk, and Add
 * appends orders to an account and enters them in the look-up and working sets. Load does the
 * whole return trip for one node. The text tables below serve both directions, so a stored name
 * and its field stay paired.
 */
#include "brokersim/BrokerSimOrderDesk.h"
#include "brokersim/BrokerSimState.h"

#include <algorithm>
#include <iterator>
#include <map>

namespace {

typedef CBrokerSimOrderDesk::Order Order;
typedef CBrokerSimOrderDesk::Action Action;
typedef CBrokerSimOrderDesk::Fill Fill;

// These names are the attribute names in stored orders: renaming one leaves that field unread in
// what was stored before. A new text field of Order needs an entry here to survive a restart.
const CBrokerSimTextField<Order> kOrderTexts[] = {{"OrderNo", &Order::strOrderNo}, {"OID", &Order::strOID},
    {"TDate", &Order::strTDate}, {"Created", &Order::strCreated}, {"Updated", &Order::strUpdated},
    {"Symbol", &Order::strSymbol}, {"Side", &Order::strSide}, {"Price", &Order::strPrice},
    {"Original", &Order::strOriginal}, {"Current", &Order::strCurrent}, {"Matched", &Order::strMatched},
    {"State", &Order::strState}, {"TradeType", &Order::strTradeType}, {"OrderType", &Order::strOrderType},
    {"PriceType", &Order::strPriceType}, {"Cond", &Order::strCond}, {"Name", &Order::strName},
    {"Offset", &Order::strOffset}, {"Symbol2", &Order::strSymbol2}, {"Side2", &Order::strSide2},
    {"Code", &Order::strCode}, {"CodeMsg", &Order::strCodeMsg}, {"Account", &Order::strAccount},
    {"FillPrice", &Order::strFillPrice}, {"FillDate", &Order::strFillDate}, {"FillTime", &Order::strFillTime}};

const CBrokerSimTextField<Action> kActionTexts[] = {{"Action", &Action::strAction}, {"Time", &Action::strTime},
    {"Qcancel", &Action::strQcancel}, {"Qcurrent", &Action::strQcurrent}, {"Price", &Action::strPrice},
    {"Qmatched", &Action::strQmatched}};

const CBrokerSimTextField<Fill> kFillTexts[] = {{"OMID", &Fill::strOMID}, {"OrderNo", &Fill::strOrderNo},
    {"OID", &Fill::strOID}, {"Date", &Fill::strDate}, {"Time", &Fill::strTime}, {"Price", &Fill::strPrice},
    {"Price2", &Fill::strPrice2}, {"Qty", &Fill::strQty}, {"Fee", &Fill::strFee}, {"Tax", &Fill::strTax},
    {"Offset", &Fill::strOffset}};

} // namespace

void CBrokerSimOrderDesk::SaveNumbering(pugi::xml_node node) const
{
    node.append_attribute("Next") = m_nNext;
    node.append_attribute("NextFill") = m_nNextFill;
}

// Taking the set also empties it, so the caller has to write what it gets: an order is not named
// again until it moves again or bAll is asked. Being a set, it names an order once even when bAll
// adds one that had also moved.
std::set<std::pair<std::string, std::string>> CBrokerSimOrderDesk::TakeTouched(bool bAll)
{
    std::set<std::pair<std::string, std::string>> touched;
    touched.swap(m_touched);
    if (bAll)
        for (const auto& account : m_orders)
            for (const Order& order : account.second)
                touched.emplace(account.first, order.strOID);
    return touched;
}

// An unknown account or OID returns false before anything is appended, so the node stays as it
// was.
bool CBrokerSimOrderDesk::Save(pugi::xml_node node, const std::string& key, const std::string& oid) const
{
    auto account = m_orders.find(key);
    if (account == m_orders.end())
        return false;
    // The orders that move are mostly the latest.
    auto found = std::find_if(account->second.rbegin(), account->second.rend(),
        [&](const Order& order) { return order.strOID == oid; });
    if (found == account->second.rend())
        return false;
    const Order& order = *found;
    pugi::xml_node row = node.append_child("Order");
    // The account whose list holds the order, kept apart from the order's own Account text;
    // ReadOrder returns this one.
    row.append_attribute("Key") = key.c_str();
    BrokerSimPutTexts(row, order, kOrderTexts);
    row.append_attribute("Contract") = order.bContract;
    row.append_attribute("Option") = order.bOption;
    row.append_attribute("Family") = static_cast<int>(order.family);
    // The side letters are stored as numbers, 'B' as 66, and a missing second leg as 0. nDayEnd is
    // not stored: a loaded order starts with 0 and has it looked up again.
    row.append_attribute("BookSide") = static_cast<int>(order.cSide);
    row.append_attribute("BookSide2") = static_cast<int>(order.cSide2);
    row.append_attribute("Market") = order.bMarket;
    row.append_attribute("Limit") = order.dLimit;
    row.append_attribute("Units") = order.nUnits;
    row.append_attribute("UnitSize") = order.nUnitSize;
    row.append_attribute("BookOffset") = order.nOffset;
    row.append_attribute("Placed") = static_cast<long long>(order.nPlaced);
    row.append_attribute("Seen") = static_cast<long long>(order.nSeen);
    for (const Action& action : order.actions)
        BrokerSimPutTexts(row.append_child("Action"), action, kActionTexts);
    for (const Fill& fill : order.fills)
        BrokerSimPutTexts(row.append_child("Fill"), fill, kFillTexts);
    return true;
}

void CBrokerSimOrderDesk::Load(pugi::xml_node node)
{
    // A node without the attribute leaves the counter as it stands; one with it replaces the
    // counter, even by a lower number.
    if (node.attribute("Next"))
        m_nNext = node.attribute("Next").as_int(1);
    if (node.attribute("NextFill"))
        m_nNextFill = node.attribute("NextFill").as_int(1);
    // Orders are gathered by account first, in the node's order, so that Add runs once for each
    // account.
    std::map<std::string, std::vector<Order>> read;
    for (pugi::xml_node row : node.children("Order")) {
        Order order;
        const std::string account = ReadOrder(row, &order);
        read[account].push_back(std::move(order));
    }
    for (auto& account : read)
        Add(account.first, std::move(account.second));
}

// Expects a fresh Order, since actions and fills are appended to whatever it already holds. An
// attribute that is missing takes the default given here, such as side 'B', unit size 1 or offset
// 2.
std::string CBrokerSimOrderDesk::ReadOrder(pugi::xml_node row, Order* pOrder)
{
    // In the order Save wrote them.
    pugi::xml_attribute at = row.first_attribute();
    // The hint moves on with each look-up, so attributes read in the order they were written are
    // found without a scan from the start. Another order still reads correctly, only slower.
    std::string account = row.attribute("Key", at).as_string();
    Order& order = *pOrder;
    BrokerSimGetTexts(row, order, kOrderTexts, at);
    order.bContract = row.attribute("Contract", at).as_bool();
    order.bOption = row.attribute("Option", at).as_bool();
    const int nFamily = row.attribute("Family", at).as_int();
    // A number outside the enumeration, such as -1 or FamilyCount itself, falls back to Cash.
    order.family = nFamily >= 0 && nFamily < CBrokerSimBook::FamilyCount ? static_cast<CBrokerSimBook::Family>(nFamily)
                                                                          : CBrokerSimBook::Cash;
    order.cSide = static_cast<char>(row.attribute("BookSide", at).as_int('B'));
    order.cSide2 = static_cast<char>(row.attribute("BookSide2", at).as_int());
    order.bMarket = row.attribute("Market", at).as_bool();
    order.dLimit = row.attribute("Limit", at).as_double();
    order.nUnits = row.attribute("Units", at).as_llong();
    order.nUnitSize = row.attribute("UnitSize", at).as_llong(1);
    order.nOffset = row.attribute("BookOffset", at).as_int(2);
    order.nPlaced = row.attribute("Placed", at).as_llong();
    order.nSeen = row.attribute("Seen", at).as_llong();
    for (pugi::xml_node action : row.children("Action"))
        BrokerSimGetTexts(action, order.actions.emplace_back(), kActionTexts);
    for (pugi::xml_node fill : row.children("Fill"))
        BrokerSimGetTexts(fill, order.fills.emplace_back(), kFillTexts);
    return account;
}

void CBrokerSimOrderDesk::Add(const std::string& account, std::vector<Order>&& orders)
{
    // Makes an empty list for an account not seen before. Appending may move the list's storage,
    // so a pointer or reference to one of its orders must not be held across this call.
    std::vector<Order>& kept = m_orders[account];
    // Orders are known elsewhere by their place in this list, so new ones go only at the end and
    // earlier places stay valid. With 3 orders kept and 2 added, places 3 and 4 are indexed.
    const size_t nFrom = kept.size();
    if (kept.empty())
        kept.swap(orders);
    else
        kept.insert(kept.end(), std::make_move_iterator(orders.begin()), std::make_move_iterator(orders.end()));
    // Only what may still fill: the first request after a start looked at every order.
    for (size_t i = nFrom; i < kept.size(); ++i) {
        Index(account, i);
        if (IsWorking(kept[i]))
            m_working.emplace(account, i);
    }
}
