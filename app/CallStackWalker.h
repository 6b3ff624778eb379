// CCallStackWalker: walks a thread's call stack, from a fault's context or
// from here, and reports the symbol set-up, the loaded modules and each
// frame through its virtual operations. It runs inside a signal handler:
// fixed buffers, no allocation; the modules come from /proc/self/maps.
#pragma once

#include "platform/win32.h"

class CCallStackWalker {
public:
    enum {
        OptionSymbols = 0x01,
        OptionSourceLines = 0x02,
        OptionModuleInfo = 0x04,
        OptionFileVersions = 0x08,
        OptionBuildSearchPath = 0x10,
        OptionSymbolServer = 0x20,
        OptionsAll = 0x3F
    };
    enum EntryType { FirstEntry, NextEntry, LastEntry };

    struct CallstackEntry {
        ULONGLONG offset;
        // The frame's stack pointer.
        ULONGLONG frameOffset;
        char name[1024];
        char undName[1024];
        char undFullName[1024];
        ULONGLONG offsetFromSymbol;
        DWORD lineNumber;
        char lineFileName[1024];
        const char* symTypeString;
        char moduleName[256];
        ULONGLONG baseOfImage;
        char loadedImageName[1024];
    };

    // An extra symbol search path adds OptionBuildSearchPath.
    CCallStackWalker(int nOptions, LPCSTR lpszSymbolPath, DWORD dwProcessId, HANDLE hProcess);
    virtual ~CCallStackWalker();

    // The current thread only: another thread cannot be stopped from inside
    // a handler. Without a context, the walk starts here.
    BOOL WalkStack(HANDLE hThread, const CONTEXT* pContext);

    static const char* SymTypeName(int nType);
    // The loaded image holding an address: its start and path. Reads the
    // process's mappings when no walk has yet.
    static BOOL FindImageOf(ULONGLONG ullAddress, ULONGLONG& ullBase, const char*& pszPath);
    // The most repeated frames a walk accepts.
    static const int kMaxRecursion = 1000;

protected:
    virtual void ReportSymbolInit(LPCSTR lpszSearchPath, DWORD dwSymOptions, LPCSTR lpszUserName);
    virtual void ReportModule(LPCSTR lpszImage, LPCSTR lpszModule, ULONGLONG ullBase, DWORD dwSize, DWORD dwResult,
        LPCSTR lpszSymType, LPCSTR lpszPdbName, ULONGLONG ullFileVersion);
    virtual void ReportFrame(EntryType type, CallstackEntry& entry);
    virtual void ReportError(LPCSTR lpszFunction, DWORD dwError, ULONGLONG ullAddress);
    // The base writes to the standard error, the debugger's output here.
    virtual void WriteText(LPCSTR lpszText);

private:
    BOOL Prepare();
    void FindModule(ULONGLONG ullAddress, CallstackEntry& entry) const;

    int m_nOptions;
    char m_szSymbolPath[1024];
    DWORD m_dwProcessId;
    HANDLE m_hProcess;
    BOOL m_bPrepared = FALSE;
};
