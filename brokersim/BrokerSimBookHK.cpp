// The Hong Kong account's side of the book: its starting holdings, what its
// orders and fills move, and its positions page.
#include "brokersim/BrokerSimBook.h"

#include "brokersim/BrokerSimMarket.h"
#include "brokersim/BrokerSimText.h"

// HKAccountOf takes this book the first time it meets an account. Only nPrevious is set, so the
// day's ordered and filled counts start from their defaults.
CBrokerSimBook::Holdings CBrokerSimBook::StartingHKBook()
{
    Holdings book;
    book["0700.HK"][Cash].nPrevious = 500;
    book["0005.HK"][Cash].nPrevious = 800;
    return book;
}

// Call with m_mutex held: the reference points into m_hkAccounts. Each call brings the account's
// day up to date, so a caller may compare a date with m_hkDays[account] right after it.
CBrokerSimBook::Holdings& CBrokerSimBook::HKAccountOf(const std::string& account)
{
    m_touched.insert(account);
    const std::string today = std::to_string(m_market.TradingDay());
    auto found = m_hkAccounts.find(account);
    if (found == m_hkAccounts.end())
        found = m_hkAccounts.emplace(account, StartingHKBook()).first;
    std::string& day = m_hkDays[account];
    // A store kept before the days were kept starts its day here.
    if (!day.empty() && day < today)
        RollHoldings(found->second);
    // The day only moves forward. However many days went by, the holdings were rolled once.
    if (day < today)
        day = today;
    return found->second;
}

// Returns a copy made under the lock, so HKPositionsPage can walk it after the lock is released.
CBrokerSimBook::Holdings CBrokerSimBook::GetHKHoldings(const std::string& account)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return HKAccountOf(account);
}

void CBrokerSimBook::HKOrdered(const std::string& account, const std::string& symbol, char cSide, long long nShares,
    const std::string& date)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Quantities& cash = HKAccountOf(account)[symbol][Cash];
    // The ordered counts belong to the account's current day, so an order from an earlier day is
    // not counted.
    if (date >= m_hkDays[account])
        (cSide == 'B' ? cash.nBoughtOrdered : cash.nSoldOrdered) += nShares;
}

// A fill from an earlier day goes straight into nPrevious. With 500 held, a late buy of 100 gives
// 600; a buy of the current day leaves 500 and adds 100 to nBoughtFilled.
void CBrokerSimBook::HKFilled(const std::string& account, const std::string& symbol, char cSide, long long nShares,
    const std::string& date)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Quantities& cash = HKAccountOf(account)[symbol][Cash];
    if (date < m_hkDays[account])
        cash.nPrevious += cSide == 'B' ? nShares : -nShares;
    else
        (cSide == 'B' ? cash.nBoughtFilled : cash.nSoldFilled) += nShares;
}

std::string CBrokerSimBook::HKPositionsPage(const std::string& account)
{
    std::string rows;
    for (const auto& [symbol, holding] : GetHKHoldings(account)) {
        const Quantities& cash = holding[Cash];
        CBrokerSimMarket::Symbol quote;
        m_market.Find(symbol, &quote);
        rows += "<Row" + BrokerSimAttribute("TT", "1") + BrokerSimAttribute("StockID", symbol)
            + BrokerSimAttribute("StockName", quote.strName)
            + BrokerSimAttribute("QtyInfo1", std::to_string(cash.nPrevious))
            + BrokerSimAttribute("QtyInfo2", std::to_string(cash.nBoughtOrdered))
            + BrokerSimAttribute("QtyInfo3", std::to_string(cash.nSoldOrdered))
            + BrokerSimAttribute("QtyInfo4", std::to_string(cash.nBoughtFilled))
            + BrokerSimAttribute("QtyInfo5", std::to_string(cash.nSoldFilled)) + BrokerSimAttribute("Currency", "HKD")
            + BrokerSimAttribute("StopQty", "0") + " />";
    }
    return rows;
}
