#include "app/muApp.h"
#include "outside/MULog/MULog.h"
#include "outside/muUtil/SingleInstance.h"
#include "platform/core/PathMap.h"
#include "platform/kernel/CommandLine.h"
#include "platform/test/ChildProcess.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/RemoteWindow.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>

ZUL_TEST_CHILD(terminal)
{
    CmuApp app;
    CString line;
    for (const std::string& arg : args) {
        if (!line.IsEmpty())
            line += ' ';
        line += ZulQuoteArgument(arg);
    }
    return AfxWinMain(nullptr, nullptr, line.GetBuffer(), SW_SHOWNORMAL) == 0 ? 0 : 1;
}

namespace {

const char kManagerClass[] = "ZULFrameMgrZULKOR";

struct CReceived {
    CString copyData;
    DWORD cbData = 0;
    int newWindowRequests = 0;
};
CReceived g_received;

LRESULT CALLBACK FakeManagerProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COPYDATA) {
        auto* pData = reinterpret_cast<COPYDATASTRUCT*>(lParam);
        g_received.copyData = CString(static_cast<const char*>(pData->lpData), static_cast<int>(pData->cbData));
        g_received.cbData = pData->cbData;
        return TRUE;
    }
    if (message == 0x784) {
        ++g_received.newWindowRequests;
        return 0;
    }
    return ::DefWindowProc(hWnd, message, wParam, lParam);
}

class SecondStartTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        g_received = CReceived();
        // Readable logs, so the test can look at what the program wrote.
        std::ofstream(std::string(getenv("ZUL_HOME")) + "/mu.ini") << "[App]\nLogEncrypt=0\nLogLevel=511\nShowSplash=0\n";
    }

    // Plays the running instance: holds the instance name and shows a
    // manager window of its class.
    HWND StartFakeFirst()
    {
        CmuApp app;
        app.LoadLanguageResources(1);
        app.LoadVersionInfo(NULL);
        m_instance.SetInstanceName(CmuApp::GetInstanceName());
        WNDCLASS wc = {};
        wc.lpfnWndProc = FakeManagerProc;
        wc.lpszClassName = kManagerClass;
        ::RegisterClass(&wc);
        HWND hWnd = ::CreateWindowEx(0, kManagerClass, "", WS_POPUP, 0, 0, 0, 0, NULL, NULL, NULL, NULL);
        PumpUntilIdle();
        return hWnd;
    }

    // Runs a child to its end while this process answers its messages.
    int RunWhilePumping(pid_t pid)
    {
        for (int i = 0; i < 3000; ++i) {
            PumpUntilIdle();
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid)
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            ::Sleep(10);
        }
        kill(pid, SIGKILL);
        return -1;
    }

    static std::string ReadLogs()
    {
        std::string all;
        CFileFind finder;
        BOOL more = finder.FindFile(CString(getenv("ZUL_HOME")) + "\\Log\\*.log");
        while (more) {
            more = finder.FindNextFile();
            std::ifstream file(ZulNativePath(finder.GetFilePath()));
            std::stringstream text;
            text << file.rdbuf();
            all += text.str();
        }
        return all;
    }

    CSingleInstance m_instance;
};

TEST_F(SecondStartTest, ArgumentsGoToTheFirstAsShellCmd)
{
    HWND hWnd = StartFakeFirst();
    ASSERT_NE(hWnd, nullptr);
    pid_t pid = zultest::SpawnChild("terminal", {"x", "y"});
    RunWhilePumping(pid);
    EXPECT_EQ(g_received.copyData, "ShellCmd:x,y,");
    EXPECT_EQ(g_received.cbData, 13u);
    EXPECT_EQ(g_received.newWindowRequests, 0);
    ::DestroyWindow(hWnd);
}

TEST_F(SecondStartTest, NoArgumentsAskForOneMoreMainWindow)
{
    HWND hWnd = StartFakeFirst();
    pid_t pid = zultest::SpawnChild("terminal");
    RunWhilePumping(pid);
    PumpUntilIdle();
    EXPECT_EQ(g_received.newWindowRequests, 1);
    EXPECT_TRUE(g_received.copyData.IsEmpty());
    ::DestroyWindow(hWnd);
}

TEST_F(SecondStartTest, TheLaunchTokenNeverReachesTheLog)
{
    HWND hWnd = StartFakeFirst();
    pid_t pid = zultest::SpawnChild("terminal", {"/launchUdra", "Secret-Token-42"});
    RunWhilePumping(pid);
    std::string logs = ReadLogs();
    EXPECT_NE(logs.find("argv[1] : /launchUdra"), std::string::npos);
    EXPECT_EQ(logs.find("Secret-Token-42"), std::string::npos);
    ::DestroyWindow(hWnd);
}

// The desktop's log-out ends the program through its close path.
TEST_F(SecondStartTest, SigtermClosesTheProgramInOrder)
{
    pid_t pid = zultest::SpawnChild("terminal");
    HWND hRemote = NULL;
    for (int i = 0; i < 3000 && hRemote == NULL; ++i) {
        ::Sleep(10);
        hRemote = ZulFindRemoteWindow(kManagerClass, NULL);
    }
    ASSERT_NE(hRemote, nullptr);
    std::string socket = std::string(getenv("XDG_RUNTIME_DIR")) + "/zulKOR/" + std::to_string(pid) + ".sock";
    struct stat socketInfo = {};
    ASSERT_EQ(stat(socket.c_str(), &socketInfo), 0) << socket;
    EXPECT_EQ(socketInfo.st_mode & 0777, 0600u);
    ::Sleep(200);
    kill(pid, SIGTERM);
    EXPECT_EQ(RunWhilePumping(pid), 0);
    std::string logs = ReadLogs();
    EXPECT_NE(logs.find("MucTerm"), std::string::npos);
    EXPECT_NE(logs.find("MU App: ExitInstance"), std::string::npos);

    struct stat info = {};
    std::string socketFolder = std::string(getenv("XDG_RUNTIME_DIR")) + "/zulKOR";
    ASSERT_EQ(stat(socketFolder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

// A maintenance flag makes the program a one-shot tool.
TEST_F(SecondStartTest, AMaintenanceFlagRunsLogsAndEndsWithoutAWindow)
{
    pid_t pid = zultest::SpawnChild("terminal", {"/Rollback", "x"});
    ASSERT_NE(RunWhilePumping(pid), -1);
    std::string logs = ReadLogs();
    EXPECT_NE(logs.find("--Muc Cmd: Rollback--"), std::string::npos);
    EXPECT_NE(logs.find("MU Process Installer Command"), std::string::npos);
    EXPECT_EQ(logs.find("MucInitPre"), std::string::npos);
    EXPECT_EQ(ZulFindRemoteWindow(kManagerClass, NULL), nullptr);
}

// The history is read at start-up and written back at exit: an entry the
// symbol table does not know is gone from the stored list afterwards.
TEST_F(SecondStartTest, SymbolHistoryIsWrittenAtExit)
{
    {
        CmuApp app;
        app.LoadLanguageResources(1);
        app.LoadVersionInfo(NULL);
        app.SetAppRegistryKey("");
        app.WriteProfileString("ZulSymbolEntry", "ZulSymbol #1", "NOSUCH.TW");
        app.WriteProfileString("ZulSymbolEntry", "ZulSymbol #2", "TSMC");
    }
    pid_t pid = zultest::SpawnChild("terminal");
    HWND hRemote = NULL;
    for (int i = 0; i < 3000 && hRemote == NULL; ++i) {
        ::Sleep(10);
        hRemote = ZulFindRemoteWindow(kManagerClass, NULL);
    }
    ASSERT_NE(hRemote, nullptr);
    ::Sleep(200);
    kill(pid, SIGTERM);
    EXPECT_EQ(RunWhilePumping(pid), 0);

    CmuApp app;
    app.LoadLanguageResources(1);
    app.LoadVersionInfo(NULL);
    app.SetAppRegistryKey("");
    EXPECT_EQ(app.GetProfileString("ZulSymbolEntry", "ZulSymbol #1", ""), "TSMC");
}

} // namespace
