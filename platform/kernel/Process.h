// Child processes and anonymous pipes. A program starts directly from its
// argument list, split from the command line by Windows' rules, never
// through a shell. Process handles are waitable and signalled when the child
// exits; the child is reaped then, so none is left a zombie.
#pragma once

#include "platform/kernel/KernelObject.h"
#include "platform/kernel/Thread.h"

#include <mutex>
#include <string>
#include <sys/types.h>

#define STARTF_USESHOWWINDOW 0x00000001
#define STARTF_USESIZE 0x00000002
#define STARTF_USEPOSITION 0x00000004
#define STARTF_USECOUNTCHARS 0x00000008
#define STARTF_USEFILLATTRIBUTE 0x00000010
#define STARTF_FORCEONFEEDBACK 0x00000040
#define STARTF_FORCEOFFFEEDBACK 0x00000080
#define STARTF_USESTDHANDLES 0x00000100

// Creation flags about consoles, windows and debugging change nothing here.
#define DEBUG_PROCESS 0x00000001
#define DEBUG_ONLY_THIS_PROCESS 0x00000002
#define DETACHED_PROCESS 0x00000008
#define CREATE_NEW_CONSOLE 0x00000010
#define CREATE_NEW_PROCESS_GROUP 0x00000200
#define CREATE_UNICODE_ENVIRONMENT 0x00000400
#define CREATE_DEFAULT_ERROR_MODE 0x04000000
#define CREATE_NO_WINDOW 0x08000000

#define HANDLE_FLAG_INHERIT 0x00000001
#define HANDLE_FLAG_PROTECT_FROM_CLOSE 0x00000002

typedef struct _STARTUPINFO {
    DWORD cb;
    LPTSTR lpReserved;
    LPTSTR lpDesktop;
    LPTSTR lpTitle;
    DWORD dwX;
    DWORD dwY;
    DWORD dwXSize;
    DWORD dwYSize;
    DWORD dwXCountChars;
    DWORD dwYCountChars;
    DWORD dwFillAttribute;
    DWORD dwFlags;
    WORD wShowWindow;
    WORD cbReserved2;
    LPBYTE lpReserved2;
    HANDLE hStdInput;
    HANDLE hStdOutput;
    HANDLE hStdError;
} STARTUPINFO, *LPSTARTUPINFO;

typedef struct _PROCESS_INFORMATION {
    HANDLE hProcess;
    HANDLE hThread;
    DWORD dwProcessId;
    DWORD dwThreadId;
} PROCESS_INFORMATION, *PPROCESS_INFORMATION, *LPPROCESS_INFORMATION;

typedef struct _OVERLAPPED {
    ULONG_PTR Internal;
    ULONG_PTR InternalHigh;
    DWORD Offset;
    DWORD OffsetHigh;
    HANDLE hEvent;
} OVERLAPPED, *LPOVERLAPPED;

// A child process. Its exit code is the child's, or the one TerminateProcess
// gave; a child killed by a signal exits with 128 + the signal.
class CProcessObject : public CExitObject {
public:
    explicit CProcessObject(pid_t pid) : m_pid(pid) {}
    pid_t Pid() const { return m_pid; }
    // Waits for the child on its own thread, reaps it and signals the object.
    static void WatchExit(std::shared_ptr<CProcessObject> process);
    // FALSE once the child has exited.
    bool Terminate(DWORD exitCode);

private:
    const pid_t m_pid;
    std::mutex m_mutex;
    bool m_gone = false;
    bool m_terminated = false;
    DWORD m_terminateCode = 0;
};

// One end of an anonymous pipe; closing the last handle closes the descriptor.
class CPipeObject : public CKernelObject {
public:
    explicit CPipeObject(int fd) : m_fd(fd) {}
    ~CPipeObject() override;
    int Descriptor() const { return m_fd; }

    // Win32's pipe semantics: blocks until some data; FALSE with
    // ERROR_BROKEN_PIPE once every writer is gone.
    BOOL Read(LPVOID buffer, DWORD size, LPDWORD done);
    // Writes everything; FALSE with ERROR_NO_DATA once every reader is gone.
    BOOL Write(LPCVOID buffer, DWORD size, LPDWORD done);
    BOOL Peek(LPVOID buffer, DWORD size, LPDWORD read, LPDWORD available);

private:
    const int m_fd;
    // Bytes PeekNamedPipe took from the pipe, handed out first by Read.
    std::mutex m_mutex;
    std::string m_peeked;
};

// lpApplicationName, when given, names the program and lpCommandLine is only
// its arguments (argv[0] included); otherwise the command line's first word
// is the program, searched for in the program's folder, the current folder
// and PATH, with ".exe" optional. A missing program fails with
// ERROR_FILE_NOT_FOUND. lpEnvironment is an ANSI block ("A=1\0B=2\0\0").
BOOL CreateProcess(LPCTSTR lpApplicationName, LPTSTR lpCommandLine, LPSECURITY_ATTRIBUTES lpProcessAttributes,
    LPSECURITY_ATTRIBUTES lpThreadAttributes, BOOL bInheritHandles, DWORD dwCreationFlags, LPVOID lpEnvironment,
    LPCTSTR lpCurrentDirectory, LPSTARTUPINFO lpStartupInfo, LPPROCESS_INFORMATION lpProcessInformation);

BOOL GetExitCodeProcess(HANDLE hProcess, LPDWORD lpExitCode);
// Ends a child at once; GetCurrentProcess() ends this process.
BOOL TerminateProcess(HANDLE hProcess, UINT uExitCode);
HANDLE GetCurrentProcess();
DWORD GetProcessId(HANDLE hProcess);

// nSize is a hint only; the system's pipe size is used.
BOOL CreatePipe(PHANDLE hReadPipe, PHANDLE hWritePipe, LPSECURITY_ATTRIBUTES lpPipeAttributes, DWORD nSize);
// Only std handles reach a child, so inheritance flags change nothing.
BOOL SetHandleInformation(HANDLE hObject, DWORD dwMask, DWORD dwFlags);

// On pipe handles. lpOverlapped is ignored: pipes here are synchronous.
BOOL ReadFile(HANDLE hFile, LPVOID lpBuffer, DWORD nNumberOfBytesToRead, LPDWORD lpNumberOfBytesRead,
    LPOVERLAPPED lpOverlapped);
BOOL WriteFile(HANDLE hFile, LPCVOID lpBuffer, DWORD nNumberOfBytesToWrite, LPDWORD lpNumberOfBytesWritten,
    LPOVERLAPPED lpOverlapped);
// Byte pipes only: lpBytesLeftThisMessage is always 0.
BOOL PeekNamedPipe(HANDLE hNamedPipe, LPVOID lpBuffer, DWORD nBufferSize, LPDWORD lpBytesRead,
    LPDWORD lpTotalBytesAvail, LPDWORD lpBytesLeftThisMessage);
