// Opening addresses in the user's browser, address and file-name checks and
// the machine's network adapter addresses.
#pragma once

#include "platform/mfc.h"

#include <functional>
#include <string>
#include <vector>

// Starts a program from its argument list; TRUE when it started.
using BrowserLauncher = std::function<BOOL(const std::vector<std::string>& argv)>;
// NULL restores the default, which starts the program directly, never
// through a shell.
void SetBrowserLauncher(BrowserLauncher launcher);

// Starts the program of ARGV[0] (found on PATH) with the rest as its
// arguments, each passed as it is: no shell reads them. TRUE when it started.
BOOL StartProgramDirect(const std::vector<std::string>& argv);
// The same, and waits up to dwWaitMs for the program to end: TRUE when it
// started and ended in time.
BOOL RunProgramDirect(const std::vector<std::string>& argv, DWORD dwWaitMs);

// Only http, https and file addresses are opened; the address reaches
// xdg-open as its one argument. Where the desktop names no browser a web
// address is not opened and a box says so. TRUE in every case, as callers
// expect.
BOOL OpenUrlInDefaultBrowser(LPCTSTR lpszUrl);
// Whether the desktop names a browser for web addresses: without one,
// xdg-open has nothing to open them with.
BOOL HasDesktopBrowser();
// Chrome is whatever browser the desktop chose.
BOOL OpenUrlInChrome(LPCTSTR lpszUrl);
// A scheme, "://" and a host, or a file address with a path.
BOOL IsValidUrl(LPCTSTR lpszUrl);
// "%03d-...-%03d" of each adapter's six address bytes, with ": " and the
// adapter's name when asked; all-zero addresses are left out. Returns the
// number of addresses added; with none, the error text is added instead.
int GetMacAddressList(CStringArray& addresses, BOOL bWithDescription);
// A bare name: no extension, no path or reserved characters.
BOOL IsValidFileName(LPCTSTR lpszName);

// The shell's file operation (FO_COPY, FO_MOVE, FO_DELETE, FO_RENAME),
// silent, without confirmations, making missing folders. 0 on success, and
// 0 without doing anything when either text is empty.
int ShellFileOperation(const CString& strFrom, const CString& strTo, UINT nOperation);
// The rest of an open file from its current position, as text; what was read
// before a read failure.
CString ReadFileToString(CFile* pFile);
// A DWORD of the section under the application's key of the current user.
BOOL GetUserProfileDword(const CString& strEntry, DWORD* pValue, const CString& strSection);
BOOL WriteUserProfileDword(const CString& strEntry, DWORD dwValue, const CString& strSection);
// 1 for a major version 5 system, 0 for 6, 2 for any other: 2 here.
int GetWindowsVersionKind();
// Whether the text, upper-cased, begins with the upper-cased prefix.
BOOL StartsWithNoCase(LPCTSTR lpszPrefix, LPCTSTR lpszText);
