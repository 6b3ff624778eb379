// The quote road of its benchmarks: quote panes on one hub, background cues
// on and a K-bar column, while a market thread offers ticks at a steady rate
// (ticks a second) to the simulated market. A feed window takes the
// library's posts and hands each record to the hub, as the program's feed
// manager does; a window the hub tells last of each record stands for the
// end of the road: by then every pane has redrawn its changed cells. The
// floor hands each record straight to that window, past the hub and panes.
// Counters: p50_ms and p99_ms (tick put in to the record's last redraw),
// main_cores (CPU time of the main thread over the run's wall time) and
// main_cores_offered (the same over the time the ticks were put in, or to
// the last record if later: ticks of symbols no pane shows never come, and
// the run waits out their time),
// delivered and undelivered (ticks whose record arrived, or not), records
// (how many the hub told of) and main_us_per_record,
// offered_per_s (the rate the market thread achieved), backlog_s (how long
// the main thread worked on after the last tick was in), rows, shown_rows
// (those the panes show at once) and shared_rows (rows whose symbol another
// row shows too, when the market lists fewer symbols).
#pragma once

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muTitle/MUTitleMgr.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimMarket.h"
#include "outside/simmarket/SimUniverse.h"

#include "bench/PumpPending.h"
#include "bench/RoadFloor.h"
#include "bench/SimTradeTick.h"
#include "bench/ThreadCpuSeconds.h"
#include "bench/panes/quote/BenchQuotePane.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <thread>
#include <unordered_map>
#include <vector>

namespace quoteroad {

using Clock = std::chrono::steady_clock;

inline constexpr double kSeconds = 2.0;
inline constexpr char kTitle[] = "1;2;48;78;79;80;7;8;9;52;51;253";
inline constexpr LONG kDate = 20240614;
inline const LONGLONG kStart = SimUtcMillis(kDate, 10 * 3600000LL);
inline const UINT kStopMessage = WM_USER + 1;

// The end of the road: which ticks each record carried, by the symbol's
// total volume counted from where the run started it, and when the hub told
// this window of it.
struct CRoadEnd {
    std::vector<Clock::time_point> m_sent;
    // Per symbol, the run's ticks in order, and the total volume before them.
    std::vector<std::vector<LONGLONG>> m_ticksOf;
    std::vector<LONGLONG> m_base;
    std::vector<size_t> m_delivered;
    std::unordered_map<std::string, int> m_index;
    std::vector<double> m_latencies;
    LONGLONG m_nDelivered = 0;
    LONGLONG m_nRecords = 0;
    Clock::time_point m_lastRecord;

    void OnRecord(const ZNSymbolNotify* pNotify)
    {
        ++m_nRecords;
        auto found = m_index.find(pNotify->m_szCode);
        if (found == m_index.end())
            return;
        const size_t s = static_cast<size_t>(found->second);
        const LONGLONG nRunTicks = pNotify->m_nValues[ZNF_TOTALVOLUME] - m_base[s];
        const size_t nUpTo = static_cast<size_t>(std::clamp<LONGLONG>(nRunTicks, 0,
            static_cast<LONGLONG>(m_ticksOf[s].size())));
        const Clock::time_point now = Clock::now();
        m_lastRecord = now;
        for (size_t n = m_delivered[s]; n < nUpTo; ++n) {
            const size_t nTick = static_cast<size_t>(m_ticksOf[s][n]);
            m_latencies.push_back(std::chrono::duration<double, std::milli>(now - m_sent[nTick]).count());
            ++m_nDelivered;
        }
        m_delivered[s] = std::max(m_delivered[s], nUpTo);
    }
};

inline CRoadEnd* g_pEnd = nullptr;
inline HWND g_hHub = nullptr;
inline HWND g_hEnd = nullptr;
inline BOOL g_bToHub = TRUE;

inline LRESULT CALLBACK FeedProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != ZN_WM_NOTIFY)
        return DefWindowProc(hwnd, message, wParam, lParam);
    alignas(int) BYTE record[ZN_NOTIFY_SIZE] = {};
    int nKind = ZNS_Invalid;
    const HWND hTo = g_bToHub ? g_hHub : g_hEnd;
    if (ZNGetNotify(lParam, record, &nKind) && nKind != ZNS_Invalid && hTo != nullptr)
        SendMessage(hTo, WM_ZUL_QUOTEDATA, static_cast<WPARAM>(nKind), reinterpret_cast<LPARAM>(record));
    return 0;
}

inline LRESULT CALLBACK EndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ZUL_QUOTEDATA && static_cast<int>(wParam) == ZNS_SymbolTick && g_pEnd != nullptr
        && lParam != 0)
        g_pEnd->OnRecord(reinterpret_cast<const ZNSymbolNotify*>(lParam));
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// The market's stocks and ETFs, then its indices and its futures and option
// contracts of the day, so that the road's rows need no symbol twice.
inline std::vector<CString> ListedCodes()
{
    CSimUniverse universe;
    std::vector<CString> codes;
    if (!universe.LoadDefault())
        return codes;
    const CSimMarket market(universe, 7, kDate);
    for (const bool bShares : {true, false}) {
        for (int s = 0; s < market.GetCount(); ++s) {
            const CSimInstrument& instrument = market.GetInstrument(s);
            const bool bShare = instrument.m_nKind == SIM_KIND_STOCK || instrument.m_nKind == SIM_KIND_ETF;
            const bool bContract = instrument.m_nKind == SIM_KIND_INDEX || instrument.m_nKind == SIM_KIND_FUTURE
                || instrument.m_nKind == SIM_KIND_OPTION;
            if ((bShares ? bShare : bContract) && ZNSimFindSymbol(instrument.m_strCode) >= 0)
                codes.push_back(instrument.m_strCode);
        }
    }
    return codes;
}

// The road to the panes a subclass opens on the hub, each tick to one of the
// symbols it names.
class CRoad {
public:
    virtual ~CRoad() = default;

    BOOL Start(benchmark::State& state)
    {
        char folder[] = "/tmp/zul-quoteroad-XXXXXX";
        if (mkdtemp(folder) == nullptr)
            return Fail(state);
        PrepareHome(folder);
        if (!StartSimMarketHubAtHome(folder, m_hubParent, m_hub))
            return Fail(state);
        g_hHub = m_hub.GetSafeHwnd();
        WNDCLASS feed {};
        feed.lpfnWndProc = FeedProc;
        feed.lpszClassName = "ZulQuoteRoadFeed";
        RegisterClass(&feed);
        m_hFeed = CreateWindowEx(0, feed.lpszClassName, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        if (m_hFeed == nullptr || !ZNSInit(m_hFeed, 1, "ZUL", "1", 3))
            return Fail(state);
        if (!OpenPanes(m_hub, m_codes) || m_codes.empty())
            return Fail(state);
        m_end.m_index.reserve(m_codes.size());
        for (size_t s = 0; s < m_codes.size(); ++s) {
            m_end.m_index.emplace(m_codes[s].GetString(), static_cast<int>(s));
            m_symbols.push_back(ZNSimFindSymbol(m_codes[s]));
        }
        WNDCLASS wc {};
        wc.lpfnWndProc = EndProc;
        wc.lpszClassName = "ZulQuoteRoadEnd";
        RegisterClass(&wc);
        m_hEnd = CreateWindowEx(0, wc.lpszClassName, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        g_hEnd = m_hEnd;
        // Registered after the panes, so told last.
        if (m_hEnd == nullptr || !m_hub.AddNotifyWnd(m_hEnd))
            return Fail(state);
        m_totals.assign(m_codes.size(), 0);
        for (int s = 0; s < Symbols(); ++s) {
            CStockKey* pKey = RowKey(m_codes[static_cast<size_t>(s)]);
            m_totals[static_cast<size_t>(s)] = pKey != nullptr ? std::max<LONGLONG>(pKey->GetField(52), 0) : 0;
        }
        PumpPending();
        return TRUE;
    }

    void Run(benchmark::State& state, double dRate)
    {
        const LONGLONG nTicks = static_cast<LONGLONG>(dRate * kSeconds);
        m_end.m_sent.assign(static_cast<size_t>(nTicks), Clock::time_point());
        m_end.m_ticksOf.assign(m_codes.size(), {});
        m_end.m_latencies.clear();
        m_end.m_latencies.reserve(static_cast<size_t>(nTicks));
        m_end.m_nDelivered = 0;
        m_end.m_nRecords = 0;
        m_end.m_lastRecord = Clock::time_point();
        m_end.m_base = m_totals;
        m_end.m_delivered.assign(m_codes.size(), 0);
        for (LONGLONG i = 0; i < nTicks; ++i)
            m_end.m_ticksOf[static_cast<size_t>(i % Symbols())].push_back(i);
        std::vector<CSimEvent> events(static_cast<size_t>(nTicks));
        for (LONGLONG i = 0; i < nTicks; ++i)
            events[static_cast<size_t>(i)] = Tick(static_cast<int>(i % Symbols()));
        g_pEnd = &m_end;
        std::atomic<bool> bDone {false};
        double dOffering = 0;
        const DWORD dwMain = GetCurrentThreadId();
        const double dCpu = ThreadCpuSeconds();
        const Clock::time_point start = Clock::now();
        std::thread market([&] {
            LONGLONG nNext = 0;
            while (nNext < nTicks) {
                const LONGLONG nDue = std::min(nTicks,
                    static_cast<LONGLONG>(std::chrono::duration<double>(Clock::now() - start).count() * dRate) + 1);
                for (; nNext < nDue; ++nNext) {
                    m_end.m_sent[static_cast<size_t>(nNext)] = Clock::now();
                    ZNSimInjectEvent(events[static_cast<size_t>(nNext)]);
                }
                std::this_thread::sleep_for(std::chrono::microseconds(50));
            }
            dOffering = std::chrono::duration<double>(Clock::now() - start).count();
            ZNSimSync();
            for (int nWait = 0; nWait < 300 && !bDone; ++nWait)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            PostThreadMessage(dwMain, kStopMessage, 0, 0);
        });
        MSG msg;
        while (m_end.m_nDelivered < nTicks && GetMessage(&msg, nullptr, 0, 0) > 0 && msg.message != kStopMessage) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        const double dWall = std::chrono::duration<double>(Clock::now() - start).count();
        const double dMainCpu = ThreadCpuSeconds() - dCpu;
        bDone = true;
        market.join();
        // A run that ended on its last record leaves the market's stop behind,
        // which would end the next run at once.
        while (PeekMessage(&msg, nullptr, kStopMessage, kStopMessage, PM_REMOVE)) {
        }
        DropPendingRecords();
        g_pEnd = nullptr;
        std::vector<double>& latencies = m_end.m_latencies;
        std::sort(latencies.begin(), latencies.end());
        if (!latencies.empty()) {
            state.counters["p50_ms"] = latencies[latencies.size() / 2];
            state.counters["p99_ms"] = latencies[latencies.size() * 99 / 100];
        }
        state.counters["main_cores"] = dWall > 0 ? dMainCpu / dWall : 0;
        const double dToLast = std::chrono::duration<double>(m_end.m_lastRecord - start).count();
        const double dOffered = std::max(dOffering, dToLast);
        state.counters["main_cores_offered"] = dOffered > 0 ? dMainCpu / dOffered : 0;
        state.counters["delivered"] = static_cast<double>(m_end.m_nDelivered);
        // Ticks merge into fewer records while the main thread is behind, so
        // its time per record is the measure of the road's own cost.
        state.counters["records"] = static_cast<double>(m_end.m_nRecords);
        state.counters["main_us_per_record"] = m_end.m_nRecords > 0 ? dMainCpu * 1e6 / static_cast<double>(m_end.m_nRecords) : 0;
        state.counters["undelivered"] = static_cast<double>(nTicks - m_end.m_nDelivered);
        // How long the main thread went on after the last tick was put in.
        state.counters["backlog_s"] = dWall - dOffering;
        // Below the asked rate when putting ticks in had to wait for the library.
        state.counters["offered_per_s"] = dOffering > 0 ? static_cast<double>(nTicks) / dOffering : 0;
        state.counters["rows"] = Rows();
        state.counters["shown_rows"] = ShownRows();
        state.counters["shared_rows"] = std::max(0, Rows() - Symbols());
    }

protected:
    // Before the hub starts over the program folder pszFolder.
    virtual void PrepareHome(const char* pszFolder) { static_cast<void>(pszFolder); }
    // The panes opened on hub, and the symbols the ticks go to.
    virtual BOOL OpenPanes(CStockMgr& hub, std::vector<CString>& codes) = 0;
    // A key the panes hold of the symbol, NULL when none does.
    virtual CStockKey* RowKey(const CString& strSymbol) = 0;
    virtual int Rows() const = 0;
    virtual int ShownRows() = 0;

private:
    BOOL Fail(benchmark::State& state)
    {
        state.SkipWithError("the road did not start");
        return FALSE;
    }

    int Symbols() const { return static_cast<int>(m_codes.size()); }

    // What the library still posts after a run is fetched and left, so the
    // next run starts on an empty queue.
    void DropPendingRecords()
    {
        MSG msg;
        BYTE record[ZN_NOTIFY_SIZE];
        while (PeekMessage(&msg, m_hFeed, ZN_WM_NOTIFY, ZN_WM_NOTIFY, PM_REMOVE))
            ZNGetNotify(msg.lParam, record, nullptr);
    }

    // Each tick adds a lot and moves the price, so cells and cues change.
    CSimEvent Tick(int nSymbol)
    {
        return SimTradeTick(m_symbols[static_cast<size_t>(nSymbol)], kStart, ++m_totals[static_cast<size_t>(nSymbol)]);
    }

    CWnd m_hubParent;
    CStockMgr m_hub;
    std::vector<CString> m_codes;
    std::vector<int> m_symbols;
    std::vector<LONGLONG> m_totals;
    HWND m_hFeed = nullptr;
    HWND m_hEnd = nullptr;
    CRoadEnd m_end;
};

// nPanes quote panes of nRowsPerPane rows each, every pane at most
// nMaxHeight pixels tall: rows past that are scrolled to.
class CQuoteRoad : public CRoad {
public:
    CQuoteRoad(int nPanes, int nRowsPerPane, int nMaxHeight)
        : m_nPanes(nPanes), m_nRowsPerPane(nRowsPerPane), m_nMaxHeight(nMaxHeight)
    {
    }

protected:
    BOOL OpenPanes(CStockMgr& hub, std::vector<CString>& codes) override
    {
        codes = ListedCodes();
        if (codes.empty())
            return FALSE;
        // Ticks go only to symbols that a row shows.
        codes.resize(std::min<size_t>(codes.size(), static_cast<size_t>(Rows())));
        hub.GetTitleMgr()->AddNewTitle("T_ROAD", "road", 0, kTitle);
        m_parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, 0, 0, 900, m_nMaxHeight, NULL, NULL);
        for (int p = 0; p < m_nPanes; ++p) {
            CString strCodes;
            for (int r = 0; r < m_nRowsPerPane; ++r) {
                const size_t nAt = static_cast<size_t>(p * m_nRowsPerPane + r) % codes.size();
                strCodes += strCodes.IsEmpty() ? "" : ",";
                strCodes += codes[nAt];
            }
            if (!OpenPane(strCodes))
                return FALSE;
        }
        return TRUE;
    }
    CStockKey* RowKey(const CString& strSymbol) override
    {
        for (CBenchQuotePane* pPane : m_panes) {
            if (CStockKey* pKey = pPane->GetRowKey(strSymbol))
                return pKey;
        }
        return nullptr;
    }
    int Rows() const override { return m_nPanes * m_nRowsPerPane; }
    int ShownRows() override { return static_cast<int>(m_panes.size()) * m_panes.front()->GetRowsPerTile(); }

private:
    BOOL OpenPane(const CString& strCodes)
    {
        auto* pPane = new CBenchQuotePane;
        pPane->m_data.m_strTitleListID = "T_ROAD";
        pPane->m_data.m_nRow = 1;
        pPane->m_data.m_nColumn = 1;
        pPane->m_data.m_nBkCue = 1;
        CListID id;
        id.SetData(5, strCodes, 0);
        pPane->m_data.SetListID(id);
        if (!pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 860, 120), &m_parent,
                static_cast<UINT>(100 + m_panes.size())))
            return FALSE;
        pPane->InitialUpdate();
        pPane->SetPaneActive(TRUE);
        // Just tall enough for its rows, or as tall as it may be.
        int cy = 120;
        for (; cy < m_nMaxHeight && pPane->GetRowsPerTile() < m_nRowsPerPane; cy += 4)
            pPane->SetWindowPos(NULL, 0, 0, 860, cy, SWP_NOMOVE | SWP_NOZORDER);
        m_panes.push_back(pPane);
        return pPane->GetRowsPerTile() >= m_nRowsPerPane || cy >= m_nMaxHeight;
    }

    const int m_nPanes;
    const int m_nRowsPerPane;
    const int m_nMaxHeight;
    CWnd m_parent;
    std::vector<CBenchQuotePane*> m_panes;
};

// Kept to the end of the process: the window system is gone before static
// destructors would run.
// One road a program: the first call's makes it.
template <class MakeRoad>
CRoad* GetRoad(benchmark::State& state, MakeRoad make)
{
    static CRoad* pRoad = make();
    static const BOOL bStarted = pRoad->Start(state);
    if (!bStarted && !state.error_occurred())
        state.SkipWithError("the road did not start");
    return bStarted ? pRoad : nullptr;
}

// The road make() returns as pszName, at each of rates ticks a second, and
// its floor past the hub as pszFloor, registered last: the records it hands
// past the hub never reach the panes.
template <class MakeRoad>
bool RegisterRoad(const char* pszName, const char* pszFloor, MakeRoad make,
    std::initializer_list<int64_t> rates = {10000})
{
    auto* pRoadBench = benchmark::RegisterBenchmark(pszName, [=](benchmark::State& state) {
        CRoad* pRoad = GetRoad(state, make);
        if (pRoad == nullptr)
            return;
        for (auto _ : state)
            pRoad->Run(state, static_cast<double>(state.range(0)));
    });
    auto* pFloorBench = benchmark::RegisterBenchmark(pszFloor, [=](benchmark::State& state) {
        RunRoadFloor(state, GetRoad(state, make), g_bToHub);
    });
    for (auto* pBench : {pRoadBench, pFloorBench}) {
        for (const int64_t nRate : rates)
            pBench->Arg(nRate);
        pBench->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
    }
    return true;
}

} // namespace quoteroad
