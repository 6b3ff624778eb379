/*
 * Maps dates to period numbers and minutes to bar starts, so that records of one longer bar can be
 * recognised by equal results.
 */
#include "outside/muStock/TAPeriods.h"

#include "outside/simmarket/SimCalendar.h"

BOOL MuIsPeriod(int nFreq)
{
    return nFreq == 9 || nFreq == 10 || (nFreq >= 15 && nFreq <= 17);
}

LONG MuPeriodOf(int nFreq, int nDate)
{
    const int year = nDate / 10000;
    const int month = nDate / 100 % 100;
    switch (nFreq) {
    case 9: return SimDayNumber(nDate) - SimWeekday(nDate);
    case 10: return year * 12 + month - 1;
    // The year is part of the number, so equal quarters of two years differ: May 2024 gives 2024 *
    // 4 + 4 / 3 = 8097.
    case 15: return year * 4 + (month - 1) / 3;
    case 16: return year * 2 + (month - 1) / 6;
    default: return year;
    }
}

int MuBucketStart(const std::vector<CSimSession>& sessions, int nMinute, int nSpan)
{
    for (const CSimSession& session : sessions) {
        // With a session from minute 525 and a span of 5, minute 537 gives 525 + 12 / 5 * 5 = 535.
        // Outside the sessions, bars count from midnight.
        if (nMinute >= session.m_nStart && nMinute < session.m_nEnd)
            return session.m_nStart + (nMinute - session.m_nStart) / nSpan * nSpan;
    }
    return nMinute / nSpan * nSpan;
}

int MuMinuteOfHhmmss(int hhmmss)
{
    return hhmmss / 10000 * 60 + hhmmss / 100 % 100;
}

int MuHhmmssOfMinute(int minute)
{
    return minute / 60 * 10000 + minute % 60 * 100;
}
