// The Hong Kong account's side of the book: its starting holdings and its
// positions page.
#include "tests/brokersim/BrokerSimBook.h"

#include "tests/brokersim/BrokerSimMarket.h"
#include "tests/brokersim/BrokerSimText.h"

CBrokerSimBook::Holdings CBrokerSimBook::StartingHKBook()
{
    Holdings book;
    book["0700.HK"][Cash].nPrevious = 500;
    book["0005.HK"][Cash].nPrevious = 800;
    return book;
}

CBrokerSimBook::Holdings CBrokerSimBook::GetHKHoldings(const std::string& account)
{
    // Hong Kong accounts have a map of their own under the shared mutex, so one account id can
    // have separate holdings here and in m_accounts.
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_hkAccounts.find(account);
    if (found == m_hkAccounts.end())
        found = m_hkAccounts.emplace(account, StartingHKBook()).first;
    return found->second;
}

std::string CBrokerSimBook::HKPositionsPage(const std::string& account)
{
    std::string rows;
    // The loop walks the copy that GetHKHoldings returns, which lives until the loop ends, so the
    // mutex is already free while the rows are built.
    for (const auto& [symbol, holding] : GetHKHoldings(account)) {
        // Only the cash family reaches the page; shares in another family would not show. QtyInfo1
        // to QtyInfo5 follow the order previous, ordered bought and sold, filled bought and sold.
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
