/*
 * Writes named contents into a module, here a plain folder, and reads them back through calls
 * shaped like the Win32 resource functions. Changes go through an update handle that is begun,
 * written to and ended; reading needs the module loaded and freed afterwards. Write, Names and
 * Read wrap these steps for the tests, which then check names, removal and refused calls.
 */
#include "pages/store/RcBlob.h"

#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

namespace {

// A module folder with a resource file of its own, which updates leave alone.
class RcBlobTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_module = m_folder.File("Lang");
        std::filesystem::create_directory(m_module);
        std::ofstream(m_module + "/strings.rc") << "STRINGTABLE\nBEGIN\n    100 \"kept\"\nEND\n";
    }

    // All entries go into one update. Names left out of the map are not touched, and an entry with
    // empty contents removes its name.
    BOOL Write(const std::map<std::string, std::string>& contents)
    {
        HANDLE hUpdate = NULL;
        if (!RcBeginUpdate(m_module.c_str(), hUpdate))
            return FALSE;
        for (const auto& content : contents) {
            CMemFile file;
            file.Write(content.second.data(), static_cast<UINT>(content.second.size()));
            EXPECT_TRUE(RcWriteFromFile(hUpdate, content.first.c_str(), file)) << content.first;
        }
        return RcEndUpdate(hUpdate);
    }

    // A failed enumeration gives an empty set, just as a module without names does.
    std::set<std::string> Names(HMODULE hModule)
    {
        CMapStringToPtr map;
        std::set<std::string> names;
        if (RcEnumNames(hModule, map)) {
            POSITION pos = map.GetStartPosition();
            while (pos != NULL) {
                CString strName;
                void* pValue = NULL;
                map.GetNextAssoc(pos, strName, pValue);
                names.insert(strName.GetString());
            }
        }
        return names;
    }

    static std::string Read(HMODULE hModule, const char* name)
    {
        CMemFile file;
        if (!RcReadToMemFile(hModule, name, file))
            return "<none>";
        std::string text(static_cast<size_t>(file.GetLength()), '\0');
        // There is no seek before this read, so RcReadToMemFile has to leave the position at the
        // start.
        file.Read(text.data(), static_cast<UINT>(text.size()));
        // Detach takes the memory away from the file object, so the text has to be copied out
        // first.
        file.Detach();
        return text;
    }

    zultest::CTempFolder m_folder;
    std::string m_module;
};

TEST_F(RcBlobTest, WrittenContentsAreReadBackByName)
{
    // Quotes, a slash and ".." are legal in names here, so a name cannot simply serve as a path.
    ASSERT_TRUE(Write({{"ZULKOR.XML", "<Configuration/>"}, {"Odd \"name\"/..", "x"}, {"..", "dots"}}));
    HMODULE hModule = NULL;
    ASSERT_TRUE(RcLoadModule(m_module.c_str(), hModule));
    EXPECT_EQ(Names(hModule), (std::set<std::string>{"..", "ODD \"NAME\"/..", "ZULKOR.XML"}));
    // Names are listed in upper case, yet a lookup in lower or mixed case finds them.
    EXPECT_EQ(Read(hModule, "zulkor.xml"), "<Configuration/>");
    EXPECT_EQ(Read(hModule, "Odd \"name\"/.."), "x");
    EXPECT_EQ(Read(hModule, ".."), "dots");
    char szText[16] = {};
    EXPECT_GT(::LoadString(hModule, 100, szText, sizeof szText), 0) << "the folder's own resources load too";
    EXPECT_TRUE(RcFreeModule(hModule));
    // A finished update leaves no temporary files beside the contents.
    for (const auto& item : std::filesystem::directory_iterator(m_module + "/rcdata"))
        EXPECT_EQ(item.path().filename().string().find(".tmp"), std::string::npos);
}

TEST_F(RcBlobTest, MissingOrEmptyContentsLeaveTheFileAlone)
{
    ASSERT_TRUE(Write({{"A", "alpha"}, {"B", "beta"}}));
    ASSERT_TRUE(Write({{"B", ""}}));
    HMODULE hModule = NULL;
    ASSERT_TRUE(RcLoadModule(m_module.c_str(), hModule));
    EXPECT_EQ(Names(hModule), (std::set<std::string>{"A"})) << "an empty file removes its name, others stay";
    // The file starts with the 10 bytes of this array, terminator included, and a failed read must
    // leave that length as it was.
    BYTE kept[] = "untouched";
    CMemFile file(kept, sizeof kept, 0);
    EXPECT_FALSE(RcReadToMemFile(hModule, "B", file));
    EXPECT_FALSE(RcReadToMemFile(hModule, "NOPE", file));
    EXPECT_EQ(file.GetLength(), sizeof kept);
    HMODULE hAgain = hModule;
    EXPECT_FALSE(RcLoadModule(m_module.c_str(), hAgain)) << "a handle already set loads nothing";
    EXPECT_EQ(hAgain, hModule);
    EXPECT_TRUE(RcFreeModule(hModule));
    // Removing a name also removes its file from the folder, not just its listing.
    EXPECT_FALSE(std::filesystem::exists(m_module + "/rcdata/B"));
}

TEST_F(RcBlobTest, DeletedAndUnendedUpdatesAsWin32Gives)
{
    ASSERT_TRUE(Write({{"A", "alpha"}, {"B", "beta"}}));
    HANDLE hUpdate = NULL;
    ASSERT_TRUE(RcBeginUpdate(m_module.c_str(), hUpdate));
    HANDLE hSecond = hUpdate;
    EXPECT_FALSE(RcBeginUpdate(m_module.c_str(), hSecond));
    EXPECT_TRUE(RcDeleteEntry(hUpdate, "A"));
    // Neither refused deletion spoils the open update: it still ends well, with A gone and B kept.
    EXPECT_FALSE(RcDeleteEntry(hUpdate, ""));
    EXPECT_FALSE(RcDeleteEntry(NULL, "A"));
    ASSERT_TRUE(RcEndUpdate(hUpdate));
    EXPECT_FALSE(RcEndUpdate(NULL));
    HANDLE hMissing = NULL;
    EXPECT_FALSE(RcBeginUpdate(m_folder.File("none").c_str(), hMissing));
    HMODULE hModule = NULL;
    ASSERT_TRUE(RcLoadModule(m_module.c_str(), hModule));
    EXPECT_EQ(Names(hModule), (std::set<std::string>{"B"}));
    EXPECT_TRUE(RcFreeModule(hModule));
}

} // namespace
