// CBrokerSimBook: the test service's account book. An account the service
// has not seen starts from a fixed book of securities holdings and futures
// and options positions; the positions pages answer a row per symbol, or
// per contract and side, named and priced from the simulated market; a
// Hong Kong account's page a row per stock. The
// desk's fills move it, and its closing fills are kept as closed positions.
// A securities account keeps its fills, the starting book's bought on past
// days, from which the history pages answer; the credit page answers the
// connector's stamped request (t0, t1) with one row of figures and the
// query server's plain one with its summary and a row per symbol.
#pragma once

#include "brokersim/BrokerSimRequest.h"
#include "platform/core/Types.h"

#include <pugixml.hpp>

#include <array>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

class CBrokerSimCredit;
class CBrokerSimMarket;

class CBrokerSimBook {
public:
    // The quantity families of a securities holding.
    enum Family { Cash, Margin, Short, OddLot, FamilyCount };

    // One family of one symbol, in shares, and what the day's fills were
    // worth.
    struct Quantities {
        long long nPrevious = 0;
        long long nBoughtOrdered = 0;
        long long nSoldOrdered = 0;
        long long nBoughtFilled = 0;
        long long nSoldFilled = 0;
        double dBoughtValue = 0;
        double dSoldValue = 0;
    };
    typedef std::array<Quantities, FamilyCount> Holding;
    // By symbol ("2330.TW").
    typedef std::map<std::string, Holding> Holdings;

    // A futures or options position of one contract and side.
    struct Position {
        long long nQty = 0;
        double dAvgPrice = 0;
        // A spread's second month's open price.
        double dAvgPrice2 = 0;
    };
    // By contract ("FITX202701.TF"; a spread's two months apart at '/',
    // "FITX202701.TF/FITX202702.TF") and side ('B', 'S'; a spread's first
    // month's, the second's the other).
    typedef std::map<std::pair<std::string, char>, Position> Positions;

    // What one closing fill closed of a position: the closing side, the
    // position's price and the fill's, the gain in the contract's currency,
    // and the fill's Taipei date (yyyymmdd) and time (hhmmss).
    struct Closed {
        std::string strContract;
        char cSide = 'B';
        long long nQty = 0;
        double dOpenPrice = 0;
        double dClosePrice = 0;
        double dGain = 0;
        std::string strDate;
        std::string strTime;
    };

    explicit CBrokerSimBook(CBrokerSimMarket& market);
    CBrokerSimBook(const CBrokerSimBook&) = delete;
    CBrokerSimBook& operator=(const CBrokerSimBook&) = delete;

    static bool Serves(const std::string& page);
    // The securities pages answered from the account's history: past
    // fills and closed trades, the settlement account's ledger, the credit
    // position lists, the amounts due by settlement date and the unrealised
    // gains of what the account holds.
    static bool ServesHistory(const std::string& page);
    std::string AnswerHistory(const CBrokerSimRequest& request);
    // The Result XML (Big5) for a request to one of the pages it serves.
    std::string Answer(const CBrokerSimRequest& request);

    // An order taken (SHARES > 0) or withdrawn (< 0) before it fills.
    void Ordered(const std::string& account, const std::string& symbol, Family family, char cSide, long long nShares);
    // A fill of what was ordered at DPRICE, at the market's time AT (0: now);
    // the ordered count keeps it, as it counts the day's orders, filled or
    // not. A fill of a day before the account's goes into its 昨餘.
    void Filled(const std::string& account, const std::string& symbol, Family family, char cSide, long long nShares,
        double dPrice, LONGLONG nAt = 0);
    // What futures fills cost beside their price: the broker's fee and the
    // transaction tax.
    struct Charges {
        double dFee = 0;
        double dTax = 0;
    };
    // A futures or options fill at AT (0: now): OFFSET 0 opens, 1 closes and
    // anything else closes the other side first and opens the rest; the
    // contracts it closed. Its fee and tax leave the account's money on the fill's day.
    long long FilledContract(const std::string& account, const std::string& contract, char cSide, long long nQty,
        double dPrice, int nOffset, LONGLONG nAt = 0, double dFee = 0, double dTax = 0);
    // What the futures account's money moved by since it started: the gains
    // its closing fills realised less their fees and taxes.
    double MoneyMoved(const std::string& account);
    // The fees and taxes of the futures account's fills of DAY (yyyymmdd).
    Charges ChargesOf(const std::string& account, const std::string& day);
    // The margin NQTY of CONTRACT on side CSIDE hold, opened at DPRICE: a
    // future's share of its value at the previous close, an option's premium
    // for its buyer and twice that for its seller; 0 for a contract the
    // market does not list.
    double Deposit(const std::string& contract, char cSide, long long nQty, double dPrice);
    Positions GetPositions(const std::string& account);
    // The account's closed positions, oldest first.
    std::vector<Closed> GetClosed(const std::string& account);

    // One fill of a securities account, as its history keeps it; the
    // starting book comes with the fills that bought it on past days.
    struct PastFill {
        std::string strDate; // yyyymmdd
        std::string strTime; // hhmmss
        std::string strSymbol;
        Family family = Cash;
        char cSide = 'B';
        long long nShares = 0;
        double dPrice = 0;
        std::string strOrderNo;
        // A sale's average buy price as the customer corrected it; 0 for
        // the book's own.
        double dCostPrice = 0;
    };
    std::vector<PastFill> GetFills(const std::string& account);
    // What of one opening fill (a buy, a short sale's sale) is still open:
    // the fill by its place in the list and its shares not yet sold or
    // bought back, the earliest taken first.
    struct OpenBuy {
        size_t nFill = 0;
        long long nShares = 0;
    };
    // By symbol and family; in *pClosedCost, when given, by the fill's place,
    // what each sale's (buy-back's) shares cost at the fills of the buys
    // (short sales) it closed, a share none held at the closing fill's price.
    static std::map<std::pair<std::string, int>, std::vector<OpenBuy>> OpenBuys(
        const std::vector<PastFill>& fills, std::vector<double>* pClosedCost = nullptr);

    // The securities positions page's rows (eRtPosition.aspx): each symbol's
    // counts, what its open shares cost at their fills and are worth at the
    // last trade, and its financed and short shares' loan, value sold and
    // collateral.
    std::string PositionsPage(const std::string& account);
    // The futures positions page's rows (efPosition.aspx), one per
    // contract and side.
    std::string ContractsPage(const std::string& account);

    // An account's holdings, the starting book for one not seen yet.
    Holdings GetHoldings(const std::string& account);
    static Holdings StartingBook();
    // The service's own starting book without --book: the starting book and
    // a share of the emerging board.
    static Holdings ServiceBook();
    // What a Hong Kong account starts from: cash shares only.
    static Holdings StartingHKBook();
    // A Hong Kong account's holdings, its starting book for one not seen yet.
    Holdings GetHKHoldings(const std::string& account);
    // A Hong Kong order of DATE (yyyymmdd) taken (SHARES > 0) or cut (< 0),
    // and a fill of it on DATE: a day the account has rolled past counts no
    // orders, and its fills go into 昨餘.
    void HKOrdered(const std::string& account, const std::string& symbol, char cSide, long long nShares,
        const std::string& date);
    void HKFilled(const std::string& account, const std::string& symbol, char cSide, long long nShares,
        const std::string& date);
    // The book new accounts start from from now on.
    void SetStartingBook(const Holdings& book);
    // A book as text, a holding a line: "SYMBOL FAMILY SHARES" with FAMILY
    // one of cash, margin, short, odd; blank lines and lines from '#' are
    // skipped. False, with the line's number in *pError, for any other line.
    static bool ReadBook(const std::string& text, Holdings* pBook, std::string* pError);

    // One account as the service's store keeps it: its securities, futures
    // and Hong Kong rows but its fills, which TakeFills gives the store: each
    // one the store lacks or that changed since the last call (all of them
    // when bAll), by its place in the account's list. Load takes back the
    // accounts a node holds, each in place of the one the book held, and adds
    // the fills it holds to their accounts.
    void Save(pugi::xml_node node, const std::string& account);
    std::map<size_t, std::string> TakeFills(const std::string& account, bool bAll);
    void Load(pugi::xml_node node);
    // The fills of one Fills element, as a part of the store holds them, and
    // the account they are of; AddFills adds them to it, as kept. A start
    // reads the parts on many threads and adds them on one.
    static std::string ReadFills(pugi::xml_node row, std::vector<PastFill>* pFills);
    void AddFills(const std::string& account, std::vector<PastFill>&& fills);
    // The accounts looked at or moved since the last call (every account
    // when bAll), which the store writes again.
    std::set<std::string> TakeTouched(bool bAll);

private:
    struct Account {
        // The trading day (yyyymmdd) the day's counts are of.
        std::string strDay;
        Holdings holdings;
        Positions positions;
        std::vector<Closed> closed;
        std::vector<PastFill> fills;
        // The fees and taxes of the futures account's fills by their days
        // (yyyymmdd; empty for a store that kept no days).
        std::map<std::string, Charges> charges;
        // The fills the store holds as they stand; false once one changed.
        size_t nFillsKept = 0;
        bool bFillsKept = true;
    };

    // The fills that bought a new account's starting book, and one sale.
    void SeedHistory(Account& account);

    // Under m_mutex; an account of an earlier trading day rolls to today's:
    // each 今餘 becomes its 昨餘 and the day's counts start at nothing.
    Account& AccountOf(const std::string& account);
    // Closed between the two dates (yyyymmdd), each bound left out when empty.
    std::string ClosedPage(const std::string& account, const std::string& from, const std::string& to);
    // A symbol's quota; without a symbol, that of each stock the account holds.
    std::string QuotaPage(const std::string& account, const std::string& symbol);
    // A stock's quota as an element of that name; empty for another symbol.
    std::string QuotaOf(const char* pszElement, const std::string& symbol);
    // The account's open shares and credit as its fills and the market's
    // last trades make them.
    CBrokerSimCredit Credit(const std::string& account);
    // The account's credit summary, then a row per financed or short-sold
    // symbol with what stands for it.
    std::string CreditPage(const std::string& account);
    std::string HKPositionsPage(const std::string& account);
    // Under m_mutex; rolled to the trading day as AccountOf rolls.
    Holdings& HKAccountOf(const std::string& account);
    // Each 今餘 becomes its 昨餘 and the day's counts start at nothing.
    static void RollHoldings(Holdings& holdings);
    // The named form of the credit page: one row of the account's figures,
    // Info0 to Info6 in the order of the whole-account row of eCreditAll
    // (ratio, financing and short left, their limits), then loan and
    // collateral.
    std::string CreditFiguresPage(const std::string& account);
    // The maintenance trial of kind 1 (AMOUNT withdrawn; Credit2 if it were
    // paid in), 2 (AMOUNT more bought on margin) or 3 (AMOUNT more sold
    // short): the two ratios and the amounts that keep the account at the
    // call ratio (Money: free to withdraw, Money2: wanted to get there).
    std::string CreditCheckPage(const std::string& account, int nKind, double dAmount);
    std::string HisMatchPage(const std::string& account, const std::string& from, const std::string& to);
    // The sales closed between the two dates, of SYMBOL alone when given,
    // each costing what the earliest buys it closed were made at, or the
    // average price the customer set.
    std::string GainsPage(const std::string& account, const std::string& from, const std::string& to,
        const std::string& symbol = std::string());
    // The customer's average price for the sales of SYMBOL on DATE; false
    // when there is none or the price does not read.
    bool CorrectGainsCost(const std::string& account, const std::string& symbol, const std::string& date,
        const std::string& price);
    std::string BankBalancePage(const std::string& account);
    // The credit positions' entries, of SYMBOL alone when given.
    std::string CreditPositionsPage(const std::string& account, bool bListForm, const std::string& symbol);
    // The named credit page: the account's figures ("GroupAll") and a row
    // per position ("GroupDetail"), from the same terms as eCredit.aspx.
    std::string CreditAllPage(const std::string& account);
    std::string PayMoneyPage(const std::string& account);
    // The open positions of each symbol and family (of SYMBOL alone when
    // given) with what they cost at their fills and are worth at the last trade.
    std::string UnGainsPage(const std::string& account, const std::string& symbol);
    // The named pages of unrealised gains: each symbol's and family's open
    // position (eUnGains2), and the buys still open behind one symbol of
    // one request trade type (eUnGains), a sale taking the earliest first;
    // a buy's cost is at the price the customer set for it, if any.
    std::string OpenPositionsPage(const std::string& account);
    std::string OpenBuysPage(const std::string& account, const std::string& symbol, int nTradeType);
    // The customer's cost price for the buy ORDER of SYMBOL; false when
    // there is none or the price does not read.
    bool CorrectBuyCost(const std::string& account, const std::string& symbol, const std::string& order,
        const std::string& price);
    // The deals between two dates (yyyymmdd), of SYMBOL alone when given,
    // with their fee, tax and what they settle for.
    // bCredit1: the credit kind counted from 1 (cash 1, margin 2, short
    // 3), as the named statement eTrans_org gives it.
    std::string DealsPage(const std::string& account, const std::string& from, const std::string& to,
        const std::string& symbol, bool bCredit1 = false);

    CBrokerSimMarket& m_market;
    std::mutex m_mutex;
    Holdings m_startingBook = StartingBook();
    std::map<std::string, Account> m_accounts;
    std::map<std::string, Holdings> m_hkAccounts;
    // The trading day (yyyymmdd) each Hong Kong account's counts are of.
    std::map<std::string, std::string> m_hkDays;
    std::set<std::string> m_touched;
};
