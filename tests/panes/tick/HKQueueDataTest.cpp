/*
 * Checks how a broker queue is read from a flat array of integers into buy and sell rows with
 * their brokers. The scripted tests open a key with OpenKey, put an array on it with Script, which
 * also delivers it, and only then call Load and ask for counts, rows and brokers. Two layouts are
 * covered: entries that carry their own prices, and levels whose prices are stepped from the best
 * ones. The last test takes both arrays from the simulated market and compares them with each
 * other and with the key's fields.
 */
#include "panes/tick/HKQueueData.h"

#include "base/QuoteFieldUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "tests/panes/tick/TextGridWnd.h"
#include "tests/panes/tick/HKQueueDesktop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace {

// List 9, the number the key library gives it for Hong Kong, and the
// market's price-level array.
const int kEntries = 9;
const int kHKEntries = 29;
const int kLevels = 30;

// The fixture's queue of list 9: buy entries with 3 and 2 brokers, a sell
// entry with 4, their brokers, and the two five-value tails.
const std::vector<int> kEntryQueue = {2, 1,
    40500, 120, 3, 40480, 80, 2,
    40520, 60, 4,
    1101, 1102, 1103, 2201, 2202, 3301, 3302, 3303, 3304,
    7, 6, 5, 4, 3, 9, 8, 7, 6, 5};

class HKQueueDataTest : public CHKQueueDesktop {
protected:
    // Returns null when the symbol does not open, so the tests assert on the result first. Lists
    // 29 and 30 are asked for and delivered here; a test that needs another list has to ask for it
    // itself.
    CStockKey* OpenKey(const char* pszSymbol = "0700.HK")
    {
        if (Open(pszSymbol) == nullptr)
            return nullptr;
        CStockKey* pKey = m_pPane->GetStockKey();
        for (int nList : {kHKEntries, kLevels})
            pKey->UpdateNotsequenceTick(nList);
        Deliver();
        return pKey;
    }
    static void ExpectEmpty(const CHKQueueData& queue, const std::string& strWhat)
    {
        EXPECT_EQ(queue.GetBuyCount(), 0) << strWhat;
        EXPECT_EQ(queue.GetSellCount(), 0) << strWhat;
        EXPECT_EQ(queue.GetTotal(), 0) << strWhat;
        EXPECT_EQ(queue.GetEntryCount(0, 0), 0) << strWhat;
        EXPECT_EQ(queue.GetBroker(0, 0, 0), QUOTE_NOVALUE) << strWhat;
    }
};

// By index, 0 and 1 hold the entry counts, 2 to 10 the three entries of three values, 11 to 19 the
// nine brokers and 20 to 29 the two tails.
TEST_F(HKQueueDataTest, TheEntriesOfListNineShareOneBrokerList)
{
    CStockKey* pKey = OpenKey();
    ASSERT_NE(pKey, nullptr);
    Script("0700.HK", kHKEntries, kEntryQueue);
    CHKQueueData queue;
    // The array was stored under 29 but is asked for as 9, so the load has to lead from one number
    // to the other.
    ASSERT_TRUE(queue.Load(pKey, kEntries));
    EXPECT_EQ(queue.GetLayout(), 0);
    EXPECT_EQ(queue.GetBuyCount(), 2);
    EXPECT_EQ(queue.GetSellCount(), 1);
    EXPECT_EQ(queue.GetBuyTotal(), 5);
    EXPECT_EQ(queue.GetSellTotal(), 4);
    EXPECT_EQ(queue.GetTotal(), 9);
    // A start is the sum of the broker counts before the entry, buy side first: 0, then 3, then 3
    // + 2 = 5 for the first sell entry. A missing entry or side gives QUOTE_NOVALUE, since 0 is a
    // valid start.
    EXPECT_EQ(queue.GetEntryStart(0, 0), 0);
    EXPECT_EQ(queue.GetEntryStart(1, 0), 3);
    EXPECT_EQ(queue.GetEntryStart(0, 1), 5);
    EXPECT_EQ(queue.GetEntryStart(2, 0), QUOTE_NOVALUE);
    EXPECT_EQ(queue.GetEntryStart(0, 2), QUOTE_NOVALUE);
    const std::vector<std::vector<int>> kBrokers[2] = {{{1101, 1102, 1103}, {2201, 2202}}, {{3301, 3302, 3303, 3304}}};
    for (int nSide = 0; nSide < 2; ++nSide) {
        for (int i = 0; i < static_cast<int>(kBrokers[nSide].size()); ++i) {
            const std::vector<int>& brokers = kBrokers[nSide][static_cast<size_t>(i)];
            ASSERT_EQ(queue.GetEntryCount(i, nSide), static_cast<int>(brokers.size()));
            for (int k = 0; k < static_cast<int>(brokers.size()); ++k)
                EXPECT_EQ(queue.GetBroker(i, nSide, k), brokers[static_cast<size_t>(k)]) << nSide << "/" << i << "/" << k;
            // One past an entry's last broker must not run into the next entry, which follows
            // directly in the shared list: index 3 of the first buy entry is no value, not 2201.
            EXPECT_EQ(queue.GetBroker(i, nSide, static_cast<int>(brokers.size())), QUOTE_NOVALUE);
        }
    }
    CString strText;
    EXPECT_EQ(queue.GetRowValueText(1, 0, &strText), 80);
    EXPECT_EQ(std::string(strText), "80");
    EXPECT_EQ(queue.GetRowValueText(0, 2, &strText), QUOTE_NOVALUE);
    EXPECT_EQ(std::string(strText), "--");
    // These come from the tails, five a side: array index 20 holds 7 and index 29 holds 5. Past
    // the fifth the answer is 0, not QUOTE_NOVALUE.
    EXPECT_EQ(queue.GetLevelValue(0, 0), 7);
    EXPECT_EQ(queue.GetLevelValue(4, 1), 5);
    EXPECT_EQ(queue.GetLevelValue(5, 1), 0);
    // The key's own number for list 9 keeps its layout.
    ASSERT_TRUE(queue.Load(pKey, kHKEntries));
    EXPECT_EQ(queue.GetTotal(), 9);
}

TEST_F(HKQueueDataTest, PriceLevelsStepFromTheBestPrices)
{
    CStockKey* pKey = OpenKey();
    ASSERT_NE(pKey, nullptr);
    const int nBid = 40500;
    const int nAsk = 40520;
    struct Case {
        const char* pszWhat;
        std::vector<int> values;
        int nBuy;
        int nSell;
        // Index of the first broker count, just after the value pairs. With both sides, five
        // leading values and three pairs give 5 + 6 = 11; with the sell side alone the pairs begin
        // at 3, so 3 + 4 = 7.
        int nNextIndex;
        int nFirstValue[2];
        std::vector<std::vector<int>> brokers[2];
    };
    const Case kCases[] = {
        {"both sides", {0, 2, 1, nBid, nAsk, 30, 3, 20, 2, 50, 5, 2, 1, 2, 4101, 4102, 4103, 5101, 5102}, 2, 1, 11,
            {30, 50}, {{{4101, 4102}, {4103}}, {{5101, 5102}}}},
        // The first pair starts on the row of the best price.
        {"the sell side alone", {0, 0, 2, nAsk, 6, 40, 4, 1, 1, 6101, 6201}, 0, 2, 7, {0, nAsk}, {{}, {{6101}, {6201}}}},
    };
    for (const Case& c : kCases) {
        Script("0700.HK", kLevels, c.values);
        CHKQueueData queue;
        ASSERT_TRUE(queue.Load(pKey, kLevels)) << c.pszWhat;
        EXPECT_EQ(queue.GetLayout(), 1) << c.pszWhat;
        EXPECT_EQ(queue.GetBuyCount(), c.nBuy) << c.pszWhat;
        EXPECT_EQ(queue.GetSellCount(), c.nSell) << c.pszWhat;
        EXPECT_EQ(queue.GetNextIndex(), c.nNextIndex) << c.pszWhat;
        for (int nSide = 0; nSide < 2; ++nSide) {
            CString strText;
            // A side without levels has no first row, so the 0 kept for it in nFirstValue is not
            // compared.
            if (!c.brokers[nSide].empty()) {
                EXPECT_EQ(queue.GetRowValueText(0, nSide, &strText), c.nFirstValue[nSide]) << c.pszWhat;
            }
            int nPrice = nSide == 0 ? nBid : nAsk;
            for (int i = 0; i < static_cast<int>(c.brokers[nSide].size()); ++i) {
                const std::vector<int>& brokers = c.brokers[nSide][static_cast<size_t>(i)];
                EXPECT_EQ(queue.GetEntryCount(i, nSide), static_cast<int>(brokers.size())) << c.pszWhat;
                for (int k = 0; k < static_cast<int>(brokers.size()); ++k)
                    EXPECT_EQ(queue.GetBroker(i, nSide, k), brokers[static_cast<size_t>(k)]) << c.pszWhat;
                EXPECT_EQ(queue.GetBroker(i, nSide, static_cast<int>(brokers.size())), QUOTE_NOVALUE);
                ASSERT_NE(queue.GetRow(i, nSide), nullptr);
                EXPECT_EQ(queue.GetRow(i, nSide)->m_nPrice, nPrice) << c.pszWhat << " " << nSide << "/" << i;
                // The array holds just the best price of a side, so further rows take theirs from
                // the key's price steps, down for buy and up for sell.
                nPrice = nSide == 0 ? pKey->FindLowerPrice(nPrice) : pKey->FindUpperPrice(nPrice);
            }
        }
    }
    // The loop ends on the sell-only array, so the two-sided one is put back. A level value is the
    // second number of its pair: 2 from 20, 2 and 5 from 50, 5.
    Script("0700.HK", kLevels, kCases[0].values);
    CHKQueueData queue;
    ASSERT_TRUE(queue.Load(pKey, kLevels));
    EXPECT_EQ(queue.GetLevelValue(1, 0), 2);
    EXPECT_EQ(queue.GetLevelValue(0, 1), 5);
    EXPECT_EQ(queue.GetLevelValue(2, 0), 0);
}

TEST_F(HKQueueDataTest, ShortOrDamagedArraysFailAndLeaveTheObjectEmpty)
{
    CStockKey* pKey = OpenKey();
    ASSERT_NE(pKey, nullptr);
    const std::vector<int> kLevelQueue = {0, 2, 1, 40500, 40520, 30, 3, 20, 2, 50, 5, 2, 1, 2, 4101, 4102, 4103, 5101, 5102};
    // Every array cut short of its last broker fails; list 9's tails may end early.
    const size_t nEntryBrokersEnd = 20;
    for (size_t n = 1; n < kEntryQueue.size(); ++n) {
        Script("0700.HK", kHKEntries, std::vector<int>(kEntryQueue.begin(), kEntryQueue.begin() + static_cast<long>(n)));
        CHKQueueData queue;
        const std::string strWhat = "list 9 cut at " + std::to_string(n);
        // The 20 is 2 counts, 3 entries of 3 values and 9 brokers. At 19 broker 3304 is lost and
        // the load fails; at 20 it succeeds without any tail.
        EXPECT_EQ(queue.Load(pKey, kEntries), n >= nEntryBrokersEnd) << strWhat;
        if (n < nEntryBrokersEnd)
            ExpectEmpty(queue, strWhat);
    }
    // Nothing follows the brokers in this layout, so all 18 shorter lengths fail.
    for (size_t n = 1; n < kLevelQueue.size(); ++n) {
        Script("0700.HK", kLevels, std::vector<int>(kLevelQueue.begin(), kLevelQueue.begin() + static_cast<long>(n)));
        CHKQueueData queue;
        const std::string strWhat = "levels cut at " + std::to_string(n);
        EXPECT_FALSE(queue.Load(pKey, kLevels)) << strWhat;
        ExpectEmpty(queue, strWhat);
    }
    // The counts come from the array itself, so they have to be checked before they serve as
    // lengths. A negative one would pass a plain upper bound: 2 + 3 - 3 = 2 lies within six
    // values.
    struct Damaged {
        const char* pszWhat;
        int nList;
        std::vector<int> values;
    };
    const Damaged kDamaged[] = {
        {"an entry count past the array", kHKEntries, {1000000, 0, 1, 2, 3}},
        {"a broker count past the array", kHKEntries, {1, 0, 40500, 10, 2000000000, 1101}},
        {"a negative broker count", kHKEntries, {1, 0, 40500, 10, -3, 1101}},
        {"a level count past the array", kLevels, {0, 1000000, 0, 40500, 1, 1}},
        {"a negative level count", kLevels, {0, -1, 1, 40520, 1, 1, 1, 5101}},
        {"a level's broker count past the array", kLevels, {0, 1, 0, 40500, 1, 2000000000, 4101}},
    };
    for (const Damaged& d : kDamaged) {
        Script("0700.HK", d.nList, d.values);
        CHKQueueData queue;
        EXPECT_FALSE(queue.Load(pKey, d.nList)) << d.pszWhat;
        ExpectEmpty(queue, d.pszWhat);
    }
    // A full load, then a failed one: nothing of the first is left.
    Script("0700.HK", kHKEntries, kEntryQueue);
    CHKQueueData queue;
    ASSERT_TRUE(queue.Load(pKey, kEntries));
    Script("0700.HK", kHKEntries, {2, 1, 40500});
    // The same object is loaded again, from an array that announces three entries and stops after
    // the first price.
    EXPECT_FALSE(queue.Load(pKey, kEntries));
    ExpectEmpty(queue, "after a failed load");
}

TEST_F(HKQueueDataTest, AKeyOfAnotherExchangeHasNoQueue)
{
    CStockKey* pKey = OpenKey("2330.TW");
    ASSERT_NE(pKey, nullptr);
    // OpenKey asked for 29 and 30 only. The list has to be present, as the index check below makes
    // sure, so that the failed load is due to the exchange and not to a missing array.
    pKey->UpdateNotsequenceTick(kEntries);
    Script("2330.TW", kEntries, kEntryQueue);
    ASSERT_GT(pKey->GetTickCurrentIndex(kEntries), 0);
    CHKQueueData queue;
    EXPECT_FALSE(queue.Load(pKey, kEntries));
    ExpectEmpty(queue, "2330.TW");
    // Starting from x shows that the text is written even without a key. The best price comes from
    // the key, so a queue that failed to load still answers for side 0.
    CString strText = "x";
    EXPECT_EQ(queue.GetBestPriceText(nullptr, 0, &strText), QUOTE_NOVALUE);
    EXPECT_EQ(std::string(strText), "--");
    EXPECT_EQ(queue.GetBestPriceText(pKey, 0, &strText), pKey->GetField(17));
    EXPECT_NE(std::string(strText), "--");
    EXPECT_EQ(queue.GetBestPriceText(pKey, 2, &strText), QUOTE_NOVALUE);
    EXPECT_EQ(std::string(strText), "--");
}

// The market's own queue of 0700.HK follows its book in depth: the entries
// stand at its ten prices a side, the five best the key's, with four-digit
// brokers.
TEST_F(HKQueueDataTest, TheMarketsQueueFollowsTheBook)
{
    CStockKey* pKey = OpenKey();
    ASSERT_NE(pKey, nullptr);
    ZNSimAdvance(60000);
    Deliver();
    CHKQueueData entries;
    CHKQueueData levels;
    // Both loads follow the same Deliver with no market step between them, so the two arrays can
    // be compared row by row.
    ASSERT_TRUE(entries.Load(pKey, kEntries));
    ASSERT_TRUE(levels.Load(pKey, kLevels));
    ASSERT_GT(entries.GetBuyCount(), 0);
    ASSERT_GT(entries.GetSellCount(), 0);
    EXPECT_EQ(levels.GetBuyCount(), entries.GetBuyCount());
    EXPECT_EQ(levels.GetSellCount(), entries.GetSellCount());
    CColorSet& colors = *GetColorSetOf(m_pPane);
    CTextGridWnd grid;
    grid.m_nCellWidth = 120;
    grid.m_nRowHeight = 20;
    CString astrTitles[2];
    entries.GetBestPriceText(pKey, 0, &astrTitles[0]);
    entries.GetBestPriceText(pKey, 1, &astrTitles[1]);
    grid.m_rows.push_back({{"買 " + astrTitles[0], colors.GetColor(28), colors.GetColor(20)}, {"", 0, colors.GetColor(20)},
        {"賣 " + astrTitles[1], colors.GetColor(29), colors.GetColor(20)}, {"", 0, colors.GetColor(20)}});
    const int nRows = std::max(entries.GetBuyCount(), entries.GetSellCount());
    for (int i = 0; i < nRows; ++i) {
        std::vector<CTextCell> line;
        for (int nSide = 0; nSide < 2; ++nSide) {
            // Fields 17 to 21 are the five buy prices and 27 to 31 the five sell prices; from the
            // sixth row on nField is not used.
            const int nField = (nSide == 0 ? 17 : 27) + i;
            // Two conditions are compared: the start is missing exactly when i is past the side's
            // entries.
            EXPECT_EQ(entries.GetEntryStart(i, nSide) == QUOTE_NOVALUE, i >= (nSide == 0 ? entries.GetBuyCount() : entries.GetSellCount()));
            CString strPrice = "--";
            if (const CHKQueueRow* pRow = entries.GetRow(i, nSide)) {
                // The five best are the key's; the book in depth steps on by ticks.
                if (i < 5) {
                    EXPECT_EQ(pRow->m_nPrice, pKey->GetField(nField));
                }
                EXPECT_EQ(pRow->m_nPrice, levels.GetRow(i, nSide)->m_nPrice) << nSide << "/" << i;
                pKey->GetPriceString(pRow->m_nPrice, strPrice, 0);
            }
            CString strBrokers;
            for (int k = 0; k < entries.GetEntryCount(i, nSide); ++k) {
                const int nBroker = entries.GetBroker(i, nSide, k);
                EXPECT_GE(nBroker, 1000);
                EXPECT_LE(nBroker, 9999);
                EXPECT_EQ(nBroker, levels.GetBroker(i, nSide, k));
                CString strBroker;
                strBroker.Format(k == 0 ? "%d" : " %d", nBroker);
                strBrokers += strBroker;
            }
            const COLORREF crText = colors.GetColor(nSide == 0 ? 28 : 29);
            line.push_back({strPrice, crText, colors.GetColor(20)});
            line.push_back({strBrokers, colors.GetColor(21), colors.GetColor(20)});
        }
        grid.m_rows.push_back(line);
    }
    grid.m_nCellWidth = 160;
    ASSERT_TRUE(grid.Show(640, 20 * (nRows + 1)));
    PumpUntilIdle();
    SaveWindowPng(grid.GetSafeHwnd(), "tick/hk-queue");
    grid.DestroyWindow();
}

} // namespace
