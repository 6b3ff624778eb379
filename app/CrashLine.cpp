/*
 * Builds one line of text in a fixed member buffer and sends it to a file descriptor, so that a
 * crash handler needs no heap. The number and date methods all end in Add, which appends and keeps
 * the length; Write empties the line for the next one. CrashTakeUtcOffset must run before a crash
 * for CrashLocalTime to give local time: until then the offset is 0 and the time is UTC.
 */
#include "app/CrashLine.h"

#include <atomic>
#include <ctime>
#include <unistd.h>

// Text that does not fit is cut without notice; the last byte stays free for the terminator Text()
// writes.
void CCrashLine::Add(const char* psz)
{
    while (psz != nullptr && *psz != '\0' && m_n < sizeof(m_sz) - 1)
        m_sz[m_n++] = *psz++;
}

// Only the low nDigits digits are kept: 0x1234 with 2 gives "34".
void CCrashLine::Hex(unsigned long long v, int nDigits)
{
    char buf[17];
    nDigits = nDigits < 1 ? 1 : nDigits > 16 ? 16 : nDigits;
    for (int i = nDigits - 1; i >= 0; --i, v >>= 4)
        buf[i] = "0123456789ABCDEF"[v & 0xF];
    buf[nDigits] = '\0';
    Add(buf);
}

void CCrashLine::Dec(unsigned long long v, int nWidth)
{
    char buf[24];
    int i = 23;
    buf[i] = '\0';
    do {
        buf[--i] = static_cast<char>('0' + v % 10);
        v /= 10;
        --nWidth;
    } while (v != 0 && i > 0);
    while (nWidth-- > 0 && i > 0)
        buf[--i] = '0';
    Add(buf + i);
}

void CCrashLine::Signed(long long v)
{
    if (v < 0) {
        Add("-");
        // Reaches the magnitude of the lowest long long, where a plain -v would overflow.
        Dec(static_cast<unsigned long long>(-(v + 1)) + 1, 1);
    } else {
        Dec(static_cast<unsigned long long>(v), 1);
    }
}

void CCrashLine::Date(const CCrashTime& time)
{
    Dec(static_cast<unsigned long long>(time.nYear), 4);
    Add("-");
    Dec(time.nMonth, 2);
    Add("-");
    Dec(time.nDay, 2);
}

void CCrashLine::Clock(const CCrashTime& time)
{
    Dec(time.nHour, 2);
    Add(":");
    Dec(time.nMinute, 2);
    Add(":");
    Dec(time.nSecond, 2);
}

void CCrashLine::Write(int fd)
{
    size_t nDone = 0;
    // A short write goes on from where it stopped; after an error or with a negative fd the rest
    // is dropped.
    while (fd >= 0 && nDone < m_n) {
        ssize_t nWritten = ::write(fd, m_sz + nDone, m_n - nDone);
        if (nWritten <= 0)
            break;
        nDone += static_cast<size_t>(nWritten);
    }
    m_n = 0;
}

void CCrashLine::Flush(int fd, const char* pszEnd)
{
    Add(pszEnd);
    Write(fd);
}

void CCrashLine::TrimEnd(char c)
{
    while (m_n > 0 && m_sz[m_n - 1] == c)
        --m_n;
}

const char* CCrashLine::Text()
{
    m_sz[m_n] = '\0';
    return m_sz;
}

int CrashHexDigits(unsigned long long v)
{
    int n = 1;
    while ((v >>= 4) != 0)
        ++n;
    return n;
}

namespace {
std::atomic<long> s_lUtcOffset {0};
}

void CrashTakeUtcOffset()
{
    time_t now = ::time(nullptr);
    struct tm local = {};
    ::localtime_r(&now, &local);
    s_lUtcOffset.store(local.tm_gmtoff);
}

// The civil date of the day count since 1970 by Howard Hinnant's algorithm.
CCrashTime CrashLocalTime()
{
    long now = static_cast<long>(::time(nullptr)) + s_lUtcOffset.load();
    // Rounds down before 1970 too: -1 gives day -1 and second 86399.
    long z = (now >= 0 ? now : now - 86399) / 86400;
    long nSecondOfDay = now - z * 86400;
    // Day 0 becomes 719468: era 4, doe 135080, yoe 369, doy 306, mp 10, hence 1 January 1970, as
    // the years counted here begin in March.
    z += 719468;
    long era = (z >= 0 ? z : z - 146096) / 146097;
    unsigned doe = static_cast<unsigned>(z - era * 146097);
    unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long yy = static_cast<long>(yoe) + era * 400;
    unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    unsigned mp = (5 * doy + 2) / 153;
    CCrashTime t = {};
    t.nDay = doy - (153 * mp + 2) / 5 + 1;
    t.nMonth = mp < 10 ? mp + 3 : mp - 9;
    t.nYear = static_cast<int>(yy + (t.nMonth <= 2 ? 1 : 0));
    t.nHour = static_cast<unsigned>(nSecondOfDay / 3600);
    t.nMinute = static_cast<unsigned>(nSecondOfDay / 60 % 60);
    t.nSecond = static_cast<unsigned>(nSecondOfDay % 60);
    return t;
}
