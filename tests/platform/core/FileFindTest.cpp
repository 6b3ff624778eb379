#include "platform/core/FileFind.h"

#include "platform/core/LastError.h"
#include "platform/core/PathMap.h"
#include "platform/test/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>

namespace {

class FileFindTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, ::mkdir(m_temp.File("Quote").c_str(), 0777));
        ASSERT_EQ(0, ::mkdir(m_temp.File("Quote/Daily").c_str(), 0777));
        std::ofstream(m_temp.File("Quote/a.txt")) << "12345";
        std::ofstream(m_temp.File("Quote/B.TXT")) << "";
        std::ofstream(m_temp.File("Quote/README")) << "";
        std::ofstream(m_temp.File("Quote/.state")) << "";
        std::ofstream(m_temp.File("Quote/c.txt.bak")) << "";
    }

    std::string W(const std::string& rest) const { return ZulWindowsPath(m_temp.Path()).Str() + "\\" + rest; }

    // Name -> times seen, through MFC's loop.
    std::map<std::string, int> Loop(const std::string& pattern) const
    {
        std::map<std::string, int> seen;
        CFileFind finder;
        BOOL working = finder.FindFile(pattern.c_str());
        while (working) {
            working = finder.FindNextFile();
            ++seen[finder.GetFileName().Str()];
        }
        return seen;
    }

    zultest::CTempFolder m_temp;
};

TEST_F(FileFindTest, LoopSeesEveryMatchOnce)
{
    using Seen = std::map<std::string, int>;
    struct Case {
        const char* pattern;
        Seen seen;
    };
    const Case cases[] = {
        {"quote\\*.*",
         {{".", 1}, {"..", 1}, {".state", 1}, {"a.txt", 1}, {"B.TXT", 1}, {"c.txt.bak", 1}, {"Daily", 1}, {"README", 1}}},
        {"QUOTE/*", {{".", 1}, {"..", 1}, {".state", 1}, {"a.txt", 1}, {"B.TXT", 1}, {"c.txt.bak", 1}, {"Daily", 1}, {"README", 1}}},
        {"Quote\\*.TXT", {{"a.txt", 1}, {"B.TXT", 1}}},
        {"Quote\\?.txt", {{"a.txt", 1}, {"B.TXT", 1}}},
        {"Quote\\*.txt*", {{"a.txt", 1}, {"B.TXT", 1}, {"c.txt.bak", 1}}},
        {"Quote\\readme", {{"README", 1}}},
        {"Quote\\daily", {{"Daily", 1}}},
        {"Quote\\*.", {{".", 1}, {"..", 1}, {"Daily", 1}, {"README", 1}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.seen, Loop(W(c.pattern))) << c.pattern;
}

TEST_F(FileFindTest, ReportsWhatItFound)
{
    CFileFind finder;
    ASSERT_TRUE(finder.FindFile(W("QUOTE\\*").c_str()));
    int files = 0;
    int dots = 0;
    BOOL working = TRUE;
    while (working) {
        working = finder.FindNextFile();
        if (finder.IsDots()) {
            ++dots;
            continue;
        }
        CString name = finder.GetFileName();
        EXPECT_EQ(CString(W("QUOTE")) + "\\" + name, finder.GetFilePath()) << name;
        EXPECT_EQ(CString(W("QUOTE")), finder.GetRoot());
        if (name == "Daily") {
            EXPECT_TRUE(finder.IsDirectory());
            EXPECT_FALSE(finder.IsNormal());
            EXPECT_EQ(0u, finder.GetLength());
        } else if (name == ".state") {
            EXPECT_TRUE(finder.IsHidden());
        } else if (name == "a.txt") {
            ++files;
            EXPECT_FALSE(finder.IsDirectory());
            EXPECT_TRUE(finder.IsNormal());
            EXPECT_EQ(5u, finder.GetLength());
            EXPECT_EQ(CString("a"), finder.GetFileTitle());
            EXPECT_EQ(CString("file://") + finder.GetFilePath(), finder.GetFileURL());
            struct stat st;
            ASSERT_EQ(0, ::stat(m_temp.File("Quote/a.txt").c_str(), &st));
            CTime written;
            ASSERT_TRUE(finder.GetLastWriteTime(written));
            EXPECT_EQ(st.st_mtim.tv_sec, written.GetTime());
        }
    }
    EXPECT_EQ(1, files);
    EXPECT_EQ(2, dots);
    // The last one stays readable after the loop ends.
    EXPECT_EQ(CString("README"), finder.GetFileName());
    finder.Close();
    EXPECT_EQ(CString(), finder.GetFileName());
}

TEST_F(FileFindTest, FailuresAsWin32ReportsThem)
{
    CFileFind finder;
    EXPECT_FALSE(finder.FindFile(W("Quote\\*.xml").c_str()));
    EXPECT_FALSE(finder.FindNextFile());

    WIN32_FIND_DATA data;
    EXPECT_EQ(INVALID_HANDLE_VALUE, FindFirstFile(W("Quote\\*.xml").c_str(), &data));
    EXPECT_EQ(DWORD(ERROR_FILE_NOT_FOUND), GetLastError());
    EXPECT_EQ(INVALID_HANDLE_VALUE, FindFirstFile(W("Nowhere\\*.*").c_str(), &data));
    EXPECT_EQ(DWORD(ERROR_PATH_NOT_FOUND), GetLastError());

    HANDLE find = FindFirstFile(W("Quote\\a.TXT").c_str(), &data);
    ASSERT_NE(INVALID_HANDLE_VALUE, find);
    EXPECT_STREQ("a.txt", data.cFileName);
    EXPECT_FALSE(FindNextFile(find, &data));
    EXPECT_EQ(DWORD(ERROR_NO_MORE_FILES), GetLastError());
    EXPECT_TRUE(FindClose(find));
    EXPECT_FALSE(FindNextFile(find, &data));
    EXPECT_EQ(DWORD(ERROR_INVALID_HANDLE), GetLastError());
    EXPECT_FALSE(FindClose(find));
}

TEST(FileNameMatch, WindowsWildcards)
{
    struct Case {
        const char* name;
        const char* pattern;
        BOOL matches;
    };
    const Case cases[] = {
        {"README", "*.*", TRUE},
        {"a.b.c", "*.c", TRUE},
        {"abc", "abc.*", TRUE},
        {"abc.txt", "abc.*", TRUE},
        {"abcd", "abc.*", FALSE},
        {"abc", "abc.", TRUE},
        {"abc.txt", "*.", FALSE},
        {"Report2024.CSV", "report????.csv", TRUE},
        {"Report24.csv", "report????.csv", FALSE},
        {"aXbXc", "a*b*c", TRUE},
        {"aXbX", "a*b*c", FALSE},
        // '?' is one character, however many bytes it takes.
        {"\xE5\x8F\xB0.txt", "?.txt", TRUE},
        {"\xC3\xA9", "\xC3\x89", FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.matches, ZulMatchFileName(c.name, c.pattern)) << c.name << " ~ " << c.pattern;
}

} // namespace
