#include "outside/MULog/MULog.h"

#include "platform/core/PathMap.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constinit const CMULog s_log;

// A line at a level that is off: must stay a load and a compare (< 20 ns).
void BM_LineAtLevelOff(benchmark::State& state)
{
    MULogInit("/nonexistent", 0, MULOG_DEFAULT_LEVELS, FALSE, FALSE, 0);
    CString symbol("2330.TW");
    int i = 0;
    for (auto _ : state)
        s_log(MULOG_LEVEL_SUMMARY, "Pane10").Write("[%s] price %d", symbol, ++i);
    benchmark::DoNotOptimize(i);
    MULogFini();
}
BENCHMARK(BM_LineAtLevelOff);

// A line that reaches its file, for comparison.
void BM_LineAtLevelOn(benchmark::State& state)
{
    char pattern[] = "/tmp/mulog-bench-XXXXXX";
    const char* folder = ::mkdtemp(pattern);
    if (folder == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    MULogInit(ZulWindowsPath(folder), 0, MULOG_DEFAULT_LEVELS, FALSE, FALSE, 0);
    CString symbol("2330.TW");
    int i = 0;
    for (auto _ : state)
        s_log(MULOG_LEVEL_TRACE, "Pane10").Write("[%s] price %d Url=[https://h/a?u0=A1&u4=x]", symbol, ++i);
    MULogFini();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LineAtLevelOn);

} // namespace
