// The process's unhandled-exception filter. A fatal signal (a bad address, a
// stack overflow, a division by zero, a bad instruction, an abort) reaches
// the filter, on a reserve stack, as Windows' exception record and context;
// then the signal ends the process as it would have, leaving its core file.
// A filter runs inside a signal handler: it may only make async-signal-safe
// calls.
#pragma once

#include "platform/core/Types.h"

#define EXCEPTION_ACCESS_VIOLATION 0xC0000005u
#define EXCEPTION_DATATYPE_MISALIGNMENT 0x80000002u
#define EXCEPTION_ILLEGAL_INSTRUCTION 0xC000001Du
#define EXCEPTION_INT_DIVIDE_BY_ZERO 0xC0000094u
#define EXCEPTION_INT_OVERFLOW 0xC0000095u
#define EXCEPTION_FLT_DIVIDE_BY_ZERO 0xC000008Eu
#define EXCEPTION_FLT_INEXACT_RESULT 0xC000008Fu
#define EXCEPTION_FLT_INVALID_OPERATION 0xC0000090u
#define EXCEPTION_FLT_OVERFLOW 0xC0000091u
#define EXCEPTION_FLT_UNDERFLOW 0xC0000093u
#define EXCEPTION_STACK_OVERFLOW 0xC00000FDu
// An abort has no Windows code; this is the C run time's.
#define EXCEPTION_ABORT 0x40000015u

#define EXCEPTION_CONTINUE_SEARCH 0
#define EXCEPTION_EXECUTE_HANDLER 1
#define EXCEPTION_NONCONTINUABLE 0x1

typedef struct _EXCEPTION_RECORD {
    DWORD ExceptionCode;
    DWORD ExceptionFlags;
    PVOID ExceptionAddress;
    // The signal and its si_code.
    int Signal;
    int SignalCode;
} EXCEPTION_RECORD, *PEXCEPTION_RECORD;

// The registers at the fault, and the signal's own context (a ucontext_t)
// for walking the stack from there.
typedef struct _CONTEXT {
    ULONGLONG Rax, Rbx, Rcx, Rdx, Rsi, Rdi, Rbp, Rsp, Rip, EFlags;
    const void* PlatformContext;
} CONTEXT, *PCONTEXT;

typedef struct _EXCEPTION_POINTERS {
    PEXCEPTION_RECORD ExceptionRecord;
    PCONTEXT ContextRecord;
} EXCEPTION_POINTERS, *PEXCEPTION_POINTERS;

typedef LONG(WINAPI* LPTOP_LEVEL_EXCEPTION_FILTER)(PEXCEPTION_POINTERS pExceptionInfo);

// The previous filter. Once ZulLockExceptionFilter has run, it changes
// nothing and returns NULL, for the program and every library alike.
LPTOP_LEVEL_EXCEPTION_FILTER SetUnhandledExceptionFilter(LPTOP_LEVEL_EXCEPTION_FILTER lpTopLevelExceptionFilter);
// What SetUnhandledExceptionFilter's patch does on Windows: from now on the
// filter stays as it is.
void ZulLockExceptionFilter();
