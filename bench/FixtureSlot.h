// A benchmark program's one fixture: made on first use, closed by main once
// every benchmark ran (the window system is gone before static destructors
// would run).
#pragma once

#include <benchmark/benchmark.h>

template <class TFixture>
TFixture*& FixtureSlot()
{
    static TFixture* s_pFixture = nullptr;
    return s_pFixture;
}

// The fixture, made on first use; nullptr, the benchmark skipped with
// pszFailure, when it is not ready.
template <class TFixture>
TFixture* ReadyFixture(benchmark::State& state, const char* pszFailure)
{
    TFixture*& pFixture = FixtureSlot<TFixture>();
    if (pFixture == nullptr)
        pFixture = new TFixture;
    if (pFixture->m_bReady)
        return pFixture;
    state.SkipWithError(pszFailure);
    return nullptr;
}

// A main that runs the benchmarks, then closes TFixture's fixture if one was made.
template <class TFixture>
int RunBenchmarksThenClose(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    if (TFixture* pFixture = FixtureSlot<TFixture>()) {
        pFixture->Close();
        delete pFixture;
    }
    benchmark::Shutdown();
    return 0;
}
