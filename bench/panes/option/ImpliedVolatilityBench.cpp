// The implied volatilities of a whole simulated chain (3 months of 17 strikes,
// calls and puts: 102 series) against the 102 price evaluations that are its
// floor: each solve is a bracketed Newton search over the same formula.
#include "outside/simmarket/SimOption.h"
#include "outside/simmarket/SimVolSurface.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct CSeries {
    CSimOptionInput m_input;
    double m_dPrice = 0;
};

// Black's model on each month's future, a surface like the market's and a 1% rate.
std::vector<CSeries> MakeChain()
{
    const double kForward = 17000;
    CSimVolSurface surface;
    surface.m_dNear = 0.17;
    surface.m_dFar = 0.2;
    surface.m_dSkew = -0.15;
    surface.m_dSmile = 0.1;
    std::vector<CSeries> chain;
    for (int month = 0; month < 3; ++month) {
        for (int step = -8; step <= 8; ++step) {
            for (const BOOL bCall : {TRUE, FALSE}) {
                CSeries series;
                series.m_input.m_dUnderlying = kForward + 15 * month;
                series.m_input.m_dStrike = kForward + 100 * step;
                series.m_input.m_dYears = (7 + 30 * month) / 365.0;
                series.m_input.m_dRate = 0.01;
                series.m_input.m_dCarry = 0;
                series.m_input.m_bCall = bCall;
                series.m_input.m_bForward = TRUE;
                series.m_input.m_dVolatility = surface.Volatility(
                    series.m_input.m_dStrike, series.m_input.m_dUnderlying, series.m_input.m_dYears, 1.0);
                series.m_dPrice = SimOptionPrice(series.m_input);
                chain.push_back(series);
            }
        }
    }
    return chain;
}

void BM_ChainImpliedVolatility(benchmark::State& state)
{
    const std::vector<CSeries> chain = MakeChain();
    int nSolved = 0;
    for (auto _ : state) {
        nSolved = 0;
        for (const CSeries& series : chain) {
            double dVolatility = 0;
            nSolved += SimImpliedVolatility(series.m_input, series.m_dPrice, &dVolatility) ? 1 : 0;
            benchmark::DoNotOptimize(dVolatility);
        }
    }
    state.counters["series"] = static_cast<double>(chain.size());
    // A price no volatility reaches ends its search at once.
    state.counters["solved"] = nSolved;
}
BENCHMARK(BM_ChainImpliedVolatility)->Unit(benchmark::kMicrosecond);

void BM_FloorChainPrices(benchmark::State& state)
{
    const std::vector<CSeries> chain = MakeChain();
    for (auto _ : state) {
        for (const CSeries& series : chain)
            benchmark::DoNotOptimize(SimOptionPrice(series.m_input));
    }
    state.counters["series"] = static_cast<double>(chain.size());
}
BENCHMARK(BM_FloorChainPrices)->Unit(benchmark::kMicrosecond);

} // namespace
