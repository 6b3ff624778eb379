#include "brokersim/BrokerSimCondDesk.h"

#include "brokersim/BrokerSimDayRule.h"
#include "brokersim/BrokerSimMarket.h"
#include "brokersim/BrokerSimOrderDesk.h"
#include "brokersim/BrokerSimRefusals.h"
#include "brokersim/BrokerSimRequest.h"
#include "brokersim/BrokerSimText.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Where the set-up rows' cells stand.
enum {
    kFromDate = 0, kEndDate = 1, kTradeType = 2, kOrderType = 3, kSide = 4, kSymbol = 5, kQuantity = 6,
    kPriceType = 7, kPrice = 8, kPayType = 11, kTriggerTime = 12, kReachType = 13, kTriggerPrice = 14,
    kCompareQty = 15, kTotalQty = 16, kSeconds = 17, kExchange = 18, kCellCount = 19,
};
// The futures set-up row's.
constexpr int kFutProduct = 2;
constexpr int kFutContract = 3;
constexpr int kFutSide = 4;
constexpr int kFutPriceType = 5;
constexpr int kFutPrice = 6;
constexpr int kFutQuantity = 7;
constexpr int kFutOffset = 8;
constexpr int kFutCond = 9;
constexpr int kFutTriggerTime = 11;
constexpr int kFutReachType = 12;
constexpr int kFutTriggerPrice = 13;
constexpr int kFutCompareQty = 14;
constexpr int kFutTotalQty = 15;
constexpr int kFutSeconds = 16;
constexpr int kFutExchange = 17;
constexpr int kFutContract2 = 18;
constexpr int kFutSide2 = 19;
constexpr int kFutCellCount = 20;

int SymbolCell(bool bFutures)
{
    return bFutures ? kFutContract : kSymbol;
}

const char kWaiting[] = "0";
const char kSent[] = "1";
const char kCancelled[] = "2";
const char kRefused[] = "3";
// Its last day went by without its trigger.
const char kEnded[] = "4";

const char kWaitingMsg[] = "\xB5\xA5\xAB\xDD\xC4\xB2\xB5\x6F"; // 等待觸發
const char kSentMsg[] = "\xA4\x77\xC4\xB2\xB5\x6F"; // 已觸發
const char kExecutedMsg[] = "\xA9\x65\xB0\x55\xA6\xA8\xA5\x5C"; // 委託成功
const char kCancelledMsg[] = "\xA4\x77\xA7\x52\xB0\xA3"; // 已刪除
const char kEndedMsg[] = "\xA4\x77\xA5\xA2\xAE\xC4"; // 已失效

// The codes of what the desk will not take or do (their texts: BrokerSimRefusals).
const char kUnknownCode[] = "I001";
const char kBadSetUpCode[] = "I002";

std::string Cell(const std::vector<std::string>& cells, int nIndex)
{
    return nIndex < static_cast<int>(cells.size()) ? cells[static_cast<size_t>(nIndex)] : std::string();
}

// The value of the first attribute of the name in a row's text.
std::string AttributeOf(const std::string& row, const std::string& name)
{
    const size_t nAt = row.find(" " + name + "='");
    if (nAt == std::string::npos)
        return std::string();
    const size_t nFrom = nAt + name.size() + 3;
    return row.substr(nFrom, row.find('\'', nFrom) - nFrom);
}

std::string ErrorRow(const char* pszCode)
{
    return "<Row" + BrokerSimAttribute("ErrCode", pszCode) + BrokerSimAttribute("ErrMsg", BrokerSimRefusalText(pszCode))
        + " />";
}

} // namespace

CBrokerSimCondDesk::CBrokerSimCondDesk(CBrokerSimMarket& market, CBrokerSimOrderDesk& desk)
    : m_market(market), m_desk(desk)
{
}

bool CBrokerSimCondDesk::Serves(const std::string& page)
{
    return page == "eIOrderSet.aspx" || page == "eIExecute.aspx" || page == "eIOrderCancel.aspx"
        || page == "eIOrderMultiCancel.aspx" || page == "eIQuery.aspx" || page == "efIOrderSet.aspx"
        || page == "efIQuery.aspx";
}

std::string CBrokerSimCondDesk::Answer(const CBrokerSimRequest& request)
{
    const std::string head = BrokerSimResultHead(m_market.LocalTime(kBrokerSimServerTime));
    std::vector<std::string> cells;
    for (int i = 0; request.HasField("p" + std::to_string(i)); ++i)
        cells.push_back(request.Field("p" + std::to_string(i)));
    const std::string account = request.Field("u0");
    std::string rows;
    if (request.strPage == "eIQuery.aspx" || request.strPage == "efIQuery.aspx") {
        const bool bFutures = request.strPage == "efIQuery.aspx";
        for (const std::string& one : BrokerSimSplit(account, ','))
            for (const Order& order : GetOrders(one))
                if (order.bFutures == bFutures)
                    rows += bFutures ? FutQueryRow(order) : QueryRow(order);
    } else if (request.strPage == "eIOrderMultiCancel.aspx") {
        const std::vector<std::string> accounts = BrokerSimSplit(account, ',');
        for (int i = 1; request.HasField("p" + std::to_string(i)); ++i) {
            const std::string ioid = Cell(BrokerSimSplit(request.Field("p" + std::to_string(i)), '|'), 2);
            std::string row = ErrorRow(kUnknownCode);
            for (const std::string& one : accounts)
                if (Find(one, ioid) != nullptr)
                    row = Cancel(one, ioid);
            rows += row;
        }
    } else {
        const bool bSetUp = request.strPage == "eIOrderSet.aspx" || request.strPage == "efIOrderSet.aspx";
        std::string row = bSetUp             ? SetUp(account, cells, request.strPage == "efIOrderSet.aspx")
            : request.strPage == "eIExecute.aspx" ? Execute(account, Cell(cells, 3))
                                                  : Cancel(account, Cell(cells, 2));
        // A single request's refusal is the result's error.
        const std::string code = AttributeOf(row, "ErrCode");
        if (!code.empty())
            return head + "<Error" + BrokerSimAttribute("Code", code)
                + BrokerSimAttribute("Msg", BrokerSimRefusalText(code)) + " /></Result>";
        rows = row;
    }
    return head + "<Data>" + rows + "</Data></Result>";
}

std::string CBrokerSimCondDesk::SetUp(const std::string& account, const std::vector<std::string>& cells,
    bool bFutures)
{
    CBrokerSimMarket::Symbol quote;
    const double dTrigger = std::strtod(Cell(cells, bFutures ? kFutTriggerPrice : kTriggerPrice).c_str(), nullptr);
    const std::string symbol = Cell(cells, SymbolCell(bFutures));
    if (!m_market.Find(symbol, &quote) || std::atoll(Cell(cells, bFutures ? kFutQuantity : kQuantity).c_str()) <= 0
        || dTrigger <= 0 || std::any_of(cells.begin(), cells.end(), BrokerSimHoldsControl))
        return ErrorRow(kBadSetUpCode);
    Order order;
    char number[16];
    std::snprintf(number, sizeof(number), "I%04d", m_nNext++);
    order.strIOID = number;
    order.strAccount = account;
    order.strDate = m_market.LocalTime("%Y%m%d");
    order.strCreated = m_market.LocalTime("%Y%m%d %H%M%S");
    order.cells = cells;
    order.cells.resize(bFutures ? kFutCellCount : kCellCount);
    order.bFutures = bFutures;
    order.strLastDay = Cell(cells, kEndDate);
    if (order.strLastDay.empty())
        order.strLastDay = std::to_string(m_desk.DayRule().SessionDay(symbol));
    order.dTrigger = dTrigger;
    order.nSeen = m_market.Now();
    // A trigger below the market waits for the price to fall to it, one
    // above for it to rise.
    double dLast = quote.dRefPrice;
    m_market.LastTrade(symbol, order.nSeen, &dLast);
    order.bFalling = dTrigger <= dLast;
    AddAction(order, kWaitingMsg);
    m_orders[account].push_back(order);
    return "<Row" + BrokerSimAttribute("Mode", "0") + BrokerSimAttribute("IOID", order.strIOID)
        + BrokerSimAttribute("Date", order.strDate) + BrokerSimAttribute("State", kWaiting)
        + BrokerSimAttribute(bFutures ? "CommID" : "StockID", symbol)
        + BrokerSimAttribute("ComparePrice", Cell(cells, bFutures ? kFutTriggerPrice : kTriggerPrice)) + " />";
}

std::string CBrokerSimCondDesk::Execute(const std::string& account, const std::string& ioid)
{
    Order* pOrder = Find(account, ioid);
    if (pOrder == nullptr || pOrder->strState != kWaiting)
        return ErrorRow(kUnknownCode);
    // Outside its session it is not sent, and waits on.
    if (const char* pszOutside = m_desk.DayRule().Refusal(Cell(pOrder->cells, SymbolCell(pOrder->bFutures))))
        return ErrorRow(pszOutside);
    Send(*pOrder, kExecutedMsg);
    return "<Row" + BrokerSimAttribute("Mode", "1") + BrokerSimAttribute("IOID", ioid)
        + BrokerSimAttribute("Date", pOrder->strDate) + " />";
}

std::string CBrokerSimCondDesk::Cancel(const std::string& account, const std::string& ioid)
{
    Order* pOrder = Find(account, ioid);
    if (pOrder == nullptr || pOrder->strState != kWaiting)
        return ErrorRow(kUnknownCode);
    pOrder->strState = kCancelled;
    AddAction(*pOrder, kCancelledMsg);
    return "<Row" + BrokerSimAttribute("Mode", "0") + BrokerSimAttribute("IOID", ioid)
        + BrokerSimAttribute("Date", pOrder->strDate) + " />";
}

void CBrokerSimCondDesk::TriggerWaiting()
{
    const CBrokerSimDayRule& dayRule = m_desk.DayRule();
    const LONGLONG now = m_market.Now();
    const std::string today = m_market.LocalTime("%Y%m%d");
    for (auto& account : m_orders)
        for (Order& order : account.second) {
            if (order.strState != kWaiting || now <= order.nSeen)
                continue;
            const std::string symbol = Cell(order.cells, SymbolCell(order.bFutures));
            // Without the day rule, one without an end date waits on.
            const std::string lastDay = dayRule.IsOn() ? order.strLastDay : Cell(order.cells, kEndDate);
            LONGLONG nDayEnd = 0;
            if (dayRule.IsOn() && dayRule.LookAt(symbol, std::atol(lastDay.c_str()), &nDayEnd).bEnded) {
                order.strState = kEnded;
                AddAction(order, kEndedMsg);
                continue;
            }
            // A trigger is looked for while the brokerage takes the order it sends.
            const bool bOpen = (lastDay.empty() || today <= lastDay) && today >= Cell(order.cells, kFromDate)
                && dayRule.Refusal(symbol) == nullptr;
            if (bOpen && m_market.TradedThrough(symbol, order.nSeen, now, order.bFalling, order.dTrigger))
                Send(order, kSentMsg);
            order.nSeen = now;
        }
}

void CBrokerSimCondDesk::Send(Order& order, const char* pszStateMsg)
{
    const std::vector<std::string>& c = order.cells;
    // A market order names no price.
    const int nPrice = order.bFutures ? kFutPrice : kPrice;
    const std::string price = Cell(c, nPrice).empty() ? "0" : Cell(c, nPrice);
    const std::string reply = order.bFutures
        ? m_desk.PlaceOrder("efOrder.aspx", order.strAccount,
            { order.strAccount, Cell(c, kFutProduct), Cell(c, kFutContract), Cell(c, kFutSide),
                Cell(c, kFutPriceType), price, Cell(c, kFutQuantity), Cell(c, kFutOffset), Cell(c, kFutCond),
                Cell(c, kFutContract2), Cell(c, kFutSide2) })
        : m_desk.PlaceOrder("eOrder.aspx", order.strAccount,
            { order.strAccount, Cell(c, kTradeType), Cell(c, kOrderType), Cell(c, kSide), Cell(c, kSymbol),
                Cell(c, kQuantity), Cell(c, kPriceType), price });
    const std::string refusal = AttributeOf(reply, "ErrMsg");
    order.strOrderNo = AttributeOf(reply, "OrderNo");
    order.strState = refusal.empty() ? kSent : kRefused;
    AddAction(order, refusal.empty() ? pszStateMsg : refusal.c_str());
}

void CBrokerSimCondDesk::AddAction(Order& order, const char* pszStateMsg)
{
    Action action;
    action.strState = order.strState;
    action.strStateMsg = pszStateMsg;
    action.strTime = m_market.LocalTime("%Y%m%d %H%M%S");
    action.strOrderNo = order.strOrderNo;
    order.actions.push_back(action);
}

CBrokerSimCondDesk::Order* CBrokerSimCondDesk::Find(const std::string& account, const std::string& ioid)
{
    auto found = m_orders.find(account);
    if (found == m_orders.end())
        return nullptr;
    for (Order& order : found->second)
        if (order.strIOID == ioid)
            return &order;
    return nullptr;
}

std::vector<CBrokerSimCondDesk::Order> CBrokerSimCondDesk::GetOrders(const std::string& account) const
{
    auto found = m_orders.find(account);
    return found != m_orders.end() ? found->second : std::vector<Order>();
}

std::string CBrokerSimCondDesk::QueryRow(const Order& order) const
{
    const std::vector<std::string>& c = order.cells;
    const bool bWaiting = order.strState == kWaiting;
    const std::string qty = Cell(c, kQuantity);
    std::string row = "<Row" + BrokerSimAttribute("AID", order.strAccount) + BrokerSimAttribute("Date", order.strDate)
        + BrokerSimAttribute("IOID", order.strIOID) + BrokerSimAttribute("FromDate", Cell(c, kFromDate))
        + BrokerSimAttribute("EndDate", Cell(c, kEndDate)) + BrokerSimAttribute("TT", Cell(c, kTradeType))
        + BrokerSimAttribute("OT", Cell(c, kOrderType)) + BrokerSimAttribute("BS", Cell(c, kSide))
        + BrokerSimAttribute("StockID", Cell(c, kSymbol)) + BrokerSimAttribute("PriceType", Cell(c, kPriceType))
        + BrokerSimAttribute("Price", Cell(c, kPrice)) + BrokerSimAttribute("Qoriginal", qty)
        + BrokerSimAttribute("Qcurrent", order.strState == kCancelled ? "0" : qty)
        + BrokerSimAttribute("Qcancel", order.strState == kCancelled ? qty : "0") + BrokerSimAttribute("Qmatched", "0")
        + BrokerSimAttribute("Qfail", "0") + BrokerSimAttribute("PayType", Cell(c, kPayType))
        + BrokerSimAttribute("CreateTime", order.strCreated)
        + BrokerSimAttribute("UpdateDate", order.actions.back().strTime.substr(0, 8))
        + BrokerSimAttribute("UpdateTime", order.actions.back().strTime.substr(9))
        + BrokerSimAttribute("State", order.strState) + BrokerSimAttribute("StateMsg", order.actions.back().strStateMsg)
        + BrokerSimAttribute("Code", "0") + BrokerSimAttribute("Source", "W")
        + BrokerSimAttribute("CanCancel", bWaiting ? "Y" : "N") + BrokerSimAttribute("CanExecute", bWaiting ? "Y" : "N")
        + BrokerSimAttribute("CanSuspend", "N") + BrokerSimAttribute("TTime", Cell(c, kTriggerTime))
        + BrokerSimAttribute("ReachType", Cell(c, kReachType)) + BrokerSimAttribute("ComparePrice", Cell(c, kTriggerPrice))
        + BrokerSimAttribute("CompareQty", Cell(c, kCompareQty)) + BrokerSimAttribute("TQty", Cell(c, kTotalQty))
        + BrokerSimAttribute("TSec", Cell(c, kSeconds)) + BrokerSimAttribute("Exch", Cell(c, kExchange)) + "><Detail>";
    for (const Action& action : order.actions)
        row += "<Subrow" + BrokerSimAttribute("AID", order.strAccount) + BrokerSimAttribute("CreateTime", action.strTime)
            + BrokerSimAttribute("StockID", Cell(c, kSymbol)) + BrokerSimAttribute("OrderNo", action.strOrderNo)
            + BrokerSimAttribute("State", action.strState) + BrokerSimAttribute("StateMsg", action.strStateMsg) + " />";
    return row + "</Detail></Row>";
}

std::string CBrokerSimCondDesk::FutQueryRow(const Order& order) const
{
    const std::vector<std::string>& c = order.cells;
    const bool bWaiting = order.strState == kWaiting;
    const bool bCancelled = order.strState == kCancelled;
    const std::string qty = Cell(c, kFutQuantity);
    const Action& last = order.actions.back();
    std::string row = "<Row" + BrokerSimAttribute("AID", order.strAccount) + BrokerSimAttribute("Date", order.strDate)
        + BrokerSimAttribute("IOID", order.strIOID) + BrokerSimAttribute("FromDate", Cell(c, kFromDate))
        + BrokerSimAttribute("EndDate", Cell(c, kEndDate)) + BrokerSimAttribute("ProductType", Cell(c, kFutProduct))
        + BrokerSimAttribute("CommID", Cell(c, kFutContract)) + BrokerSimAttribute("BS", Cell(c, kFutSide))
        + BrokerSimAttribute("CommID2", Cell(c, kFutContract2)) + BrokerSimAttribute("BS2", Cell(c, kFutSide2))
        + BrokerSimAttribute("PriceType", Cell(c, kFutPriceType)) + BrokerSimAttribute("Price", Cell(c, kFutPrice))
        + BrokerSimAttribute("Offset", Cell(c, kFutOffset)) + BrokerSimAttribute("Cond", Cell(c, kFutCond))
        + BrokerSimAttribute("Qoriginal", qty) + BrokerSimAttribute("Qcurrent", bCancelled ? "0" : qty)
        + BrokerSimAttribute("Qcancel", bCancelled ? qty : "0") + BrokerSimAttribute("Qmatched", "0")
        + BrokerSimAttribute("Qfail", order.strState == kRefused ? qty : "0")
        + BrokerSimAttribute("CreateTime", order.strCreated) + BrokerSimAttribute("UpdateDate", last.strTime.substr(0, 8))
        + BrokerSimAttribute("UpdateTime", last.strTime.substr(9)) + BrokerSimAttribute("State", order.strState)
        + BrokerSimAttribute("StateMsg", last.strStateMsg) + BrokerSimAttribute("Code", "0")
        + BrokerSimAttribute("Source", "W") + BrokerSimAttribute("CanCancel", bWaiting ? "Y" : "N")
        + BrokerSimAttribute("CanExecute", bWaiting ? "Y" : "N") + BrokerSimAttribute("CanSuspend", "N")
        + BrokerSimAttribute("TTime", Cell(c, kFutTriggerTime)) + BrokerSimAttribute("ReachType", Cell(c, kFutReachType))
        + BrokerSimAttribute("ComparePrice", Cell(c, kFutTriggerPrice))
        + BrokerSimAttribute("CompareQty", Cell(c, kFutCompareQty)) + BrokerSimAttribute("TQty", Cell(c, kFutTotalQty))
        + BrokerSimAttribute("TSec", Cell(c, kFutSeconds)) + BrokerSimAttribute("Exch", Cell(c, kFutExchange))
        + "><Detail>";
    for (const Action& action : order.actions)
        row += "<Subrow" + BrokerSimAttribute("AID", order.strAccount) + BrokerSimAttribute("CreateTime", action.strTime)
            + BrokerSimAttribute("CommID", Cell(c, kFutContract)) + BrokerSimAttribute("OrderNo", action.strOrderNo)
            + BrokerSimAttribute("State", action.strState) + BrokerSimAttribute("StateMsg", action.strStateMsg) + " />";
    return row + "</Detail></Row>";
}
