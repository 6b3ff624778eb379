/*
 * Keeps each account's share counts, fills, futures and options positions, closed contracts and
 * daily charges, and answers the position, credit and quota pages from them as XML. Ordered,
 * Filled and FilledContract change an account, and Answer picks the page builder. Accounts are
 * reached through AccountOf, which creates an account on first use and rolls its counts into a new
 * trading day, so it must be called with m_mutex held. The page builders work on copies taken
 * under that lock and price them from the market afterwards, so the prices are those of the moment
 * of the answer.
 */
#include "brokersim/BrokerSimBook.h"

#include "brokersim/BrokerSimCredit.h"
#include "brokersim/BrokerSimMarket.h"
#include "brokersim/BrokerSimText.h"
#include "outside/simmarket/SimTypes.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace {

// What a new account holds of futures and options: the nearest month's
// contract of the product (an options product's call nearest the money), or
// a spread that bought the nearest month and sold the next.
struct StartingPosition {
    const char* product;
    // Chooses NearCall for the product instead of NearFuture.
    bool bOption;
    // 'B' for a bought position, 'S' for a sold one; for a spread, the side of its nearest month.
    char cSide;
    long long nQty;
    // The next month comes from NextFuture, so only a futures product can be a spread.
    bool bSpread;
};
// The two FITX rows do not merge: positions are keyed by contract text and side, and a spread's
// text names both months.
const StartingPosition kStartingPositions[] = {
    { "FITX", false, 'B', 2, false },
    { "FIMTX", false, 'S', 1, false },
    { "TXO", true, 'B', 3, false },
    { "FITX", false, 'B', 1, true },
};

// A spread's contracts, its months apart at '/'; the second empty for one contract.
std::pair<std::string, std::string> Legs(const std::string& contract)
{
    // "X/Y" gives X and Y, while "X" gives X and an empty second, by which ContractsPage tells a
    // single contract from a spread.
    const size_t nSlash = contract.find('/');
    if (nSlash == std::string::npos)
        return { contract, std::string() };
    return { contract.substr(0, nSlash), contract.substr(nSlash + 1) };
}

// The share of a futures contract's value held as margin, about what the
// exchange asks of its index futures: the starting book leaves room to open more.
const double kMarginRate = 0.04;

std::string Number(long long value)
{
    return std::to_string(value);
}

// Rounds to the decimals asked for: 1234.6 with 0 gives "1235", and 106.5 with 2 gives "106.50".
std::string Price(double value, int decimals)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%.*f", decimals, value);
    return text;
}

std::string Side(char cSide)
{
    return std::string(1, cSide);
}


// The shares held now, from today's start and today's fills; orders not yet filled do not count.
// From 3000 with 1000 bought and 500 sold, a long position stands at 3500; a short one with the
// same numbers stands at 2500.
long long Current(const CBrokerSimBook::Quantities& quantities, bool bShort)
{
    long long bought = quantities.nBoughtFilled;
    long long sold = quantities.nSoldFilled;
    // A short position grows with sales and shrinks with buy-backs.
    return bShort ? quantities.nPrevious + sold - bought : quantities.nPrevious + bought - sold;
}

// FamilyCount for a word that names none.
int FamilyOf(const std::string& word)
{
    // The words must stand in the order of the Family values, because ReadBook uses the index
    // found here to pick the family's counts.
    static const char* const kFamilies[] = { "cash", "margin", "short", "odd" };
    int index = 0;
    while (index < CBrokerSimBook::FamilyCount && word != kFamilies[index])
        ++index;
    return index;
}

} // namespace

CBrokerSimBook::CBrokerSimBook(CBrokerSimMarket& market)
    : m_market(market)
{
}

// A page added here needs its own branch in Answer, whose last branch gives the stock positions
// for any page it does not name; eRtPosition.aspx itself is answered that way.
bool CBrokerSimBook::Serves(const std::string& page)
{
    return page == "eRtPosition.aspx" || page == "efPosition.aspx" || page == "eQuota.aspx"
        || page == "efClosedPosition.aspx" || page == "eHKRtPosition.aspx" || page == "eCredit.aspx"
        || page == "eCreditCheck.aspx";
}

// Only the previous counts are set, so these shares stand as held before today, with nothing
// ordered or filled today.
CBrokerSimBook::Holdings CBrokerSimBook::StartingBook()
{
    Holdings book;
    book["2330.TW"][Cash].nPrevious = 3000;
    book["2317.TW"][Cash].nPrevious = 2000;
    book["2317.TW"][OddLot].nPrevious = 300;
    book["2454.TW"][Margin].nPrevious = 1000;
    book["2882.TW"][Short].nPrevious = 2000;
    return book;
}

CBrokerSimBook::Holdings CBrokerSimBook::ServiceBook()
{
    Holdings book = StartingBook();
    // A share of the emerging board, which the 興櫃 group sells.
    book["6588.TW"][Cash].nPrevious = 2000;
    return book;
}

// Only accounts created afterwards start from this book; those already known keep their holdings.
void CBrokerSimBook::SetStartingBook(const Holdings& book)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_startingBook = book;
}

// Reads one holding a line, with '#' starting a comment. Lines for the same symbol and family add
// up: 1000 and 500 give 1500. The first bad line ends the reading with its number in *pError and
// leaves *pBook as it was.
bool CBrokerSimBook::ReadBook(const std::string& text, Holdings* pBook, std::string* pError)
{
    Holdings book;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Without a '#', find gives npos and substr takes the whole line.
        std::istringstream words(line.substr(0, line.find('#')));
        std::string symbol;
        // Blank and comment lines are skipped but still counted, so the number in an error is the
        // line's place in the text.
        if (!(words >> symbol))
            continue;
        std::string family;
        long long shares = 0;
        std::string rest;
        int index = words >> family ? FamilyOf(family) : FamilyCount;
        // The last test refuses anything after the count. It also catches a count such as "100.5",
        // which reads as 100 and leaves ".5" behind.
        if (index == FamilyCount || !(words >> shares) || shares < 0 || words >> rest) {
            *pError = "line " + std::to_string(number) + ": want SYMBOL cash|margin|short|odd SHARES";
            return false;
        }
        book[symbol][index].nPrevious += shares;
    }
    *pBook = book;
    return true;
}

// Closes a trading day: what is held at its end becomes the previous count, and today's orders,
// fills and values start again from zero. From 3000 with 1000 bought and 500 sold, the new day
// starts at 3500. Orders left unfilled drop out.
void CBrokerSimBook::RollHoldings(Holdings& holdings)
{
    for (auto& holding : holdings)
        for (int nFamily = 0; nFamily < FamilyCount; ++nFamily) {
            Quantities& q = holding.second[static_cast<size_t>(nFamily)];
            Quantities rolled;
            rolled.nPrevious = Current(q, nFamily == Short);
            q = rolled;
        }
}

// Finds or creates the account and brings it to the market's trading day. The caller must hold
// m_mutex for the call and for as long as it uses the reference.
CBrokerSimBook::Account& CBrokerSimBook::AccountOf(const std::string& account)
{
    // Noted for reads as well, because a mere read may create the account or roll its day.
    m_touched.insert(account);
    const std::string today = std::to_string(m_market.TradingDay());
    auto found = m_accounts.find(account);
    if (found != m_accounts.end()) {
        // Days are yyyymmdd texts, which order as their dates do. One roll is enough however many
        // days have passed, since the counts belong to the account's last day alone. A trading day
        // earlier than the kept one changes nothing.
        Account& kept = found->second;
        // A store kept before the days were kept starts its day here.
        if (!kept.strDay.empty() && kept.strDay < today)
            RollHoldings(kept.holdings);
        if (kept.strDay < today)
            kept.strDay = today;
        return kept;
    }
    Account& fresh = m_accounts[account];
    fresh.strDay = today;
    fresh.holdings = m_startingBook;
    SeedHistory(fresh);
    // A contract the market does not list is passed over, so an account may start with fewer
    // positions than the table has.
    for (const StartingPosition& start : kStartingPositions) {
        std::string contract = start.bOption ? m_market.NearCall(start.product) : m_market.NearFuture(start.product);
        CBrokerSimMarket::Symbol symbol;
        if (contract.empty() || !m_market.Find(contract, &symbol))
            continue;
        CBrokerSimMarket::Symbol symbol2;
        if (start.bSpread) {
            const std::string next = m_market.NextFuture(start.product);
            // Without its second month the spread is left out whole, never kept as a single
            // contract.
            if (next.empty() || !m_market.Find(next, &symbol2))
                continue;
            contract += "/" + next;
        }
        Position& position = fresh.positions[{ contract, start.cSide }];
        position.nQty = start.nQty;
        // Opened at the previous close, each month of a spread at its own.
        position.dAvgPrice = symbol.dRefPrice;
        // For a single contract symbol2 was never looked up; ContractsPage reads this second price
        // only for a spread.
        position.dAvgPrice2 = symbol2.dRefPrice;
    }
    return fresh;
}

CBrokerSimBook::Holdings CBrokerSimBook::GetHoldings(const std::string& account)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return AccountOf(account).holdings;
}

CBrokerSimBook::Positions CBrokerSimBook::GetPositions(const std::string& account)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return AccountOf(account).positions;
}

void CBrokerSimBook::Ordered(const std::string& account, const std::string& symbol, Family family, char cSide,
    long long nShares)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A symbol not held yet gets its entry here, so it shows on the positions page from the order
    // on, before any fill.
    Quantities& quantities = AccountOf(account).holdings[symbol][family];
    (cSide == 'B' ? quantities.nBoughtOrdered : quantities.nSoldOrdered) += nShares;
}

void CBrokerSimBook::Filled(const std::string& account, const std::string& symbol, Family family, char cSide,
    long long nShares, double dPrice, LONGLONG nAt)
{
    // A zero nAt stands for the market's present time.
    const LONGLONG nWhen = nAt != 0 ? nAt : m_market.Now();
    std::lock_guard<std::mutex> lock(m_mutex);
    // This must come before the date test below: it brings strDay up to the current trading day,
    // against which the fill is judged past or not.
    Account& book = AccountOf(account);
    Quantities& quantities = book.holdings[symbol][family];
    PastFill fill;
    fill.strDate = CBrokerSimMarket::LocalTimeOf(nWhen, "%Y%m%d");
    fill.strTime = CBrokerSimMarket::LocalTimeOf(nWhen, "%H%M%S");
    // A short position grows with sales, any other with buys.
    const bool bPast = fill.strDate < book.strDay;
    // A fill from before the account's day goes straight into the previous count: a past margin
    // buy of 1000 adds 1000, and a past buy-back of 1000 short shares takes 1000 off.
    if (bPast)
        quantities.nPrevious += (cSide == 'S') == (family == Short) ? nShares : -nShares;
    // Zero for a past fill, so that today's counts and values below stay unchanged.
    const long long nToday = bPast ? 0 : nShares;
    (cSide == 'B' ? quantities.nBoughtFilled : quantities.nSoldFilled) += nToday;
    fill.strSymbol = symbol;
    fill.family = family;
    fill.cSide = cSide;
    // The fill record takes the full shares whatever the day, because the credit figures are
    // reckoned from the fills and not from the counts.
    fill.nShares = nShares;
    fill.dPrice = dPrice;
    book.fills.push_back(fill);
    (cSide == 'B' ? quantities.dBoughtValue : quantities.dSoldValue) += dPrice * static_cast<double>(nToday);
}

std::vector<CBrokerSimBook::Closed> CBrokerSimBook::GetClosed(const std::string& account)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return AccountOf(account).closed;
}

// Books a fill of a futures or options contract and returns how many it closed. nOffset 0 only
// opens, 1 only closes, and any other value closes first and opens the rest. Selling 5 against 2
// held long returns 2 either way; with 1 the other 3 are dropped, with 2 they open a short
// position of 3.
long long CBrokerSimBook::FilledContract(const std::string& account, const std::string& contract, char cSide,
    long long nQty, double dPrice, int nOffset, LONGLONG nAt, double dFee, double dTax)
{
    CBrokerSimMarket::Symbol quote;
    // For a contract the market does not list, the gain is counted with a multiplier of 1.
    const double dMultiplier = m_market.Find(contract, &quote) ? static_cast<double>(quote.nMultiplier) : 1.0;
    const LONGLONG nWhen = nAt != 0 ? nAt : m_market.Now();
    const std::string date = CBrokerSimMarket::LocalTimeOf(nWhen, "%Y%m%d");
    const std::string time = CBrokerSimMarket::LocalTimeOf(nWhen, "%H%M%S");
    std::lock_guard<std::mutex> lock(m_mutex);
    Account& book = AccountOf(account);
    // Fees and taxes add up by the day of the fill, for opening and closing alike, and are not
    // part of a closing gain.
    Charges& day = book.charges[date];
    day.dFee += dFee;
    day.dTax += dTax;
    Positions& positions = book.positions;
    char cOther = cSide == 'B' ? 'S' : 'B';
    auto other = positions.find({ contract, cOther });
    long long nClosed = 0;
    // With nOffset 0 an opposite position is left alone, so an account can hold the same contract
    // long and short side by side.
    if (nOffset != 0 && other != positions.end()) {
        nClosed = std::min(nQty, other->second.nQty);
        Closed closed;
        closed.strContract = contract;
        closed.cSide = cSide;
        closed.nQty = nClosed;
        closed.dOpenPrice = other->second.dAvgPrice;
        // Buying back turns the sign of the gain below: 1 contract sold at 18000 and bought back
        // at 17900 with a multiplier of 200 gives -100 * 200 * -1 = 20000.
        closed.dClosePrice = dPrice;
        // Selling closes a long position: the gain is what the price rose,
        // booked in whole dollars as the account's money is.
        closed.dGain = std::round(
            (dPrice - closed.dOpenPrice) * dMultiplier * static_cast<double>(nClosed) * (cSide == 'S' ? 1 : -1));
        closed.strDate = date;
        closed.strTime = time;
        book.closed.push_back(closed);
        // What stays open keeps its average price; only the quantity shrinks.
        other->second.nQty -= nClosed;
        nQty -= nClosed;
        // An emptied position is removed, so the pages show no rows of zero. The iterator must not
        // be used after this.
        if (other->second.nQty == 0)
            positions.erase(other);
    }
    if (nQty <= 0 || nOffset == 1)
        return nClosed;
    Position& position = positions[{ contract, cSide }];
    // The average is weighted by quantity: 2 at 100 and 3 more at 110 give (200 + 330) / 5 = 106.
    // It needs the old quantity, so nQty may grow only afterwards.
    position.dAvgPrice = (position.dAvgPrice * static_cast<double>(position.nQty) + dPrice * static_cast<double>(nQty))
        / static_cast<double>(position.nQty + nQty);
    position.nQty += nQty;
    return nClosed;
}

// The money the account's contracts have brought or cost over all days: closing gains less fees
// and taxes. A gain of 20000 with fees of 40 and tax of 20 gives 19940. Gains of positions still
// open are not in it.
double CBrokerSimBook::MoneyMoved(const std::string& account)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Account& book = AccountOf(account);
    double dMoved = 0;
    for (const auto& day : book.charges)
        dMoved -= day.second.dFee + day.second.dTax;
    for (const Closed& closed : book.closed)
        dMoved += closed.dGain;
    return dMoved;
}

CBrokerSimBook::Charges CBrokerSimBook::ChargesOf(const std::string& account, const std::string& day)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Account& book = AccountOf(account);
    // DAY is a yyyymmdd text, as FilledContract writes it. A day without charges answers with a
    // default Charges.
    auto found = book.charges.find(day);
    return found != book.charges.end() ? found->second : Charges();
}

// The margin for one contract. An option at 100 with a multiplier of 50 and a quantity of 2 holds
// 10000 for the buyer and 20000 for the seller. A future ignores dPrice and side: at a reference
// price of 18000 with a multiplier of 200, one contract holds 18000 * 200 * 0.04 = 144000. An
// unlisted contract holds 0.
double CBrokerSimBook::Deposit(const std::string& contract, char cSide, long long nQty, double dPrice)
{
    CBrokerSimMarket::Symbol quote;
    if (!m_market.Find(contract, &quote))
        return 0;
    const double dUnits = static_cast<double>(quote.nMultiplier * nQty);
    // An option's buyer has paid the premium; its seller holds it twice over.
    if (quote.nKind == SIM_KIND_OPTION)
        return dPrice * dUnits * (cSide == 'B' ? 1 : 2);
    return quote.dRefPrice * dUnits * kMarginRate;
}

std::string CBrokerSimBook::Answer(const CBrokerSimRequest& request)
{
    // The order of the tests matters for eCredit.aspx: the one that asks for u6 must come first,
    // as the plain one would take both requests. QuotaPage brings its own Data element, so its
    // branch adds none.
    std::string data;
    if (request.strPage == "efPosition.aspx")
        data = "<Data>" + ContractsPage(request.Field("u0")) + "</Data>";
    else if (request.strPage == "eQuota.aspx")
        data = QuotaPage(request.Field("u0"), request.Field("p0"));
    else if (request.strPage == "eHKRtPosition.aspx")
        data = "<Data>" + HKPositionsPage(request.Field("u0")) + "</Data>";
    // The connector asks for the figures with its whole form (u6 among it);
    // the query server for the positions with the account and its token.
    else if (request.strPage == "eCredit.aspx" && request.HasField("u6"))
        data = "<Data>" + CreditFiguresPage(request.Field("u0")) + "</Data>";
    else if (request.strPage == "eCredit.aspx")
        data = "<Data>" + CreditPage(request.Field("u0")) + "</Data>";
    else if (request.strPage == "eCreditCheck.aspx")
        data = "<Data>" + CreditCheckPage(request.Field("u0"), std::atoi(request.Field("p0").c_str()),
            std::atof(request.Field("p1").c_str())) + "</Data>";
    else if (request.strPage == "efClosedPosition.aspx")
        data = "<Data>" + ClosedPage(request.Field("u0"), request.Field("p0"), request.Field("p1")) + "</Data>";
    else
        data = "<Data>" + PositionsPage(request.Field("u0")) + "</Data>";
    return "<?xml version='1.0' encoding='big5' ?><Result"
        + BrokerSimAttribute("ServerTime", m_market.LocalTime(kBrokerSimServerTime)) + ">" + data + "</Result>";
}

std::string CBrokerSimBook::PositionsPage(const std::string& account)
{
    // What each symbol's open shares cost at their fills and are worth at
    // the last trade, and what its financed and short shares borrowed, lent
    // and left as collateral, as the credit pages tell them.
    struct Reckoned {
        double dCost = 0;
        double dMarket = 0;
        double dLoan = 0;
        double dShortSold = 0;
        double dCollateral = 0;
    };
    // The counts and the fills as one moment left them.
    Holdings holdings;
    std::vector<PastFill> fills;
    {
        // Both copies are taken under one lock; a fill booked between two separate locks would
        // show in the amounts but not in the counts.
        std::lock_guard<std::mutex> lock(m_mutex);
        const Account& book = AccountOf(account);
        holdings = book.holdings;
        fills = book.fills;
    }
    std::map<std::string, Reckoned> reckoned;
    const CBrokerSimCredit open(fills, m_market);
    for (const CBrokerSimCredit::Position& position : open.GetHoldings()) {
        // One symbol may have positions in several families; the row's cost and market value add
        // them together.
        Reckoned& symbol = reckoned[position.strSymbol];
        symbol.dCost += position.dCost;
        symbol.dMarket += position.dMarket;
        if (position.family == Margin)
            symbol.dLoan += position.dAmount;
        // dAmount is the loan for a margin position but the collateral for a short one, so each
        // goes to its own total. A short position's cost is what its shares were sold for.
        if (position.IsShort()) {
            symbol.dShortSold += position.dCost;
            symbol.dCollateral += position.dAmount;
        }
    }
    std::string rows;
    for (const auto& entry : holdings) {
        const std::string& symbol = entry.first;
        const Holding& holding = entry.second;
        CBrokerSimMarket::Symbol quote;
        // A symbol the market does not know still gets its row with the counts; its name, price
        // and amounts stay empty.
        bool bQuoted = m_market.Find(symbol, &quote);
        // The service's market type: 1 the listed markets, 5 the emerging board.
        std::string row = "<Row" + BrokerSimAttribute("Type", bQuoted && quote.bEmerging ? "5" : "1")
            + BrokerSimAttribute("StockID", symbol)
            + BrokerSimAttribute("StockName", quote.strName);
        for (int family = 0; family < FamilyCount; ++family) {
            const Quantities& quantities = holding[family];
            // The names run over family and count: Qty1Info4 holds what was bought and filled
            // today in family 1.
            std::string prefix = "Qty" + Number(family) + "Info";
            row += BrokerSimAttribute((prefix + "1").c_str(), Number(quantities.nPrevious))
                + BrokerSimAttribute((prefix + "2").c_str(), Number(quantities.nBoughtOrdered))
                + BrokerSimAttribute((prefix + "3").c_str(), Number(quantities.nSoldOrdered))
                + BrokerSimAttribute((prefix + "4").c_str(), Number(quantities.nBoughtFilled))
                + BrokerSimAttribute((prefix + "5").c_str(), Number(quantities.nSoldFilled));
        }
        // A holding without reckoned fills gets zeros here, so a quoted symbol shows "0".
        const Reckoned& figures = reckoned[symbol];
        // An empty text tells "no price known" apart from an amount of zero.
        const auto amount = [bQuoted](double dAmount) { return bQuoted ? Price(dAmount, 0) : std::string(); };
        row += BrokerSimAttribute("Cost", amount(figures.dCost))
            + BrokerSimAttribute("RefPrice", bQuoted ? Price(quote.dRefPrice, quote.nDecimals) : std::string())
            + BrokerSimAttribute("AMT", amount(figures.dMarket)) + BrokerSimAttribute("CRAmount", amount(figures.dLoan))
            + BrokerSimAttribute("DBAmount", amount(figures.dShortSold))
            + BrokerSimAttribute("DBGuarantee", amount(figures.dCollateral)) + " />";
        rows += row;
    }
    return rows;
}

// Reckoned anew from the account's fills on each call, so there is no credit state to keep in step
// with them.
CBrokerSimCredit CBrokerSimBook::Credit(const std::string& account)
{
    return CBrokerSimCredit(GetFills(account), m_market);
}

std::string CBrokerSimBook::CreditPage(const std::string& account)
{
    const CBrokerSimCredit credit = Credit(account);
    std::string rows;
    // Kind is 6 for a short position and 5 for any other. Date is that of the position's first
    // entry, so a position must have at least one.
    for (const CBrokerSimCredit::Position& position : credit.GetPositions())
        rows += "<Row" + BrokerSimAttribute("StockID", position.strSymbol)
            + BrokerSimAttribute("Kind", position.IsShort() ? "6" : "5")
            + BrokerSimAttribute("Qty", Number(position.nShares))
            + BrokerSimAttribute("Price", Price(position.AveragePrice(), position.quote.nDecimals))
            + BrokerSimAttribute("Date", position.entries.front().fill.strDate)
            + BrokerSimAttribute("Amount1", Price(position.dAmount, 0))
            + BrokerSimAttribute("Amount2", Price(position.dProceeds, 0)) + " />";
    const CBrokerSimCredit::Figures& figures = credit.GetFigures();
    return "<Summary" + BrokerSimAttribute("Status", Number(figures.Status()))
        + BrokerSimAttribute("FinancingLimit", Price(CBrokerSimCredit::kFinancingLimit, 0))
        + BrokerSimAttribute("FinancingLeft", Price(figures.FinancingLeft(), 0))
        + BrokerSimAttribute("ShortLimit", Price(CBrokerSimCredit::kShortLimit, 0))
        + BrokerSimAttribute("ShortLeft", Price(figures.ShortLeft(), 0))
        + BrokerSimAttribute("Ratio", Price(figures.Ratio(), 2)) + BrokerSimAttribute("Loan", Price(figures.dLoan, 0))
        + BrokerSimAttribute("Collateral", Price(figures.dCollateral, 0))
        + BrokerSimAttribute("Value", Price(figures.dValue, 0)) + BrokerSimAttribute("Backing", Price(figures.dBacking, 0))
        + " />" + rows;
}

// Works out how the account's credit ratio would stand after a step of dAmount, without changing
// the account. An amount below zero or a kind other than 1, 2 or 3 gives no row; text that is no
// number reads as 0 in Answer and so falls out as a kind.
std::string CBrokerSimBook::CreditCheckPage(const std::string& account, int nKind, double dAmount)
{
    if (nKind < 1 || nKind > 3 || dAmount < 0)
        return std::string();
    const CBrokerSimCredit::Figures figures = Credit(account).GetFigures();
    double dValue = figures.dValue;
    double dBacking = figures.dBacking;
    // Only kind 1 keeps this value: Credit then shows the ratio with the amount taken out and
    // Credit2 the ratio with it put in. The other kinds set both alike.
    double dOther = dValue + dAmount;
    if (nKind == 1) {
        dValue -= dAmount;
    } else if (nKind == 2) {
        // A financed buy adds its value and the loan that pays for it.
        dValue += dAmount;
        // The loan is cut to whole dollars.
        dBacking += std::floor(dAmount * CBrokerSimCredit::kFinancedShare);
        dOther = dValue;
    } else {
        // A short sale adds its proceeds and collateral and the shares owed.
        dValue += dAmount + std::floor(dAmount * CBrokerSimCredit::kShortCollateralShare);
        dBacking += dAmount;
        dOther = dValue;
    }
    // Worth as a percentage of what is owed: 166000 against 100000 gives 166. With nothing owed
    // the ratio is given as 0, which avoids a division by zero.
    const auto ratio = [](double dWorth, double dOwed) { return dOwed > 0 ? dWorth / dOwed * 100 : 0; };
    // The worth at which the ratio would sit exactly on the call ratio. Money is what lies above
    // it and Money2 what is lacking, so at most one of the two is above zero.
    const double dKeep = dBacking * CBrokerSimCredit::kCallRatio / 100;
    return "<Row" + BrokerSimAttribute("Credit", Price(ratio(dValue, dBacking), 2))
        + BrokerSimAttribute("Credit2", Price(ratio(dOther, dBacking), 2))
        + BrokerSimAttribute("Money", Price(std::max(0.0, dValue - dKeep), 0))
        + BrokerSimAttribute("Money2", Price(std::max(0.0, dKeep - dValue), 0)) + " />";
}

std::string CBrokerSimBook::ContractsPage(const std::string& account)
{
    Positions positions = GetPositions(account);
    std::string rows;
    for (const auto& entry : positions) {
        const auto [contract, contract2] = Legs(entry.first.first);
        char cSide = entry.first.second;
        const Position& position = entry.second;
        CBrokerSimMarket::Symbol quote;
        CBrokerSimMarket::Symbol quote2;
        // A position the market cannot price is left off the page but stays in the account; a
        // spread needs both its months.
        if (!m_market.Find(contract, &quote) || (!contract2.empty() && !m_market.Find(contract2, &quote2)))
            continue;
        // The day's last trade so far, its close once the session is over.
        const double dCurrent = quote.dPriceNow;
        double dUnits = static_cast<double>(quote.nMultiplier * position.nQty);
        // Two contracts bought at 18000 and now at 18050 with a multiplier of 200 gain 50 * 400 =
        // 20000; sold ones would lose as much.
        double dGain = (dCurrent - position.dAvgPrice) * dUnits * (cSide == 'B' ? 1 : -1);
        bool bOption = quote.nKind == SIM_KIND_OPTION;
        const double dDeposit = Deposit(contract, cSide, position.nQty, position.dAvgPrice);
        std::string leg2;
        if (!contract2.empty()) {
            // The second month was sold (or bought) against the first.
            const char cSide2 = cSide == 'B' ? 'S' : 'B';
            const double dCurrent2 = quote2.dPriceNow;
            const double dUnits2 = static_cast<double>(quote2.nMultiplier * position.nQty);
            // Both months go into the one Gain. For one bought spread with a multiplier of 200, a
            // first month up 50 and a second up 30 give 10000 - 6000 = 4000.
            dGain += (dCurrent2 - position.dAvgPrice2) * dUnits2 * (cSide2 == 'B' ? 1 : -1);
            // Average prices get two decimals more than the contract's own, as an average may fall
            // between its price steps.
            leg2 = BrokerSimAttribute("CommID2", contract2) + BrokerSimAttribute("CommName2", quote2.strName)
                + BrokerSimAttribute("BS2", Side(cSide2)) + BrokerSimAttribute("Qty2", Number(position.nQty))
                + BrokerSimAttribute("AvgPrice2", Price(position.dAvgPrice2, quote2.nDecimals + 2))
                + BrokerSimAttribute("RefPrice2", Price(quote2.dRefPrice, quote2.nDecimals))
                + BrokerSimAttribute("Deposit2", Price(quote2.dRefPrice * dUnits2 * kMarginRate, 0));
        }
        rows += "<Row" + BrokerSimAttribute("ProductType", bOption ? "1" : "0") + BrokerSimAttribute("CommID", contract)
            + BrokerSimAttribute("CommName", quote.strName) + BrokerSimAttribute("BS", Side(cSide))
            + BrokerSimAttribute("Qty", Number(position.nQty))
            + BrokerSimAttribute("AvgPrice", Price(position.dAvgPrice, quote.nDecimals + 2))
            + BrokerSimAttribute("RefPrice", Price(quote.dRefPrice, quote.nDecimals))
            + BrokerSimAttribute("CurPrice", Price(dCurrent, quote.nDecimals)) + BrokerSimAttribute("Gain", Price(dGain, 0))
            + BrokerSimAttribute("Deposit", Price(dDeposit, 0)) + BrokerSimAttribute("Currency", "NTD")
            + BrokerSimAttribute("BQty", Number(cSide == 'B' ? position.nQty : 0))
            + BrokerSimAttribute("SQty", Number(cSide == 'S' ? position.nQty : 0)) + leg2 + " />";
    }
    return rows;
}

// Lists the closed contracts whose dates lie within FROM and TO, both days included. An empty text
// or "0" leaves that end open.
std::string CBrokerSimBook::ClosedPage(const std::string& account, const std::string& from, const std::string& to)
{
    std::vector<Closed> closed = GetClosed(account);
    std::string rows;
    int nNumber = 0;
    for (const Closed& entry : closed) {
        // Counted before the date test, so an entry keeps its order number whatever range is
        // asked: the third is C3 even when the first two are left out.
        ++nNumber;
        // yyyymmdd texts order as their dates do.
        if ((!from.empty() && from != "0" && entry.strDate < from) || (!to.empty() && to != "0" && entry.strDate > to))
            continue;
        CBrokerSimMarket::Symbol quote;
        bool bQuoted = m_market.Find(entry.strContract, &quote);
        // A contract the market does not list is shown with two decimals, an empty name and the
        // product type of a future.
        int nDecimals = bQuoted ? quote.nDecimals : 2;
        // On this page AvgPrice carries the closing price and RefPrice the opening one. BS is the
        // side of the closing fill, so the detail's OrgBS, the side that opened the position, is
        // its opposite.
        rows += "<Row" + BrokerSimAttribute("ProductType", bQuoted && quote.nKind == SIM_KIND_OPTION ? "1" : "0")
            + BrokerSimAttribute("CommID", entry.strContract) + BrokerSimAttribute("CommName", quote.strName)
            + BrokerSimAttribute("BS", Side(entry.cSide)) + BrokerSimAttribute("Qty", Number(entry.nQty))
            + BrokerSimAttribute("AvgPrice", Price(entry.dClosePrice, nDecimals))
            + BrokerSimAttribute("RefPrice", Price(entry.dOpenPrice, nDecimals + 2))
            + BrokerSimAttribute("Gain", Price(entry.dGain, 0)) + BrokerSimAttribute("Fee", "0")
            + BrokerSimAttribute("Tax", "0") + BrokerSimAttribute("Currency", "NTD")
            + BrokerSimAttribute("OrderNo", "C" + Number(nNumber)) + BrokerSimAttribute("TDate", entry.strDate)
            + BrokerSimAttribute("MatchTime", entry.strDate + " " + entry.strTime) + BrokerSimAttribute("Offset", "1")
            + "><Detail><Subrow" + BrokerSimAttribute("OrgQty", Number(entry.nQty))
            + BrokerSimAttribute("OrgPrice", Price(entry.dOpenPrice, nDecimals + 2))
            + BrokerSimAttribute("OrgBS", Side(entry.cSide == 'B' ? 'S' : 'B')) + BrokerSimAttribute("OrgCurrency", "NTD")
            + " /></Detail></Row>";
    }
    return rows;
}

std::string CBrokerSimBook::QuotaPage(const std::string& account, const std::string& symbol)
{
    // Without a symbol, every symbol in the account's holdings is asked for; QuotaOf gives an
    // empty text for one that is no listed stock, which adds no row.
    if (symbol.empty()) {
        std::string rows;
        for (const auto& entry : GetHoldings(account))
            rows += QuotaOf("Row", entry.first);
        return "<Data>" + rows + "</Data>";
    }
    // For a single symbol the Data element itself carries the attributes, with no Row inside; an
    // unknown symbol gets an empty Data element.
    const std::string quota = QuotaOf("Data", symbol);
    return quota.empty() ? "<Data />" : quota;
}

std::string CBrokerSimBook::QuotaOf(const char* pszElement, const std::string& symbol)
{
    CBrokerSimMarket::Symbol quote;
    // A bare code is taken as a listed share: "2330" becomes "2330.TW", and StockID answers with
    // the completed form. A symbol with a dot is used as it stands.
    std::string listed = symbol.find('.') == std::string::npos ? symbol + ".TW" : symbol;
    if (!m_market.Find(listed, &quote) || quote.nKind != SIM_KIND_STOCK)
        return std::string();
    // Margin without a limit ("999999"), a short quota of 500 lots; both open today.
    std::string today = m_market.LocalTime("%Y%m%d");
    return std::string("<") + pszElement + BrokerSimAttribute("StockID", listed)
        + BrokerSimAttribute("StockName", quote.strName)
        + BrokerSimAttribute("MarginQty", "999999") + BrokerSimAttribute("MarginRate", "60")
        + BrokerSimAttribute("ShortQty", "500") + BrokerSimAttribute("ShortRate", "90")
        + BrokerSimAttribute("MarginStop", "0") + BrokerSimAttribute("ShortStop", "0")
        + BrokerSimAttribute("MarginDate", today) + BrokerSimAttribute("ShortDate", today) + " />";
}
