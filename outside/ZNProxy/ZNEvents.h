// The callbacks that run on the library's own thread: message events in the
// order they were posted, and a timer event once a server second.
#pragma once

#include "outside/ZNProxy/ZNProxy.h"

#include <deque>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

class CZNEvents {
public:
    BOOL AddMsgEvent(ZNMSGEVENTPROC pfn);
    BOOL RemoveMsgEvent(ZNMSGEVENTPROC pfn);
    BOOL AddTimerEvent(ZNTIMEREVENTPROC pfn);
    BOOL RemoveTimerEvent(ZNTIMEREVENTPROC pfn);
    // Message data the caller asked to be told of (kind 49 notifications).
    BOOL AddMsgDataNotify(int nKind, int nValue);
    BOOL IsMsgDataNotified(int nKind, int nValue) const { return m_msgData.count({nKind, nValue}) != 0; }
    // Drops the callbacks, the message data asked for and the message events not delivered yet.
    void RemoveAll();

    void QueueMsgEvent(int nType, std::vector<BYTE> data);
    // Timer events count seconds from NOW's on.
    void StartSecond(LONGLONG nNow) { m_nLastSecond = nNow / 1000; }

    // Both run the callbacks with LOCK released: they may call back into the library.
    // One timer event for each second from the last one up to NOW, stamped
    // with the server's time SERVER.
    void FireTimers(std::unique_lock<std::mutex>& lock, LONGLONG nNow, LONGLONG nServer);
    void DeliverMsgEvents(std::unique_lock<std::mutex>& lock);

private:
    std::vector<ZNMSGEVENTPROC> m_msgProcs;
    std::vector<ZNTIMEREVENTPROC> m_timerProcs;
    std::deque<std::pair<int, std::vector<BYTE>>> m_msgEvents;
    std::set<std::pair<int, int>> m_msgData;
    LONGLONG m_nLastSecond = 0;
};
