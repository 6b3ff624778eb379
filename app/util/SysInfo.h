// The machine around the program: its IPv4 addresses and the processes
// running under a name.
#pragma once

#include "platform/afx.h"

#include <vector>

// Dotted addresses, each followed by one blank, loopback and 0.0.0.0 left
// out; an address that does not fit the buffer is skipped.
BOOL GetLocalIpList(char* pBuffer, int nSize);
// Ids of the processes whose name is that text, compared without case.
void FindProcessIds(LPCSTR lpszName, std::vector<DWORD>& ids);
