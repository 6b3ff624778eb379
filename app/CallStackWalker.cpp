/*
 * Walks the current thread's stack with libunwind and reports each frame as text. The first walk
 * prepares the walker: it reports the symbol set-up, reads the executable mappings into a static
 * table and reports them as modules. Each frame's address is then looked up in that table to name
 * its module. Results leave through the virtual Report operations, whose base versions build a
 * line and hand it to WriteText, so a subclass can change one kind of line or redirect them all.
 */
#include "app/CallStackWalker.h"

#include "app/CrashLine.h"

#define UNW_LOCAL_ONLY
#include <libunwind.h>

#include <fcntl.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {
// The executable mappings of the process, read once per crash.
struct ModuleRange {
    // The range is half open: start belongs to the mapping, end is the first address after it.
    ULONGLONG start;
    ULONGLONG end;
    char path[256];
};
const int kMaxModules = 256;
// Static storage needs no heap during a crash and lets FindImageOf work without a walker. Only the
// first s_nModules entries are valid.
ModuleRange s_modules[kMaxModules];
int s_nModules = 0;
// Frames a walk gives at most, so that a stack overflow ends in time.
const int kMaxFrames = 4096;

// Reads lower-case hex digits, as the maps file prints them, and leaves p on the first other
// character. For "1f-" the value goes 1, then 1 * 16 + 15 = 31, and p stops at the dash. With no
// digit the result is 0 and p does not move.
ULONGLONG ParseHex(const char*& p)
{
    ULONGLONG v = 0;
    for (;; ++p) {
        char c = *p;
        int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (d < 0)
            return v;
        v = v * 16 + static_cast<ULONGLONG>(d);
    }
}

// Cuts the text to fit and always terminates it, so nSize must be at least 1. A null source gives
// an empty string.
void CopyText(char* pszTo, size_t nSize, const char* pszFrom)
{
    size_t n = 0;
    while (pszFrom != nullptr && pszFrom[n] != '\0' && n + 1 < nSize) {
        pszTo[n] = pszFrom[n];
        ++n;
    }
    pszTo[n] = '\0';
}

const char* BaseName(const char* pszPath)
{
    const char* pszSlash = std::strrchr(pszPath, '/');
    return pszSlash != nullptr ? pszSlash + 1 : pszPath;
}

// One line "start-end perms offset dev inode path" of /proc/self/maps.
void AddMapsLine(const char* pszLine)
{
    const char* p = pszLine;
    ULONGLONG start = ParseHex(p);
    if (*p++ != '-')
        return;
    ULONGLONG end = ParseHex(p);
    // After the space p stands on the permissions, so p[2] is the execute flag: "r-xp" is kept,
    // "r--p" and "rw-p" are dropped.
    if (*p++ != ' ' || p[2] != 'x')
        return;
    // The fields before the path hold no slash, so the first one starts the path. Mappings without
    // a file, such as "[stack]", have none and are skipped, as is everything once the table is
    // full.
    const char* pszPath = std::strchr(p, '/');
    if (pszPath == nullptr || s_nModules >= kMaxModules)
        return;
    ModuleRange& range = s_modules[s_nModules++];
    range.start = start;
    range.end = end;
    CopyText(range.path, sizeof(range.path), pszPath);
}

void ReadModules()
{
    // Starting from zero makes a repeated read replace the table instead of adding to it. If the
    // open fails, the table stays empty, which Prepare treats as an error.
    s_nModules = 0;
    int fd = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    char szLine[512];
    size_t nLine = 0;
    char szChunk[1024];
    ssize_t nRead = 0;
    // A chunk may end in the middle of a line, so the characters gather in szLine across reads and
    // are parsed only at the line end.
    while ((nRead = ::read(fd, szChunk, sizeof(szChunk))) > 0) {
        for (ssize_t i = 0; i < nRead; ++i) {
            if (szChunk[i] != '\n') {
                // Characters beyond 511 are dropped, which leaves room for the terminator; the
                // addresses at the start of the line survive.
                if (nLine + 1 < sizeof(szLine))
                    szLine[nLine++] = szChunk[i];
                continue;
            }
            szLine[nLine] = '\0';
            AddMapsLine(szLine);
            nLine = 0;
        }
    }
    ::close(fd);
}
}

CCallStackWalker::CCallStackWalker(int nOptions, LPCSTR lpszSymbolPath, DWORD dwProcessId, HANDLE hProcess)
    : m_nOptions(nOptions), m_dwProcessId(dwProcessId), m_hProcess(hProcess)
{
    CopyText(m_szSymbolPath, sizeof(m_szSymbolPath), lpszSymbolPath);
    if (lpszSymbolPath != NULL)
        m_nOptions |= OptionBuildSearchPath;
}

CCallStackWalker::~CCallStackWalker() = default;

const char* CCallStackWalker::SymTypeName(int nType)
{
    // The position is the type number, 0 to 8, so the order matters; 4 gives "-exported-", the
    // type this walker reports for its modules.
    static const char* const kNames[] = {
        "-nosymbols-", "COFF", "CV", "PDB", "-exported-", "-deferred-", "SYM", "DIA", "Virtual"};
    return nType >= 0 && nType <= 8 ? kNames[nType] : "-unknown-";
}

// The m_bPrepared flag is set only on success, so a walk after a failed preparation tries again.
BOOL CCallStackWalker::Prepare()
{
    CCrashLine path;
    if (m_nOptions & OptionBuildSearchPath) {
        if (m_szSymbolPath[0] != '\0') {
            path.Add(m_szSymbolPath);
            path.Add(";");
        }
        path.Add(".;");
        char szFolder[512];
        if (::getcwd(szFolder, sizeof(szFolder)) != nullptr) {
            path.Add(szFolder);
            path.Add(";");
        }
        // readlink adds no terminator, hence the byte held back and the explicit zero. Cutting at
        // the last slash then leaves the program's folder.
        ssize_t n = ::readlink("/proc/self/exe", szFolder, sizeof(szFolder) - 1);
        if (n > 0) {
            szFolder[n] = '\0';
            if (char* pszSlash = std::strrchr(szFolder, '/'))
                *pszSlash = '\0';
            path.Add(szFolder);
            path.Add(";");
        }
    }
    const char* pszUser = ::getenv("USER");
    ReportSymbolInit(path.Text(), 0x10 | 0x200 | 6, pszUser != nullptr ? pszUser : "");
    ReadModules();
    if (s_nModules == 0) {
        ReportError("Error while initializing dbghelp.dll", 0, 0);
        ::SetLastError(1114);
        return FALSE;
    }
    for (int i = 0; i < s_nModules; ++i) {
        const ModuleRange& module = s_modules[i];
        // One line is reported for each executable mapping, so a file mapped executable twice
        // appears twice. The size is that of the mapping, not of the file.
        ReportModule(module.path, BaseName(module.path), module.start, static_cast<DWORD>(module.end - module.start), 0,
            SymTypeName(4), module.path, 0);
    }
    m_bPrepared = TRUE;
    return TRUE;
}

// The base is the start of the executable mapping that holds the address, not the start of the
// file's first mapping. On FALSE the output arguments are left unchanged. The path points into the
// static table and is valid until the table is read again.
BOOL CCallStackWalker::FindImageOf(ULONGLONG ullAddress, ULONGLONG& ullBase, const char*& pszPath)
{
    if (s_nModules == 0)
        ReadModules();
    for (int i = 0; i < s_nModules; ++i)
        if (ullAddress >= s_modules[i].start && ullAddress < s_modules[i].end) {
            ullBase = s_modules[i].start;
            pszPath = s_modules[i].path;
            return TRUE;
        }
    return FALSE;
}

// Leaves the entry's module fields as they are when no mapping holds the address; the walk has
// zeroed them, so ReportFrame prints its substitute text.
void CCallStackWalker::FindModule(ULONGLONG ullAddress, CallstackEntry& entry) const
{
    for (int i = 0; i < s_nModules; ++i)
        if (ullAddress >= s_modules[i].start && ullAddress < s_modules[i].end) {
            CopyText(entry.moduleName, sizeof(entry.moduleName), BaseName(s_modules[i].path));
            CopyText(entry.loadedImageName, sizeof(entry.loadedImageName), s_modules[i].path);
            entry.baseOfImage = s_modules[i].start;
            entry.symTypeString = SymTypeName(4);
            return;
        }
}

BOOL CCallStackWalker::WalkStack(HANDLE hThread, const CONTEXT* pContext)
{
    if (hThread != NULL && hThread != ::GetCurrentThread()) {
        ReportError("SuspendThread", ERROR_NOT_SUPPORTED, 0);
        return FALSE;
    }
    if (!m_bPrepared && !Prepare())
        return FALSE;
    unw_context_t context;
    unw_cursor_t cursor;
    bool bReady = false;
#if defined(__x86_64__)
    // Here the unwinder's context is the signal's ucontext_t.
    if (pContext != NULL && pContext->PlatformContext != nullptr) {
        std::memcpy(&context, pContext->PlatformContext, sizeof(context));
        // The flag tells libunwind that the first address is the faulting instruction itself and
        // not a return address, which matters when it looks up the frame.
        bReady = ::unw_init_local2(&cursor, &context, UNW_INIT_SIGNAL_FRAME) == 0;
    }
#endif
    // This is both the path for a walk without a context and the fallback when the given context
    // could not be used; the walk then starts inside this method.
    if (!bReady && (::unw_getcontext(&context) != 0 || ::unw_init_local(&cursor, &context) != 0)) {
        ReportError("StackWalk64", 0, 0);
        return FALSE;
    }
    CallstackEntry entry;
    bool bLastSent = false;
    int nRepeated = 0;
    unw_word_t lastIp = 0;
    unw_word_t lastSp = 0;
    for (int nFrame = 0; nFrame < kMaxFrames; ++nFrame) {
        unw_word_t ip = 0;
        unw_word_t sp = 0;
        ::unw_get_reg(&cursor, UNW_REG_IP, &ip);
        ::unw_get_reg(&cursor, UNW_REG_SP, &sp);
        // A frame equal to the one before in both address and stack pointer means the unwinder is
        // not advancing. Ordinary recursion moves the stack pointer and resets the count. The walk
        // ends at the 1001st repeat in a row.
        if (nFrame > 0 && ip == lastIp && sp == lastSp) {
            if (++nRepeated > kMaxRecursion) {
                ReportError("StackWalk64-Endless-Callstack!", 0, ip);
                break;
            }
        } else {
            nRepeated = 0;
        }
        lastIp = ip;
        lastSp = sp;
        // The entry is reused for each frame, so clearing it keeps the names and module of the
        // previous frame from showing up in this one.
        std::memset(&entry, 0, sizeof(entry));
        entry.offset = ip;
        entry.frameOffset = sp;
        if (ip != 0) {
            unw_word_t offset = 0;
            // A frame without a symbol name gives an error line but is still reported, with its
            // address and module.
            if (::unw_get_proc_name(&cursor, entry.name, sizeof(entry.name), &offset) == 0)
                entry.offsetFromSymbol = offset;
            else
                ReportError("SymGetSymFromAddr64", 0, ip);
            FindModule(ip, entry);
        }
        ReportFrame(nFrame == 0 ? FirstEntry : NextEntry, entry);
        int nStep = ::unw_step(&cursor);
        // unw_step gives a positive value while there is a caller, 0 at the outermost frame and a
        // negative error code on failure. The frame has been reported already, so a failed step
        // loses only its callers.
        if (nStep <= 0) {
            if (nStep < 0)
                ReportError("StackWalk64", static_cast<DWORD>(-nStep), ip);
            ReportFrame(LastEntry, entry);
            bLastSent = true;
            break;
        }
    }
    // Endless repetition and the frame limit leave the loop without a LastEntry; this sends it, so
    // an override sees exactly one at the end of each completed walk.
    if (!bLastSent)
        ReportFrame(LastEntry, entry);
    return TRUE;
}

void CCallStackWalker::ReportSymbolInit(LPCSTR lpszSearchPath, DWORD dwSymOptions, LPCSTR lpszUserName)
{
    CCrashLine line;
    line.Add("SymInit: Symbol-SearchPath: '");
    line.Add(lpszSearchPath);
    line.Add("', symOptions: ");
    line.Dec(dwSymOptions, 1);
    line.Add(", UserName: '");
    line.Add(lpszUserName);
    line.Add("'\n");
    WriteText(line.Text());
    struct utsname name;
    if (::uname(&name) == 0) {
        line.Clear();
        line.Add("OS-Version: ");
        line.Add(name.release);
        line.Add(" (");
        line.Add(name.sysname);
        line.Add(")\n");
        WriteText(line.Text());
    }
}

void CCallStackWalker::ReportModule(LPCSTR lpszImage, LPCSTR lpszModule, ULONGLONG ullBase, DWORD dwSize,
    DWORD dwResult, LPCSTR lpszSymType, LPCSTR lpszPdbName, ULONGLONG ullFileVersion)
{
    CCrashLine line;
    line.Add(lpszImage);
    line.Add(":");
    line.Add(lpszModule);
    line.Add(" (");
    line.Hex(ullBase, 16);
    line.Add("), size: ");
    line.Dec(dwSize, 1);
    line.Add(" (result: ");
    line.Dec(dwResult, 1);
    line.Add("), SymType: '");
    line.Add(lpszSymType);
    line.Add("', PDB: '");
    // Without a separate symbol file the image itself is named.
    line.Add(lpszPdbName != NULL && *lpszPdbName != '\0' ? lpszPdbName : lpszImage);
    line.Add("'");
    if (ullFileVersion != 0) {
        line.Add(", fileVersion: ");
        // The version is four 16-bit parts, highest first: 0x0001000200030004 prints as 1.2.3.4.
        // Prepare passes 0, which leaves the version out.
        for (int nPart = 3; nPart >= 0; --nPart) {
            line.Dec((ullFileVersion >> (16 * nPart)) & 0xFFFF, 1);
            if (nPart > 0)
                line.Add(".");
        }
    }
    line.Add("\n");
    WriteText(line.Text());
}

void CCallStackWalker::ReportFrame(EntryType type, CallstackEntry& entry)
{
    // LastEntry repeats the data of a frame already reported, so printing it would double the
    // line.
    if (type == LastEntry || entry.offset == 0)
        return;
    // The fullest name available wins; WalkStack itself fills only the last choice, name.
    const char* pszFunction = entry.undFullName[0] != '\0' ? entry.undFullName
        : entry.undName[0] != '\0'                           ? entry.undName
        : entry.name[0] != '\0'                              ? entry.name
                                                             : "(function-name not available)";
    CCrashLine line;
    if (entry.lineFileName[0] != '\0') {
        line.Add(entry.lineFileName);
        line.Add(" (");
        line.Dec(entry.lineNumber, 1);
        line.Add("): ");
    } else {
        line.Add("0x");
        line.Hex(entry.offset, 16);
        line.Add(" (");
        line.Add(entry.moduleName[0] != '\0' ? entry.moduleName : "(module-name not available)");
        line.Add("): (filename not available): ");
    }
    line.Add(pszFunction);
    if (entry.offsetFromSymbol != 0) {
        line.Add("+");
        line.Hex(entry.offsetFromSymbol, CrashHexDigits(entry.offsetFromSymbol));
    }
    line.Add("\n");
    WriteText(line.Text());
}

void CCallStackWalker::ReportError(LPCSTR lpszFunction, DWORD dwError, ULONGLONG ullAddress)
{
    CCrashLine line;
    line.Add("ERROR: ");
    line.Add(lpszFunction);
    line.Add(", GetLastError: ");
    line.Dec(dwError, 1);
    line.Add(" (Address: 0x");
    line.Hex(ullAddress, 16);
    line.Add(")\n");
    WriteText(line.Text());
}

void CCallStackWalker::WriteText(LPCSTR lpszText)
{
    CCrashLine line;
    line.Add(lpszText);
    line.Write(STDERR_FILENO);
}
