// The signal road's hot paths: a 500-record block through the adapter into a
// data set of 10,000 with two listeners, and 500 items filtered with every
// rule on and appended to a list of 10,000 and "ALL"; each beside the bare
// shared-pointer appends and set inserts of the same count.
#include "panes/signal/SignalCallBackDataAdapter.h"
#include "panes/signal/SignalFilter.h"
#include "panes/signal/SignalList.h"

#include "outside/ZNProxy/ZNSignalMessage.h"

#include "bench/panes/signal/SignalBenchStandIns.h"

#include <benchmark/benchmark.h>

#include <set>

namespace {

const int kBlock = 500;
const int kHeld = 10000;

// Only adds up batch sizes, so the listeners themselves cost next to nothing in the measured time.
struct CQuietListener : ISignalDataListener {
    size_t nSeen = 0;
    void OnSignalData(const CString&, SignalItemVectorPtr items) override { nSeen += items->size(); }
    void DoSunrise(const CString&) override {}
    void Reset() override {}
};

// Builds one message of nCount records numbered from nFirst. The time of day wraps every 18,000
// records: number 10000 gives 32400 + 10000 = 42400 (11:46:40), and number 18000 is back at 9:00.
std::vector<char> Block(uint32_t nFirst, int nCount)
{
    std::vector<ZNSignalRecord> records(static_cast<size_t>(nCount));
    for (int i = 0; i < nCount; ++i) {
        // Times of a trading session, as the server stamps them, however long the run.
        const uint32_t nSeq = nFirst + static_cast<uint32_t>(i);
        records[static_cast<size_t>(i)].nTime = 9 * 3600 + static_cast<int32_t>(nSeq % (5 * 3600));
        records[static_cast<size_t>(i)].nVolume = 5;
        records[static_cast<size_t>(i)].pszSymbol = "2330.TW";
    }
    return ZNMakeSignalData(1, "AL000134", 20260105, SIGNAL_KIND_VOLUME, nFirst, records);
}

void BM_DoSignalCallBack500(benchmark::State& state)
{
    CSignalCallBackDataAdapter adapter(SilentSignalProxy());
    CQuietListener first;
    CQuietListener second;
    adapter.AddListener(&first);
    adapter.AddListener(&second);
    // Fills the data set before timing starts. The temporary vector lives until the end of this
    // full expression, so the pointer stays valid for the whole call.
    adapter.DoSignalCallBack(reinterpret_cast<const SignalCallBackData*>(Block(0, kHeld).data()));
    uint32_t nNext = kHeld;
    for (auto _ : state) {
        state.PauseTiming();
        // The block is built while the clock is stopped and kept in a named vector, because the
        // adapter is given a bare pointer into it. Numbers continue after the prefill: 10000,
        // 10500 and so on.
        const std::vector<char> msg = Block(nNext, kBlock);
        nNext += kBlock;
        state.ResumeTiming();
        adapter.DoSignalCallBack(reinterpret_cast<const SignalCallBackData*>(msg.data()));
    }
    benchmark::DoNotOptimize(first.nSeen + second.nSeen);
}
BENCHMARK(BM_DoSignalCallBack500);

// Starts empty, unlike the adapter benchmark, so the first twenty rounds only grow the containers.
// Creating each item is part of the timed work.
void BM_Floor_SharedAppendsAndSetInserts500(benchmark::State& state)
{
    SignalItemVector items;
    std::set<uint32_t> seqs;
    uint32_t nNext = 0;
    for (auto _ : state) {
        for (int i = 0; i < kBlock; ++i) {
            seqs.insert(nNext++);
            items.push_back(std::make_shared<CSignalItem>());
        }
        // The vector and the set are cut back together to the newest 10,000. At 10,500 items the
        // first 500 go, and lower_bound(10500 - 10000) drops numbers 0 to 499 from the set. The
        // subtraction cannot go below zero here, since more than 10,100 numbers have been given
        // out.
        if (items.size() > 10100) {
            items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(items.size() - kHeld));
            seqs.erase(seqs.begin(), seqs.lower_bound(nNext - kHeld));
        }
    }
    benchmark::DoNotOptimize(items.data());
}
BENCHMARK(BM_Floor_SharedAppendsAndSetInserts500);

// Time and sequence number are the same value, so both rise together and a batch starting at
// nFirst continues where the previous one ended.
SignalItemVector Items(int nFirst, int nCount)
{
    SignalItemVector items;
    for (int i = 0; i < nCount; ++i) {
        auto item = std::make_shared<CSignalItem>();
        item->m_strSymbol = "2330.TW";
        item->m_strAlertID = "AL000134.TW";
        item->m_nMarket = 1;
        item->m_nKind = SIGNAL_KIND_VOLUME;
        item->m_nSeq = nFirst + i;
        item->m_nTime = nFirst + i;
        item->m_nPrice = 1000;
        item->m_nVolume = 5;
        items.push_back(item);
    }
    return items;
}

void BM_FilterAndAppend500(benchmark::State& state)
{
    CSignalFilter filter(ListedStockLookup());
    filter.SetSymbolFilter({"2330.TW"});
    CSignalModeData settings;
    settings.SetFilterByExch(1);
    // 1 is the exchange that ListedStockLookup answers for every symbol.
    settings.GetExchID()->Add(1);
    settings.SetSymbolList(1);
    settings.SetPriceFilter(1, CSignalModeData::SLOT_TWC);
    settings.SetAvgVolFilter(1, CSignalModeData::SLOT_TWC);
    settings.GetCondition()->push_back({1, 0, 1, {1}, -1});
    CSignalList list("AL000134.TW");
    CSignalList all("ALL");
    list.CreateItems();
    all.CreateItems();
    SignalItemVector added;
    BOOL bInOrder = TRUE;
    // The prefill goes straight into the list without passing the filter, and before timing
    // starts.
    list.Append(Items(0, kHeld), added, bInOrder);
    all.Append(added, added, bInOrder);
    int nNext = kHeld;
    for (auto _ : state) {
        state.PauseTiming();
        const SignalItemVector batch = Items(nNext, kBlock);
        nNext += kBlock;
        state.ResumeTiming();
        SignalItemVector passing;
        filter.FilterItems(settings, batch, passing);
        SignalItemVector fresh;
        SignalItemVector ignored;
        list.Append(passing, fresh, bInOrder);
        // The second list is fed from what the first Append hands back in fresh, not from passing,
        // so the two calls must stay in this order.
        all.Append(fresh, ignored, bInOrder);
    }
    benchmark::DoNotOptimize(list.GetCount());
}
BENCHMARK(BM_FilterAndAppend500);

void BM_Floor_AppendUnfiltered500(benchmark::State& state)
{
    SignalItemVector list = Items(0, kHeld);
    // Copies the pointers, not the items: both vectors share the same 10,000 signals, and later
    // rounds add the same items to both.
    SignalItemVector all = list;
    int nNext = kHeld;
    for (auto _ : state) {
        state.PauseTiming();
        const SignalItemVector batch = Items(nNext, kBlock);
        nNext += kBlock;
        state.ResumeTiming();
        list.insert(list.end(), batch.begin(), batch.end());
        all.insert(all.end(), batch.begin(), batch.end());
        // Both vectors start full, so every round reaches 10,500 and drops the oldest 500. They
        // grow and shrink alike, so testing one size serves for both. An old item is freed only
        // when the second erase lets go of it.
        if (list.size() > 10100) {
            list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(list.size() - kHeld));
            all.erase(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(all.size() - kHeld));
        }
    }
    benchmark::DoNotOptimize(list.data());
}
BENCHMARK(BM_Floor_AppendUnfiltered500);

} // namespace
