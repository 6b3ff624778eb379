// CUnhandledExceptionWalker: the stack walker of the call-stack filter. Its
// texts go to the day's log "unhanded_exception_logs/
// UnhandledException_<date>_<pid>.log" in the crash report folder (the
// program folder's LOG), each line stamped with the local time. Not under
// the working folder: on Linux that may be anybody's.
#pragma once

#include "app/CallStackWalker.h"

class CUnhandledExceptionWalker : public CCallStackWalker {
public:
    // Makes the folder (0700) when missing. A folder that is a link or
    // belongs to another user is not used, and nothing is logged.
    CUnhandledExceptionWalker(int nOptions, DWORD dwProcessId, HANDLE hProcess);
    ~CUnhandledExceptionWalker() override;

    // -1 when no log could be opened.
    int GetLogFile() const { return m_fd; }
    void WriteText(LPCSTR lpszText) override;

private:
    int m_fd = -1;
};

// A folder we may write crash files into: made 0700 when missing; FALSE for a
// link, a file, or a folder of another user.
BOOL MakeCrashFolder(const char* pszPath);
