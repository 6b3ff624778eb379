/*
 * Runs ping and then traceroute for one host on a worker thread and collects their output. Start
 * launches Run, which passes each command to RunProgram, stores both outputs together and posts
 * the notification; TakeOutputs or Stop then joins the thread. m_lock guards the stop flag, the
 * child's handle and the stored outputs, and is not held while the thread is joined or the pipe is
 * read.
 */
#include "servers/RouteTest.h"

#include "platform/win32.h"

#include <cctype>
#include <cstdio>
#include <utility>

namespace {
const char kPingCommand[] = "ping -c 4 -n %s";
const char kTraceCommand[] = "traceroute -m 15 -n %s";
const int kHostChars = 255;
}

CRouteTest::~CRouteTest()
{
    Stop();
}

BOOL CRouteTest::IsTestHost(const CString& strHost)
{
    // A leading dash would be read as an option, and a blank, refused below, would split the host
    // into two arguments.
    if (strHost.IsEmpty() || strHost.GetLength() > kHostChars || strHost[0] == '-')
        return FALSE;
    for (int i = 0; i < strHost.GetLength(); ++i) {
        const unsigned char c = static_cast<unsigned char>(strHost[i]);
        if (!std::isalnum(c) && c != '.' && c != '-' && c != ':')
            return FALSE;
    }
    return TRUE;
}

BOOL CRouteTest::Start(const CString& strHost, HWND hNotify, UINT nMsg)
{
    if (!IsTestHost(strHost) || IsRunning())
        return FALSE;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_bStopped = FALSE;
        m_ping = COutput();
        m_route = COutput();
    }
    // Travels as lParam, so a message left over from an earlier run can be told from the current
    // one.
    ++m_nNumber;
    m_worker = std::thread(&CRouteTest::Run, this, strHost, hNotify, nMsg, m_nNumber);
    return TRUE;
}

void CRouteTest::Stop()
{
    {
        // RunProgram tests the flag and starts the child under this same lock, so a stop either
        // prevents the start or finds the child's handle.
        std::lock_guard<std::mutex> guard(m_lock);
        m_bStopped = TRUE;
        if (m_hChild != NULL)
            ::TerminateProcess(m_hChild, 1);
    }
    if (m_worker.joinable())
        m_worker.join();
    std::lock_guard<std::mutex> guard(m_lock);
    m_ping = COutput();
    m_route = COutput();
}

void CRouteTest::TakeOutputs(COutput& ping, COutput& route)
{
    if (m_worker.joinable())
        m_worker.join();
    std::lock_guard<std::mutex> guard(m_lock);
    ping = std::move(m_ping);
    route = std::move(m_route);
    m_ping = COutput();
    m_route = COutput();
}

void CRouteTest::Run(CString strHost, HWND hNotify, UINT nMsg, LPARAM nNumber)
{
    COutput ping;
    COutput route;
    if (!RunProgram(kPingCommand, strHost, ping) || !RunProgram(kTraceCommand, strHost, route))
        return;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_bStopped)
            return;
        m_ping = std::move(ping);
        m_route = std::move(route);
    }
    ::PostMessage(hNotify, nMsg, 1, nNumber);
}

// FALSE once stopped. The program is started with its arguments, never
// through a shell.
BOOL CRouteTest::RunProgram(const char* pszFormat, const CString& strHost, COutput& output)
{
    // The longer format has 20 characters besides the host: 20 + 255 + the closing zero is 276,
    // within 319.
    char szCommand[kHostChars + 64];
    std::snprintf(szCommand, sizeof szCommand, pszFormat, (LPCTSTR)strHost);
    SECURITY_ATTRIBUTES sa = {sizeof sa, NULL, TRUE};
    HANDLE hRead = NULL;
    HANDLE hWrite = NULL;
    if (!::CreatePipe(&hRead, &hWrite, &sa, 0))
        return FALSE;
    STARTUPINFO si = {};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES | STARTF_USESHOWWINDOW;
    si.wShowWindow = SW_HIDE;
    si.hStdOutput = hWrite;
    si.hStdError = hWrite;
    PROCESS_INFORMATION pi = {};
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_bStopped || !::CreateProcess(NULL, szCommand, NULL, NULL, TRUE, 0, NULL, NULL, &si, &pi)) {
            ::CloseHandle(hRead);
            ::CloseHandle(hWrite);
            // A program that cannot be started is marked missing and counts as a result, so the
            // run goes on.
            output.bMissing = !m_bStopped;
            return !m_bStopped;
        }
        m_hChild = pi.hProcess;
    }
    ::CloseHandle(hWrite);
    char chunk[512];
    DWORD dwRead = 0;
    // The read ends when no write handle is left, which is why this process closed its own copy
    // first.
    while (::ReadFile(hRead, chunk, sizeof chunk, &dwRead, NULL) && dwRead > 0)
        output.text.append(chunk, dwRead);
    ::WaitForSingleObject(pi.hProcess, INFINITE);
    {
        // Cleared before the handle is closed, so Stop cannot terminate through a closed handle.
        std::lock_guard<std::mutex> guard(m_lock);
        m_hChild = NULL;
    }
    ::CloseHandle(pi.hProcess);
    ::CloseHandle(pi.hThread);
    ::CloseHandle(hRead);
    std::lock_guard<std::mutex> guard(m_lock);
    return !m_bStopped;
}
