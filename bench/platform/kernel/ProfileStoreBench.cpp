#include "platform/kernel/AppPaths.h"
#include "platform/kernel/ProfileStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The application's profile in the registry of a home of its own, with a
// section of a few dozen entries, as CWinApp reads it at a start.
class CProfileHome {
public:
    CProfileHome()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zul-bench-XXXXXX").string();
        m_folder = ::mkdtemp(pattern.data());
        setenv("ZUL_HOME", m_folder.c_str(), 1);
        ZulResetAppPaths();
        m_store.SetRegistryKey("Mega Securities");
        for (int entry = 0; entry < 30; ++entry)
            m_store.WriteProfileString("Settings", ("Entry" + std::to_string(entry)).c_str(), "some text of a setting");
    }
    ~CProfileHome()
    {
        unsetenv("ZUL_HOME");
        ZulResetAppPaths();
        std::filesystem::remove_all(m_folder);
    }
    CProfileStore& Store() { return m_store; }

private:
    std::string m_folder;
    CProfileStore m_store{"zulKOR"};
};

// An entry that is there.
void BM_GetProfileString(benchmark::State& state)
{
    CProfileHome home;
    for (auto _ : state)
        benchmark::DoNotOptimize(home.Store().GetProfileString("Settings", "Entry20", ""));
}
BENCHMARK(BM_GetProfileString);

// A list of entries mostly empty, as the recent symbols read at a start.
void BM_GetProfileStringMissing(benchmark::State& state)
{
    CProfileHome home;
    for (auto _ : state)
        benchmark::DoNotOptimize(home.Store().GetProfileString("Settings", "Missing", "dflt"));
}
BENCHMARK(BM_GetProfileStringMissing);

void BM_GetProfileInt(benchmark::State& state)
{
    CProfileHome home;
    home.Store().WriteProfileInt("Settings", "Count", 7);
    for (auto _ : state)
        benchmark::DoNotOptimize(home.Store().GetProfileInt("Settings", "Count", 0));
}
BENCHMARK(BM_GetProfileInt);

} // namespace
