// Where the market's clock starts and how fast it runs: the [SimMarket]
// section of mu.ini.
//   Clock=session  (the default) the wall clock while the market is in
//                  session; started outside a session, the open of the latest
//                  trading day, so that the market moves at any hour.
//   Clock=wall     the wall clock.
//   Start=yyyymmddhhmm  (Taipei time) the clock starts there, whatever Clock says.
//   Speed=n        virtual seconds a real one (1 by default; 0 stands still).
// Apart from the setting, the day's state file keeps where the market had got
// to when it last stopped ("Reached=", UTC milliseconds): a start that would
// begin earlier on that day resumes there, in a session too, so that a
// restart shows the same day and the market's time never runs back.
#pragma once

#include "outside/simmarket/SimInstrument.h"
#include "platform/core/String.h"

#include <vector>

class CSimClockSetting {
public:
    // The day's state file under the program folder, as scripts/run names it too.
    static constexpr const char* kStateFile = "Config/SimMarketDay.ini";

    // The section of an INI file; a missing file or section keeps the
    // defaults. FALSE when a value does not parse (and is not taken).
    BOOL Read(LPCTSTR pszIni);
    // From texts as the file holds them; empty texts keep their default.
    BOOL Parse(const CString& strClock, const CString& strStart, const CString& strSpeed);
    // The day's state file; a missing file or value resumes nothing.
    void ReadReached(LPCTSTR pszFile);
    static BOOL WriteReached(LPCTSTR pszFile, LONGLONG nUtcMillis);

    // For a market whose hours are SESSIONS, started at NOW (UTC
    // milliseconds): the clock's start (0: the wall clock) and its speed. A
    // replay starts at the local minute NREPLAYOPEN of its day (-1: the
    // hours' first), where the market's quotes begin.
    void Choose(LONGLONG nNow, const std::vector<CSimSession>& sessions, LONGLONG* pStart, double* pSpeed,
                int nReplayOpen = -1) const;
    // Whether the clock Choose gives for NOW replays a day gone by: started
    // outside a session, by the setting's default, it runs from an open
    // already past.
    BOOL Replays(LONGLONG nNow, const std::vector<CSimSession>& sessions) const;

private:
    static BOOL InSession(LONGLONG nNow, const std::vector<CSimSession>& sessions);

    BOOL m_bWall = FALSE;
    // UTC milliseconds; 0: none given.
    LONGLONG m_nStart = 0;
    double m_dSpeed = 1;
    // UTC milliseconds; 0: nothing to resume.
    LONGLONG m_nReached = 0;
};
