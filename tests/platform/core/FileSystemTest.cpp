#include "platform/core/FileSystem.h"

#include "platform/core/LastError.h"
#include "platform/core/PathMap.h"
#include "platform/test/TempFolder.h"

#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class FileSystemTest : public ::testing::Test {
protected:
    // A path under the temporary folder in the system's backslash form.
    std::string W(const std::string& rest) const { return ZulWindowsPath(m_temp.Path()).Str() + "\\" + rest; }
    const char* P(const std::string& rest)
    {
        m_texts.push_back(W(rest));
        return m_texts.back().c_str();
    }

    void Write(const std::string& rest, const std::string& content) const
    {
        std::ofstream(m_temp.File(rest)) << content;
    }

    std::string Read(const std::string& rest) const
    {
        std::ifstream in(m_temp.File(rest));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    bool Exists(const std::string& rest) const
    {
        struct stat st;
        return ::lstat(m_temp.File(rest).c_str(), &st) == 0;
    }

    zultest::CTempFolder m_temp;
    std::vector<std::string> m_texts;
};

// Each failure sets Win32's code; a table keeps them side by side.
TEST_F(FileSystemTest, FailuresSetWin32Codes)
{
    ASSERT_EQ(0, ::mkdir(m_temp.File("full").c_str(), 0777));
    Write("full/x", "x");
    Write("file", "x");
    Write("other", "y");

    struct Outcome {
        const char* what;
        BOOL ok;
        DWORD error;
        DWORD expected;
    };
    std::vector<Outcome> outcomes;
    // The call is an argument, so it has run when its code is read here.
    auto add = [&](const char* what, BOOL ok, DWORD expected) {
        outcomes.push_back({what, ok, GetLastError(), expected});
    };
    add("mkdir existing", CreateDirectory(P("full"), NULL), ERROR_ALREADY_EXISTS);
    add("mkdir missing parent", CreateDirectory(P("none\\sub"), NULL), ERROR_PATH_NOT_FOUND);
    add("rmdir not empty", RemoveDirectory(P("full")), ERROR_DIR_NOT_EMPTY);
    add("rmdir missing", RemoveDirectory(P("none")), ERROR_FILE_NOT_FOUND);
    add("rmdir of a file", RemoveDirectory(P("file")), ERROR_DIRECTORY);
    add("delete missing", DeleteFile(P("none.txt")), ERROR_FILE_NOT_FOUND);
    add("delete missing folder", DeleteFile(P("none\\x.txt")), ERROR_PATH_NOT_FOUND);
    add("delete folder", DeleteFile(P("full")), ERROR_ACCESS_DENIED);
    add("move onto existing", MoveFile(P("file"), P("other")), ERROR_ALREADY_EXISTS);
    add("move missing", MoveFileEx(P("none"), P("x"), 0), ERROR_FILE_NOT_FOUND);
    add("move onto folder", MoveFileEx(P("file"), P("full"), MOVEFILE_REPLACE_EXISTING), ERROR_ACCESS_DENIED);
    add("copy onto existing", CopyFile(P("file"), P("OTHER"), TRUE), ERROR_FILE_EXISTS);
    add("copy missing", CopyFile(P("none"), P("copy"), FALSE), ERROR_FILE_NOT_FOUND);
    add("copy into missing folder", CopyFile(P("file"), P("none\\copy"), FALSE), ERROR_PATH_NOT_FOUND);
    add("attributes of missing", GetFileAttributes(P("none")) != INVALID_FILE_ATTRIBUTES, ERROR_FILE_NOT_FOUND);
    add("chdir missing", SetCurrentDirectory(P("none")), ERROR_FILE_NOT_FOUND);
    add("tree through a file", ZulCreateFolderTree(P("file\\a\\b")), ERROR_PATH_NOT_FOUND);
    add("tree onto a file", ZulCreateFolderTree(P("file")), ERROR_ALREADY_EXISTS);
    for (const Outcome& o : outcomes) {
        EXPECT_FALSE(o.ok) << o.what;
        EXPECT_EQ(o.expected, o.error) << o.what;
    }
    EXPECT_EQ("y", Read("other"));
    EXPECT_TRUE(Exists("file"));
}

TEST_F(FileSystemTest, FoldersAreCreatedAndRemoved)
{
    ASSERT_TRUE(CreateDirectory(P("Logs"), NULL));
    EXPECT_TRUE(PathIsDirectory(P("LOGS")));
    EXPECT_TRUE(RemoveDirectory(P("logs")));
    EXPECT_FALSE(PathFileExists(P("Logs")));
}

TEST_F(FileSystemTest, FolderTreeCreatesEveryLevelAndMatchesExistingOnes)
{
    ASSERT_EQ(0, ::mkdir(m_temp.File("User").c_str(), 0777));
    EXPECT_TRUE(ZulCreateFolderTree(P("USER\\Data\\Quote\\Daily")));
    EXPECT_TRUE(Exists("User/Data/Quote/Daily"));
    EXPECT_FALSE(Exists("USER"));
    // Already there, in any case and with a trailing separator.
    EXPECT_TRUE(ZulCreateFolderTree(P("user\\DATA\\quote\\daily\\")));
    EXPECT_TRUE(ZulCreateFolderTree(P("user/data/quote/daily/More/")));
    EXPECT_TRUE(Exists("User/Data/Quote/Daily/More"));
}

TEST_F(FileSystemTest, MoveFileExReplacesOnlyWhenAsked)
{
    Write("new.xml", "new");
    Write("Old.xml", "old");
    EXPECT_FALSE(MoveFileEx(P("new.xml"), P("old.xml"), 0));
    ASSERT_TRUE(MoveFileEx(P("NEW.XML"), P("OLD.XML"), MOVEFILE_REPLACE_EXISTING));
    // The existing name's spelling is kept: no second file differing in case.
    EXPECT_EQ("new", Read("Old.xml"));
    EXPECT_FALSE(Exists("new.xml"));
    EXPECT_FALSE(Exists("OLD.XML"));

    ASSERT_TRUE(MoveFile(P("old.xml"), P("Moved.xml")));
    EXPECT_EQ("new", Read("Moved.xml"));
    // A rename that changes only the case takes the new spelling.
    ASSERT_TRUE(MoveFile(P("moved.xml"), P("MOVED.xml")));
    EXPECT_EQ("new", Read("MOVED.xml"));
    EXPECT_FALSE(Exists("Moved.xml"));
}

TEST_F(FileSystemTest, CopyFileKeepsContentAndWriteTime)
{
    std::string big(200000, 'z');
    Write("src.bin", big);
    struct timespec times[2] = {{1000000000, 0}, {1200000000, 500000000}};
    ASSERT_EQ(0, ::utimensat(AT_FDCWD, m_temp.File("src.bin").c_str(), times, 0));
    ASSERT_TRUE(CopyFile(P("SRC.bin"), P("Copy.bin"), TRUE));
    EXPECT_EQ(big, Read("Copy.bin"));
    struct stat st;
    ASSERT_EQ(0, ::stat(m_temp.File("Copy.bin").c_str(), &st));
    EXPECT_EQ(1200000000, st.st_mtim.tv_sec);

    Write("small", "s");
    ASSERT_TRUE(CopyFile(P("small"), P("copy.BIN"), FALSE));
    EXPECT_EQ("s", Read("Copy.bin"));
}

TEST_F(FileSystemTest, AttributesAsWindowsReportsThem)
{
    ASSERT_EQ(0, ::mkdir(m_temp.File("dir").c_str(), 0777));
    ASSERT_EQ(0, ::mkdir(m_temp.File(".hiddendir").c_str(), 0777));
    Write("plain.txt", "12345");
    Write(".hidden", "");
    struct Case {
        const char* name;
        DWORD attributes;
    };
    const Case cases[] = {
        {"DIR", FILE_ATTRIBUTE_DIRECTORY},
        {".HiddenDir", FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN},
        {"Plain.TXT", FILE_ATTRIBUTE_NORMAL},
        {".hidden", FILE_ATTRIBUTE_HIDDEN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.attributes, GetFileAttributes(P(c.name))) << c.name;

    ASSERT_TRUE(SetFileAttributes(P("plain.txt"), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(DWORD(FILE_ATTRIBUTE_READONLY), GetFileAttributes(P("plain.txt")));
    // Windows refuses to delete or overwrite a read-only file.
    EXPECT_FALSE(DeleteFile(P("plain.txt")));
    EXPECT_EQ(DWORD(ERROR_ACCESS_DENIED), GetLastError());
    EXPECT_FALSE(CopyFile(P(".hidden"), P("plain.txt"), FALSE));
    EXPECT_EQ(DWORD(ERROR_ACCESS_DENIED), GetLastError());
    ASSERT_TRUE(SetFileAttributes(P("plain.txt"), FILE_ATTRIBUTE_NORMAL));
    EXPECT_TRUE(DeleteFile(P("PLAIN.txt")));

    Write("sized", std::string(1234, 'a'));
    WIN32_FILE_ATTRIBUTE_DATA data;
    ASSERT_TRUE(GetFileAttributesEx(P("sized"), GetFileExInfoStandard, &data));
    EXPECT_EQ(1234u, data.nFileSizeLow);
    EXPECT_EQ(0u, data.nFileSizeHigh);
    struct stat st;
    ASSERT_EQ(0, ::stat(m_temp.File("sized").c_str(), &st));
    ULONGLONG write = (ULONGLONG(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
    EXPECT_EQ(ULONGLONG(st.st_mtim.tv_sec + 11644473600LL) * 10000000ULL + ULONGLONG(st.st_mtim.tv_nsec / 100), write);
}

TEST_F(FileSystemTest, CurrentDirectoryInBackslashForm)
{
    char* before = ::getcwd(nullptr, 0);
    ASSERT_EQ(0, ::mkdir(m_temp.File("Work").c_str(), 0777));
    ASSERT_TRUE(SetCurrentDirectory(P("WORK")));
    std::string expected = W("Work");
    DWORD needed = GetCurrentDirectory(0, NULL);
    EXPECT_EQ(expected.size() + 1, needed);
    char small[4];
    EXPECT_EQ(needed, GetCurrentDirectory(sizeof small, small));
    std::vector<char> buffer(needed);
    EXPECT_EQ(needed - 1, GetCurrentDirectory(needed, buffer.data()));
    EXPECT_EQ(expected, buffer.data());

    char full[MAX_PATH];
    LPTSTR filePart = nullptr;
    DWORD length = GetFullPathName("sub\\..\\a.txt", MAX_PATH, full, &filePart);
    EXPECT_EQ(expected + "\\a.txt", full);
    EXPECT_EQ(std::strlen(full), length);
    ASSERT_NE(nullptr, filePart);
    EXPECT_STREQ("a.txt", filePart);
    ASSERT_EQ(0, ::chdir(before));
    ::free(before);
}

TEST(FileSystemText, FullPathNameResolvesDotsOnTheText)
{
    struct Case {
        const char* given;
        const char* full;
        const char* filePart;
    };
    const Case cases[] = {
        {"\\a\\b\\..\\c", "\\a\\c", "c"},
        {"/a/./b//c.txt", "\\a\\b\\c.txt", "c.txt"},
        {"\\a\\b\\", "\\a\\b\\", nullptr},
        {"\\..\\..", "\\", nullptr},
    };
    for (const Case& c : cases) {
        char full[MAX_PATH];
        LPTSTR filePart = nullptr;
        EXPECT_EQ(std::strlen(c.full), GetFullPathName(c.given, MAX_PATH, full, &filePart)) << c.given;
        EXPECT_STREQ(c.full, full) << c.given;
        if (c.filePart == nullptr)
            EXPECT_EQ(nullptr, filePart) << c.given;
        else if (filePart != nullptr)
            EXPECT_STREQ(c.filePart, filePart) << c.given;
        else
            ADD_FAILURE() << c.given;
    }
}

TEST_F(FileSystemTest, TempFileNamesAreUnique)
{
    std::string folder = W("");
    folder.pop_back();
    char first[MAX_PATH];
    char second[MAX_PATH];
    UINT a = GetTempFileName(folder.c_str(), "zulKOR", 0, first);
    UINT b = GetTempFileName(folder.c_str(), "zulKOR", 0, second);
    ASSERT_NE(0u, a);
    ASSERT_NE(0u, b);
    EXPECT_STRNE(first, second);
    EXPECT_TRUE(PathFileExists(first));
    EXPECT_TRUE(PathFileExists(second));
    EXPECT_EQ(0, std::strncmp(PathFindFileName(first), "zul", 3));
    EXPECT_STREQ(".TMP", PathFindExtension(first));

    // A given number only forms the name.
    char named[MAX_PATH];
    EXPECT_EQ(0x1A2Bu, GetTempFileName(folder.c_str(), "ab", 0x1A2B, named));
    EXPECT_EQ(folder + "\\ab1A2B.TMP", named);
    EXPECT_FALSE(PathFileExists(named));

    char temp[MAX_PATH];
    DWORD length = GetTempPath(MAX_PATH, temp);
    ASSERT_GT(length, 0u);
    EXPECT_EQ('\\', temp[length - 1]);
}

TEST(ShellPathHelpers, WorkOnBackslashTexts)
{
    struct Case {
        const char* path;
        const char* afterRemove;
        const char* fileName;
        const char* extension;
        const char* withoutExtension;
    };
    const Case cases[] = {
        {"\\home\\u\\a.xml", "\\home\\u", "a.xml", ".xml", "\\home\\u\\a"},
        {"\\home\\u\\", "\\home\\u", "u\\", "", "\\home\\u\\"},
        {"\\a", "\\", "a", "", "\\a"},
        {"\\", "\\", "\\", "", "\\"},
        {"name.tar.gz", "", "name.tar.gz", ".gz", "name.tar"},
        {"dir.d\\file", "dir.d", "file", "", "dir.d\\file"},
        {"a/b.txt", "a", "b.txt", ".txt", "a/b"},
        {"", "", "", "", ""},
    };
    for (const Case& c : cases) {
        char buffer[MAX_PATH];
        std::strcpy(buffer, c.path);
        PathRemoveFileSpec(buffer);
        EXPECT_STREQ(c.afterRemove, buffer) << c.path;
        EXPECT_STREQ(c.fileName, PathFindFileName(c.path)) << c.path;
        EXPECT_STREQ(c.extension, PathFindExtension(c.path)) << c.path;
        std::strcpy(buffer, c.path);
        PathRemoveExtension(buffer);
        EXPECT_STREQ(c.withoutExtension, buffer) << c.path;
    }

    char path[MAX_PATH] = "\\home\\u";
    EXPECT_TRUE(PathAppend(path, "\\Data"));
    EXPECT_TRUE(PathAppend(path, "a.xml"));
    EXPECT_STREQ("\\home\\u\\Data\\a.xml", path);
    EXPECT_TRUE(PathRenameExtension(path, ".bak"));
    EXPECT_STREQ("\\home\\u\\Data\\a.bak", path);
    EXPECT_STREQ("", PathAddBackslash(path));
    EXPECT_STREQ("\\home\\u\\Data\\a.bak\\", path);
    PathAddBackslash(path);
    EXPECT_STREQ("\\home\\u\\Data\\a.bak\\", path);

    // Nothing grows past MAX_PATH characters, NUL included.
    char full[MAX_PATH];
    std::memset(full, 'x', MAX_PATH - 1);
    full[MAX_PATH - 1] = '\0';
    EXPECT_FALSE(PathAppend(full, "y"));
    EXPECT_EQ(nullptr, PathAddBackslash(full));
    EXPECT_FALSE(PathRenameExtension(full, ".txt"));
    EXPECT_EQ(size_t(MAX_PATH - 1), std::strlen(full));
}

} // namespace
