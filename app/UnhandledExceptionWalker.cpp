#include "app/UnhandledExceptionWalker.h"

#include "app/CrashHandler.h"
#include "app/CrashLine.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

BOOL MakeCrashFolder(const char* pszPath)
{
    ::mkdir(pszPath, 0700);
    struct stat info = {};
    if (::lstat(pszPath, &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return FALSE;
    return TRUE;
}

CUnhandledExceptionWalker::CUnhandledExceptionWalker(int nOptions, DWORD dwProcessId, HANDLE hProcess)
    : CCallStackWalker(nOptions, NULL, dwProcessId, hProcess)
{
    // Checked without its last '/', through which lstat would follow a link.
    CCrashLine path;
    path.Add(CrashReportFolder());
    path.TrimEnd('/');
    if (path.Length() == 0 || !MakeCrashFolder(path.Text()))
        return;
    path.Add("/unhanded_exception_logs");
    if (!MakeCrashFolder(path.Text()))
        return;
    const CCrashTime now = CrashLocalTime();
    path.Add("/UnhandledException_");
    path.Dec(static_cast<unsigned long long>(now.nYear), 1);
    path.Dec(now.nMonth, 2);
    path.Dec(now.nDay, 2);
    path.Add("_");
    path.Dec(static_cast<unsigned long long>(::getpid()), 1);
    path.Add(".log");
    m_fd = ::open(path.Text(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
}

CUnhandledExceptionWalker::~CUnhandledExceptionWalker()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void CUnhandledExceptionWalker::WriteText(LPCSTR lpszText)
{
    if (m_fd < 0)
        return;
    const CCrashTime now = CrashLocalTime();
    CCrashLine line;
    line.Date(now);
    line.Add(" ");
    line.Clock(now);
    line.Add(" ");
    line.Add(lpszText);
    line.Write(m_fd);
}
