#include "brokersim/BrokerSimBook.h"

#include "brokersim/BrokerSimMarket.h"
#include "brokersim/BrokerSimState.h"

#include <iterator>

namespace {

typedef CBrokerSimBook::Closed Closed;
typedef CBrokerSimBook::PastFill PastFill;

const CBrokerSimTextField<Closed> kClosedTexts[] = {
    {"Contract", &Closed::strContract}, {"Date", &Closed::strDate}, {"Time", &Closed::strTime}};
const CBrokerSimTextField<PastFill> kFillTexts[] = {{"Date", &PastFill::strDate}, {"Time", &PastFill::strTime},
    {"Symbol", &PastFill::strSymbol}, {"OrderNo", &PastFill::strOrderNo}};

void SaveHoldings(pugi::xml_node node, const CBrokerSimBook::Holdings& holdings)
{
    for (const auto& holding : holdings) {
        for (int nFamily = 0; nFamily < CBrokerSimBook::FamilyCount; ++nFamily) {
            const CBrokerSimBook::Quantities& q = holding.second[static_cast<size_t>(nFamily)];
            pugi::xml_node row = node.append_child("Holding");
            row.append_attribute("Symbol") = holding.first.c_str();
            row.append_attribute("Family") = nFamily;
            row.append_attribute("Previous") = q.nPrevious;
            row.append_attribute("BoughtOrdered") = q.nBoughtOrdered;
            row.append_attribute("SoldOrdered") = q.nSoldOrdered;
            row.append_attribute("BoughtFilled") = q.nBoughtFilled;
            row.append_attribute("SoldFilled") = q.nSoldFilled;
            row.append_attribute("BoughtValue") = q.dBoughtValue;
            row.append_attribute("SoldValue") = q.dSoldValue;
        }
    }
}

CBrokerSimBook::Holdings LoadHoldings(pugi::xml_node node)
{
    CBrokerSimBook::Holdings holdings;
    for (pugi::xml_node row : node.children("Holding")) {
        const int nFamily = row.attribute("Family").as_int(-1);
        if (nFamily < 0 || nFamily >= CBrokerSimBook::FamilyCount)
            continue;
        CBrokerSimBook::Quantities& q = holdings[row.attribute("Symbol").as_string()][static_cast<size_t>(nFamily)];
        q.nPrevious = row.attribute("Previous").as_llong();
        q.nBoughtOrdered = row.attribute("BoughtOrdered").as_llong();
        q.nSoldOrdered = row.attribute("SoldOrdered").as_llong();
        q.nBoughtFilled = row.attribute("BoughtFilled").as_llong();
        q.nSoldFilled = row.attribute("SoldFilled").as_llong();
        q.dBoughtValue = row.attribute("BoughtValue").as_double();
        q.dSoldValue = row.attribute("SoldValue").as_double();
    }
    return holdings;
}

void SaveFill(pugi::xml_node node, const PastFill& fill)
{
    pugi::xml_node item = node.append_child("Fill");
    BrokerSimPutTexts(item, fill, kFillTexts);
    item.append_attribute("Family") = static_cast<int>(fill.family);
    item.append_attribute("Side") = static_cast<int>(fill.cSide);
    item.append_attribute("Shares") = fill.nShares;
    item.append_attribute("Price") = fill.dPrice;
    item.append_attribute("CostPrice") = fill.dCostPrice;
}

void LoadFills(pugi::xml_node node, std::vector<PastFill>& fills)
{
    for (pugi::xml_node item : node.children("Fill")) {
        PastFill& fill = fills.emplace_back();
        pugi::xml_attribute at = item.first_attribute();
        BrokerSimGetTexts(item, fill, kFillTexts, at);
        const int nFamily = item.attribute("Family", at).as_int();
        fill.family = nFamily >= 0 && nFamily < CBrokerSimBook::FamilyCount ? static_cast<CBrokerSimBook::Family>(nFamily)
                                                                            : CBrokerSimBook::Cash;
        fill.cSide = static_cast<char>(item.attribute("Side", at).as_int('B'));
        fill.nShares = item.attribute("Shares", at).as_llong();
        fill.dPrice = item.attribute("Price", at).as_double();
        fill.dCostPrice = item.attribute("CostPrice", at).as_double();
    }
}

} // namespace

void CBrokerSimBook::Save(pugi::xml_node node, const std::string& id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto kept = m_accounts.find(id);
    if (kept != m_accounts.end()) {
        const Account& account = kept->second;
        pugi::xml_node row = node.append_child("Account");
        row.append_attribute("ID") = id.c_str();
        row.append_attribute("Day") = account.strDay.c_str();
        SaveHoldings(row, account.holdings);
        for (const auto& day : account.charges) {
            pugi::xml_node item = row.append_child("Charges");
            item.append_attribute("Day") = day.first.c_str();
            item.append_attribute("Fee") = day.second.dFee;
            item.append_attribute("Tax") = day.second.dTax;
        }
        for (const auto& position : account.positions) {
            pugi::xml_node item = row.append_child("Position");
            item.append_attribute("Contract") = position.first.first.c_str();
            item.append_attribute("Side") = static_cast<int>(position.first.second);
            item.append_attribute("Qty") = position.second.nQty;
            item.append_attribute("AvgPrice") = position.second.dAvgPrice;
            item.append_attribute("AvgPrice2") = position.second.dAvgPrice2;
        }
        for (const Closed& closed : account.closed) {
            pugi::xml_node item = row.append_child("Closed");
            BrokerSimPutTexts(item, closed, kClosedTexts);
            item.append_attribute("Side") = static_cast<int>(closed.cSide);
            item.append_attribute("Qty") = closed.nQty;
            item.append_attribute("OpenPrice") = closed.dOpenPrice;
            item.append_attribute("ClosePrice") = closed.dClosePrice;
            item.append_attribute("Gain") = closed.dGain;
        }
    }
    auto hk = m_hkAccounts.find(id);
    if (hk != m_hkAccounts.end()) {
        pugi::xml_node row = node.append_child("HKAccount");
        row.append_attribute("ID") = id.c_str();
        auto day = m_hkDays.find(id);
        row.append_attribute("Day") = day != m_hkDays.end() ? day->second.c_str() : "";
        SaveHoldings(row, hk->second);
    }
}

std::map<size_t, std::string> CBrokerSimBook::TakeFills(const std::string& id, bool bAll)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::map<size_t, std::string> fills;
    auto kept = m_accounts.find(id);
    if (kept == m_accounts.end())
        return fills;
    Account& account = kept->second;
    for (size_t i = bAll || !account.bFillsKept ? 0 : account.nFillsKept; i < account.fills.size(); ++i) {
        pugi::xml_document doc;
        pugi::xml_node row = doc.append_child("Book").append_child("Fills");
        row.append_attribute("ID") = id.c_str();
        SaveFill(row, account.fills[i]);
        fills[i] = BrokerSimDocText(doc);
    }
    account.nFillsKept = account.fills.size();
    account.bFillsKept = true;
    return fills;
}

std::set<std::string> CBrokerSimBook::TakeTouched(bool bAll)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::set<std::string> touched;
    touched.swap(m_touched);
    if (bAll) {
        for (const auto& entry : m_accounts)
            touched.insert(entry.first);
        for (const auto& entry : m_hkAccounts)
            touched.insert(entry.first);
    }
    return touched;
}

void CBrokerSimBook::Load(pugi::xml_node node)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (pugi::xml_node row : node.children("Account")) {
        Account& account = m_accounts[row.attribute("ID").as_string()];
        account = Account();
        account.strDay = row.attribute("Day").as_string();
        // A store of before the days were kept held one sum.
        if (row.attribute("Charges"))
            account.charges[std::string()].dFee = row.attribute("Charges").as_double();
        for (pugi::xml_node item : row.children("Charges")) {
            CBrokerSimBook::Charges& day = account.charges[item.attribute("Day").as_string()];
            day.dFee = item.attribute("Fee").as_double();
            day.dTax = item.attribute("Tax").as_double();
        }
        account.holdings = LoadHoldings(row);
        for (pugi::xml_node item : row.children("Position")) {
            const std::string contract = item.attribute("Contract").as_string();
            Position& position = account.positions[{ contract, static_cast<char>(item.attribute("Side").as_int('B')) }];
            position.nQty = item.attribute("Qty").as_llong();
            position.dAvgPrice = item.attribute("AvgPrice").as_double();
            // A store kept before a spread kept its second month's price
            // had it at that month's previous close.
            const size_t nSlash = contract.find('/');
            CBrokerSimMarket::Symbol quote2;
            position.dAvgPrice2 = item.attribute("AvgPrice2") ? item.attribute("AvgPrice2").as_double()
                : nSlash != std::string::npos && m_market.Find(contract.substr(nSlash + 1), &quote2) ? quote2.dRefPrice
                                                                                                       : 0;
        }
        for (pugi::xml_node item : row.children("Closed")) {
            Closed& closed = account.closed.emplace_back();
            BrokerSimGetTexts(item, closed, kClosedTexts);
            closed.cSide = static_cast<char>(item.attribute("Side").as_int('B'));
            closed.nQty = item.attribute("Qty").as_llong();
            closed.dOpenPrice = item.attribute("OpenPrice").as_double();
            closed.dClosePrice = item.attribute("ClosePrice").as_double();
            closed.dGain = item.attribute("Gain").as_double();
        }
        // A store of one document held them with the account: none is kept
        // on its own yet.
        LoadFills(row, account.fills);
    }
    for (pugi::xml_node row : node.children("Fills")) {
        Account& account = m_accounts[row.attribute("ID").as_string()];
        LoadFills(row, account.fills);
        account.nFillsKept = account.fills.size();
    }
    for (pugi::xml_node row : node.children("HKAccount")) {
        m_hkAccounts[row.attribute("ID").as_string()] = LoadHoldings(row);
        m_hkDays[row.attribute("ID").as_string()] = row.attribute("Day").as_string();
    }
}

std::string CBrokerSimBook::ReadFills(pugi::xml_node row, std::vector<PastFill>* pFills)
{
    LoadFills(row, *pFills);
    return row.attribute("ID").as_string();
}

void CBrokerSimBook::AddFills(const std::string& id, std::vector<PastFill>&& fills)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Account& account = m_accounts[id];
    if (account.fills.empty())
        account.fills = std::move(fills);
    else
        account.fills.insert(
            account.fills.end(), std::make_move_iterator(fills.begin()), std::make_move_iterator(fills.end()));
    account.nFillsKept = account.fills.size();
}
