// CBrokerSimBook: the test service's account book. An account the service
// has not seen starts from a fixed book of securities holdings; the
// positions page answers a row per symbol, named and priced from the
// simulated market of the terminal's universe and seed.
#pragma once

#include "tests/brokersim/BrokerSimRequest.h"

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CSimMarket;
class CSimUniverse;

class CBrokerSimBook {
public:
    // The quantity families of a securities holding.
    enum Family { Cash, Margin, Short, OddLot, FamilyCount };

    // One family of one symbol, in shares.
    struct Quantities {
        long long nPrevious = 0;
        long long nBoughtOrdered = 0;
        long long nSoldOrdered = 0;
        long long nBoughtFilled = 0;
        long long nSoldFilled = 0;
    };
    typedef std::array<Quantities, FamilyCount> Holding;
    // By symbol ("2330.TW").
    typedef std::map<std::string, Holding> Holdings;

    CBrokerSimBook();
    ~CBrokerSimBook();
    CBrokerSimBook(const CBrokerSimBook&) = delete;
    CBrokerSimBook& operator=(const CBrokerSimBook&) = delete;

    static bool Serves(const std::string& page);
    // The Result XML (Big5) for a request to the positions page.
    std::string Answer(const CBrokerSimRequest& request);

    // An account's holdings, the starting book for one not seen yet.
    Holdings GetHoldings(const std::string& account);
    static Holdings StartingBook();
    // The book new accounts start from from now on.
    void SetStartingBook(const Holdings& book);
    // A book as text, a holding a line: "SYMBOL FAMILY SHARES" with FAMILY
    // one of cash, margin, short, odd; blank lines and lines from '#' are
    // skipped. False, with the line's number in *pError, for any other line.
    static bool ReadBook(const std::string& text, Holdings* pBook, std::string* pError);

private:
    std::string PositionsPage(const std::string& account);
    // The symbol's name in Big5 and its previous close in the market's
    // decimals; false for a symbol the market does not list.
    bool Quote(const std::string& symbol, std::string* pName, double* pRefPrice, int* pDecimals);

    std::mutex m_mutex;
    Holdings m_startingBook = StartingBook();
    std::map<std::string, Holdings> m_accounts;
    std::unique_ptr<CSimUniverse> m_pUniverse;
    std::unique_ptr<CSimMarket> m_pMarket;
    long m_nMarketDate = 0;
};
