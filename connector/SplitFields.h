// A reply's "yyyymmdd hhmmss[mmm]" text into the fields of a record: the
// date, the six-digit time and, for the 18-character split, the time with
// milliseconds. SET takes a field number and its text; bWriteEmpty writes
// the fields empty when the text does not split, else they are not written.
#pragma once

#include "connector/XMLParser.h"

template <class Set>
void SplitFields15(const CString& text, Set set, int nDate, int nTime, bool bWriteEmpty)
{
    CString date;
    CString time;
    if (CXMLParser::SplitDateTime(text, date, time)) {
        set(nDate, date);
        set(nTime, time);
    } else if (bWriteEmpty) {
        set(nDate, CString());
        set(nTime, CString());
    }
}

template <class Set>
void SplitFields18(const CString& text, Set set, int nDate, int nTime, int nTimeMs, bool bWriteEmpty)
{
    CString date;
    CString timeMs;
    if (CXMLParser::SplitDateTimeMs(text, date, timeMs)) {
        set(nDate, date);
        set(nTime, timeMs.Left(6));
        set(nTimeMs, timeMs);
    } else if (bWriteEmpty) {
        set(nDate, CString());
        set(nTime, CString());
        set(nTimeMs, CString());
    }
}
