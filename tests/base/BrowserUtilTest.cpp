/*
 * Checks how addresses are opened or refused, the URL and file name rules, the adapter address
 * list, and the shell copy, move and delete calls. No test here starts a real browser: one fixture
 * replaces the launcher with a recorder of argument lists, the other empties the environment of
 * browser settings and collects message box texts in a static list. Both hooks are set for the
 * whole process, so each fixture takes its own out again in TearDown.
 */
#include "base/BrowserUtil.h"

#include "outside/muCommon/muCommon.h"
#include "platform/core/PathMap.h"
#include "platform/test/TempFolder.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

class BrowserUtilTest : public ::testing::Test {
protected:
    // The launcher captures this fixture, so TearDown has to unset it before the object goes away.
    // It reports success without starting a process.
    void SetUp() override
    {
        SetBrowserLauncher([this](const std::vector<std::string>& argv) {
            m_launched.push_back(argv);
            return TRUE;
        });
    }
    void TearDown() override { SetBrowserLauncher(nullptr); }

    // One argument list per launch, in call order.
    std::vector<std::vector<std::string>> m_launched;
};

TEST_F(BrowserUtilTest, AGoodAddressReachesXdgOpenAsOneArgument)
{
    // Holds characters a shell would act on: $( ), a semicolon, backquotes and a pipe. Equality
    // with a single argument shows that the address is neither split nor altered on its way.
    const char* url = "https://example.com/q?a=1&b=$(id);x=`y`|z";
    EXPECT_TRUE(OpenUrlInDefaultBrowser(url));
    EXPECT_TRUE(OpenUrlInChrome("http://example.com"));
    // The scheme matches whatever its case, and the address is passed on as written rather than in
    // lower case.
    EXPECT_TRUE(OpenUrlInDefaultBrowser("FILE:///tmp/report.html"));
    ASSERT_EQ(m_launched.size(), 3u);
    EXPECT_EQ(m_launched[0], (std::vector<std::string>{"xdg-open", url}));
    EXPECT_EQ(m_launched[1], (std::vector<std::string>{"xdg-open", "http://example.com"}));
    EXPECT_EQ(m_launched[2][1], "FILE:///tmp/report.html");
}

TEST_F(BrowserUtilTest, OtherAddressesAreRefusedAndStartNothing)
{
    // The rows cover an empty text, schemes that are not opened, a missing host, a space, a line
    // break, a missing scheme, and a leading dash that the started program could take for an
    // option.
    const char* refused[] = {"", "javascript:alert(1)", "ftp://example.com/a", "mailto:a@b.c", "http://",
        "http://a b", "--help", "http://example.com/\nx", "example.com"};
    // A refusal returns TRUE as well, so the return value cannot tell it from a launch; only the
    // empty launch record can.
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
    // Both slashes and a host are required: ":80" in the next check is a port with no host before
    // it.
    EXPECT_FALSE(IsValidUrl("http:/one-slash"));
    EXPECT_FALSE(IsValidUrl("http://:80/"));
    EXPECT_TRUE(IsValidUrl("http://user@host:8080/p?q#f"));
    // ftp passes here although OpenUrlInDefaultBrowser refuses it: this check looks at the form of
    // an address, not at whether it may be opened.
    EXPECT_TRUE(IsValidUrl("ftp://example.com"));
}

TEST(FileNameTest, BareNamesOnly)
{
    EXPECT_TRUE(IsValidFileName("report"));
    // 259 characters are still accepted and 260 are not. A dot is refused too, so a name with its
    // extension fails.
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
    // An entry already in the array shows that the call appends and does not clear.
    addresses.Add("kept");
    int nAdded = GetMacAddressList(addresses, FALSE);
    ASSERT_GE(nAdded, 0);
    EXPECT_EQ(addresses[0], "kept");
    // When no adapter is found the call returns 0 but still adds one entry, so the size is 2; with
    // three adapters it is 4.
    EXPECT_EQ(addresses.GetSize(), 1 + (nAdded > 0 ? nAdded : 1));
    for (int i = 0; i < nAdded; ++i) {
        const CString& text = addresses[1 + i];
        // Six groups of three characters and five dashes make 23.
        EXPECT_EQ(text.GetLength(), 23) << text.GetString();
        EXPECT_NE(text, "000-000-000-000-000-000");
    }
}

} // namespace

// The steps build on each other: the copy creates the User folder that the move then needs, and
// the delete clears what both have put there.
TEST(ShellFileOperationTest, CopiesMovesAndDeletesWithoutAsking)
{
    zultest::CTempFolder folder;
    const std::string root = folder.Path();
    // The stream is a temporary, so the file is written and closed when this statement ends,
    // before the copy reads it.
    std::ofstream(root + "/muRW.dll") << "pages";
    // The shell calls take Windows paths, while the streams and ReadAll use the host path of the
    // same folder.
    const CString strRoot = ZulWindowsPath(root);
    // The copy makes the missing folder; an empty text does nothing.
    EXPECT_EQ(ShellFileOperation(strRoot + "\\muRW.dll", strRoot + "\\User\\muSysFile.dll", FO_COPY), 0);
    EXPECT_EQ(zultest::ReadAll(root + "/User/muSysFile.dll"), "pages");
    EXPECT_EQ(ShellFileOperation("", strRoot + "\\x", FO_COPY), 0);
    // The target is an existing folder this time, so the file keeps its own name inside it.
    EXPECT_EQ(ShellFileOperation(strRoot + "\\muRW.dll", strRoot + "\\User", FO_MOVE), 0);
    EXPECT_EQ(zultest::ReadAll(root + "/User/muRW.dll"), "pages");
    EXPECT_NE(ShellFileOperation(strRoot + "\\missing.dll", strRoot + "\\User", FO_COPY), 0);
    EXPECT_EQ(ShellFileOperation(strRoot + "\\User\\*.dll", strRoot, FO_DELETE), 0);
    EXPECT_FALSE(::GetFileAttributes(strRoot + "\\User\\muRW.dll") != INVALID_FILE_ATTRIBUTES);

    std::ofstream(root + "/text.txt") << "0123456789";
    CFile file;
    ASSERT_TRUE(file.Open(strRoot + "\\text.txt", CFile::modeRead));
    // Reading starts at the file's current position and runs to the end, so the second call finds
    // nothing left.
    file.Seek(4, CFile::begin);
    EXPECT_STREQ(ReadFileToString(&file), "456789");
    EXPECT_STREQ(ReadFileToString(&file), "");

    // The first argument is the prefix looked for in the second.
    EXPECT_TRUE(StartsWithNoCase("http", "HTTPS://a"));
    EXPECT_FALSE(StartsWithNoCase("https", "http://a"));
    EXPECT_EQ(GetWindowsVersionKind(), 2);
}

namespace {

// KeepBox is a plain function and has no fixture to write to, hence this static list. It outlives
// each test, so SetUp empties it.
std::vector<CString>& KeptBoxes()
{
    static std::vector<CString> boxes;
    return boxes;
}

// Keeps the text and answers IDOK at once, so no test waits for a box to be closed.
int KeepBox(HWND, LPCTSTR lpszText, LPCTSTR, UINT)
{
    KeptBoxes().push_back(lpszText);
    return IDOK;
}

// The TW pack's strings, and a desktop whose settings name no browser.
class BrowserUtilDesktopTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        // Only variables that were set are kept. Each value is copied into a string before
        // unsetenv, after which the pointer from getenv may no longer be valid.
        for (const char* pszVar : kVars) {
            if (const char* pszValue = std::getenv(pszVar))
                m_kept.emplace_back(pszVar, pszValue);
            ::unsetenv(pszVar);
        }
        // All four point at one empty temporary folder, so the settings and applications of the
        // machine running the test are not seen.
        for (const char* pszVar : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_DIRS"})
            ::setenv(pszVar, m_xdg.Path().c_str(), 1);
        KeptBoxes().clear();
        // Static storage keeps the table valid after SetUp returns, while the calls are still
        // installed.
        static const MU_WINDOW_CALLS s_calls = {KeepBox, NULL, NULL};
        muSetWindowCalls(&s_calls);
    }
    void TearDown() override
    {
        muSetWindowCalls(NULL);
        // Everything is unset first and the kept values are put back after, so a variable that was
        // not set before the test is not set after it.
        for (const char* pszVar : kVars)
            ::unsetenv(pszVar);
        for (const auto& var : m_kept)
            ::setenv(var.first.c_str(), var.second.c_str(), 1);
        CLanguagePackDesktop::TearDown();
    }

    static constexpr const char* kVars[] = {"BROWSER", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CONFIG_DIRS",
        "XDG_DATA_DIRS"};
    zultest::CTempFolder m_xdg;
    std::vector<std::pair<std::string, std::string>> m_kept;
};

} // namespace

// xdg-open would find nothing to open a web address with: the user is told
// which address could not be opened.
TEST_F(BrowserUtilDesktopTest, WithoutADesktopBrowserAWebAddressIsSaidNotOpened)
{
    // The box counts below mean something only if no browser is found.
    ASSERT_FALSE(HasDesktopBrowser());
    EXPECT_TRUE(OpenUrlInDefaultBrowser("https://www.korvale.example/service_06_09.htm"));
    ASSERT_EQ(KeptBoxes().size(), 1u);
    EXPECT_NE(KeptBoxes()[0].Find("https://www.korvale.example/service_06_09.htm"), -1)
        << KeptBoxes()[0].GetString();
    // The box names the page; what the address carries for it stays off the screen.
    EXPECT_TRUE(OpenUrlInDefaultBrowser("http://127.0.0.1:47380/html/brisel/list.htm?idno=F1&SessionCode=QUJD#top"));
    ASSERT_EQ(KeptBoxes().size(), 2u);
    EXPECT_NE(KeptBoxes()[1].Find("http://127.0.0.1:47380/html/brisel/list.htm"), -1) << KeptBoxes()[1].GetString();
    for (const char* pszHidden : {"?", "idno", "SessionCode", "QUJD", "#top"})
        EXPECT_EQ(KeptBoxes()[1].Find(pszHidden), -1) << KeptBoxes()[1].GetString();
    // Refused addresses are refused quietly, as before.
    EXPECT_TRUE(OpenUrlInDefaultBrowser("javascript:alert(1)"));
    EXPECT_EQ(KeptBoxes().size(), 2u);
}
