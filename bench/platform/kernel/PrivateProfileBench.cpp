#include "platform/core/AtomicFile.h"
#include "platform/kernel/PrivateProfile.h"
#include "platform/kernel/ProfileWriteLock.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// An INI of mu.ini's size: a few sections of a few dozen keys.
class CProfile {
public:
    CProfile()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zul-bench-XXXXXX").string();
        m_folder = ::mkdtemp(pattern.data());
        m_file = m_folder + "/mu.ini";
        for (int section = 0; section < 5; ++section) {
            std::string name = "Section" + std::to_string(section);
            for (int key = 0; key < 20; ++key)
                WritePrivateProfileString(name.c_str(), ("Key" + std::to_string(key)).c_str(), "value", m_file.c_str());
        }
    }
    ~CProfile() { std::filesystem::remove_all(m_folder); }
    const std::string& File() const { return m_file; }

private:
    std::string m_folder;
    std::string m_file;
};

// Each write changes the value, so each one saves the file.
void BM_WritePrivateProfileString(benchmark::State& state)
{
    CProfile profile;
    long round = 0;
    for (auto _ : state) {
        std::string value = std::to_string(++round);
        benchmark::DoNotOptimize(
            WritePrivateProfileString("Section2", "Key10", value.c_str(), profile.File().c_str()));
    }
}

// The floor: saving the same bytes through a synced temporary file.
void BM_SaveSameBytes(benchmark::State& state)
{
    CProfile profile;
    std::string text = std::string(static_cast<size_t>(std::filesystem::file_size(profile.File())), 'x');
    for (auto _ : state) {
        CAtomicFile file;
        benchmark::DoNotOptimize(file.Create(profile.File()) && file.Write(text.data(), text.size()) && file.Commit());
    }
}

// What the lock adds to each write: taking and releasing it on the same file.
void BM_ProfileWriteLock(benchmark::State& state)
{
    CProfile profile;
    for (auto _ : state) {
        CProfileWriteLock lock(profile.File());
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(BM_WritePrivateProfileString)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_SaveSameBytes)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_ProfileWriteLock)->Unit(benchmark::kMicrosecond)->UseRealTime();
