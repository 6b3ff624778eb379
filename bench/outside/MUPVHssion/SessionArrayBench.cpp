// Several days of stored rows (20 days, 2,000 prices) shrunk to 80 rows,
// beside the floor: sorting the same rows by price.
#include "outside/MUPVHssion/SessionArray.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

const int kRows = 2000;

std::vector<CSession> StoredRows()
{
    std::mt19937 rng(20);
    std::vector<CSession> rows;
    for (int i = 0; i < kRows; ++i) {
        const long nPrice = 50000 + 5 * i;
        rows.emplace_back(nPrice, nPrice, nPrice, static_cast<double>(1 + rng() % 5000000), 0.0, 0.0);
    }
    std::shuffle(rows.begin(), rows.end(), rng);
    return rows;
}

void BM_ShrinkStoredDaysTo80(benchmark::State& state)
{
    const std::vector<CSession> rows = StoredRows();
    CSessionArray stored;
    for (const CSession& row : rows)
        stored.fnAddRange(row);
    for (auto _ : state) {
        CSessionArray shown = stored;
        shown.fnShrink(80);
        benchmark::DoNotOptimize(shown.fnGetSize());
    }
}
BENCHMARK(BM_ShrinkStoredDaysTo80);

void BM_FloorSortByPrice(benchmark::State& state)
{
    const std::vector<CSession> rows = StoredRows();
    for (auto _ : state) {
        std::vector<CSession> sorted = rows;
        std::sort(sorted.begin(), sorted.end(),
            [](const CSession& a, const CSession& b) { return a.GetPrice() < b.GetPrice(); });
        benchmark::DoNotOptimize(sorted.data());
    }
}
BENCHMARK(BM_FloorSortByPrice);

} // namespace
