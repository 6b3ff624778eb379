/*
 * Answers the securities positions page from a book of holdings kept per account. Answer takes the
 * account from the request's u0 field and wraps the rows that PositionsPage builds; GetHoldings
 * supplies the shares and Quote the name, decimals and previous close. The accounts, the starting
 * book and the simulated market share one mutex that is not recursive. GetHoldings and Quote each
 * lock it themselves, so PositionsPage must not hold it when it calls them.
 */
#include "tests/brokersim/BrokerSimBook.h"

#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimMarket.h"
#include "outside/simmarket/SimUniverse.h"
#include "platform/core/Clock.h"
#include "tests/brokersim/BrokerSimText.h"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace {

// The terminal's market runs from seed 1, as the quote service's does.
const ULONGLONG kMarketSeed = 1;

std::string Number(long long value)
{
    return std::to_string(value);
}

// Rounds to the given number of decimals; snprintf cuts text that would outgrow the buffer.
std::string Price(double value, int decimals)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%.*f", decimals, value);
    return text;
}


// Shares held now; orders that have not filled do not count. With 3000 previous, 1000 bought and
// 500 sold, a long family holds 3500 and a short one 2500.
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
    // Must keep the order of the Family enum, because the index found is used as the family: "odd"
    // gives 3, which is OddLot.
    static const char* const kFamilies[] = { "cash", "margin", "short", "odd" };
    int index = 0;
    while (index < CBrokerSimBook::FamilyCount && word != kFamilies[index])
        ++index;
    return index;
}

} // namespace

CBrokerSimBook::CBrokerSimBook() = default;
CBrokerSimBook::~CBrokerSimBook() = default;

bool CBrokerSimBook::Serves(const std::string& page)
{
    return page == "eRtPosition.aspx";
}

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

void CBrokerSimBook::SetStartingBook(const Holdings& book)
{
    // Accounts already created keep their holdings, as GetHoldings copies this book only when it
    // first meets an account.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_startingBook = book;
}

bool CBrokerSimBook::ReadBook(const std::string& text, Holdings* pBook, std::string* pError)
{
    // Filled apart from *pBook, so a refused line leaves the caller's book as it was.
    Holdings book;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Without a '#', find gives npos and substr keeps the whole line. A line with no word left
        // is skipped but still counted.
        std::istringstream words(line.substr(0, line.find('#')));
        std::string symbol;
        if (!(words >> symbol))
            continue;
        std::string family;
        long long shares = 0;
        std::string rest;
        int index = words >> family ? FamilyOf(family) : FamilyCount;
        // The tests run left to right, so the shares are read only after a known family. "10x"
        // reads as 10 and leaves "x" in rest, which refuses the line.
        if (index == FamilyCount || !(words >> shares) || shares < 0 || words >> rest) {
            *pError = "line " + std::to_string(number) + ": want SYMBOL cash|margin|short|odd SHARES";
            return false;
        }
        // Lines that repeat a symbol and family add up.
        book[symbol][index].nPrevious += shares;
    }
    *pBook = book;
    return true;
}

CBrokerSimBook::Holdings CBrokerSimBook::GetHoldings(const std::string& account)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_accounts.find(account);
    if (found == m_accounts.end())
        found = m_accounts.emplace(account, m_startingBook).first;
    // A copy made while the lock is held, so callers can walk it without the lock.
    return found->second;
}

std::string CBrokerSimBook::Answer(const CBrokerSimRequest& request)
{
    return "<?xml version='1.0' encoding='big5' ?><Result"
        + BrokerSimAttribute("ServerTime", BrokerSimLocalTime("%Y%m%d%H%M%S")) + "><Data>"
        + PositionsPage(request.Field("u0")) + "</Data></Result>";
}

std::string CBrokerSimBook::PositionsPage(const std::string& account)
{
    Holdings holdings = GetHoldings(account);
    std::string rows;
    for (const auto& entry : holdings) {
        const std::string& symbol = entry.first;
        const Holding& holding = entry.second;
        std::string name;
        double refPrice = 0;
        int decimals = 2;
        bool bQuoted = Quote(symbol, &name, &refPrice, &decimals);
        std::string row = "<Row" + BrokerSimAttribute("Type", "1") + BrokerSimAttribute("StockID", symbol)
            + BrokerSimAttribute("StockName", name);
        // Totals the families, with short shares counted as positive like the others.
        long long shares = 0;
        for (int family = 0; family < FamilyCount; ++family) {
            const Quantities& quantities = holding[family];
            std::string prefix = "Qty" + Number(family) + "Info";
            row += BrokerSimAttribute((prefix + "1").c_str(), Number(quantities.nPrevious))
                + BrokerSimAttribute((prefix + "2").c_str(), Number(quantities.nBoughtOrdered))
                + BrokerSimAttribute((prefix + "3").c_str(), Number(quantities.nSoldOrdered))
                + BrokerSimAttribute((prefix + "4").c_str(), Number(quantities.nBoughtFilled))
                + BrokerSimAttribute((prefix + "5").c_str(), Number(quantities.nSoldFilled));
            shares += Current(quantities, family == Short);
        }
        // The book was bought at the previous close, so its cost is that day's value.
        std::string value = bQuoted ? Price(refPrice * static_cast<double>(shares), 0) : std::string();
        // A symbol without a quote keeps its row and quantities but has these three figures empty.
        row += BrokerSimAttribute("Cost", value)
            + BrokerSimAttribute("RefPrice", bQuoted ? Price(refPrice, decimals) : std::string())
            + BrokerSimAttribute("AMT", value) + " />";
        rows += row;
    }
    return rows;
}

bool CBrokerSimBook::Quote(const std::string& symbol, std::string* pName, double* pRefPrice, int* pDecimals)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    LONG today = SimLocalDate(CProcessClock::WallMicros() / 1000);
    if (m_pUniverse == nullptr) {
        auto pUniverse = std::make_unique<CSimUniverse>();
        if (!pUniverse->LoadDefault())
            return false;
        m_pUniverse = std::move(pUniverse);
    }
    // The market is built for one date, so the first call after local midnight builds a new one;
    // the universe is kept.
    if (m_pMarket == nullptr || m_nMarketDate != today) {
        m_pMarket = std::make_unique<CSimMarket>(*m_pUniverse, kMarketSeed, today);
        m_nMarketDate = today;
    }
    int index = m_pMarket->Find(symbol.c_str());
    if (index < 0)
        return false;
    const CSimInstrument& instrument = m_pMarket->GetInstrument(index);
    CSimBar bar;
    // The close is an integer scaled by the instrument's decimals: 59500 with 2 decimals becomes
    // 595.0.
    if (!m_pMarket->GetDailyBar(index, SimPrevTradingDay(today), bar))
        return false;
    *pDecimals = instrument.m_nDecimals;
    *pRefPrice = static_cast<double>(bar.m_nClose) / std::pow(10.0, instrument.m_nDecimals);
    // A name that cannot be recoded is left empty, and the quote still counts.
    if (!BrokerSimRecode("BIG5", "UTF-8", instrument.m_strName.GetString(), pName))
        pName->clear();
    return true;
}
