// Re-filtering a day of 20,000 money-market deals into minute buckets, as the
// rate chart does when the page's filter changes, beside its floor: one pass
// over the same deals summing their volumes.
#include "panes/tick/MoneyMarketFilter.h"
#include "panes/tick/TickChartChequeRateBuckets.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

const int kDeals = 20000;

std::vector<CChequeDeal> Day()
{
    std::vector<CChequeDeal> deals;
    // A fixed seed gives both benchmarks the same deals on each run; the braces below evaluate
    // left to right, so the order of the draws is fixed as well.
    unsigned seed = 7;
    auto next = [&seed](unsigned n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    };
    for (int i = 0; i < kDeals; ++i) {
        // The first test wins, and deals that meet neither get 0. Spreading 16200 seconds over the
        // deals puts their times in order from 32400 to 48599. A deal with a status takes i - 5
        // instead of i + 1: the one at index 20 carries 15, the number given at index 14.
        const int nStatus = i % 53 == 20 ? 1 : i % 89 == 44 ? 2 : 0;
        deals.push_back({9 * 3600 + i * 16200 / kDeals, 4500 + static_cast<int>(next(400)),
            1000000 + static_cast<int>(next(90000000)), nStatus == 0 ? i + 1 : i - 5, 1 + static_cast<int>(next(5)),
            1 + static_cast<int>(next(2)), 1 + static_cast<int>(next(180)), nStatus});
    }
    return deals;
}

void BM_RefilterIntoMinutes(benchmark::State& state)
{
    const std::vector<CChequeDeal> deals = Day();
    CMoneyMarketFilter filter;
    filter.Parse("10,1,90-1,2,4-1,2");
    CTickChartChequeRateBuckets buckets;
    for (auto _ : state) {
        buckets.UpdateEventMarks(deals);
        buckets.BuildMinuteSeries(deals, [&filter](const CChequeDeal& d) {
            return filter.Accepts(d.nCategory, d.nKind, d.nTerm);
        });
        benchmark::DoNotOptimize(buckets.GetBuckets().data());
    }
}
BENCHMARK(BM_RefilterIntoMinutes)->Unit(benchmark::kMillisecond);

void BM_FloorSumVolumes(benchmark::State& state)
{
    const std::vector<CChequeDeal> deals = Day();
    for (auto _ : state) {
        // At least 1,000,000 a deal over 20,000 deals passes 20,000,000,000, more than a 32-bit
        // int holds.
        long long nTotal = 0;
        for (const CChequeDeal& d : deals)
            nTotal += d.nVolume;
        benchmark::DoNotOptimize(nTotal);
    }
}
BENCHMARK(BM_FloorSumVolumes)->Unit(benchmark::kMillisecond);

} // namespace
