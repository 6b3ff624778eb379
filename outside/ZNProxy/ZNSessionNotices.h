// What the quote server says by itself: a real-time message to the
// application as the market's trading session opens and as it closes, and
// warning 2 (market data interrupted) while a test, or mu.ini's
// [SimMarket] HoldFeed=<hhmm>,<seconds> once a day at that Taipei time, holds
// the feed.
#pragma once

#include "outside/ZNProxy/ZNEvents.h"
#include "outside/ZNProxy/ZNNotifier.h"
#include "outside/simmarket/SimMarket.h"
#include "platform/core/String.h"

class CZNSessionNotices {
public:
    // The messages name this application and are in this language.
    void SetApp(LPCSTR pszAppID, LPCSTR pszLang);
    // A message when the session's state differs from the last one seen;
    // none for the first.
    void Check(LONGLONG nNow, const CSimMarket& market, CZNEvents& events);
    // The warning raised or cleared once per change of the hold.
    void SetFeedHeld(BOOL bHeld, CZNNotifier& notifier);
    BOOL IsFeedHeld() const { return m_bHeld; }
    // "hhmm,seconds"; FALSE (and no hold) for another text.
    BOOL SetScheduledHold(const CString& strSetting);
    // The scheduled hold begins within its time of the day and ends after it.
    void CheckScheduledHold(LONGLONG nNow, CZNNotifier& notifier);

private:
    CString m_strAppID;
    CString m_strLang;
    int m_nState = -1;
    int m_nSeqNo = 0;
    BOOL m_bHeld = FALSE;
    // Minutes of the Taipei day and length of the scheduled hold; -1: none.
    int m_nHoldMinute = -1;
    int m_nHoldSeconds = 0;
    // The day the scheduled hold last began, and whether it holds now.
    LONG m_nHoldDay = 0;
    BOOL m_bScheduledHeld = FALSE;
};
