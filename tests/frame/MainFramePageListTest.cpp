/*
 * Checks how the main frame packs pages and links into one list file and unpacks them again, with
 * real files below the test's writable root. A list is made by PackPageList or, entry by entry, by
 * MakeList, and is then unpacked or read through the ReadList functions. An entry's key is its
 * section and name run together, such as FileContent and FileName_1, with the files numbered from
 * 0. Unpacked pages go to the folder given and links to the Favorite folder, so the tests look in
 * both.
 */
#include "base/AppPaths.h"
#include "frame/MainFrame.h"

#include "tests/app/TestApp.h"
#include "outside/muSSFile/muSSFile.h"
#include "platform/core/PathMap.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/TempFolder.h"
#include "platform/user/ModalResponder.h"
#include "tests/frame/MainFrameFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

class MainFramePageList : public CMainFrameFixture {
protected:
    void SetUp() override
    {
        CMainFrameFixture::SetUp();
        zultest::InstallAppWindowCalls();
        // Set before the two folder paths are read, since the members keep those paths and are not
        // refreshed.
        GetAppPaths()->SetRootFolder(ZulWritableRootWindows());
        GetAppPaths()->SetUserFolderName("");
        m_page = ZulNativePath(GetAppPaths()->GetPageFolder());
        m_favorite = ZulNativePath(GetAppPaths()->GetFavoriteFolder());
        fs::create_directories(m_page + "/sub");
        fs::create_directories(m_favorite);
    }
    static void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    static std::string Read(const std::string& path) { return zultest::ReadAll(path); }
    CString Win(const std::string& path) const { return ZulWindowsPath(path); }
    // The entries of a page list made by hand.
    static void MakeList(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries)
    {
        // Keys are given whole, section and name together. A failed ASSERT in here ends MakeList
        // alone; the calling test goes on.
        ISSFile* pFile = nullptr;
        ASSERT_GE(ssFileOpen(path.c_str(), "Test", 0, SSFILE_MODE_CREATE, &pFile), 0);
        for (const auto& entry : entries) {
            pFile->Create(entry.first.c_str());
            pFile->Write(entry.first.c_str(), entry.second.data(), static_cast<DWORD>(entry.second.size()));
        }
        ASSERT_TRUE(pFile->Release());
    }
    static std::string Int(int n) { return std::string(reinterpret_cast<const char*>(&n), sizeof(n)); }

    std::unique_ptr<CWinApp> m_app = zultest::MakeApp();
    std::string m_page;
    std::string m_favorite;
    zultest::CTempFolder m_out;
};

} // namespace

// A.mup is packed as entry 0 and again through LinkA.mul as entry 2. With A.mup already in the
// destination, entry 0 becomes A(1).mup and entry 2 becomes A(2).mup, and the unpacked link must
// address the latter. The packed link files still lie in the Favorite folder, so their copies take
// (1).
TEST_F(MainFramePageList, EveryEntryKindComesBackAndACopyTakesTheNextFreeName)
{
    Write(m_page + "/A.mup", "<Page Name=\"A\"/>");
    Write(m_page + "/sub/B.mup", "<Page Name=\"B\"/>");
    const std::string strA = std::string(Win(m_page + "/A.mup"));
    Write(m_favorite + "/LinkA.mul", "<Link Version=\"100\"><Param Url=\"page://" + strA + "\"/></Link>");
    Write(m_favorite + "/Sys.mul", "<Link Version=\"100\"><Param Url=\"page://[ZUL.RCFILE]\\Home\"/></Link>");
    Write(m_favorite + "/Mod.mul", "<Link Version=\"100\"><Param Url=\"module://12\"/></Link>");
    CStringArray files;
    files.Add(Win(m_page + "/A.mup"));
    files.Add(Win(m_page + "/sub/B.mup"));
    files.Add(Win(m_favorite + "/LinkA.mul"));
    files.Add(Win(m_favorite + "/Sys.mul"));
    files.Add(Win(m_favorite + "/Mod.mul"));
    const std::string list = m_out.File("pages.muo");
    ASSERT_TRUE(m_pFrame->PackPageList(Win(list), &files));

    ISSFile* pFile = nullptr;
    ASSERT_GE(ssFileOpen(list.c_str(), "Test", 0, SSFILE_MODE_READ, &pFile), 0);
    EXPECT_EQ(CMainFrame::ReadListInt(pFile, "FileHead", "FileCount", -1), 5);
    // The name is relative to the page folder, which lets the sub-folder come back under the
    // destination.
    EXPECT_STREQ(CMainFrame::ReadListString(pFile, "FileContent", "FileName_1", ""), "sub\\B.mup");
    EXPECT_STREQ(CMainFrame::ReadListString(pFile, "FileContent", "MulFileName_2", ""), "LinkA.mul");
    EXPECT_STREQ(CMainFrame::ReadListString(pFile, "FileContent", "FileName_3", ""), "[ZUL.RCFILE]\\Home");
    EXPECT_STREQ(CMainFrame::ReadListString(pFile, "FileContent", "FileName_4", ""), "module://12");
    // Address-only entries carry no bytes.
    EXPECT_TRUE(pFile->Exists("FileContentFileText_2"));
    EXPECT_FALSE(pFile->Exists("FileContentFileText_3"));
    EXPECT_FALSE(pFile->Exists("FileContentFileText_4"));
    pFile->Release();

    const std::string dest = m_out.File("dest");
    fs::create_directories(dest);
    Write(dest + "/A.mup", "taken");
    ASSERT_TRUE(m_pFrame->UnpackPageList(Win(list), Win(dest)));
    EXPECT_EQ(Read(dest + "/A.mup"), "taken");
    EXPECT_EQ(Read(dest + "/A(1).mup"), "<Page Name=\"A\"/>");
    EXPECT_EQ(Read(dest + "/A(2).mup"), "<Page Name=\"A\"/>");
    EXPECT_EQ(Read(dest + "/sub/B.mup"), "<Page Name=\"B\"/>");
    // The link of the page addresses the copy it was extracted to.
    const std::string link = Read(m_favorite + "/LinkA(1).mul");
    EXPECT_NE(link.find("Version=\"100\""), std::string::npos);
    EXPECT_NE(link.find("A(2).mup\""), std::string::npos) << link;
    EXPECT_NE(Read(m_favorite + "/Sys(1).mul").find("Url=\"page://[ZUL.RCFILE]\\Home\""), std::string::npos);
    EXPECT_NE(Read(m_favorite + "/Mod(1).mul").find("Url=\"module://12\""), std::string::npos);
}

// The names try a parent step, a parent step behind a folder, a root in both slash styles and a
// drive without a root. The lists otherwise hold one page with its bytes, so the name alone causes
// the refusal.
TEST_F(MainFramePageList, NamesThatLeaveTheirFolderAreRefusedAndNothingIsWrittenOutside)
{
    int nBoxes = 0;
    CScopedModalResponder responder([&](const CModalRequest&, INT_PTR* pResult) {
        ++nBoxes;
        *pResult = IDOK;
        return true;
    });
    // One level below dest, so that "..\x.mup" and "sub/../../x.mup" would both land on
    // dest/x.mup, inside the temporary folder, where the test can look.
    const std::string dest = m_out.File("dest/inner");
    fs::create_directories(dest);
    for (const char* pszName : {"..\\x.mup", "sub/../../x.mup", "\\x.mup", "/x.mup", "C:x.mup"}) {
        SCOPED_TRACE(pszName);
        const std::string list = m_out.File("bad.muo");
        MakeList(list, {{"FileHeadFileCount", Int(1)}, {"FileContentFileName_0", pszName},
                           {"FileContentFileExt_0", Int(0)}, {"FileContentFileText_0", "<Page/>"}});
        EXPECT_FALSE(m_pFrame->UnpackPageList(Win(list), Win(dest)));
        EXPECT_FALSE(fs::exists(m_out.File("dest/x.mup")));
        EXPECT_FALSE(fs::exists("/x.mup"));
        EXPECT_TRUE(fs::is_empty(dest));
    }
    // A link's name is joined to the Favorite folder the same way.
    const std::string list = m_out.File("badlink.muo");
    // The address is an ordinary one, so the refusal rests on the link's own file name.
    MakeList(list, {{"FileHeadFileCount", Int(1)}, {"FileContentFileName_0", "module://12"},
                       {"FileContentFileExt_0", Int(1)}, {"FileContentMulFileName_0", "..\\..\\evil.mul"}});
    EXPECT_FALSE(m_pFrame->UnpackPageList(Win(list), Win(dest)));
    EXPECT_TRUE(fs::is_empty(m_favorite));
    // One box for each refusal: five page names and one link.
    EXPECT_EQ(nBoxes, 6);
}

// Entry 0 has bytes and entry 1 an empty text. The unpacking fails as a whole, but the page
// written before the failure stays. Neither entry has a FileExt, and ok.mup is still unpacked as a
// page.
TEST_F(MainFramePageList, AnEntryWithoutBytesStopsWithoutLeavingAnEmptyFile)
{
    CScopedModalResponder responder([&](const CModalRequest&, INT_PTR* pResult) {
        *pResult = IDOK;
        return true;
    });
    const std::string list = m_out.File("empty.muo");
    MakeList(list, {{"FileHeadFileCount", Int(2)}, {"FileContentFileName_0", "ok.mup"},
                       {"FileContentFileText_0", "<Page/>"}, {"FileContentFileName_1", "empty.mup"},
                       {"FileContentFileText_1", ""}});
    const std::string dest = m_out.File("dest");
    fs::create_directories(dest);
    EXPECT_FALSE(m_pFrame->UnpackPageList(Win(list), Win(dest)));
    EXPECT_EQ(Read(dest + "/ok.mup"), "<Page/>");
    EXPECT_FALSE(fs::exists(dest + "/empty.mup"));
}

// With X.mup and X(1) to X(99) taken, the next name is X(100). Once that exists too, the result is
// an empty string, which a caller must take as failure.
TEST_F(MainFramePageList, AHundredCopiesAreTheLimitAndAFailedExportLeavesNoFile)
{
    Write(m_page + "/X.mup", "x");
    for (int i = 1; i <= 99; ++i)
        Write(m_page + "/X(" + std::to_string(i) + ").mup", "x");
    EXPECT_STREQ(CMainFrame::MakeUniqueFileName(Win(m_page + "/X.mup")), Win(m_page + "/X(100).mup"));
    Write(m_page + "/X(100).mup", "x");
    EXPECT_TRUE(CMainFrame::MakeUniqueFileName(Win(m_page + "/X.mup")).IsEmpty());
    EXPECT_STREQ(CMainFrame::MakeUniqueFileName(Win(m_page + "/NoDot")), Win(m_page + "/NoDot"));

    int nBoxes = 0;
    CScopedModalResponder responder([&](const CModalRequest&, INT_PTR* pResult) {
        ++nBoxes;
        *pResult = IDOK;
        return true;
    });
    CStringArray files;
    // The good page comes first, so the failure strikes at the second entry, when packing is under
    // way. The output folder must still end up empty, and one box reports the failure.
    files.Add(Win(m_page + "/X.mup"));
    files.Add(Win(m_page + "/Missing.mup"));
    const std::string list = m_out.File("failed.muo");
    EXPECT_FALSE(m_pFrame->PackPageList(Win(list), &files));
    EXPECT_EQ(nBoxes, 1);
    EXPECT_TRUE(fs::is_empty(m_out.Path()));
    CStringArray none;
    EXPECT_FALSE(m_pFrame->PackPageList(Win(list), &none));
    EXPECT_FALSE(fs::exists(list));
}

TEST_F(MainFramePageList, IntegersCountOnlyAtFourBytesAndEmptyTextsGiveTheDefault)
{
    const std::string list = m_out.File("sizes.muo");
    // The lengths are explicit because a zero byte would end a plain literal: GK2 has two bytes,
    // GK8 eight and GSz five.
    MakeList(list, {{"GK2", std::string("\x01\x00", 2)}, {"GK8", std::string(8, '\x01')}, {"GK4", Int(7)},
                       {"GS0", ""}, {"GSz", std::string("ab\0cd", 5)}});
    ISSFile* pFile = nullptr;
    ASSERT_GE(ssFileOpen(list.c_str(), "Test", 0, SSFILE_MODE_READ, &pFile), 0);
    // Of the stored entries read here, GK4 alone has the size of an int. A value of two or eight
    // bytes is treated like an absent one and gives the default.
    EXPECT_EQ(CMainFrame::ReadListInt(pFile, "G", "K2", -1), -1);
    EXPECT_EQ(CMainFrame::ReadListInt(pFile, "G", "K8", -1), -1);
    EXPECT_EQ(CMainFrame::ReadListInt(pFile, "G", "K4", -1), 7);
    EXPECT_EQ(CMainFrame::ReadListInt(pFile, "G", "None", -1), -1);
    EXPECT_STREQ(CMainFrame::ReadListString(pFile, "G", "S0", "def"), "def");
    // Reading as text stops at the zero byte, so "cd" is not seen.
    EXPECT_STREQ(CMainFrame::ReadListString(pFile, "G", "Sz", "def"), "ab");
    // Starts at 1 so that the 0 below shows the size was written although no bytes were returned.
    DWORD nSize = 1;
    EXPECT_EQ(CMainFrame::ReadListBytes(pFile, "G", "S0", &nSize), nullptr);
    EXPECT_EQ(nSize, 0u);
    pFile->Release();
    // A null file gives the default too; -2 tells this answer from the -1 used above.
    EXPECT_EQ(CMainFrame::ReadListInt(nullptr, "G", "K4", -2), -2);
}
