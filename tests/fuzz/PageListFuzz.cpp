// A page list a user got from someone else, unpacked by the main window: its
// entries are lines of the input, "name<TAB>link name<TAB>page text" (a link
// name of "-" means none). Whatever the names, nothing may be written outside
// the folder it unpacks to and the Favorite folder, and the program goes on.
#include "base/AppPaths.h"
#include "tests/app/TestApp.h"
#include "outside/muSSFile/muSSFile.h"
#include "platform/core/PathMap.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/TempFolder.h"
#include "platform/user/ModalResponder.h"
#include "tests/frame/MainFrameFixture.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "fuzz: %s\n", what.c_str());
    std::abort();
}

class CPageListDesk : public CMainFrameFixture {
public:
    void Start()
    {
        SetUp();
        zultest::InstallAppWindowCalls();
        GetAppPaths()->SetRootFolder(ZulWritableRootWindows());
        GetAppPaths()->SetUserFolderName("");
        m_favorite = ZulNativePath(GetAppPaths()->GetFavoriteFolder());
        fs::create_directories(m_favorite);
        m_dest = m_out.File("dest");
        m_list = m_out.File("list.muo");
    }
    void TestBody() override {}
    CMainFrame* Frame() const { return m_pFrame; }

    std::unique_ptr<CWinApp> m_app = zultest::MakeApp();
    zultest::CTempFolder m_out;
    std::string m_favorite;
    std::string m_dest;
    std::string m_list;
};

// The leak checker's switch, present only in a sanitized build.
extern "C" void __lsan_disable() __attribute__((weak));
extern "C" void __lsan_enable() __attribute__((weak));

// Made at the first input and kept to the end: the desktop's queues are the
// main thread's own and are gone before anything could close it at exit, so
// what it holds is not counted as leaked.
CPageListDesk& Desk()
{
    static CPageListDesk* s_pDesk = [] {
        if (__lsan_disable != nullptr)
            __lsan_disable();
        auto* pDesk = new CPageListDesk;
        pDesk->Start();
        if (__lsan_enable != nullptr)
            __lsan_enable();
        return pDesk;
    }();
    return *s_pDesk;
}

std::vector<std::string> Split(const std::string& text, char cSeparator)
{
    std::vector<std::string> parts;
    size_t nStart = 0;
    for (size_t nAt = text.find(cSeparator); nAt != std::string::npos; nAt = text.find(cSeparator, nStart)) {
        parts.push_back(text.substr(nStart, nAt - nStart));
        nStart = nAt + 1;
    }
    parts.push_back(text.substr(nStart));
    return parts;
}

void Put(ISSFile* pFile, const std::string& strName, const void* pData, size_t nSize)
{
    pFile->Create(strName.c_str());
    pFile->Write(strName.c_str(), pData, static_cast<DWORD>(nSize));
}

bool MakeList(const std::string& path, const std::vector<std::string>& lines)
{
    fs::remove(path);
    ISSFile* pFile = nullptr;
    if (ssFileOpen(path.c_str(), "Test", 0, SSFILE_MODE_CREATE, &pFile) < 0)
        return false;
    const int nCount = static_cast<int>(lines.size());
    Put(pFile, "FileHeadFileCount", &nCount, sizeof(nCount));
    for (int i = 0; i < nCount; ++i) {
        const std::vector<std::string> fields = Split(lines[static_cast<size_t>(i)], '\t');
        const std::string strIndex = "_" + std::to_string(i);
        Put(pFile, "FileContentFileName" + strIndex, fields[0].data(), fields[0].size());
        const int nLink = fields.size() > 1 && fields[1] != "-" ? 1 : 0;
        Put(pFile, "FileContentFileExt" + strIndex, &nLink, sizeof(nLink));
        if (nLink == 1)
            Put(pFile, "FileContentMulFileName" + strIndex, fields[1].data(), fields[1].size());
        if (fields.size() > 2)
            Put(pFile, "FileContentFileText" + strIndex, fields[2].data(), fields[2].size());
    }
    return pFile->Release() != FALSE;
}

std::set<std::string> FilesBelow(const std::string& folder)
{
    std::set<std::string> files;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error))
        files.insert(entry.path().string());
    return files;
}

bool IsBelow(const std::string& path, const std::string& folder)
{
    return path.compare(0, folder.size() + 1, folder + "/") == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 64 * 1024)
        return 0;
    CPageListDesk& desk = Desk();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> lines = Split(text, '\n');
    if (lines.size() > 64)
        lines.resize(64);
    if (!MakeList(desk.m_list, lines))
        return 0;
    fs::create_directories(desk.m_dest);
    const std::string home = ZulNativePath(GetAppPaths()->GetRootFolder());
    const std::string out = desk.m_out.File("");
    const std::set<std::string> beforeHome = FilesBelow(home);
    const std::set<std::string> beforeOut = FilesBelow(out);
    {
        // The refusals' boxes are answered at once.
        CScopedModalResponder responder([](const CModalRequest&, INT_PTR* pResult) {
            *pResult = IDOK;
            return true;
        });
        desk.Frame()->UnpackPageList(ZulWindowsPath(desk.m_list), ZulWindowsPath(desk.m_dest));
    }
    for (const std::string& path : FilesBelow(home))
        if (!beforeHome.count(path) && !IsBelow(path, desk.m_favorite) && !IsBelow(path, desk.m_dest))
            Fail("the page list wrote " + path);
    for (const std::string& path : FilesBelow(out))
        if (!beforeOut.count(path) && !IsBelow(path, desk.m_dest) && !IsBelow(path, desk.m_favorite))
            Fail("the page list wrote " + path);
    std::error_code error;
    fs::remove_all(desk.m_dest, error);
    for (const std::string& path : FilesBelow(desk.m_favorite))
        fs::remove_all(path, error);
    return 0;
}
