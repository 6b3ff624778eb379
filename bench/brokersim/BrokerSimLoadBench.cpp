// Many clients through the connector against the service program on its
// store: placing, changing and cancelling orders at a steady rate, then
// every answer held against what the store kept. Arguments: clients,
// requests a second each, seconds, kills with -9 during the load. The
// counters give the time from request to reply; faults found are printed.
#include "brokersim/BrokerSimLoad.h"
#include "outside/ZKProxy2/include/TSGateway.h"
#include "platform/test/TempFolder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void BM_LoadAgainstStore(benchmark::State& state)
{
    CBrokerSimLoadPlan plan;
    plan.nClients = static_cast<int>(state.range(0));
    plan.nRate = static_cast<int>(state.range(1));
    plan.nSeconds = static_cast<int>(state.range(2));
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
        if (!RunBrokerSimLoad(pGateway, plan, folder, static_cast<int>(state.range(3)), &run, &error))
            state.SkipWithError(error.c_str());
    }
    double dLoadAfter = 0;
    getloadavg(&dLoadAfter, 1);
    pGateway->Term();
    for (const std::string& fault : run.faults)
        std::fprintf(stderr, "fault: %s\n", fault.c_str());
    // At once, for a run too long to lose to a later end.
    std::fprintf(stderr, "%d requests, %d accepted, %d refused, %d unanswered, %zu faults; p50 %.2f ms, p99 %.2f ms\n",
        run.nRequests, run.nAccepted, run.nRefused, run.nUnknown, run.faults.size(), run.dP50Ms, run.dP99Ms);
    state.counters["p50_ms"] = run.dP50Ms;
    state.counters["p99_ms"] = run.dP99Ms;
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

} // namespace
