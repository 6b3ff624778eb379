/*
 * Checks a CStockKey against a simulated market, mostly by comparing one list or field of the key
 * with another, so few of the expected numbers depend on the market's prices. The fixture starts
 * the market; a test then sets up its own key and loads a snapshot before it reads lists or quote
 * fields. The count a list reports bounds the rows read from it. An index and a Hong Kong stock
 * stand beside the Taiwan stock to show which data a symbol lacks.
 */
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockKeyTickStats.h"
#include "tests/quotedata/SimulatedMarket.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A fatal failure inside SetUp makes gtest skip the test body, so no test here runs on a market
// that did not start.
class StockKeyChartTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(zultest::StartSimulatedMarket()); }
};

TEST_F(StockKeyChartTest, SessionsAsOpenAndCloseOfTheDay)
{
    CStockKey key;
    ASSERT_TRUE(key.Setup("2330.TW", 0, nullptr, "ZUL", 1, FALSE));
    // A session is packed as its open in hhmm times 10000 plus its close in hhmm: 09:00 to 13:30
    // is 900 * 10000 + 1330 = 9001330, and 13:40 to 14:30 is 13401430.
    EXPECT_EQ(key.GetTradeTime(0), 9001330);
    EXPECT_EQ(key.GetTradeTime(1), MU_NOVALUE);
    EXPECT_EQ(key.GetTradeTime(-1), MU_NOVALUE);
    EXPECT_EQ(key.GetOddTradeTime(0), 9101330) << "the intraday odd-lot session";
    EXPECT_EQ(key.GetOddTradeTime(1), 13401430) << "the after-hours odd-lot session";
    // Past the last odd-lot session the answer is 0, while GetTradeTime answers MU_NOVALUE past
    // its own, so a loop over either must test for the right end mark.
    EXPECT_EQ(key.GetOddTradeTime(2), 0);
    CStockKey index;
    ASSERT_TRUE(index.Setup("TSE.TW", 0, nullptr, "ZUL", 1, FALSE));
    EXPECT_EQ(index.GetOddTradeTime(0), 0);
}

TEST_F(StockKeyChartTest, ACopyReadsAloneWhatTheKeyHeld)
{
    CStockKey key;
    ASSERT_TRUE(key.Setup("2330.TW", 0, nullptr, "ZUL", 1, FALSE));
    ASSERT_TRUE(key.LoadSnapshot());
    const int nCount = key.GetTickCurrentIndex(1);
    ASSERT_GT(nCount, 1);
    CStockKey copy;
    ASSERT_TRUE(copy.fnDupCopy(&key));
    // Copying a key onto itself is refused, and the reads that follow show that the refused call
    // left the copied data in place.
    EXPECT_FALSE(copy.fnDupCopy(&copy));
    EXPECT_EQ(copy.GetTickCurrentIndex(1), nCount);
    EXPECT_EQ(copy.GetSymbolType(), key.GetSymbolType());
    // Samples at most seven rows spread over the list: 100 rows give a step of 15 and rows 0, 15
    // and so on to 90. The + 1 keeps the step above zero when there are fewer than seven rows.
    for (int i = 0; i < nCount; i += nCount / 7 + 1)
        EXPECT_EQ(copy.GetTickField(1, i, 48), key.GetTickField(1, i, 48)) << i;
    EXPECT_EQ(copy.GetField(MU_FIELD_REF), key.GetField(MU_FIELD_REF));
}

TEST_F(StockKeyChartTest, TheMinuteListGivesItsOwnBar)
{
    CStockKey key;
    ASSERT_TRUE(key.Setup("2330.TW", 0, nullptr, "ZUL", 1, FALSE));
    ASSERT_TRUE(key.LoadSnapshot());
    ASSERT_GT(key.GetTickCurrentIndex(50), 0);
    // In list 50 the fields 511 to 515 are second names for the minute's open, high, low, last and
    // volume. List 51 shares the field numbers but not all of the values: its 515 is empty.
    EXPECT_EQ(key.GetTickField(50, 0, 511), key.GetTickField(50, 0, MU_FIELD_OPEN));
    EXPECT_EQ(key.GetTickField(50, 0, 512), key.GetTickField(50, 0, MU_FIELD_HIGH));
    EXPECT_EQ(key.GetTickField(50, 0, 513), key.GetTickField(50, 0, MU_FIELD_LOW));
    EXPECT_EQ(key.GetTickField(50, 0, 514), key.GetTickField(50, 0, MU_FIELD_LAST));
    EXPECT_EQ(key.GetTickField(50, 0, 515), key.GetTickField(50, 0, MU_FIELD_TICKVOL));
    EXPECT_EQ(key.GetTickField(51, 0, 515), MU_NOVALUE);
    // Field 517 runs on from minute to minute by each minute's volume.
    const int nCount = key.GetTickCurrentIndex(50);
    ASSERT_GT(nCount, 2);
    // The running total starts with the first minute's own volume: volumes of 5, 3 and 4 read as
    // 5, 8 and 12 in field 517.
    EXPECT_EQ(key.GetTickField(50, 0, 517), key.GetTickField(50, 0, 515));
    for (int i = 1; i < nCount; ++i)
        ASSERT_EQ(key.GetTickField(50, i, 517), key.GetTickField(50, i - 1, 517) + key.GetTickField(50, i, 515)) << i;
    // Rows count from 0, so nCount is the first index past the end and must read as no value.
    EXPECT_EQ(key.GetTickField(50, nCount, 517), MU_NOVALUE);
    // List 51 gives the day's flow in (bought at the ask) and out (sold at the bid) instead.
    for (int i = 0; i < nCount; ++i) {
        const int nIn = key.GetTickField(51, i, 517);
        const int nOut = key.GetTickField(51, i, MU_FIELD_FUNDFLOW);
        ASSERT_GE(nIn, 0) << i;
        ASSERT_GE(nOut, 0) << i;
        // The two flows together may fall short of the volume traded so far but cannot exceed it,
        // hence a bound and not an equality.
        ASSERT_LE(nIn + nOut, key.GetTickField(50, i, 517)) << i;
        // Both flows are totals since the open, so from one minute to the next they may stand
        // still but not fall.
        if (i > 0) {
            ASSERT_GE(nIn, key.GetTickField(51, i - 1, 517)) << i;
            ASSERT_GE(nOut, key.GetTickField(51, i - 1, MU_FIELD_FUNDFLOW)) << i;
        }
    }
    EXPECT_GT(key.GetTickField(51, nCount - 1, 517) + key.GetTickField(51, nCount - 1, MU_FIELD_FUNDFLOW), 0);
}

TEST_F(StockKeyChartTest, PricesSnapToTheGridAcrossABandEdge)
{
    CStockKey key;
    ASSERT_TRUE(key.Setup("2330.TW", 0, nullptr, "ZUL", 1, FALSE));
    // Prices are integers in units of 1 / s, so the expected values are scaled by the key's own s.
    const int s = key.GetScale();
    // TWSE steps: 0.5 from 100 to 500, 1 from 500 to 1000.
    struct Case {
        double dPrice;
        double dUp1;
        double dLow1;
        double dUp;
        double dLow;
    };
    // The forms ending in 1 leave a price that is on the grid where it is; the plain forms move on
    // to the next step. At 500.0, where two bands meet, the step up is 1 and the step down is 0.5,
    // which gives 501.0 and 499.5.
    const Case cases[] = {
        {100.3, 100.5, 100.0, 100.5, 100.0},
        {499.7, 500.0, 499.5, 500.0, 499.5},
        {500.0, 500.0, 500.0, 501.0, 499.5},
        {650.4, 651.0, 650.0, 651.0, 650.0},
    };
    for (const Case& c : cases) {
        // Adding 0.5 before the cast rounds to the nearest unit. A product such as 100.3 * 100 may
        // come out just under 10030 in floating point, and a bare cast would then lose a unit.
        const int p = static_cast<int>(c.dPrice * s + 0.5);
        EXPECT_EQ(key.FindUpperPrice1(p), static_cast<int>(c.dUp1 * s + 0.5)) << c.dPrice;
        EXPECT_EQ(key.FindLowerPrice1(p), static_cast<int>(c.dLow1 * s + 0.5)) << c.dPrice;
        EXPECT_EQ(key.FindUpperPrice(p), static_cast<int>(c.dUp * s + 0.5)) << c.dPrice;
        EXPECT_EQ(key.FindLowerPrice(p), static_cast<int>(c.dLow * s + 0.5)) << c.dPrice;
    }
    // Negative prices snap as their mirror images.
    EXPECT_EQ(key.FindUpperPrice2(-1003 * s / 10), -100 * s);
    // For -100.3 the lower price is -100.5, the one farther from zero, and the upper is -100.0.
    // Multiplying by s before dividing by 10 keeps the tenths in integer arithmetic.
    EXPECT_EQ(key.FindLowerPrice2(-1003 * s / 10), -1005 * s / 10);
}

TEST_F(StockKeyChartTest, PriceTextsInTheirForms)
{
    CStockKey key;
    ASSERT_TRUE(key.Setup("2330.TW", 0, nullptr, "ZUL", 1, FALSE));
    const int s = key.GetScale();
    // The texts below spell out two decimals, so with another count they would not apply.
    ASSERT_EQ(key.GetDecimals(), 2);
    // Form 0 keeps all decimals, form 1 drops trailing zeros and a bare point, and form 2 adds a
    // plus sign to a gain but none to zero. A missing price becomes "--".
    const struct {
        int nPrice;
        int nForm;
        const char* pszText;
    } prices[] = {
        {6005 * s / 10, 0, "600.50"},
        {6005 * s / 10, 1, "600.5"},
        {600 * s, 1, "600"},
        {600 * s, 2, "+600.00"},
        {-5 * s / 10, 2, "-0.50"},
        {0, 2, "0.00"},
        {MU_NOVALUE, 1, "--"},
    };
    for (const auto& c : prices) {
        CString text;
        EXPECT_EQ(key.GetPriceString(c.nPrice, text, c.nForm), c.nPrice);
        EXPECT_STREQ(text, c.pszText) << c.nPrice << " form " << c.nForm;
    }
    // The ratio is in hundredths of a percent: 101 against 100 is 1 * 10000 / 100 = 100, shown as
    // 1.00%. 999949 against 1000000 is -0.51 of a unit and gives -1, so the result is not simply
    // cut toward zero. A reference of 0 gives no ratio.
    const struct {
        int nPrice;
        int nRef;
        const char* pszText;
        int nRatio;
    } ratios[] = {
        {101 * s, 100 * s, "1.00%", 100},
        {99 * s, 100 * s, "-1.00%", -100},
        {100 * s, 100 * s, "0.00%", 0},
        {1000001, 1000000, "0.00%", 0},
        {999949, 1000000, "-0.01%", -1},
        {110 * s, 0, "--", MU_NOVALUE},
        {MU_NOVALUE, 100 * s, "--", MU_NOVALUE},
    };
    for (const auto& c : ratios) {
        CString text;
        EXPECT_EQ(key.GetPriceChangeRatioString(c.nPrice, c.nRef, text, 0), c.nRatio) << c.nPrice;
        EXPECT_STREQ(text, c.pszText) << c.nPrice << " against " << c.nRef;
    }
}

TEST_F(StockKeyChartTest, TheAverageAndOddLotListsFollowTheMinutes)
{
    CStockKey key;
    ASSERT_TRUE(key.Setup("2330.TW", 0, nullptr, "ZUL", 1, FALSE));
    ASSERT_TRUE(key.LoadSnapshot());
    const int nTrades = key.GetTickCurrentIndex(MU_TICKLIST_TRADES);
    const int nMinutes = key.GetTickCurrentIndex(MU_TICKLIST_MINUTES);
    ASSERT_GT(nMinutes, 1);
    EXPECT_EQ(key.GetTickCurrentIndex(MU_TICKLIST_TRIAL), 0);
    EXPECT_EQ(key.GetTickCurrentIndex(MU_TICKLIST_AVERAGE), nMinutes);
    const int nMatches = key.GetTickCurrentIndex(MU_TICKLIST_ODDMATCH);
    ASSERT_GT(nMatches, 1);
    for (int nList : {MU_TICKLIST_ODDPRICE, MU_TICKLIST_ODDDIF})
        EXPECT_EQ(key.GetTickCurrentIndex(nList), nMatches) << nList;
    // The day's average at each minute's end, from the trades themselves.
    double dAmount = 0;
    // The sums and nTrade run on across the minutes, because the average at a minute's end covers
    // the whole day up to then.
    double dVolume = 0;
    int nTrade = 0;
    for (int m = 0; m < nMinutes; ++m) {
        const int t = key.GetTickField(MU_TICKLIST_MINUTES, m, MU_FIELD_TIME);
        // Times are in seconds and t is the minute's start, so a trade at 09:00:59 counts for the
        // 09:00 minute and one at 09:01:00 waits for the next.
        for (; nTrade < nTrades && key.GetTickField(1, nTrade, MU_FIELD_TIME) < t + 60; ++nTrade) {
            const int v = key.GetTickField(1, nTrade, MU_FIELD_TICKVOL);
            // A row without a volume must stay out of both sums, or the MU_NOVALUE mark would be
            // added as if it were a quantity.
            if (v != MU_NOVALUE && v > 0) {
                // The product is taken in double because price times volume can pass the range of
                // int: 58000 * 40000 is 2,320,000,000.
                dAmount += static_cast<double>(key.GetTickField(1, nTrade, MU_FIELD_LAST)) * v;
                dVolume += v;
            }
        }
        ASSERT_EQ(key.GetTickField(MU_TICKLIST_AVERAGE, m, MU_FIELD_TIME), t);
        const int nAverage = key.GetTickField(MU_TICKLIST_AVERAGE, m, MU_FIELD_AVERAGE);
        // Before the first trade with a volume there is nothing to divide by. After that the
        // average is rounded to the nearest unit: 2 at 58000 and 1 at 58050 make 174050 / 3, which
        // gives 58017.
        if (dVolume > 0) {
            EXPECT_EQ(nAverage, static_cast<int>(std::lround(dAmount / dVolume))) << m;
        }
    }
    // Each match at its call, at the odd-lot price of the last traded minute before it.
    int nMinute = 0;
    for (int i = 0; i < nMatches; ++i) {
        const int t = key.GetTickField(MU_TICKLIST_ODDMATCH, i, MU_FIELD_TIME);
        ASSERT_EQ(key.GetTickField(MU_TICKLIST_ODDPRICE, i, MU_FIELD_TIME), t);
        // Moves on to the last minute that starts strictly before the match, so a match at
        // 09:10:00 is compared with the 09:09 minute and not with the one it opens. nMinute is
        // kept between matches, as their times rise.
        for (; nMinute + 1 < nMinutes && key.GetTickField(MU_TICKLIST_MINUTES, nMinute + 1, MU_FIELD_TIME) < t;)
            ++nMinute;
        const int nOdd = key.GetTickField(MU_TICKLIST_ODDPRICE, i, MU_FIELD_ODDPRICE);
        EXPECT_EQ(key.GetTickField(MU_TICKLIST_ODDMATCH, i, MU_FIELD_LAST), nOdd) << i;
        const int nClose = key.GetTickField(MU_TICKLIST_MINUTES, nMinute, MU_FIELD_LAST);
        // FindLowerPrice1 returns a grid price unchanged, so equality here means that the price
        // lies on the grid.
        EXPECT_EQ(key.FindLowerPrice1(nOdd), nOdd) << "a grid price, match " << i;
        EXPECT_GE(nOdd, key.GetTickField(MU_TICKLIST_ODDPRICE, i, 513)) << i;
        EXPECT_LE(nOdd, key.GetTickField(MU_TICKLIST_ODDPRICE, i, 512)) << i;
        // The difference is signed: an odd-lot price below the minute's close gives a negative
        // value.
        EXPECT_EQ(key.GetTickField(MU_TICKLIST_ODDDIF, i, MU_FIELD_ODDDIF), nOdd - nClose) << i;
    }
    CString text;
    key.GetTickFieldString(MU_TICKLIST_ODDPRICE, 0, MU_FIELD_ODDPRICE, text);
    EXPECT_STREQ(text, key.FormatPrice(key.GetTickField(MU_TICKLIST_ODDPRICE, 0, MU_FIELD_ODDPRICE)));
    EXPECT_EQ(key.GetField(MU_FIELD_ODDREF), key.GetField(MU_FIELD_REF));
    EXPECT_EQ(key.GetTickField(MU_TICKLIST_AVERAGE, nMinutes, MU_FIELD_AVERAGE), MU_NOVALUE);
    // An index has neither an average nor odd lots.
    CStockKey index;
    ASSERT_TRUE(index.Setup("TSE.TW", 0, nullptr, "ZUL", 1, FALSE));
    ASSERT_TRUE(index.LoadSnapshot());
    // The index must have minutes first; otherwise the empty lists below would prove nothing.
    ASSERT_GT(index.GetTickCurrentIndex(MU_TICKLIST_MINUTES), 0);
    for (int nList : {MU_TICKLIST_AVERAGE, MU_TICKLIST_ODDMATCH, MU_TICKLIST_ODDSIMULATE, MU_TICKLIST_ODDPRICE,
             MU_TICKLIST_ODDDIF})
        EXPECT_EQ(index.GetTickCurrentIndex(nList), 0) << nList;
    EXPECT_EQ(index.GetField(MU_FIELD_ODDREF), MU_NOVALUE);
}

TEST_F(StockKeyChartTest, TheOddLotQuoteFieldsFollowTheOddLotList)
{
    CStockKey key;
    ASSERT_TRUE(key.Setup("2330.TW", 0, nullptr, "ZUL", 1, FALSE));
    ASSERT_TRUE(key.LoadSnapshot());
    const int nMinutes = key.GetTickCurrentIndex(MU_TICKLIST_ODDPRICE);
    ASSERT_GT(nMinutes, 1);
    // MU_NOVALUE marks that no price has been seen yet. The first price replaces it, so the mark
    // itself never enters a max or min.
    int nHigh = MU_NOVALUE;
    int nLow = MU_NOVALUE;
    for (int m = 0; m < nMinutes; ++m) {
        const int nOdd = key.GetTickField(MU_TICKLIST_ODDPRICE, m, MU_FIELD_ODDPRICE);
        nHigh = nHigh == MU_NOVALUE ? nOdd : std::max(nHigh, nOdd);
        nLow = nLow == MU_NOVALUE ? nOdd : std::min(nLow, nOdd);
    }
    const int nLast = key.GetTickField(MU_TICKLIST_ODDPRICE, nMinutes - 1, MU_FIELD_ODDPRICE);
    const int nRef = key.GetField(MU_FIELD_ODDREF);
    EXPECT_EQ(key.GetField(MU_FIELD_ODDLAST), nLast);
    EXPECT_EQ(key.GetField(MU_FIELD_ODDHIGH), nHigh);
    EXPECT_EQ(key.GetField(MU_FIELD_ODDLOW), nLow);
    EXPECT_EQ(key.GetField(MU_FIELD_ODDCHANGE), nLast - nRef);
    // The 10000LL makes the product 64-bit. The division cuts toward zero: a rise of 100 on 58000
    // gives 17, which is 0.17%.
    EXPECT_EQ(key.GetField(MU_FIELD_ODDCHANGEPCT), static_cast<int>((nLast - nRef) * 10000LL / nRef));
    CString text;
    key.GetFieldString(MU_FIELD_ODDLAST, text, 0);
    EXPECT_STREQ(text, key.FormatPrice(nLast));
    key.GetFieldString(MU_FIELD_ODDCHANGEPCT, text, 2);
    EXPECT_EQ(text.Right(1), "%");

    CStockKey index;
    ASSERT_TRUE(index.Setup("TSE.TW", 0, nullptr, "ZUL", 1, FALSE));
    ASSERT_TRUE(index.LoadSnapshot());
    for (int nField : {MU_FIELD_ODDLAST, MU_FIELD_ODDHIGH, MU_FIELD_ODDLOW, MU_FIELD_ODDCHANGE, MU_FIELD_ODDCHANGEPCT})
        EXPECT_EQ(index.GetField(nField), MU_NOVALUE) << nField;
}

TEST_F(StockKeyChartTest, TheOddLotBookQuotesTheBoardLotPricesInShares)
{
    std::vector<int> first;
    // Both runs build a new key without moving the clock; the first run's book is kept and the
    // second must equal it.
    for (int nRun = 0; nRun < 2; ++nRun) {
        SCOPED_TRACE(nRun);
        CStockKey key;
        ASSERT_TRUE(key.Setup("2330.TW", 0, nullptr, "ZUL", 1, FALSE));
        ASSERT_TRUE(key.LoadSnapshot());
        std::vector<int> book;
        int anSum[2] = {0, 0};
        for (int i = 0; i < MU_BOOK_LEVELS; ++i) {
            // The levels of a side have consecutive field numbers, so level i is the first level's
            // field plus i, with the best price at 0.
            const int nBid = key.GetField(MU_FIELD_ODDBID1 + i);
            const int nAsk = key.GetField(MU_FIELD_ODDASK1 + i);
            ASSERT_EQ(nBid, key.GetField(MU_FIELD_BID1 + i)) << i;
            ASSERT_EQ(nAsk, key.GetField(MU_FIELD_ASK1 + i)) << i;
            if (i > 0) {
                EXPECT_LT(nBid, key.GetField(MU_FIELD_ODDBID1 + i - 1)) << "bids fall, level " << i;
                EXPECT_GT(nAsk, key.GetField(MU_FIELD_ODDASK1 + i - 1)) << "asks rise, level " << i;
            }
            for (int nSide = 0; nSide < 2; ++nSide) {
                const int nShares = key.GetField((nSide == 0 ? MU_FIELD_ODDBIDVOL1 : MU_FIELD_ODDASKVOL1) + i);
                EXPECT_GE(nShares, 1) << i;
                EXPECT_LT(nShares, 1000) << "odd lots are under a board lot, level " << i;
                anSum[nSide] += nShares;
                book.push_back(nShares);
            }
            book.push_back(nBid);
            book.push_back(nAsk);
        }
        EXPECT_EQ(key.GetField(MU_FIELD_ODDBIDSUM), anSum[0]);
        EXPECT_EQ(key.GetField(MU_FIELD_ODDASKSUM), anSum[1]);
        EXPECT_EQ(key.GetField(MU_FIELD_ODDLIMITUP), key.GetField(MU_FIELD_LIMITUP));
        EXPECT_EQ(key.GetField(MU_FIELD_ODDDIFF), key.GetField(MU_FIELD_ODDLAST) - key.GetField(MU_FIELD_LAST));
        CString strText;
        key.GetFieldString(MU_FIELD_ODDBID1, strText, 0);
        EXPECT_STREQ(strText, key.FormatPrice(key.GetField(MU_FIELD_ODDBID1)));
        key.GetFieldString(MU_FIELD_ODDTIME, strText, 0);
        EXPECT_EQ(strText.GetLength(), 8) << "hh:mm:ss: " << strText.GetString();
        if (nRun == 0)
            first = book;
        else
            EXPECT_EQ(book, first) << "the same seed and day give the same book";
    }
    // After the day's last odd-lot session the book is gone; the trades stay.
    ZNSimAdvance(5 * 3600000LL);
    // The clock has moved five hours, so a new key with its own snapshot is needed to see the
    // later state.
    CStockKey key;
    ASSERT_TRUE(key.Setup("2330.TW", 0, nullptr, "ZUL", 1, FALSE));
    ASSERT_TRUE(key.LoadSnapshot());
    EXPECT_EQ(key.GetField(MU_FIELD_ODDBID1), MU_NOVALUE);
    EXPECT_EQ(key.GetField(MU_FIELD_ODDASKSUM), MU_NOVALUE);
    EXPECT_NE(key.GetField(MU_FIELD_ODDLAST), MU_NOVALUE);
}

TEST_F(StockKeyChartTest, AHongKongStockHasItsMarketRules)
{
    CStockKey key;
    ASSERT_TRUE(key.Setup("0700.HK", 0, nullptr, "ZUL", 1, FALSE));
    ASSERT_TRUE(key.LoadSnapshot());
    const int nRef = key.GetField(MU_FIELD_REF);
    ASSERT_NE(nRef, MU_NOVALUE);
    EXPECT_EQ(key.GetField(MU_FIELD_POSREF), nRef);
    // Fields 936 and 937 must lie strictly on either side of the reference, so neither may equal
    // it.
    EXPECT_GT(key.GetField(936), nRef);
    EXPECT_LT(key.GetField(937), nRef);
    EXPECT_EQ(key.FindLowerPrice1(key.GetField(936)), key.GetField(936)) << "a grid price";
    // A side is stored as the character code of its letter, and its text is that single letter.
    for (int nField : {MU_FIELD_CASSIDE, MU_FIELD_POSSIDE}) {
        const int nSide = key.GetField(nField);
        EXPECT_TRUE(nSide == 'B' || nSide == 'N' || nSide == 'S') << nField;
        CString strText;
        key.GetFieldString(nField, strText, 0);
        EXPECT_EQ(strText, CString(static_cast<char>(nSide)));
    }
    // Two fields that were both empty would differ by 0, so the 300 also shows that they are
    // filled.
    EXPECT_EQ(key.GetField(MU_FIELD_VCMEND) - key.GetField(MU_FIELD_VCMSTART), 300);
    CString strText;
    key.GetFieldString(MU_FIELD_CASREF, strText, 0);
    EXPECT_STREQ(strText, key.FormatPrice(key.GetField(MU_FIELD_CASREF)));

    CStockKey stock;
    ASSERT_TRUE(stock.Setup("2330.TW", 0, nullptr, "ZUL", 1, FALSE));
    ASSERT_TRUE(stock.LoadSnapshot());
    EXPECT_EQ(stock.GetField(MU_FIELD_POSREF), MU_NOVALUE);
    EXPECT_EQ(key.GetField(MU_FIELD_ODDBID1), MU_NOVALUE) << "no odd lots in Hong Kong";
}

} // namespace
