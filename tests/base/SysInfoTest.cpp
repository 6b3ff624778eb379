#include "base/SysInfo.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

std::string Output(LPCSTR lpszCommand, BOOL* pbRan)
{
    std::string line(lpszCommand);
    BYTE* pOutput = reinterpret_cast<BYTE*>(1);
    int nLength = -1;
    *pbRan = RunConsoleCommand(line.data(), &pOutput, &nLength);
    std::string text;
    if (pOutput != NULL)
        text.assign(reinterpret_cast<const char*>(pOutput), static_cast<size_t>(nLength));
    else
        EXPECT_EQ(nLength, 0);
    delete[] pOutput;
    return text;
}

// Stand-ins for ping and traceroute that say how they were called.
class FakeNetToolsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* pszTool : {"ping", "traceroute"}) {
            std::string path = m_folder.File(pszTool);
            std::ofstream(path) << "#!/bin/sh\necho " << pszTool << " \"$@\"\n";
            chmod(path.c_str(), 0700);
        }
        const char* pszPath = std::getenv("PATH");
        m_strOldPath = pszPath != NULL ? pszPath : "";
        setenv("PATH", (m_folder.Path() + ":" + m_strOldPath).c_str(), 1);
    }
    void TearDown() override { setenv("PATH", m_strOldPath.c_str(), 1); }

    static std::string Run(BOOL (*pfnRun)(LPCSTR, BYTE**, int*), LPCSTR lpszHost, BOOL* pbRan)
    {
        BYTE* pOutput = NULL;
        int nLength = 0;
        *pbRan = pfnRun(lpszHost, &pOutput, &nLength);
        std::string text(reinterpret_cast<const char*>(pOutput), static_cast<size_t>(nLength));
        delete[] pOutput;
        return text;
    }

    zultest::CTempFolder m_folder;
    std::string m_strOldPath;
};

} // namespace

TEST(SysInfoTest, ConsoleOutputIsCollectedWithoutAShell)
{
    BOOL bRan = FALSE;
    EXPECT_EQ(Output("printf \"a b\\n\"", &bRan), "a b\n");
    EXPECT_TRUE(bRan);
    EXPECT_EQ(Output("echo $HOME;", &bRan), "$HOME;\n") << "no shell expands or splits it";
    EXPECT_TRUE(bRan);
    EXPECT_EQ(Output("true", &bRan), "");
    EXPECT_TRUE(bRan) << "a program that writes nothing";
    std::string big = Output("head -c 100000 /dev/zero", &bRan);
    EXPECT_EQ(big.size(), 100000u);
    EXPECT_EQ(Output("no-such-program-here", &bRan), "");
    EXPECT_FALSE(bRan);

    BYTE* pOutput = NULL;
    int nLength = 0;
    char szEmpty[] = "";
    EXPECT_FALSE(RunConsoleCommand(szEmpty, &pOutput, &nLength));
    EXPECT_FALSE(RunConsoleCommand(NULL, &pOutput, &nLength));
}

TEST_F(FakeNetToolsTest, PingAndTraceRouteEndByThemselvesAndTakeOneHostArgument)
{
    BOOL bRan = FALSE;
    EXPECT_EQ(Run(RunPing, "127.0.0.1", &bRan), "ping -c 4 -n 127.0.0.1\n");
    EXPECT_TRUE(bRan);
    EXPECT_EQ(Run(RunTraceRoute, "quote-1.example.com", &bRan), "traceroute -m 15 -n quote-1.example.com\n");
    EXPECT_TRUE(bRan);
    EXPECT_EQ(Run(RunPing, "fe80::1", &bRan), "ping -c 4 -n fe80::1\n");

    for (const char* pszBad : {"", "two words", "-f", "a;reboot", "$(id)", "host\n"}) {
        EXPECT_EQ(Run(RunPing, pszBad, &bRan), "") << pszBad;
        EXPECT_FALSE(bRan) << pszBad;
        EXPECT_FALSE(RunTraceRoute(pszBad, NULL, NULL)) << pszBad;
    }
    EXPECT_FALSE(Run(RunPing, NULL, &bRan).size());
    EXPECT_FALSE(bRan);
    std::string longHost(1100, 'a');
    EXPECT_EQ(Run(RunPing, longHost.c_str(), &bRan), "");
    EXPECT_FALSE(bRan) << "too long for the command buffer";
}

class ForegroundTest : public CHeadlessDesktop {};

TEST_F(ForegroundTest, AMinimisedWindowComesBackMaximisedAndInFront)
{
    HWND hOther = zultest::CreatePlainWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100);
    HWND hWnd = zultest::CreatePlainWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100);
    ::ShowWindow(hWnd, SW_MINIMIZE);
    ::SetForegroundWindow(hOther);
    PumpUntilIdle();
    EXPECT_TRUE(ForceForegroundWindow(hWnd));
    PumpUntilIdle();
    EXPECT_TRUE(::IsZoomed(hWnd));
    EXPECT_EQ(::GetForegroundWindow(), hWnd);
    EXPECT_FALSE(ForceForegroundWindow(NULL));
    ::DestroyWindow(hWnd);
    ::DestroyWindow(hOther);
}
