// Loading a configuration of many top menus, beside the floor of parsing the
// same document alone: the top menus are read in one pass, so both grow
// linearly with the count. The shipped configuration beside its parse.
#include "base/AppPaths.h"
#include "outside/muUtil/XmlDoc.h"
#include "pages/ZULXML.h"
#include "platform/kernel/AppPaths.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Gives the benchmarks a private home folder and a configuration file in it, under the path the
// program's own loader reads. The constructor makes the folder, points ZUL_HOME at it, and resets
// the cached paths before asking for the writable root, since the path is built from that answer.
// One static instance is shared, so each benchmark that needs the file puts its own content there
// before its loop. The folder is removed when the instance is destroyed at exit.
struct CConfigFixture {
    CConfigFixture()
    {
        // mkdtemp replaces the X characters in place, so this has to be a writable array.
        char folder[] = "/tmp/zul-zulxmlbench-XXXXXX";
        if (mkdtemp(folder) == nullptr)
            return;
        m_folder = folder;
        setenv("ZUL_HOME", folder, 1);
        ZulResetAppPaths();
        GetAppPaths()->SetRootFolder(ZulWritableRootWindows());
        CString strName = GetProgramBaseName() + ".xml";
        // The extension is raised to capitals too, which matters where file names are
        // case-sensitive.
        strName.MakeUpper();
        m_path = ZulWritableRoot() + "/" + strName.GetString();
    }
    ~CConfigFixture()
    {
        // The name is empty when no folder was made, and then nothing is removed.
        if (!m_folder.empty())
            std::filesystem::remove_all(m_folder);
    }

    // nMenus top menus of an item each, in reverse order of their IDs.
    void Write(int nMenus) const
    {
        std::string text = "<Configuration><TopMenu>";
        // Counts down, so three menus are written with IDs 2, 1, 0.
        for (int n = nMenus - 1; n >= 0; --n)
            text += "<Menu ID=\"" + std::to_string(n)
                + "\" name=\"m\"><MenuItem Text=\"i\" Url=\"page://i\"/></Menu>";
        text += "</TopMenu></Configuration>";
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before a load opens it; trunc drops the previous, perhaps longer, content.
        std::ofstream(m_path, std::ios::binary | std::ios::trunc) << text;
    }

    std::string m_folder;
    std::string m_path;
};

CConfigFixture& Fixture()
{
    static CConfigFixture s_fixture;
    return s_fixture;
}

void BM_LoadTopMenus(benchmark::State& state)
{
    const int nMenus = static_cast<int>(state.range(0));
    Fixture().Write(nMenus);
    for (auto _ : state) {
        GetZULXML()->Load();
        // An exact count also catches a load that adds to the menus of the pass before: with 256
        // menus the second pass would show 512.
        if (GetZULXML()->GetTopMenuCount() != nMenus)
            state.SkipWithError("menus missing");
    }
    GetZULXML()->Release();
    state.SetComplexityN(nMenus);
}
// The counts run 256, 1024, 4096, 16384, and the times are fitted to a straight line.
BENCHMARK(BM_LoadTopMenus)
    ->RangeMultiplier(4)
    ->Range(256, 16384)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

void BM_ParseFloor(benchmark::State& state)
{
    const int nMenus = static_cast<int>(state.range(0));
    Fixture().Write(nMenus);
    for (auto _ : state) {
        CXmlDoc doc;
        benchmark::DoNotOptimize(doc.LoadFile(Fixture().m_path.c_str()));
    }
    state.SetComplexityN(nMenus);
}
BENCHMARK(BM_ParseFloor)
    ->RangeMultiplier(4)
    ->Range(256, 16384)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// The shipped configuration, under the name this program reads.
void BM_LoadShippedConfig(benchmark::State& state)
{
    // The path may already hold a generated file from an earlier benchmark, and without
    // overwriting the copy would fail.
    std::filesystem::copy_file(ZulShareFolder() + "/ZULKOR.XML", Fixture().m_path,
        std::filesystem::copy_options::overwrite_existing);
    for (auto _ : state) {
        GetZULXML()->Load();
        if (GetZULXML()->GetTopMenuCount() == 0)
            state.SkipWithError("the shipped configuration has no menus");
    }
    GetZULXML()->Release();
}
BENCHMARK(BM_LoadShippedConfig)->Unit(benchmark::kMicrosecond);

void BM_ParseShippedConfigFloor(benchmark::State& state)
{
    // Read straight from the share folder, so this one does not need the fixture.
    const std::string strPath = ZulShareFolder() + "/ZULKOR.XML";
    for (auto _ : state) {
        CXmlDoc doc;
        if (!doc.LoadFile(strPath.c_str()))
            state.SkipWithError("no shipped configuration");
    }
}
BENCHMARK(BM_ParseShippedConfigFloor)->Unit(benchmark::kMicrosecond);

} // namespace
