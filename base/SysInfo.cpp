#include "base/SysInfo.h"

#include "platform/win32.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <strings.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {
const DWORD kReadChunk = 128;
const size_t kCommandChars = 1024;

BOOL IsHostArgument(LPCSTR lpszHost)
{
    if (lpszHost == NULL || *lpszHost == '\0' || *lpszHost == '-')
        return FALSE;
    for (const char* p = lpszHost; *p != '\0'; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (!std::isalnum(c) && c != '.' && c != '-' && c != ':')
            return FALSE;
    }
    return TRUE;
}

BOOL RunOnHost(LPCSTR lpszFormat, LPCSTR lpszHost, BYTE** ppOutput, int* pnLength)
{
    if (!IsHostArgument(lpszHost))
        return FALSE;
    char szCommand[kCommandChars];
    int nLength = std::snprintf(szCommand, sizeof szCommand, lpszFormat, lpszHost);
    if (nLength < 0 || static_cast<size_t>(nLength) >= sizeof szCommand)
        return FALSE;
    return RunConsoleCommand(szCommand, ppOutput, pnLength);
}
}

BOOL GetLocalIpList(char* pBuffer, int nSize)
{
    if (pBuffer == NULL || nSize <= 0)
        return FALSE;
    ifaddrs* pList = NULL;
    if (getifaddrs(&pList) != 0)
        return FALSE;
    pBuffer[0] = '\0';
    int nFree = nSize;
    for (ifaddrs* p = pList; p != NULL; p = p->ifa_next) {
        if (p->ifa_addr == NULL || p->ifa_addr->sa_family != AF_INET)
            continue;
        const auto* pAddr = reinterpret_cast<const sockaddr_in*>(p->ifa_addr);
        const auto* b = reinterpret_cast<const unsigned char*>(&pAddr->sin_addr.s_addr);
        if ((b[0] == 0 && b[1] == 0 && b[2] == 0 && b[3] == 0) || (b[0] == 127 && b[1] == 0 && b[2] == 0 && b[3] == 1))
            continue;
        char szPiece[20];
        int nLength = std::snprintf(szPiece, sizeof(szPiece), "%d.%d.%d.%d ", b[0], b[1], b[2], b[3]);
        if (nLength < nFree) {
            std::strcat(pBuffer, szPiece);
            nFree -= nLength;
        }
    }
    freeifaddrs(pList);
    return TRUE;
}

void FindProcessIds(LPCSTR lpszName, std::vector<DWORD>& ids)
{
    ids.clear();
    if (lpszName == NULL)
        return;
    DIR* pDir = opendir("/proc");
    if (pDir == NULL)
        return;
    while (dirent* pEntry = readdir(pDir)) {
        char* pEnd = NULL;
        long nPid = std::strtol(pEntry->d_name, &pEnd, 10);
        if (pEnd == pEntry->d_name || *pEnd != '\0')
            continue;
        std::ifstream comm(std::string("/proc/") + pEntry->d_name + "/comm");
        std::string name;
        if (std::getline(comm, name) && strcasecmp(name.c_str(), lpszName) == 0)
            ids.push_back(static_cast<DWORD>(nPid));
    }
    closedir(pDir);
}

BOOL RunConsoleCommand(LPSTR lpszCommandLine, BYTE** ppOutput, int* pnLength)
{
    if (lpszCommandLine == NULL || *lpszCommandLine == '\0' || ppOutput == NULL || pnLength == NULL)
        return FALSE;
    *ppOutput = NULL;
    *pnLength = 0;
    SECURITY_ATTRIBUTES sa = {sizeof sa, NULL, TRUE};
    HANDLE hRead = NULL;
    HANDLE hWrite = NULL;
    if (!::CreatePipe(&hRead, &hWrite, &sa, 0))
        return FALSE;
    STARTUPINFO si = {};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES | STARTF_USESHOWWINDOW;
    si.wShowWindow = SW_HIDE;
    si.hStdOutput = hWrite;
    PROCESS_INFORMATION pi = {};
    if (!::CreateProcess(NULL, lpszCommandLine, NULL, NULL, TRUE, NORMAL_PRIORITY_CLASS, NULL, NULL, &si, &pi)) {
        ::CloseHandle(hRead);
        ::CloseHandle(hWrite);
        return FALSE;
    }
    ::CloseHandle(hWrite);
    std::vector<BYTE> output;
    BYTE chunk[kReadChunk];
    DWORD dwRead = 0;
    while (::ReadFile(hRead, chunk, sizeof chunk, &dwRead, NULL) || ::GetLastError() == ERROR_MORE_DATA)
        output.insert(output.end(), chunk, chunk + dwRead);
    ::WaitForSingleObject(pi.hProcess, INFINITE);
    ::CloseHandle(pi.hProcess);
    ::CloseHandle(pi.hThread);
    ::CloseHandle(hRead);
    if (!output.empty()) {
        *ppOutput = new BYTE[output.size()];
        std::memcpy(*ppOutput, output.data(), output.size());
        *pnLength = static_cast<int>(output.size());
    }
    return TRUE;
}

BOOL RunPing(LPCSTR lpszHost, BYTE** ppOutput, int* pnLength)
{
    return RunOnHost("ping -c 4 -n %s", lpszHost, ppOutput, pnLength);
}

BOOL RunTraceRoute(LPCSTR lpszHost, BYTE** ppOutput, int* pnLength)
{
    return RunOnHost("traceroute -m 15 -n %s", lpszHost, ppOutput, pnLength);
}

BOOL ForceForegroundWindow(HWND hWnd)
{
    if (hWnd == NULL)
        return FALSE;
    if ((::GetWindowLong(hWnd, GWL_STYLE) & WS_MINIMIZE) != 0) {
        ::ShowWindow(hWnd, SW_SHOWMAXIMIZED);
        ::UpdateWindow(hWnd);
    }
    // Another thread's window comes forward here without joining its input.
    return ::SetForegroundWindow(hWnd);
}
