// CBrokerSimOrderDesk: what the test service's futures and securities order
// pages answer when no reply is scripted. New orders are numbered and kept
// per account; one no brokerage takes (a bad quantity, price or symbol, a
// cell holding a separator; on the home market's pages also a price type,
// offset or time in force the page does not know, and with the trading
// checks on a symbol the market does not list of the page's kind, for either
// leg) is refused with the service's own code, as an Error of a single
// order's result or a row error of a batch. A change or
// cancellation of a kept order answers its row, one of an order the desk
// does not hold is a row error. An order of a symbol the market lists fills
// whole at the last trade when it is marketable on arrival (a market order
// always is), or later at its limit once the market trades at or through it,
// which the desk looks at on every request; nothing fills outside the
// symbol's session. Fills move the account book. The query pages answer
// from the kept orders of one account or several (u0 joined by ","):
// eQueryAll.aspx and efQueryAll.aspx a row per order with a Detail/Subrow
// per action (entry, change, cancellation, fill), eMatch.aspx and
// efMatch.aspx a row per fill of the day, efHisMatch.aspx a row per futures
// and options fill of a span of days (p0, p1), efQueryHisOrder.aspx and
// eQueryHisOrder.aspx the futures and the stock orders of a span of days.
// The foreign batches eXMultiOrder.aspx and eXMultiCancelOrder.aspx take an
// order block per account group, securities ("S") or futures ("F"), and keep
// their orders with the account's other orders. An order list's order number
// cell keeps one order, and then its date cell one day's; "1,<order number>-<date>"
// in the stock list's is a named look-up, answered with that order's reply
// code and message as the fields of the reply's Data element. With its
// trading checks on, as the service a person runs has them, the desk also
// refuses what a brokerage refuses once it has the order: a limit outside
// the day's limits and a cash sell (order type 0) of more shares than the
// account holds and has not yet offered. It numbers and keeps such an order, failed, with
// its code and message in its row. With them it also keeps the brokerage's day: no order or
// change outside the symbol's session or while the market replays (E36), no opening order
// beyond the futures account's free margin (E37), and an order whose day's session is over has
// ended. Whatever the checks, an order fills only on its own day and the day's lists are the
// trading day's.
#pragma once

#include "brokersim/BrokerSimBook.h"
#include "brokersim/BrokerSimDayRule.h"
#include "brokersim/BrokerSimRequest.h"
#include "platform/core/Types.h"

#include <pugixml.hpp>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// Where an order page's cells stand.
struct BrokerSimOrderLayout;

class CBrokerSimMarket;

class CBrokerSimOrderDesk {
public:
    CBrokerSimOrderDesk(CBrokerSimMarket& market, CBrokerSimBook& book);

    static bool Serves(const std::string& page);
    void SetTradingChecks(bool bOn)
    {
        m_bTradingChecks = bOn;
        m_dayRule.SetOn(bOn);
    }
    // The day the desk keeps with its trading checks, which the service's
    // other desks keep too.
    const CBrokerSimDayRule& DayRule() const { return m_dayRule; }
    // The futures account's margin still free, by which the trading checks
    // refuse an opening order that would hold more.
    void SetAvailableMargin(std::function<long long(const std::string&)> available)
    {
        m_availableMargin = std::move(available);
    }
    // The Result XML (Big5) for a request to one of the pages it serves.
    std::string Answer(const CBrokerSimRequest& request);

    // One thing done to an order: the service's action code (0 entry,
    // 3 change, 4 cancellation, 5 fill), its time and the quantities after it.
    struct Action {
        std::string strAction;
        std::string strTime; // yyyymmdd hhmmssmmm
        std::string strQcancel;
        std::string strQcurrent;
        std::string strPrice;
        std::string strQmatched;
    };
    // One fill: what one price of the book gave.
    struct Fill {
        std::string strOMID;
        std::string strOrderNo;
        std::string strOID;
        std::string strDate; // yyyymmdd
        std::string strTime; // hhmmssmmm
        std::string strPrice; // a spread's: its first leg's
        std::string strPrice2; // a spread's second leg's
        std::string strQty;
        std::string strFee;
        std::string strTax;
        // Futures: what the fill booked, "0" opened, "1" closed, "2" both;
        // none kept from before it was told, the order's as sent.
        std::string strOffset;
    };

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
        std::string strMatched = "0";
        std::string strState;
        std::string strTradeType;
        std::string strOrderType;
        std::string strPriceType;
        std::string strCond;
        std::string strName; // Big5
        std::string strOffset;
        std::string strSymbol2;
        std::string strSide2;
        std::string strCode = "0"; // the service's reply; a refusal's code
        std::string strCodeMsg;
        std::vector<Action> actions;
        std::vector<Fill> fills;
        // What fills need: the book's side of it, in shares or contracts.
        std::string strAccount;
        bool bContract = false;
        bool bOption = false;
        CBrokerSimBook::Family family = CBrokerSimBook::Cash;
        char cSide = 'B';
        char cSide2 = 0; // a spread's second leg
        bool bMarket = false;
        double dLimit = 0;
        long long nUnits = 0;
        long long nUnitSize = 1; // shares a unit of the order's quantity
        int nOffset = 2;
        LONGLONG nPlaced = 0; // the market's time, UTC milliseconds
        LONGLONG nSeen = 0; // the last time the market's path was looked at
        LONGLONG nDayEnd = 0; // the end of its day's session; 0 until looked up
        std::string strFillPrice;
        std::string strFillDate; // yyyymmdd
        std::string strFillTime; // hhmmss
    };
    std::vector<Order> GetOrders(const std::string& account) const;

    // Fills the working orders whose limit the market has reached since
    // they were last looked at, each at the price that reached it, on the
    // order's own day; with the trading checks, an order whose day's session
    // is over has ended.
    void FillResting();

    // A new order as its page takes its cells, for the service's own desks
    // to send: eOrder.aspx (the account, trade type, order type, side
    // letters, symbol, quantity, price type, price, ...) or efOrder.aspx
    // (the account, product type, contract, side letters, price type,
    // price, quantity, offset, time in force, ...); the reply row's text.
    std::string PlaceOrder(const std::string& page, const std::string& account, const std::vector<std::string>& cells);
    // What eQueryTrade.aspx answers for an account: its orders with their
    // actions, its fills, and the book's positions, a Data element each.
    std::string TradeQueryPage(const std::string& account);
    // What efQueryTrade.aspx answers for a futures account: its orders with
    // their actions, its fills of the day, its open positions and their
    // totals. The book keeps one position per contract and side, so each
    // total is that position's row.
    std::string FutTradeQueryPage(const std::string& account);

    // What the desk keeps, for the service's store: its numbering, and one
    // order. Load takes back the numbering a node holds and adds its orders
    // after those the desk holds.
    void SaveNumbering(pugi::xml_node node) const;
    // An order by its account and OID; false when the desk has none such.
    bool Save(pugi::xml_node node, const std::string& account, const std::string& oid) const;
    void Load(pugi::xml_node node);
    // One Order element as Save wrote it, and the account it is kept for;
    // Add keeps an account's orders after its others. A start reads the
    // orders on many threads and adds them on one.
    static std::string ReadOrder(pugi::xml_node row, Order* pOrder);
    void Add(const std::string& account, std::vector<Order>&& orders);
    // The orders (account, OID) that moved since the last call (every order
    // when bAll), which the store writes again.
    std::set<std::pair<std::string, std::string>> TakeTouched(bool bAll);

private:
    // Whether the order may still fill.
    static bool IsWorking(const Order& order);
    // NUNITS of the order fill at DPRICE at the market's time AT (0: now);
    // the order is filled once none is left.
    void FillOrder(Order& order, double dPrice, long long nUnits, LONGLONG nAt = 0);
    // What the order did not fill works no longer: its day is over.
    void EndOrder(Order& order);
    // Whether what a futures order opens finds its margin free.
    bool MarginSuffices(const Order& order);
    // A market order takes the book's other side best price first, a limit
    // order what stands at or inside its limit; what the book lacks keeps
    // working.
    void FillFromBook(Order& order, LONGLONG nAt);
    // A spread's legs fill together at their last trades when their net
    // price, bought legs less sold ones, is no more than the order's limit.
    bool TryFillSpread(Order& order, LONGLONG nAt);
    void AddAction(Order& order, const char* pszAction, LONGLONG nAt = 0);
    // yyyymmdd hhmmssmmm of the market's time AT (0: now).
    std::string Stamp(LONGLONG nAt = 0) const;
    // The futures and options fills of the days from and to (yyyymmdd).
    std::string FillsPage(const std::string& account, const std::string& from, const std::string& to) const;
    std::string TodaysFillsPage(const std::string& account) const;
    std::string StockFillsPage(const std::string& account) const;
    // An order number or a date (yyyymmdd) keeps only the orders of it;
    // without a date, the orders of the trading day.
    std::string OrdersPage(const std::string& account, bool bContracts, const std::string& orderNo,
        const std::string& date) const;
    // The futures or stock orders of the days from FROM to TO (yyyymmdd,
    // each bound left out when empty), as efQueryHisOrder.aspx and
    // eQueryHisOrder.aspx list them.
    std::string PastOrdersPage(const std::string& account, bool bContracts, const std::string& from,
        const std::string& to) const;
    // One order's reply code and message, as the named look-up asks them.
    std::string LookUpPage(const std::string& account, const std::string& orderNo, const std::string& date) const;
    void TryFillOnArrival(Order& order);

    // A batch row's reply row: a new order the desk will not take is a row
    // error.
    std::string OrderReplyRow(const BrokerSimOrderLayout& layout, const std::string& account,
        const std::vector<std::string>& cells);
    // eXMultiOrder.aspx and eXMultiCancelOrder.aspx: the order blocks of p0,
    // a Data element each with the block's id and market letter.
    std::string ForeignAnswer(const CBrokerSimRequest& request);
    std::string NewOrder(const BrokerSimOrderLayout& layout, const std::string& account, const std::vector<std::string>& cells);
    std::string ChangeOrder(const BrokerSimOrderLayout& layout, const std::string& account, const std::vector<std::string>& cells);
    Order* Find(const std::string& account, const std::string& orderNo, const std::string& oid);
    // Keeps the order at that place in the account's list findable by its
    // number and its OID.
    void Index(const std::string& account, size_t nPlace);

    CBrokerSimMarket& m_market;
    CBrokerSimBook& m_book;
    std::map<std::string, std::vector<Order>> m_orders;
    int m_nNext = 1;
    int m_nNextFill = 1;
    bool m_bTradingChecks = false;
    CBrokerSimDayRule m_dayRule;
    std::function<long long(const std::string&)> m_availableMargin;
    std::set<std::pair<std::string, std::string>> m_touched;
    // The orders that may still fill, by account and place in its list; one
    // that no longer works leaves at the next look.
    std::set<std::pair<std::string, size_t>> m_working;
    // The place of each order in its account's list by "N" and its number and
    // by "O" and its OID: a batch of many changes finds each at once.
    std::map<std::string, std::unordered_map<std::string, size_t>> m_places;
};
