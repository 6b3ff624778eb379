// Times of day of the schedule's time dialogs: hour x 100 + minute, so 10:30
// is 1030; a range whose end hour is below its start hour runs past
// midnight and its end counts 2400 more.
#pragma once

#include "platform/core/Time.h"

inline int HistClockOf(const CTime& t)
{
    return t.GetHour() * 100 + t.GetMinute();
}

// The end of the range from nStart to nEnd, past midnight when it must be.
inline int HistRangeEnd(int nStart, int nEnd)
{
    return nEnd / 100 < nStart / 100 ? nEnd + 2400 : nEnd;
}
