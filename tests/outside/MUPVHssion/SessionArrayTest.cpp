/*
 * Adds traded volume to CSessionArray row by row, then checks the row sums, the merging down to a
 * wanted count and the order of reading. Ticks and stored rows go in through the replace, add and
 * append calls and come back by index; a second argument of 1 reads in price order, 0 in the
 * volume order once that has been sorted. The first test holds a long run of trades against a map
 * of sums, the second traces small rows by hand.
 */
#include "outside/MUPVHssion/SessionArray.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

namespace {

// 5,000 trades around a price on a 5-point grid, with the volumes of a heavy stock.
std::vector<std::pair<long, double>> Trades()
{
    // A fixed seed gives the same trades on every run, so a failure can be repeated.
    std::mt19937 rng(135);
    std::vector<std::pair<long, double>> trades;
    long nPrice = 58000;
    for (int i = 0; i < 5000; ++i) {
        // The remainder is 0 to 4, so a step is -10, -5, 0, 5 or 10. Without the cast the
        // subtraction would be unsigned and wrap below zero.
        nPrice += 5 * (static_cast<int>(rng() % 5) - 2);
        trades.emplace_back(nPrice, static_cast<double>(1 + rng() % 4000000));
    }
    return trades;
}

long long Total(const CSessionArray& rows)
{
    long long n = 0;
    for (int i = 0; i < rows.fnGetSize(); ++i)
        n += rows.fnGetSession(i, 1)->GetVolume();
    return n;
}

} // namespace

TEST(SessionArray, TicksSumPerPriceAndShrinkKeepsTotalAndOrder)
{
    CSessionArray rows;
    // The map sorts by price, which is the order the rows must come back in.
    std::map<long, long long> sums;
    for (const auto& [nPrice, dVolume] : Trades()) {
        ASSERT_NE(rows.fnReplaceTickVerT(nPrice, dVolume, 0.0, 0.0), 0);
        sums[nPrice] += static_cast<long long>(dVolume);
    }
    ASSERT_EQ(rows.fnGetSize(), static_cast<int>(sums.size()));
    long long nMax = 0;
    int i = 0;
    for (const auto& [nPrice, nVolume] : sums) {
        const CSession* pRow = rows.fnGetSession(i++, 1);
        EXPECT_EQ(pRow->GetPrice(), nPrice);
        EXPECT_EQ(pRow->GetUpperPrice(), nPrice);
        EXPECT_EQ(pRow->GetLowerPrice(), nPrice);
        EXPECT_EQ(pRow->GetVolume(), nVolume);
        nMax = std::max(nMax, nVolume);
    }
    // Past 32 bits: the sums stay exact.
    EXPECT_GT(Total(rows), 0x7FFFFFFFLL);
    EXPECT_EQ(rows.fnGetMaxVolume(), nMax);
    const long long nTotal = Total(rows);
    for (int n : {320, 160, 80, 40, 20, 10}) {
        // Each count starts from a copy of the full rows, so no round builds on the merges of the
        // one before.
        CSessionArray shrunk = rows;
        shrunk.fnShrink(n);
        ASSERT_EQ(shrunk.fnGetSize(), std::min(n, rows.fnGetSize())) << n;
        EXPECT_EQ(Total(shrunk), nTotal) << n;
        // The ranges tile the prices in order; each row's price lies in its range.
        for (int r = 0; r < shrunk.fnGetSize(); ++r) {
            const CSession* pRow = shrunk.fnGetSession(r, 1);
            EXPECT_LE(pRow->GetLowerPrice(), pRow->GetPrice());
            EXPECT_GE(pRow->GetUpperPrice(), pRow->GetPrice());
            if (r > 0) {
                // Strictly less: neighbouring ranges may not share even one price.
                EXPECT_LT(shrunk.fnGetSession(r - 1, 1)->GetUpperPrice(), pRow->GetLowerPrice()) << n;
            }
        }
        EXPECT_EQ(shrunk.fnGetSession(0, 1)->GetLowerPrice(), sums.begin()->first);
        EXPECT_EQ(shrunk.fnGetSession(shrunk.fnGetSize() - 1, 1)->GetUpperPrice(), sums.rbegin()->first);
    }
}

TEST(SessionArray, MergeRuleVolumeOrderAndRefusals)
{
    // The lightest neighbouring pair merges first, the lower one on a tie.
    CSessionArray rows;
    for (const auto& [nPrice, dVolume] : std::vector<std::pair<long, double>> {
             {100, 5}, {101, 1}, {102, 1}, {103, 5}, {104, 1}, {105, 1}})
        rows.fnReplaceTick(nPrice, dVolume, 0.0, 0.0);
    // The neighbouring sums are 6, 2, 6, 6 and 2. Of the two pairs with 2, the lower one, 101 and
    // 102, must go.
    rows.fnShrink(5);
    ASSERT_EQ(rows.fnGetSize(), 5);
    const CSession* pMerged = rows.fnGetSession(1, 1);
    EXPECT_EQ(pMerged->GetLowerPrice(), 101);
    EXPECT_EQ(pMerged->GetUpperPrice(), 102);
    EXPECT_EQ(pMerged->GetPrice(), 101);
    EXPECT_EQ(pMerged->GetVolume(), 2);
    // The sums are now 7, 7, 6 and 2, so 104 and 105 merge into the last row.
    rows.fnShrink(4);
    EXPECT_EQ(rows.fnGetSession(3, 1)->GetLowerPrice(), 104);
    EXPECT_EQ(rows.fnGetSession(3, 1)->GetUpperPrice(), 105);
    // A count of 0 is ignored and the four rows stay.
    rows.fnShrink(0);
    EXPECT_EQ(rows.fnGetSize(), 4);

    // Volume order: heaviest first, equal volumes in price order.
    CSessionArray sorted;
    for (const auto& [nPrice, dVolume] : std::vector<std::pair<long, double>> {{10, 3}, {11, 7}, {12, 3}, {13, 7}})
        sorted.fnReplaceTick(nPrice, dVolume, 0.0, 0.0);
    sorted.fnSortByVolumeEx();
    const long order[] = {11, 13, 10, 12};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(sorted.fnGetSession(i, 0)->GetPrice(), order[i]);
    EXPECT_EQ(sorted.fnGetSession(0, 1)->GetPrice(), 10);
    // A change drops the volume order; reads out of range give nothing.
    sorted.fnReplaceTick(14, 1, 0.0, 0.0);
    EXPECT_EQ(sorted.fnGetSession(0, 0)->GetPrice(), 10);
    EXPECT_EQ(sorted.fnGetSession(5, 1), nullptr);
    EXPECT_EQ(sorted.fnGetSession(-1, 0), nullptr);

    // Stored rows keep their range and join a row of their price; appending combines too.
    CSessionArray days;
    EXPECT_NE(days.fnAddRange(CSession(200, 204, 198, 50.0, 0.0, 0.0)), 0);
    EXPECT_EQ(days.fnAddRangeVerT(CSession(0, 0, 0, 5.0, 0.0, 0.0)), 0);
    EXPECT_EQ(days.fnReplaceTick(-3, 5.0, 0.0, 0.0), 0);
    CSessionArray today;
    today.fnReplaceTick(200, 7.0, 0.0, 0.0);
    today.fnReplaceTick(210, 1.0, 0.0, 0.0);
    // The row at 200 grows from 50 to 57 and keeps its range of 198 to 204, while 210 becomes a
    // second row.
    days.fnAppendArray(today);
    ASSERT_EQ(days.fnGetSize(), 2);
    EXPECT_EQ(days.fnGetSession(0, 1)->GetVolume(), 57);
    EXPECT_EQ(days.fnGetSession(0, 1)->GetUpperPrice(), 204);
    EXPECT_EQ(days.fnGetSession(0, 1)->GetLowerPrice(), 198);
    days.fnRemoveAll();
    EXPECT_EQ(days.fnGetSize(), 0);
    EXPECT_EQ(days.fnGetMaxVolume(), 0);
}
