/*
 * Turns a 14-digit server time into UTC seconds and stamps a file with the result. The setter
 * parses first, so a text that is refused leaves before the file is touched.
 */
#include "servers/ServerFileTime.h"

#include "platform/core/PathMap.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cctype>
#include <cstdlib>
#include <ctime>

namespace {
// "20240101080000" is 08:00 in the server's zone, so taking off 28800 seconds gives 2024-01-01
// 00:00 UTC.
const long kUtc8Seconds = 8 * 3600;

int Digits(const CString& strTime, int nStart, int nCount)
{
    return std::atoi(strTime.Mid(nStart, nCount));
}
}

BOOL ParseServerFileTime(const CString& strTime, time_t* ptTime)
{
    if (strTime.GetLength() != 14)
        return FALSE;
    // atoi would let blanks or a sign through, so each character is checked before the fields are
    // cut out.
    for (int i = 0; i < 14; ++i)
        if (!std::isdigit(static_cast<unsigned char>(strTime[i])))
            return FALSE;
    tm parts {};
    parts.tm_year = Digits(strTime, 0, 4) - 1900;
    parts.tm_mon = Digits(strTime, 4, 2) - 1;
    parts.tm_mday = Digits(strTime, 6, 2);
    parts.tm_hour = Digits(strTime, 8, 2);
    parts.tm_min = Digits(strTime, 10, 2);
    parts.tm_sec = Digits(strTime, 12, 2);
    const tm asked = parts;
    // timegm reads the fields as UTC and normalises them in place, so the fields asked for are
    // copied beforehand to compare with.
    const time_t t = timegm(&parts);
    // timegm rolls 31 February over into March: that is no date.
    if (t == static_cast<time_t>(-1) || parts.tm_mon != asked.tm_mon || parts.tm_mday != asked.tm_mday
        || parts.tm_hour != asked.tm_hour || parts.tm_min != asked.tm_min || parts.tm_sec != asked.tm_sec)
        return FALSE;
    *ptTime = t - kUtc8Seconds;
    return TRUE;
}

BOOL SetServerFileTime(LPCTSTR lpszFile, const CString& strTime)
{
    time_t t = 0;
    if (!ParseServerFileTime(strTime, &t))
        return FALSE;
    const timespec times[2] = {{t, 0}, {t, 0}};
    return utimensat(AT_FDCWD, ZulNativePath(lpszFile).c_str(), times, 0) == 0;
}
