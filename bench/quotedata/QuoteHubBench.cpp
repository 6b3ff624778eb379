// The quote hub's own share of a notification: a 0x464 sent to the hub and
// fanned out to 50 windows, measured against the same 50 sends made directly
// (the floor); allocations made by the walk are counted. Then the code table
// look-up, a quote snapshot of 1,000 symbols and the lock's read pair.
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/kernel/CriticalSection.h"
#include "quotedata/ReadWriteLock.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"
#include "quotedata/StockTable.h"

#include "bench/SimMarketHub.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {

std::atomic<long> s_nAllocations {0};
#if defined(__SANITIZE_ADDRESS__)
const bool kCounting = false;
#else
const bool kCounting = true;
#endif

const int kWindows = 50;

LRESULT CALLBACK ReceiverProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ZUL_QUOTEDATA)
        return 1;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// The hub over the simulated market, its parent and 50 registered windows.
struct CHubFixture {
    CHubFixture()
    {
        m_bReady = StartSimMarketHub(m_parent, m_hub);
        WNDCLASS wc {};
        wc.lpfnWndProc = ReceiverProc;
        wc.lpszClassName = "ZulHubBenchReceiver";
        RegisterClass(&wc);
        for (int i = 0; i < kWindows && m_bReady; ++i) {
            HWND hwnd = CreateWindowEx(0, wc.lpszClassName, "", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
            m_windows.push_back(hwnd);
            m_bReady = hwnd != NULL && m_hub.AddNotifyWnd(hwnd);
        }
        g_pStockMgr = &m_hub;
    }
    // Kept to the end of the process: the window system is gone before
    // static destructors would run.
    static CHubFixture& Get()
    {
        static CHubFixture* pFixture = new CHubFixture;
        return *pFixture;
    }

    BOOL m_bReady = FALSE;
    CWnd m_parent;
    CStockMgr m_hub;
    std::vector<HWND> m_windows;
};

// Kind 0, system status: no work of the hub's own before the fan-out.
void BM_QuoteNotifyThroughHub(benchmark::State& state)
{
    CHubFixture& fixture = CHubFixture::Get();
    if (!fixture.m_bReady) {
        state.SkipWithError("the hub did not start");
        return;
    }
    ZNSystemStatus status {1};
    HWND hHub = fixture.m_hub.GetSafeHwnd();
    long nBefore = s_nAllocations;
    for (auto _ : state)
        benchmark::DoNotOptimize(SendMessage(hHub, WM_ZUL_QUOTEDATA, 0, reinterpret_cast<LPARAM>(&status)));
    if (kCounting)
        state.counters["allocs_per_notify"] =
            static_cast<double>(s_nAllocations - nBefore) / static_cast<double>(state.iterations());
    state.counters["windows"] = kWindows;
}
BENCHMARK(BM_QuoteNotifyThroughHub);

// The floor: the hub's window reached once and the 50 windows reached directly.
void BM_QuoteNotifyDirectFloor(benchmark::State& state)
{
    CHubFixture& fixture = CHubFixture::Get();
    ZNSystemStatus status {1};
    HWND hFirst = fixture.m_windows.empty() ? NULL : fixture.m_windows[0];
    long nBefore = s_nAllocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SendMessage(hFirst, WM_ZUL_QUOTEDATA, 0, reinterpret_cast<LPARAM>(&status)));
        for (HWND hwnd : fixture.m_windows)
            benchmark::DoNotOptimize(SendMessage(hwnd, WM_ZUL_QUOTEDATA, 0, reinterpret_cast<LPARAM>(&status)));
    }
    if (kCounting)
        state.counters["allocs_per_notify"] =
            static_cast<double>(s_nAllocations - nBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_QuoteNotifyDirectFloor);

// 2,000 codes, one of them held a second time.
void FillTable(CStockTable& table)
{
    table.InitHashTable(2503);
    char szCode[20];
    for (int i = 0; i < 2000; ++i) {
        snprintf(szCode, sizeof(szCode), "%04d.TW", 1000 + i);
        table.AddSymbol(szCode, i);
    }
    table.AddSymbol("1500.TW", 2000);
}

void BM_CollectIndices(benchmark::State& state)
{
    CStockTable table;
    FillTable(table);
    CArray<int> indices;
    indices.SetSize(0, 8);
    for (auto _ : state) {
        indices.RemoveAll();
        benchmark::DoNotOptimize(table.CollectIndices("1500.TW", &indices));
    }
    state.counters["entries"] = 2000;
}
BENCHMARK(BM_CollectIndices);

// The floor: one look-up in the first table.
void BM_CollectIndicesLookupFloor(benchmark::State& state)
{
    CStockTable table;
    FillTable(table);
    int nIndex = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(table.Lookup("1500.TW", nIndex));
}
BENCHMARK(BM_CollectIndicesLookupFloor);

// 1,000 entries: the universe's symbols in order, from the start again when
// it holds fewer (the quote server gives one record per distinct code, so
// the entries come as relation records).
std::unique_ptr<CStockList> MakeThousand(CStockMgr& hub)
{
    std::vector<SymbolInfo> table;
    hub.GetSymbolTableMgr()->GetAllSymbols(table);
    CString strCodes;
    for (const SymbolInfo& info : table)
        strCodes += CString(strCodes.IsEmpty() ? "" : ",") + info.m_szCode;
    // The symbols the quote server answers for, each once.
    char* pKnown = NULL;
    int nKnown = 0;
    if (!ZNGetSymbolInfos(strCodes, &pKnown, &nKnown) || nKnown <= 0)
        return nullptr;
    std::vector<SymbolInfo> all(reinterpret_cast<SymbolInfo*>(pKnown), reinterpret_cast<SymbolInfo*>(pKnown) + nKnown);
    ZNFreeBuffer(pKnown);
    std::vector<SymbolInfo> records(1000);
    for (size_t i = 0; i < records.size(); ++i)
        records[i] = all[i % all.size()];
    auto pList = std::make_unique<CStockList>();
    if (!pList->LoadRelations(reinterpret_cast<const char*>(records.data()), static_cast<int>(records.size())))
        return nullptr;
    // Keys are made a pass of distinct codes at a time; the timed refresh
    // then asks for the quotes of all 1,000 in one request.
    for (size_t nFirst = 0; nFirst < records.size(); nFirst += all.size()) {
        CArray<int> indices;
        for (size_t i = nFirst; i < records.size() && i < nFirst + all.size(); ++i)
            indices.Add(static_cast<int>(i));
        if (!pList->RefreshQuotes(&indices, TRUE))
            return nullptr;
    }
    return pList;
}

void BM_RefreshQuotes(benchmark::State& state)
{
    CHubFixture& fixture = CHubFixture::Get();
    std::unique_ptr<CStockList> pList = fixture.m_bReady ? MakeThousand(fixture.m_hub) : nullptr;
    if (pList == nullptr || pList->GetCount() != 1000 || !pList->RefreshQuotes(NULL, TRUE)) {
        state.SkipWithError("no list of 1,000 symbols");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(pList->RefreshQuotes(NULL, TRUE));
    state.counters["symbols"] = pList->GetCount();
}
BENCHMARK(BM_RefreshQuotes)->Unit(benchmark::kMillisecond);

// The floor: the one quote request for the same 1,000 symbols.
void BM_RefreshQuotesRequestFloor(benchmark::State& state)
{
    CHubFixture& fixture = CHubFixture::Get();
    std::unique_ptr<CStockList> pList = fixture.m_bReady ? MakeThousand(fixture.m_hub) : nullptr;
    if (pList == nullptr) {
        state.SkipWithError("no list of 1,000 symbols");
        return;
    }
    const int nItem = ZN_QUOTEITEM_HEAD + ZN_QUOTEDATA_SIZE;
    std::vector<BYTE> request(static_cast<size_t>(nItem) * static_cast<size_t>(pList->GetCount()));
    for (int i = 0; i < pList->GetCount(); ++i) {
        BYTE* pItem = request.data() + static_cast<size_t>(i) * nItem;
        CString strCode;
        pList->GetSymbolStr(i, strCode, FALSE);
        memset(pItem, ' ', 19);
        memcpy(pItem, strCode.GetString(), static_cast<size_t>(strCode.GetLength()));
        ZNQuoteAttr attr {};
        attr.m_nLength = ZN_QUOTEDATA_SIZE;
        memcpy(pItem + 19, &attr, sizeof(attr));
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(ZNGetQuote(request.data(), static_cast<int>(request.size()), pList->GetCount(), "ZUL"));
}
BENCHMARK(BM_RefreshQuotesRequestFloor)->Unit(benchmark::kMillisecond);

void BM_LockReadUnlockRead(benchmark::State& state)
{
    CReadWriteLock lock;
    for (auto _ : state) {
        lock.LockRead();
        lock.UnlockRead();
    }
}
BENCHMARK(BM_LockReadUnlockRead);

// The floor: the three critical-section passes of a read pair (the write
// and count sections to come in, the count section to leave).
void BM_LockReadCriticalSectionFloor(benchmark::State& state)
{
    CCriticalSection csWrite;
    CCriticalSection csCount;
    for (auto _ : state) {
        csWrite.Lock();
        csCount.Lock();
        csCount.Unlock();
        csWrite.Unlock();
        csCount.Lock();
        csCount.Unlock();
    }
}
BENCHMARK(BM_LockReadCriticalSectionFloor);

} // namespace

// AddressSanitizer keeps its own allocator: allocations are counted without it.
#if !defined(__SANITIZE_ADDRESS__)
// Every allocation counted; kept out of line so that the compiler does not
// pair the replaced new and delete with malloc and free at their callers.
__attribute__((noinline)) void* operator new(std::size_t nSize)
{
    ++s_nAllocations;
    if (void* p = std::malloc(nSize != 0 ? nSize : 1))
        return p;
    throw std::bad_alloc();
}

__attribute__((noinline)) void operator delete(void* p) noexcept
{
    std::free(p);
}

__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
#endif
