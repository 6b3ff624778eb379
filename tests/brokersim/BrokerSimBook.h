// CBrokerSimBook: the test service's account book. An account the service
// has not seen starts from a fixed book of securities holdings and futures
// and options positions; the positions pages answer a row per symbol, or
// per contract and side, named and priced from the simulated market; a
// Hong Kong account's page a row per stock. The
// desk's fills move it, and its closing fills are kept as closed positions.
#pragma once

#include "tests/brokersim/BrokerSimRequest.h"

#include <array>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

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
    };
    // By contract ("FITX202701.TF") and side ('B', 'S').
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
    // The Result XML (Big5) for a request to one of the pages it serves.
    std::string Answer(const CBrokerSimRequest& request);

    // An order taken (SHARES > 0) or withdrawn (< 0) before it fills.
    void Ordered(const std::string& account, const std::string& symbol, Family family, char cSide, long long nShares);
    // A fill of what was ordered at DPRICE; the ordered count keeps it, as it
    // counts the day's orders, filled or not.
    void Filled(const std::string& account, const std::string& symbol, Family family, char cSide, long long nShares,
        double dPrice);
    // A futures or options fill: OFFSET 0 opens, 1 closes and anything else
    // closes the other side first and opens the rest.
    void FilledContract(const std::string& account, const std::string& contract, char cSide, long long nQty,
        double dPrice, int nOffset);
    Positions GetPositions(const std::string& account);
    // The account's closed positions, oldest first.
    std::vector<Closed> GetClosed(const std::string& account);

    // An account's holdings, the starting book for one not seen yet.
    Holdings GetHoldings(const std::string& account);
    static Holdings StartingBook();
    // What a Hong Kong account starts from: cash shares only.
    static Holdings StartingHKBook();
    // A Hong Kong account's holdings, its starting book for one not seen yet.
    Holdings GetHKHoldings(const std::string& account);
    // The book new accounts start from from now on.
    void SetStartingBook(const Holdings& book);
    // A book as text, a holding a line: "SYMBOL FAMILY SHARES" with FAMILY
    // one of cash, margin, short, odd; blank lines and lines from '#' are
    // skipped. False, with the line's number in *pError, for any other line.
    static bool ReadBook(const std::string& text, Holdings* pBook, std::string* pError);

private:
    struct Account {
        Holdings holdings;
        Positions positions;
        std::vector<Closed> closed;
    };

    // Under m_mutex.
    Account& AccountOf(const std::string& account);
    std::string PositionsPage(const std::string& account);
    std::string ContractsPage(const std::string& account);
    // Closed between the two dates (yyyymmdd), each bound left out when empty.
    std::string ClosedPage(const std::string& account, const std::string& from, const std::string& to);
    std::string QuotaPage(const std::string& symbol);
    // The account's credit summary, then a row per financed or short-sold
    // symbol with what stands for it.
    std::string CreditPage(const std::string& account);
    std::string HKPositionsPage(const std::string& account);

    CBrokerSimMarket& m_market;
    std::mutex m_mutex;
    Holdings m_startingBook = StartingBook();
    std::map<std::string, Account> m_accounts;
    std::map<std::string, Holdings> m_hkAccounts;
};
