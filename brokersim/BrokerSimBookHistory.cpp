// The account book's history pages: what a securities account bought and
// sold on past days and today, what that cost or gave, the settlement
// account's ledger, and the credit positions.
#include "brokersim/BrokerSimBook.h"

#include "brokersim/BrokerSimCredit.h"
#include "brokersim/BrokerSimMarket.h"
#include "brokersim/BrokerSimRefusals.h"
#include "brokersim/BrokerSimText.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>

namespace {

// The brokerage's fee on a trade's value and the tax on a sale's.
const double kFeeRate = 0.001425;
// A value of 10,000 gives 14.25 at the rate, so the fee becomes 20.
const double kMinimumFee = 20;
// Taken on sales alone and rounded down: 300 on a value of 100,000.
const double kSaleTaxRate = 0.003;
// What the settlement account held before the first fill, and where.
const double kOpeningBalance = 5000000;
// Each ledger row shows this same number, whichever account asks.
const char kBankAccount[] = "0123-456789-0";
// Trades settle two weekdays after.
const int kSettlementDays = 2;

// The notes are spelled as escaped bytes, so they stay the same whatever encoding this source is
// saved in.
const char kDepositNote[] = "\xA6\x73\xA4\x4A"; // 存入
const char kDebitNote[] = "\xA5\xE6\xB3\xCE\xA6\xA9\xB4\xDA"; // 交割扣款
const char kCreditNote[] = "\xA5\xE6\xB3\xCE\xA4\x4A\xB1\x62"; // 交割入帳

// Rounds to nDecimals rather than cutting off, so amounts that must be rounded down are floored
// before they come here. Text longer than the buffer is cut short by snprintf.
std::string Fixed(double dValue, int nDecimals)
{
    char text[40];
    std::snprintf(text, sizeof(text), "%.*f", nDecimals, dValue);
    return text;
}

// yyyymmdd moved by nDays weekdays (back when negative).
std::string ShiftWeekdays(const std::string& date, int nDays)
{
    // The date must be full yyyymmdd: substr throws if the text is too short to hold the part
    // asked for.
    struct tm day {};
    day.tm_year = std::atoi(date.substr(0, 4).c_str()) - 1900;
    day.tm_mon = std::atoi(date.substr(4, 2).c_str()) - 1;
    day.tm_mday = std::atoi(date.substr(6, 2).c_str());
    // Noon UTC, read and normalised by timegm, keeps the host's time zone and clock changes out of
    // the date.
    day.tm_hour = 12;
    const int nStep = nDays < 0 ? -1 : 1;
    // Moves one calendar day at a time and counts only weekdays. From a Friday, 2 days pass over
    // Saturday and Sunday, count Monday and end on Tuesday. Holidays are counted like other
    // weekdays.
    for (int left = std::abs(nDays); left > 0;) {
        day.tm_mday += nStep;
        // Carries a day past the month's end into the next month and fills in tm_wday, which the
        // test below reads.
        timegm(&day);
        if (day.tm_wday != 0 && day.tm_wday != 6)
            --left;
    }
    // With nDays 0 the loop never ran, so the date is normalised here; a weekend date then stays
    // as it is.
    timegm(&day);
    char text[16];
    std::strftime(text, sizeof(text), "%Y%m%d", &day);
    return text;
}

// A code asks for its listing too: "2330" for "2330.TW"; empty asks for all.
bool AsksFor(const std::string& asked, const std::string& symbol)
{
    // rfind at position 0 is a starts-with test. The added dot keeps "233" from matching
    // "2330.TW".
    return asked.empty() || symbol == asked || symbol.rfind(asked + ".", 0) == 0;
}

// Both ends are included and an empty end is open. Comparing text works because yyyymmdd sorts in
// calendar order, so all three dates need that form.
bool Within(const std::string& date, const std::string& from, const std::string& to)
{
    return (from.empty() || date >= from) && (to.empty() || date <= to);
}

// Rounds down first and then applies the minimum: 50,000 gives 71.25, so 71.
double Fee(double dValue)
{
    return std::max(kMinimumFee, std::floor(dValue * kFeeRate));
}

// What a fill moves in the settlement account: a buy pays its value and
// fee, a sale gets its value less fee and tax. Only cash trades settle in
// full; credit trades move what the account itself puts up, left out here.
double NetSettlement(const CBrokerSimBook::PastFill& fill)
{
    // For 1000 shares at 50 the value is 50,000 and the fee 71. A buy moves -50,071; a sale, with
    // 150 tax, moves 49,779.
    const double dValue = fill.dPrice * static_cast<double>(fill.nShares);
    if (fill.cSide == 'B')
        return -(dValue + Fee(dValue));
    return dValue - Fee(dValue) - std::floor(dValue * kSaleTaxRate);
}

// Odd lots settle like ordinary cash trades. BankBalancePage and PayMoneyPage leave out whatever
// fails this test.
bool SettlesInCash(const CBrokerSimBook::PastFill& fill)
{
    return fill.family == CBrokerSimBook::Cash || fill.family == CBrokerSimBook::OddLot;
}

std::string SideText(char cSide)
{
    // Builds a one-letter string, since std::to_string would give the character's number.
    return std::string(1, cSide);
}

} // namespace

// Names are matched exactly, case included: ePositionlist.aspx and ePositionList.aspx are both
// served, and AnswerHistory gives them different forms. A page added here needs its own branch
// there, or it falls through to the credit positions.
bool CBrokerSimBook::ServesHistory(const std::string& page)
{
    return page == "eHisMatch.aspx" || page == "eGains.aspx" || page == "eIavgGains.aspx" || page == "eGainLoss.aspx"
        || page == "eBankBalance.aspx"
        || page == "ePositionlist.aspx" || page == "ePositionList.aspx" || page == "ePayMoney.aspx"
        || page == "eUnGains.aspx" || page == "eCreditAll.aspx" || page == "eRtTrans.aspx" || page == "eTrans.aspx"
        || page == "eTrans_org.aspx" || page == "eUnGains2.aspx" || page == "eIavgUnGains.aspx";
}

// Picks the page builder by page name and wraps its rows in the result head and a Data element.
// The two cost corrections answer with an Error element instead when refused. Having a certain
// field, rather than its value, tells a named query from a typed one, since the same field number
// means different things in each.
std::string CBrokerSimBook::AnswerHistory(const CBrokerSimRequest& request)
{
    const std::string account = request.Field("u0");
    std::string rows;
    if (request.strPage == "eHisMatch.aspx") {
        // The named query's cells lead with a symbol, then the span; the
        // typed list's are the span alone.
        const bool bNamed = request.HasField("p2");
        // The dates are in p1 and p2 when p2 is there, otherwise in p0 and p1.
        rows = HisMatchPage(account, request.Field(bNamed ? "p1" : "p0"), request.Field(bNamed ? "p2" : "p1"));
    }
    else if (request.strPage == "eGainLoss.aspx")
        rows = GainsPage(account, request.Field("p1"), request.Field("p2"), request.Field("p0"));
    else if (request.strPage == "eGains.aspx") {
        // The named query leads with a symbol, as eHisMatch does.
        const bool bNamed = request.HasField("p2");
        // The named form passes p0 as the symbol and p1 and p2 as the span. The typed form gives
        // just a span and leaves the symbol at its default.
        rows = bNamed ? GainsPage(account, request.Field("p1"), request.Field("p2"), request.Field("p0"))
                      : GainsPage(account, request.Field("p0"), request.Field("p1"));
    }
    else if (request.strPage == "eIavgGains.aspx") {
        // The fields are symbol, sale date and new price. A price that does not parse and a sale
        // that is not found both end in the same refusal.
        if (!CorrectGainsCost(account, request.Field("p0"), request.Field("p1"), request.Field("p4")))
            return BrokerSimResultHead(m_market.LocalTime(kBrokerSimServerTime)) + "<Error" + BrokerSimAttribute("Code", "E101")
                + BrokerSimAttribute("Msg", BrokerSimRefusalText("E101")) + " /></Result>";
        // There is nothing to list after a correction, so a single row with code 0 reports
        // success.
        rows = "<Row" + BrokerSimAttribute("Code", "0") + " />";
    }
    else if (request.strPage == "eBankBalance.aspx")
        rows = BankBalancePage(account);
    else if (request.strPage == "ePayMoney.aspx")
        rows = PayMoneyPage(account);
    else if (request.strPage == "eUnGains.aspx") {
        // The named query adds the trade type to the symbol.
        rows = request.HasField("p1") ? OpenBuysPage(account, request.Field("p0"), std::atoi(request.Field("p1").c_str()))
                                      : UnGainsPage(account, request.Field("p0"));
    }
    else if (request.strPage == "eUnGains2.aspx")
        rows = OpenPositionsPage(account);
    else if (request.strPage == "eIavgUnGains.aspx") {
        // Here p3 is the key that OpenBuysPage gives out as OrderNo, and p5 the new price.
        if (!CorrectBuyCost(account, request.Field("p0"), request.Field("p3"), request.Field("p5")))
            return BrokerSimResultHead(m_market.LocalTime(kBrokerSimServerTime)) + "<Error" + BrokerSimAttribute("Code", "E102")
                + BrokerSimAttribute("Msg", BrokerSimRefusalText("E102")) + " /></Result>";
        rows = "<Row" + BrokerSimAttribute("Code", "0") + " />";
    }
    else if (request.strPage == "eCreditAll.aspx")
        rows = CreditAllPage(account);
    else if (request.strPage == "eTrans.aspx")
        rows = DealsPage(account, request.Field("p0"), request.Field("p1"), request.Field("p2"));
    else if (request.strPage == "eTrans_org.aspx")
        rows = DealsPage(account, request.Field("p0"), request.Field("p1"), request.Field("p3"), true);
    else if (request.strPage == "eRtTrans.aspx")
        rows = DealsPage(account, m_market.LocalTime("%Y%m%d"), m_market.LocalTime("%Y%m%d"), request.Field("p2"));
    else
        rows = CreditPositionsPage(account, request.strPage == "ePositionList.aspx", request.Field("p0"));
    return BrokerSimResultHead(m_market.LocalTime(kBrokerSimServerTime)) + "<Data>" + rows + "</Data></Result>";
}

// Returns a copy taken under the lock, so the pages can work through it without holding up other
// calls. Do not call it with m_mutex held: a std::mutex cannot be locked twice by the same thread.
std::vector<CBrokerSimBook::PastFill> CBrokerSimBook::GetFills(const std::string& account)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return AccountOf(account).fills;
}

// Makes up the past fills that explain the account's starting holdings, so that matching them
// leaves open what nPrevious says. It reads account.holdings, which must be filled in first, and
// takes no lock of its own.
void CBrokerSimBook::SeedHistory(Account& account)
{
    const std::string today = m_market.LocalTime("%Y%m%d");
    int nNumber = 0;
    // Appends one past fill. The shared nNumber gives each its own order number: H0001, H0002 and
    // so on.
    auto add = [&](const std::string& symbol, Family family, char cSide, long long nShares, int nDaysAgo,
                   double dShare) {
        CBrokerSimMarket::Symbol quote;
        // A family with no shares, or a symbol the market does not know, adds no fill and uses up
        // no number.
        if (nShares <= 0 || !m_market.Find(symbol, &quote))
            return;
        PastFill fill;
        fill.strDate = ShiftWeekdays(today, -nDaysAgo);
        fill.strTime = "093000";
        fill.strSymbol = symbol;
        fill.family = family;
        fill.cSide = cSide;
        fill.nShares = nShares;
        // Rounds the price to the decimals the symbol is quoted in. With 2 decimals, a reference
        // price of 33.33 at a share of 0.95 gives 31.6635, kept as 31.66.
        const double dStep = std::pow(10.0, quote.nDecimals);
        fill.dPrice = std::round(quote.dRefPrice * dShare * dStep) / dStep;
        char number[16];
        std::snprintf(number, sizeof(number), "H%04d", ++nNumber);
        fill.strOrderNo = number;
        account.fills.push_back(fill);
    };
    for (const auto& holding : account.holdings)
        for (int family = 0; family < FamilyCount; ++family) {
            const long long nShares = holding.second[family].nPrevious;
            // 2317.TW was bought a lot more and part of it sold since, so
            // that the gains page has a closed trade.
            const bool bPartSold = holding.first == "2317.TW" && family == Cash;
            // A short position is opened by a sale, the other families by a buy. The opening fill
            // lies 6 weekdays back at 95% of the reference price.
            add(holding.first, static_cast<Family>(family), family == Short ? 'S' : 'B',
                nShares + (bPartSold ? 1000 : 0), 6, 0.95);
            // The sale must come after its buy in the list, because OpenBuys matches in list
            // order. With 2000 held, the account bought 3000 and sold 1000, which leaves the 2000.
            if (bPartSold)
                add(holding.first, Cash, 'S', 1000, 3, 1.02);
        }
}

// Lists the fills of each family within the span, one row per fill and in the order they are kept.
std::string CBrokerSimBook::HisMatchPage(const std::string& account, const std::string& from, const std::string& to)
{
    std::string rows;
    for (const PastFill& fill : GetFills(account)) {
        if (!Within(fill.strDate, from, to))
            continue;
        // OT is 1 for margin, 2 for short and 0 for the rest, which is one less than what
        // CreditCode gives.
        rows += "<Row" + BrokerSimAttribute("TDate", fill.strDate) + BrokerSimAttribute("TT", "0")
            + BrokerSimAttribute("StockID", fill.strSymbol) + BrokerSimAttribute("BS", SideText(fill.cSide))
            + BrokerSimAttribute("OT", std::to_string(fill.family == Margin ? 1 : fill.family == Short ? 2 : 0))
            + BrokerSimAttribute("Price", Fixed(fill.dPrice, 2))
            + BrokerSimAttribute("Qmatched", std::to_string(fill.nShares))
            + BrokerSimAttribute("MatchTime", fill.strTime) + BrokerSimAttribute("Source", "W")
            + BrokerSimAttribute("OrderNo", fill.strOrderNo) + BrokerSimAttribute("AID", account) + " />";
    }
    return rows;
}

std::string CBrokerSimBook::GainsPage(
    const std::string& account, const std::string& from, const std::string& to, const std::string& symbol)
{
    // A sale closes the earliest buys still open, at what they were bought
    // at, or at the price the customer set for it.
    const std::vector<PastFill> fills = GetFills(account);
    // Holds one cost per fill under the same index as fills, so both must come from the same copy
    // of the list.
    std::vector<double> closedCost;
    // Only the costs are wanted here; the open buys it returns are dropped.
    OpenBuys(fills, &closedCost);
    std::string rows;
    for (size_t i = 0; i < fills.size(); ++i) {
        const PastFill& fill = fills[i];
        // Only sales of the cash and odd lot families get a row. Margin and short trades are left
        // out.
        if ((fill.family != Cash && fill.family != OddLot) || fill.cSide == 'B' || !Within(fill.strDate, from, to)
            || !AsksFor(symbol, fill.strSymbol))
            continue;
        const double dValue = fill.dPrice * static_cast<double>(fill.nShares);
        // The cost by matching is kept apart from the customer's own, because the row shows both:
        // Cost and ModifyCost. Bcost is whichever of the two is in force.
        const double dBookCost = std::floor(closedCost[i]);
        // A dCostPrice of 0 means that the customer set none. The price is per share, so it is
        // multiplied up to the whole sale.
        const double dModified = fill.dCostPrice > 0 ? std::floor(fill.dCostPrice * static_cast<double>(fill.nShares)) : 0;
        const double dBuyCost = fill.dCostPrice > 0 ? dModified : dBookCost;
        const double dFee = Fee(dValue);
        const double dTax = std::floor(dValue * kSaleTaxRate);
        // Sold 1000 at 50 after buying at 45: the sale gives 49,779, the cost is 45,000, the gain
        // 4,779 and the ratio 10.62 percent. The fee paid on the buy is not part of the cost.
        const double dSaleGives = dValue - dFee - dTax;
        CBrokerSimMarket::Symbol quote;
        m_market.Find(fill.strSymbol, &quote);
        // The length test goes first because size() is unsigned: for a shorter symbol, size() - 4
        // would wrap around to a huge position and compare would throw.
        const bool bCounter = fill.strSymbol.size() > 4 && fill.strSymbol.compare(fill.strSymbol.size() - 4, 4, ".TWO") == 0;
        const double dNet = dSaleGives - dBuyCost;
        rows += "<Row" + BrokerSimAttribute("TDate", fill.strDate) + BrokerSimAttribute("AID", account)
            + BrokerSimAttribute("StockID", fill.strSymbol) + BrokerSimAttribute("StockName", quote.strName)
            + BrokerSimAttribute("OrderNo", fill.strOrderNo) + BrokerSimAttribute("TT", "0")
            + BrokerSimAttribute("OT", "0") + BrokerSimAttribute("BS", "S")
            + BrokerSimAttribute("Market", bCounter ? "O" : "T")
            + BrokerSimAttribute("Qty", std::to_string(fill.nShares)) + BrokerSimAttribute("Price", Fixed(fill.dPrice, 2))
            + BrokerSimAttribute("Fee", Fixed(dFee, 0)) + BrokerSimAttribute("Tax", Fixed(dTax, 0))
            + BrokerSimAttribute("Bcost", Fixed(dBuyCost, 0)) + BrokerSimAttribute("Scost", Fixed(dSaleGives, 0))
            + BrokerSimAttribute("Benefit", Fixed(dNet, 0)) + BrokerSimAttribute("Cost", Fixed(dBookCost, 0))
            + BrokerSimAttribute("ModifyCost", Fixed(dModified, 0)) + BrokerSimAttribute("MarketValue", Fixed(dValue, 0))
            + BrokerSimAttribute("InMoney", Fixed(dSaleGives, 0)) + BrokerSimAttribute("Net", Fixed(dNet, 0))
            + BrokerSimAttribute("Retio", Fixed(dBuyCost > 0 ? dNet / dBuyCost * 100 : 0, 2))
            + BrokerSimAttribute("GainLoss", Fixed(dNet, 0)) + " />";
    }
    return rows;
}

// Sets the customer's cost price per share on the matching sales, where GainsPage picks it up.
// Returns false, with no fill changed, when the price is refused or no sale matches.
bool CBrokerSimBook::CorrectGainsCost(
    const std::string& account, const std::string& symbol, const std::string& date, const std::string& price)
{
    char* pEnd = nullptr;
    const double dPrice = std::strtod(price.c_str(), &pEnd);
    // The whole text must be a number, so "12x" is refused. Empty text needs its own test, since
    // strtod reads it as 0 and stops at the closing null. A price of 0 is accepted and takes an
    // earlier correction away.
    if (price.empty() || pEnd == nullptr || *pEnd != '\0' || dPrice < 0)
        return false;
    // The lock covers the search and the change together. It is taken after the price check, so a
    // refused price never reaches the account.
    std::lock_guard<std::mutex> lock(m_mutex);
    bool bFound = false;
    Account& kept = AccountOf(account);
    // Each sale of the symbol on that date gets the price, not just the first. The symbol must be
    // written in full here, as "2330" does not match "2330.TW".
    for (PastFill& fill : kept.fills)
        if (fill.cSide == 'S' && fill.strSymbol == symbol && fill.strDate == date) {
            fill.dCostPrice = dPrice;
            // A changed cost price and this flag go together, here and in CorrectBuyCost.
            kept.bFillsKept = false;
            bFound = true;
        }
    return bFound;
}

// One row per fill of any family, with the amounts it moved. With bCredit1 the OT codes run from 1
// instead of 0, and odd lots get TT 1 rather than being shown as ordinary cash trades.
std::string CBrokerSimBook::DealsPage(const std::string& account, const std::string& from, const std::string& to,
    const std::string& symbol, bool bCredit1)
{
    std::string rows;
    for (const PastFill& fill : GetFills(account)) {
        if (!Within(fill.strDate, from, to) || !AsksFor(symbol, fill.strSymbol))
            continue;
        CBrokerSimMarket::Symbol quote;
        m_market.Find(fill.strSymbol, &quote);
        const double dValue = fill.dPrice * static_cast<double>(fill.nShares);
        const double dFee = Fee(dValue);
        // A buy pays no tax.
        const double dTax = fill.cSide == 'S' ? std::floor(dValue * kSaleTaxRate) : 0;
        // A financed buy borrows part of its value; a short sale leaves its
        // proceeds and a collateral with the broker, less the lending fee.
        const double dLoan = fill.family == Margin ? std::floor(dValue * CBrokerSimCredit::kFinancedShare) : 0;
        // Collateral and lending fee are shares of the trade's value, each rounded down by itself.
        // They stay 0 for the other families, so the row can always write all its columns.
        const double dCollateral = fill.family == Short ? std::floor(dValue * CBrokerSimCredit::kShortCollateralShare) : 0;
        const double dShortFee = fill.family == Short ? std::floor(dValue * CBrokerSimCredit::kShortFeeRate) : 0;
        // What the customer puts up for a financed trade is the part not borrowed plus the fee.
        const double dDeposit = fill.family == Margin ? dValue - dLoan + dFee : 0;
        const double dProceeds = fill.family == Short ? dValue - dFee - dTax - dShortFee : 0;
        // Cash and odd lot trades show the full settlement, with its sign. Margin shows the
        // customer's own part and short the collateral, both as money going out.
        const double dNet = SettlesInCash(fill) ? NetSettlement(fill) : fill.family == Margin ? -dDeposit : -dCollateral;
        const bool bCounter = fill.strSymbol.size() > 4 && fill.strSymbol.compare(fill.strSymbol.size() - 4, 4, ".TWO") == 0;
        rows += "<Row" + BrokerSimAttribute("TDate", fill.strDate) + BrokerSimAttribute("StockID", fill.strSymbol)
            + BrokerSimAttribute("StockName", quote.strName) + BrokerSimAttribute("Market", bCounter ? "O" : "T")
            + BrokerSimAttribute("OT", std::to_string((fill.family == Margin ? 1 : fill.family == Short ? 2 : 0) + (bCredit1 ? 1 : 0)))
            + BrokerSimAttribute("TT", bCredit1 && fill.family == OddLot ? "1" : "0") + BrokerSimAttribute("BS", SideText(fill.cSide))
            + BrokerSimAttribute("Price", Fixed(fill.dPrice, 2)) + BrokerSimAttribute("Qty", std::to_string(fill.nShares))
            + BrokerSimAttribute("Net", Fixed(dNet, 0)) + BrokerSimAttribute("F1", Fixed(dValue, 0))
            + BrokerSimAttribute("F2", Fixed(dFee, 0)) + BrokerSimAttribute("F3", Fixed(dTax, 0))
            + BrokerSimAttribute("F4", "0") + BrokerSimAttribute("F5", Fixed(dCollateral, 0))
            + BrokerSimAttribute("F6", Fixed(dLoan, 0)) + BrokerSimAttribute("F7", Fixed(dCollateral, 0))
            + BrokerSimAttribute("F8", Fixed(dDeposit, 0)) + BrokerSimAttribute("F9", Fixed(dShortFee, 0))
            + BrokerSimAttribute("F10", "0") + BrokerSimAttribute("F11", Fixed(dProceeds, 0))
            + BrokerSimAttribute("F12", "0") + BrokerSimAttribute("F13", "0")
            + BrokerSimAttribute("OrderNo", fill.strOrderNo) + BrokerSimAttribute("TTime", fill.strTime) + " />";
    }
    return rows;
}

// The open positions are valued at the market's price of the moment, as
// the terminal prices them from its quotes (while it replays, the close).
std::string CBrokerSimBook::UnGainsPage(const std::string& account, const std::string& symbol)
{
    // The named object keeps the positions alive for the whole loop. Everything on the page comes
    // from this one reading of the account.
    const CBrokerSimCredit open = Credit(account);
    std::string rows;
    for (const CBrokerSimCredit::Position& position : open.GetHoldings()) {
        if (!AsksFor(symbol, position.strSymbol))
            continue;
        const int nFamily = position.family;
        const double dCost = std::floor(position.dCost);
        const double dValue = std::floor(position.dMarket);
        // A short position gains when the price falls: sold for 50,000 and now worth 45,000, it is
        // 5,000 up. No fee or tax is taken off here, unlike on OpenPositionsPage.
        const double dGain = nFamily == Short ? dCost - dValue : dValue - dCost;
        // The trade type is 5 for margin, 6 for short and 0 for cash and odd lots, the same 5 and
        // 6 that CreditPositionsPage writes in its plain form.
        rows += "<Row" + BrokerSimAttribute("TDate", m_market.LocalTime("%Y%m%d"))
            + BrokerSimAttribute("StockID", position.strSymbol) + BrokerSimAttribute("StockName", position.quote.strName)
            + BrokerSimAttribute("TT", nFamily == Margin ? "5" : nFamily == Short ? "6" : "0")
            + BrokerSimAttribute("Qty", std::to_string(position.nShares))
            + BrokerSimAttribute("avgCost", Fixed(position.AveragePrice(), 2))
            + BrokerSimAttribute("Bcost", Fixed(dCost, 0)) + BrokerSimAttribute("Amt", Fixed(dValue, 0))
            + BrokerSimAttribute("Price", Fixed(position.quote.dPriceNow, 2)) + BrokerSimAttribute("Benefit", Fixed(dGain, 0))
            + " />";
    }
    return rows;
}

// Matches closing fills against the earliest opening ones, separately for each symbol and family,
// so a cash sale never closes an odd lot. The fills must be in the order they happened. Each
// OpenBuy refers to its fill by index, so the result is only good together with the same list.
std::map<std::pair<std::string, int>, std::vector<CBrokerSimBook::OpenBuy>> CBrokerSimBook::OpenBuys(
    const std::vector<PastFill>& fills, std::vector<double>* pClosedCost)
{
    std::map<std::pair<std::string, int>, std::vector<OpenBuy>> open;
    // One slot for each fill, zeroed first. Opening fills keep their 0.
    if (pClosedCost != nullptr)
        pClosedCost->assign(fills.size(), 0);
    for (size_t i = 0; i < fills.size(); ++i) {
        const PastFill& fill = fills[i];
        std::vector<OpenBuy>& buys = open[{ fill.strSymbol, fill.family }];
        // True for a fill that opens: a sale in the short family, a buy in any other. The
        // remaining two cases close.
        if ((fill.cSide == 'S') == (fill.family == Short)) {
            buys.push_back({ i, fill.nShares });
            continue;
        }
        long long nLeft = fill.nShares;
        double dCost = 0;
        // With 1000 open at 40 and 1000 at 50, closing 1500 takes all of the first and 500 of the
        // second. The cost is 40,000 + 25,000 = 65,000, and 500 stay open. Used-up buys remain in
        // the list with 0 shares, so readers must skip them.
        for (OpenBuy& buy : buys) {
            const long long nTaken = std::min(nLeft, buy.nShares);
            buy.nShares -= nTaken;
            nLeft -= nTaken;
            dCost += fills[buy.nFill].dPrice * static_cast<double>(nTaken);
        }
        // Shares that no open fill covers are costed at the closing fill's own price, so they add
        // neither gain nor loss. Closing 1000 at 50 with 600 open at 40 costs 24,000 + 20,000 =
        // 44,000.
        if (pClosedCost != nullptr)
            (*pClosedCost)[i] = dCost + fill.dPrice * static_cast<double>(nLeft);
    }
    return open;
}

namespace {

// A fill's family as the named pages' credit code: cash 1, margin 2, short
// 3; and as the request's trade type.
int CreditCode(int nFamily)
{
    // Odd lots share code 1 with cash.
    return nFamily == CBrokerSimBook::Margin ? 2 : nFamily == CBrokerSimBook::Short ? 3 : 1;
}

// The named pages' market code: T listed, O over the counter, E the emerging board.
const char* MarketCode(const std::string& symbol, const CBrokerSimMarket::Symbol& quote)
{
    // The emerging flag is asked first and wins over the symbol's ending.
    if (quote.bEmerging)
        return "E";
    return symbol.size() > 4 && symbol.compare(symbol.size() - 4, 4, ".TWO") == 0 ? "O" : "T";
}

// The customer's price wins once set; 0 means none. OpenBuys does not use this, so correcting a
// buy leaves the cost of sales already matched to it alone.
double CostPrice(const CBrokerSimBook::PastFill& fill)
{
    return fill.dCostPrice > 0 ? fill.dCostPrice : fill.dPrice;
}

// A fill without an order number is known by its place in the account's list, such as "F3". nFill
// must be the index in that full list, or CorrectBuyCost would look for another fill.
std::string BuyKey(const CBrokerSimBook::PastFill& fill, size_t nFill)
{
    return fill.strOrderNo.empty() ? "F" + std::to_string(nFill) : fill.strOrderNo;
}

} // namespace

// One row per open position, costed at the customer's own prices where set and valued as if it
// were sold now.
std::string CBrokerSimBook::OpenPositionsPage(const std::string& account)
{
    const CBrokerSimCredit open = Credit(account);
    std::string rows;
    for (const CBrokerSimCredit::Position& position : open.GetHoldings()) {
        const long long nShares = position.nShares;
        // Summed entry by entry instead of taking position.dCost, because each entry's fill can
        // carry its own corrected price. It is rounded down once, after the sum.
        double dAmt = 0;
        for (const CBrokerSimCredit::Entry& entry : position.entries)
            dAmt += CostPrice(entry.fill) * static_cast<double>(entry.nShares);
        const std::string& stock = position.strSymbol;
        const int nFamily = position.family;
        const CBrokerSimMarket::Symbol& quote = position.quote;
        dAmt = std::floor(dAmt);
        const double dValue = std::floor(position.dMarket);
        // What a sale at the present price would bring after fee and tax.
        const double dIncome = dValue - Fee(dValue) - std::floor(dValue * kSaleTaxRate);
        // Bought 1000 at 45 and now at 50, the income is 49,779 and the net 4,779. A short
        // position is compared with the plain market value, without fee and tax.
        const double dNet = nFamily == Short ? dAmt - dValue : dIncome - dAmt;
        // The average price divides by nShares, so a position here must hold shares. The ratio has
        // its own guard against a cost of 0.
        rows += "<Row" + BrokerSimAttribute("StockID", stock) + BrokerSimAttribute("StockName", quote.strName)
            + BrokerSimAttribute("OT", std::to_string(CreditCode(nFamily))) + BrokerSimAttribute("Market", MarketCode(stock, quote))
            + BrokerSimAttribute("Qty", std::to_string(nShares))
            + BrokerSimAttribute("Price", Fixed(dAmt / static_cast<double>(nShares), 2))
            + BrokerSimAttribute("MarketPrice", Fixed(quote.dPriceNow, 2)) + BrokerSimAttribute("MarketAmt", Fixed(dValue, 0))
            + BrokerSimAttribute("Cost", Fixed(dAmt, 0)) + BrokerSimAttribute("Amt", Fixed(dAmt, 0))
            + BrokerSimAttribute("Net", Fixed(dNet, 0)) + BrokerSimAttribute("Retio", Fixed(dAmt > 0 ? dNet / dAmt * 100 : 0, 2))
            + BrokerSimAttribute("Income", Fixed(dIncome, 0)) + " />";
    }
    return rows;
}

// Breaks a position down into the fills that are still open, one row each. nTradeType is 0 for
// cash and odd lots, 1 for margin and 2 for short. AnswerHistory reads it with atoi, so text that
// is no number counts as 0.
std::string CBrokerSimBook::OpenBuysPage(const std::string& account, const std::string& symbol, int nTradeType)
{
    const std::vector<PastFill> fills = GetFills(account);
    std::string rows;
    for (const auto& entry : OpenBuys(fills)) {
        const int nFamily = entry.first.second;
        // The symbol must match in full here; the short form that AsksFor takes finds nothing.
        // CreditCode counts from 1 and the trade type from 0, hence the 1 taken off.
        if (entry.first.first != symbol || CreditCode(nFamily) - 1 != nTradeType)
            continue;
        CBrokerSimMarket::Symbol quote;
        m_market.Find(symbol, &quote);
        for (const OpenBuy& buy : entry.second) {
            // Fills closed in full are still in the list with 0 shares.
            if (buy.nShares <= 0)
                continue;
            const PastFill& fill = fills[buy.nFill];
            const double dShares = static_cast<double>(buy.nShares);
            // Cost, value, fee and tax are worked out on what is left of the fill, not on its
            // original size.
            const double dAmt = std::floor(CostPrice(fill) * dShares);
            const double dValue = std::floor(quote.dPriceNow * dShares);
            const double dFee = Fee(dValue);
            const double dIncome = dValue - dFee - std::floor(dValue * kSaleTaxRate);
            const double dNet = nFamily == Short ? dAmt - dValue : dIncome - dAmt;
            // OrderNo carries BuyKey, the key by which CorrectBuyCost finds the fill again.
            // ModifyCost is a price per share here, while on GainsPage it is the amount for the
            // whole sale.
            rows += "<Row" + BrokerSimAttribute("TDate", fill.strDate) + BrokerSimAttribute("StockID", symbol)
                + BrokerSimAttribute("StockName", quote.strName) + BrokerSimAttribute("OT", std::to_string(CreditCode(nFamily)))
                + BrokerSimAttribute("Market", MarketCode(symbol, quote)) + BrokerSimAttribute("Qty", std::to_string(buy.nShares))
                + BrokerSimAttribute("BS", SideText(fill.cSide)) + BrokerSimAttribute("Price", Fixed(fill.dPrice, 2))
                + BrokerSimAttribute("Amt", Fixed(dAmt, 0)) + BrokerSimAttribute("MarketValue", Fixed(dValue, 2))
                + BrokerSimAttribute("InMoney", Fixed(dIncome, 0)) + BrokerSimAttribute("Net", Fixed(dNet, 0))
                + BrokerSimAttribute("Retio", Fixed(dAmt > 0 ? dNet / dAmt * 100 : 0, 2)) + BrokerSimAttribute("Fee", Fixed(dFee, 0))
                + BrokerSimAttribute("ModifyCost", Fixed(fill.dCostPrice, 2)) + BrokerSimAttribute("OrderNo", BuyKey(fill, buy.nFill))
                + " />";
        }
    }
    return rows;
}

// Sets the customer's cost price on the one fill with this symbol and key. OpenPositionsPage and
// OpenBuysPage then use it through CostPrice.
bool CBrokerSimBook::CorrectBuyCost(
    const std::string& account, const std::string& symbol, const std::string& order, const std::string& price)
{
    char* pEnd = nullptr;
    const double dPrice = std::strtod(price.c_str(), &pEnd);
    // The same price rules as in CorrectGainsCost: the whole text must parse, and 0 takes the
    // correction away.
    if (price.empty() || pEnd == nullptr || *pEnd != '\0' || dPrice < 0)
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    Account& kept = AccountOf(account);
    std::vector<PastFill>& fills = kept.fills;
    // Runs by index because BuyKey needs the fill's place in the list. The first match ends the
    // search, whereas CorrectGainsCost changes each sale that matches.
    for (size_t i = 0; i < fills.size(); ++i)
        if (fills[i].strSymbol == symbol && BuyKey(fills[i], i) == order) {
            fills[i].dCostPrice = dPrice;
            kept.bFillsKept = false;
            return true;
        }
    return false;
}

// Writes the settlement account's ledger: the opening deposit, then one row for each cash trade
// that has settled, with the balance after it.
std::string CBrokerSimBook::BankBalancePage(const std::string& account)
{
    const std::string today = m_market.LocalTime("%Y%m%d");
    std::vector<PastFill> fills = GetFills(account);
    // The account opens one weekday before the first fill in the list, so that the deposit is
    // there before any trade. Without fills it opens ten weekdays back.
    const std::string opened = fills.empty() ? ShiftWeekdays(today, -10) : ShiftWeekdays(fills.front().strDate, -1);
    double dBalance = kOpeningBalance;
    // Captures dBalance by reference and prints it as it stands, so the balance must be changed
    // before the row is made.
    auto row = [&](const std::string& date, const std::string& created, double dWithdraw, double dDeposit,
                   const char* pszNote, const std::string& remark) {
        return "<Row" + BrokerSimAttribute("AID", account) + BrokerSimAttribute("TDate", date)
            + BrokerSimAttribute("CreateTime", created) + BrokerSimAttribute("Withdraw", Fixed(dWithdraw, 0))
            + BrokerSimAttribute("Deposit", Fixed(dDeposit, 0)) + BrokerSimAttribute("Note", pszNote)
            + BrokerSimAttribute("Amount", Fixed(dBalance, 0)) + BrokerSimAttribute("Remark", remark)
            + BrokerSimAttribute("BankAccount", kBankAccount) + " />";
    };
    std::string rows = row(opened, opened + " 080000", 0, kOpeningBalance, kDepositNote, "");
    for (const PastFill& fill : fills) {
        const std::string settles = ShiftWeekdays(fill.strDate, kSettlementDays);
        // A trade that settles today is already in the ledger, and PayMoneyPage lists it too.
        if (!SettlesInCash(fill) || settles > today)
            continue;
        const double dNet = NetSettlement(fill);
        // From 5,000,000, a buy that moves -50,071 leaves 4,949,929.
        dBalance += dNet;
        // The net amount goes into one of the two columns as a positive number; its sign picks the
        // column and the note.
        rows += row(settles, settles + " 100000", dNet < 0 ? -dNet : 0, dNet > 0 ? dNet : 0,
            dNet < 0 ? kDebitNote : kCreditNote, fill.strOrderNo);
    }
    return rows;
}

// Lists what is still to be paid or received, with the trades of one day netted into one row.
std::string CBrokerSimBook::PayMoneyPage(const std::string& account)
{
    const std::string today = m_market.LocalTime("%Y%m%d");
    // Keyed by trade date, so the rows come out oldest first. A buy of -50,071 and a sale of
    // 49,779 on the same day make one row of -292.
    std::map<std::string, double> due;
    for (const PastFill& fill : GetFills(account))
        if (SettlesInCash(fill) && ShiftWeekdays(fill.strDate, kSettlementDays) >= today)
            due[fill.strDate] += NetSettlement(fill);
    std::string rows;
    for (const auto& entry : due)
        rows += "<Row" + BrokerSimAttribute("TDate", entry.first)
            + BrokerSimAttribute("PayDate", ShiftWeekdays(entry.first, kSettlementDays))
            + BrokerSimAttribute("NetPay", Fixed(entry.second, 0)) + " />";
    return rows;
}

namespace {

// A loan's interest from the day it was lent to TODAY (both yyyymmdd).
double ExpectedInterest(double dLoan, const std::string& lent, const std::string& today)
{
    // Both dates become midnight UTC, so their difference is a whole number of days.
    const auto day = [](const std::string& date) {
        struct tm at {};
        at.tm_year = std::atoi(date.substr(0, 4).c_str()) - 1900;
        at.tm_mon = std::atoi(date.substr(4, 2).c_str()) - 1;
        at.tm_mday = std::atoi(date.substr(6, 2).c_str());
        return timegm(&at);
    };
    // Calendar days count, weekends included: lent on a Friday and read on Monday makes 3. A loan
    // dated after today counts as 0 days, so the interest cannot go negative.
    const double dDays = std::max(0.0, std::difftime(day(today), day(lent)) / 86400);
    // Simple interest at a yearly rate over a 365-day year, rounded down.
    return std::floor(dLoan * CBrokerSimCredit::kLoanRate * dDays / 365);
}

} // namespace

// One row for each entry still open in a credit position, in one of two layouts chosen by
// bListForm. Both are filled from the same values, but name and code them differently.
std::string CBrokerSimBook::CreditPositionsPage(const std::string& account, bool bListForm, const std::string& symbol)
{
    const std::string today = m_market.LocalTime("%Y%m%d");
    const CBrokerSimCredit credit = Credit(account);
    // The ratio of the whole account, worked out once and repeated on each row of the list form.
    const std::string totalRatio = Fixed(credit.GetFigures().Ratio(), 2);
    std::string rows;
    for (const CBrokerSimCredit::Position& position : credit.GetPositions()) {
        if (!AsksFor(symbol, position.strSymbol))
            continue;
        const bool bShort = position.IsShort();
        for (const CBrokerSimCredit::Entry& entry : position.entries) {
            const PastFill& fill = entry.fill;
            const double dMarket = position.quote.dPriceNow * static_cast<double>(entry.nShares);
            // An entry's dAmount is the loan of a financed buy or the collateral of a short sale.
            // Splitting it here leaves the other at 0, so a short entry bears no loan interest.
            const double dLoan = bShort ? 0 : entry.dAmount;
            const double dCollateral = bShort ? entry.dAmount : 0;
            const std::string interest = Fixed(ExpectedInterest(dLoan, fill.strDate, today), 0);
            // This is the ratio of the single entry; CreditAllPage shows that of the whole
            // position.
            const std::string ratio = Fixed(position.Ratio(entry), 2);
            const std::string shares = std::to_string(entry.nShares);
            if (bListForm) {
                // The list names the credit order type: 1 financed, 2 short.
                rows += "<Row" + BrokerSimAttribute("TDate", fill.strDate) + BrokerSimAttribute("AID", account)
                    + BrokerSimAttribute("Type", bShort ? "2" : "1") + BrokerSimAttribute("StockID", fill.strSymbol)
                    + BrokerSimAttribute("MarketValue", Fixed(dMarket, 2))
                    + BrokerSimAttribute("MarketAmt", Fixed(entry.dAmount, 0))
                    + BrokerSimAttribute("Rent2", Fixed(entry.dFee, 0)) + BrokerSimAttribute("Rent", interest)
                    + BrokerSimAttribute("unfee1", Fixed(entry.Deposit(bShort), 0))
                    + BrokerSimAttribute("unfee2", Fixed(entry.dProceeds, 0)) + BrokerSimAttribute("Retio", ratio)
                    + BrokerSimAttribute("StockName", position.quote.strName)
                    + BrokerSimAttribute("MatchQty", std::to_string(fill.nShares))
                    + BrokerSimAttribute("Price", Fixed(fill.dPrice, 2)) + BrokerSimAttribute("Ratio", ratio)
                    + BrokerSimAttribute("TotalRatio", totalRatio) + BrokerSimAttribute("CRAmount", Fixed(dLoan, 0))
                    + BrokerSimAttribute("DBAmount", Fixed(bShort ? entry.dCost : 0, 0))
                    + BrokerSimAttribute("DBGuarantee", Fixed(dCollateral, 0)) + BrokerSimAttribute("Qty", shares)
                    + BrokerSimAttribute("CRQty", bShort ? "0" : shares) + BrokerSimAttribute("DBQty", bShort ? shares : "0")
                    + " />";
                // The list form is done with this entry; going on would write it a second time in
                // the other layout.
                continue;
            }
            // An entry is what of its fill is still open, so none of it is repaid.
            rows += "<Row" + BrokerSimAttribute("Type", bShort ? "6" : "5") + BrokerSimAttribute("TDate", fill.strDate)
                + BrokerSimAttribute("StockID", fill.strSymbol) + BrokerSimAttribute("StockName", position.quote.strName)
                + BrokerSimAttribute("Price", Fixed(fill.dPrice, 2)) + BrokerSimAttribute("Qty", shares)
                + BrokerSimAttribute("UnQty", shares) + BrokerSimAttribute("refPrice", Fixed(position.quote.dRefPrice, 2))
                + BrokerSimAttribute("OrderNo", fill.strOrderNo)
                + BrokerSimAttribute("PayDate", ShiftWeekdays(fill.strDate, kSettlementDays))
                + BrokerSimAttribute("MarketValue", Fixed(dMarket, 0))
                + BrokerSimAttribute("MarketAmt", Fixed(entry.dAmount, 0))
                + BrokerSimAttribute("unfee2", Fixed(entry.dProceeds, 0))
                + BrokerSimAttribute("ExpectInt", interest)
                + BrokerSimAttribute("DepositValue", Fixed(entry.Deposit(bShort), 0)) + " />";
        }
    }
    return rows;
}

// Answers with two groups: the account's overall figures, then one row for each credit position
// with its entries summed up.
std::string CBrokerSimBook::CreditAllPage(const std::string& account)
{
    const CBrokerSimCredit credit = Credit(account);
    const CBrokerSimCredit::Figures& figures = credit.GetFigures();
    // The place in this array decides the InfoN name, so a new order would change what each
    // attribute means.
    const double adFigures[] = { figures.Ratio(), figures.FinancingLeft(), figures.ShortLeft(),
        CBrokerSimCredit::kFinancingLimit, CBrokerSimCredit::kShortLimit };
    std::string all = "<GroupAll><Row";
    // The count must match the array above. Only the ratio, at index 0, is shown with decimals.
    for (int i = 0; i < 5; ++i)
        all += BrokerSimAttribute(("Info" + std::to_string(i)).c_str(), Fixed(adFigures[i], i == 0 ? 2 : 0));
    all += " /></GroupAll>";
    const std::string today = m_market.LocalTime("%Y%m%d");
    std::string detail = "<GroupDetail>";
    for (const CBrokerSimCredit::Position& position : credit.GetPositions()) {
        const bool bShort = position.IsShort();
        double dInterest = 0;
        double dDeposit = 0;
        for (const CBrokerSimCredit::Entry& entry : position.entries) {
            // Each entry's interest is rounded down before it is added, so two entries of 10.6
            // give 20, not 21. This way the sum agrees with the rows of CreditPositionsPage.
            dInterest += bShort ? 0 : ExpectedInterest(entry.dAmount, entry.fill.strDate, today);
            dDeposit += entry.Deposit(bShort);
        }
        // TDate is taken from the first entry, so a position must have at least one.
        detail += "<Row" + BrokerSimAttribute("Market", MarketCode(position.strSymbol, position.quote))
            + BrokerSimAttribute("Type", bShort ? "2" : "1") + BrokerSimAttribute("StockID", position.strSymbol)
            + BrokerSimAttribute("StockName", position.quote.strName)
            + BrokerSimAttribute("Price", Fixed(position.AveragePrice(), 2))
            + BrokerSimAttribute("Qty", std::to_string(position.nShares))
            + BrokerSimAttribute("MarketValue", Fixed(position.dMarket, 2))
            + BrokerSimAttribute("MarketAmt", Fixed(position.dAmount, 0)) + BrokerSimAttribute("Rent2", Fixed(position.dFee, 0))
            + BrokerSimAttribute("Rent", Fixed(dInterest, 0)) + BrokerSimAttribute("unfee1", Fixed(dDeposit, 0))
            + BrokerSimAttribute("unfee2", Fixed(position.dProceeds, 0))
            + BrokerSimAttribute("TDate", position.entries.front().fill.strDate)
            + BrokerSimAttribute("Retio", Fixed(position.Ratio(), 2)) + " />";
    }
    return all + detail + "</GroupDetail>";
}

// Gives a bare row, without the head and Data element that AnswerHistory puts around its pages.
std::string CBrokerSimBook::CreditFiguresPage(const std::string& account)
{
    // Credit's result is a temporary that is gone after this line, so the figures are copied.
    // CreditAllPage can use a reference because it keeps the object.
    const CBrokerSimCredit::Figures figures = Credit(account).GetFigures();
    // The first five follow the order in CreditAllPage; the loan and the collateral come after
    // them as Info5 and Info6.
    const double adFigures[] = { figures.Ratio(), figures.FinancingLeft(), figures.ShortLeft(),
        CBrokerSimCredit::kFinancingLimit, CBrokerSimCredit::kShortLimit, figures.dLoan, figures.dCollateral };
    std::string row = "<Row";
    for (int i = 0; i < 7; ++i)
        row += BrokerSimAttribute(("Info" + std::to_string(i)).c_str(), Fixed(adFigures[i], i == 0 ? 2 : 0));
    return row + " />";
}
