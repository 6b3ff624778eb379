#include "platform/kernel/AppPaths.h"
#include "platform/kernel/IniFile.h"
#include "platform/kernel/PrivateProfile.h"
#include "platform/test/ChildProcess.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

const char* const kSample =
    "; quotes settings\n"
    "[Server]\n"
    "  Host = quote.example \n"
    "host=second\n"
    "Port=7000\n"
    "Title=\"  spaced  \"\n"
    "Single='x'\n"
    "Half=\"open\n"
    "no equals sign here\n"
    ";Port=1\n"
    "Empty=\n"
    "Note=a ; b\n"
    "[ server ]\n"
    "Late=yes\n"
    "[Colors]\n"
    "Up=red\n";

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string WithCrlf(const std::string& text)
{
    std::string out;
    for (char ch : text) {
        if (ch == '\n')
            out += '\r';
        out += ch;
    }
    return out;
}

std::string Get(LPCTSTR section, LPCTSTR key, LPCTSTR fallback, const std::string& file)
{
    char buffer[256];
    DWORD length = GetPrivateProfileString(section, key, fallback, buffer, sizeof(buffer), file.c_str());
    EXPECT_EQ(std::strlen(buffer), length);
    return buffer;
}

class IniFileTest : public testing::Test {
protected:
    zultest::CTempFolder m_folder;
};

} // namespace

TEST_F(IniFileTest, ReadsValuesByWindowsRules)
{
    struct Case {
        LPCTSTR section;
        LPCTSTR key;
        LPCTSTR fallback;
        const char* expected;
    };
    const Case cases[] = {
        {"server", "HOST", "none", "quote.example"}, // no case; trimmed; the first of duplicates
        {"Server", "Port", "0", "7000"},
        {"Server", "Title", "", "  spaced  "},       // quotes stripped, what they hold kept
        {"Server", "Single", "", "x"},
        {"Server", "Half", "", "\"open"},            // an unmatched quote stays
        {"Server", "no equals sign here", "none", "none"},
        {"Server", ";Port", "none", "none"},
        {"Server", "Empty", "none", ""},
        {"Server", "Note", "", "a ; b"},            // ';' starts only a comment line
        {"Server", "Late", "no", "yes"},             // a repeated section adds to the first
        {"Colors", "Up", "", "red"},
        {"Missing", "Up", "def  ", "def"},           // the default loses trailing blanks
        {"Colors", "Down", nullptr, ""},
    };
    for (const std::string& content : {std::string(kSample), WithCrlf(kSample)}) {
        std::string file = m_folder.File("sample.ini");
        WriteFile(file, content);
        for (const Case& c : cases)
            EXPECT_EQ(c.expected, Get(c.section, c.key, c.fallback, file)) << c.section << "/" << c.key;
    }
    EXPECT_EQ("fallback", Get("Server", "Host", "fallback", m_folder.File("absent.ini")));
}

TEST_F(IniFileTest, ReadsIntegersAsWindowsDoes)
{
    std::string file = m_folder.File("numbers.ini");
    WriteFile(file, "[N]\nplain=42\nnegative= -7 \nsuffix=12abc\nword=abc\nhex=0x1F\nquoted=\"9\"\nempty=\n");
    const std::pair<const char*, UINT> cases[] = {
        {"plain", 42}, {"negative", static_cast<UINT>(-7)}, {"suffix", 12}, {"word", 0},
        {"hex", 31},   {"quoted", 9},                       {"empty", 5},   {"missing", 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.second, GetPrivateProfileInt("n", c.first, 5, file.c_str())) << c.first;
}

// A file read again unchanged is not parsed again: rewritten in place with
// the same size and its old time put back, it still reads as before. Any
// other change is read: a new time, a save, a file gone.
TEST_F(IniFileTest, AnUnchangedFileIsParsedOnce)
{
    const std::string file = m_folder.File("once.ini");
    WriteFile(file, "[A]\nv=1\n");
    const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), old, 0), 0);
    EXPECT_EQ(GetPrivateProfileInt("A", "v", 0, file.c_str()), 1u);

    WriteFile(file, "[A]\nv=2\n");
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), old, 0), 0);
    EXPECT_EQ(GetPrivateProfileInt("A", "v", 0, file.c_str()), 1u);

    const timespec later[2] = {{1000000001, 0}, {1000000001, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), later, 0), 0);
    EXPECT_EQ(GetPrivateProfileInt("A", "v", 0, file.c_str()), 2u);

    ASSERT_TRUE(WritePrivateProfileString("A", "v", "3", file.c_str()));
    EXPECT_EQ(GetPrivateProfileInt("A", "v", 0, file.c_str()), 3u);
    // Written in place at once, the same size: read, since its time is too near to trust.
    WriteFile(file, "[A]\nv=4\n");
    EXPECT_EQ(GetPrivateProfileInt("A", "v", 0, file.c_str()), 4u);
    WriteFile(file, "[A]\nv=5\n");
    EXPECT_EQ(GetPrivateProfileInt("A", "v", 0, file.c_str()), 5u);

    std::filesystem::remove(file);
    EXPECT_EQ(GetPrivateProfileInt("A", "v", 9, file.c_str()), 9u);
}

TEST_F(IniFileTest, ListsAndCutsBuffersAsWin32)
{
    std::string file = m_folder.File("lists.ini");
    WriteFile(file, kSample);

    char buffer[64];
    DWORD length = GetPrivateProfileSectionNames(buffer, sizeof(buffer), file.c_str());
    EXPECT_EQ(std::string("Server\0Colors\0\0", 15), std::string(buffer, length + 1));
    EXPECT_EQ(length, GetPrivateProfileString(nullptr, nullptr, nullptr, buffer, sizeof(buffer), file.c_str()));

    length = GetPrivateProfileString("Colors", nullptr, nullptr, buffer, sizeof(buffer), file.c_str());
    EXPECT_EQ(std::string("Up\0\0", 4), std::string(buffer, length + 1));

    length = GetPrivateProfileSection("colors", buffer, sizeof(buffer), file.c_str());
    EXPECT_EQ(std::string("Up=red\0\0", 8), std::string(buffer, length + 1));

    // Too small: a list ends in two NULs and answers nSize - 2, a value answers nSize - 1.
    char small[8];
    EXPECT_EQ(6u, GetPrivateProfileSectionNames(small, sizeof(small), file.c_str()));
    EXPECT_EQ(std::string("Server\0\0", 8), std::string(small, 8));
    EXPECT_EQ(7u, GetPrivateProfileString("Server", "Host", "", small, sizeof(small), file.c_str()));
    EXPECT_STREQ("quote.e", small);
    EXPECT_EQ(0u, GetPrivateProfileSectionNames(buffer, sizeof(buffer), m_folder.File("absent.ini").c_str()));
    EXPECT_EQ('\0', buffer[0]);
}

TEST_F(IniFileTest, ReadsLegacyCodePagesWhenNotUtf8)
{
    // "價格=許功蓋" in Big5: the trail bytes of the value include '\'.
    std::string file = m_folder.File("big5.ini");
    WriteFile(file, "[\xbb\xf9\xae\xe6]\r\nName=\xb3\x5c\xa5\x5c\xbb\x5c\r\n");
    EXPECT_EQ("許功蓋", Get("價格", "name", "", file));

    CIniFile gbk;
    gbk.SetLegacyCodePage(936);
    gbk.LoadText("[S]\nName=\xbc\xdb\xb8\xf1\n");
    CString value;
    EXPECT_TRUE(gbk.GetString("s", "NAME", value));
    EXPECT_EQ("价格", value);

    // A BOM is skipped and kept when the file is written again.
    CIniFile bom;
    bom.LoadText("\xEF\xBB\xBF[S]\nKey=價\n");
    EXPECT_TRUE(bom.GetString("S", "Key", value));
    EXPECT_EQ("價", value);
    EXPECT_EQ("\xEF\xBB\xBF[S]\nKey=價\n", bom.GetText());
}

TEST_F(IniFileTest, WritesUtf8AndKeepsTheRestOfTheFile)
{
    std::string file = m_folder.File("edit.ini");
    WriteFile(file, WithCrlf("; \xbb\xf9\xae\xe6 settings\n"
                             "[Server]\n"
                             "Host = old\n"
                             "; keep me\n"
                             "Port=1\n"
                             "\n"
                             "[Colors]\n"
                             "Up=red\n"
                             "[Gone]\n"
                             "x=1\n"));
    EXPECT_TRUE(WritePrivateProfileString("SERVER", "host", "new.example", file.c_str()));
    EXPECT_TRUE(WritePrivateProfileString("Server", "User", "測試", file.c_str()));
    EXPECT_TRUE(WritePrivateProfileString("Colors", "Up", nullptr, file.c_str()));
    EXPECT_TRUE(WritePrivateProfileString("Added", "A", "1", file.c_str()));
    EXPECT_TRUE(WritePrivateProfileString("gone", nullptr, nullptr, file.c_str()));
    EXPECT_TRUE(WritePrivateProfileString("Nowhere", "x", nullptr, file.c_str()));
    EXPECT_EQ(WithCrlf("; 價格 settings\n"
                       "[Server]\n"
                       "Host=new.example\n"
                       "; keep me\n"
                       "Port=1\n"
                       "User=測試\n"
                       "\n"
                       "[Colors]\n"
                       "[Added]\n"
                       "A=1\n"),
              zultest::ReadAll(file));

    EXPECT_TRUE(WritePrivateProfileSection("Server", "a=1\0b=2\0", file.c_str()));
    EXPECT_EQ("", Get("Server", "Port", "", file));
    EXPECT_EQ("2", Get("Server", "B", "", file));
    EXPECT_EQ(WithCrlf("; 價格 settings\n[Server]\na=1\nb=2\n[Colors]\n[Added]\nA=1\n"), zultest::ReadAll(file));
}

// Line ends are the file's own, line by line: a CR before a line's LF in a
// file of LF lines, or a CR that ends a value, is never lost or added.
TEST_F(IniFileTest, AFileSavedUnchangedKeepsItsBytes)
{
    const std::string files[] = {
        "[S]\nKey=v\r\nNext=1\n",
        "[S]\r\nKey=v\r\r\n",
        "[S]\r\nA=1\nB=2\r\n",
        "[S]\nA=1",
        "[S]\nA=1\r",
        "\xEF\xBB\xBF[S]\r\nName\r=x\r\n;\r\r\r\n\n\n",
        "",
    };
    for (const std::string& bytes : files) {
        std::string file = m_folder.File("same.ini");
        WriteFile(file, bytes);
        CIniFile ini;
        ASSERT_TRUE(ini.Load(file.c_str()));
        EXPECT_EQ(ini.GetText(), bytes);
        ASSERT_TRUE(ini.Save());
        EXPECT_EQ(zultest::ReadAll(file), bytes);
    }

    // An edit elsewhere leaves the other lines' bytes; a new line ends as the
    // first line does, one after a line that had no end gives it one.
    std::string file = m_folder.File("edit.ini");
    WriteFile(file, "[S]\nKey=v\r\n[T]\nx=1");
    EXPECT_TRUE(WritePrivateProfileString("T", "y", "2", file.c_str()));
    EXPECT_EQ(zultest::ReadAll(file), "[S]\nKey=v\r\n[T]\nx=1\ny=2\n");

    // A changed line keeps its own end.
    EXPECT_TRUE(WritePrivateProfileString("S", "Key", "w", file.c_str()));
    EXPECT_EQ(zultest::ReadAll(file), "[S]\nKey=w\r\n[T]\nx=1\ny=2\n");

    // A value written with a CR at its end reads back with it, save after save.
    EXPECT_TRUE(WritePrivateProfileString("S", "Cr", "v\r", file.c_str()));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(WritePrivateProfileString("T", "x", std::to_string(i).c_str(), file.c_str()));
    CIniFile ini;
    ASSERT_TRUE(ini.Load(file.c_str()));
    CString value;
    EXPECT_TRUE(ini.GetString("S", "Cr", value));
    EXPECT_EQ(value, "v\r");
}

TEST_F(IniFileTest, FilesWithoutFolderLiveInTheWritableRoot)
{
    setenv("ZUL_HOME", m_folder.File("home").c_str(), 1);
    ZulResetAppPaths();
    EXPECT_TRUE(WritePrivateProfileString("S", "K", "v", "app.ini"));
    EXPECT_EQ("[S]\r\nK=v\r\n", zultest::ReadAll(m_folder.File("home/app.ini")));
    EXPECT_EQ("v", Get("s", "k", "", "APP.INI"));
    EXPECT_FALSE(WritePrivateProfileString("S", "K", "v", m_folder.File("no/such/folder/x.ini").c_str()));
    unsetenv("ZUL_HOME");
    ZulResetAppPaths();
}

// Writes COUNT keys named PREFIX<n> into FILE's section "Keys".
void WriteKeys(const std::string& file, const std::string& prefix, int count)
{
    for (int n = 0; n < count; ++n) {
        std::string key = prefix + std::to_string(n);
        EXPECT_TRUE(WritePrivateProfileString("Keys", key.c_str(), "1", file.c_str())) << key;
    }
}

ZUL_TEST_CHILD(WriteProfileKeys)
{
    WriteKeys(args.at(0), args.at(1), std::stoi(args.at(2)));
    return testing::Test::HasFailure() ? 1 : 0;
}

// Two instances share mu.ini, and threads of one instance write it too. This
// process locked the file once before its lock file was removed (a folder
// deleted and made again), so its threads must not keep locking the old one.
TEST_F(IniFileTest, ConcurrentWritersLoseNoKeys)
{
    std::string file = m_folder.File("mu.ini");
    ASSERT_TRUE(WritePrivateProfileString("Before", "Key", "1", file.c_str()));
    ASSERT_EQ(std::remove(m_folder.File(".mu.ini.lock").c_str()), 0);
    pid_t first = zultest::SpawnChild("WriteProfileKeys", {file, "A", "300"});
    pid_t second = zultest::SpawnChild("WriteProfileKeys", {file, "B", "300"});
    std::thread third(WriteKeys, file, "C", 50);
    std::thread fourth(WriteKeys, file, "D", 50);
    third.join();
    fourth.join();
    EXPECT_EQ(zultest::WaitChild(first), 0);
    EXPECT_EQ(zultest::WaitChild(second), 0);

    char keys[16384];
    DWORD length = GetPrivateProfileString("Keys", nullptr, "", keys, sizeof(keys), file.c_str());
    std::set<std::string> written;
    for (const char* key = keys; key < keys + length; key += std::strlen(key) + 1)
        written.insert(key);
    EXPECT_EQ(written.size(), 700u);
}

// A killed writer's temporary file goes at the next save of its target; a
// running writer's, another target's and names not of this form stay.
TEST_F(IniFileTest, TheNextWriteRemovesWhatAKilledWriterLeft)
{
    pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    std::string dead = std::to_string(gone);
    std::string running = std::to_string(getppid());
    const std::string stale = ".mu.ini." + dead + ".0123456789ab.tmp";
    const std::set<std::string> kept = {
        ".mu.ini." + running + ".0123456789ab.tmp",
        ".other.ini." + dead + ".0123456789ab.tmp",
        ".mu.ini.0123456789ab.tmp",
        ".mu.ini." + dead + ".tmp",
    };
    WriteFile(m_folder.File(stale), "half a save");
    for (const std::string& name : kept)
        WriteFile(m_folder.File(name), "x");

    EXPECT_TRUE(WritePrivateProfileString("S", "K", "v", m_folder.File("mu.ini").c_str()));
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path()))
        left.insert(entry.path().filename().string());
    std::set<std::string> expected = kept;
    expected.insert({"mu.ini", ".mu.ini.lock"});
    EXPECT_EQ(left, expected);
}
