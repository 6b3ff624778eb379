/*
 * Writes a report and a dump when the process faults, and makes the reports readable later, in
 * normal running. Two exception filters form a chain: the report filter is set during static
 * initialisation, the call-stack filter by InstallCrashHandler, and each calls the filter it
 * replaced, if any, after its own work. Folder and prefix are kept in static buffers that the
 * filters only read. Reports are written with mangled names, as demangling allocates;
 * DemangleCrashReports replaces them afterwards and depends on the line layout of the stack
 * writer.
 */
#include "app/CrashHandler.h"

#include "app/CallStackWalker.h"
#include "app/CrashLine.h"
#include "app/UnhandledExceptionWalker.h"
#include "platform/core/PathMap.h"

#define UNW_LOCAL_ONLY
#include <libunwind.h>

#include <cxxabi.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {
// Everything the filters need is prepared beforehand: they may not allocate.
char s_szFolder[1024] = "";
char s_szPrefix[64] = "";
// These two flags make each installation happen once; a second one would save the filter itself as
// its own predecessor and make it call itself without end.
std::atomic<bool> s_bReportFilter {false};
std::atomic<bool> s_bInstalled {false};
// Held while a dump and report are being written; each way out of WriteCrashReport after taking it
// must clear it, or no further report is written.
std::atomic_flag s_writing = ATOMIC_FLAG_INIT;
// The filters that were in place before ours; NULL means there was none to call.
LPTOP_LEVEL_EXCEPTION_FILTER s_pfnBeforeReport = NULL;
LPTOP_LEVEL_EXCEPTION_FILTER s_pfnBeforeCallStack = NULL;
// With O_NOFOLLOW the open fails when the file name is a symbolic link. Both output files add
// their own flag: the dump truncates, the report appends.
const int kOpenFlags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC;

const char* CodeName(DWORD dwCode)
{
    switch (dwCode) {
    case 0x80000001: return "GUARD_PAGE";
    case 0x80000002: return "DATATYPE_MISALIGNMENT";
    case 0x80000003: return "BREAKPOINT";
    case 0x80000004: return "SINGLE_STEP";
    case 0xC0000005: return "ACCESS_VIOLATION";
    case 0xC0000006: return "IN_PAGE_ERROR";
    case 0xC0000008: return "INVALID_HANDLE";
    case 0xC000001D: return "ILLEGAL_INSTRUCTION";
    case 0xC0000025: return "NONCONTINUABLE_EXCEPTION";
    case 0xC0000026: return "INVALID_DISPOSITION";
    case 0xC000008C: return "ARRAY_BOUNDS_EXCEEDED";
    case 0xC000008D: return "FLT_DENORMAL_OPERAND";
    case 0xC000008E: return "FLT_DIVIDE_BY_ZERO";
    case 0xC000008F: return "FLT_INEXACT_RESULT";
    case 0xC0000090: return "FLT_INVALID_OPERATION";
    case 0xC0000091: return "FLT_OVERFLOW";
    case 0xC0000092: return "FLT_STACK_CHECK";
    case 0xC0000093: return "FLT_UNDERFLOW";
    case 0xC0000094: return "INT_DIVIDE_BY_ZERO";
    case 0xC0000095: return "INT_OVERFLOW";
    case 0xC0000096: return "PRIV_INSTRUCTION";
    case 0xC00000FD: return "STACK_OVERFLOW";
    case EXCEPTION_ABORT: return "ABORT";
    default: return "UNKNOWN_EXCEPTION";
    }
}

// The folder and every missing parent, 0700; FALSE when the folder itself is
// not ours to write into.
BOOL MakeReportFolder()
{
    // A copy, because the loop below cuts the path in place at each slash.
    char szPath[sizeof(s_szFolder)];
    size_t n = std::strlen(s_szFolder);
    std::memcpy(szPath, s_szFolder, n + 1);
    while (n > 1 && szPath[n - 1] == '/')
        szPath[--n] = '\0';
    // Starting at 1 skips the leading slash, which would leave an empty path. For "/a/b/" the
    // trailing slash is already gone, so the loop makes "/a" and MakeCrashFolder deals with
    // "/a/b". The results of mkdir are ignored, since a parent usually exists and the last call
    // decides.
    for (size_t i = 1; i < n; ++i)
        if (szPath[i] == '/') {
            szPath[i] = '\0';
            ::mkdir(szPath, 0700);
            szPath[i] = '/';
        }
    return MakeCrashFolder(szPath);
}

// Joins folder and prefix without a separator, so the folder must already end in a slash. Numbers
// are padded to a fixed width, month 3 and day 5 giving "0305", which makes names sort by time.
// With the time each second has its own name; without it a day's reports share one.
void BuildPath(CCrashLine& path, const char* pszExtension, bool bWithTime)
{
    const CCrashTime now = CrashLocalTime();
    path.Add(s_szFolder);
    path.Add(s_szPrefix);
    path.Dec(static_cast<unsigned long long>(now.nYear), 4);
    path.Dec(now.nMonth, 2);
    path.Dec(now.nDay, 2);
    if (bWithTime) {
        path.Add("-");
        path.Dec(now.nHour, 2);
        path.Dec(now.nMinute, 2);
        path.Dec(now.nSecond, 2);
    }
    path.Add(pszExtension);
}

void WriteCodeLine(int fd, const EXCEPTION_RECORD& record)
{
    CCrashLine line;
    line.Add("Exception code: ");
    line.Hex(record.ExceptionCode, 8);
    line.Add(" ");
    line.Add(CodeName(record.ExceptionCode));
    line.Add(" (signal ");
    line.Dec(static_cast<unsigned long long>(record.Signal), 1);
    line.Add(")");
    line.Flush(fd);
}

void WriteRegisters(int fd, const CONTEXT& c)
{
    // A local table of names and values keeps the output order in one place and needs no heap.
    const struct {
        const char* name;
        ULONGLONG value;
    } regs[] = {{"RAX:", c.Rax}, {"RBX:", c.Rbx}, {"RCX:", c.Rcx}, {"RDX:", c.Rdx}, {"RSI:", c.Rsi}, {"RDI:", c.Rdi},
        {"RIP:", c.Rip}, {"RSP:", c.Rsp}, {"RBP:", c.Rbp}, {"Flags:", c.EFlags}};
    CCrashLine line;
    for (const auto& reg : regs) {
        line.Add(reg.name);
        line.Hex(reg.value, 16);
        line.Flush(fd);
    }
}

// The signal, the registers and the module map; the memory is the core
// file's.
void WriteDump(const EXCEPTION_POINTERS& pointers)
{
    // Needs non-null record and context pointers; WriteCrashReport checks both before the call.
    CCrashLine path;
    BuildPath(path, ".dmp", true);
    int fd = ::open(path.Text(), kOpenFlags | O_TRUNC, 0600);
    if (fd < 0)
        return;
    WriteCodeLine(fd, *pointers.ExceptionRecord);
    CCrashLine line;
    line.Add("Fault address: ");
    line.Hex(reinterpret_cast<ULONGLONG>(pointers.ExceptionRecord->ExceptionAddress), 16);
    line.Flush(fd);
    line.Add("Registers:");
    line.Flush(fd);
    WriteRegisters(fd, *pointers.ContextRecord);
    line.Add("Modules:");
    line.Flush(fd);
    // The map is copied as it stands, so the addresses above can be matched to their modules
    // later. If it cannot be opened, the dump simply ends after its heading.
    int maps = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (maps >= 0) {
        char szChunk[1024];
        ssize_t nRead = 0;
        while ((nRead = ::read(maps, szChunk, sizeof(szChunk))) > 0)
            if (::write(fd, szChunk, static_cast<size_t>(nRead)) != nRead)
                break;
        ::close(maps);
    }
    ::close(fd);
}

// The report's call stack: one line a frame, code address, frame address,
// then the symbol with its displacement when the symbol tables name it.
class CReportStackWriter : public CCallStackWalker {
public:
    // With a NULL search path the base adds no OptionBuildSearchPath, so preparing this walker
    // skips the folder lookups.
    explicit CReportStackWriter(int fd) : CCallStackWalker(OptionSymbols, NULL, 0, NULL), m_fd(fd) {}

protected:
    // The empty overrides keep set-up, module and error lines out of the report, whose call stack
    // holds frames only.
    void ReportSymbolInit(LPCSTR, DWORD, LPCSTR) override {}
    void ReportModule(LPCSTR, LPCSTR, ULONGLONG, DWORD, DWORD, LPCSTR, LPCSTR, ULONGLONG) override {}
    void ReportError(LPCSTR, DWORD, ULONGLONG) override {}
    void ReportFrame(EntryType type, CallstackEntry& entry) override
    {
        // The count rises only for frames that would be printed, because the earlier tests end the
        // expression first. After 64 lines the walk goes on, but its frames are dropped.
        if (type == LastEntry || entry.offset == 0 || ++m_nFrames > kReportFrames)
            return;
        CCrashLine line;
        line.Hex(entry.offset, 16);
        line.Add("  ");
        line.Hex(entry.frameOffset, 16);
        line.Add("  ");
        // DemangledLine looks for the two spaces before the name and the plus sign after it; a
        // change to this layout has to be made there too.
        if (entry.name[0] != '\0') {
            line.Add(entry.name);
            line.Add("+");
            line.Hex(entry.offsetFromSymbol, CrashHexDigits(entry.offsetFromSymbol));
        }
        line.Flush(m_fd);
    }

private:
    static const int kReportFrames = 64;
    int m_fd;
    int m_nFrames = 0;
};

LONG WINAPI CrashReportFilter(PEXCEPTION_POINTERS pExceptionInfo)
{
    WriteCrashReport("ExceptionLogger", pExceptionInfo);
    // The earlier filter's answer is passed on; without one the search for a handler goes on.
    return s_pfnBeforeReport != NULL ? s_pfnBeforeReport(pExceptionInfo) : EXCEPTION_CONTINUE_SEARCH;
}

LONG WINAPI CallStackFilter(PEXCEPTION_POINTERS pExceptionInfo)
{
    const EXCEPTION_RECORD* pRecord = pExceptionInfo != NULL ? pExceptionInfo->ExceptionRecord : NULL;
    CUnhandledExceptionWalker walker(CCallStackWalker::OptionsAll, static_cast<DWORD>(::getpid()),
        ::GetCurrentProcess());
    // Without exception information the walk gets no context and starts from this filter.
    walker.WalkStack(::GetCurrentThread(), pExceptionInfo != NULL ? pExceptionInfo->ContextRecord : NULL);
    // The earlier filter runs after the stack has gone to the console, and its answer is not used:
    // this filter returns EXCEPTION_CONTINUE_SEARCH in every case.
    if (s_pfnBeforeCallStack != NULL)
        s_pfnBeforeCallStack(pExceptionInfo);
    // The fatal-exit text: no box can be shown from here.
    CCrashLine text;
    text.Add("*** Unhandled Exception! See console output for more infos!\n   ExpCode: 0x");
    text.Hex(pRecord != NULL ? pRecord->ExceptionCode : 0, 8);
    text.Add("\n   ExpFlags: ");
    text.Dec(pRecord != NULL ? pRecord->ExceptionFlags : 0, 1);
    text.Add("\n   ExpAddress: 0x");
    text.Hex(pRecord != NULL ? reinterpret_cast<ULONGLONG>(pRecord->ExceptionAddress) : 0, 8);
    text.Add("\n   Please report!\n");
    walker.WriteText(text.Text());
    text.Write(STDERR_FILENO);
    return EXCEPTION_CONTINUE_SEARCH;
}

// A call-stack line: "address  frame  name+displacement". Other lines, and
// names that are not mangled, stay as they are.
std::string DemangledLine(const std::string& line)
{
    size_t nName = line.find("  _Z");
    if (nName == std::string::npos)
        return line;
    // Steps over the two spaces to the "_Z" itself. A line ending in "  _Z3foov+16" then has
    // "_Z3foov" cut out up to the plus sign and comes back ending in "  foo()+16".
    nName += 2;
    size_t nEnd = line.find('+', nName);
    if (nEnd == std::string::npos)
        nEnd = line.size();
    int nStatus = 0;
    // __cxa_demangle returns memory from malloc, so it has to be given back with free, not delete.
    // This allocation is also why the work is not done while the crash is being handled.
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
        // The line keeps its line end; the last line may lack one, and then runs to the end of the
        // text.
        nEnd = nEnd == std::string::npos ? original.size() : nEnd + 1;
        std::string line = original.substr(nStart, nEnd - nStart);
        // The line end is split off and put back unchanged, so a file with "\r\n" keeps it. For a
        // line of nothing but line-end characters find_last_not_of gives npos, and adding 1 wraps
        // it to 0, an empty body.
        size_t nBody = line.find_last_not_of("\r\n") + 1;
        result += DemangledLine(line.substr(0, nBody)) + line.substr(nBody);
        nStart = nEnd;
    }
    // Nothing to demangle means no rewriting, so a report treated once is left alone at later
    // starts. An unreadable file gives an empty text and ends here too.
    if (result == original)
        return false;
    std::string temporary = path + ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // A short write counts as failure. The data is forced to disk before the rename, so that the
    // old report is not replaced by a file whose contents have not arrived.
    bool bWritten = ::write(fd, result.data(), result.size()) == static_cast<ssize_t>(result.size()) && ::fsync(fd) == 0;
    ::close(fd);
    struct stat info = {};
    // The size is compared with what was read at the beginning: a report that has grown holds
    // lines the new text lacks, and renaming over it would lose them. On any failure the temporary
    // file is removed and the report stays as it was.
    if (!bWritten || ::stat(path.c_str(), &info) != 0 || static_cast<size_t>(info.st_size) != original.size()
        || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}


// Before start-up names the folder, reports go to the LOG folder of the
// program's data folder.
void SetDefaultReportFolder()
{
    std::string root;
    // A set, non-empty ZUL_HOME is used directly: "/data" gives "/data/LOG/". Otherwise the user's
    // data folder is taken and the program's own subfolder is added before LOG.
    if (const char* pszHome = std::getenv("ZUL_HOME"); pszHome != nullptr && *pszHome != '\0') {
        root = pszHome;
    } else {
        const char* pszData = std::getenv("XDG_DATA_HOME");
        const char* pszUser = std::getenv("HOME");
        if (pszData != nullptr && *pszData != '\0')
            root = pszData;
        else
            root = std::string(pszUser != nullptr ? pszUser : "") + "/.local/share";
        root += "/zulKOR";
    }
    root += "/LOG/";
    // A path that does not fit with its terminator is not stored at all, rather than cut to the
    // name of some other folder.
    if (root.size() < sizeof(s_szFolder))
        std::memcpy(s_szFolder, root.c_str(), root.size() + 1);
}

// The crash-report filter is in place before anything else runs.
const struct CReportFilterAtStart {
    // Statics of one file are initialised in the order they are defined, so this object has to
    // stay below the buffers and flags that the call uses.
    CReportFilterAtStart() { InstallCrashReportFilter(); }
} s_reportFilterAtStart;
}

void InstallCrashReportFilter()
{
    if (s_bReportFilter.exchange(true))
        return;
    CrashTakeUtcOffset();
    // A folder named earlier by SetCrashReportFolder is kept.
    if (s_szFolder[0] == '\0')
        SetDefaultReportFolder();
    s_pfnBeforeReport = ::SetUnhandledExceptionFilter(CrashReportFilter);
}

// May be called again to move the reports. This allocates, so it belongs in normal running and not
// in a filter.
void SetCrashReportFolder(LPCTSTR lpszFolder)
{
    CString strFolder = lpszFolder != NULL ? lpszFolder : "";
    strFolder.Replace("//", "\\");
    std::string native = ZulNativePath(strFolder);
    // Trailing slashes are stripped and exactly one is added, the form that BuildPath and
    // DemangleCrashReports need to append a file name.
    while (native.size() > 1 && native.back() == '/')
        native.pop_back();
    native += '/';
    // A folder too long for the buffer is ignored, and the previous one stays in force.
    if (native.size() < sizeof(s_szFolder)) {
        std::memcpy(s_szFolder, native.c_str(), native.size() + 1);
        MakeReportFolder();
    }
}

const char* CrashReportFolder()
{
    return s_szFolder;
}

void SetCrashReportPrefix(LPCTSTR lpszPrefix)
{
    // At most 63 characters are copied. The last byte of the static buffer is never written, so it
    // stays zero and ends the text even when strncpy adds no terminator.
    std::strncpy(s_szPrefix, lpszPrefix != NULL ? lpszPrefix : "", sizeof(s_szPrefix) - 1);
}

CString GetCrashReportPath()
{
    CCrashLine path;
    BuildPath(path, ".rpt", false);
    return ZulWindowsPath(path.Text());
}

BOOL InstallCrashHandler()
{
    if (s_bInstalled.exchange(true))
        return TRUE;
    // Comes first, so that the report filter is already in place when the call-stack filter is set
    // and can be kept as its predecessor.
    InstallCrashReportFilter();
    CrashTakeUtcOffset();
    // The first walk sets up the unwinder's caches; a filter must not be the one.
    unw_context_t context;
    unw_cursor_t cursor;
    if (::unw_getcontext(&context) == 0 && ::unw_init_local(&cursor, &context) == 0)
        while (::unw_step(&cursor) > 0) {
        }
    s_pfnBeforeCallStack = ::SetUnhandledExceptionFilter(CallStackFilter);
    ZulLockExceptionFilter();
    return TRUE;
}

// Meant for normal running, such as start-up, as it uses streams and strings. Returns the number
// of reports changed; a folder that cannot be opened gives 0.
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
        // The length test asks for at least one character between prefix and extension and keeps
        // size() - 4 from wrapping below zero. Temporary files end in ".tmp", so they do not
        // match.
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

// Returns TRUE on every path, also when nothing was written, so the result does not tell whether a
// report exists.
BOOL WriteCrashReport(LPCTSTR lpszReporter, PEXCEPTION_POINTERS pExceptionInfo)
{
    if (pExceptionInfo == NULL || pExceptionInfo->ExceptionRecord == NULL || pExceptionInfo->ContextRecord == NULL)
        return TRUE;
    // One report at a time; a second fault meanwhile leaves the first's.
    if (s_writing.test_and_set())
        return TRUE;
    if (!MakeReportFolder()) {
        s_writing.clear();
        return TRUE;
    }
    // The dump goes out before the report is opened, so it is there even when the report file
    // cannot be opened.
    WriteDump(*pExceptionInfo);
    CCrashLine path;
    BuildPath(path, ".rpt", false);
    // Appending lets several crashes of one day collect in the same file, each under its own row
    // of dashes.
    int fd = ::open(path.Text(), kOpenFlags | O_APPEND, 0600);
    if (fd < 0) {
        s_writing.clear();
        return TRUE;
    }
    const EXCEPTION_RECORD& record = *pExceptionInfo->ExceptionRecord;
    CCrashLine line;
    for (int i = 0; i < 72; ++i)
        line.Add("-");
    line.Flush(fd);
    const CCrashTime now = CrashLocalTime();
    line.Add("[");
    line.Clock(now);
    line.Add("] Exception from [");
    line.Add(lpszReporter != NULL && *lpszReporter != '\0' ? lpszReporter : "?");
    line.Add("]");
    line.Flush(fd);
    WriteCodeLine(fd, record);
    const ULONGLONG ullAddress = reinterpret_cast<ULONGLONG>(record.ExceptionAddress);
    line.Add("Fault address:  ");
    line.Hex(ullAddress, 16);
    ULONGLONG ullBase = 0;
    const char* pszImage = nullptr;
    // The offset counts from the start of the executable mapping: address 0x401234 in a mapping
    // from 0x400000 gives 1234. An address outside the table, as after a jump to a bad pointer, is
    // printed without image or offset.
    if (CCallStackWalker::FindImageOf(ullAddress, ullBase, pszImage)) {
        line.Add(" 01:");
        line.Hex(ullAddress - ullBase, 8);
        line.Add(" ");
        line.Add(pszImage);
    }
    line.Flush(fd);
    line.Flush(fd);
    line.Add("Registers:");
    line.Flush(fd);
    WriteRegisters(fd, *pExceptionInfo->ContextRecord);
    line.Flush(fd);
    line.Add("Call stack:");
    line.Flush(fd);
    line.Add("Address           Frame             Function            SourceFile");
    line.Flush(fd);
    // The walk starts from the fault's context, so the frames of the filter and of this function
    // are left out where the unwinder can use it.
    CReportStackWriter(fd).WalkStack(::GetCurrentThread(), pExceptionInfo->ContextRecord);
    line.Flush(fd);
    ::close(fd);
    s_writing.clear();
    return TRUE;
}
