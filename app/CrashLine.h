// CCrashLine: a line of a crash file built in a fixed buffer and written
// with write(2): what a signal handler may do, without allocating.
#pragma once

#include <cstddef>

struct CCrashTime;

class CCrashLine {
public:
    void Add(const char* psz);
    // Upper-case hex, nDigits wide.
    void Hex(unsigned long long v, int nDigits);
    // Decimal, zero-padded to nWidth.
    void Dec(unsigned long long v, int nWidth);
    void Signed(long long v);
    // "YYYY-MM-DD" and "HH:MM:SS".
    void Date(const CCrashTime& time);
    void Clock(const CCrashTime& time);
    // Writes the line, then ending (CR LF unless given), and empties it.
    void Flush(int fd, const char* pszEnd = "\r\n");
    // Writes the line as it is and empties it.
    void Write(int fd);
    // Drops every c at the end.
    void TrimEnd(char c);
    const char* Text();
    size_t Length() const { return m_n; }
    void Clear() { m_n = 0; }

private:
    char m_sz[1100];
    size_t m_n = 0;
};

// The number of hex digits of v, at least 1.
int CrashHexDigits(unsigned long long v);
struct CCrashTime {
    int nYear;
    unsigned nMonth, nDay, nHour, nMinute, nSecond;
};
// The zone's offset now, taken before any crash: the handler cannot read the
// zone files.
void CrashTakeUtcOffset();
// The local date and time now, with that offset.
CCrashTime CrashLocalTime();
