// Crash handling. Two filters of the process's unhandled exceptions leave
// what a crash leaves: the crash-report filter, in place from static
// initialisation, writes the day's ".rpt" report (the exception, the fault
// address, the registers and the call stack) and a ".dmp" (the signal, the
// registers and the module map; the core file holds the memory); the
// call-stack filter, installed at start-up before it, logs the walked stack
// beside the reports and writes the fatal-exit text. Both write
// with async-signal-safe calls only; files are 0600, folders 0700, and
// links are not followed.
#pragma once

#include "platform/afx.h"
#include "platform/win32.h"

// Once per process; the static-initialisation object runs it.
void InstallCrashReportFilter();
// The report folder ("\LOG\" of the program's folder at start-up, the data
// folder's LOG before), created with every missing parent, and the name
// prefix ("mu").
void SetCrashReportFolder(LPCTSTR lpszFolder);
void SetCrashReportPrefix(LPCTSTR lpszPrefix);
// The report file of today: folder, prefix, "%Y%m%d", ".rpt".
CString GetCrashReportPath();
// The report folder as a native path ending in '/'; safe in a filter.
const char* CrashReportFolder();

// Start-up's first step, once per process: the call-stack filter in front of
// the crash-report filter, then no one can replace them.
BOOL InstallCrashHandler();
BOOL IsCrashHandlerInstalled();

// Start-up: the reports of the folder get readable function names. The
// handler writes the linker's names, as demangling would allocate.
// The number of reports rewritten.
int DemangleCrashReports();

// Appends one report for the exception and writes its dump. Always TRUE.
BOOL WriteCrashReport(LPCTSTR lpszReporter, PEXCEPTION_POINTERS pExceptionInfo);
