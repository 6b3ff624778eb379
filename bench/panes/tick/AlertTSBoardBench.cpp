// A time-and-sales pane set to the alert board (three lists) over a list of
// twenty stocks while their alert trades arrive at a steady rate (a second,
// the argument): a market thread puts each trade in when it is due, the
// quote library's thread makes it an alert record and calls the event hub,
// the board queues it and asks for the library's message-data notification,
// and the window thread makes the rows and paints whenever its queue is
// empty, as the program's loop does; what is still queued when the market
// stops is handled after the run and its paints counted then.
// Counters: median_ms and p99_ms, from a trade put in to the first paint of a
// board list showing it or a later alert of its symbol; main_cores, the
// window thread's CPU time over the run's wall time; shown, the trades
// counted so; paints, the window thread's paints. The floor runs the same
// trades into a sink in the board's place on the hub that only queues the
// records and has the window thread count them.
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/muSymbol/ListID.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimAlerts.h"
#include "outside/simmarket/SimUniverse.h"
#include "panes/index/TickAlertListWnd.h"
#include "panes/tick/AlertTSBoard.h"
#include "panes/tick/AlertTSEventHub.h"
#include "panes/tick/RUVModeData.h"
#include "panes/tick/RUVPaneWnd.h"
#include "platform/kernel/AppPaths.h"
#include "quotedata/StockListHolder.h"
#include "quotedata/StockMgr.h"

#include "bench/FixtureSlot.h"
#include "bench/MarketProgram.h"
#include "bench/PacedFeed.h"
#include "bench/PumpPending.h"
#include "bench/ScratchHome.h"
#include "bench/panes/tick/BenchTSPane.h"
#include "bench/ThreadCpuSeconds.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const int kSymbols = 20;
const double kSeconds = 2.0;
const LONGLONG kStart = SimUtcMillis(20240614, 10 * 3600000LL);
const LONGLONG kTradeTime = kStart + 60000;
const UINT kStopMessage = WM_USER + 1;
const UINT kCountMessage = WM_USER + 2;

// One symbol's trades: each brings ten times its usual tick volume (an alert
// trade by volume), so its total volume numbers it.
struct CSymbolTrades {
    CString m_strCode;
    int m_nSimSymbol = -1;
    LONGLONG m_nPrice = 0;
    LONGLONG m_nStep = 1;
    LONGLONG m_nTotal = 0;
    LONGLONG m_nRunBase = 0;
    std::vector<Clock::time_point> m_sent;
    std::atomic<LONGLONG> m_nPut {0};
    LONGLONG m_nShown = 0;
};

// In the board's place for the floor: the records queued under a lock, the
// window thread told to count them.
class CCountingSink : public IAlertTSSink {
public:
    void OnAlertTSEvent(const void* pRecord) override
    {
        const auto* pAlert = static_cast<const ZNAlertTSRecord*>(pRecord);
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_queue.push_back(*pAlert);
        }
        PostMessage(m_hWnd, kCountMessage, 0, 0);
    }
    void Take(std::vector<ZNAlertTSRecord>& records)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        records.swap(m_queue);
        m_queue.clear();
    }

    HWND m_hWnd = NULL;

private:
    std::mutex m_lock;
    std::vector<ZNAlertTSRecord> m_queue;
};

// What the program's quote-server manager does with 0x464: fetch the record
// and send it to the quote hub.
LRESULT CALLBACK FeedProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != ZN_WM_NOTIFY)
        return DefWindowProc(hwnd, message, wParam, lParam);
    alignas(int) BYTE record[ZN_NOTIFY_SIZE];
    int nKind = -1;
    if (ZNGetNotify(lParam, record, &nKind) && g_pStockMgr != nullptr)
        g_pStockMgr->SendMessage(WM_ZUL_QUOTEDATA, static_cast<WPARAM>(nKind), reinterpret_cast<LPARAM>(record));
    return 0;
}

CScratchHome& Home()
{
    static CScratchHome s_home("zul-alert-board-bench");
    return s_home;
}

// The shipped trade services, the first offering trade alerts.
bool WriteAlertService()
{
    std::ifstream shipped(ZulShareFolder() + "/Config/TradeService.ini");
    std::stringstream text;
    text << shipped.rdbuf();
    std::string ini = text.str();
    const size_t nAt = ini.find("ExtraConfig=");
    if (nAt == std::string::npos)
        return false;
    ini.replace(nAt, 12, "ExtraConfig=AlertTS:1;");
    std::filesystem::create_directories(ZulWritableRoot() + "/Config");
    std::ofstream out(ZulWritableRoot() + "/Config/TradeService.ini");
    out << ini;
    return out.good();
}

struct CAlertBoardFixture {
    CAlertBoardFixture()
    {
        if (!Home().IsReady() || !WriteAlertService() || !m_program.StartApp(kStart) || !m_program.OpenMainWindow())
            return;
        // The trade library's services, as the program's login loads them.
        if (DealMgr() == nullptr || !ZKPInit(NULL, "ZKProxy2", 1))
            return;
        if (DealMgr()->GetActServiceTSID().IsEmpty())
            DealMgr()->SetActService(0);
        ZNSimAdvance(60000);
        PumpPending();
        CString strCodes;
        if (!PickSymbols(strCodes))
            return;
        m_pPane = new CBenchTSPane;
        RUVModeData* pData = m_pPane->GetTSModeData();
        pData->SetUIType(0).SetType(1).SetFilterProd(0).SetColumn(3);
        CListID id;
        id.SetData(5, strCodes, 0);
        pData->SetListID(id);
        if (!m_pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1200, 700), m_program.m_pFrame, 1))
            return;
        m_pPane->InitialUpdate();
        PumpPending();
        CStockListHolder* pHolder = m_pPane->GetListHolder();
        if (m_pPane->GetViewKind() != RUVPaneWnd::VIEW_ALERT_BOARD || !m_pPane->IsAlertSubscribed() || pHolder == nullptr)
            return;
        m_pBoard = static_cast<CAlertTSBoard*>(m_pPane->GetView());
        for (int s = 0; s < kSymbols; ++s) {
            int nKey = -1;
            if (!pHolder->FindSymbol(m_trades[static_cast<size_t>(s)].m_strCode, &nKey))
                return;
            m_symbolOfKey[nKey] = s;
            CString strCode = m_trades[static_cast<size_t>(s)].m_strCode;
            m_symbolOfCode[strCode.Left(strCode.ReverseFind('.'))] = s;
        }
        WNDCLASS wc {};
        wc.lpfnWndProc = FeedProc;
        wc.lpszClassName = "ZulAlertBoardBench";
        RegisterClass(&wc);
        m_hControl = CreateWindowEx(0, wc.lpszClassName, "", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
        m_sink.m_hWnd = m_hControl;
        if (m_hControl == NULL || !ZNSInit(m_hControl, 1, "ZUL", "1", 3))
            return;
        m_bReady = m_pBoard->GetWindowCount() == 3;
    }

    // The universe's first twenty stocks.
    bool PickSymbols(CString& strCodes)
    {
        CSimUniverse universe;
        if (!universe.LoadDefault())
            return false;
        m_trades = std::vector<CSymbolTrades>(kSymbols);
        int s = 0;
        for (const CSimInstrument& instrument : universe.m_instruments) {
            if (s == kSymbols)
                break;
            if (instrument.m_nKind != SIM_KIND_STOCK)
                continue;
            CSymbolTrades& trades = m_trades[static_cast<size_t>(s)];
            trades.m_strCode = instrument.m_strCode;
            trades.m_nSimSymbol = ZNSimFindSymbol(instrument.m_strCode);
            trades.m_nPrice = instrument.FloorToGrid(instrument.m_nBase);
            trades.m_nStep = 10 * SimAverageTickVolume(instrument);
            if (s > 0)
                strCodes += ",";
            strCodes += instrument.m_strCode;
            ++s;
        }
        return s == kSymbols;
    }

    void Run(benchmark::State& state, double dRate, bool bFloor)
    {
        const LONGLONG nTrades = static_cast<LONGLONG>(dRate * kSeconds);
        for (CSymbolTrades& trades : m_trades) {
            trades.m_nRunBase = trades.m_nTotal;
            trades.m_sent.assign(static_cast<size_t>(nTrades / kSymbols + 1), Clock::time_point());
            trades.m_nPut = 0;
            trades.m_nShown = 0;
        }
        CAlertTSEventHub& hub = CAlertTSEventHub::GetInstance();
        if (bFloor) {
            hub.AddSink(&m_sink);
            hub.RemoveSink(m_pBoard);
        }
        m_latencies.clear();
        m_nPaints = 0;
        m_latencies.reserve(static_cast<size_t>(nTrades));
        const HWND hControl = m_hControl;
        const Clock::time_point start = Clock::now();
        const double dCpu = ThreadCpuSeconds();
        std::thread market = StartPacedFeed(nTrades, dRate, start, hControl, kStopMessage, [this](LONGLONG i) { Put(i); });
        MSG msg;
        while (GetMessage(&msg, NULL, 0, 0) > 0) {
            if (msg.hwnd == hControl && msg.message == kStopMessage)
                break;
            Dispatch(msg);
        }
        const double dWall = std::chrono::duration<double>(Clock::now() - start).count();
        const double dMainCpu = ThreadCpuSeconds() - dCpu;
        market.join();
        // What is still queued, the paints last, counted as it is shown.
        ZNSimSync();
        while (PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
            Dispatch(msg);
        if (bFloor) {
            hub.AddSink(m_pBoard);
            hub.RemoveSink(&m_sink);
        }
        std::sort(m_latencies.begin(), m_latencies.end());
        state.counters["put"] = static_cast<double>(nTrades);
        state.counters["paints"] = static_cast<double>(m_nPaints);
        state.counters["shown"] = static_cast<double>(m_latencies.size());
        state.counters["main_cores"] = dMainCpu / dWall;
        if (!m_latencies.empty()) {
            state.counters["median_ms"] = m_latencies[m_latencies.size() / 2];
            state.counters["p99_ms"] = m_latencies[m_latencies.size() * 99 / 100];
        }
    }

    void Dispatch(MSG& msg)
    {
        if (msg.hwnd == m_hControl && msg.message == kCountMessage) {
            CountQueued();
            return;
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
        if (msg.message == WM_PAINT) {
            ++m_nPaints;
            NotePainted(msg.hwnd);
        }
    }

    // Trade i is of stock i mod 20.
    void Put(LONGLONG i)
    {
        CSymbolTrades& trades = m_trades[static_cast<size_t>(i % kSymbols)];
        const LONGLONG k = trades.m_nPut.load();
        trades.m_nTotal += trades.m_nStep;
        CSimEvent tick;
        tick.m_nKind = SIM_EVENT_TICK;
        tick.m_nSymbol = trades.m_nSimSymbol;
        tick.m_nTime = kTradeTime;
        tick.m_nPrice = trades.m_nPrice;
        tick.m_nVolume = trades.m_nStep;
        tick.m_nTotalVolume = trades.m_nTotal;
        trades.m_sent[static_cast<size_t>(k)] = Clock::now();
        trades.m_nPut = k + 1;
        ZNSimInjectEvent(tick);
    }

    // The trades of a symbol up to the one of nTotal count as shown now.
    void NoteShown(int nSymbol, LONGLONG nTotal, Clock::time_point now)
    {
        CSymbolTrades& trades = m_trades[static_cast<size_t>(nSymbol)];
        const LONGLONG nShown = std::min((nTotal - trades.m_nRunBase) / trades.m_nStep, trades.m_nPut.load());
        for (; trades.m_nShown < nShown; ++trades.m_nShown)
            m_latencies.push_back(
                std::chrono::duration<double, std::milli>(now - trades.m_sent[static_cast<size_t>(trades.m_nShown)]).count());
    }

    void NotePainted(HWND hwnd)
    {
        const Clock::time_point now = Clock::now();
        for (int w = 0; w < m_pBoard->GetWindowCount(); ++w) {
            CTickAlertListWnd* pList = m_pBoard->GetWindow(w);
            if (pList->GetSafeHwnd() != hwnd)
                continue;
            for (int r = 0; r < pList->GetVisibleRows(); ++r) {
                const CTickAlertItem* pItem = m_pBoard->GetStore().RecordAt(pList->SlotOfRow(r));
                const auto it = pItem != nullptr ? m_symbolOfKey.find(pItem->nKey) : m_symbolOfKey.end();
                if (it != m_symbolOfKey.end())
                    NoteShown(it->second, pItem->nVolume2, now);
            }
        }
    }

    void CountQueued()
    {
        std::vector<ZNAlertTSRecord> records;
        m_sink.Take(records);
        const Clock::time_point now = Clock::now();
        for (const ZNAlertTSRecord& record : records) {
            const CString strCode(record.m_szSymbol, static_cast<int>(strnlen(record.m_szSymbol, sizeof(record.m_szSymbol))));
            const auto it = m_symbolOfCode.find(strCode);
            if (it != m_symbolOfCode.end())
                NoteShown(it->second, record.m_tick.m_nVolume2, now);
        }
    }

    void Close()
    {
        if (m_hControl != NULL)
            DestroyWindow(m_hControl);
        m_program.Close();
    }

    static CAlertBoardFixture* Get(benchmark::State& state)
    {
        return ReadyFixture<CAlertBoardFixture>(state, "the pane did not show the alert board");
    }

    bool m_bReady = false;
    CMarketProgram m_program;
    CBenchTSPane* m_pPane = nullptr;
    CAlertTSBoard* m_pBoard = nullptr;
    HWND m_hControl = NULL;
    CCountingSink m_sink;
    std::vector<CSymbolTrades> m_trades;
    std::map<int, int> m_symbolOfKey;
    std::map<CString, int> m_symbolOfCode;
    std::vector<double> m_latencies;
    long m_nPaints = 0;
};

void BM_AlertTradesIntoTheBoardAtRate(benchmark::State& state)
{
    CAlertBoardFixture* pFixture = CAlertBoardFixture::Get(state);
    if (pFixture == nullptr)
        return;
    for (auto _ : state)
        pFixture->Run(state, static_cast<double>(state.range(0)), false);
    state.counters["board_rows"] = static_cast<double>(pFixture->m_pBoard->GetStore().GetCount());
}
BENCHMARK(BM_AlertTradesIntoTheBoardAtRate)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FloorQueueAndCountAtRate(benchmark::State& state)
{
    CAlertBoardFixture* pFixture = CAlertBoardFixture::Get(state);
    if (pFixture == nullptr)
        return;
    for (auto _ : state)
        pFixture->Run(state, static_cast<double>(state.range(0)), true);
}
BENCHMARK(BM_FloorQueueAndCountAtRate)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

// fontconfig keeps its caches for the life of the process and never frees
// them; a sanitizer build's leak check at exit would report them.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

int main(int argc, char** argv)
{
    return RunBenchmarksThenClose<CAlertBoardFixture>(argc, argv);
}
