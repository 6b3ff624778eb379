// The simulated market's time for the other servers of the process: the
// quote server publishes the clock its market runs on, and the login server
// reads its time from there, so that every server tells the same time.
#pragma once

#include "outside/simmarket/SimClock.h"

// A copy of CLOCK is kept; a later call replaces it.
void SimPublishMarketClock(const CSimClock& clock);
// The quote server has stopped: the other servers tell the wall clock's time again.
void SimWithdrawMarketClock();
// The published clock's time, UTC milliseconds; FALSE before one is published.
BOOL SimGetMarketNow(LONGLONG* pUtcMillis);
// Whether the published clock replays a session already past (a quote
// server started outside a session runs its market over the latest one),
// so that no order is taken on its moments; FALSE once withdrawn.
void SimPublishMarketReplay(BOOL bReplay);
BOOL SimIsMarketReplaying();
