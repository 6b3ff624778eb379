#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimFeed.h"
#include "outside/simmarket/SimMarket.h"
#include "outside/simmarket/SimMarketStats.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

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

// The 200 trading days of TSE.TW before the market's day from a new market,
// as a chart of the index first asks for them: each day weighs its members'
// minutes.
const LONG kHistoryDate = 20240614;
const int kHistoryDays = 200;

LONG HistoryFrom()
{
    LONG from = kHistoryDate;
    for (int i = 0; i < kHistoryDays; ++i)
        from = SimPrevTradingDay(from);
    return from;
}

void BM_IndexDailyHistory(benchmark::State& state)
{
    for (auto _ : state) {
        CSimMarket market(Universe(), 42, kHistoryDate);
        std::vector<CSimBar> bars;
        market.GetDailyBars(market.Find("TSE.TW"), HistoryFrom(), SimPrevTradingDay(kHistoryDate), bars);
        benchmark::DoNotOptimize(bars.data());
    }
}
BENCHMARK(BM_IndexDailyHistory)->Unit(benchmark::kMillisecond);

// Beside it: the same days each built whole, ticks and minutes, one after another.
void BM_IndexDaysBuiltWhole(benchmark::State& state)
{
    for (auto _ : state) {
        CSimMarket market(Universe(), 42, kHistoryDate);
        const int symbol = market.Find("TSE.TW");
        for (LONG date = HistoryFrom(); date < kHistoryDate; date = SimNextTradingDay(date))
            benchmark::DoNotOptimize(market.GetDay(symbol, date));
    }
}
BENCHMARK(BM_IndexDaysBuiltWhole)->Unit(benchmark::kMillisecond);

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

const LONG kDate = 20240603;

CSimMarket& Market()
{
    static CSimMarket market(Universe(), 42, kDate);
    return market;
}

// The stream's first trading hour, every instrument's events with the books and statistics events.
const std::vector<CSimEvent>& FirstHour()
{
    static const std::vector<CSimEvent> events = [] {
        std::vector<CSimEvent> pulled;
        CSimFeed feed(Market(), SimUtcMillis(kDate, 0));
        feed.Pull(SimUtcMillis(kDate, 10 * 3600000LL), pulled);
        return pulled;
    }();
    return events;
}

// What the quote server adds to each event of the stream.
void BM_StatsPerEvent(benchmark::State& state)
{
    const std::vector<CSimEvent>& events = FirstHour();
    for (auto _ : state) {
        CSimMarketStats stats(Market(), kDate);
        for (const CSimEvent& event : events)
            stats.Add(event);
        benchmark::DoNotOptimize(stats.GetList(Market().Find("TSE.TW"), 2));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(events.size()));
}
BENCHMARK(BM_StatsPerEvent)->Unit(benchmark::kMillisecond);

// Floor: the same events only read, each trade's volume summed by symbol.
void BM_FloorReadEvents(benchmark::State& state)
{
    const std::vector<CSimEvent>& events = FirstHour();
    std::vector<LONGLONG> volumes(static_cast<size_t>(Market().GetCount()));
    for (auto _ : state) {
        for (const CSimEvent& event : events) {
            if (event.m_nKind == SIM_EVENT_TICK)
                volumes[static_cast<size_t>(event.m_nSymbol)] += event.m_nVolume;
        }
        benchmark::DoNotOptimize(volumes.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(events.size()));
}
BENCHMARK(BM_FloorReadEvents)->Unit(benchmark::kMillisecond);

// A start at 13:30: the day caught up from its open, once.
void BM_StatsCatchUpToClose(benchmark::State& state)
{
    for (auto _ : state) {
        CSimMarketStats stats(Market(), kDate);
        stats.CatchUp(SimUtcMillis(kDate, (13 * 60 + 30) * 60000LL));
        benchmark::DoNotOptimize(stats.GetList(Market().Find("TSE.TW"), 2));
    }
}
BENCHMARK(BM_StatsCatchUpToClose)->Unit(benchmark::kMillisecond);

} // namespace
