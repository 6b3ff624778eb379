#include "platform/core/PathMap.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A tree like the program's data folder: a few levels, a few hundred names in
// the last one, so a case-blind scan has something to read.
class CTree {
public:
    CTree()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zul-bench-XXXXXX").string();
        m_root = ::mkdtemp(pattern.data());
        std::filesystem::create_directories(m_root + "/User/Data/Quote");
        for (int i = 0; i < 300; ++i)
            std::filesystem::create_directory(m_root + "/User/Data/Quote/S" + std::to_string(1000 + i));
    }
    ~CTree() { std::filesystem::remove_all(m_root); }
    std::string Windows(const std::string& rest) const { return ZulWindowsPath(m_root).Str() + rest; }

private:
    std::string m_root;
};

const CTree& Tree()
{
    static CTree tree;
    return tree;
}

void Run(benchmark::State& state, const std::string& path)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ZulNativePath(path.c_str()));
}

void BM_ExactSpelling(benchmark::State& state)
{
    Run(state, Tree().Windows("\\User\\Data\\Quote\\S1150"));
}

void BM_OtherCase(benchmark::State& state)
{
    Run(state, Tree().Windows("\\user\\DATA\\quote\\s1150"));
}

void BM_NewFileInExistingFolder(benchmark::State& state)
{
    Run(state, Tree().Windows("\\User\\Data\\Quote\\S1150\\new.xml"));
}

} // namespace

BENCHMARK(BM_ExactSpelling);
BENCHMARK(BM_OtherCase);
BENCHMARK(BM_NewFileInExistingFolder);
