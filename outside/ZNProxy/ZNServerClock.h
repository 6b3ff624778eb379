// The market's clock, and the server's time over it: ZNSetServerTime moves
// the server's date and time, never the market's.
#pragma once

#include "outside/simmarket/SimClock.h"
#include "outside/simmarket/SimInstrument.h"
#include "platform/core/String.h"

#include <memory>
#include <vector>

class CZNServerClock {
public:
    BOOL IsSet() const { return m_pClock != nullptr; }
    // START 0: the wall clock; else a virtual one from START at SPEED,
    // with bReplay one that replays a session already past.
    void Configure(LONGLONG nStartUtcMillis, double dSpeed, BOOL bReplay = FALSE);
    void Advance(LONGLONG nMillis);
    // The other servers of the process tell the time of this clock while the
    // server runs, and the wall clock's once it has stopped.
    void Publish() const;
    static void Withdraw();
    // UTC milliseconds; 0 before a clock is set.
    LONGLONG Now() const;
    // The server's time at the market's NOW.
    LONGLONG ServerTime(LONGLONG nNow) const { return nNow + m_nServerOffset; }

    // The day's state file under the program folder.
    static CString DayFile();
    // Where a server started now would start the clock of a market of these
    // hours, as mu.ini's [SimMarket] setting and the day's state file give it
    // (0: the wall clock), and whether it replays a day gone by (from the
    // local minute NREPLAYOPEN, as CSimClockSetting::Choose); FALSE when the
    // setting holds a value that does not parse, whose default then holds.
    static BOOL Plan(const std::vector<CSimSession>& sessions, LONGLONG* pStart, double* pSpeed, BOOL* pReplay = NULL,
                     int nReplayOpen = -1);
    // The local date such a start would give the market.
    static LONG PlannedDate(const std::vector<CSimSession>& sessions);

    int GetServerDate() const;
    int GetServerTime() const;
    void SetServerTime(int nDate, int nTime);

private:
    std::unique_ptr<CSimClock> m_pClock;
    BOOL m_bReplay = FALSE;
    LONGLONG m_nServerOffset = 0;
};
