#include "outside/ZNProxy/ZNRecord.h"

#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/simmarket/SimCalendar.h"

#include <climits>
#include <cstdio>
#include <cstring>

int ZNClamp(LONGLONG value)
{
    if (value == LLONG_MAX || value > INT_MAX || value < INT_MIN + 1)
        return ZN_NOVALUE;
    return static_cast<int>(value);
}

int ZNHhmmss(LONGLONG utcMillis)
{
    const LONGLONG seconds = SimLocalMillisOfDay(utcMillis) / 1000;
    return static_cast<int>(seconds / 3600 * 10000 + seconds / 60 % 60 * 100 + seconds % 60);
}

void ZNCopyText(char* pTo, size_t nSize, const char* pszFrom)
{
    memset(pTo, 0, nSize);
    size_t nLength = strnlen(pszFrom, nSize);
    if (nLength >= nSize) {
        nLength = nSize - 1;
        while (nLength > 0 && (static_cast<unsigned char>(pszFrom[nLength]) & 0xC0) == 0x80)
            --nLength;
    }
    memcpy(pTo, pszFrom, nLength);
}

void ZNCopyDate(char* pTo, size_t nSize, LONG nDate)
{
    char szDate[16];
    snprintf(szDate, sizeof(szDate), "%08ld", static_cast<long>(nDate));
    ZNCopyText(pTo, nSize, szDate);
}
