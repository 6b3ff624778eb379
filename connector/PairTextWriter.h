// Writes items with a separator before every item but the first; in
// alternating mode two separators take turns, so "&" and "=" give a=b&c=d.
#pragma once

#include "connector/GrowBuffer.h"

#include <ctime>

class CPairTextWriter {
public:
    CPairTextWriter() = default;

    void Init(char chSeparator, int nMode = 0);
    void InitAlternating(char chSeparatorA, char chSeparatorB, int nMode = 0);
    void Reset();
    void AddText(LPCTSTR lpszText);
    void AddChar(char c);
    // Only the separator the next item would get.
    void AddSeparator();
    void AddInt(int nValue);
    // The character when it is a decimal digit, else '0'.
    void AddDigit(char c);
    // Seconds of the day as hhmmss.
    void AddSeconds(int nSeconds);
    // The local date as yyyymmdd, or with the year of the Republic of China
    // (year - 1911) as yymmdd; without bDate the time as hhmmss, "000000"
    // for a zero time.
    void AddDateTime(time_t tTime, BOOL bDate, BOOL bFourDigitYear);
    // Marks a change of mode in the text with the byte 0x0F.
    void SetMode(int nMode);

    LPCTSTR GetText() { return m_text.GetText(); }
    int GetLength() const { return m_text.GetLength(); }

private:
    CGrowBuffer m_text { 1024, 1024 };
    int m_nMode = 0;
    bool m_bFirst = true;
    bool m_bAlternate = false;
    int m_nItems = 0;
    char m_chSeparatorA = ',';
    char m_chSeparatorB = ',';
};
