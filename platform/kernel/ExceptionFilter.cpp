#include "platform/kernel/ExceptionFilter.h"

#include <ucontext.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>

namespace {
std::atomic<LPTOP_LEVEL_EXCEPTION_FILTER> s_filter {nullptr};
std::atomic<bool> s_locked {false};
std::atomic<bool> s_handlersInstalled {false};
std::atomic_flag s_handling = ATOMIC_FLAG_INIT;
const int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// Room for the filters after the stack itself ran out.
const size_t kReserveStackSize = 256 * 1024;
// A fault this close below the stack pointer is the stack's guard page.
const uintptr_t kGuardReach = 64 * 1024;

DWORD CodeOf(int nSignal, int nCode, const siginfo_t* pInfo, uintptr_t sp)
{
    switch (nSignal) {
    case SIGSEGV: {
        auto addr = reinterpret_cast<uintptr_t>(pInfo != nullptr ? pInfo->si_addr : nullptr);
        bool bGuard = sp != 0 && addr != 0 && addr < sp + kGuardReach && addr + kGuardReach > sp;
        return bGuard ? EXCEPTION_STACK_OVERFLOW : EXCEPTION_ACCESS_VIOLATION;
    }
    case SIGBUS: return EXCEPTION_DATATYPE_MISALIGNMENT;
    case SIGILL: return EXCEPTION_ILLEGAL_INSTRUCTION;
    case SIGFPE:
        switch (nCode) {
        case FPE_INTDIV: return EXCEPTION_INT_DIVIDE_BY_ZERO;
        case FPE_INTOVF: return EXCEPTION_INT_OVERFLOW;
        case FPE_FLTDIV: return EXCEPTION_FLT_DIVIDE_BY_ZERO;
        case FPE_FLTOVF: return EXCEPTION_FLT_OVERFLOW;
        case FPE_FLTUND: return EXCEPTION_FLT_UNDERFLOW;
        case FPE_FLTRES: return EXCEPTION_FLT_INEXACT_RESULT;
        default: return EXCEPTION_FLT_INVALID_OPERATION;
        }
    default: return EXCEPTION_ABORT;
    }
}

void FillContext(CONTEXT& context, const void* pContext)
{
    context.PlatformContext = pContext;
#if defined(__x86_64__)
    if (pContext == nullptr)
        return;
    const greg_t* r = static_cast<const ucontext_t*>(pContext)->uc_mcontext.gregs;
    context.Rax = static_cast<ULONGLONG>(r[REG_RAX]);
    context.Rbx = static_cast<ULONGLONG>(r[REG_RBX]);
    context.Rcx = static_cast<ULONGLONG>(r[REG_RCX]);
    context.Rdx = static_cast<ULONGLONG>(r[REG_RDX]);
    context.Rsi = static_cast<ULONGLONG>(r[REG_RSI]);
    context.Rdi = static_cast<ULONGLONG>(r[REG_RDI]);
    context.Rbp = static_cast<ULONGLONG>(r[REG_RBP]);
    context.Rsp = static_cast<ULONGLONG>(r[REG_RSP]);
    context.Rip = static_cast<ULONGLONG>(r[REG_RIP]);
    context.EFlags = static_cast<ULONGLONG>(r[REG_EFL]);
#endif
}

void FatalSignalHandler(int nSignal, siginfo_t* pInfo, void* pContext)
{
    int nSavedErrno = errno;
    // A fault inside a filter ends the process at once.
    if (!s_handling.test_and_set()) {
        CONTEXT context = {};
        FillContext(context, pContext);
        EXCEPTION_RECORD record = {};
        record.Signal = nSignal;
        record.SignalCode = pInfo != nullptr ? pInfo->si_code : 0;
        record.ExceptionCode = CodeOf(nSignal, record.SignalCode, pInfo, static_cast<uintptr_t>(context.Rsp));
        record.ExceptionFlags = EXCEPTION_NONCONTINUABLE;
        record.ExceptionAddress = pInfo != nullptr && nSignal != SIGABRT ? pInfo->si_addr : nullptr;
        if (nSignal == SIGSEGV || nSignal == SIGBUS)
            record.ExceptionAddress = reinterpret_cast<PVOID>(context.Rip);
        EXCEPTION_POINTERS pointers = {&record, &context};
        if (LPTOP_LEVEL_EXCEPTION_FILTER filter = s_filter.load())
            filter(&pointers);
    }
    errno = nSavedErrno;
    // The default action ends the process, with its core file, once the
    // faulting instruction runs again or the signal is raised again.
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(nSignal, &action, nullptr);
    if (nSignal == SIGABRT || (pInfo != nullptr && pInfo->si_code <= 0))
        ::raise(nSignal);
}

void InstallHandlers()
{
    if (s_handlersInstalled.exchange(true))
        return;
    static char* s_pReserveStack = new char[kReserveStackSize];
    stack_t reserve = {};
    reserve.ss_sp = s_pReserveStack;
    reserve.ss_size = kReserveStackSize;
    ::sigaltstack(&reserve, nullptr);
    struct sigaction action = {};
    action.sa_sigaction = FatalSignalHandler;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int nSignal : kSignals)
        ::sigaction(nSignal, &action, nullptr);
}
}

LPTOP_LEVEL_EXCEPTION_FILTER SetUnhandledExceptionFilter(LPTOP_LEVEL_EXCEPTION_FILTER lpTopLevelExceptionFilter)
{
    if (s_locked.load())
        return nullptr;
    InstallHandlers();
    return s_filter.exchange(lpTopLevelExceptionFilter);
}

void ZulLockExceptionFilter()
{
    InstallHandlers();
    s_locked.store(true);
}
