// A page list of 200 pages of 20 KB each: packing the user's pages into one
// list file and unpacking it into a folder, each beside its floor of copying
// the same bytes file by file.
#include "base/AppPaths.h"
#include "frame/MainFrame.h"
#include "platform/core/PathMap.h"

#include "bench/PumpPending.h"
#include "bench/ScratchHome.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Three benchmarks share one program object, whose constructor writes the page files and opens the
// main window; each skips itself if that setup failed. Packing writes a list and deletes it off
// the clock, unpacking first makes a list of its own, and the floor copies the page files one by
// one. None needs another to have run before it. Each counts 200 * 20,480 = 4,096,000 bytes a
// pass, so their rates compare directly.
constexpr int kPages = 200;
constexpr size_t kPageBytes = 20 * 1024;

// A page document padded with a comment to its size.
std::string PageText(int nIndex)
{
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Page Version=\"109\" PageNo=\"1\" Active=\"0\">"
                             "<Pages Index=\"0\"><Param Size=\"1000,1000\" Active=\"0\" PaneNo=\"1\" Name=\"P"
        + std::to_string(nIndex) + "\"/></Pages><!--";
    const std::string tail = "--></Page>\n";
    std::string text = head;
    // The filler takes up whatever head and tail leave, so a page is exactly kPageBytes long: page
    // 10 has one more digit in its name than page 9 and one letter less of filler. The letter goes
    // round the alphabet, page 27 getting 'b' as page 1 does. The subtraction is unsigned, so head
    // and tail together must stay shorter than kPageBytes or the count wraps to a huge one.
    // Letters alone also keep "--" out of the XML comment.
    text.append(kPageBytes - head.size() - tail.size(), static_cast<char>('a' + nIndex % 26));
    return text + tail;
}

// The program folder, removed at the end of the process.
CScratchHome& Home()
{
    static CScratchHome s_home("zul-page-list-bench");
    return s_home;
}

// The constructor does the whole setup and returns early at a step that fails, so callers must ask
// IsReady() before they use the rest. Frame() is no substitute for that test: it is already set
// when CreateMain fails. A failed setup is not tried again, since Program() keeps the one object.
class CPageListProgram {
public:
    CPageListProgram()
    {
        // Qt reads this when it starts, so it is set before a window is made. The last argument,
        // 0, leaves a platform already chosen in the environment as it is.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        AfxSetResourceHandle(::LoadLibrary("muVersion"));
        if (!Home().IsReady())
            return;
        // The standard file calls here take native paths, while the frame's calls take Windows
        // ones, so paths are converted where they pass from one to the other.
        m_pageFolder = ZulNativePath(GetAppPaths()->GetPageFolder());
        m_work = Home().Folder() + "/work";
        fs::create_directories(m_pageFolder);
        fs::create_directories(m_work);
        for (int i = 0; i < kPages; ++i) {
            const std::string file = m_pageFolder + "/Page" + std::to_string(i) + ".mup";
            std::ofstream(file, std::ios::binary) << PageText(i);
            // Both lists get the file in the same step, so they hold the same pages in the same
            // order.
            m_files.Add(ZulWindowsPath(file));
            m_nativeFiles.push_back(file);
        }
        m_pFrame = new CMainFrame;
        if (!m_pFrame->CreateMain(0, "Main"))
            return;
        PumpPending();
        m_bReady = true;
    }
    bool IsReady() const { return m_bReady; }
    CMainFrame* Frame() const { return m_pFrame; }
    const CStringArray& Files() const { return m_files; }
    const std::vector<std::string>& NativeFiles() const { return m_nativeFiles; }
    std::string Work(const std::string& name) const { return m_work + "/" + name; }

private:
    std::string m_pageFolder;
    std::string m_work;
    CStringArray m_files;
    std::vector<std::string> m_nativeFiles;
    CMainFrame* m_pFrame = nullptr;
    // Set by the constructor's last statement, so it is true only when each step before it went
    // through.
    bool m_bReady = false;
};

// Made once and kept to the end of the process, as its windows and the
// platform end together; only its scratch folder is removed then.
CPageListProgram& Program()
{
    static CPageListProgram* s_pProgram = new CPageListProgram;
    return *s_pProgram;
}

// A fresh, empty folder under the scratch home.
void MakeEmptyFolder(const std::string& folder)
{
    // A folder that does not exist is no error for remove_all, so the first pass needs no special
    // case.
    fs::remove_all(folder);
    fs::create_directories(folder);
}

void BM_PackTwoHundredPages(benchmark::State& state)
{
    CPageListProgram& program = Program();
    if (!program.IsReady()) {
        state.SkipWithError("the program did not start");
        return;
    }
    const std::string list = program.Work("pack.muo");
    for (auto _ : state) {
        if (!program.Frame()->PackPageList(ZulWindowsPath(list), &program.Files())) {
            state.SkipWithError("the pages were not packed");
            return;
        }
        // Deleting the list is not timed, and it makes the next pass create the file anew instead
        // of writing over the old one.
        state.PauseTiming();
        fs::remove(list);
        state.ResumeTiming();
    }
    // The bytes counted are those of the pages, not of the list file. The cast comes first so that
    // the product is worked out in 64 bits.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kPages * static_cast<int64_t>(kPageBytes));
}
BENCHMARK(BM_PackTwoHundredPages)->Unit(benchmark::kMillisecond);

void BM_UnpackTwoHundredPages(benchmark::State& state)
{
    CPageListProgram& program = Program();
    if (!program.IsReady()) {
        state.SkipWithError("the program did not start");
        return;
    }
    const std::string list = program.Work("unpack.muo");
    const std::string target = program.Work("unpacked");
    // Packed once before the timed loop, so this benchmark also works when a filter runs it alone.
    if (!program.Frame()->PackPageList(ZulWindowsPath(list), &program.Files())) {
        state.SkipWithError("the pages were not packed");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        // Emptied before each pass, so no file of the pass before is there to be written over, or
        // to be counted after the loop.
        MakeEmptyFolder(target);
        state.ResumeTiming();
        if (!program.Frame()->UnpackPageList(ZulWindowsPath(list), ZulWindowsPath(target))) {
            state.SkipWithError("the list was not unpacked");
            return;
        }
    }
    // Counts the folder's direct entries, which come from the last pass only.
    const auto nUnpacked = std::distance(fs::directory_iterator(target), fs::directory_iterator());
    if (nUnpacked != kPages)
        state.SkipWithError("the list did not give back every page");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kPages * static_cast<int64_t>(kPageBytes));
}
BENCHMARK(BM_UnpackTwoHundredPages)->Unit(benchmark::kMillisecond);

// The same 200 files read and written to another folder, byte for byte.
void BM_PageListFloorCopyTheBytes(benchmark::State& state)
{
    CPageListProgram& program = Program();
    if (!program.IsReady()) {
        state.SkipWithError("the program did not start");
        return;
    }
    const std::string target = program.Work("copied");
    std::vector<char> bytes;
    for (auto _ : state) {
        state.PauseTiming();
        MakeEmptyFolder(target);
        state.ResumeTiming();
        int nFile = 0;
        for (const std::string& file : program.NativeFiles()) {
            std::ifstream in(file, std::ios::binary);
            // The buffer is declared outside the loops, so after the first file its memory is
            // reused and allocation adds little to the floor.
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            // The stream is a temporary that closes at the end of the statement, so flushing each
            // file is part of the timed copy. The copies are named 0.mup to 199.mup, in list
            // order.
            std::ofstream(target + "/" + std::to_string(nFile++) + ".mup", std::ios::binary)
                .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kPages * static_cast<int64_t>(kPageBytes));
}
BENCHMARK(BM_PageListFloorCopyTheBytes)->Unit(benchmark::kMillisecond);

} // namespace
