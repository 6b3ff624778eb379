#include "base/BrowserUtil.h"
#include "platform/core/PathMap.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

class BrowserUtilTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetBrowserLauncher([this](const std::vector<std::string>& argv) {
            m_launched.push_back(argv);
            return TRUE;
        });
    }
    void TearDown() override { SetBrowserLauncher(nullptr); }

    std::vector<std::vector<std::string>> m_launched;
};

TEST_F(BrowserUtilTest, AGoodAddressReachesXdgOpenAsOneArgument)
{
    const char* url = "https://example.com/q?a=1&b=$(id);x=`y`|z";
    EXPECT_TRUE(OpenUrlInDefaultBrowser(url));
    EXPECT_TRUE(OpenUrlInChrome("http://example.com"));
    EXPECT_TRUE(OpenUrlInDefaultBrowser("FILE:///tmp/report.html"));
    ASSERT_EQ(m_launched.size(), 3u);
    EXPECT_EQ(m_launched[0], (std::vector<std::string>{"xdg-open", url}));
    EXPECT_EQ(m_launched[1], (std::vector<std::string>{"xdg-open", "http://example.com"}));
    EXPECT_EQ(m_launched[2][1], "FILE:///tmp/report.html");
}

TEST_F(BrowserUtilTest, OtherAddressesAreRefusedAndStartNothing)
{
    const char* refused[] = {"", "javascript:alert(1)", "ftp://example.com/a", "mailto:a@b.c", "http://",
        "http://a b", "--help", "http://example.com/\nx", "example.com"};
    for (const char* url : refused)
        EXPECT_TRUE(OpenUrlInDefaultBrowser(url)) << url;
    EXPECT_TRUE(OpenUrlInDefaultBrowser(NULL));
    EXPECT_TRUE(m_launched.empty());
}

TEST_F(BrowserUtilTest, UrlChecks)
{
    EXPECT_FALSE(IsValidUrl(NULL));
    EXPECT_FALSE(IsValidUrl(""));
    EXPECT_FALSE(IsValidUrl("no scheme"));
    EXPECT_FALSE(IsValidUrl("http:/one-slash"));
    EXPECT_FALSE(IsValidUrl("http://:80/"));
    EXPECT_TRUE(IsValidUrl("http://user@host:8080/p?q#f"));
    EXPECT_TRUE(IsValidUrl("ftp://example.com"));
}

TEST(FileNameTest, BareNamesOnly)
{
    EXPECT_TRUE(IsValidFileName("report"));
    EXPECT_TRUE(IsValidFileName(std::string(259, 'a').c_str()));
    const std::string tooLong(260, 'a');
    const char* refused[] = {NULL, "", "report.txt", "a:b", "a/b", "a\\b", "a<b", "a>b", "a\"b", "a|b",
        tooLong.c_str()};
    for (const char* name : refused)
        EXPECT_FALSE(IsValidFileName(name)) << (name != NULL ? name : "(null)");
}

TEST(MacAddressTest, EveryAdapterOrOneErrorEntry)
{
    CStringArray addresses;
    addresses.Add("kept");
    int nAdded = GetMacAddressList(addresses, FALSE);
    ASSERT_GE(nAdded, 0);
    EXPECT_EQ(addresses[0], "kept");
    EXPECT_EQ(addresses.GetSize(), 1 + (nAdded > 0 ? nAdded : 1));
    for (int i = 0; i < nAdded; ++i) {
        const CString& text = addresses[1 + i];
        EXPECT_EQ(text.GetLength(), 23) << text.GetString();
        EXPECT_NE(text, "000-000-000-000-000-000");
    }
}

} // namespace

TEST(ShellFileOperationTest, CopiesMovesAndDeletesWithoutAsking)
{
    zultest::CTempFolder folder;
    const std::string root = folder.Path();
    std::ofstream(root + "/muRW.dll") << "pages";
    const CString strRoot = ZulWindowsPath(root);
    // The copy makes the missing folder; an empty text does nothing.
    EXPECT_EQ(ShellFileOperation(strRoot + "\\muRW.dll", strRoot + "\\User\\muSysFile.dll", FO_COPY), 0);
    EXPECT_EQ(zultest::ReadAll(root + "/User/muSysFile.dll"), "pages");
    EXPECT_EQ(ShellFileOperation("", strRoot + "\\x", FO_COPY), 0);
    EXPECT_EQ(ShellFileOperation(strRoot + "\\muRW.dll", strRoot + "\\User", FO_MOVE), 0);
    EXPECT_EQ(zultest::ReadAll(root + "/User/muRW.dll"), "pages");
    EXPECT_NE(ShellFileOperation(strRoot + "\\missing.dll", strRoot + "\\User", FO_COPY), 0);
    EXPECT_EQ(ShellFileOperation(strRoot + "\\User\\*.dll", strRoot, FO_DELETE), 0);
    EXPECT_FALSE(::GetFileAttributes(strRoot + "\\User\\muRW.dll") != INVALID_FILE_ATTRIBUTES);

    std::ofstream(root + "/text.txt") << "0123456789";
    CFile file;
    ASSERT_TRUE(file.Open(strRoot + "\\text.txt", CFile::modeRead));
    file.Seek(4, CFile::begin);
    EXPECT_STREQ(ReadFileToString(&file), "456789");
    EXPECT_STREQ(ReadFileToString(&file), "");

    EXPECT_TRUE(StartsWithNoCase("http", "HTTPS://a"));
    EXPECT_FALSE(StartsWithNoCase("https", "http://a"));
    EXPECT_EQ(GetWindowsVersionKind(), 2);
}
