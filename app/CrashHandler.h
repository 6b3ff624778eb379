// Crash handling: on a fatal signal a report (the signal, the fault address,
// the registers and the call stack) is appended to the day's ".rpt" file of
// the report folder, written with nothing but async-signal-safe calls on an
// alternate stack; then the signal ends the process as it would have, so the
// system leaves its core file where Windows wrote a mini-dump.
#pragma once

#include "platform/afx.h"

#include <csignal>

// The report folder ("\LOG\" of the program's folder at start-up), created
// with every missing parent, and the name prefix ("mu").
void SetCrashReportFolder(LPCTSTR lpszFolder);
void SetCrashReportPrefix(LPCTSTR lpszPrefix);
// The report file of today: folder, prefix, "%Y%m%d", ".rpt".
CString GetCrashReportPath();

// Once per process: the handlers of the fatal signals on their own stack.
BOOL InstallCrashHandler();
BOOL IsCrashHandlerInstalled();

// Start-up: the reports of the folder get readable function names. The
// handler writes the linker's names, as demangling would allocate.
// The number of reports rewritten.
int DemangleCrashReports();

// Appends one report for the signal; async-signal-safe. Always TRUE.
BOOL WriteCrashReport(LPCTSTR lpszReporter, int nSignal, const siginfo_t* pInfo, const void* pContext);
