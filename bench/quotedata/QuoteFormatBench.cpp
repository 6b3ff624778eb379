// FormatQuoteFieldValue over mixed values of the common symbol types (stocks,
// indices, futures, Hong Kong shares in amounts), beside the floor of one
// snprintf("%.2f") of the same values. The goal is under 300 ns a call.
#include "quotedata/QuoteFieldFormat.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <vector>

namespace {

// The inputs that vary from call to call; the other arguments of the formatter stay fixed.
struct Cell {
    int nType;
    int nSubType;
    int nField;
    double dValue;
};

const std::vector<Cell>& Cells()
{
    static const std::vector<Cell> cells = [] {
        // The fixed seed repeats the same values from run to run with one standard library; the
        // distributions may differ between libraries.
        std::mt19937 rng(73);
        std::uniform_real_distribution<double> price(1.0, 2e6);
        std::uniform_real_distribution<double> volume(0.0, 5e10);
        const Cell kinds[] = {{1, 0, 48, 0}, {2, 0, 51, 0}, {6, 0, 48, 0}, {16, 2, 54, 0}, {15, 1, 51, 0},
                              {3, 0, 40, 0}};
        std::vector<Cell> out;
        for (int i = 0; i < 10000; ++i) {
            // Takes the six kinds in turn, so neighbouring calls differ in type. Type 16 comes up
            // at i = 3, 9, 15 and draws from the larger volume range; the rest draw prices.
            Cell c = kinds[i % 6];
            c.dValue = c.nType == 16 ? volume(rng) : price(rng);
            out.push_back(c);
        }
        return out;
    }();
    return cells;
}

void BM_FormatQuoteFieldValue(benchmark::State& state)
{
    const std::vector<Cell>& cells = Cells();
    CString strText;
    double dOut = 0.0;
    for (auto _ : state) {
        for (const Cell& c : cells) {
            FormatQuoteFieldValue("2330.TW", c.nType, c.nSubType, &strText, c.dValue, c.nField, 100000, 1, &dOut,
                                  TRUE);
            benchmark::DoNotOptimize(strText.GetString());
        }
    }
    // A pass is 10,000 calls, so the goal of 300 ns a call is a pass time of 3 ms, or about 3.3
    // million items a second.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(cells.size()));
}
BENCHMARK(BM_FormatQuoteFieldValue);

void BM_FloorSnprintf(benchmark::State& state)
{
    const std::vector<Cell>& cells = Cells();
    // The longest text, near 50000000000.00, takes 14 characters and the terminator.
    char sz[64];
    for (auto _ : state) {
        for (const Cell& c : cells) {
            std::snprintf(sz, sizeof(sz), "%.2f", c.dValue);
            benchmark::DoNotOptimize(sz);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(cells.size()));
}
BENCHMARK(BM_FloorSnprintf);

} // namespace
