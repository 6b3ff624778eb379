// Twenty tick panes (layout 4, one stock each, the free slot showing the time
// and sales or the bid/ask table) on the quote road while the
// market trades at a steady rate (ticks a second, the argument) across their
// symbols: a market thread puts each tick in when it is due, the quote
// library's thread posts 0x464, and the window's thread fetches the record,
// sends it through the quote hub to the panes and paints what they
// invalidated whenever its queue is empty, as the program's loop does.
// Counters: median_ms and p99_ms, from a tick put in to the first paint of
// its own symbol's board that shows it (the post of 0x464 follows the put,
// so this bounds the post-to-paint time from above); main_cores, the window
// thread's CPU time over the run's wall time; shown, the ticks whose board
// showed them; board_paints_per_s, how often the twenty boards painted.
// The floor runs the same market with the records fetched but sent nowhere.
#include "base/AppPaths.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimUniverse.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"
#include "panes/tick/TickQuoteWnd.h"
#include "quotedata/StockMgr.h"

#include "bench/PacedFeed.h"
#include "bench/PumpPending.h"
#include "bench/RoadFloor.h"
#include "bench/SimMarketHub.h"
#include "bench/ThreadCpuSeconds.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const int kPanes = 20;
const double kSeconds = 2.0;
const LONGLONG kDayTime = SimUtcMillis(20240614, 10 * 3600000LL);
const UINT kStopMessage = WM_USER + 1;

// When each tick of a symbol was put in, numbered by the total volume it
// brings, and how many of them its board has shown.
struct CSymbolTicks {
    int m_nSimSymbol = -1;
    LONGLONG m_nBaseVolume = 0;
    std::vector<Clock::time_point> m_sent;
    std::atomic<LONGLONG> m_nPut {0};
    LONGLONG m_nShown = 0;
};

std::vector<CSymbolTicks>* g_pTicks = nullptr;
std::vector<double>* g_pLatencies = nullptr;
LONGLONG g_nBoardPaints = 0;

// The board of kind 2, noting after each paint which ticks it now shows.
class CTimedBoardWnd : public CTickQuoteWnd {
    DECLARE_DYNCREATE(CTimedBoardWnd)
public:
    void DrawContent(CDC* pDC) override;
};
IMPLEMENT_DYNCREATE(CTimedBoardWnd, CTickQuoteWnd)

class CRoadPane : public CTickPaneWnd {
public:
    CTickModeData* GetModeData(int nMode) override { return nMode == 1 ? &m_data : NULL; }
    CRuntimeClass* GetChildClass(int nIndex) override
    {
        return nIndex == 2 ? RUNTIME_CLASS(CTimedBoardWnd) : CTickPaneWnd::GetChildClass(nIndex);
    }
    CTickModeData m_data;
    int m_nIndex = -1;
};

void CTimedBoardWnd::DrawContent(CDC* pDC)
{
    CTickQuoteWnd::DrawContent(pDC);
    auto* pPane = dynamic_cast<CRoadPane*>(GetOwnerPane());
    CStockKey* pKey = GetStockKey();
    if (g_pTicks == nullptr || pPane == nullptr || pKey == nullptr || pPane->m_nIndex < 0)
        return;
    ++g_nBoardPaints;
    CSymbolTicks& ticks = (*g_pTicks)[static_cast<size_t>(pPane->m_nIndex)];
    const LONGLONG nShown = std::min(static_cast<LONGLONG>(pKey->GetField(MU_FIELD_TOTALVOL)) - ticks.m_nBaseVolume,
                                     ticks.m_nPut.load());
    const Clock::time_point now = Clock::now();
    for (; ticks.m_nShown < nShown; ++ticks.m_nShown)
        g_pLatencies->push_back(std::chrono::duration<double, std::milli>(now - ticks.m_sent[ticks.m_nShown]).count());
}

// What the program's feed manager does with 0x464: fetch the record and send
// it to the quote hub.
CStockMgr* g_pHub = nullptr;
BOOL g_bToHub = TRUE;
LRESULT CALLBACK FeedProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != ZN_WM_NOTIFY)
        return DefWindowProc(hwnd, message, wParam, lParam);
    alignas(int) BYTE record[ZN_NOTIFY_SIZE];
    int nKind = -1;
    if (ZNGetNotify(lParam, record, &nKind) && g_pHub != nullptr && g_bToHub)
        g_pHub->SendMessage(WM_ZUL_QUOTEDATA, static_cast<WPARAM>(nKind), reinterpret_cast<LPARAM>(record));
    return 0;
}

struct CRoad {
    BOOL Start()
    {
        char folder[] = "/tmp/zul-tickroadbench-XXXXXX";
        if (!StartSimMarketHubAtNewHome(folder, m_hubParent, m_hub))
            return FALSE;
        g_pHub = &m_hub;
        // The language pack gives the titles their kind names, as in the program.
        AfxSetResourceHandle(::LoadLibrary("muVersion"));
        WNDCLASS wc {};
        wc.lpfnWndProc = FeedProc;
        wc.lpszClassName = "ZulTickRoadFeed";
        RegisterClass(&wc);
        m_hFeed = CreateWindowEx(0, wc.lpszClassName, "", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
        if (m_hFeed == NULL || !ZNSInit(m_hFeed, 1, "ZUL", "1", 3))
            return FALSE;
        CSimUniverse universe;
        if (!universe.LoadDefault())
            return FALSE;
        m_ticks = std::vector<CSymbolTicks>(kPanes);
        m_parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, 0, 0, 1600, 1000, NULL, NULL);
        int nPane = 0;
        for (const CSimInstrument& instrument : universe.m_instruments) {
            if (nPane == kPanes)
                break;
            if (instrument.m_nKind != SIM_KIND_STOCK)
                continue;
            auto* pPane = new CRoadPane;
            pPane->m_nIndex = nPane;
            pPane->m_data.SetFontSize(12);
            pPane->m_data.SetLayout(4);
            // The free slot: the time and sales in half the panes, the bid/ask table in the others.
            pPane->m_data.SetSubchart(nPane % 2 == 0 ? 3 : 7);
            pPane->m_data.CheckSymbol(instrument.m_strCode, TRUE, FALSE);
            const CRect rc(CPoint((nPane % 5) * 320, (nPane / 5) * 250), CSize(320, 250));
            if (!pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, rc, &m_parent, 100 + nPane))
                return FALSE;
            pPane->InitialUpdate();
            if (pPane->GetStockKey() == nullptr)
                return FALSE;
            m_ticks[static_cast<size_t>(nPane)].m_nSimSymbol = ZNSimFindSymbol(instrument.m_strCode);
            m_panes.push_back(pPane);
            ++nPane;
        }
        Settle();
        return nPane == kPanes;
    }

    // Everything the start posted is handled and painted.
    void Settle()
    {
        ZNSimSync();
        for (int i = 0; i < 5; ++i) {
            PumpPending();
            for (CRoadPane* pPane : m_panes)
                pPane->UpdateWindow();
        }
    }

    void Run(benchmark::State& state, double dRate)
    {
        const LONGLONG nTicks = static_cast<LONGLONG>(dRate * kSeconds);
        for (size_t s = 0; s < m_ticks.size(); ++s) {
            CSymbolTicks& ticks = m_ticks[s];
            const int nVolume = m_panes[s]->GetStockKey()->GetField(MU_FIELD_TOTALVOL);
            ticks.m_nBaseVolume = nVolume == MU_NOVALUE ? 0 : nVolume;
            ticks.m_sent.assign(static_cast<size_t>(nTicks / kPanes + 1), Clock::time_point());
            ticks.m_nPut = 0;
            ticks.m_nShown = 0;
        }
        std::vector<double> latencies;
        latencies.reserve(static_cast<size_t>(nTicks));
        g_pTicks = &m_ticks;
        g_pLatencies = &latencies;
        g_nBoardPaints = 0;
        const HWND hFeed = m_hFeed;
        const Clock::time_point start = Clock::now();
        const double dCpu = ThreadCpuSeconds();
        std::thread market = StartPacedFeed(nTicks, dRate, start, hFeed, kStopMessage, [this](LONGLONG i) { Put(i); });
        MSG msg;
        while (GetMessage(&msg, NULL, 0, 0) > 0) {
            if (msg.hwnd == hFeed && msg.message == kStopMessage)
                break;
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        const double dWall = std::chrono::duration<double>(Clock::now() - start).count();
        const double dMainCpu = ThreadCpuSeconds() - dCpu;
        market.join();
        g_pTicks = nullptr;
        g_pLatencies = nullptr;
        Settle();
        std::sort(latencies.begin(), latencies.end());
        state.counters["shown"] = static_cast<double>(latencies.size());
        state.counters["main_cores"] = dMainCpu / dWall;
        state.counters["board_paints_per_s"] = static_cast<double>(g_nBoardPaints) / dWall;
        if (!latencies.empty()) {
            state.counters["median_ms"] = latencies[latencies.size() / 2];
            state.counters["p99_ms"] = latencies[latencies.size() * 99 / 100];
        }
    }

    // Tick i is of pane i mod 20's symbol, a lot at a price that walks.
    void Put(LONGLONG i)
    {
        CSymbolTicks& ticks = m_ticks[static_cast<size_t>(i % kPanes)];
        const LONGLONG k = ticks.m_nPut.load();
        CSimEvent tick;
        tick.m_nKind = SIM_EVENT_TICK;
        tick.m_nSymbol = ticks.m_nSimSymbol;
        tick.m_nTime = kDayTime;
        tick.m_nTotalVolume = ticks.m_nBaseVolume + k + 1;
        tick.m_nPrice = 10000 + (k % 20) * 5;
        tick.m_nVolume = 1;
        ticks.m_sent[static_cast<size_t>(k)] = Clock::now();
        ticks.m_nPut = k + 1;
        ZNSimInjectEvent(tick);
    }

    CWnd m_hubParent;
    CStockMgr m_hub;
    CWnd m_parent;
    HWND m_hFeed = NULL;
    std::vector<CRoadPane*> m_panes;
    std::vector<CSymbolTicks> m_ticks;
};

// Kept to the end of the process: the window system is gone before static
// destructors would run.
CRoad* GetRoad(benchmark::State& state)
{
    static CRoad* pRoad = nullptr;
    static BOOL bReady = FALSE;
    if (pRoad == nullptr) {
        pRoad = new CRoad;
        bReady = pRoad->Start();
    }
    if (!bReady)
        state.SkipWithError("the panes did not start");
    return bReady ? pRoad : nullptr;
}

void BM_TwentyPanesAtRate(benchmark::State& state)
{
    CRoad* pRoad = GetRoad(state);
    if (pRoad == nullptr)
        return;
    for (auto _ : state)
        pRoad->Run(state, static_cast<double>(state.range(0)));
}
BENCHMARK(BM_TwentyPanesAtRate)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Registered last: the records it drops never reach the panes' keys, so a
// road run after it would start from stale volumes.
void BM_FloorFetchOnlyAtRate(benchmark::State& state)
{
    RunRoadFloor(state, GetRoad(state), g_bToHub);
}
BENCHMARK(BM_FloorFetchOnlyAtRate)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
