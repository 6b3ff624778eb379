// A tick's odd-lot work as a key does it: the minute the tick falls in moves,
// and the day's matches follow, worked out whole or brought up from that
// minute. The argument is the minutes traded so far (60 by 10:00, 270 by the
// close).
#include "outside/simmarket/SimOddLots.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

const int kOpen = 9 * 3600;
const std::vector<std::pair<int, int>> kSessions = {{(9 * 60 + 10) * 60, (13 * 60 + 30) * 60},
    {(13 * 60 + 40) * 60, (14 * 60 + 30) * 60}};

std::vector<SimOddMinute> Minutes(int nCount)
{
    std::vector<SimOddMinute> minutes;
    for (int i = 0; i < nCount; ++i)
        minutes.push_back({kOpen + i * 60, 500 + i % 7, 499 + i % 5, 10 + i % 13});
    return minutes;
}

void BM_OddLotsWholeDay(benchmark::State& state)
{
    std::vector<SimOddMinute> minutes = Minutes(static_cast<int>(state.range(0)));
    const int now = minutes.back().nTime + 30;
    for (auto _ : state) {
        ++minutes.back().nLots;
        benchmark::DoNotOptimize(SimOddLotTrading("2330.TW", 20240614, kSessions, minutes, now));
    }
}

void BM_OddLotsFromTheMinute(benchmark::State& state)
{
    std::vector<SimOddMinute> minutes = Minutes(static_cast<int>(state.range(0)));
    const int now = minutes.back().nTime + 30;
    SimOddTrading day = SimOddLotTrading("2330.TW", 20240614, kSessions, minutes, now);
    for (auto _ : state) {
        ++minutes.back().nLots;
        SimOddLotTradingUpdate("2330.TW", 20240614, kSessions, minutes, now, day);
        benchmark::DoNotOptimize(day.matches.data());
    }
}

BENCHMARK(BM_OddLotsWholeDay)->Arg(60)->Arg(270);
BENCHMARK(BM_OddLotsFromTheMinute)->Arg(60)->Arg(270);

} // namespace
