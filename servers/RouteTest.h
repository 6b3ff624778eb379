// The connection status dialog's server test: ping and then a trace of the
// route to one host, on a thread of its own. The outputs are the thread's
// until it posts the done message; a stop ends the running program, waits
// for the thread and keeps nothing.
#pragma once

#include "platform/afx.h"

#include <mutex>
#include <string>
#include <thread>

class CRouteTest {
public:
    CRouteTest() = default;
    ~CRouteTest();
    CRouteTest(const CRouteTest&) = delete;
    CRouteTest& operator=(const CRouteTest&) = delete;

    // One name or address: letters, digits, '.', '-' and ':', not starting
    // with '-', so that it can never be taken for an option.
    static BOOL IsTestHost(const CString& strHost);
    // Posts nMsg to hNotify with wParam 1 and lParam the test's number once
    // both programs ended; FALSE for a host that is not one, or while a test
    // runs.
    BOOL Start(const CString& strHost, HWND hNotify, UINT nMsg);
    void Stop();
    BOOL IsRunning() const { return m_worker.joinable(); }
    // The number the next done message must carry to be this test's.
    LPARAM GetNumber() const { return m_nNumber; }
    // What one program left: its output, or that it is not installed.
    struct COutput {
        std::string text;
        BOOL bMissing = FALSE;
    };
    // After the done message: the outputs, then the thread is gone.
    void TakeOutputs(COutput& ping, COutput& route);

private:
    void Run(CString strHost, HWND hNotify, UINT nMsg, LPARAM nNumber);
    BOOL RunProgram(const char* pszFormat, const CString& strHost, COutput& output);

    std::thread m_worker;
    std::mutex m_lock;
    HANDLE m_hChild = NULL;
    BOOL m_bStopped = FALSE;
    COutput m_ping;
    COutput m_route;
    LPARAM m_nNumber = 0;
};
