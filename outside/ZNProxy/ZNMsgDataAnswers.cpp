/*
 * Answers asks with a record holding the asked value as text. Ask posts at once or, for the alert
 * board, notes the ask and lets AnswerDue decide; the server's loop uses WaitFor to wake in time
 * for a postponed one.
 */
#include "outside/ZNProxy/ZNMsgDataAnswers.h"

#include "outside/ZNProxy/ZNNotifier.h"
#include "outside/ZNProxy/ZNProxyConstants.h"

#include <algorithm>
#include <cstdio>

// The kind a quote pane's signal cues ask for: 0 new cues, 1 expired ones.
static const int kQuoteCueKind = 8;

BOOL CZNMsgDataAnswers::Ask(int nKind, int nValue, CZNNotifier& notifier, Clock::time_point now, BOOL bCanWait)
{
    if (nKind == ZN_MSGDATA_SIGNAL || nKind == kQuoteCueKind || (nKind == ZN_MSGDATA_ALERTTS && !bCanWait)) {
        Post(nKind, nValue, notifier);
        return TRUE;
    }
    if (nKind != ZN_MSGDATA_ALERTTS)
        return FALSE;
    // A later ask overwrites the waiting value, so one answer with the latest value serves them
    // all.
    m_nAlertTSValue = nValue;
    m_bAlertTSWaiting = true;
    AnswerDue(notifier, now);
    return TRUE;
}

void CZNMsgDataAnswers::AnswerDue(CZNNotifier& notifier, Clock::time_point now)
{
    if (!m_bAlertTSWaiting || now - m_alertTSAnswered < kAlertTSSpacing)
        return;
    m_bAlertTSWaiting = false;
    m_alertTSAnswered = now;
    Post(ZN_MSGDATA_ALERTTS, m_nAlertTSValue, notifier);
}

CZNMsgDataAnswers::Clock::duration CZNMsgDataAnswers::WaitFor(Clock::time_point now, Clock::duration nMax) const
{
    if (!m_bAlertTSWaiting)
        return nMax;
    // Answered at 100 ms and asked at 103 ms, 5 ms remain. An overdue answer gives zero, not a
    // negative wait.
    const Clock::duration nLeft = m_alertTSAnswered + kAlertTSSpacing - now;
    return std::clamp(nLeft, Clock::duration::zero(), nMax);
}

void CZNMsgDataAnswers::Post(int nKind, int nValue, CZNNotifier& notifier)
{
    ZNMsgData record = {};
    record.m_nKind = static_cast<short>(nKind);
    std::snprintf(record.m_szText, sizeof(record.m_szText), "%d", nValue);
    notifier.Post(ZNS_ExchAlert, &record, sizeof(record));
}
