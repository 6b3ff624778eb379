/*
 * Lists the machine's IPv4 addresses from its network interfaces, and finds process ids by reading
 * the names under /proc.
 */
#include "app/util/SysInfo.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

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
        // The address is in network byte order, so b[0] is the first number of the dotted form on
        // any machine.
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
        // Only names that are numbers throughout are taken as process directories.
        if (pEnd == pEntry->d_name || *pEnd != '\0')
            continue;
        std::ifstream comm(std::string("/proc/") + pEntry->d_name + "/comm");
        std::string name;
        // A process that ended since the directory was read yields no line and is passed over.
        if (std::getline(comm, name) && strcasecmp(name.c_str(), lpszName) == 0)
            ids.push_back(static_cast<DWORD>(nPid));
    }
    closedir(pDir);
}
