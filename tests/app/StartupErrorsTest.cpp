#include "app/muApp.h"
#include "platform/core/PathMap.h"
#include "platform/kernel/CommandLine.h"
#include "platform/test/ChildProcess.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/RemoteWindow.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <string>

// args: the file that takes standard error, then the program's arguments.
ZUL_TEST_CHILD(terminalWithStderr)
{
    int fd = ::open(args.at(0).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(fd, STDERR_FILENO);
    ::close(fd);
    CmuApp app;
    CString line;
    for (size_t i = 1; i < args.size(); ++i) {
        if (!line.IsEmpty())
            line += ' ';
        line += ZulQuoteArgument(args[i]);
    }
    return AfxWinMain(nullptr, nullptr, line.GetBuffer(), SW_SHOWNORMAL);
}

namespace {

std::string ReadText(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Without a display nothing can be answered: the error goes to standard error
// and the program ends.
class StartupErrorsTest : public CHeadlessDesktop {
protected:
    // The exit status, or -1 when the program was still running after the limit.
    static int WaitAtMost(pid_t pid, std::chrono::milliseconds limit)
    {
        auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid)
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            ::Sleep(10);
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return -1;
    }

    std::string Stderr() const { return ReadText(m_stderr); }

    zultest::CTempFolder m_folder;
    std::string m_stderr = m_folder.File("stderr.txt");
};

TEST_F(StartupErrorsTest, StartUpErrorsEndTheProgramWithTheirTextOnStderr)
{
    // A program folder under a plain file cannot be made, not even by root.
    std::ofstream(m_folder.File("plain")) << "x";
    struct Case {
        const char* variable;
        std::string value;
        const char* text;
    };
    const Case cases[] = {
        {"ZUL_HOME", m_folder.File("plain") + "/home", "/plain/home"},
        {"ZUL_SHARE", m_folder.File("no-share"), "The install is incomplete: the folder "},
    };
    for (const Case& c : cases) {
        std::string saved = getenv(c.variable) != nullptr ? getenv(c.variable) : "";
        setenv(c.variable, c.value.c_str(), 1);
        pid_t pid = zultest::SpawnChild("terminalWithStderr", {m_stderr});
        int status = WaitAtMost(pid, std::chrono::seconds(5));
        saved.empty() ? unsetenv(c.variable) : setenv(c.variable, saved.c_str(), 1);
        EXPECT_GT(status, 0) << c.variable;
        EXPECT_LT(status, 128) << c.variable << ": ended by a signal";
        std::string errors = Stderr();
        EXPECT_NE(errors.find("zulKOR: "), std::string::npos) << errors;
        EXPECT_NE(errors.find(c.text), std::string::npos) << errors;
        EXPECT_EQ(errors.find("LoadString"), std::string::npos) << errors;
    }
}

// A start as every day: no missing string nor error line that every start
// would write, and the launch token masked in its one-argument form.
TEST_F(StartupErrorsTest, AnOrdinaryStartIsQuiet)
{
    std::string home = getenv("ZUL_HOME");
    std::ofstream(home + "/mu.ini") << "[App]\nLang=9\nLogEncrypt=0\nLogLevel=511\nShowSplash=0\n";
    pid_t pid = zultest::SpawnChild("terminalWithStderr", {m_stderr, "/launchUdra Secret-Token-43"});
    HWND hRemote = NULL;
    for (int i = 0; i < 3000 && hRemote == NULL; ++i) {
        ::Sleep(10);
        hRemote = ZulFindRemoteWindow("ZULFrameMgrZULKOR", NULL);
    }
    ASSERT_NE(hRemote, nullptr);
    // The exit path is armed once the start-up reaches the main windows.
    HWND hMain = NULL;
    for (int i = 0; i < 3000 && hMain == NULL; ++i) {
        hMain = ZulFindRemoteWindow("ZULMainWnd", NULL);
        if (hMain == NULL)
            ::Sleep(10);
    }
    ASSERT_NE(hMain, nullptr);
    auto logs = [&home] {
        std::string text;
        CFileFind finder;
        for (BOOL more = finder.FindFile(CString(home.c_str()) + "\\Log\\*.log"); more;) {
            more = finder.FindNextFile();
            text += ReadText(ZulNativePath(finder.GetFilePath()));
        }
        return text;
    };
    // The exit comes once the start-up has written what this test reads.
    for (int i = 0; i < 3000 && logs().find("no spreadsheet link exists here") == std::string::npos; ++i)
        ::Sleep(10);
    kill(pid, SIGTERM);
    EXPECT_EQ(WaitAtMost(pid, std::chrono::seconds(30)), 0);

    std::string errors = Stderr();
    EXPECT_EQ(errors.find("LoadString"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("zulKOR: "), std::string::npos) << errors;
    const std::string written = logs();
    EXPECT_NE(written.find("Lang=9 names no language pack: the TW pack is used"), std::string::npos);
    EXPECT_EQ(written.find("ExcelServer init fail"), std::string::npos);
    size_t said = written.find("no spreadsheet link exists here");
    ASSERT_NE(said, std::string::npos);
    EXPECT_EQ(written.find("no spreadsheet link exists here", said + 1), std::string::npos);
    EXPECT_NE(written.find("argv[1] : /launchUdra ********"), std::string::npos) << written;
    EXPECT_EQ(written.find("Secret-Token-43"), std::string::npos);
}

} // namespace
