// The machine around the program: its IPv4 addresses, the processes running
// under a name, a console program's output (ping and trace-route) and
// bringing a window to the front.
#pragma once

#include "platform/afx.h"

#include <vector>

// Dotted addresses, each followed by one blank, loopback and 0.0.0.0 left
// out; an address that does not fit the buffer is skipped.
BOOL GetLocalIpList(char* pBuffer, int nSize);
// Ids of the processes whose name is that text, compared without case.
void FindProcessIds(LPCSTR lpszName, std::vector<DWORD>& ids);

// Runs a program and collects what it writes to standard output, until it
// has closed its output and ended; no time limit, so only on a worker
// thread. The command line is split into arguments and started directly,
// never through a shell. *ppOutput is a block of *pnLength raw bytes, not
// NUL-terminated, NULL when nothing was written; the caller frees it with
// delete[]. FALSE when the program cannot start.
BOOL RunConsoleCommand(LPSTR lpszCommandLine, BYTE** ppOutput, int* pnLength);
// "ping -c 4 -n <host>" and "traceroute -m 15 -n <host>": both end by
// themselves. The host is one name or address (letters, digits, '.', '-',
// ':', not starting with '-'); anything else gives FALSE and runs nothing.
BOOL RunPing(LPCSTR lpszHost, BYTE** ppOutput, int* pnLength);
BOOL RunTraceRoute(LPCSTR lpszHost, BYTE** ppOutput, int* pnLength);
// A minimised window is shown maximised first; FALSE for NULL.
BOOL ForceForegroundWindow(HWND hWnd);
