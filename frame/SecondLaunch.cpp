#include "frame/SecondLaunch.h"

#include "base/AppContext.h"
#include "frame/FrameMgr.h"
#include "outside/MULog/MULog.h"

namespace {
const CMULog s_log;
// The first instance holds its name from early in its start-up; its frame
// manager window comes a moment later.
const DWORD kRunningWaitMs = 2000;
const DWORD kRunningPollMs = 20;

HWND FindRunningFrameMgr()
{
    const CString strClass = GetFrameMgrClassName();
    HWND hRunning = ::FindWindow(strClass, NULL);
    for (DWORD i = 0; hRunning == NULL && i < kRunningWaitMs / kRunningPollMs; ++i) {
        ::Sleep(kRunningPollMs);
        hRunning = ::FindWindow(strClass, NULL);
    }
    if (hRunning == NULL)
        s_log(MULOG_LEVEL_ERROR).Write("FindRunningFrameMgr() - no frame manager window of the running instance");
    return hRunning;
}
} // namespace

BOOL ActivateRunningInstance()
{
    HWND hRunning = FindRunningFrameMgr();
    return hRunning != NULL && ::PostMessage(hRunning, WM_ZUL_NEWMAINFRAME, 0, 0);
}

BOOL SendShellCommand(const CString& strArgs)
{
    HWND hRunning = FindRunningFrameMgr();
    if (hRunning == NULL)
        return FALSE;
    CString strData = "ShellCmd:" + strArgs;
    COPYDATASTRUCT cds = {};
    cds.dwData = 0;
    cds.cbData = static_cast<DWORD>(strData.GetLength());
    cds.lpData = const_cast<char*>(strData.GetString());
    ::SendMessage(hRunning, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds));
    return TRUE;
}
