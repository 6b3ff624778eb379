// The quote feed under a steady offered rate (ticks a second, the argument),
// ticks queued rather than one in flight: a market thread puts ticks of the
// universe's stocks and ETFs (90, all subscribed) in, the library's thread posts 0x464, and the window's
// thread fetches each record with ZNGetNotify and hands it to the symbol's
// stock key. Ticks that reach one record unfetched merge; each counts as
// delivered when the record holding it is fetched.
// Counters: delivered_per_s (ticks delivered over the time from the first
// tick in to the last record out), merged (ticks that joined a pending
// record), lost, median_us and p99_us (tick in to record fetched), and
// cores (CPU time of the library's and the window's threads over the run;
// the market thread is left out).
// BM_BareHandOff is the floor: the same ticks handed from the market thread
// to a relay thread and on to the consumer, each by a mutex and condition
// variable, as the tick crosses two threads in the feed.
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimUniverse.h"
#include "platform/user/Messages.h"
#include "platform/user/Window.h"

#include "bench/SimTradeTick.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include <pthread.h>
#include <time.h>

namespace {

using Clock = std::chrono::steady_clock;

const LONGLONG kStart = SimUtcMillis(20240614, 9 * 3600000LL + 30 * 60000LL);
const double kSeconds = 1.0;
const UINT kStopMessage = WM_USER + 1;

LRESULT CALLBACK PlainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(hwnd, message, wParam, lParam);
}

double ThreadSeconds(clockid_t clock)
{
    timespec now {};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double ProcessSeconds()
{
    return ThreadSeconds(CLOCK_PROCESS_CPUTIME_ID);
}

// What a run measured, whichever path carried the ticks.
struct CRun {
    std::vector<Clock::time_point> m_sent;
    std::vector<double> m_latencies;
    LONGLONG m_nDelivered = 0;
    LONGLONG m_nRecords = 0;
    Clock::time_point m_last;

    void Report(benchmark::State& state, double dCores)
    {
        const LONGLONG offered = static_cast<LONGLONG>(m_sent.size());
        const double seconds = std::chrono::duration<double>(m_last - m_sent.front()).count();
        state.counters["delivered_per_s"] = seconds > 0 ? static_cast<double>(m_nDelivered) / seconds : 0;
        state.counters["merged"] = static_cast<double>(m_nDelivered - m_nRecords);
        state.counters["lost"] = static_cast<double>(offered - m_nDelivered);
        state.counters["cores"] = dCores;
        if (!m_latencies.empty()) {
            std::sort(m_latencies.begin(), m_latencies.end());
            state.counters["median_us"] = m_latencies[m_latencies.size() / 2];
            state.counters["p99_us"] = m_latencies[m_latencies.size() * 99 / 100];
        }
    }

    void Deliver(LONGLONG nFrom, LONGLONG nTo, const std::vector<LONGLONG>& ticksOf, Clock::time_point now)
    {
        for (LONGLONG seq = nFrom; seq < nTo; ++seq)
            m_latencies.push_back(std::chrono::duration<double, std::micro>(now - m_sent[ticksOf[seq]]).count());
        m_nDelivered += nTo - nFrom;
        ++m_nRecords;
        m_last = now;
    }
};

// Tick i is due at i / rate after the start; the market thread sleeps in
// between and puts in what is due. The CPU seconds the offering took.
template <class Put>
double Offer(double dRate, LONGLONG nTicks, Put put)
{
    const double cpu = ThreadSeconds(CLOCK_THREAD_CPUTIME_ID);
    const Clock::time_point start = Clock::now();
    LONGLONG next = 0;
    while (next < nTicks) {
        const LONGLONG due = std::min(nTicks,
            static_cast<LONGLONG>(std::chrono::duration<double>(Clock::now() - start).count() * dRate) + 1);
        for (; next < due; ++next)
            put(next);
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return ThreadSeconds(CLOCK_THREAD_CPUTIME_ID) - cpu;
}

// The cores a run used up to Stop, but for the market thread's own share.
class CMeter {
public:
    void Stop()
    {
        m_cpu = ProcessSeconds() - m_cpu;
        m_wall = std::chrono::duration<double>(Clock::now() - m_start).count();
    }
    double Cores(double dMarketCpu) const { return (m_cpu - dMarketCpu) / m_wall; }

private:
    double m_cpu = ProcessSeconds();
    Clock::time_point m_start = Clock::now();
    double m_wall = 0;
};

std::vector<CString> StockCodes()
{
    CSimUniverse universe;
    std::vector<CString> codes;
    if (!universe.LoadDefault())
        return codes;
    for (const CSimInstrument& instrument : universe.m_instruments) {
        if (instrument.m_nKind == SIM_KIND_STOCK || instrument.m_nKind == SIM_KIND_ETF)
            codes.push_back(instrument.m_strCode);
    }
    return codes;
}

class CFeed {
public:
    BOOL Start(benchmark::State& state)
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        WNDCLASS wc {};
        wc.lpfnWndProc = PlainProc;
        wc.lpszClassName = "ZulZNFeedRateBench";
        RegisterClass(&wc);
        m_hWnd = CreateWindowEx(0, wc.lpszClassName, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        ZNSimConfigure(7, kStart, 0);
        ZNConnectionInfo info {"sim:", "sim:", 0, 0, 0, 30, "ZUL", 0, ""};
        m_codes = StockCodes();
        if (m_hWnd == nullptr || m_codes.empty() || !ZNInit(nullptr, "", "ZN", "1") ||
            !ZNSInit(m_hWnd, 1, "ZUL", "1", 3) || !ZNRTConnect(&info)) {
            state.SkipWithError("the quote library did not start");
            return FALSE;
        }
        CString all;
        for (const CString& code : m_codes) {
            all += all.IsEmpty() ? "" : ",";
            all += code;
            m_symbols.push_back(ZNSimFindSymbol(code));
            auto key = std::make_unique<CStockKey>();
            key->Setup(code, 0, nullptr, "ZUL", 1, FALSE);
            m_index.emplace(code.GetString(), static_cast<int>(m_keys.size()));
            m_keys.push_back(std::move(key));
        }
        m_hQuote = ZNAddQuote(all, 1, 1);
        m_totals.assign(m_codes.size(), 0);
        // Every symbol's day is started before the measured ticks come.
        for (int i = 0; i < Symbols(); ++i)
            ZNSimInjectEvent(Tick(i));
        ZNSimSync();
        Drain();
        return TRUE;
    }

    void Stop()
    {
        ZNRemoveQuote(m_hQuote, 1, 1);
        ZNSFini();
        ZNFini();
        DestroyWindow(m_hWnd);
    }

    void Run(benchmark::State& state, double dRate)
    {
        const LONGLONG ticks = static_cast<LONGLONG>(dRate * kSeconds);
        CRun run;
        run.m_sent.resize(static_cast<size_t>(ticks));
        run.m_latencies.reserve(static_cast<size_t>(ticks));
        // Tick i is of symbol i mod the count; per symbol, the ticks in order,
        // numbered by their total volume.
        std::vector<std::vector<LONGLONG>> ticksOf(m_codes.size());
        for (size_t s = 0; s < m_codes.size(); ++s)
            ticksOf[s].assign(static_cast<size_t>(m_totals[s]) + 1, -1);
        for (LONGLONG i = 0; i < ticks; ++i)
            ticksOf[static_cast<size_t>(i % Symbols())].push_back(i);
        std::vector<LONGLONG> delivered(m_totals);
        std::atomic<bool> done {false};
        std::atomic<double> marketCpu {0};
        CMeter meter;
        std::thread market([&] {
            marketCpu = Offer(dRate, ticks, [&](LONGLONG i) {
                CSimEvent tick = Tick(static_cast<int>(i % Symbols()));
                run.m_sent[static_cast<size_t>(i)] = Clock::now();
                ZNSimInjectEvent(tick);
            });
            // Lost ticks must not hang the window's loop.
            for (int wait = 0; wait < 300 && !done; ++wait)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            PostMessage(m_hWnd, kStopMessage, 0, 0);
        });
        LONGLONG total = 0;
        MSG msg;
        while (total < ticks && GetMessage(&msg, m_hWnd, 0, 0) > 0 && msg.message != kStopMessage) {
            if (msg.message != ZN_WM_NOTIFY)
                continue;
            BYTE record[ZN_NOTIFY_SIZE];
            int kind = 0;
            if (!ZNGetNotify(msg.lParam, record, &kind) || kind != ZNS_SymbolTick)
                continue;
            const ZNSymbolNotify* notify = reinterpret_cast<const ZNSymbolNotify*>(record);
            auto found = m_index.find(notify->m_szCode);
            if (found == m_index.end())
                continue;
            m_keys[static_cast<size_t>(found->second)]->OnZNSDataNotify(kind, record);
            const size_t s = static_cast<size_t>(found->second);
            const LONGLONG upTo = notify->m_nValues[ZNF_TOTALVOLUME];
            run.Deliver(delivered[s] + 1, upTo + 1, ticksOf[s], Clock::now());
            total += upTo - delivered[s];
            delivered[s] = upTo;
        }
        meter.Stop();
        done = true;
        market.join();
        Drain();
        run.Report(state, meter.Cores(marketCpu));
    }

private:
    int Symbols() const { return static_cast<int>(m_codes.size()); }

    // Tick of symbol S: each one adds a lot, so the total volume numbers the symbol's ticks.
    CSimEvent Tick(int nSymbol)
    {
        return SimTradeTick(m_symbols[static_cast<size_t>(nSymbol)], kStart, ++m_totals[static_cast<size_t>(nSymbol)]);
    }

    void Drain()
    {
        MSG msg;
        BYTE record[ZN_NOTIFY_SIZE];
        while (PeekMessage(&msg, m_hWnd, 0, 0, PM_REMOVE)) {
            if (msg.message == ZN_WM_NOTIFY)
                ZNGetNotify(msg.lParam, record, nullptr);
        }
    }

    HWND m_hWnd = nullptr;
    ZNHANDLE m_hQuote = 0;
    std::vector<CString> m_codes;
    std::vector<int> m_symbols;
    std::vector<LONGLONG> m_totals;
    std::vector<std::unique_ptr<CStockKey>> m_keys;
    std::unordered_map<std::string, int> m_index;
};

void BM_FeedAtRate(benchmark::State& state)
{
    CFeed feed;
    if (!feed.Start(state))
        return;
    for (auto _ : state)
        feed.Run(state, static_cast<double>(state.range(0)));
    feed.Stop();
}

// The floor: two hand-offs by condition variable, market -> relay -> consumer.
class CHandOff {
public:
    void Put(LONGLONG nTick)
    {
        {
            std::lock_guard<std::mutex> guard(m_lock);
            m_queue.push_back(nTick);
        }
        m_wake.notify_one();
    }

    // Blocks until there is something or the hand-off is closed; FALSE once closed and empty.
    BOOL TakeAll(std::deque<LONGLONG>& ticks)
    {
        std::unique_lock<std::mutex> lock(m_lock);
        m_wake.wait(lock, [this] { return !m_queue.empty() || m_bClosed; });
        ticks.swap(m_queue);
        m_queue.clear();
        return !ticks.empty();
    }

    void Close()
    {
        {
            std::lock_guard<std::mutex> guard(m_lock);
            m_bClosed = TRUE;
        }
        m_wake.notify_one();
    }

private:
    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<LONGLONG> m_queue;
    BOOL m_bClosed = FALSE;
};

void BM_BareHandOff(benchmark::State& state)
{
    const double rate = static_cast<double>(state.range(0));
    const LONGLONG ticks = static_cast<LONGLONG>(rate * kSeconds);
    for (auto _ : state) {
        CRun run;
        run.m_sent.resize(static_cast<size_t>(ticks));
        run.m_latencies.reserve(static_cast<size_t>(ticks));
        std::vector<LONGLONG> identity(static_cast<size_t>(ticks));
        for (LONGLONG i = 0; i < ticks; ++i)
            identity[static_cast<size_t>(i)] = i;
        CHandOff toRelay;
        CHandOff toConsumer;
        std::atomic<double> marketCpu {0};
        CMeter meter;
        std::thread market([&] {
            marketCpu = Offer(rate, ticks, [&](LONGLONG i) {
                run.m_sent[static_cast<size_t>(i)] = Clock::now();
                toRelay.Put(i);
            });
            toRelay.Close();
        });
        std::thread relay([&] {
            std::deque<LONGLONG> batch;
            while (toRelay.TakeAll(batch)) {
                for (LONGLONG tick : batch)
                    toConsumer.Put(tick);
            }
            toConsumer.Close();
        });
        std::deque<LONGLONG> batch;
        while (toConsumer.TakeAll(batch)) {
            for (LONGLONG tick : batch)
                run.Deliver(tick, tick + 1, identity, Clock::now());
        }
        meter.Stop();
        market.join();
        relay.join();
        run.Report(state, meter.Cores(marketCpu));
    }
}

BENCHMARK(BM_BareHandOff)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_FeedAtRate)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
