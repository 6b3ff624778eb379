/*
 * Checks the simulated account book by comparing what its pages answer with figures the tests work
 * out themselves. The fixture's tests step the market's clock through a list of moments and send
 * each fill through BookedLots, which passes it to the book and also keeps its own open lots; the
 * expected costs, loans and ratios are sums over those lots. CreditAnswer picks the answering
 * method for a page and parses the XML. The last two tests also save a book to XML and load it
 * into another one.
 */
#include "brokersim/BrokerSimBook.h"

#include "brokersim/BrokerSimMarket.h"
#include "outside/simmarket/SimCalendar.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

TEST(BrokerSimBook, ReadsABookAndRefusesLinesItCannotRead)
{
    CBrokerSimBook::Holdings book;
    std::string error;
    // Covers a comment line, a blank line, a comment after a holding and a repeated holding: the
    // two 2317.TW cash lines of 1000 must add up to 2000.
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
        // A marker in the caller's book, which must outlast each refusal, even the one that comes
        // after a line that was read.
        refused["kept"];
        EXPECT_FALSE(CBrokerSimBook::ReadBook(c.text, &refused, &error)) << c.text;
        EXPECT_EQ(refused.count("kept"), 1u) << c.text;
        // rfind with position 0 can only match at the start, so this asks whether the error begins
        // with the line's number.
        EXPECT_EQ(error.rfind(c.line, 0), 0u) << c.text << ": " << error;
    }
}

TEST(BrokerSimBook, ANewAccountStartsFromTheStartingBookAndKeepsItsOwn)
{
    CBrokerSimMarket market;
    CBrokerSimBook bookKeeper(market);
    // This first request creates account A from the default book of four symbols, so it has to
    // come before SetStartingBook.
    EXPECT_EQ(bookKeeper.GetHoldings("A").size(), 4u);
    CBrokerSimBook::Holdings other;
    other["1101.TW"][CBrokerSimBook::Margin].nPrevious = 5000;
    bookKeeper.SetStartingBook(other);
    // A already has its own holdings, so the new starting book must not reach it; B, first asked
    // for below, gets the new one.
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
    // Set before the account is first asked for, as later changes to the starting book would not
    // reach it. One financed and one cash holding show which of them the page lists.
    bookKeeper.SetStartingBook(book);
    CBrokerSimRequest request;
    request.strPage = "eCredit.aspx";
    request.form = { { "u0", "1000001" } };
    ASSERT_TRUE(CBrokerSimBook::Serves(request.strPage));
    const std::string before = bookKeeper.Answer(request);
    EXPECT_NE(before.find("<Summary Status='0'"), std::string::npos) << before;
    // Kind 5 is a financed position on this page and Kind 6 a short-sold one.
    EXPECT_NE(before.find("StockID='2454.TW' Kind='5' Qty='1000'"), std::string::npos) << before;
    EXPECT_EQ(before.find("2330.TW"), std::string::npos) << "cash shares are no credit position";

    CBrokerSimMarket::Symbol quote;
    ASSERT_TRUE(market.Find("2454.TW", &quote));
    // Off the reference by 10, so the second buy's price differs from the booked one and the
    // average has to move.
    const double dFill = quote.dRefPrice + 10;
    bookKeeper.Ordered("1000001", "2454.TW", CBrokerSimBook::Margin, 'B', 1000);
    bookKeeper.Filled("1000001", "2454.TW", CBrokerSimBook::Margin, 'B', 1000, dFill);
    bookKeeper.Ordered("1000001", "2330.TW", CBrokerSimBook::Short, 'S', 1000);
    bookKeeper.Filled("1000001", "2330.TW", CBrokerSimBook::Short, 'S', 1000, 500);
    const std::string after = bookKeeper.Answer(request);
    EXPECT_NE(after.find("StockID='2454.TW' Kind='5' Qty='2000'"), std::string::npos) << after;
    EXPECT_NE(after.find("StockID='2330.TW' Kind='6' Qty='1000' Price='500.00'"), std::string::npos)
        << "a short sale of the day at its fill: " << after;
    // Every financed share at the price it filled at: the book's bought six
    // weekdays ago at 95 % of the close then, the day's at their fill.
    const double dBooked = std::round(quote.dRefPrice * 0.95 * 100) / 100;
    // Both buys are of 1000 shares, so the plain mean is the weighted average. With a reference of
    // 1400 the book's buy is at 1330 and the day's at 1410, which makes 1370.
    const double dOpened = (dBooked + dFill) / 2;
    char szExpected[128];
    std::snprintf(szExpected, sizeof szExpected, "Price='%.2f' Date='", dOpened);
    EXPECT_NE(after.find(szExpected), std::string::npos) << after;
    // Each buy's loan is rounded down on its own before the two are added. With a reference of
    // 1400 that is 798000 for the buy at 1330 and 846000 for the one at 1410, so 1644000.
    std::snprintf(szExpected, sizeof szExpected, "Amount1='%.0f'",
        std::floor(dBooked * 1000 * 0.6) + std::floor(dFill * 1000 * 0.6));
    EXPECT_NE(after.find(szExpected), std::string::npos) << "the loan is 60% of what each buy paid: " << after;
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
    // A speed of 0 holds the clock at the parsed moment, so the pages and the test's own quote
    // read the same last trade.
    market.SetClock(nStart, dSpeed);
    CBrokerSimBook bookKeeper(market);
    CBrokerSimMarket::Symbol quote;
    ASSERT_TRUE(market.Find("2330.TW", &quote));
    double dLast = 0;
    ASSERT_TRUE(market.LastTrade("2330.TW", market.Now(), &dLast));
    ASSERT_NE(dLast, quote.dRefPrice) << "a moment whose last trade is off the reference tells the two apart";
    // The other tests take dPriceNow as the market's price, which is right only while it equals
    // the last trade.
    EXPECT_DOUBLE_EQ(quote.dPriceNow, dLast);
    // 2330.TW's three thousand shares, bought six days ago in one buy.
    char szPrice[32];
    std::snprintf(szPrice, sizeof szPrice, "%.2f", dLast);
    char szValue[32];
    std::snprintf(szValue, sizeof szValue, "%.0f", std::floor(dLast * 3000));
    const std::string price = szPrice;
    const std::string value = szValue;
    // The three requests are one symbol's gains, the whole portfolio's, and with p1 added the buys
    // of one position. The space that opens each expected text keeps " Price=" from matching
    // inside "MarketPrice=".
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
        // Cuts from the space before StockID up to the end of the row's tag. Attributes written
        // ahead of StockID are therefore not searched, and the space is kept so that " StockID="
        // can match as well.
        const std::string row = answer.substr(nRow - 1, answer.find("/>", nRow) - nRow + 1);
        for (const std::string& expected : page.expected)
            EXPECT_NE(row.find(expected), std::string::npos) << page.pszPage << ": " << expected << " in " << row;
    }
}

namespace {

// What one page of the book answers, as XML.
pugi::xml_document CreditAnswer(CBrokerSimBook& bookKeeper, const char* pszPage, const BrokerSimPairs& form)
{
    CBrokerSimRequest request;
    request.strPage = pszPage;
    request.form = form;
    const std::string answer
        = CBrokerSimBook::ServesHistory(request.strPage) ? bookKeeper.AnswerHistory(request) : bookKeeper.Answer(request);
    pugi::xml_document page;
    // load_buffer copies the text, so the document may outlive the answer string. The encoding is
    // given outright, so it does not depend on the one named in the XML declaration.
    EXPECT_TRUE(page.load_buffer(answer.data(), answer.size(), pugi::parse_default, pugi::encoding_utf8)) << answer;
    return page;
}

// Reports a missing attribute by name; as_double would otherwise turn it into 0, which could pass
// where 0 is expected.
double Figure(pugi::xml_node node, const char* pszName)
{
    EXPECT_TRUE(node.attribute(pszName)) << pszName;
    return node.attribute(pszName).as_double();
}

// ASSERT_TRUE leaves only this helper, so after a bad clock text the calling test carries on,
// marked as failed, with its clock unchanged.
void SetClock(CBrokerSimMarket& market, const char* pszClock)
{
    LONGLONG nStart = 0;
    double dSpeed = 0;
    ASSERT_TRUE(CBrokerSimMarket::ParseClock(pszClock, &nStart, &dSpeed));
    market.SetClock(nStart, dSpeed);
}

// An account's open lots as the test books them: each buy (a short sale's
// sale) at its fill, a sale (buy-back) closing the earliest first.
class BookedLots {
public:
    struct Lot {
        double dPrice;
        long long nShares;
    };
    // Symbol and family; the family is an int so that loops over the families can build a key
    // directly.
    typedef std::pair<std::string, int> Key;

    BookedLots(CBrokerSimBook& bookKeeper, const std::string& account)
        : m_bookKeeper(bookKeeper), m_account(account)
    {
        // Starts from the fills the book already reports for the account, in the order it gives
        // them. Fills made after this must go through Fill, or these lots and the book drift
        // apart.
        for (const CBrokerSimBook::PastFill& fill : bookKeeper.GetFills(account))
            Book(fill.strSymbol, fill.family, fill.cSide, fill.nShares, fill.dPrice);
    }
    // Gives the same fill to the book under test and to these lots, which is what makes the two
    // comparable.
    void Fill(const std::string& symbol, CBrokerSimBook::Family family, char cSide, long long nShares, double dPrice)
    {
        m_bookKeeper.Filled(m_account, symbol, family, cSide, nShares, dPrice);
        Book(symbol, family, cSide, nShares, dPrice);
    }
    const std::map<Key, std::vector<Lot>>& Open() const { return m_open; }
    // A key with no lots gives 0; find is used so that asking does not add an empty entry.
    long long Shares(const Key& key) const
    {
        long long nShares = 0;
        auto found = m_open.find(key);
        if (found != m_open.end())
            for (const Lot& lot : found->second)
                nShares += lot.nShares;
        return nShares;
    }

private:
    void Book(const std::string& symbol, int family, char cSide, long long nShares, double dPrice)
    {
        std::vector<Lot>& lots = m_open[{ symbol, family }];
        // True when the fill opens: a buy outside the short family or a sale within it. A sale of
        // cash shares or a buy-back of short ones makes the two sides differ and falls through to
        // the closing loop.
        if ((cSide == 'S') == (family == CBrokerSimBook::Short)) {
            lots.push_back({ dPrice, nShares });
            return;
        }
        // Closes the earliest lots first. With lots of 1000 and 1000, a sale of 1500 leaves 0 and
        // 500. Used-up lots stay in the list with no shares, so whoever walks the lots must allow
        // for zero.
        for (Lot& lot : lots) {
            const long long nTaken = std::min(nShares, lot.nShares);
            lot.nShares -= nTaken;
            nShares -= nTaken;
        }
    }

    CBrokerSimBook& m_bookKeeper;
    std::string m_account;
    std::map<Key, std::vector<Lot>> m_open;
};

// One account of the starting book at 09:05 on a trading day, its lots
// booked, to which each test's moments add fills.
class BrokerSimBookMoments : public ::testing::Test {
protected:
    // The tests set the clock first and then run fills, so the fills happen at the moment they are
    // listed under.
    struct Moment {
        const char* pszClock;
        std::function<void()> fills;
    };

    void SetUp() override
    {
        // Comes before the lots are made, since making them is the first time the book is asked
        // about this account, and the starting positions should belong to this day.
        SetClock(market, "202701050905,0");
        lots = std::make_unique<BookedLots>(bookKeeper, account);
    }

    // The order of these members matters: the book keeps a reference to the market, form copies
    // account, and the lots refer to the book. Members are destroyed in reverse, so each goes
    // before what it depends on.
    CBrokerSimMarket market;
    CBrokerSimBook bookKeeper { market };
    const std::string account = "1000001";
    const BrokerSimPairs form = { { "u0", account } };
    std::unique_ptr<BookedLots> lots;
};

} // namespace

// Every credit page tells one account's credit alike at every moment: each
// position at the prices its open fills were booked at, the earliest repaid
// first, valued at the market's last trade, and the account's ratio and what
// its limits leave summed from them; the terminal's 信用維持率 sums its
// entries as the figures do.
TEST_F(BrokerSimBookMoments, EveryCreditPageAgreesAsThePricesMoveAfterTheFills)
{
    const auto fill = [&](const std::string& symbol, CBrokerSimBook::Family family, char cSide, long long nShares,
                          double dPrice) { lots->Fill(symbol, family, cSide, nShares, dPrice); };
    const Moment moments[] = {
        { "202701050905,0", [] {} },
        { "202701050930,0", [&] {
             // Margin shares of 2454.TW are already in the starting book, so this buy adds a
             // second lot at another price; the margin position in 2330.TW is new, beside its cash
             // shares.
             fill("2454.TW", CBrokerSimBook::Margin, 'B', 1000, 1401.5);
             fill("2330.TW", CBrokerSimBook::Margin, 'B', 2000, 1088);
             fill("2882.TW", CBrokerSimBook::Short, 'S', 1000, 72.4);
         } },
        { "202701051015,0", [&] {
             // The sale repays the book's lot and half the day's; the
             // buy-back covers half the book's short sale.
             fill("2454.TW", CBrokerSimBook::Margin, 'S', 1500, 1410);
             fill("2882.TW", CBrokerSimBook::Short, 'B', 1000, 71.9);
             // Bought after the sale, so it is not touched by it. Open now are 500 shares at
             // 1401.5 and 1000 at 1395: a cost of 2095750, an average of 1397.17 and a loan of
             // 420450 + 837000 = 1257450.
             fill("2454.TW", CBrokerSimBook::Margin, 'B', 1000, 1395);
         } },
        { "202701051240,0", [] {} },
        { "202701052000,0", [] {} },
    };
    // Collects the ratio's text at each moment, to show at the end that it really moved and the
    // pages did not just agree on one constant.
    std::set<std::string> ratios;
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.pszClock);
        SetClock(market, moment.pszClock);
        moment.fills();
        // The figures by the rule, from the lots and the last trades.
        struct Expected {
            // One position summed over its open lots. dAmount is the loan of financed shares or
            // the collateral of short ones; dProceeds is what a short sale brought in after its
            // charge and stays 0 for financed shares.
            long long nShares = 0;
            double dCost = 0;
            double dAmount = 0;
            double dProceeds = 0;
            double dMarket = 0;
        };
        std::map<std::pair<std::string, int>, Expected> expected;
        double dLoan = 0;
        double dCollateral = 0;
        double dValue = 0;
        // dValue and dBacking become the two sides of the account's ratio, while dLoan and
        // dCollateral are what the credit limits are reduced by.
        double dBacking = 0;
        for (const auto& entry : lots->Open()) {
            const bool bShort = entry.first.second == CBrokerSimBook::Short;
            // Cash shares and odd lots carry no credit, so they stay out of the sums.
            if (!bShort && entry.first.second != CBrokerSimBook::Margin)
                continue;
            Expected position;
            for (const BookedLots::Lot& lot : entry.second) {
                if (lot.nShares == 0)
                    continue;
                const double dCost = lot.dPrice * static_cast<double>(lot.nShares);
                position.nShares += lot.nShares;
                position.dCost += dCost;
                // Rounded down lot by lot, since flooring the total could give a different figure.
                // A short lot of 1000 at 72.4 costs 72400, which makes a collateral of 65160 and,
                // with 57 taken off, proceeds of 72343.
                position.dAmount += std::floor(dCost * (bShort ? 0.9 : 0.6));
                position.dProceeds += bShort ? std::floor(dCost) - std::floor(dCost * 0.0008) : 0;
            }
            // The market's last trade of the day, the reference before the first.
            CBrokerSimMarket::Symbol quote;
            ASSERT_TRUE(market.Find(entry.first.first, &quote));
            position.dMarket = quote.dPriceNow * static_cast<double>(position.nShares);
            (bShort ? dCollateral : dLoan) += position.dAmount;
            // Financed shares set their market value against the loan; short ones set collateral
            // plus proceeds against the market value to buy back. Shares worth 2000000 on a loan
            // of 1200000, with a short lot of 137503 against 72000, give 2137503 / 1272000, or
            // 168.04.
            dValue += bShort ? position.dAmount + position.dProceeds : position.dMarket;
            dBacking += bShort ? position.dMarket : position.dAmount;
            // The moments leave each credit position with open shares, and the row counts below
            // rely on that: a position closed in full would still get an entry here.
            expected[entry.first] = position;
        }
        const double dRatio = dValue / dBacking * 100;
        char szRatio[32];
        std::snprintf(szRatio, sizeof szRatio, "%.2f", dRatio);
        ratios.insert(szRatio);
        // The pages mark a short position under different names and codes, so the caller passes
        // both; a row with another code is taken as margin.
        const auto key = [](pugi::xml_node row, const char* pszKind, const char* pszShort) {
            return std::make_pair(std::string(row.attribute("StockID").value()),
                std::string(row.attribute(pszKind).value()) == pszShort ? int(CBrokerSimBook::Short)
                                                                         : int(CBrokerSimBook::Margin));
        };

        // The query server's page: the summary and a row per position.
        pugi::xml_document plain = CreditAnswer(bookKeeper, "eCredit.aspx", form);
        pugi::xml_node data = plain.child("Result").child("Data");
        pugi::xml_node summary = data.child("Summary");
        // Compared as text, so the page must round to two decimals as the test does.
        EXPECT_STREQ(summary.attribute("Ratio").value(), szRatio);
        EXPECT_DOUBLE_EQ(Figure(summary, "Loan"), dLoan);
        EXPECT_DOUBLE_EQ(Figure(summary, "Collateral"), dCollateral);
        // The starting limits are 5000000 for financing and 3000000 for short sales, and what is
        // in use comes off them.
        EXPECT_DOUBLE_EQ(Figure(summary, "FinancingLeft"), 5000000 - dLoan);
        EXPECT_DOUBLE_EQ(Figure(summary, "ShortLeft"), 3000000 - dCollateral);
        size_t nRows = 0;
        for (pugi::xml_node row : data.children("Row")) {
            // A row for an unknown position would add an empty entry here, and its zero shares
            // would then fail against the row's quantity.
            const Expected& position = expected[key(row, "Kind", "6")];
            SCOPED_TRACE(row.attribute("StockID").value());
            ++nRows;
            EXPECT_EQ(row.attribute("Qty").as_llong(), position.nShares);
            // The page gives the average to two decimals, so it may be off by half a cent.
            EXPECT_NEAR(Figure(row, "Price"), position.dCost / static_cast<double>(position.nShares), 0.005) << "均價";
            EXPECT_DOUBLE_EQ(Figure(row, "Amount1"), position.dAmount);
            EXPECT_DOUBLE_EQ(Figure(row, "Amount2"), position.dProceeds);
        }
        EXPECT_EQ(nRows, expected.size());

        // 維持率試算's figures and its trial with nothing withdrawn.
        BrokerSimPairs connector = form;
        // With u6 in the form, even empty, the same page is read as a single row of Info figures
        // in place of the summary and its rows.
        connector.emplace_back("u6", "");
        const pugi::xml_document figuresPage = CreditAnswer(bookKeeper, "eCredit.aspx", connector);
        pugi::xml_node figures = figuresPage.child("Result").child("Data").child("Row");
        EXPECT_STREQ(figures.attribute("Info0").value(), szRatio);
        EXPECT_DOUBLE_EQ(Figure(figures, "Info1"), 5000000 - dLoan);
        EXPECT_DOUBLE_EQ(Figure(figures, "Info2"), 3000000 - dCollateral);
        EXPECT_DOUBLE_EQ(Figure(figures, "Info5"), dLoan);
        EXPECT_DOUBLE_EQ(Figure(figures, "Info6"), dCollateral);
        BrokerSimPairs trial = form;
        // Since the trial withdraws nothing, the ratio it answers must equal the account's present
        // one.
        trial.emplace_back("p0", "1");
        trial.emplace_back("p1", "0");
        const pugi::xml_document checkPage = CreditAnswer(bookKeeper, "eCreditCheck.aspx", trial);
        pugi::xml_node check = checkPage.child("Result").child("Data").child("Row");
        EXPECT_STREQ(check.attribute("Credit").value(), szRatio);

        // 整戶維持率: the same figures over the positions at their 均價 and value.
        const pugi::xml_document allPage = CreditAnswer(bookKeeper, "eCreditAll.aspx", form);
        pugi::xml_node all = allPage.child("Result").child("Data");
        pugi::xml_node whole = all.child("GroupAll").child("Row");
        EXPECT_STREQ(whole.attribute("Info0").value(), szRatio);
        EXPECT_DOUBLE_EQ(Figure(whole, "Info1"), 5000000 - dLoan);
        EXPECT_DOUBLE_EQ(Figure(whole, "Info2"), 3000000 - dCollateral);
        nRows = 0;
        for (pugi::xml_node row : all.child("GroupDetail").children("Row")) {
            const auto which = key(row, "Type", "2");
            const Expected& position = expected[which];
            SCOPED_TRACE(row.attribute("StockID").value());
            ++nRows;
            EXPECT_EQ(row.attribute("Qty").as_llong(), position.nShares);
            EXPECT_NEAR(Figure(row, "Price"), position.dCost / static_cast<double>(position.nShares), 0.005) << "均價";
            EXPECT_NEAR(Figure(row, "MarketValue"), position.dMarket, 0.005);
            // MarketAmt is the loan or the collateral on this page; the market's value of the
            // shares is in MarketValue.
            EXPECT_DOUBLE_EQ(Figure(row, "MarketAmt"), position.dAmount);
            const bool bShort = which.second == CBrokerSimBook::Short;
            // The fraction turns over for a short position: a rising price lifts the ratio of
            // financed shares and lowers that of short ones.
            const double dRowRatio = bShort ? (position.dAmount + position.dProceeds) / position.dMarket * 100
                                            : position.dMarket / position.dAmount * 100;
            EXPECT_NEAR(Figure(row, "Retio"), dRowRatio, 0.005);
        }
        EXPECT_EQ(nRows, expected.size());

        // 信用維持率's entries, summed as the view sums them at the same
        // prices, and the detail list's entries.
        std::map<std::pair<std::string, int>, Expected> summed;
        // The name differs from the ePositionList.aspx asked for further down only in the case of
        // one letter, but the two answers are read by different attributes. Keep the case when
        // editing either.
        const pugi::xml_document entries = CreditAnswer(bookKeeper, "ePositionlist.aspx", form);
        for (pugi::xml_node row : entries.child("Result").child("Data").children("Row")) {
            // A position bought in several fills has several entries, so the rows are added up
            // under its key before they are compared.
            Expected& position = summed[key(row, "Type", "6")];
            EXPECT_EQ(row.attribute("UnQty").as_llong(), row.attribute("Qty").as_llong()) << "an entry is what is open";
            position.nShares += row.attribute("UnQty").as_llong();
            position.dAmount += Figure(row, "MarketAmt");
            position.dProceeds += Figure(row, "unfee2");
            position.dCost += Figure(row, "Price") * row.attribute("UnQty").as_double();
        }
        double dViewValue = 0;
        double dViewBacking = 0;
        for (const auto& entry : summed) {
            const Expected& position = expected[entry.first];
            SCOPED_TRACE(entry.first.first);
            EXPECT_EQ(entry.second.nShares, position.nShares);
            EXPECT_DOUBLE_EQ(entry.second.dAmount, position.dAmount);
            EXPECT_DOUBLE_EQ(entry.second.dProceeds, position.dProceeds);
            EXPECT_NEAR(entry.second.dCost, position.dCost, 0.01) << "each entry at its fill";
            const bool bShort = entry.first.second == CBrokerSimBook::Short;
            // The entries supply loan, collateral and proceeds, while the market value comes from
            // the expected figures, because the view applies the market's price itself.
            dViewValue += bShort ? entry.second.dAmount + entry.second.dProceeds : position.dMarket;
            dViewBacking += bShort ? position.dMarket : entry.second.dAmount;
        }
        EXPECT_EQ(summed.size(), expected.size());
        // Both ratios come from unrounded sums, so only floating-point noise is allowed for.
        EXPECT_NEAR(dViewValue / dViewBacking * 100, dRatio, 1e-9);
        long long nListed = 0;
        const pugi::xml_document listed = CreditAnswer(bookKeeper, "ePositionList.aspx", form);
        for (pugi::xml_node row : listed.child("Result").child("Data").children("Row")) {
            // Adds up the shares of all the rows, to be compared with the open shares of every
            // position; each row repeats the ratio of the whole account.
            nListed += row.attribute("Qty").as_llong();
            EXPECT_STREQ(row.attribute("TotalRatio").value(), szRatio);
        }
        long long nOpen = 0;
        for (const auto& entry : expected)
            nOpen += entry.second.nShares;
        EXPECT_EQ(nListed, nOpen);
    }
    EXPECT_GE(ratios.size(), 3u) << "the ratio follows the market after the fills";
}

// 即時庫存 tells each holding as the fills booked it, day after day: its
// 今餘 the shares its fills leave open and its 昨餘 those the last day left,
// its cost what those shares were bought (sold short) at, its value at the
// market's last trade, and its financed and short shares' loan and
// collateral those of the credit pages; the unrealised gains cost and value
// the same shares alike, and the realised gains cost the shares sold as the
// earliest buys they closed.
TEST_F(BrokerSimBookMoments, TheHoldingsPageCostsAtTheFillsAndAgreesWithTheCreditPages)
{
    using F = CBrokerSimBook::Family;
    const Moment moments[] = {
        { "202701050905,0", [] {} },
        { "202701050930,0", [&] {
             // These fills touch each family once: cash and margin buys, a short sale, a cash sale
             // and an odd-lot buy, all in symbols the starting book holds, so the page keeps four
             // rows throughout.
             lots->Fill("2330.TW", F::Cash, 'B', 1000, 1090);
             lots->Fill("2454.TW", F::Margin, 'B', 1000, 1401.5);
             lots->Fill("2882.TW", F::Short, 'S', 1000, 72.4);
             lots->Fill("2317.TW", F::Cash, 'S', 1000, 201.5);
             lots->Fill("2317.TW", F::OddLot, 'B', 50, 203);
         } },
        { "202701051015,0", [&] {
             lots->Fill("2454.TW", F::Margin, 'S', 1500, 1410);
             lots->Fill("2882.TW", F::Short, 'B', 500, 71.9);
             lots->Fill("2330.TW", F::Cash, 'B', 2000, 1095);
         } },
        { "202701051240,0", [] {} },
        { "202701060905,0", [] {} },
        { "202701061000,0", [&] {
             // By now 6000 shares are open in three lots. The sale uses up the starting 3000 and
             // 500 of those at 1090, which leaves 500 at 1090 and 2000 at 1095, a cost of 2735000.
             lots->Fill("2330.TW", F::Cash, 'S', 3500, 1101);
             lots->Fill("2454.TW", F::Margin, 'B', 1000, 1388);
         } },
        { "202701062000,0", [] {} },
    };
    std::string day;
    // Open shares as they stood when the current day began, which is what the page must give as
    // the previous quantity.
    std::map<BookedLots::Key, long long> previous;
    std::set<std::string> costs;
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.pszClock);
        SetClock(market, moment.pszClock);
        const std::string today = market.LocalTime("%Y%m%d");
        // Taken when the date changes and before the moment's fills, so it holds what the last day
        // left. The empty day string makes the first moment count as a change too, which records
        // the starting book.
        if (today != day)
            for (const auto& entry : lots->Open())
                previous[entry.first] = lots->Shares(entry.first);
        day = today;
        moment.fills();

        // What the credit pages say of each financed and short position.
        std::map<BookedLots::Key, pugi::xml_node> credit;
        const pugi::xml_document creditPage = CreditAnswer(bookKeeper, "eCredit.aspx", form);
        // The stored nodes are handles into creditPage, so that document has to stay alive for as
        // long as the map is used.
        for (pugi::xml_node row : creditPage.child("Result").child("Data").children("Row"))
            credit[{ row.attribute("StockID").value(),
                std::string(row.attribute("Kind").value()) == "6" ? F::Short : F::Margin }]
                = row;
        // The unrealised gains of each symbol, its families summed.
        std::map<std::string, std::pair<double, double>> gains;
        const pugi::xml_document gainsPage = CreditAnswer(bookKeeper, "eUnGains.aspx", form);
        for (pugi::xml_node row : gainsPage.child("Result").child("Data").children("Row")) {
            // A symbol may have several rows, as 2317.TW is held in cash and in odd lots, so cost
            // and value are summed for each symbol.
            gains[row.attribute("StockID").value()].first += Figure(row, "Bcost");
            gains[row.attribute("StockID").value()].second += Figure(row, "Amt");
        }

        const pugi::xml_document page = CreditAnswer(bookKeeper, "eRtPosition.aspx", form);
        size_t nRows = 0;
        for (pugi::xml_node row : page.child("Result").child("Data").children("Row")) {
            const std::string symbol = row.attribute("StockID").value();
            SCOPED_TRACE(symbol);
            ++nRows;
            CBrokerSimMarket::Symbol quote;
            ASSERT_TRUE(market.Find(symbol, &quote));
            double dCost = 0;
            double dMarket = 0;
            for (int family = 0; family < CBrokerSimBook::FamilyCount; ++family) {
                const BookedLots::Key key(symbol, family);
                const std::string prefix = "Qty" + std::to_string(family) + "Info";
                const auto quantity = [&](int nInfo) {
                    return row.attribute((prefix + std::to_string(nInfo)).c_str()).as_llong();
                };
                // Info4 is bought and Info5 sold, and a short position grows with sales. For
                // 2882.TW at 10:15 that is 2000 previous + 1000 sold - 500 bought = 2500.
                const long long nCurrent
                    = quantity(1) + (family == F::Short ? quantity(5) - quantity(4) : quantity(4) - quantity(5));
                // A family not open when the day began has no entry, and the map then gives the 0
                // that is expected.
                EXPECT_EQ(quantity(1), previous[key]) << "昨餘 of family " << family;
                EXPECT_EQ(nCurrent, lots->Shares(key)) << "今餘 of family " << family;
                auto open = lots->Open().find(key);
                if (open != lots->Open().end())
                    for (const BookedLots::Lot& lot : open->second)
                        dCost += lot.dPrice * static_cast<double>(lot.nShares);
                // Short shares add to the market value as the others do, just as their lots add to
                // the cost, so both figures of the row are totals without netting.
                dMarket += quote.dPriceNow * static_cast<double>(lots->Shares(key));
            }
            // Half a unit leaves room for a figure rounded to a whole number.
            EXPECT_NEAR(Figure(row, "Cost"), dCost, 0.5) << "at the fills";
            EXPECT_NEAR(Figure(row, "AMT"), dMarket, 0.5) << "at the last trade";
            costs.insert(row.attribute("Cost").value());
            // A symbol without a credit row in that family gives 0, so the holdings page must show
            // 0 there and not leave the attribute out.
            const auto amount = [&](F family, const char* pszName) {
                auto found = credit.find({ symbol, family });
                return found != credit.end() ? Figure(found->second, pszName) : 0.0;
            };
            EXPECT_DOUBLE_EQ(Figure(row, "CRAmount"), amount(F::Margin, "Amount1")) << "the loan";
            EXPECT_DOUBLE_EQ(Figure(row, "DBGuarantee"), amount(F::Short, "Amount1")) << "the collateral";
            // Multiplying a price rounded to two decimals by the shares multiplies its rounding
            // error too, hence the wider tolerance.
            EXPECT_NEAR(Figure(row, "DBAmount"),
                amount(F::Short, "Price") * static_cast<double>(lots->Shares({ symbol, F::Short })), 0.5 + 0.005 * 2000)
                << "what the short shares sold for";
            EXPECT_NEAR(gains[symbol].first, dCost, 4.0) << "the gains' cost";
            EXPECT_NEAR(gains[symbol].second, dMarket, 4.0) << "the gains' value";
        }
        EXPECT_EQ(nRows, 4u);

        // What 2330.TW's sales closed and what its open shares cost make
        // what its buys paid.
        double dBought = 0;
        // Counts the starting buy as well as the test's own. 2330.TW is held only in cash here, so
        // each 'B' fill opens shares and none is a buy-back.
        for (const CBrokerSimBook::PastFill& booked : bookKeeper.GetFills(account))
            if (booked.strSymbol == "2330.TW" && booked.cSide == 'B')
                dBought += booked.dPrice * static_cast<double>(booked.nShares);
        // Cost only moves from open to realised. After the sale of 3500 the closed part is the
        // starting buy plus 545000 and the open part 2735000; together they are the starting buy
        // plus 3280000, which is all that the buys paid.
        double dClosed = 0;
        const pugi::xml_document realised = CreditAnswer(bookKeeper, "eGains.aspx", form);
        for (pugi::xml_node row : realised.child("Result").child("Data").children("Row"))
            if (std::string(row.attribute("StockID").value()) == "2330.TW")
                dClosed += Figure(row, "Cost");
        for (pugi::xml_node row : page.child("Result").child("Data").children("Row"))
            if (std::string(row.attribute("StockID").value()) == "2330.TW") {
                EXPECT_NEAR(dClosed + Figure(row, "Cost"), dBought, 2.0) << "the realised and open costs";
            }
    }
    // Holds the costs of all four symbols over all moments, with equal texts counted once.
    EXPECT_GE(costs.size(), 6u) << "each moment's fills move the cost";
}

// A spread of the starting book keeps the prices each month was opened at,
// day after day and over a restart: its gain is what each month moved since.
TEST(BrokerSimBook, ASpreadsGainIsEachMonthsMoveSinceItOpened)
{
    CBrokerSimMarket market;
    CBrokerSimBook bookKeeper(market);
    SetClock(market, "202701050905,0");
    const std::string nearMonth = market.NearFuture("FITX");
    const std::string nextMonth = market.NextFuture("FITX");
    CBrokerSimMarket::Symbol opened1;
    CBrokerSimMarket::Symbol opened2;
    // Read at the first day's clock, so these reference prices are the ones the spread is opened
    // at.
    ASSERT_TRUE(market.Find(nearMonth, &opened1));
    ASSERT_TRUE(market.Find(nextMonth, &opened2));
    const BrokerSimPairs form = { { "u0", "F000001" } };
    // Takes the book as a parameter, so that restarted and reloaded books can be read the same
    // way. The spread is recognised by its second contract, and a missing row fails the test and
    // gives zeros.
    const auto spreadRow = [&](CBrokerSimBook& book) {
        pugi::xml_document page = CreditAnswer(book, "efPosition.aspx", form);
        for (pugi::xml_node row : page.child("Result").child("Data").children("Row"))
            if (std::string(row.attribute("CommID2").value()) == nextMonth)
                return std::make_pair(Figure(row, "AvgPrice2"), Figure(row, "Gain"));
        ADD_FAILURE() << "no spread row";
        return std::make_pair(0.0, 0.0);
    };
    // Asks once before the clock moves, so the account and its spread exist from the first day on.
    spreadRow(bookKeeper);
    for (const char* pszClock : { "202701050905,0", "202701051240,0", "202701061000,0", "202701062000,0" }) {
        SCOPED_TRACE(pszClock);
        SetClock(market, pszClock);
        CBrokerSimMarket::Symbol now1;
        CBrokerSimMarket::Symbol now2;
        ASSERT_TRUE(market.Find(nearMonth, &now1));
        ASSERT_TRUE(market.Find(nextMonth, &now2));
        // The nearMonth month bought, the nextMonth sold, one of each at 200 a point.
        const double dGain = (now1.dPriceNow - opened1.dRefPrice) * 200 - (now2.dPriceNow - opened2.dRefPrice) * 200;
        const auto [dAvg2, dShown] = spreadRow(bookKeeper);
        EXPECT_NEAR(dAvg2, opened2.dRefPrice, 1e-6);
        EXPECT_NEAR(dShown, dGain, 0.5);
        // Only on the second day can the reference differ from the opening price, so only there
        // does a kept price show itself as different from one read afresh.
        if (std::string(pszClock).rfind("20270106", 0) == 0) {
            EXPECT_NE(now2.dRefPrice, opened2.dRefPrice) << "a new day's reference tells the opening price apart";
        }
        pugi::xml_document store;
        bookKeeper.Save(store.append_child("Book"), "F000001");
        // Uses the same market at the same moment, so a difference in the gain could only come
        // from what was saved and loaded.
        CBrokerSimBook restarted(market);
        restarted.Load(store.child("Book"));
        EXPECT_NEAR(spreadRow(restarted).second, dGain, 0.5) << "over a restart";
        // A store kept before the second month's price was kept had it at
        // that month's previous close.
        for (pugi::xml_node position : store.child("Book").child("Account").children("Position"))
            position.remove_attribute("AvgPrice2");
        // AvgPrice2 has been taken out of the store by now, so the loaded spread must fall back on
        // the second month's reference of the current day, which is now2 and not opened2.
        CBrokerSimBook older(market);
        older.Load(store.child("Book"));
        EXPECT_NEAR(spreadRow(older).first, now2.dRefPrice, 1e-6);
    }
}

// The futures account's fees and taxes come back from the store by their
// days; a store that kept one sum keeps it in the balance.
TEST(BrokerSimBook, TheChargesOfEachDayAreKeptInTheStore)
{
    CBrokerSimMarket market;
    LONGLONG nAt = 0;
    ASSERT_TRUE(SimParseLocalMinute("202612281000", &nAt));
    market.SetClock(nAt, 0);
    CBrokerSimBook book(market);
    const std::string fitx = market.NearFuture("FITX");
    // Taken from the market's own clock, which stands still, so it names the day the fills below
    // are charged to.
    const std::string day = CBrokerSimMarket::LocalTimeOf(market.Now(), "%Y%m%d");
    // The last two arguments are the fee and the tax. Offset 0 makes both fills open, so no
    // closing gain mixes with the charges in the balance.
    book.FilledContract("F1", fitx, 'B', 1, 20000, 0, 0, 50, 80);
    book.FilledContract("F1", fitx, 'B', 2, 20000, 0, 0, 100, 160);
    pugi::xml_document doc;
    book.Save(doc.append_child("Book"), "F1");
    // An account written by hand with a single Charges sum and no days, put beside the saved one
    // so that one Load has to read both forms.
    pugi::xml_node legacy = doc.child("Book").append_child("Account");
    legacy.append_attribute("ID") = "F2";
    legacy.append_attribute("Charges") = 150;

    CBrokerSimBook back(market);
    back.Load(doc.child("Book"));
    // The charges of one day add up over its fills: fees of 50 + 100 and taxes of 80 + 160.
    EXPECT_DOUBLE_EQ(back.ChargesOf("F1", day).dFee, 150);
    EXPECT_DOUBLE_EQ(back.ChargesOf("F1", day).dTax, 240);
    // A day without fills has no charges, which shows that the sums are kept by day and not just
    // for the account.
    EXPECT_DOUBLE_EQ(back.ChargesOf("F1", "19990101").dFee, 0);
    // Charges lower the balance: 150 of fees and 240 of taxes give -390. For F2 the single sum of
    // 150 must come through as -150, though no day is known for it.
    EXPECT_DOUBLE_EQ(back.MoneyMoved("F1"), -390);
    EXPECT_DOUBLE_EQ(back.MoneyMoved("F2"), -150);
}
