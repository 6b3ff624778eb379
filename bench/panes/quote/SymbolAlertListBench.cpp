// The symbol alert list of a time-and-sales pane in a main window: alerts
// into a store of 20,000 with a search set, a by-symbol tab of 2,000 symbols
// sorted by price, and a batch end putting 50 arrivals into a 40-row view;
// each beside its floor.
#include "frame/FrameMgr.h"
#include "base/AppContext.h"
#include "frame/HostApp.h"
#include "frame/SourceKindHelper.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/simmarket/SimCalendar.h"
#include "panes/quote/SymbolAlertListWnd.h"
#include "panes/tick/RUVModeData.h"
#include "panes/tick/RUVPaneWnd.h"
#include "quotedata/StockMgr.h"

#include "bench/FixtureSlot.h"
#include "bench/MarketProgram.h"
#include "bench/PumpPending.h"
#include "bench/ScratchHome.h"
#include "bench/panes/tick/BenchTSPane.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <mutex>
#include <random>
#include <vector>

// The list's own stores, for setting up and undoing what a run needs.
class CSymbolAlertListProbe {
public:
    static void ShuffleTab(CSymbolAlertListWnd* pList, std::mt19937& rng)
    {
        std::lock_guard<std::recursive_mutex> lock(pList->m_itemLock);
        SymbolAlertRecordList& items = pList->m_tabItems[static_cast<size_t>(pList->m_nCurTab)];
        std::shuffle(items.begin(), items.end(), rng);
    }
    static void SortBy(CSymbolAlertListWnd* pList, int nField)
    {
        pList->m_nSortField = nField;
        pList->m_nSortState = 1;
    }
    static void Resort(CSymbolAlertListWnd* pList) { pList->ResortTab(FALSE); }
    static size_t TabSize(CSymbolAlertListWnd* pList)
    {
        std::lock_guard<std::recursive_mutex> lock(pList->m_itemLock);
        return pList->m_tabItems[static_cast<size_t>(pList->m_nCurTab)].size();
    }
};

namespace {

constexpr int kRowsShown = 40;

// The alerts' trigger source: the market's, which the shipped settings show.
CString& SourceTitle()
{
    static CString s_strTitle;
    return s_strTitle;
}

SymbolAlertRecordPtr MakeAlert(int nSymbol, int nDirection, double dPrice, LONGLONG nSequence)
{
    auto pAlert = std::make_shared<SymbolAlertRecord>();
    pAlert->m_strSource = SourceTitle();
    pAlert->m_nTime = 90000 + static_cast<int>(nSequence % 40000);
    pAlert->m_strSymbol.Format("%04d.TW", 1000 + nSymbol);
    pAlert->m_strAlertName = nDirection == 1 ? "創新高" : "創新低";
    pAlert->m_nDirection = nDirection;
    pAlert->m_dPrice = dPrice;
    pAlert->m_dRefPrice = 100.0;
    pAlert->m_dVolume = 1000.0 + static_cast<double>(nSequence % 977);
    pAlert->m_nSequence = nSequence;
    return pAlert;
}

CScratchHome& Home()
{
    static CScratchHome s_home("zul-alert-list-bench");
    return s_home;
}

// A program with its frame manager over the simulated market, and a main
// window with one time-and-sales pane whose list shows 40 rows.
struct CAlertListFixture {
    CAlertListFixture()
    {
        if (!Home().IsReady() || !m_program.StartApp(SimUtcMillis(20240614, 10 * 3600000LL)))
            return;
        SourceTitle() = GetSourceKindHelper(GetAppContext()->GetFrameMgr()->GetHostApp()).GetKindName(1);
        if (!m_program.OpenMainWindow())
            return;
        ZNSimAdvance(60000);
        PumpPending();
        m_pPane = new CBenchTSPane;
        if (!m_pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 900, 600), m_program.m_pFrame, 1))
            return;
        m_pPane->InitialUpdate();
        m_pPane->SetPaneActive(TRUE);
        m_pList = m_pPane->GetAlertList();
        if (m_pList == nullptr)
            return;
        PumpPending();
        // Grown by the rows the view lacks for 40.
        CRect rcRow;
        m_pList->OnAlert(MakeAlert(0, 1, 100.0, ++m_nSequence));
        m_pList->OnServiceState(2);
        PumpPending();
        if (!m_pList->GetRowRect(0, &rcRow))
            return;
        CRect rcList;
        m_pList->GetClientRect(&rcList);
        const int nMissing = kRowsShown * rcRow.Height() - (rcList.bottom - rcRow.top);
        m_pPane->MoveWindow(0, 0, 900, 600 + nMissing + 1);
        PumpPending();
        m_bReady = true;
    }

    void Feed(int nCount, int nSymbols)
    {
        for (int i = 0; i < nCount; ++i) {
            const LONGLONG n = ++m_nSequence;
            const double dPrice = 50.0 + static_cast<double>((n * 7919) % 5000) / 10.0;
            m_pList->OnAlert(MakeAlert(static_cast<int>(n % nSymbols), 1 + static_cast<int>(n % 2), dPrice, n));
        }
    }

    void Close() { m_program.Close(); }

    // Made on first use, closed by main once every benchmark ran.
    static CAlertListFixture* Get(benchmark::State& state) { return ReadyFixture<CAlertListFixture>(state, "the pane did not start"); }

    bool m_bReady = false;
    CMarketProgram m_program;
    CBenchTSPane* m_pPane = nullptr;
    CSymbolAlertListWnd* m_pList = nullptr;
    LONGLONG m_nSequence = 0;
};

// Runs in arrival order without a search: the view shows every alert.
void StartOver(CAlertListFixture* pFixture, int nMode)
{
    pFixture->m_pList->OnFind(FALSE, "");
    pFixture->m_pPane->SwitchAlertMode(nMode);
    PumpPending();
}

void BM_AlertsIntoASearchedStore(benchmark::State& state)
{
    CAlertListFixture* pFixture = CAlertListFixture::Get(state);
    if (pFixture == nullptr)
        return;
    StartOver(pFixture, 0);
    const size_t nStart = pFixture->m_pList->GetMasterItems().size();
    if (nStart < 20000) {
        pFixture->Feed(static_cast<int>(20000 - nStart), 2000);
        pFixture->m_pList->OnServiceState(2);
        PumpPending();
    }
    pFixture->m_pList->OnFind(FALSE, "12");
    PumpPending();
    for (auto _ : state)
        pFixture->Feed(100, 2000);
    state.counters["store_at_end"] = static_cast<double>(pFixture->m_pList->GetMasterItems().size());
    pFixture->m_pList->OnServiceState(2);
    PumpPending();
}
BENCHMARK(BM_AlertsIntoASearchedStore)->Unit(benchmark::kMicrosecond)->Iterations(50);

// 100 shared pointers put at the front of a store of 20,000 under a lock.
template <typename Store, typename PushFront>
void RunFrontInserts(benchmark::State& state, PushFront pushFront)
{
    Store store(20000, std::make_shared<int>(0));
    std::mutex lock;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            std::lock_guard<std::mutex> guard(lock);
            pushFront(store, std::make_shared<int>(i));
        }
    }
    state.counters["store_at_end"] = static_cast<double>(store.size());
}

void BM_FrontInsertsUnderALockFloor(benchmark::State& state)
{
    RunFrontInserts<std::vector<std::shared_ptr<int>>>(
        state, [](auto& store, std::shared_ptr<int> p) { store.insert(store.begin(), std::move(p)); });
}
BENCHMARK(BM_FrontInsertsUnderALockFloor)->Unit(benchmark::kMicrosecond)->Iterations(50);

// The store's own container: the same inserts at the front of a deque.
void BM_FrontInsertsIntoADequeUnderALockFloor(benchmark::State& state)
{
    RunFrontInserts<std::deque<std::shared_ptr<int>>>(
        state, [](auto& store, std::shared_ptr<int> p) { store.push_front(std::move(p)); });
}
BENCHMARK(BM_FrontInsertsIntoADequeUnderALockFloor)->Unit(benchmark::kMicrosecond)->Iterations(50);

void BM_ResortTab(benchmark::State& state)
{
    CAlertListFixture* pFixture = CAlertListFixture::Get(state);
    if (pFixture == nullptr)
        return;
    StartOver(pFixture, 1);
    CSymbolAlertListWnd* pList = pFixture->m_pList;
    pFixture->Feed(4000, 2000);
    pList->OnServiceState(2);
    PumpPending();
    CSymbolAlertListProbe::SortBy(pList, 48);
    std::mt19937 rng(7);
    for (auto _ : state) {
        state.PauseTiming();
        CSymbolAlertListProbe::ShuffleTab(pList, rng);
        state.ResumeTiming();
        CSymbolAlertListProbe::Resort(pList);
    }
    state.counters["symbols"] = static_cast<double>(CSymbolAlertListProbe::TabSize(pList));
    PumpPending();
}
BENCHMARK(BM_ResortTab)->Unit(benchmark::kMicrosecond);

void BM_SortDoublesFloor(benchmark::State& state)
{
    std::vector<std::pair<double, int>> prices;
    std::mt19937 rng(7);
    for (int i = 0; i < 2000; ++i)
        prices.emplace_back(50.0 + static_cast<double>(rng() % 5000) / 10.0, i);
    for (auto _ : state) {
        state.PauseTiming();
        std::shuffle(prices.begin(), prices.end(), rng);
        state.ResumeTiming();
        // Ascending by price, ties by the symbol's place: the list's comparator's shape.
        std::sort(prices.begin(), prices.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first < b.first : a.second < b.second;
        });
        benchmark::DoNotOptimize(prices.data());
    }
}
BENCHMARK(BM_SortDoublesFloor)->Unit(benchmark::kMicrosecond);

void BM_BatchEndIntoAFortyRowView(benchmark::State& state)
{
    CAlertListFixture* pFixture = CAlertListFixture::Get(state);
    if (pFixture == nullptr)
        return;
    StartOver(pFixture, 0);
    CSymbolAlertListWnd* pList = pFixture->m_pList;
    pList->SetTopItem(0);
    pList->Invalidate();
    pList->UpdateWindow();
    for (auto _ : state) {
        state.PauseTiming();
        pFixture->Feed(50, 2000);
        state.ResumeTiming();
        pList->OnServiceState(2);
        PumpPending();
        pList->UpdateWindow();
    }
    state.counters["rows_shown"] = kRowsShown;
}
BENCHMARK(BM_BatchEndIntoAFortyRowView)->Unit(benchmark::kMicrosecond)->Iterations(100);

void BM_FullPaintFloor(benchmark::State& state)
{
    CAlertListFixture* pFixture = CAlertListFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CSymbolAlertListWnd* pList = pFixture->m_pList;
    for (auto _ : state) {
        pList->Invalidate(FALSE);
        pList->UpdateWindow();
    }
}
BENCHMARK(BM_FullPaintFloor)->Unit(benchmark::kMicrosecond);

} // namespace

// fontconfig keeps its caches for the life of the process and never frees
// them; a sanitizer build's leak check at exit would report them.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

int main(int argc, char** argv)
{
    return RunBenchmarksThenClose<CAlertListFixture>(argc, argv);
}
