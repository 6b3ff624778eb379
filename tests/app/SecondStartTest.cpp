#include "app/muApp.h"
#include "outside/MULog/MULog.h"
#include "outside/muUtil/SingleInstance.h"
#include "platform/core/PathMap.h"
#include "platform/kernel/CommandLine.h"
#include "platform/test/ChildProcess.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/TempFolder.h"
#include "platform/user/InstanceChannel.h"
#include "platform/user/RemoteWindow.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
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
const char kMainWindowClass[] = "ZULMainWnd";
constexpr UINT kNewMainFrame = 0x784;
constexpr UINT kLaunch = 0x5B6;

std::string g_record;

void Record(const std::string& line)
{
    std::ofstream(g_record, std::ios::app) << line << "\n";
}

LRESULT CALLBACK FakeManagerProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COPYDATA) {
        auto* pData = reinterpret_cast<COPYDATASTRUCT*>(lParam);
        Record("copy " + std::to_string(pData->cbData) + " "
            + std::string(static_cast<const char*>(pData->lpData), pData->cbData));
        return TRUE;
    }
    if (message == kNewMainFrame) {
        Record("new main window");
        return 0;
    }
    if (message == WM_DESTROY)
        ::PostQuitMessage(0);
    return ::DefWindowProc(hWnd, message, wParam, lParam);
}

} // namespace

// Plays the running instance: holds the instance name, shows a manager window
// of its class args[1] ms later and writes down what it is sent in args[0].
ZUL_TEST_CHILD(fakeFirst)
{
    g_record = args.at(0);
    CmuApp app;
    app.LoadLanguageResources(1);
    app.LoadVersionInfo(NULL);
    CSingleInstance instance;
    if (!instance.SetInstanceName(CmuApp::GetInstanceName()) || instance.IsAnotherInstanceRunning())
        return 2;
    Record("held");
    ::Sleep(static_cast<DWORD>(std::stoi(args.at(1))));
    WNDCLASS wc = {};
    wc.lpfnWndProc = FakeManagerProc;
    wc.lpszClassName = kManagerClass;
    ::RegisterClass(&wc);
    ZulAllowRemoteMessage(kManagerClass, kNewMainFrame);
    ZulAllowRemoteMessage(kManagerClass, WM_CLOSE);
    if (::CreateWindowEx(0, kManagerClass, "", WS_POPUP, 0, 0, 0, 0, NULL, NULL, NULL, NULL) == NULL)
        return 3;
    MSG msg;
    while (::GetMessage(&msg, NULL, 0, 0) > 0)
        ::DispatchMessage(&msg);
    return 0;
}

namespace {

void WriteReadableIni(const std::string& home)
{
    // Readable logs, so the test can look at what the program wrote.
    std::ofstream(home + "/mu.ini") << "[App]\nLogEncrypt=0\nLogLevel=511\nShowSplash=0\n";
}

class SecondStartTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        // This process looks for instances of the test's own program folder.
        ZulResetAppPaths();
        m_home = getenv("ZUL_HOME");
        m_record = m_home + "/received.txt";
        WriteReadableIni(m_home);
    }

    // Starts the fake first instance and waits until it holds the name.
    pid_t StartFakeFirst(int nWindowDelayMs)
    {
        pid_t pid = zultest::SpawnChild("fakeFirst", {m_record, std::to_string(nWindowDelayMs)});
        for (int i = 0; i < 3000 && zultest::ReadAll(m_record).find("held") == std::string::npos; ++i)
            ::Sleep(10);
        return pid;
    }

    void StopFakeFirst(pid_t pid)
    {
        EXPECT_TRUE(::PostMessage(WaitForManager(), WM_CLOSE, 0, 0));
        EXPECT_EQ(zultest::WaitChild(pid), 0);
    }

    // What the fake first instance was sent, without its own "held". The
    // second start may end before the first has handled what it posted, so
    // this waits for a whole line to be written.
    std::string Received() const
    {
        const size_t held = std::string("held\n").size();
        std::string text = zultest::ReadAll(m_record);
        for (int i = 0; i < 500 && (text.size() <= held || text.back() != '\n'); ++i) {
            ::Sleep(10);
            text = zultest::ReadAll(m_record);
        }
        return text.substr(std::min(held, text.size()));
    }

    static HWND WaitForWindow(LPCTSTR lpszClass)
    {
        HWND hRemote = NULL;
        for (int i = 0; i < 3000 && hRemote == NULL; ++i) {
            hRemote = ZulFindRemoteWindow(lpszClass, NULL);
            if (hRemote == NULL)
                ::Sleep(10);
        }
        return hRemote;
    }
    static HWND WaitForManager() { return WaitForWindow(kManagerClass); }
    // The manager's window comes first in its start-up; the exit path is
    // armed once the start-up reaches the main windows.
    static HWND WaitForStartedProgram()
    {
        return WaitForManager() != NULL ? WaitForWindow(kMainWindowClass) : NULL;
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

    static bool IsRunning(pid_t pid) { return waitpid(pid, nullptr, WNOHANG) == 0; }

    static std::string ReadLogs(const std::string& home)
    {
        std::string all;
        CFileFind finder;
        BOOL more = finder.FindFile(CString(home.c_str()) + "\\Log\\*.log");
        while (more) {
            more = finder.FindNextFile();
            all += zultest::ReadAll(ZulNativePath(finder.GetFilePath()));
        }
        return all;
    }
    std::string ReadLogs() const { return ReadLogs(m_home); }

    std::string m_home;
    std::string m_record;
};

TEST_F(SecondStartTest, ArgumentsGoToTheFirstAsShellCmd)
{
    pid_t first = StartFakeFirst(0);
    ASSERT_NE(WaitForManager(), nullptr);
    RunWhilePumping(zultest::SpawnChild("terminal", {"x", "y"}));
    EXPECT_EQ(Received(), "copy 13 ShellCmd:x,y,\n");
    StopFakeFirst(first);
}

TEST_F(SecondStartTest, NoArgumentsAskForOneMoreMainWindow)
{
    pid_t first = StartFakeFirst(0);
    ASSERT_NE(WaitForManager(), nullptr);
    RunWhilePumping(zultest::SpawnChild("terminal"));
    EXPECT_EQ(Received(), "new main window\n");
    StopFakeFirst(first);
}

// The first instance holds the name well before its manager window shows: a
// second start in between waits for the window rather than being lost.
TEST_F(SecondStartTest, ASecondStartWaitsForTheFirstInstancesWindow)
{
    pid_t first = StartFakeFirst(1500);
    RunWhilePumping(zultest::SpawnChild("terminal", {"x", "y"}));
    EXPECT_EQ(Received(), "copy 13 ShellCmd:x,y,\n");
    StopFakeFirst(first);
}

TEST_F(SecondStartTest, TheLaunchTokenNeverReachesTheLog)
{
    pid_t first = StartFakeFirst(0);
    ASSERT_NE(WaitForManager(), nullptr);
    RunWhilePumping(zultest::SpawnChild("terminal", {"/launchUdra", "Secret-Token-42"}));
    std::string logs = ReadLogs();
    EXPECT_NE(logs.find("argv[1] : /launchUdra"), std::string::npos);
    EXPECT_EQ(logs.find("Secret-Token-42"), std::string::npos);
    StopFakeFirst(first);
}

// Another program folder is another program with its own instance; a start
// in the same folder hands over to the instance of that folder.
TEST_F(SecondStartTest, TwoProgramFoldersRunSideBySideAndTheSameFolderHandsOver)
{
    pid_t first = zultest::SpawnChild("terminal");
    ASSERT_NE(WaitForManager(), nullptr);

    zultest::CTempFolder otherHome;
    WriteReadableIni(otherHome.Path());
    setenv("ZUL_HOME", otherHome.Path().c_str(), 1);
    ZulResetAppPaths();
    pid_t other = zultest::SpawnChild("terminal");
    HWND hOther = WaitForManager();
    setenv("ZUL_HOME", m_home.c_str(), 1);
    ZulResetAppPaths();
    EXPECT_NE(hOther, nullptr);
    EXPECT_TRUE(IsRunning(other));

    EXPECT_EQ(RunWhilePumping(zultest::SpawnChild("terminal", {"x", "tick", "2330"})), 0);
    EXPECT_TRUE(IsRunning(first));
    for (pid_t pid : {first, other}) {
        kill(pid, SIGTERM);
        EXPECT_EQ(RunWhilePumping(pid), 0);
    }
    const std::string kHandedOver = "shell action 9 waits for the login";
    EXPECT_NE(ReadLogs().find(kHandedOver), std::string::npos);
    EXPECT_EQ(ReadLogs(otherHome.Path()).find(kHandedOver), std::string::npos);
}

// A process of the same user that finds the manager cannot make it read an
// address of its choosing: the launch message stays within the process.
TEST_F(SecondStartTest, APeerCannotHandTheManagerAnAddress)
{
    pid_t pid = zultest::SpawnChild("terminal");
    HWND hRemote = WaitForManager();
    ASSERT_NE(hRemote, nullptr);
    SetLastError(0);
    EXPECT_EQ(::SendMessage(hRemote, kLaunch, 0, static_cast<LPARAM>(0x4141414141ll)), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    std::string strText = "ShellCmd:x,k,2330,";
    COPYDATASTRUCT cds = {0, static_cast<DWORD>(strText.size()), strText.data()};
    EXPECT_EQ(::SendMessage(hRemote, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds)), FALSE);
    kill(pid, SIGTERM);
    EXPECT_EQ(RunWhilePumping(pid), 0);
    EXPECT_NE(ReadLogs().find("shell action 10 waits for the login"), std::string::npos);
}

// The desktop's log-out ends the program through its close path.
TEST_F(SecondStartTest, SigtermClosesTheProgramInOrder)
{
    pid_t pid = zultest::SpawnChild("terminal");
    ASSERT_NE(WaitForStartedProgram(), nullptr);
    std::string socket = CInstanceChannel::SocketPathOf(static_cast<DWORD>(pid));
    struct stat socketInfo = {};
    ASSERT_EQ(stat(socket.c_str(), &socketInfo), 0) << socket;
    EXPECT_EQ(socketInfo.st_mode & 0777, 0600u);
    kill(pid, SIGTERM);
    EXPECT_EQ(RunWhilePumping(pid), 0);
    std::string logs = ReadLogs();
    EXPECT_NE(logs.find("MucTerm"), std::string::npos);
    EXPECT_NE(logs.find("MU App: ExitInstance"), std::string::npos);

    struct stat info = {};
    std::string socketFolder = socket.substr(0, socket.rfind('/'));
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
    ASSERT_NE(WaitForStartedProgram(), nullptr);
    kill(pid, SIGTERM);
    EXPECT_EQ(RunWhilePumping(pid), 0);

    CmuApp app;
    app.LoadLanguageResources(1);
    app.LoadVersionInfo(NULL);
    app.SetAppRegistryKey("");
    EXPECT_EQ(app.GetProfileString("ZulSymbolEntry", "ZulSymbol #1", ""), "TSMC");
}

} // namespace
