// The shipped language pack read whole, beside reading its files' bytes alone.
#include "platform/kernel/Heap.h"
#include "platform/res/ResourceModule.h"
#include "platform/res/Resources.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string PackFolder()
{
    return ZulResourceFolder() + "/TW";
}

void BM_ReadLanguagePack(benchmark::State& state)
{
    // The allocator as the program sets it: what a pack frees stays for the next.
    ZulSetHeapThresholds();
    const std::string folder = PackFolder();
    for (auto _ : state) {
        CResourceModule module;
        std::string error;
        if (!module.LoadFolder(folder, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(module);
    }
}
BENCHMARK(BM_ReadLanguagePack)->Unit(benchmark::kMillisecond);

// Every file of the pack, each once: its resource files and the images and
// texts they name.
void BM_ReadPackFilesOnly(benchmark::State& state)
{
    std::vector<std::pair<std::string, size_t>> files;
    for (const auto& file : std::filesystem::recursive_directory_iterator(PackFolder()))
        if (file.is_regular_file())
            files.emplace_back(file.path().string(), file.file_size());
    size_t total = 0;
    for (auto _ : state) {
        total = 0;
        for (const auto& [path, size] : files) {
            std::vector<char> bytes(size);
            FILE* in = std::fopen(path.c_str(), "rb");
            if (in == nullptr) {
                state.SkipWithError(path.c_str());
                return;
            }
            total += std::fread(bytes.data(), 1, size, in);
            std::fclose(in);
            benchmark::DoNotOptimize(bytes);
        }
    }
    state.counters["files"] = static_cast<double>(files.size());
    state.counters["bytes"] = static_cast<double>(total);
}
BENCHMARK(BM_ReadPackFilesOnly)->Unit(benchmark::kMillisecond);

} // namespace
