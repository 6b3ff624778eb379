// The callbacks that run on the library's own thread: message events in the
// order they were posted, and a timer event once a server second.
#pragma once

#include "outside/ZNProxy/ZNProxy.h"

#include <deque>
#include <mutex>
#include <utility>
#include <vector>

class CZNEvents {
public:
    BOOL AddMsgEvent(ZNMSGEVENTPROC pfn);
    BOOL RemoveMsgEvent(ZNMSGEVENTPROC pfn);
    BOOL AddTimerEvent(ZNTIMEREVENTPROC pfn);
    BOOL RemoveTimerEvent(ZNTIMEREVENTPROC pfn);
    // Drops the callbacks and the message events not delivered yet.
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
    LONGLONG m_nLastSecond = 0;
};
