// Many clients through the connector against the service program on its
// store: placing, changing and cancelling orders at a steady rate, then
// every answer held against what the store kept. Arguments: clients,
// requests a second each, seconds, kills with -9 during the load. The
// counters give the time from request to reply of the orders, changes and
// cancellations taken, beside the floor's checks; faults found are printed.
#include "brokersim/BrokerSimLoad.h"
#include "outside/ZKProxy2/include/TSGateway.h"
#include "platform/test/TempFolder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const char* const kKindNames[CBrokerSimLoad::KindCount] = { "place", "change", "cancel", "check" };

void RunLoad(benchmark::State& state, bool bFloor, int nKills)
{
    CBrokerSimLoadPlan plan;
    plan.nClients = static_cast<int>(state.range(0));
    plan.nRate = static_cast<int>(state.range(1));
    plan.nSeconds = static_cast<int>(state.range(2));
    plan.bFloor = bFloor;
    // Under TMPDIR (or ZUL_TEST_TMP), for a disk with room for a long run's log.
    const zultest::CTempFolder scratch;
    const std::string& folder = scratch.Path();
    ITSGateway* pGateway = NULL;
    GetTSObject(&pGateway);
    pGateway->SetCapabilities(1);
    double dLoadBefore = 0;
    getloadavg(&dLoadBefore, 1);
    CBrokerSimLoadRun run;
    std::string error;
    for (auto _ : state) {
        if (!RunBrokerSimLoad(pGateway, plan, folder, nKills, &run, &error))
            state.SkipWithError(error.c_str());
    }
    double dLoadAfter = 0;
    getloadavg(&dLoadAfter, 1);
    pGateway->Term();
    for (const std::string& fault : run.faults)
        std::fprintf(stderr, "fault: %s\n", fault.c_str());
    // At once, for a run too long to lose to a later end.
    std::fprintf(stderr, "%d requests, %d accepted, %d refused, %d unanswered, %zu faults\n", run.nRequests,
        run.nAccepted, run.nRefused, run.nUnknown, run.faults.size());
    for (int kind = 0; kind < CBrokerSimLoad::KindCount; ++kind) {
        const CBrokerSimLoadFigures& figures = run.figures[kind];
        if (figures.nCount == 0)
            continue;
        std::fprintf(stderr, "  %s: %d taken, p50 %.2f ms, p99 %.2f ms\n", kKindNames[kind], figures.nCount,
            figures.dP50Ms, figures.dP99Ms);
        state.counters[std::string(kKindNames[kind]) + "_p50_ms"] = figures.dP50Ms;
        state.counters[std::string(kKindNames[kind]) + "_p99_ms"] = figures.dP99Ms;
        state.counters[std::string(kKindNames[kind]) + "s"] = figures.nCount;
    }
    // Times of refusals measure nothing the figures are for.
    const int nTaken = bFloor ? run.figures[CBrokerSimLoad::KindCheck].nCount : run.nAccepted;
    if (error.empty() && nTaken == 0)
        state.SkipWithError(bFloor ? "no check was answered" : "no order was accepted");
    state.counters["requests"] = run.nRequests;
    state.counters["req_per_s"] = static_cast<double>(run.nRequests) / static_cast<double>(plan.nSeconds);
    state.counters["accepted"] = run.nAccepted;
    state.counters["refused"] = run.nRefused;
    state.counters["unanswered"] = run.nUnknown;
    state.counters["kills"] = run.nKills;
    state.counters["filled_shares"] = static_cast<double>(run.nFilledShares);
    state.counters["faults"] = static_cast<double>(run.faults.size());
    state.counters["load1_before"] = dLoadBefore;
    state.counters["load1_after"] = dLoadAfter;
}

void BM_LoadAgainstStore(benchmark::State& state)
{
    RunLoad(state, false, static_cast<int>(state.range(3)));
}
BENCHMARK(BM_LoadAgainstStore)
    ->ArgNames({ "clients", "rate", "seconds", "kills" })
    ->Args({ 4, 20, 5, 0 })
    ->Args({ 4, 20, 10, 3 })
    ->Args({ 50, 100, 20, 0 })
    ->Args({ 50, 100, 30, 0 })
    ->Args({ 8, 50, 40, 20 })
    ->Args({ 50, 100, 60, 0 })
    ->Args({ 50, 100, 300, 0 })
    ->Args({ 50, 100, 600, 0 })
    ->Args({ 50, 100, 60, 5 })
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

// The floor: the same clients at the same rate through the connector, each
// request check.aspx, which the front answers without the desk.
void BM_CheckFloor(benchmark::State& state)
{
    RunLoad(state, true, 0);
}
BENCHMARK(BM_CheckFloor)
    ->ArgNames({ "clients", "rate", "seconds" })
    ->Args({ 4, 20, 5 })
    ->Args({ 50, 100, 20 })
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

} // namespace
