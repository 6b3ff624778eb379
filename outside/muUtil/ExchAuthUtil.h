// Tests of a symbol's data entitlement. The entitlement is the quote field
// 714 of the symbol: its low byte a kind (EXCHAUTH_*), for delayed data the
// delay in minutes above it (0 meaning the usual 15). The trading state is
// the quote field 5, a character code.
#pragma once

#include "platform/afx.h"

#include <utility>

#define EXCHAUTH_REALTIME 0
#define EXCHAUTH_DELAY 1
#define EXCHAUTH_EOD 2
#define EXCHAUTH_TWCLOSE 3

#define EXCHAUTH_DEFAULT_DELAY 15

// Trading states after the session: no live marks are shown for them.
#define TRADESTATE_CLOSED '9'

class CExchAuthUtil {
public:
    // Entitled to end-of-day data only.
    static BOOL IsEOD(int nExchID, int nAuth);
    // Delayed data, and by how many minutes.
    static std::pair<BOOL, int> IsDelay(int nExchID, int nAuth);
    // The Taiwan market counts as closed for the user.
    static BOOL IsTWClose(int nExchID, int nAuth);
    // The trading state lies in a session: any state but none (0 or the
    // no-value mark) and the closed state.
    static BOOL IsInTradingTime(int nState);
};
