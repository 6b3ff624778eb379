// How a key folds its records into longer bars: the periods of days and the
// buckets of minutes.
#pragma once

#include "outside/simmarket/SimInstrument.h"

#include <cstring>
#include <new>
#include <vector>

// Weeks to years.
BOOL MuIsPeriod(int nFreq);
// The period a day falls in: weeks run Sunday to Saturday; months, quarters,
// half-years and years by the calendar.
LONG MuPeriodOf(int nFreq, int nDate);
// The first minute of the span-minute bar that holds a minute, counted from
// the start of its session.
int MuBucketStart(const std::vector<CSimSession>& sessions, int nMinute, int nSpan);
int MuMinuteOfHhmmss(int hhmmss);
int MuHhmmssOfMinute(int minute);

// A copy the caller frees with ::operator delete; NULL for none.
template <class T>
T* MuHandOut(const T* pFrom, size_t nCount)
{
    if (nCount == 0)
        return nullptr;
    T* block = static_cast<T*>(::operator new(nCount * sizeof(T), std::nothrow));
    if (block != nullptr)
        std::memcpy(static_cast<void*>(block), pFrom, nCount * sizeof(T));
    return block;
}
