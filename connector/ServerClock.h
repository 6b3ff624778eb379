// The clock corrected by the server's offset, and date-and-time comparison.
#pragma once

#include "platform/core/Time.h"

// Library-wide; 0 until the trading-system object sets it.
void SetServerClockOffset(int nSeconds);
int GetServerClockOffset();
// Local time minus the offset: an offset of -30 gives now plus 30 s.
CTime GetServerNow();

// 0 equal, 1 when the first pair is later, -1 otherwise; dates first, times
// break a tie.
int CompareDateTime(int nDate1, double dTime1, int nDate2, double dTime2);
