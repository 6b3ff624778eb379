#include "platform/core/PathMap.h"

#include "platform/test/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class PathMapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, ::mkdir(m_temp.File("data").c_str(), 0777));
        ASSERT_EQ(0, ::mkdir(m_temp.File("data/Sub").c_str(), 0777));
        std::ofstream(m_temp.File("data/Sub/a.txt")) << "x";
    }

    // The temporary folder in the system's backslash form, plus REST.
    std::string Windows(const std::string& rest) const
    {
        return ZulWindowsPath(m_temp.Path()).Str() + rest;
    }

    zultest::CTempFolder m_temp;
};

TEST_F(PathMapTest, ResolvesExistingComponentsWithoutCase)
{
    struct Case {
        const char* given;
        const char* native;
    };
    const Case cases[] = {
        {"\\DATA\\sub\\A.TXT", "/data/Sub/a.txt"},
        {"/Data/SUB/a.TXT", "/data/Sub/a.txt"},
        {"\\data/sub\\\\A.txt", "/data/Sub/a.txt"},
        // Only what exists is matched; a new name keeps the caller's spelling.
        {"\\DATA\\sub\\New.Txt", "/data/Sub/New.Txt"},
        {"\\DATA\\Missing\\Deeper\\X.txt", "/data/Missing/Deeper/X.txt"},
        {"\\DATA\\SUB\\", "/data/Sub/"},
    };
    for (const Case& c : cases) {
        std::string given = Windows(c.given);
        EXPECT_EQ(m_temp.Path() + c.native, ZulNativePath(given.c_str())) << c.given;
    }
}

TEST_F(PathMapTest, PrefersExactSpellingThenFirstInOrder)
{
    ASSERT_EQ(0, ::mkdir(m_temp.File("data/log").c_str(), 0777));
    ASSERT_EQ(0, ::mkdir(m_temp.File("data/Log").c_str(), 0777));
    ASSERT_EQ(0, ::mkdir(m_temp.File("data/LOG").c_str(), 0777));
    EXPECT_EQ(m_temp.File("data/log"), ZulNativePath(Windows("\\data\\log").c_str()));
    EXPECT_EQ(m_temp.File("data/Log"), ZulNativePath(Windows("\\data\\Log").c_str()));
    // "LOG" < "Log" < "log" in byte order.
    EXPECT_EQ(m_temp.File("data/LOG"), ZulNativePath(Windows("\\data\\lOg").c_str()));
}

TEST_F(PathMapTest, NonAsciiBytesMustBeEqual)
{
    ASSERT_EQ(0, ::mkdir(m_temp.File("data/\xC3\xA9t\xC3\xA9").c_str(), 0777));
    EXPECT_EQ(m_temp.File("data/\xC3\xA9t\xC3\xA9"), ZulNativePath(Windows("\\data\\\xC3\xA9T\xC3\xA9").c_str()));
    // Upper-case É is another byte sequence: not folded.
    EXPECT_EQ(m_temp.File("data/\xC3\x89t\xC3\xA9"), ZulNativePath(Windows("\\data\\\xC3\x89t\xC3\xA9").c_str()));
}

TEST_F(PathMapTest, RelativePathsStayRelative)
{
    char* before = ::getcwd(nullptr, 0);
    ASSERT_EQ(0, ::chdir(m_temp.Path().c_str()));
    EXPECT_EQ("data/Sub/a.txt", ZulNativePath("DATA\\SUB\\A.txt"));
    EXPECT_EQ("./data/Sub", ZulNativePath(".\\Data\\sub"));
    EXPECT_EQ("data/Sub/../Sub/a.txt", ZulNativePath("data\\SUB\\..\\sub\\A.TXT"));
    ASSERT_EQ(0, ::chdir(before));
    ::free(before);
}

TEST(PathMapText, WindowsFormAndEdgeCases)
{
    EXPECT_EQ(CString("\\home\\u\\.local\\share\\zulKOR\\a.xml"),
              ZulWindowsPath("/home/u/.local/share/zulKOR/a.xml"));
    EXPECT_EQ("", ZulNativePath(nullptr));
    EXPECT_EQ("", ZulNativePath(""));
    EXPECT_EQ("/", ZulNativePath("\\"));
    // A drive letter is not a root here; it stays text.
    EXPECT_EQ("C:/zul-no-such-folder/x", ZulNativePath("C:\\zul-no-such-folder\\x"));
}

TEST(CollapsedPathTest, WalksDotsOnTheTextAndKeepsTheBackslashForm)
{
    const struct {
        const char* path;
        const char* expected;
    } cases[] = {
        {"\\a\\b\\..\\c\\.\\d", "\\a\\c\\d"},
        {"/a//b/", "\\a\\b"},
        {"\\..\\..", "\\"},
        {"", "\\"},
        {nullptr, "\\"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(ZulCollapsedPath(c.path).GetString(), c.expected) << (c.path != nullptr ? c.path : "(null)");
}

} // namespace
