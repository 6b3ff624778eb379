/*
 * Checks the mail sender against a shell script that stands in for the desktop's composer. The
 * fixture narrows PATH to its own folder, so Load succeeds just in the tests that call
 * InstallComposer first. SendMail then starts the script, and WaitForArguments reads back what it
 * was handed, to be compared as one text.
 */
#include "html/MapiMail.h"

#include "html/MapiMessage.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace {

// PATH holds only a folder with a composer that writes its arguments, one a
// line, into a file beside it.
class MapiMailTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* pszPath = getenv("PATH");
        m_oldPath = pszPath != nullptr ? pszPath : "";
        setenv("PATH", m_folder.Path().c_str(), 1);
    }
    void TearDown() override { setenv("PATH", m_oldPath.c_str(), 1); }
    void InstallComposer()
    {
        std::string script = m_folder.File("xdg-email");
        // The arguments are written under another name and moved into place at the end, so the
        // waiting test cannot read a half-written file. mv needs its full path because PATH holds
        // nothing but this folder.
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args.tmp\"\n"
                                 "/bin/mv \"$0.args.tmp\" \"$0.args\"\n";
        chmod(script.c_str(), 0700);
    }
    std::string WaitForArguments()
    {
        std::string path = m_folder.File("xdg-email.args");
        // The test looks 500 times, 10 ms apart, so it gives up after about five seconds.
        for (int i = 0; i < 500; ++i) {
            std::ifstream file(path);
            if (file)
                return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return "<none>";
    }

    zultest::CTempFolder m_folder;
    std::string m_oldPath;
};

} // namespace

TEST_F(MapiMailTest, WithoutAComposerOnThePathNothingLoads)
{
    CMapiMail mail;
    EXPECT_EQ(mail.Load(), MAPI_E_NOT_LOADED);
    CMapiMessage message;
    EXPECT_EQ(mail.SendMail(0, nullptr, &message), MAPI_E_FAILURE);
}

TEST_F(MapiMailTest, TheComposerGetsEachPartAsOneArgument)
{
    InstallComposer();
    CMapiMail mail;
    ASSERT_EQ(mail.Load(), MAPI_SUCCESS);
    LHANDLE hSession = 1;
    EXPECT_EQ(mail.Logon(nullptr, &hSession), MAPI_SUCCESS);
    CMapiMessage message;
    // The spaces, the semicolon, $HOME and the backquotes would be split or run by a shell, so
    // finding them unchanged shows that none read them.
    message.SetSubjectAndText("台積電 news; rm -rf $HOME", "line one\n\"quoted\" `tick`");
    message.SetAttachment((m_folder.Path() + "/My Files/").c_str(), "article 1.htm");
    EXPECT_EQ(mail.SendMail(hSession, nullptr, &message), MAPI_SUCCESS);
    EXPECT_EQ(WaitForArguments(), "--utf8\n--subject\n台積電 news; rm -rf $HOME\n--body\nline one\n\"quoted\" `tick`\n"
                                  "--attach\n" + m_folder.Path() + "/My Files/article 1.htm\n");
    EXPECT_EQ(mail.Logoff(hSession, nullptr), MAPI_SUCCESS);
    EXPECT_EQ(mail.Unload(), MAPI_SUCCESS);
}

TEST_F(MapiMailTest, AMessageWithoutASubjectSendsNone)
{
    InstallComposer();
    CMapiMail mail;
    ASSERT_EQ(mail.Load(), MAPI_SUCCESS);
    CMapiMessage message;
    EXPECT_EQ(message.GetSubject(), nullptr);
    // Folder and name are joined as they are: "/tmp/" and "a.htm" give /tmp/a.htm.
    message.SetAttachment("/tmp/", "a.htm");
    EXPECT_EQ(mail.SendMail(0, nullptr, &message), MAPI_SUCCESS);
    EXPECT_EQ(WaitForArguments(), "--utf8\n--attach\n/tmp/a.htm\n");
}
