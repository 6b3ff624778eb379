#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimFeed.h"
#include "outside/simmarket/SimMarket.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

const CSimUniverse& Universe()
{
    static CSimUniverse universe;
    static const bool loaded = universe.LoadDefault();
    if (!loaded)
        std::abort();
    return universe;
}

// A whole trading day of every instrument, built from nothing each time.
void BM_DayAcrossUniverse(benchmark::State& state)
{
    LONG date = 20240603;
    LONGLONG ticks = 0;
    for (auto _ : state) {
        CSimMarket market(Universe(), 42, date);
        for (int symbol = 0; symbol < market.GetCount(); ++symbol) {
            const auto day = market.GetDay(symbol, date);
            if (day)
                ticks += static_cast<LONGLONG>(day->m_ticks.size());
        }
        date = SimNextTradingDay(date);
    }
    state.counters["ticks/s"] = benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DayAcrossUniverse)->Unit(benchmark::kMillisecond);

// The same through the event stream, books included.
void BM_FeedDay(benchmark::State& state)
{
    LONG date = 20240603;
    LONGLONG ticks = 0;
    std::vector<CSimEvent> events;
    for (auto _ : state) {
        CSimMarket market(Universe(), 42, date);
        CSimFeed feed(market, SimUtcMillis(date, 0));
        events.clear();
        feed.Pull(SimUtcMillis(date, 86400000LL - 1), events);
        for (const CSimEvent& event : events)
            ticks += event.m_nKind == SIM_EVENT_TICK;
        date = SimNextTradingDay(date);
    }
    state.counters["ticks/s"] = benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FeedDay)->Unit(benchmark::kMillisecond);

// What a start asks of the market: the listing of the day (the option chain
// is centred on the index), then every instrument's daily bar of the day.
// The argument is years after 2024; the cost should not grow with it.
void BM_OpenMarket(benchmark::State& state)
{
    const LONG date = SimTradingDayOnOrAfter(SimAddDays(20240603, static_cast<int>(state.range(0) * 365)));
    for (auto _ : state) {
        CSimMarket market(Universe(), 42, date);
        CSimBar bar;
        for (int symbol = 0; symbol < market.GetCount(); ++symbol) {
            if (market.GetInstrument(symbol).m_nUnderlying < 0)
                benchmark::DoNotOptimize(market.GetDailyBar(symbol, date, bar));
        }
    }
}
BENCHMARK(BM_OpenMarket)->ArgName("years")->Arg(0)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace
