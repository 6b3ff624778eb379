// The money-market minute buckets against a plain computation written here:
// a day of scripted deals with revisions, cancellations, a minute of only
// zero volumes and volumes whose rate times volume passes 32 bits.
#include "panes/tick/TickChartChequeRateBuckets.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// Builds the same list on every run, because the generator starts from a fixed seed. Original
// deals have status 0, revisions 1 and cancellations 2, and each follow-up record comes after its
// original under the same id.
std::vector<CChequeDeal> ScriptedDay()
{
    std::vector<CChequeDeal> deals;
    unsigned seed = 12345;
    auto next = [&seed](unsigned n) {
        seed = seed * 1103515245u + 12345u;
        // The low bits of such a generator repeat quickly, so they are shifted out before the
        // remainder is taken.
        return (seed >> 8) % n;
    };
    int nTime = 9 * 3600;
    for (int i = 0; i < 2000; ++i) {
        // Steps of 0 to 19 seconds put several deals into most minutes and never let time run
        // backwards.
        nTime += static_cast<int>(next(20));
        CChequeDeal deal;
        deal.nTime = nTime;
        deal.nRate = 4500 + static_cast<int>(next(400));
        // Even the smallest product, 4500 * 100000000, is 4.5e11, and three large volumes can sum
        // past a signed 32-bit integer.
        deal.nVolume = 100000000 + static_cast<int>(next(900000000));
        deal.nDealID = i + 1;
        deal.nCategory = 1 + static_cast<int>(next(5));
        deal.nKind = 1 + static_cast<int>(next(2));
        deal.nTerm = 1 + static_cast<int>(next(90));
        deals.push_back(deal);
        // The first hit is i = 5, so id 6 is revised once; the next, i = 102, gives id 103 two
        // revisions.
        if (i % 97 == 5) {
            CChequeDeal revision = deal;
            revision.nStatus = 1;
            revision.nRate += 7;
            revision.nVolume /= 2;
            deals.push_back(revision);
            // Revised twice: the latest counts, once.
            if (i % 2 == 0) {
                revision.nRate += 3;
                deals.push_back(revision);
            }
        }
        // The first hit is i = 3, which makes id 4 cancelled; the first test relies on that.
        if (i % 89 == 3) {
            CChequeDeal cancel = deal;
            cancel.nStatus = 2;
            deals.push_back(cancel);
        }
    }
    // A revision and a cancellation of ids never seen change nothing.
    deals.push_back({nTime, 5000, 1000, 900001, 1, 1, 10, 1});
    deals.push_back({nTime, 5000, 1000, 900002, 1, 1, 10, 2});
    // A minute of only zero volumes has no bucket.
    deals.push_back({nTime + 600, 5000, 0, 5001, 1, 1, 10, 0});
    deals.push_back({nTime + 610, 5100, 0, 5002, 1, 1, 10, 0});
    return deals;
}

struct Minute {
    double dRateVolume = 0;
    double dVolume = 0;
};

// What the buckets must hold: per minute, the volume-weighted mean of the
// kept deals, each charted once with its latest revision's values.
std::map<int, Minute> Reference(const std::vector<CChequeDeal>& deals, int nCategory)
{
    // Revisions and cancellations follow their deal, so they are collected in a full pass before
    // anything is summed.
    std::set<int> cancelled;
    std::map<int, CChequeDeal> latest;
    for (const CChequeDeal& d : deals) {
        if (d.nStatus == 2)
            cancelled.insert(d.nDealID);
        if (d.nStatus == 1)
            latest[d.nDealID] = d;
    }
    std::map<int, Minute> minutes;
    for (const CChequeDeal& d : deals) {
        // Only originals are charted, so a revision of an unknown id adds nothing, and a
        // cancellation outweighs any revision.
        if (d.nStatus != 0 || cancelled.count(d.nDealID) || (nCategory != 0 && d.nCategory != nCategory))
            continue;
        const CChequeDeal& v = latest.count(d.nDealID) ? latest[d.nDealID] : d;
        // This must come before the map lookup below, which would create an entry for a minute
        // with no volume and later lead to a division by zero.
        if (v.nVolume <= 0 || v.nRate <= 0)
            continue;
        // Integer division rounds down to the minute: 32475 becomes 541 * 60 = 32460. The
        // original's time picks the minute, even when a revision supplies the values.
        Minute& m = minutes[d.nTime / 60 * 60];
        m.dRateVolume += static_cast<double>(v.nRate) * v.nVolume;
        m.dVolume += v.nVolume;
    }
    return minutes;
}

void ExpectBucketsMatch(const CTickChartChequeRateBuckets& buckets, const std::map<int, Minute>& reference)
{
    // The loop advances both sequences together, so unequal sizes must stop it here. The map runs
    // in time order, which the buckets must match.
    ASSERT_EQ(buckets.GetBuckets().size(), reference.size());
    auto it = reference.begin();
    double dCum = 0;
    for (const CChequeBucket& b : buckets.GetBuckets()) {
        EXPECT_EQ(b.nTime, it->first);
        // The mean is truncated, not rounded: 4567.9 counts as 4567.
        EXPECT_EQ(b.nRate, static_cast<int>(it->second.dRateVolume / it->second.dVolume)) << b.nTime;
        EXPECT_EQ(static_cast<double>(b.nVolume), it->second.dVolume) << b.nTime;
        dCum += it->second.dVolume;
        EXPECT_EQ(b.dCumVolume, dCum);
        ++it;
    }
}

TEST(TickChartChequeRateBucketsTest, EachMinuteIsTheVolumeWeightedMeanOfItsKeptDeals)
{
    const std::vector<CChequeDeal> deals = ScriptedDay();
    CTickChartChequeRateBuckets buckets;
    buckets.UpdateEventMarks(deals);
    ASSERT_TRUE(buckets.BuildMinuteSeries(deals, nullptr));
    ExpectBucketsMatch(buckets, Reference(deals, 0));
    EXPECT_TRUE(buckets.IsEventMarked(4));
    EXPECT_FALSE(buckets.IsEventMarked(5));
    int nIndex = -1;
    EXPECT_TRUE(buckets.FindDealRecord(6, &nIndex));
    EXPECT_EQ(deals[static_cast<size_t>(nIndex)].nStatus, 1);
    EXPECT_FALSE(buckets.FindDealRecord(7, &nIndex));
    int nHigh = 0;
    int nLow = 0;
    int nMid = 0;
    ASSERT_TRUE(buckets.GetPriceRange(&nHigh, &nLow));
    ASSERT_TRUE(buckets.GetReferencePrice(&nMid));
    EXPECT_EQ(nMid, (nHigh + nLow) / 2);
    EXPECT_LE(nLow, nHigh);
}

TEST(TickChartChequeRateBucketsTest, AFilterLeavesItsDealsOutOfTheMinutesAndTheRange)
{
    const std::vector<CChequeDeal> deals = ScriptedDay();
    CTickChartChequeRateBuckets buckets;
    buckets.UpdateEventMarks(deals);
    // The predicate returns true for deals to keep, so only category 3 remains.
    ASSERT_TRUE(buckets.BuildMinuteSeries(deals, [](const CChequeDeal& d) { return d.nCategory == 3; }));
    ExpectBucketsMatch(buckets, Reference(deals, 3));
}

TEST(TickChartChequeRateBucketsTest, WithoutKeptDealsThereIsNoBucketAndNoReference)
{
    CTickChartChequeRateBuckets buckets;
    EXPECT_FALSE(buckets.BuildMinuteSeries({}, nullptr));
    // Each deal fails for one reason: zero volume, zero time, zero rate, id 0, and a revision
    // without an original.
    const std::vector<CChequeDeal> deals = {{36000, 5000, 0, 1, 1, 1, 10, 0}, {0, 5000, 10, 2, 1, 1, 10, 0},
        {36000, 0, 10, 3, 1, 1, 10, 0}, {36000, 5000, 10, 0, 1, 1, 10, 0}, {36000, 5000, 10, 4, 1, 1, 10, 1}};
    buckets.UpdateEventMarks(deals);
    // A non-empty list returns true even when no bucket results, unlike the empty list above.
    EXPECT_TRUE(buckets.BuildMinuteSeries(deals, nullptr));
    EXPECT_TRUE(buckets.GetBuckets().empty());
    int nMid = 0;
    EXPECT_FALSE(buckets.GetReferencePrice(&nMid));
}

} // namespace
