/*
 * Answers the pages of a simulated Hong Kong stock desk: orders, fills, balances and withdrawals,
 * each as one XML result. Answer first lets FillWorking bring earlier orders up to date with the
 * market's trades, then locks m_mutex and hands the page to Place, Change, Withdraw or a query
 * over the account's lists. Those helpers, FillOrder and BalanceRows count on the lock being held,
 * while FillWorking, SetBalancePolls and GetOrders take it themselves. Each change of an order's
 * working shares is also told to m_book, so the two must move together.
 */
#include "brokersim/BrokerSimHKDesk.h"

#include "brokersim/BrokerSimBook.h"
#include "brokersim/BrokerSimCrypto.h"
#include "brokersim/BrokerSimDayRule.h"
#include "brokersim/BrokerSimMarket.h"
#include "brokersim/BrokerSimRefusals.h"
#include "brokersim/BrokerSimText.h"
#include "outside/simmarket/SimCalendar.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// The codes of what the desk will not take or do.
const char kNoSuchStock[] = "H001";
const char kBadSide[] = "H002";
const char kNotWholeLots[] = "H003";
const char kNoPrice[] = "H004";
const char kNoLongerPreOrder[] = "H005";
const char kNoLongerWorks[] = "H006";
const char kOnlyCut[] = "H007";
const char kNoSuchOrder[] = "H008";
const char kNoSuchBalance[] = "H009";
const char kCannotWithdraw[] = "H010";
const char kNoSuchWithdrawal[] = "H011";
// A market buy's limit: above any price.
const double kAnyPrice = 1e12;
// The account's bank accounts, as the bank account page and the balance's account row give them.
const char kBankAttributes[] = " BrokerBankID='004' BrokerBankName='HSBC' BrokerBankAcc='004-500-123456-001'"
                               " InvestBankID='024' InvestBankName='Hang Seng Bank' InvestBankAcc='024-282-765432-883'";

std::string Number(long long nValue)
{
    return std::to_string(nValue);
}

std::string Price(double dPrice)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%.3f", dPrice);
    return text;
}

// A row of a multi page has as many cells as the client sent; a missing one reads as empty instead
// of past the end.
std::string Cell(const std::vector<std::string>& cells, size_t nIndex)
{
    return nIndex < cells.size() ? cells[nIndex] : std::string();
}

// The dates are year, month and day digits of fixed width, so comparing the text compares the
// dates. Both ends are included, and an empty end is open.
bool InRange(const std::string& date, const std::string& from, const std::string& to)
{
    return (from.empty() || date >= from) && (to.empty() || date <= to);
}

} // namespace

CBrokerSimHKDesk::CBrokerSimHKDesk(CBrokerSimMarket& market, CBrokerSimBook& book, const CBrokerSimDayRule& dayRule)
    : m_market(market), m_book(book), m_dayRule(dayRule)
{
}

// The match is exact, case included. A page added here also needs its branch in Answer, where
// whatever no branch names is answered as a withdrawal query.
bool CBrokerSimHKDesk::Serves(const std::string& page)
{
    static const char* const kPages[] = { "eHKOrder.aspx", "eHKModifyOrder.aspx", "eHKCancelPreDelete.aspx",
        "eHKMultiOrder.aspx", "eHKMultiCancelOrder.aspx", "eHKQueryAll.aspx", "eHKQueryHisOrder.aspx",
        "eHKMatch.aspx", "eHKHisMatch.aspx", "eHKTrans.aspx", "eHKBankID.aspx", "eHKWithdraw.aspx",
        "eHKWithdrawCancel.aspx", "eHKQueryWithdraw.aspx", "eHKQueryHisWithdraw.aspx", "eHKBankBalance.aspx",
        "eHKBankBalance2.aspx" };
    for (const char* pszPage : kPages)
        if (page == pszPage)
            return true;
    return false;
}

std::string CBrokerSimHKDesk::Now(const char* format) const
{
    return m_market.LocalTime(format);
}

std::string CBrokerSimHKDesk::Answer(const CBrokerSimRequest& request)
{
    // Runs before the lock below because it takes the same mutex, which a thread must not lock
    // twice. A query therefore also shows the fills and day ends found just now.
    FillWorking();
    const std::string head = BrokerSimResultHead(Now(kBrokerSimServerTime));
    const std::string& page = request.strPage;
    const std::string account = request.Field("u0");
    const std::string today = Now("%Y%m%d");
    std::lock_guard<std::mutex> lock(m_mutex);
    // The first request of an account creates its empty entry.
    Account& book = m_accounts[account];
    std::string rows;
    std::string error;
    if (page == "eHKOrder.aspx") {
        // p0 to p6 become cells so that a single order and a row of the multi page share Place.
        // Side and price type are cells 3 and 4 here, but 4 and 3 there.
        std::vector<std::string> cells;
        for (int i = 0; i < 7; ++i)
            cells.push_back(request.Field("p" + std::to_string(i)));
        if (const Order* pOrder = Place(account, cells, 3, 4, &error))
            rows = "<Row" + BrokerSimAttribute("TDate", pOrder->strDate) + BrokerSimAttribute("OID", pOrder->strOID)
                + BrokerSimAttribute("OrderNo", pOrder->strOrderNo)
                + BrokerSimAttribute("Type", pOrder->bPreOrder ? "1" : "0") + BrokerSimAttribute("Mode", "1") + " />";
    } else if (page == "eHKModifyOrder.aspx" || page == "eHKCancelPreDelete.aspx") {
        const bool bPreDelete = page == "eHKCancelPreDelete.aspx";
        // This is what is to stay working, not what is to be taken off: with 1000 working, a p5 of
        // 400 cuts 600, and 0 cancels.
        const long long nLeft = bPreDelete ? 0 : std::atoll(request.Field("p5").c_str());
        if (const Order* pOrder = Change(account, request.Field("p0"), nLeft, bPreDelete, &error)) {
            rows = "<Row" + BrokerSimAttribute("TDate", pOrder->strDate) + BrokerSimAttribute("OID", pOrder->strOID)
                + BrokerSimAttribute("OrderNo", pOrder->strOrderNo);
            if (!bPreDelete)
                rows += BrokerSimAttribute("ODID", pOrder->strOID + "-1");
            rows += BrokerSimAttribute("Mode", "1") + " />";
        }
    } else if (page == "eHKMultiOrder.aspx" || page == "eHKMultiCancelOrder.aspx") {
        const int nRows = std::atoi(request.Field("p0").c_str());
        for (int i = 1; i <= nRows; ++i) {
            const std::vector<std::string> cells = BrokerSimSplit(request.Field("p" + std::to_string(i)), '|');
            // Made anew for each row, since Place takes any text in it as a failure: one left from
            // the row before would refuse a good order. A refused row gets its own error and the
            // rest go on.
            std::string refusal;
            const Order* pOrder = page == "eHKMultiOrder.aspx" ? Place(account, cells, 4, 3, &refusal)
                                                               : Change(account, Cell(cells, 0), 0, false, &refusal);
            if (pOrder == nullptr) {
                rows += "<Row" + BrokerSimAttribute("ErrCode", refusal)
                    + BrokerSimAttribute("ErrMsg", BrokerSimRefusalText(refusal)) + " />";
                continue;
            }
            rows += "<Row" + BrokerSimAttribute("TDate", pOrder->strDate) + BrokerSimAttribute("OID", pOrder->strOID)
                + BrokerSimAttribute("OrderNo", pOrder->strOrderNo) + BrokerSimAttribute("Mode", "1");
            if (page == "eHKMultiOrder.aspx")
                rows += BrokerSimAttribute("Type", pOrder->bPreOrder ? "1" : "0");
            else
                rows += BrokerSimAttribute("ODID", pOrder->strOID + "-1");
            rows += " />";
        }
    } else if (page == "eHKQueryAll.aspx" || page == "eHKQueryHisOrder.aspx") {
        const bool bPast = page == "eHKQueryHisOrder.aspx";
        // The query of today also shows cancelled and filled orders. The history takes the dates
        // from p1 to p2 and does not leave out today.
        for (const Order& order : book.orders)
            if (bPast ? InRange(order.strDate, request.Field("p1"), request.Field("p2")) : order.strDate == today)
                rows += OrderRow(account, order);
    } else if (page == "eHKMatch.aspx" || page == "eHKHisMatch.aspx" || page == "eHKTrans.aspx") {
        for (const Fill& fill : book.fills) {
            // Three views of one list: eHKMatch gives today's fills, eHKTrans those of earlier
            // days, and eHKHisMatch the range from p1 to p2.
            const bool bWanted = page == "eHKMatch.aspx" ? fill.strDate == today
                : page == "eHKTrans.aspx"               ? fill.strDate < today
                                                        : InRange(fill.strDate, request.Field("p1"), request.Field("p2"));
            if (bWanted)
                rows += FillRow(account, fill);
        }
    } else if (page == "eHKBankID.aspx") {
        rows = std::string("<Row") + kBankAttributes + " />";
    } else if (page == "eHKBankBalance.aspx") {
        // The count keeps cookies apart and the random digits unguessed: a
        // poll names its account by the cookie alone.
        std::string cookie = "CK" + Number(m_nNext++);
        for (const char c : CBrokerSimCrypto::RandomBytes(16))
            cookie += static_cast<char>('0' + static_cast<unsigned char>(c) % 10);
        // BalanceRows looks the cookie up, so the entry must be there before the call. The count
        // is fixed here; a later SetBalancePolls changes it only for new cookies.
        m_balancePolls[cookie] = { account, m_nBalancePolls };
        return head + BalanceRows(account, cookie) + "</Result>";
    } else if (page == "eHKBankBalance2.aspx") {
        // The account comes from the entry, not from u0. A cookie already answered with its rows
        // is gone and is refused like an unknown one.
        auto found = m_balancePolls.find(request.Field("p1"));
        if (found == m_balancePolls.end())
            error = kNoSuchBalance;
        else
            return head + BalanceRows(std::string(found->second.first), std::string(found->first)) + "</Result>";
    } else if (page == "eHKWithdraw.aspx") {
        rows = Withdraw(account, request);
        if (rows.empty())
            error = kCannotWithdraw;
    } else if (page == "eHKWithdrawCancel.aspx") {
        // Refused until a withdrawal matches. It must be this account's, of today and not yet
        // cancelled, so cancelling the same OID twice fails the second time.
        error = kNoSuchWithdrawal;
        for (Withdrawal& withdrawal : book.withdrawals)
            if (withdrawal.strOID == request.Field("p0") && !withdrawal.bCancelled && withdrawal.strDate == today) {
                withdrawal.bCancelled = true;
                error.clear();
                rows = "<Row" + BrokerSimAttribute("OID", withdrawal.strOID)
                    + BrokerSimAttribute("Amount", Number(withdrawal.nAmount)) + BrokerSimAttribute("Code", "0") + " />";
            }
    } else {
        const bool bPast = page == "eHKQueryHisWithdraw.aspx";
        for (const Withdrawal& withdrawal : book.withdrawals)
            if (bPast ? InRange(withdrawal.strDate, request.Field("p1"), request.Field("p2"))
                      : withdrawal.strDate == today)
                rows += WithdrawalRow(account, withdrawal);
    }
    // An error replaces the rows. The multi pages leave it empty, their refusals being rows of
    // their own.
    if (!error.empty())
        return head + "<Error" + BrokerSimAttribute("Code", error) + BrokerSimAttribute("Msg", BrokerSimRefusalText(error))
            + " /></Result>";
    return head + "<Data>" + rows + "</Data></Result>";
}

void CBrokerSimHKDesk::SetBalancePolls(int nPolls)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nBalancePolls = nPolls;
}

// Takes copies: the answer forgets the cookie.
std::string CBrokerSimHKDesk::BalanceRows(const std::string account, const std::string cookie)
{
    // The entry must exist: both callers make or find it under the same lock. With a count of 2,
    // the opening page and the first poll give the cookie alone, leaving 0, and the second poll
    // brings the rows. With a count of 0 the opening page has them at once.
    auto found = m_balancePolls.find(cookie);
    if (found->second.second > 0) {
        --found->second.second;
        return "<Data><Row" + BrokerSimAttribute("Cookie", cookie) + " /></Data>";
    }
    m_balancePolls.erase(found);
    const std::string today = Now("%Y%m%d");
    std::string rows;
    // The figures are fixed: orders, fills and withdrawals do not move them.
    for (const char* pszCurrency : { "HKD", "USD" })
        rows += "<Row" + BrokerSimAttribute("AID", account) + BrokerSimAttribute("Currency", pszCurrency)
            + BrokerSimAttribute("Balance", std::string(pszCurrency) == "HKD" ? "250000" : "8000")
            + BrokerSimAttribute("BuyingPower", std::string(pszCurrency) == "HKD" ? "240000" : "8000")
            + BrokerSimAttribute("TDate", today) + BrokerSimAttribute("Type", "1") + BrokerSimAttribute("Market", "HK")
            + BrokerSimAttribute("T-2", "0") + BrokerSimAttribute("T-1", "0") + BrokerSimAttribute("T1", "0")
            + BrokerSimAttribute("T2", "0") + BrokerSimAttribute("ConfirmDate", today)
            + BrokerSimAttribute("ConfirmTime", Now("%H%M%S")) + " />";
    return "<Data>" + rows + "</Data><Account><Row" + kBankAttributes + " BankUrl='https://bank.test/' /></Account>";
}

// Checks a new order, enters it with the account and m_book, and fills it at once if the last
// trade allows. pError must come in empty, as its text alone decides whether the checks passed.
// The pointer returned leads into the account's vector and holds only until another order is
// added.
CBrokerSimHKDesk::Order* CBrokerSimHKDesk::Place(const std::string& account, const std::vector<std::string>& cells,
    int nSideCell, int nPriceTypeCell, std::string* pError)
{
    Order order;
    order.strSymbol = Cell(cells, 1);
    order.strSide = Cell(cells, nSideCell);
    // Anything but 1 counts as a limit order, which then needs a price above 0.
    order.strPriceType = Cell(cells, nPriceTypeCell) == "1" ? "1" : "0";
    order.dPrice = std::atof(Cell(cells, 5).c_str());
    const std::string shares = Cell(cells, 6);
    CBrokerSimMarket::Symbol quote;
    const bool bListed = order.strSymbol.size() > 3
        && order.strSymbol.compare(order.strSymbol.size() - 3, 3, ".HK") == 0 && m_market.Find(order.strSymbol, &quote);
    // With no lot size known, 1 keeps the remainder below from dividing by zero. At a lot of 400,
    // 1200 shares pass and 1000 do not.
    const long long nLot = bListed && quote.nLotSize > 0 ? quote.nLotSize : 1;
    // The first failure wins. A control character in any cell, even one not used here, gives the
    // same code as an unknown stock. The form of the shares is checked before atoll reads them.
    if (!bListed || std::any_of(cells.begin(), cells.end(), BrokerSimHoldsControl))
        *pError = kNoSuchStock;
    else if (order.strSide != "B" && order.strSide != "S")
        *pError = kBadSide;
    else if (!BrokerSimIsWholePositive(shares) || std::atoll(shares.c_str()) % nLot != 0)
        *pError = kNotWholeLots;
    else if (order.strPriceType == "0" && !(order.dPrice > 0))
        *pError = kNoPrice;
    else if (const char* pszOutside = m_dayRule.PreOrderRefusal(order.strSymbol))
        *pError = pszOutside;
    if (!pError->empty())
        return nullptr;
    char number[16];
    // One counter numbers orders, withdrawals and balance cookies, so gaps between order numbers
    // are normal. A value of 7 gives the OID HK00007 and the order number K00007; past 99999 the
    // number just grows longer.
    std::snprintf(number, sizeof(number), "%05d", m_nNext++);
    order.strOID = std::string("HK") + number;
    order.strOrderNo = std::string("K") + number;
    order.strDate = Now("%Y%m%d");
    order.strCreated = Now("%Y%m%d %H%M%S");
    order.nOriginal = order.nWorking = std::atoll(shares.c_str());
    order.nSeen = m_market.Now();
    double dLast = 0;
    // An order is a pre-order when LastTrade finds nothing. dLast is a price only when it finds
    // one, so the fill test below looks at bPreOrder first.
    order.bPreOrder = !m_market.LastTrade(order.strSymbol, order.nSeen, &dLast);
    m_book.HKOrdered(account, order.strSymbol, order.strSide[0], order.nOriginal, order.strDate);
    std::vector<Order>& orders = m_accounts[account].orders;
    orders.push_back(order);
    // Taken after push_back, which may move the whole vector. The fill must change the stored
    // order, not the local one.
    Order& placed = orders.back();
    // In session it fills at once when the last trade reaches it.
    const bool bBuy = placed.strSide == "B";
    // It fills at the last trade, not at the limit: with a last trade of 51.950, a buy limited to
    // 52.000 fills at 51.950 and a sell limited to 52.000 stays working. A market order skips the
    // price test.
    if (!placed.bPreOrder && (placed.strPriceType == "1" || (bBuy ? dLast <= placed.dPrice : dLast >= placed.dPrice)))
        FillOrder(account, placed, dLast, placed.nSeen);
    return &placed;
}

// Cuts an order's working shares to nLeft, where 0 cancels it; shares already matched stay as they
// are. Each null return leaves its code in pError.
CBrokerSimHKDesk::Order* CBrokerSimHKDesk::Change(const std::string& account, const std::string& oid,
    long long nLeft, bool bPreOrderOnly, std::string* pError)
{
    for (Order& order : m_accounts[account].orders) {
        if (order.strOID != oid)
            continue;
        // No working shares without bCancelled means the order is filled. With bPreOrderOnly, an
        // order that was never a pre-order is refused too, and all these cases give the one code.
        if (order.bCancelled || order.nWorking == 0 || (bPreOrderOnly && !order.bPreOrder)) {
            *pError = bPreOrderOnly ? kNoLongerPreOrder : kNoLongerWorks;
            return nullptr;
        }
        // Only a true cut passes: with 1000 working, 0 to 999 are taken, while 1000, more, or a
        // negative number is refused.
        if (nLeft < 0 || nLeft >= order.nWorking) {
            *pError = kOnlyCut;
            return nullptr;
        }
        // A cancellation is always taken; a cut where a new order would be.
        const char* pszOutside = nLeft > 0 ? m_dayRule.PreOrderRefusal(order.strSymbol) : nullptr;
        if (pszOutside != nullptr) {
            *pError = pszOutside;
            return nullptr;
        }
        // The book takes the difference, so it is worked out before nWorking is overwritten: going
        // from 1000 to 400 tells it -600.
        m_book.HKOrdered(account, order.strSymbol, order.strSide[0], nLeft - order.nWorking, order.strDate);
        order.nWorking = nLeft;
        order.bCancelled = nLeft == 0;
        return &order;
    }
    *pError = kNoSuchOrder;
    return nullptr;
}

// Checks each working order against the trades since it was last looked at, then ends those whose
// day is over. Answer calls it, so a fill may be found long after its trade, yet it carries the
// trade's own time.
void CBrokerSimHKDesk::FillWorking()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // FillOrder looks the account up again by name while these loops run. That is harmless because
    // the key exists already and only the fills grow, not the orders being walked.
    for (auto& [account, book] : m_accounts)
        for (Order& order : book.orders) {
            if (order.bCancelled || order.nWorking == 0)
                continue;
            const LONG date = std::atol(order.strDate.c_str());
            // A store kept before the desk looked at its orders' trades: from the day's start.
            if (order.nSeen == 0)
                order.nSeen = SimUtcMillis(date, 0);
            const CBrokerSimDayRule::Look look = m_dayRule.LookAt(order.strSymbol, date, &order.nDayEnd);
            const bool bBuy = order.strSide == "B";
            // A market order becomes a limit that any price meets: 1e12 for a buy, 0 for a sell.
            const double dLimit = order.strPriceType == "1" ? (bBuy ? kAnyPrice : 0) : order.dPrice;
            double dPrice = 0;
            LONGLONG nAt = 0;
            if (look.nUpTo > order.nSeen
                && m_market.TradedThrough(order.strSymbol, order.nSeen, look.nUpTo, bBuy, dLimit, &dPrice, &nAt))
                FillOrder(account, order, dPrice, nAt);
            // Moves on even without a fill, so the next call starts where this one ended. The max
            // keeps it from going back when the look ends before the order was placed.
            order.nSeen = std::max(order.nSeen, look.nUpTo);
            // Comes after the trade test, so that a trade found in this last look still fills the
            // order. What remains is taken back from the book and the order counts as cancelled.
            if (look.bEnded && order.nWorking > 0) {
                m_book.HKOrdered(account, order.strSymbol, order.strSide[0], -order.nWorking, order.strDate);
                order.nWorking = 0;
                order.bCancelled = true;
            }
        }
}

// Fills all the working shares in one go, at the price and time given. The caller holds the lock
// and passes an order that still has working shares.
void CBrokerSimHKDesk::FillOrder(const std::string& account, Order& order, double dPrice, LONGLONG nAt)
{
    std::vector<Fill>& fills = m_accounts[account].fills;
    Fill fill;
    fill.strOID = order.strOID;
    fill.strOrderNo = order.strOrderNo;
    fill.strDate = CBrokerSimMarket::LocalTimeOf(nAt, "%Y%m%d");
    fill.strTime = CBrokerSimMarket::LocalTimeOf(nAt, "%H%M%S");
    fill.strSymbol = order.strSymbol;
    fill.strSide = order.strSide;
    // Counted over the account's fills, not the order's: with two fills already there, HK00007
    // gets HK00007-M3.
    fill.strOMID = order.strOID + "-M" + Number(static_cast<long long>(fills.size()) + 1);
    // Taken before nWorking is cleared below; the matched totals and the book's share count both
    // come from this copy.
    fill.nShares = order.nWorking;
    fill.dPrice = dPrice;
    order.nMatched += fill.nShares;
    order.dMatchedValue += dPrice * static_cast<double>(fill.nShares);
    order.nWorking = 0;
    order.bPreOrder = false;
    fills.push_back(fill);
    m_book.HKFilled(account, fill.strSymbol, fill.strSide[0], fill.nShares, fill.strDate);
}

std::string CBrokerSimHKDesk::OrderRow(const std::string& account, const Order& order) const
{
    const bool bWorking = !order.bCancelled && order.nWorking > 0;
    // Cancelled is tested first: a cancelled order has no working shares either and would
    // otherwise show as filled, 50.
    const std::string state = order.bCancelled ? "92" : bWorking ? (order.nMatched > 0 ? "30" : "10") : "50";
    // After a cut from 1000 to 400, Qoriginal stays 1000 while Qcurrent and Qnext show 400. After
    // a cancel only the matched shares are left in them.
    const long long nCurrent = order.nMatched + order.nWorking;
    // AvgPrice is the matched value over the matched shares: 400 at 52.5 make 21000, which gives
    // 52.500. It stays empty while nothing is matched, which also avoids a division by zero.
    return "<Row" + BrokerSimAttribute("AID", account) + BrokerSimAttribute("TDate", order.strDate)
        + BrokerSimAttribute("TT", "1")
        + BrokerSimAttribute("StockID", order.strSymbol) + BrokerSimAttribute("BS", order.strSide)
        + BrokerSimAttribute("OT", "0") + BrokerSimAttribute("PriceType", order.strPriceType)
        + BrokerSimAttribute("Price", Price(order.dPrice)) + BrokerSimAttribute("Qoriginal", Number(order.nOriginal))
        + BrokerSimAttribute("Qcurrent", Number(nCurrent)) + BrokerSimAttribute("Qnext", Number(nCurrent))
        + BrokerSimAttribute("Qmatched", Number(order.nMatched)) + BrokerSimAttribute("OrderNo", order.strOrderNo)
        + BrokerSimAttribute("OID", order.strOID) + BrokerSimAttribute("CreateTime", order.strCreated)
        + BrokerSimAttribute("IsPreOrder", order.bPreOrder ? "Y" : "N") + BrokerSimAttribute("State", state)
        + BrokerSimAttribute("CanCancel", bWorking ? "Y" : "N")
        + BrokerSimAttribute("CanModify", bWorking ? "Y" : "N")
        + BrokerSimAttribute("CanCancelPreDelete", bWorking && order.bPreOrder ? "Y" : "N")
        + BrokerSimAttribute("AvgPrice",
            order.nMatched > 0 ? Price(order.dMatchedValue / static_cast<double>(order.nMatched)) : "")
        + BrokerSimAttribute("Currency", "HKD") + BrokerSimAttribute("Session", "1") + " />";
}

std::string CBrokerSimHKDesk::FillRow(const std::string& account, const Fill& fill) const
{
    // Net carries the sign of the cash: buying 400 at 52.5 gives an Amount of 21000.000 and a Net
    // of -21000.000, while a sale's Net is positive.
    const double dAmount = fill.dPrice * static_cast<double>(fill.nShares);
    return "<Row" + BrokerSimAttribute("AID", account) + BrokerSimAttribute("TDate", fill.strDate)
        + BrokerSimAttribute("AccDate", fill.strDate) + BrokerSimAttribute("TT", "1")
        + BrokerSimAttribute("StockID", fill.strSymbol) + BrokerSimAttribute("BS", fill.strSide)
        + BrokerSimAttribute("OT", "0") + BrokerSimAttribute("Price", Price(fill.dPrice))
        + BrokerSimAttribute("Qmatched", Number(fill.nShares)) + BrokerSimAttribute("Qty", Number(fill.nShares))
        + BrokerSimAttribute("Amount", Price(dAmount)) + BrokerSimAttribute("Net", Price(fill.strSide == "B" ? -dAmount : dAmount))
        + BrokerSimAttribute("MatchTime", fill.strTime) + BrokerSimAttribute("UpdateTime", fill.strDate + " " + fill.strTime)
        + BrokerSimAttribute("CreateTime", fill.strDate + " " + fill.strTime) + BrokerSimAttribute("OrderNo", fill.strOrderNo)
        + BrokerSimAttribute("OID", fill.strOID) + BrokerSimAttribute("OMID", fill.strOMID)
        + BrokerSimAttribute("Currency", "HKD") + BrokerSimAttribute("Session", "1") + BrokerSimAttribute("Fee", "0")
        + " />";
}

// Only the form of the amount decides. An empty return is the refusal, which Answer turns into
// kCannotWithdraw, and it uses up no number.
std::string CBrokerSimHKDesk::Withdraw(const std::string& account, const CBrokerSimRequest& request)
{
    const std::string amount = request.Field("p1");
    if (!BrokerSimIsWholePositive(amount))
        return std::string();
    Withdrawal withdrawal;
    withdrawal.strOID = "HW" + Number(m_nNext++);
    withdrawal.strDate = Now("%Y%m%d");
    withdrawal.strTime = Now("%H%M%S");
    withdrawal.strCurrency = request.Field("p0").empty() ? "HKD" : request.Field("p0");
    withdrawal.nAmount = std::atoll(amount.c_str());
    m_accounts[account].withdrawals.push_back(withdrawal);
    return "<Row" + BrokerSimAttribute("OID", withdrawal.strOID) + BrokerSimAttribute("Amount", amount)
        + BrokerSimAttribute("Code", "0") + " />";
}

std::string CBrokerSimHKDesk::WithdrawalRow(const std::string& account, const Withdrawal& withdrawal) const
{
    // A cancelled withdrawal stays in the list and is still shown, with Status 2 and Action D in
    // place of 0 and A.
    return "<Row" + BrokerSimAttribute("AID", account) + BrokerSimAttribute("OID", withdrawal.strOID)
        + BrokerSimAttribute("FuncID", "W") + BrokerSimAttribute("TDate", withdrawal.strDate)
        + BrokerSimAttribute("TTime", withdrawal.strTime) + BrokerSimAttribute("Currency", withdrawal.strCurrency)
        + BrokerSimAttribute("Amount", Number(withdrawal.nAmount))
        + BrokerSimAttribute("Status", withdrawal.bCancelled ? "2" : "0") + BrokerSimAttribute("Source", "W")
        + BrokerSimAttribute("Action", withdrawal.bCancelled ? "D" : "A") + " />";
}

// Hands out a copy made under the lock, since the stored orders may change once it is released. An
// unknown account gets an empty list and, unlike in Answer, no entry. FillWorking is not run here,
// so the orders stand as the last request left them.
std::vector<CBrokerSimHKDesk::Order> CBrokerSimHKDesk::GetOrders(const std::string& account)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_accounts.find(account);
    return found != m_accounts.end() ? found->second.orders : std::vector<Order>();
}
