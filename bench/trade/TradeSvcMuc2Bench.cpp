// The worker's once-a-second due check over 200 trade-type dates, none due,
// beside a walk of the same map reading one field; and a holding cycle's
// list of 500 futures rows (both legs, each once) told to the login server,
// beside joining the 500 texts.
#include "outside/MUSProxy/MUSObj.h"
#include "outside/ZKProxy2/ZKTSResultLogin.h"
#include "trade/HoldingHanlder.h"
#include "trade/TradeSvcMuc2.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <set>
#include <vector>

namespace {

constexpr int kNodes = 200;
constexpr int kRows = 500;
// Both symbols fit in a row: the first takes bytes 4 to 72, the second 73 to 141.
constexpr int kRowSize = 224;

// Update only fills in the override; the using line lets the benchmarks call Append directly.
class CBenchHanlder : public CHoldingHanlder {
public:
    CBenchHanlder() : CHoldingHanlder(MUS_ACC_FUTOPT) {}
    BOOL Update(HANDLE, BOOL*) override { return FALSE; }
    using CHoldingHanlder::Append;
};

CTradeSvcMuc2& Service()
{
    // Built on the first call and never deleted, so its callers share one service. The server B1
    // is added before the service that names it is made.
    static CTradeSvcMuc2* s_pService = [] {
        MUS_TSINFO ts {};
        std::strcpy(ts.szID, "B1");
        MUSAddTS(&ts);
        auto* pService = new CTradeSvcMuc2("B1", "Bench");
        const long long nNow = static_cast<long long>(std::time(nullptr));
        CZKTSResultLogin login;
        login.SetIdentity("B1", "", nNow);
        for (int i = 0; i < kNodes; ++i) {
            ZKP_TDATE_RECORD record {};
            record.nDate = 20260105;
            record.nDateNext = 20260106;
            record.nDateLast = 20260102;
            // A day after the start, so that no date falls due during the run.
            record.nTimeNext = static_cast<int>(nNow + 86400);
            record.nTradeType = i;
            record.nAccountType = 1;
            login.AddTDate(record);
        }
        // A login's dates are refreshed half an hour later.
        pService->ApplyLoginTDate(&login);
        return pService;
    }();
    return *s_pService;
}

void BM_CheckNextTDate(benchmark::State& state)
{
    CTradeSvcMuc2& service = Service();
    const long long nNow = static_cast<long long>(std::time(nullptr));
    int nType = 0;
    // Checked once before timing: with a date due, the loop would measure something other than the
    // idle check.
    if (service.CheckNextTDate(nNow, nType))
        state.SkipWithError("a date is due");
    for (auto _ : state)
        benchmark::DoNotOptimize(service.CheckNextTDate(nNow, nType));
    // Counted per node, 200 to a call, so the rate can be set beside the map walk's.
    state.SetItemsProcessed(state.iterations() * kNodes);
}
BENCHMARK(BM_CheckNextTDate);

void BM_FloorMapWalk(benchmark::State& state)
{
    std::map<CString, TDateNode> nodes;
    for (int i = 0; i < kNodes; ++i) {
        CString key;
        // Keys run from "0_0" to "199_0", one node each.
        key.Format("%d_0", i);
        nodes[key] = TDateNode {};
        nodes[key].record.nDate = 20260105;
    }
    for (auto _ : state) {
        long long nSum = 0;
        for (const auto& entry : nodes)
            nSum += entry.second.record.nDate;
        benchmark::DoNotOptimize(nSum);
    }
    state.SetItemsProcessed(state.iterations() * kNodes);
}
BENCHMARK(BM_FloorMapWalk);

const std::vector<std::vector<BYTE>>& Rows()
{
    static const std::vector<std::vector<BYTE>> rows = [] {
        std::vector<std::vector<BYTE>> all;
        for (int i = 0; i < kRows; ++i) {
            std::vector<BYTE> row(kRowSize, 0);
            // Row 57 holds TX0057.TF and MX0007.TF. The second symbol repeats every 50 rows, so
            // 500 rows carry 550 different symbols. The zero fill leaves each text ended by a zero
            // byte.
            std::snprintf(reinterpret_cast<char*>(row.data()) + 4, 69, "TX%04d.TF", i);
            std::snprintf(reinterpret_cast<char*>(row.data()) + 73, 69, "MX%04d.TF", i % 50);
            all.push_back(std::move(row));
        }
        return all;
    }();
    return rows;
}

void BM_HoldingCycle(benchmark::State& state)
{
    // Called for its effect alone: it adds the server B1, which the holdings below are set for.
    Service();
    for (auto _ : state) {
        CString list;
        // New in each round; a set kept over from the last one would already hold every symbol.
        std::set<CString> seen;
        for (const auto& row : Rows()) {
            CBenchHanlder::Append(list, row.data(), 4, 69, &seen);
            CBenchHanlder::Append(list, row.data(), 73, 69, &seen);
        }
        benchmark::DoNotOptimize(MUSSetAccountHolding("B1", "FB1", MUS_ACC_FUTOPT, list));
    }
}
BENCHMARK(BM_HoldingCycle);

void BM_FloorJoin(benchmark::State& state)
{
    for (auto _ : state) {
        CString list;
        for (const auto& row : Rows()) {
            if (!list.IsEmpty())
                list += ",";
            // Only the first symbol is joined, read from byte 4 up to its zero byte.
            list += reinterpret_cast<const char*>(row.data()) + 4;
        }
        benchmark::DoNotOptimize(list.GetLength());
    }
}
BENCHMARK(BM_FloorJoin);

}
