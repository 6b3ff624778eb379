#include "brokersim/BrokerSimBook.h"

#include "brokersim/BrokerSimMarket.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

TEST(BrokerSimBook, ReadsABookAndRefusesLinesItCannotRead)
{
    CBrokerSimBook::Holdings book;
    std::string error;
    ASSERT_TRUE(CBrokerSimBook::ReadBook("# holdings\n2330.TW cash 3000\n\n2317.TW odd 300  # odd shares\n"
                                         "2317.TW cash 1000\n2317.TW cash 1000\n2882.TW short 2000\n",
        &book, &error))
        << error;
    ASSERT_EQ(book.size(), 3u);
    EXPECT_EQ(book["2330.TW"][CBrokerSimBook::Cash].nPrevious, 3000);
    EXPECT_EQ(book["2317.TW"][CBrokerSimBook::Cash].nPrevious, 2000);
    EXPECT_EQ(book["2317.TW"][CBrokerSimBook::OddLot].nPrevious, 300);
    EXPECT_EQ(book["2882.TW"][CBrokerSimBook::Short].nPrevious, 2000);

    struct {
        const char* text;
        const char* line;
    } refusals[] = { { "2330.TW cash", "line 1" }, { "2330.TW lots 1000", "line 1" }, { "2330.TW cash -5", "line 1" },
        { "2330.TW cash 10x", "line 1" }, { "2330.TW cash 10 20", "line 1" }, { "ok.TW cash 1\n2330.TW", "line 2" } };
    for (const auto& c : refusals) {
        CBrokerSimBook::Holdings refused;
        refused["kept"];
        EXPECT_FALSE(CBrokerSimBook::ReadBook(c.text, &refused, &error)) << c.text;
        EXPECT_EQ(refused.count("kept"), 1u) << c.text;
        EXPECT_EQ(error.rfind(c.line, 0), 0u) << c.text << ": " << error;
    }
}

TEST(BrokerSimBook, ANewAccountStartsFromTheStartingBookAndKeepsItsOwn)
{
    CBrokerSimMarket market;
    CBrokerSimBook bookKeeper(market);
    EXPECT_EQ(bookKeeper.GetHoldings("A").size(), 4u);
    CBrokerSimBook::Holdings other;
    other["1101.TW"][CBrokerSimBook::Margin].nPrevious = 5000;
    bookKeeper.SetStartingBook(other);
    EXPECT_EQ(bookKeeper.GetHoldings("A").size(), 4u);
    CBrokerSimBook::Holdings fresh = bookKeeper.GetHoldings("B");
    ASSERT_EQ(fresh.size(), 1u);
    EXPECT_EQ(fresh["1101.TW"][CBrokerSimBook::Margin].nPrevious, 5000);
}

// The credit page follows the account's financed and short-sold shares.
TEST(BrokerSimBook, TheCreditPageFollowsFinancedFills)
{
    CBrokerSimMarket market;
    CBrokerSimBook bookKeeper(market);
    CBrokerSimBook::Holdings book;
    book["2454.TW"][CBrokerSimBook::Margin].nPrevious = 1000;
    book["2330.TW"][CBrokerSimBook::Cash].nPrevious = 1000;
    bookKeeper.SetStartingBook(book);
    CBrokerSimRequest request;
    request.strPage = "eCredit.aspx";
    request.form = { { "u0", "1000001" } };
    ASSERT_TRUE(CBrokerSimBook::Serves(request.strPage));
    const std::string before = bookKeeper.Answer(request);
    EXPECT_NE(before.find("<Summary Status='0'"), std::string::npos) << before;
    EXPECT_NE(before.find("StockID='2454.TW' Kind='5' Qty='1000'"), std::string::npos) << before;
    EXPECT_EQ(before.find("2330.TW"), std::string::npos) << "cash shares are no credit position";

    CBrokerSimMarket::Symbol quote;
    ASSERT_TRUE(market.Find("2454.TW", &quote));
    const double dFill = quote.dRefPrice + 10;
    bookKeeper.Ordered("1000001", "2454.TW", CBrokerSimBook::Margin, 'B', 1000);
    bookKeeper.Filled("1000001", "2454.TW", CBrokerSimBook::Margin, 'B', 1000, dFill);
    bookKeeper.Ordered("1000001", "2330.TW", CBrokerSimBook::Short, 'S', 1000);
    bookKeeper.Filled("1000001", "2330.TW", CBrokerSimBook::Short, 'S', 1000, 500);
    const std::string after = bookKeeper.Answer(request);
    EXPECT_NE(after.find("StockID='2454.TW' Kind='5' Qty='2000'"), std::string::npos) << after;
    EXPECT_NE(after.find("StockID='2330.TW' Kind='6' Qty='1000' Price='500.00'"), std::string::npos)
        << "a short sale of the day at its fill: " << after;
    // The day's financed shares at their fill, the previous ones at the close.
    const double dOpened = (quote.dRefPrice + dFill) / 2;
    char szExpected[128];
    std::snprintf(szExpected, sizeof szExpected, "Price='%.2f' Date='", dOpened);
    EXPECT_NE(after.find(szExpected), std::string::npos) << after;
    std::snprintf(szExpected, sizeof szExpected, "Amount1='%.0f'", std::floor(dOpened * 2000 * 0.6));
    EXPECT_NE(after.find(szExpected), std::string::npos) << "the loan is 60% of what was paid: " << after;
}

// The unrealised gains pages, the positions, the whole portfolio and one
// position's buys, value the shares at the market's price of the moment,
// the one the terminal's quotes show; before the day's first trade that
// is the reference.
TEST(BrokerSimBook, TheUnrealisedGainsValueTheSharesAtTheLastTrade)
{
    CBrokerSimMarket market;
    LONGLONG nStart = 0;
    double dSpeed = 1;
    ASSERT_TRUE(CBrokerSimMarket::ParseClock("202612301100,0", &nStart, &dSpeed));
    market.SetClock(nStart, dSpeed);
    CBrokerSimBook bookKeeper(market);
    CBrokerSimMarket::Symbol quote;
    ASSERT_TRUE(market.Find("2330.TW", &quote));
    double dLast = 0;
    ASSERT_TRUE(market.LastTrade("2330.TW", market.Now(), &dLast));
    ASSERT_NE(dLast, quote.dRefPrice) << "a moment whose last trade is off the reference tells the two apart";
    EXPECT_DOUBLE_EQ(quote.dPriceNow, dLast);
    // 2330.TW's three thousand shares, bought six days ago in one buy.
    char szPrice[32];
    std::snprintf(szPrice, sizeof szPrice, "%.2f", dLast);
    char szValue[32];
    std::snprintf(szValue, sizeof szValue, "%.0f", std::floor(dLast * 3000));
    const std::string price = szPrice;
    const std::string value = szValue;
    const struct {
        const char* pszPage;
        BrokerSimPairs form;
        std::string expected[2];
    } pages[] = {
        { "eUnGains.aspx", { { "u0", "1000001" }, { "p0", "2330.TW" } }, { " Price='" + price, " Amt='" + value } },
        { "eUnGains2.aspx", { { "u0", "1000001" } }, { " MarketPrice='" + price, " MarketAmt='" + value } },
        { "eUnGains.aspx", { { "u0", "1000001" }, { "p0", "2330.TW" }, { "p1", "0" } },
            { " MarketValue='" + value + ".00'", " StockID='2330.TW'" } },
    };
    for (const auto& page : pages) {
        CBrokerSimRequest request;
        request.strPage = page.pszPage;
        request.form = page.form;
        ASSERT_TRUE(CBrokerSimBook::ServesHistory(request.strPage));
        const std::string answer = bookKeeper.AnswerHistory(request);
        const size_t nRow = answer.find("StockID='2330.TW'");
        ASSERT_NE(nRow, std::string::npos) << page.pszPage << ": " << answer;
        const std::string row = answer.substr(nRow - 1, answer.find("/>", nRow) - nRow + 1);
        for (const std::string& expected : page.expected)
            EXPECT_NE(row.find(expected), std::string::npos) << page.pszPage << ": " << expected << " in " << row;
    }
}
