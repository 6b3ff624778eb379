/*
 * Builds a separated list of items in a growing buffer. The Add methods format a value and end in
 * AddText or AddChar, which put the separator before the item, so the text never ends with one.
 * Init or InitAlternating chooses the separators and mode and clears the text.
 */
#include "connector/PairTextWriter.h"

#include <cstdio>

void CPairTextWriter::Init(char chSeparator, int nMode)
{
    m_chSeparatorA = chSeparator;
    m_chSeparatorB = chSeparator;
    m_bAlternate = false;
    m_nMode = nMode;
    Reset();
}

void CPairTextWriter::InitAlternating(char chSeparatorA, char chSeparatorB, int nMode)
{
    m_chSeparatorA = chSeparatorA;
    m_chSeparatorB = chSeparatorB;
    m_bAlternate = true;
    m_nMode = nMode;
    Reset();
}

void CPairTextWriter::Reset()
{
    // Separators and mode survive a reset, so the writer can be used again without another Init.
    m_text.Reset();
    m_nItems = 0;
    m_bFirst = true;
}

void CPairTextWriter::AddSeparator()
{
    // m_nItems counts the items already written. With A '&' and B '=', the second item follows '='
    // and the third '&', giving "k1=v1&k2=v2".
    if (!m_bFirst)
        m_text.AppendByte(m_bAlternate && (m_nItems % 2) == 1 ? m_chSeparatorB : m_chSeparatorA);
    m_bFirst = false;
    ++m_nItems;
}

void CPairTextWriter::AddText(LPCTSTR lpszText)
{
    AddSeparator();
    // A count of -1 makes the buffer measure the text. NULL appends nothing but still counts as an
    // empty item, which keeps the alternation in step.
    m_text.Append(lpszText, -1);
}

void CPairTextWriter::AddChar(char c)
{
    AddSeparator();
    m_text.AppendByte(c);
}

void CPairTextWriter::SetMode(int nMode)
{
    // The mark byte is written only when the mode changes, and it is not counted as an item.
    if (nMode != m_nMode)
        m_text.AppendByte('\x0F');
    m_nMode = nMode;
}

void CPairTextWriter::AddInt(int nValue)
{
    char text[16];
    std::snprintf(text, sizeof(text), "%d", nValue);
    AddText(text);
}

void CPairTextWriter::AddDigit(char c)
{
    // Anything but a digit is written as '0', so the item is exactly one digit.
    AddChar(c >= '0' && c <= '9' ? c : '0');
}

void CPairTextWriter::AddSeconds(int nSeconds)
{
    char text[32];
    // 34215 seconds become "093015".
    std::snprintf(text, sizeof(text), "%02d%02d%02d", nSeconds / 3600, nSeconds / 60 % 60, nSeconds % 60);
    AddText(text);
}

void CPairTextWriter::AddDateTime(time_t tTime, BOOL bDate, BOOL bFourDigitYear)
{
    char text[32] = "000000";
    struct tm local {};
    // Six zeros remain when a time of 0 is asked for without a date, or when the conversion fails.
    // A date is formatted even for 0.
    if ((bDate || tTime != 0) && localtime_r(&tTime, &local) != NULL) {
        // Dates with the short year count from 1911, so 2 May 2024 becomes "1130502", seven
        // characters rather than six.
        if (!bDate)
            std::snprintf(text, sizeof(text), "%02d%02d%02d", local.tm_hour, local.tm_min, local.tm_sec);
        else if (bFourDigitYear)
            std::snprintf(text, sizeof(text), "%04d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
        else
            std::snprintf(text, sizeof(text), "%02d%02d%02d", local.tm_year + 1900 - 1911, local.tm_mon + 1,
                local.tm_mday);
    }
    AddText(text);
}
