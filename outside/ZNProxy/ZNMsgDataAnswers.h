// The answers to ZNAddMsgDataNotify of a signal window, a quote pane's cues
// or the alert board: one record that brings the view to catch up with the
// data notifications already queued. A signal window and a quote pane's cues
// are answered at once; the alert board at
// most once a pacing interval, the asks within it answered together when it
// ends, so that trades arriving by the thousand a second cost its window
// some hundred catch-ups, not one each.
#pragma once

#include "platform/win32.h"

#include <chrono>

class CZNNotifier;

class CZNMsgDataAnswers {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kAlertTSSpacing {8};

    // FALSE for a kind that is not answered so. Without the server's thread
    // to answer later (bCanWait FALSE), every ask is answered at once.
    BOOL Ask(int nKind, int nValue, CZNNotifier& notifier, Clock::time_point now, BOOL bCanWait);
    // The board's waiting ask, once its interval is over.
    void AnswerDue(CZNNotifier& notifier, Clock::time_point now);
    // How long the server may sleep before an answer falls due, at most nMax.
    Clock::duration WaitFor(Clock::time_point now, Clock::duration nMax) const;

private:
    static void Post(int nKind, int nValue, CZNNotifier& notifier);

    bool m_bAlertTSWaiting = false;
    int m_nAlertTSValue = 0;
    Clock::time_point m_alertTSAnswered {};
};
