#include "app/CrashHandler.h"

#include "platform/core/PathMap.h"

#define UNW_LOCAL_ONLY
#include <libunwind.h>

#include <cxxabi.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <ucontext.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {
// Everything the handler needs is prepared beforehand: it may not allocate.
char s_szFolder[1024] = "";
char s_szPrefix[64] = "";
long s_lUtcOffset = 0;
std::atomic<bool> s_bInstalled {false};
std::atomic_flag s_writing = ATOMIC_FLAG_INIT;
const int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
const size_t kAltStackSize = 256 * 1024;
const int kMaxFrames = 64;

// A line built in a fixed buffer.
struct CLine {
    char sz[512];
    size_t n = 0;
    void Add(const char* psz)
    {
        while (psz != nullptr && *psz != '\0' && n < sizeof(sz) - 1)
            sz[n++] = *psz++;
    }
    void Hex(unsigned long long v, int nDigits)
    {
        char buf[17];
        for (int i = nDigits - 1; i >= 0; --i, v >>= 4)
            buf[i] = "0123456789ABCDEF"[v & 0xF];
        buf[nDigits] = '\0';
        Add(buf);
    }
    void Dec(unsigned long v, int nWidth)
    {
        char buf[24];
        int i = 23;
        buf[i] = '\0';
        do {
            buf[--i] = static_cast<char>('0' + v % 10);
            v /= 10;
            --nWidth;
        } while (v != 0 && i > 0);
        while (nWidth-- > 0 && i > 0)
            buf[--i] = '0';
        Add(buf + i);
    }
    void Flush(int fd)
    {
        Add("\r\n");
        ssize_t nDone = 0;
        while (nDone < static_cast<ssize_t>(n)) {
            ssize_t nWritten = ::write(fd, sz + nDone, n - nDone);
            if (nWritten <= 0)
                break;
            nDone += nWritten;
        }
        n = 0;
    }
};

// Civil date of a day count since 1970 (Howard Hinnant's algorithm).
void CivilFromDays(long z, int& y, unsigned& m, unsigned& d)
{
    z += 719468;
    long era = (z >= 0 ? z : z - 146096) / 146097;
    unsigned doe = static_cast<unsigned>(z - era * 146097);
    unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long yy = static_cast<long>(yoe) + era * 400;
    unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<int>(yy + (m <= 2 ? 1 : 0));
}

const char* CodeName(int nSignal, int nCode, unsigned& uCode)
{
    switch (nSignal) {
    case SIGSEGV: uCode = 0xC0000005; return "ACCESS_VIOLATION";
    case SIGBUS: uCode = 0x80000002; return "DATATYPE_MISALIGNMENT";
    case SIGILL: uCode = 0xC000001D; return "ILLEGAL_INSTRUCTION";
    case SIGFPE:
        switch (nCode) {
        case FPE_INTDIV: uCode = 0xC0000094; return "INT_DIVIDE_BY_ZERO";
        case FPE_INTOVF: uCode = 0xC0000095; return "INT_OVERFLOW";
        case FPE_FLTDIV: uCode = 0xC000008E; return "FLT_DIVIDE_BY_ZERO";
        case FPE_FLTOVF: uCode = 0xC0000091; return "FLT_OVERFLOW";
        case FPE_FLTUND: uCode = 0xC0000093; return "FLT_UNDERFLOW";
        case FPE_FLTRES: uCode = 0xC000008F; return "FLT_INEXACT_RESULT";
        default: uCode = 0xC0000090; return "FLT_INVALID_OPERATION";
        }
    case SIGABRT: uCode = 0x40000015; return "ABORT";
    default: uCode = 0; return "SIGNAL";
    }
}

int HexDigits(unsigned long long v)
{
    int n = 1;
    while ((v >>= 4) != 0)
        ++n;
    return n;
}

void BuildReportPath(char* pszPath, size_t nSize)
{
    time_t now = ::time(nullptr) + s_lUtcOffset;
    int y;
    unsigned m, d;
    CivilFromDays(static_cast<long>(now / 86400), y, m, d);
    CLine line;
    line.Add(s_szFolder);
    line.Add(s_szPrefix);
    line.Dec(static_cast<unsigned long>(y), 4);
    line.Dec(m, 2);
    line.Dec(d, 2);
    line.Add(".rpt");
    size_t n = line.n < nSize - 1 ? line.n : nSize - 1;
    std::memcpy(pszPath, line.sz, n);
    pszPath[n] = '\0';
}

void WriteRegisters(int fd, const void* pContext)
{
#if defined(__x86_64__)
    if (pContext == nullptr)
        return;
    const auto* pUc = static_cast<const ucontext_t*>(pContext);
    const greg_t* r = pUc->uc_mcontext.gregs;
    const struct {
        const char* name;
        int index;
    } regs[] = {{"RAX:", REG_RAX}, {"RBX:", REG_RBX}, {"RCX:", REG_RCX}, {"RDX:", REG_RDX}, {"RSI:", REG_RSI},
        {"RDI:", REG_RDI}, {"RIP:", REG_RIP}, {"RSP:", REG_RSP}, {"RBP:", REG_RBP}, {"Flags:", REG_EFL}};
    CLine line;
    for (const auto& reg : regs) {
        line.Add(reg.name);
        line.Hex(static_cast<unsigned long long>(r[reg.index]), 16);
        line.Flush(fd);
    }
#else
    (void)fd;
    (void)pContext;
#endif
}

// One line a frame: code address, frame address, then the symbol with its
// displacement when the symbol tables name it. With the signal's context the
// walk starts at the faulting instruction; without one, here. Local unwinding
// reads only memory already mapped, so it is safe on the signal's stack.
void WriteCallStack(int fd, const void* pContext)
{
    unw_context_t context;
    unw_cursor_t cursor;
    bool bReady = false;
#if defined(__x86_64__)
    // Here the unwinder's context is the signal's ucontext_t.
    if (pContext != nullptr) {
        std::memcpy(&context, pContext, sizeof(context));
        bReady = ::unw_init_local2(&cursor, &context, UNW_INIT_SIGNAL_FRAME) == 0;
    }
#endif
    if (!bReady && (::unw_getcontext(&context) != 0 || ::unw_init_local(&cursor, &context) != 0))
        return;
    CLine line;
    char szName[256];
    for (int nFrame = 0; nFrame < kMaxFrames; ++nFrame) {
        unw_word_t ip = 0;
        unw_word_t sp = 0;
        if (::unw_get_reg(&cursor, UNW_REG_IP, &ip) != 0 || ip == 0)
            break;
        ::unw_get_reg(&cursor, UNW_REG_SP, &sp);
        line.Hex(ip, 16);
        line.Add("  ");
        line.Hex(sp, 16);
        line.Add("  ");
        unw_word_t offset = 0;
        if (::unw_get_proc_name(&cursor, szName, sizeof(szName), &offset) == 0) {
            line.Add(szName);
            line.Add("+");
            line.Hex(offset, HexDigits(offset));
        }
        line.Flush(fd);
        if (::unw_step(&cursor) <= 0)
            break;
    }
}

void CrashSignalHandler(int nSignal, siginfo_t* pInfo, void* pContext)
{
    int nSavedErrno = errno;
    WriteCrashReport("ExceptionLogger", nSignal, pInfo, pContext);
    errno = nSavedErrno;
    // The default action ends the process (with its core file) once the
    // signal is raised again on return.
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(nSignal, &action, nullptr);
    if (nSignal == SIGABRT || (pInfo != nullptr && pInfo->si_code <= 0))
        ::raise(nSignal);
}

// A call-stack line: "address  frame  name+displacement". Other lines, and
// names that are not mangled, stay as they are.
std::string DemangledLine(const std::string& line)
{
    size_t nName = line.find("  _Z");
    if (nName == std::string::npos)
        return line;
    nName += 2;
    size_t nEnd = line.find('+', nName);
    if (nEnd == std::string::npos)
        nEnd = line.size();
    int nStatus = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(line.substr(nName, nEnd - nName).c_str(), nullptr, nullptr, &nStatus), &std::free);
    if (nStatus != 0 || !demangled)
        return line;
    return line.substr(0, nName) + demangled.get() + line.substr(nEnd);
}

// Through a temporary file and a rename; a report that grew meanwhile (a
// crash of another instance) is left for the next start.
bool DemangleReport(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string original = text.str();
    std::string result;
    size_t nStart = 0;
    while (nStart < original.size()) {
        size_t nEnd = original.find('\n', nStart);
        nEnd = nEnd == std::string::npos ? original.size() : nEnd + 1;
        std::string line = original.substr(nStart, nEnd - nStart);
        size_t nBody = line.find_last_not_of("\r\n") + 1;
        result += DemangledLine(line.substr(0, nBody)) + line.substr(nBody);
        nStart = nEnd;
    }
    if (result == original)
        return false;
    std::string temporary = path + ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    bool bWritten = ::write(fd, result.data(), result.size()) == static_cast<ssize_t>(result.size()) && ::fsync(fd) == 0;
    ::close(fd);
    struct stat info = {};
    if (!bWritten || ::stat(path.c_str(), &info) != 0 || static_cast<size_t>(info.st_size) != original.size()
        || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

void MakeFolders(const std::string& path)
{
    for (size_t i = 1; i < path.size(); ++i)
        if (path[i] == '/')
            ::mkdir(path.substr(0, i).c_str(), 0700);
    ::mkdir(path.c_str(), 0700);
}
}

void SetCrashReportFolder(LPCTSTR lpszFolder)
{
    CString strFolder = lpszFolder != NULL ? lpszFolder : "";
    strFolder.Replace("//", "\\");
    std::string native = ZulNativePath(strFolder);
    while (native.size() > 1 && native.back() == '/')
        native.pop_back();
    MakeFolders(native);
    native += '/';
    if (native.size() < sizeof(s_szFolder)) {
        std::memcpy(s_szFolder, native.c_str(), native.size() + 1);
    }
}

void SetCrashReportPrefix(LPCTSTR lpszPrefix)
{
    std::strncpy(s_szPrefix, lpszPrefix != NULL ? lpszPrefix : "", sizeof(s_szPrefix) - 1);
}

CString GetCrashReportPath()
{
    char szPath[1200];
    BuildReportPath(szPath, sizeof(szPath));
    return ZulWindowsPath(szPath);
}

BOOL InstallCrashHandler()
{
    if (s_bInstalled.exchange(true))
        return TRUE;
    time_t now = ::time(nullptr);
    struct tm local = {};
    ::localtime_r(&now, &local);
    s_lUtcOffset = local.tm_gmtoff;
    // The first walk sets up the unwinder's caches; the handler must not be the one.
    unw_context_t context;
    unw_cursor_t cursor;
    if (::unw_getcontext(&context) == 0 && ::unw_init_local(&cursor, &context) == 0)
        while (::unw_step(&cursor) > 0) {
        }
    static char* s_pAltStack = new char[kAltStackSize];
    stack_t altStack = {};
    altStack.ss_sp = s_pAltStack;
    altStack.ss_size = kAltStackSize;
    ::sigaltstack(&altStack, nullptr);
    struct sigaction action = {};
    action.sa_sigaction = CrashSignalHandler;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int nSignal : kSignals)
        ::sigaction(nSignal, &action, nullptr);
    return TRUE;
}

int DemangleCrashReports()
{
    std::string folder = s_szFolder;
    std::string prefix = s_szPrefix;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr)
        return 0;
    int nRewritten = 0;
    while (struct dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name.size() > prefix.size() + 4 && name.compare(0, prefix.size(), prefix) == 0
            && name.compare(name.size() - 4, 4, ".rpt") == 0 && DemangleReport(folder + name))
            ++nRewritten;
    }
    ::closedir(dir);
    return nRewritten;
}

BOOL IsCrashHandlerInstalled()
{
    return s_bInstalled.load() ? TRUE : FALSE;
}

BOOL WriteCrashReport(LPCTSTR lpszReporter, int nSignal, const siginfo_t* pInfo, const void* pContext)
{
    if (s_writing.test_and_set())
        return TRUE;
    char szPath[1200];
    BuildReportPath(szPath, sizeof(szPath));
    int fd = ::open(szPath, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        s_writing.clear();
        return TRUE;
    }
    CLine line;
    for (int i = 0; i < 72; ++i)
        line.Add("-");
    line.Flush(fd);
    time_t now = ::time(nullptr) + s_lUtcOffset;
    long nSecond = static_cast<long>(now % 86400);
    line.Add("[");
    line.Dec(static_cast<unsigned long>(nSecond / 3600), 2);
    line.Add(":");
    line.Dec(static_cast<unsigned long>(nSecond / 60 % 60), 2);
    line.Add(":");
    line.Dec(static_cast<unsigned long>(nSecond % 60), 2);
    line.Add("] Exception from [");
    line.Add(lpszReporter != NULL && *lpszReporter != '\0' ? lpszReporter : "?");
    line.Add("]");
    line.Flush(fd);
    unsigned uCode = 0;
    const char* pszName = CodeName(nSignal, pInfo != nullptr ? pInfo->si_code : 0, uCode);
    line.Add("Exception code: ");
    line.Hex(uCode, 8);
    line.Add(" ");
    line.Add(pszName);
    line.Add(" (signal ");
    line.Dec(static_cast<unsigned long>(nSignal), 1);
    line.Add(")");
    line.Flush(fd);
    line.Add("Fault address:  ");
    line.Hex(reinterpret_cast<unsigned long long>(pInfo != nullptr ? pInfo->si_addr : nullptr), 16);
    line.Flush(fd);
    line.Flush(fd);
    line.Add("Registers:");
    line.Flush(fd);
    WriteRegisters(fd, pContext);
    line.Flush(fd);
    line.Add("Call stack:");
    line.Flush(fd);
    line.Add("Address           Frame             Function            SourceFile");
    line.Flush(fd);
    WriteCallStack(fd, pContext);
    line.Flush(fd);
    ::close(fd);
    s_writing.clear();
    return TRUE;
}
