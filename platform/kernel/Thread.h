// Threads: Win32 thread creation with stable small thread ids, waitable
// thread handles and exit codes. Threads end by returning or calling
// ExitThread; they are never killed or suspended from outside.
#pragma once

#include "platform/kernel/KernelObject.h"

#include <cstdint>

typedef DWORD(WINAPI* PTHREAD_START_ROUTINE)(LPVOID lpThreadParameter);
typedef PTHREAD_START_ROUTINE LPTHREAD_START_ROUTINE;

#define CREATE_SUSPENDED 0x00000004
#define STACK_SIZE_PARAM_IS_A_RESERVATION 0x00010000

// The stack is never smaller than the system's default, as on Windows, where
// the size asked for cannot go below the program's reserve.
HANDLE CreateThread(LPSECURITY_ATTRIBUTES lpThreadAttributes, SIZE_T dwStackSize,
    LPTHREAD_START_ROUTINE lpStartAddress, LPVOID lpParameter, DWORD dwCreationFlags, LPDWORD lpThreadId);
// Starts a thread created with CREATE_SUSPENDED; the previous suspend count.
DWORD ResumeThread(HANDLE hThread);
[[noreturn]] void ExitThread(DWORD dwExitCode);
BOOL GetExitCodeThread(HANDLE hThread, LPDWORD lpExitCode);
DWORD GetThreadId(HANDLE hThread);

DWORD GetCurrentThreadId();
// A pseudo-handle meaning "the calling thread"; DuplicateHandle makes it real.
HANDLE GetCurrentThread();
DWORD GetCurrentProcessId();

uintptr_t _beginthreadex(void* security, unsigned stack_size, unsigned(__stdcall* start_address)(void*),
    void* arglist, unsigned initflag, unsigned* thrdaddr);
[[noreturn]] void _endthreadex(unsigned retval);

// The calling thread's object, made on first use for threads we did not start.
std::shared_ptr<CExitObject> CurrentThreadObject();
